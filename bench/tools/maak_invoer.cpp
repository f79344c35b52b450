// Writes generated calculation inputs to standard output, for the end-to-end measurements of
// veltrano-cli and for comparing the output of two of its builds:
//   bench_maak_invoer COUNT [array|ndjson|csv] [SEED] [UNREADABLE-FRACTION] [free]
// csv: a cable schedule with a column for every key and a naam column (the fraction and free do not
// apply).

#include "invoer_corpus.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    using namespace veltrano::bench;
    if (argc < 2) {
        std::fputs("usage: bench_maak_invoer COUNT [array|ndjson|csv] [SEED] [UNREADABLE-FRACTION] [free]\n",
                   stderr);
        return 2;
    }
    const std::size_t n = std::strtoull(argv[1], nullptr, 10);
    const std::string soort = argc > 2 ? argv[2] : "array";
    const std::uint64_t zaad = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    const double onleesbaar = argc > 4 ? std::strtod(argv[4], nullptr) : 0;
    const bool vrij = argc > 5 && std::string(argv[5]) == "free";
    // Large counts are written in parts, so that a million lines need no gigabyte of memory.
    constexpr std::size_t kDeel = 10'000;
    if (soort == "csv") {
        for (std::size_t van = 0, deel = 0; van < n; van += kDeel, ++deel) {
            Toeval t(zaad + deel * 7919);
            std::vector<veltrano::Json> invoeren;
            for (std::size_t i = van; i < std::min(n, van + kDeel); ++i) {
                invoeren.push_back(gevarieerdeInvoer(t));
            }
            std::string tekst = alsKabelstaat(invoeren, true);
            // The header once; every row starts with its name.
            std::size_t regel = 0;
            std::string uit = deel == 0 ? "naam," + tekst.substr(0, tekst.find('\n') + 1) : std::string();
            for (std::size_t p = tekst.find('\n') + 1; p < tekst.size(); ++regel) {
                const std::size_t eind = tekst.find('\n', p) + 1;
                uit += "Groep " + std::to_string(van + regel) + "," + tekst.substr(p, eind - p);
                p = eind;
            }
            std::fwrite(uit.data(), 1, uit.size(), stdout);
        }
    } else if (soort == "ndjson") {
        for (std::size_t van = 0, deel = 0; van < n; van += kDeel, ++deel) {
            const std::string tekst = invoerCorpus(std::min(kDeel, n - van), zaad + deel * 7919,
                                                   CorpusVorm::ndjson, onleesbaar, vrij);
            std::fwrite(tekst.data(), 1, tekst.size(), stdout);
        }
    } else {
        const std::string tekst = invoerCorpus(n, zaad, CorpusVorm::array, onleesbaar, vrij);
        std::fwrite(tekst.data(), 1, tekst.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
