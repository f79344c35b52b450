// veltrano-cli calc end to end, in-process: read the generated inputs, calculate, write the results.
// items_per_second is inputs per second of CPU time on one core (the machine these run on is shared,
// so its wall time says less). The real binary on a million NDJSON lines: bench/calc_stroom.sh.

#include "cli.h"
#include "invoer_corpus.h"

#include <benchmark/benchmark.h>
#include <sstream>
#include <stdexcept>
#include <streambuf>

namespace {

using namespace veltrano;

// Standard output that only counts what it is given, as a pipe to a fast reader would.
class TelUitvoer : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += static_cast<std::size_t>(n);
        return n;
    }
    int overflow(int c) override {
        if (c != traits_type::eof()) ++bytes;
        return c;
    }
};

void draai(benchmark::State& state, const std::vector<std::string>& argumenten, const std::string& invoer,
           std::size_t aantal) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::istringstream in(invoer);
        TelUitvoer teller;
        std::ostream uit(&teller);
        std::ostringstream fout;
        const int status = cli::voerCliUit(argumenten, {in, uit, fout});
        if (status != 0) throw std::runtime_error(fout.str());
        bytes = teller.bytes;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * aantal));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * invoer.size()));
    state.counters["output_MB"] = static_cast<double>(bytes) / 1e6;
}

constexpr std::size_t kAantal = 20'000;

// A JSON array of 20,000 varied inputs (about 20 MB, indented) to NDJSON.
void CalcArrayNaarNdjson(benchmark::State& state) {
    static const std::string invoer = bench::invoerCorpus(kAantal, 7, bench::CorpusVorm::array);
    draai(state, {"calc", "--format", "ndjson"}, invoer, kAantal);
}
BENCHMARK(CalcArrayNaarNdjson)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same inputs as NDJSON lines, read as a stream, to NDJSON.
void CalcNdjsonNaarNdjson(benchmark::State& state) {
    static const std::string invoer = bench::invoerCorpus(kAantal, 7, bench::CorpusVorm::ndjson);
    draai(state, {"calc", "--format", "ndjson"}, invoer, kAantal);
}
BENCHMARK(CalcNdjsonNaarNdjson)->Unit(benchmark::kMillisecond)->MinTime(2);

// An array to the indented JSON array of results, the default format.
void CalcArrayNaarJson(benchmark::State& state) {
    static const std::string invoer = bench::invoerCorpus(kAantal, 7, bench::CorpusVorm::array);
    draai(state, {"calc"}, invoer, kAantal);
}
BENCHMARK(CalcArrayNaarJson)->Unit(benchmark::kMillisecond)->MinTime(2);

// 20,000 varied inputs as a cable schedule (CSV with the columns that differ from the default), read
// as a stream, to NDJSON.
void CalcKabelstaatNaarNdjson(benchmark::State& state) {
    static const std::string invoer = [] {
        bench::Toeval t(7);
        std::vector<Json> invoeren;
        for (std::size_t i = 0; i < kAantal; ++i)
            invoeren.push_back(bench::gevarieerdeInvoer(t));
        return bench::alsKabelstaat(invoeren, false);
    }();
    draai(state, {"calc", "--input-format", "csv", "--format", "ndjson"}, invoer, kAantal);
}
BENCHMARK(CalcKabelstaatNaarNdjson)->Unit(benchmark::kMillisecond)->MinTime(2);

// NDJSON lines to one CSV row per input.
void CalcNdjsonNaarCsv(benchmark::State& state) {
    static const std::string invoer = bench::invoerCorpus(kAantal, 7, bench::CorpusVorm::ndjson);
    draai(state, {"calc", "--format", "csv"}, invoer, kAantal);
}
BENCHMARK(CalcNdjsonNaarCsv)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
