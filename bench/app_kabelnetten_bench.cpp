// Many cable networks: 200 networks of 1,000 sections each. The start of the stores (reading what
// was stored at start-up) with them and without any, and the network button of the home screen to
// the first drawn frame of the list of networks. Runs offscreen unless a Qt platform is chosen.

#include "boom_provider.h"
#include "iconen.h"
#include "netwerk_corpus.h"
#include "screens/home_screen.h"
#include "screens/kabelnetten_screen.h"
#include "sqlite_opslag.h"
#include "thema.h"
#include "veltrano_app.h"
#include "voorzieningen.h"
#include "widgets/navigator.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using namespace veltrano;

constexpr int aantalNetten = 200;
constexpr int leidingenPerNet = 1'000;

// A data folder with an active profile and `netten` networks of 1,000 sections: eight feeders from
// the transformer, every other section under an earlier one, five per parent.
struct Gegevens {
    QTemporaryDir map;

    explicit Gegevens(int netten) {
        Voorzieningen v(openVoorkeurOpslag(map.path().toStdString()));
        v.laadAlles();
        v.gebruikers.maakGebruiker("Bench");
        for (int i = 0; i < netten; ++i) {
            KabelBoom boom = bench::maakNetwerk(leidingenPerNet, 8, [](int k) { return (k - 8) / 5; });
            boom.id = std::to_string(1'772'975'000'000'000LL + i);
            boom.naam = "Installatie " + std::to_string(i + 1);
            v.boom.importeerBoom(std::move(boom));
        }
    }

    std::string pad() const { return map.path().toStdString(); }
};

// The folders are made once (200 networks take a while to write) and shared by the benchmarks.
const Gegevens& gegevensMet(int netten) {
    static Gegevens leeg(0);
    static std::unique_ptr<Gegevens> vol;
    if (netten == 0) return leeg;
    if (!vol) vol = std::make_unique<Gegevens>(aantalNetten);
    return *vol;
}

// Everything the application reads at start-up, as it starts: the stores created and loaded.
void BM_OpstartVanDeOpslag(benchmark::State& state) {
    const Gegevens& gegevens = gegevensMet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Voorzieningen v(openVoorkeurOpslag(gegevens.pad()));
        v.laadAlles();
        benchmark::DoNotOptimize(v.boom.netten().data());
    }
    state.counters["netten"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpstartVanDeOpslag)->Arg(0)->Arg(aantalNetten)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the home screen's network button to the first frame of the list of networks.
void BM_LijstOpenen(benchmark::State& state) {
    const Gegevens& gegevens = gegevensMet(aantalNetten);
    auto v = std::make_unique<Voorzieningen>(openVoorkeurOpslag(gegevens.pad()));
    v->laadAlles();
    VeltranoApp app(std::move(v));
    app.resize(1300, 860);
    app.show();
    QApplication::processEvents();
    for (auto _ : state) {
        app.findChild<QToolButton*>(QStringLiteral("knopBoom"))->click();
        QWidget* lijst = app.navigator().bovenste();
        QApplication::processEvents();
        QPixmap beeld = lijst->grab();
        benchmark::DoNotOptimize(beeld);
        state.PauseTiming();
        if (!qobject_cast<KabelnettenScreen*>(lijst)) state.SkipWithError("the list did not open");
        app.navigator().popTotBodem();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["netten"] = aantalNetten;
}
BENCHMARK(BM_LijstOpenen)->Unit(benchmark::kMillisecond);

} // namespace
