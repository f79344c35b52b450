// veltrano-cli calc reading a cable schedule (CSV), in-process: the first byte picks the output format
// and language, the rest is standard input. The exit status is always one of the contract, a usage
// error prints one line and nothing on stdout, JSON output is JSON, and CSV output reads back as
// well-formed records of eight cells, one per circuit after the header.

#include "cli.h"
#include "csv_lezer.h"
#include "fuzz_hulp.h"
#include "invoer_lezer.h"

#include <sstream>
#include <vector>

using namespace veltrano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    if (grootte == 0) return 0;
    const std::uint8_t keuze = data[0];
    static const char* formaten[] = {"json", "ndjson", "report", "csv"};
    const std::string formaat = formaten[keuze % 4];
    std::vector<std::string> argumenten{"calc",     "--input-format", "csv", "--format",
                                        formaat,    "--at",           "2025-03-08T14:05"};
    if (keuze & 0x10) argumenten.insert(argumenten.end(), {"--lang", "en"});
    std::istringstream in{std::string(fuzz::tekst(data + 1, grootte - 1))};
    std::ostringstream uit, fout;
    const int status = cli::voerCliUit(argumenten, {in, uit, fout});
    fuzz::vereis(status == cli::kStatusGoed || status == cli::kStatusElementFout ||
                     status == cli::kStatusGebruiksfout,
                 "the exit status is 0, 1 or 2");
    if (status == cli::kStatusGebruiksfout) {
        fuzz::vereis(uit.str().empty(), "a usage error writes nothing on stdout");
        const std::string f = fout.str();
        fuzz::vereis(!f.empty() && f.find('\n') == f.size() - 1, "a usage error is one line on stderr");
        return 0;
    }
    if (formaat == "json") {
        const auto j = fuzz::alsJson(uit.str());
        fuzz::vereis(j && j->is_array(), "the output is a JSON array");
    } else if (formaat == "csv") {
        std::istringstream terug(uit.str());
        cli::InvoerLezer lezer("-", terug);
        cli::CsvLezer csv(lezer);
        std::size_t records = 0;
        while (csv.volgende()) {
            ++records;
            fuzz::vereis(csv.vorm() == cli::CsvLezer::Vorm::goed, "the CSV output is well-formed");
            fuzz::vereis(csv.cellen().size() == 8, "every CSV row has eight cells");
        }
        fuzz::vereis(records >= 1, "the CSV output has its header row");
    }
    return 0;
}
