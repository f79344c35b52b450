// The command-line tool's whole input path, in-process. The first byte chooses:
//   bits 2-3  what is driven: 0 `calc` or `network` (bits 0-1: calc with --format json, ndjson or
//             report, or network), 1 `project`, 2 `network` given a file, 3 `calc --input-format csv`
//             (bits 0-1: --format json, ndjson, report or csv);
//   bit 4     --lang en (calc and project);
//   bit 5     a custom-cable catalogue (calc and project): the part of the rest before the first 0xFF
//             byte is the --catalog file;
//   bits 6-7  for calc from JSON: --input-format json or ndjson; for project and network with a
//             file: the input named as a file rather than read from standard input.
// The rest is the input. The exit status is always one of the contract (never an exception), a
// usage error prints one line and nothing on stdout, JSON output is JSON, and no text written for a
// person (a report, standard error) holds a control character other than its line ends (and the
// form feed between the reports of a list).

#include "cli.h"
#include "fuzz_hulp.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

using namespace veltrano;

namespace {

std::filesystem::path tijdelijk(const char* soort) {
    return std::filesystem::temp_directory_path() /
           ("veltrano-fuzz-" + std::string(soort) + "-" + std::to_string(::getpid()) + ".json");
}

std::string alsBestand(const char* soort, std::string_view inhoud) {
    const std::filesystem::path pad = tijdelijk(soort);
    std::ofstream(pad, std::ios::binary | std::ios::trunc) << inhoud;
    return pad.string();
}

// Only line ends (and, when allowed, form feeds) below the blank, and no DEL.
bool zonderStuurtekens(std::string_view tekst, bool formulier) {
    for (char c : tekst) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\n' || (formulier && b == '\f')) continue;
        if (b < 0x20 || b == 0x7F) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    if (grootte == 0) return 0;
    const std::uint8_t keuze = data[0];
    std::string_view rest = fuzz::tekst(data + 1, grootte - 1);
    const int soort = (keuze >> 2) & 0x03;
    const int variant = keuze & 0x03;
    const bool engels = keuze & 0x10;
    const bool alsArgument = keuze & 0x40;

    std::vector<std::string> argumenten;
    auto metCatalogus = [&] {
        if (!(keuze & 0x20)) return;
        const auto scheiding = rest.find('\xff');
        argumenten.insert(argumenten.end(), {"--catalog", alsBestand("catalogus", rest.substr(0, scheiding))});
        rest = scheiding == std::string_view::npos ? std::string_view() : rest.substr(scheiding + 1);
    };
    auto metTaal = [&] {
        argumenten.insert(argumenten.end(), {"--at", "2025-03-08T14:05"});
        if (engels) argumenten.insert(argumenten.end(), {"--lang", "en"});
    };
    // What the output is: JSON, or text for a person.
    bool json = false;
    if (soort == 0 && variant == 3) {
        argumenten = {"network"};
        json = true;
    } else if (soort == 0 || soort == 3) {
        static const char* formaten[] = {"json", "ndjson", "report", "csv"};
        argumenten = {"calc", "--format", formaten[variant]};
        metTaal();
        if (soort == 3) {
            argumenten.insert(argumenten.end(), {"--input-format", "csv"});
        } else if (keuze & 0x40) {
            argumenten.insert(argumenten.end(), {"--input-format", keuze & 0x80 ? "ndjson" : "json"});
        }
        metCatalogus();
        json = variant == 0;
    } else if (soort == 1) {
        argumenten = {"project"};
        metTaal();
        metCatalogus();
    } else {
        argumenten = {"network"};
        json = true;
    }
    // The imported file named on the command line, or standard input.
    std::string invoer(rest);
    if ((soort == 1 || soort == 2) && alsArgument) {
        argumenten.push_back(alsBestand("invoer", invoer));
        invoer.clear();
    }

    std::istringstream in{invoer};
    std::ostringstream uit, fout;
    const int status = cli::voerCliUit(argumenten, {in, uit, fout});
    fuzz::vereis(status == cli::kStatusGoed || status == cli::kStatusElementFout ||
                     status == cli::kStatusGebruiksfout,
                 "the exit status is 0, 1 or 2");
    fuzz::vereis(zonderStuurtekens(fout.str(), false), "standard error holds no control character");
    if (status == cli::kStatusGebruiksfout) {
        fuzz::vereis(uit.str().empty(), "a usage error writes nothing on stdout");
        const std::string f = fout.str();
        fuzz::vereis(!f.empty() && f.find('\n') == f.size() - 1, "a usage error is one line on stderr");
    } else if (json) {
        fuzz::vereis(fuzz::alsJson(uit.str()).has_value(), "the output is JSON");
    } else if (soort == 1 || (variant == 2)) {
        fuzz::vereis(zonderStuurtekens(uit.str(), true), "a report holds no control character");
    }
    return 0;
}
