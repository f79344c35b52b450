// The cable network store on large networks: the recalculation of every section, and the save of the
// whole network into the SQLite preference store.

#include "boom_provider.h"
#include "data/catalogus.h"
#include "netwerk_corpus.h"
#include "sqlite_opslag.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace {

using namespace veltrano;

// A network of n sections: eight feeders from the transformer, every other section under an earlier
// one with five sections per parent, with varied systems, loads and lengths.
KabelBoom netwerk(int n) {
    return bench::maakNetwerk(n, 8, [](int i) { return (i - 8) / 5; });
}

class TijdelijkeMap {
public:
    TijdelijkeMap() {
        std::string sjabloon = (std::filesystem::temp_directory_path() / "veltrano-bench-XXXXXX").string();
        if (!mkdtemp(sjabloon.data())) throw std::runtime_error("cannot create a temporary folder");
        pad_ = sjabloon;
    }
    ~TijdelijkeMap() {
        std::error_code ec;
        std::filesystem::remove_all(pad_, ec);
    }
    const std::filesystem::path& pad() const { return pad_; }

private:
    std::filesystem::path pad_;
};

void BM_HerberekenAlles(benchmark::State& state) {
    GeheugenOpslag opslag;
    BoomProvider provider(opslag, standaardCatalogus());
    provider.updateBoomConfig(netwerk(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        provider.herberekenAlles();
    }
    const auto& eerste = provider.boom()->nodes.front().resultaten;
    if (!eerste || !eerste->kabel) state.SkipWithError("the first feeder got no cable");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HerberekenAlles)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Storing one section's calculation writes the whole network: JSON text and one SQLite transaction
// with synchronous=FULL.
void BM_OpslaanNetwerk(benchmark::State& state) {
    TijdelijkeMap map;
    auto opslag = openVoorkeurOpslag(map.pad());
    BoomProvider provider(*opslag, standaardCatalogus());
    provider.updateBoomConfig(netwerk(static_cast<int>(state.range(0))));
    const LeidingNode blad = provider.boom()->nodes.back();
    for (auto _ : state) {
        provider.opslaanNodeResultaten(blad.id, blad.invoer, Resultaten{});
    }
    state.counters["bytes"] =
        static_cast<double>(opslag->lees(BoomProvider::sleutelVoor(provider.boom()->id))->size());
}
BENCHMARK(BM_OpslaanNetwerk)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading the list of networks at start-up and opening the network.
void BM_LaadNetwerk(benchmark::State& state) {
    TijdelijkeMap map;
    auto opslag = openVoorkeurOpslag(map.pad());
    {
        BoomProvider schrijver(*opslag, standaardCatalogus());
        schrijver.updateBoomConfig(netwerk(static_cast<int>(state.range(0))));
    }
    BoomProvider provider(*opslag, standaardCatalogus());
    for (auto _ : state) {
        provider.laad();
        provider.open(provider.netten().front().id);
    }
}
BENCHMARK(BM_LaadNetwerk)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
