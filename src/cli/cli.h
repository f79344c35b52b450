#pragma once

#include "cli_stromen.h"

#include <string>
#include <vector>

namespace veltrano::cli {

// Runs veltrano-cli with the given arguments (without the program name) and returns its exit status.
// Parses the command line, answers --help, reports usage errors (kStatusGebruiksfout, one line on
// stderr) and hands the work to the chosen subcommand.
int voerCliUit(const std::vector<std::string>& argumenten, CliStromen stromen);

} // namespace veltrano::cli
