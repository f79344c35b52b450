// The command-line tool's whole input path, in-process: the first byte picks the command, format,
// input format and whether a catalogue is given; the rest is standard input (and, with a catalogue, the part
// before the first 0xFF byte is the catalogue file). The exit status is always one of the contract
// (never an exception), a usage error prints one line and nothing on stdout, and JSON output is JSON.

#include "cli.h"
#include "fuzz_hulp.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

using namespace veltrano;

namespace {

const std::filesystem::path& catalogusBestand() {
    static const std::filesystem::path pad =
        std::filesystem::temp_directory_path() /
        ("veltrano-fuzz-catalogus-" + std::to_string(::getpid()) + ".json");
    return pad;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    if (grootte == 0) return 0;
    const std::uint8_t keuze = data[0];
    std::string_view rest = fuzz::tekst(data + 1, grootte - 1);
    std::vector<std::string> argumenten;
    const int opdracht = keuze % 4;
    const bool json = opdracht == 0 || opdracht == 3;
    if (opdracht == 3) {
        argumenten = {"network"};
    } else {
        static const char* formaten[] = {"json", "ndjson", "report"};
        argumenten = {"calc", "--format", formaten[opdracht], "--at", "2025-03-08T14:05"};
        if (keuze & 0x10) argumenten.insert(argumenten.end(), {"--lang", "en"});
        if (keuze & 0x40)
            argumenten.insert(argumenten.end(), {"--input-format", keuze & 0x80 ? "ndjson" : "json"});
        if (keuze & 0x20) {
            const auto scheiding = rest.find('\xff');
            std::ofstream(catalogusBestand(), std::ios::binary | std::ios::trunc)
                << rest.substr(0, scheiding);
            rest = scheiding == std::string_view::npos ? std::string_view() : rest.substr(scheiding + 1);
            argumenten.insert(argumenten.end(), {"--catalog", catalogusBestand().string()});
        }
    }
    std::istringstream in{std::string(rest)};
    std::ostringstream uit, fout;
    const int status = cli::voerCliUit(argumenten, {in, uit, fout});
    fuzz::vereis(status == cli::kStatusGoed || status == cli::kStatusElementFout ||
                     status == cli::kStatusGebruiksfout,
                 "the exit status is 0, 1 or 2");
    if (status == cli::kStatusGebruiksfout) {
        fuzz::vereis(uit.str().empty(), "a usage error writes nothing on stdout");
        const std::string f = fout.str();
        fuzz::vereis(!f.empty() && f.find('\n') == f.size() - 1, "a usage error is one line on stderr");
    } else if (json) {
        fuzz::vereis(fuzz::alsJson(uit.str()).has_value(), "the output is JSON");
    }
    return 0;
}
