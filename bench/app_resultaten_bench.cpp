// From Calculate to the redrawn results: the designer run, the notification, the redraw of the results
// screen, its layout and its painting, on the default input. Runs offscreen unless a Qt platform is
// chosen.

#include "berekening_provider.h"
#include "iconen.h"
#include "omgeving.h"
#include "screens/home_screen.h"
#include "screens/invoer_screen.h"
#include "screens/resultaten_screen.h"
#include "sqlite_opslag.h"
#include "thema.h"
#include "veltrano_app.h"
#include "voorzieningen.h"
#include "widgets/melding_balk.h"
#include "widgets/navigator.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace veltrano;

// The application window on a data folder of its own, with an active profile, in the wide layout.
struct Venster {
    QTemporaryDir map;
    std::unique_ptr<VeltranoApp> app;

    Venster() {
        auto v = std::make_unique<Voorzieningen>(openVoorkeurOpslag(map.path().toStdString()));
        v->laadAlles();
        v->gebruikers.maakGebruiker("Bench");
        app = std::make_unique<VeltranoApp>(std::move(v));
        app->resize(1300, 860);
        app->show();
        QApplication::processEvents();
    }

    HomeScreen& home() { return *qobject_cast<HomeScreen*>(app->router().huidigScherm()); }
};

// Lays out and paints what changed, then paints the results screen as it now stands.
void tekenAf(QWidget& scherm) {
    QApplication::processEvents();
    QPixmap beeld = scherm.grab();
    benchmark::DoNotOptimize(beeld);
}

// Pressing Calculate in the window: the input screen hands its working copy (the default input) to
// the calculation state, both screens redraw, then the results are laid out and painted.
void BM_BerekenenTotResultaat(benchmark::State& state) {
    Venster venster;
    auto* knop = venster.home().invoerScreen()->findChild<QPushButton*>("knopBerekenen");
    ResultatenScreen& resultaten = *venster.home().resultatenScreen();
    knop->click();
    tekenAf(resultaten);
    for (auto _ : state) {
        knop->click();
        tekenAf(resultaten);
    }
}
BENCHMARK(BM_BerekenenTotResultaat)->Unit(benchmark::kMillisecond);

// The results screen alone, on the stores of the application, as a window of its own.
struct LosScherm {
    QTemporaryDir map;
    std::unique_ptr<Voorzieningen> v;
    BerekeningProvider berekening;
    QWidget wortel;
    Navigator* navigator = new Navigator(&wortel);
    MeldingBalk* melding = new MeldingBalk(&wortel);
    std::unique_ptr<Omgeving> omg;
    std::unique_ptr<ResultatenScreen> scherm;

    LosScherm()
        : v(std::make_unique<Voorzieningen>(openVoorkeurOpslag(map.path().toStdString()))),
          berekening(v->custom.catalogus()) {
        v->laadAlles();
        omg = std::make_unique<Omgeving>(Omgeving{v->custom, v->taal, v->projecten, v->gebruikers, v->boom,
                                                  berekening, *navigator, *melding});
        nieuwScherm();
    }

    void nieuwScherm() {
        scherm = std::make_unique<ResultatenScreen>(*omg);
        scherm->resize(870, 800);
        scherm->show();
        QApplication::processEvents();
    }
};

// The first result on a screen that showed none yet: every line of the results is made.
void BM_EersteResultaat(benchmark::State& state) {
    LosScherm los;
    const Invoer invoer;
    for (auto _ : state) {
        los.berekening.berekenMet(invoer);
        tekenAf(*los.scherm);
        state.PauseTiming();
        los.berekening.updateInvoer(invoer);
        los.nieuwScherm();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EersteResultaat)->Unit(benchmark::kMillisecond);

// Results of a different shape each time: the default input and one with a bundle, parallel
// single-core cables, a protective device, a fault current and a source impedance.
void BM_WisselendeResultaten(benchmark::State& state) {
    LosScherm los;
    const Invoer gewoon;
    const Invoer uitgebreid = gewoon.copyWith({.stroomA = 200,
                                               .lengteM = 120,
                                               .bundel = BundelConfig{3, 2, 30},
                                               .kortsluitstroomA = 6000,
                                               .beveiligingType = BeveiligingType::mcbC,
                                               .beveiligingWaarde = 100,
                                               .nParallel = 2,
                                               .aantalAders = 1,
                                               .geleidersPerKring = 4,
                                               .bronimpedantieActief = true});
    bool wissel = false;
    for (auto _ : state) {
        los.berekening.berekenMet(wissel ? uitgebreid : gewoon);
        tekenAf(*los.scherm);
        wissel = !wissel;
    }
}
BENCHMARK(BM_WisselendeResultaten)->Unit(benchmark::kMillisecond);

} // namespace
