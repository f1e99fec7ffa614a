# chromavo-cli: the windows' own code without a display (the checker runs on Qt's offscreen platform).
add_executable(chromavo-cli
  cli_main.cpp
  cli_commands.h cli_commands.cpp
  cli_checker.h cli_checker.cpp
  cli_io.h cli_io.cpp)
target_link_libraries(chromavo-cli PRIVATE chromavo_gui)
target_compile_definitions(chromavo-cli PRIVATE CHROMAVO_VERSION="${PROJECT_VERSION}")
