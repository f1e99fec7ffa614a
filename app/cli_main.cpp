/*
 * Entry point of the command-line tool, which hands everything to RunCli.
 */
#include "app/cli_commands.h"

int main(int argc, char* argv[]) {
    return chromavo::cli::RunCli(argc, argv);
}
