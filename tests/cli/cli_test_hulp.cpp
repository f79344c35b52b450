/*
 * Runs the command-line entry point in-process on string streams and captures its stdout, stderr
 * and exit status; creates uniquely named temporary files that are removed on destruction; and
 * splits captured text into lines.
 */
#include "cli_test_hulp.h"

#include "cli.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace veltrano::cli::test {

Uitvoer draai(const std::vector<std::string>& argumenten, const std::string& standaardInvoer) {
    std::istringstream in(standaardInvoer);
    std::ostringstream uit, fout;
    Uitvoer u;
    u.status = voerCliUit(argumenten, {in, uit, fout});
    u.uit = uit.str();
    u.fout = fout.str();
    return u;
}

TijdelijkBestand::TijdelijkBestand(const std::string& inhoud, const std::string& extensie) {
    // The process id combined with a counter shared across all instances keeps each file name
    // distinct within a run and between test processes running side by side.
    static std::atomic<int> teller{0};
    pad_ = std::filesystem::temp_directory_path() /
           ("veltrano-cli-test-" + std::to_string(::getpid()) + "-" + std::to_string(teller++) + extensie);
    std::ofstream(pad_, std::ios::binary) << inhoud;
}

TijdelijkBestand::~TijdelijkBestand() {
    std::error_code ec;
    std::filesystem::remove(pad_, ec);
}

std::vector<std::string> regels(const std::string& tekst) {
    std::vector<std::string> uit;
    std::istringstream s(tekst);
    for (std::string r; std::getline(s, r);)
        uit.push_back(r);
    return uit;
}

} // namespace veltrano::cli::test
