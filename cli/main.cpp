#include <csignal>

#include "cli/commands.h"

int main(int argc, char* argv[]) {
    // A file-size limit makes a write fail with its message instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    return chromavo::cli::runCli(argc, argv);
}
