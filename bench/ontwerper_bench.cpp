/*
 * Times the cable designer's full calculation on four fixed inputs: the default input, a buried
 * cable with a daily load profile and three circuits, a large bundle with third harmonics, and a
 * forced cross-section with short-circuit current and source impedance. All of them run through
 * draai, which builds a new designer on each iteration.
 */
#include "berekening/ontwerper.h"
#include "data/catalogus.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace veltrano;

namespace {

void draai(benchmark::State& state, const Invoer& invoer) {
    for (auto _ : state) {
        // Construction sits inside the loop, so its cost is part of every measured iteration.
        Resultaten r = KabelOntwerper(invoer, standaardCatalogus()).bereken();
        // Keeps the compiler from dropping the unused result along with the calculation behind it.
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}

void standaardInvoer(benchmark::State& state) {
    draai(state, Invoer{});
}

void ingegravenCyclischDrieKringen(benchmark::State& state) {
    std::vector<double> profiel(24, 0.4);
    for (int h = 7; h <= 18; ++h)
        profiel[static_cast<std::size_t>(h)] = 0.7;
    // This loop runs after the 0.7 loop, so hours 16 to 18 end at 1.0; for example, hour 17 ends
    // at 1.0 and hour 15 at 0.7.
    for (int h = 16; h <= 19; ++h)
        profiel[static_cast<std::size_t>(h)] = 1.0;
    draai(state, Invoer{}.copyWith({.stroomA = 180,
                                    .legging = Leggingswijze::d1,
                                    .lambdaGrond = 1.2,
                                    .cyclischProfiel = profiel,
                                    .cyclischNKringen = 3}));
}

void groteBundelMetHarmonischen(benchmark::State& state) {
    draai(state, Invoer{}.copyWith({.stroomA = 63,
                                    .legging = Leggingswijze::f,
                                    .bundel = BundelConfig{12, 6, 40},
                                    .derdeHarmonischePct = 38,
                                    .aantalAders = 4}));
}

void geforceerdeDoorsnede(benchmark::State& state) {
    draai(state, Invoer{}.copyWith({.kortsluitstroomA = 6000,
                                    .beveiligingType = BeveiligingType::gg1,
                                    .beveiligingWaarde = 40,
                                    .forceerDoorsnedemm2 = 16,
                                    .bronimpedantieActief = true}));
}

} // namespace

BENCHMARK(standaardInvoer);
BENCHMARK(ingegravenCyclischDrieKringen);
BENCHMARK(groteBundelMetHarmonischen);
BENCHMARK(geforceerdeDoorsnede);
