#pragma once

namespace chromavo::cli {

// chromavo-cli: reads the command line, runs the command and answers the exit status (0 done, 1 bad input, 2
// wrong usage).
int RunCli(int argc, char** argv);

}  // namespace chromavo::cli
