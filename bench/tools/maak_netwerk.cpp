// Writes a generated cable network in its stored form to standard output, for the end-to-end
// measurements of veltrano-cli network and for comparing the output of two of its builds:
//   bench_maak_netwerk COUNT [SEED] [faults]
// The sections hang five to a parent under eight feeders. With "faults", about one section in a
// hundred has a missing parent (an orphan, with sections below it), one in a hundred repeats an
// earlier id, and a few small loops of parents hang beside the tree.

#include "invoer_corpus.h"
#include "netwerk_corpus.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    using namespace veltrano;
    if (argc < 2) {
        std::fputs("usage: bench_maak_netwerk COUNT [SEED] [faults]\n", stderr);
        return 2;
    }
    const int n = std::atoi(argv[1]);
    const std::uint64_t zaad = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const bool fouten = argc > 3 && std::string(argv[3]) == "faults";
    KabelBoom boom = bench::maakNetwerk(n, 8, [](int i) { return (i - 8) / 5; });
    if (fouten) {
        bench::Toeval t(zaad);
        for (int i = 8; i < n; ++i) {
            LeidingNode& node = boom.nodes[static_cast<std::size_t>(i)];
            if (t.kans(0.01)) {
                node.parentId = "ontbreekt-" + std::to_string(i);
            } else if (t.kans(0.01)) {
                node.id = boom.nodes[t.kies(static_cast<std::size_t>(i))].id;
            } else if (t.kans(0.002) && i + 3 < n) {
                // Three sections that are each other's ancestors, and one section below them.
                auto lus = [i](int k) { return "lus-" + std::to_string(i) + "-" + std::to_string(k); };
                for (int k = 0; k < 3; ++k) {
                    LeidingNode& lid = boom.nodes[static_cast<std::size_t>(i + k)];
                    lid.id = lus(k);
                    lid.parentId = lus((k + 2) % 3);
                }
                boom.nodes[static_cast<std::size_t>(i + 3)].parentId = lus(0);
                i += 3;
            }
        }
    }
    const std::string tekst = boom.toJson().dump(2) + "\n";
    std::fwrite(tekst.data(), 1, tekst.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
