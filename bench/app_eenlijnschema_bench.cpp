// The single-line diagram of a network of 10,000 sections, every one calculated: its first frame
// (the drawing's layout and contents read from the network, and the first paint of a view the size of
// the network screen), one scroll step of the view redrawn, at full size and zoomed out to half, and
// the whole network in view repainted.
// Runs offscreen unless a Qt platform is chosen.

#include "berekening/boom_berekening.h"
#include "data/catalogus.h"
#include "iconen.h"
#include "netwerk_corpus.h"
#include "screens/boom/eenlijnschema.h"
#include "thema.h"

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace veltrano;

constexpr int aantalLeidingen = 10'000;
const QSize venster(1300, 800);

// The network of the network screen's benchmark (six feeders, a random recursive tree), with the
// results of "Herbereken alles".
const KabelBoom& netwerk() {
    static const KabelBoom boom = [] {
        std::mt19937 toeval(1772975);
        KabelBoom b = bench::maakNetwerk(
            aantalLeidingen, 6, [&](int i) { return std::uniform_int_distribution<int>(0, i - 1)(toeval); });
        const auto berekend = herberekenAlles(b, BoomIndex(b.nodes), standaardCatalogus());
        for (std::size_t i = 0; i < b.nodes.size(); ++i)
            if (berekend[i]) b.nodes[i].resultaten = berekend[i]->resultaten;
        return b;
    }();
    return boom;
}

void BM_EersteBeeld(benchmark::State& state) {
    const KabelBoom& boom = netwerk();
    const AppLocalizations t("nl");
    for (auto _ : state) {
        Eenlijnschema schema;
        schema.resize(venster);
        schema.toon(boom, t);
        QPixmap beeld = schema.grab();
        benchmark::DoNotOptimize(beeld);
        state.PauseTiming();
        state.counters["secties"] = static_cast<double>(schema.inhoud().secties.size());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EersteBeeld)->Unit(benchmark::kMillisecond);

// One step of the arrow keys to the right (down at the right edge), the view repainted. Argument:
// the zoom in percent.
void BM_ScrollStap(benchmark::State& state) {
    Eenlijnschema schema;
    schema.resize(venster);
    schema.show();
    schema.toon(netwerk(), AppLocalizations("nl"));
    schema.zetSchaal(state.range(0) / 100.0);
    QApplication::processEvents();
    QScrollBar* h = schema.horizontalScrollBar();
    QScrollBar* v = schema.verticalScrollBar();
    // Somewhere in the middle of the drawing, where it is full.
    h->setValue(h->maximum() / 3);
    v->setValue(0);
    for (auto _ : state) {
        if (h->value() + h->singleStep() > h->maximum()) {
            h->setValue(0);
            v->setValue(v->value() + v->singleStep() > v->maximum() ? 0 : v->value() + v->singleStep());
        } else {
            h->setValue(h->value() + h->singleStep());
        }
        QPixmap beeld = schema.viewport()->grab();
        benchmark::DoNotOptimize(beeld);
    }
}
BENCHMARK(BM_ScrollStap)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

// The whole network in view (Ctrl+0): every section's lines and devices, without text, repainted.
void BM_PassendBeeld(benchmark::State& state) {
    Eenlijnschema schema;
    schema.resize(venster);
    schema.show();
    schema.toon(netwerk(), AppLocalizations("nl"));
    schema.pasInVenster();
    QApplication::processEvents();
    for (auto _ : state) {
        QPixmap beeld = schema.viewport()->grab();
        benchmark::DoNotOptimize(beeld);
    }
}
BENCHMARK(BM_PassendBeeld)->Unit(benchmark::kMillisecond);

} // namespace
