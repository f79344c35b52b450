// Writes generated calculation inputs to standard output, for the end-to-end measurements of
// veltrano-cli and for comparing the output of two of its builds:
//   bench_maak_invoer COUNT [array|ndjson] [SEED] [UNREADABLE-FRACTION] [free]

#include "invoer_corpus.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    using namespace veltrano::bench;
    if (argc < 2) {
        std::fputs("usage: bench_maak_invoer COUNT [array|ndjson] [SEED] [UNREADABLE-FRACTION] [free]\n",
                   stderr);
        return 2;
    }
    const std::size_t n = std::strtoull(argv[1], nullptr, 10);
    const CorpusVorm vorm =
        argc > 2 && std::string(argv[2]) == "ndjson" ? CorpusVorm::ndjson : CorpusVorm::array;
    const std::uint64_t zaad = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    const double onleesbaar = argc > 4 ? std::strtod(argv[4], nullptr) : 0;
    const bool vrij = argc > 5 && std::string(argv[5]) == "free";
    // Large counts are written in parts, so that a million lines need no gigabyte of memory.
    constexpr std::size_t kDeel = 10'000;
    if (vorm == CorpusVorm::ndjson) {
        for (std::size_t van = 0, deel = 0; van < n; van += kDeel, ++deel) {
            const std::string tekst =
                invoerCorpus(std::min(kDeel, n - van), zaad + deel * 7919, vorm, onleesbaar, vrij);
            std::fwrite(tekst.data(), 1, tekst.size(), stdout);
        }
    } else {
        const std::string tekst = invoerCorpus(n, zaad, vorm, onleesbaar, vrij);
        std::fwrite(tekst.data(), 1, tekst.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
