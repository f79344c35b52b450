// Input a user can make large: a --catalog of many cables, a network in which many sections share
// ids, a catalogue emptied one cable at a time, objects of many keys. Each must stay linear in the
// input's size.

#include "cli.h"
#include "data/catalogus.h"
#include "models/kabel_boom.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace {

using namespace veltrano;

KabelSpec kabel(int i) {
    KabelSpec k;
    k.naam = "Eigen " + std::to_string(i);
    k.doorsnedemm2 = 1.0 + i * 0.001; // every cable its own key
    k.aantalAders = 1 + i % 5;
    k.geleider = i % 2 ? Geleidermateriaal::koper : Geleidermateriaal::aluminium;
    k.isolatie = i % 3 ? Isolatiemateriaal::xlpe : Isolatiemateriaal::pvc;
    k.buitendiameter = 12;
    k.rAcPerKm20C = 18.1 / k.doorsnedemm2;
    k.xAcPerKm = 0.08;
    k.izC = 20 + i % 300;
    k.izE = k.izC * 1.25;
    return k;
}

int draai(const std::vector<std::string>& argumenten, const std::string& invoer) {
    std::istringstream in(invoer);
    std::ostringstream uit, fout;
    const int status = cli::voerCliUit(argumenten, {in, uit, fout});
    if (status != 0) throw std::runtime_error(fout.str());
    benchmark::DoNotOptimize(uit.str().size());
    return status;
}

// veltrano-cli calc --catalog with n custom cables, one circuit.
void CalcMetCatalogus(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Json kabels = Json::array();
    for (int i = 0; i < n; ++i)
        kabels.push_back(kabel(i).toJson());
    const auto pad = std::filesystem::temp_directory_path() /
                     ("veltrano-bench-catalogus-" + std::to_string(::getpid()) + ".json");
    std::ofstream(pad) << kabels.dump();
    const std::string invoer = Invoer{}.toJson().dump();
    for (auto _ : state)
        draai({"calc", "--catalog", pad.string()}, invoer);
    std::filesystem::remove(pad);
    state.SetComplexityN(n);
}
BENCHMARK(CalcMetCatalogus)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond)->Complexity();

// veltrano-cli network on n sections of which every id is held by `per` sections: each id's first
// section is in the tree (five children per parent), the others are duplicates.
void NetwerkMetGedeeldeIds(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int per = static_cast<int>(state.range(1));
    KabelBoom boom;
    boom.id = "1";
    boom.naam = "Bench";
    boom.bron.transformatorKva = 1000;
    for (int i = 0; i < n; ++i) {
        LeidingNode node;
        const int id = i / per;
        node.id = std::to_string(id);
        node.naam = "Groep " + std::to_string(i);
        if (id > 0) node.parentId = std::to_string((id - 1) / 5);
        node.invoer = Invoer{}.copyWith({.stroomA = 10.0 + i % 50, .lengteM = 10.0 + i % 40});
        boom.nodes.push_back(std::move(node));
    }
    const std::string document = boom.toJson().dump();
    for (auto _ : state)
        draai({"network"}, document);
    state.SetComplexityN(n);
}
BENCHMARK(NetwerkMetGedeeldeIds)
    ->Args({10'000, 2})
    ->Args({20'000, 2})
    ->Args({20'000, 20'000})
    ->Unit(benchmark::kMillisecond);

// veltrano-cli calc on one input object with n unknown keys besides its own (within the limit of
// keys per object), and on texts of n keys that are refused: past the limit, or with a syntax error
// at the very end (200 objects of n / 200 keys each, so that each object is within the limit).
std::string metSleutels(std::size_t n, std::size_t van = 0) {
    std::string t;
    for (std::size_t i = van; i < van + n; ++i)
        t += ",\"extra" + std::to_string(i) + "\":" + std::to_string(i);
    return t;
}

void CalcObjectMetVeleSleutels(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::string invoer = Invoer{}.toJson().dump();
    invoer.insert(invoer.size() - 1, metSleutels(n));
    for (auto _ : state)
        draai({"calc", "--format", "ndjson"}, invoer);
    state.SetComplexityN(static_cast<std::int64_t>(n));
}
BENCHMARK(CalcObjectMetVeleSleutels)
    ->Arg(2'500)
    ->Arg(5'000)
    ->Arg(9'900)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void CalcWeigertVeleSleutels(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const bool syntaxfout = state.range(1) != 0;
    std::string invoer;
    if (syntaxfout) {
        invoer = "[";
        for (std::size_t deel = 0; deel < 200; ++deel)
            invoer += "{\"a\":0" + metSleutels(n / 200, deel * n) + "},";
        invoer += "x]";
    } else {
        invoer = "{\"a\":0" + metSleutels(n) + "}";
    }
    for (auto _ : state) {
        std::istringstream in(invoer);
        std::ostringstream uit, fout;
        if (cli::voerCliUit({"calc", "--format", "ndjson"}, {in, uit, fout}) != 2)
            throw std::runtime_error("expected a usage error");
    }
    state.SetComplexityN(static_cast<std::int64_t>(n));
}
BENCHMARK(CalcWeigertVeleSleutels)
    ->Args({50'000, 0})
    ->Args({200'000, 0})
    ->Args({50'000, 1})
    ->Args({200'000, 1})
    ->Unit(benchmark::kMillisecond);

// A catalogue of n cables emptied one cable at a time, first to last.
void CatalogusLegen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    KabelCatalogus vol;
    std::vector<CatalogusSleutel> sleutels;
    for (int i = 0; i < n; ++i) {
        const KabelSpec k = kabel(i);
        sleutels.push_back(catalogusSleutel(k));
        vol.zet(sleutels.back(), k);
    }
    for (auto _ : state) {
        state.PauseTiming();
        KabelCatalogus cat = vol;
        state.ResumeTiming();
        for (const auto& s : sleutels)
            cat.verwijder(s);
        benchmark::DoNotOptimize(cat.size());
    }
    state.SetComplexityN(n);
}
BENCHMARK(CatalogusLegen)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
