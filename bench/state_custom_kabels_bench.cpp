// The custom cable store with many cables: loading the stored list into the catalogue stays linear
// in the number of cables.

#include "custom_catalogus_provider.h"
#include "voorkeur_opslag.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

KabelSpec kabel(int i) {
    KabelSpec k;
    k.naam = "Eigen " + std::to_string(i);
    k.doorsnedemm2 = 1.0 + i * 0.001; // every cable its own key
    k.aantalAders = 1 + i % 5;
    k.izC = 20 + i % 300;
    k.izE = k.izC * 1.25;
    return k;
}

std::string opgeslagen(int n) {
    Json lijst = Json::array();
    for (int i = 0; i < n; ++i)
        lijst.push_back(kabel(i).toJson());
    return lijst.dump();
}

void CustomKabelsLaden(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    GeheugenOpslag opslag;
    opslag.schrijf(CustomCatalogusProvider::sleutel, opgeslagen(n));
    for (auto _ : state) {
        CustomCatalogusProvider kabels(opslag);
        kabels.laad();
        benchmark::DoNotOptimize(kabels.catalogus().size());
    }
    state.SetComplexityN(n);
}
BENCHMARK(CustomKabelsLaden)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
