// The cable network screen on a network of 10,000 sections: opening it to its first drawn frame,
// "Herbereken alles" to the redrawn tree, and a tap on a section to its redrawn results (the write of
// the whole network that follows the tap is not part of it). Runs offscreen unless a Qt platform is
// chosen.

#include "boom_provider.h"
#include "iconen.h"
#include "netwerk_corpus.h"
#include "screens/boom/boom_lijst.h"
#include "screens/boom/boom_model.h"
#include "screens/boom_screen.h"
#include "screens/home_screen.h"
#include "screens/kabelnetten_screen.h"
#include "sqlite_opslag.h"
#include "thema.h"
#include "veltrano_app.h"
#include "voorzieningen.h"
#include "widgets/navigator.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

using namespace veltrano;

constexpr int aantalLeidingen = 10'000;

// A network of n sections: six feeders from the transformer, every other section under an earlier
// one chosen at random (a random recursive tree, so depths vary from 1 to about 20), with varied
// systems, loads and lengths.
KabelBoom netwerk(int n) {
    std::mt19937 toeval(1772975);
    return bench::maakNetwerk(n, 6,
                              [&](int i) { return std::uniform_int_distribution<int>(0, i - 1)(toeval); });
}

// The application window on a data folder of its own, with an active profile and the network, in
// the wide layout.
struct Venster {
    QTemporaryDir map;
    std::unique_ptr<VeltranoApp> app;

    Venster() {
        auto v = std::make_unique<Voorzieningen>(openVoorkeurOpslag(map.path().toStdString()));
        v->laadAlles();
        v->gebruikers.maakGebruiker("Bench");
        v->boom.updateBoomConfig(netwerk(aantalLeidingen));
        app = std::make_unique<VeltranoApp>(std::move(v));
        app->resize(1300, 860);
        app->show();
        QApplication::processEvents();
    }

    BoomProvider& boom() { return app->voorzieningen().boom; }

    // Through the list of networks, as the user opens it.
    BoomScreen* open() {
        app->findChild<QToolButton*>(QStringLiteral("knopBoom"))->click();
        auto* lijst = qobject_cast<KabelnettenScreen*>(app->navigator().bovenste());
        lijst->openKabelnet(boom().netten().front().id);
        return qobject_cast<BoomScreen*>(app->navigator().bovenste());
    }

    // Back to the home screen.
    void sluit() {
        app->navigator().popTotBodem();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Lays out and paints what changed, then paints the widget as it now stands.
void tekenAf(QWidget& scherm) {
    QApplication::processEvents();
    QPixmap beeld = scherm.grab();
    benchmark::DoNotOptimize(beeld);
}

// A left click on a section's row, as the user taps it.
void tik(BoomScreen& scherm, int rij) {
    QWidget* viewport = scherm.lijst()->viewport();
    const QModelIndex index = scherm.model()->index(rij);
    const QRect vak = scherm.lijst()->visualRect(index);
    // At the start of the row, clear of the buttons however deep the section lies.
    const QPointF punt(vak.left() + 4, vak.center().y());
    const QPointF globaal = viewport->mapToGlobal(punt);
    QMouseEvent in(QEvent::MouseButtonPress, punt, globaal, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &in);
    QMouseEvent uit(QEvent::MouseButtonRelease, punt, globaal, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &uit);
}

// From the home screen's network button to the first frame of the network screen; with a section
// selected, the input and results of that section are part of it.
void BM_OpenenTotEersteBeeld(benchmark::State& state) {
    Venster venster;
    if (state.range(0)) venster.boom().setGeselecteerdeNodeId(venster.boom().boom()->nodes[4321].id);
    for (auto _ : state) {
        BoomScreen* scherm = venster.open();
        tekenAf(*scherm);
        state.PauseTiming();
        venster.sluit();
        state.ResumeTiming();
    }
    state.counters["secties"] = aantalLeidingen;
}
BENCHMARK(BM_OpenenTotEersteBeeld)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "Herbereken alles" in the title bar: every section recalculated, the tree redrawn.
void BM_HerberekenAllesTotBoom(benchmark::State& state) {
    Venster venster;
    BoomScreen* scherm = venster.open();
    tekenAf(*scherm);
    auto* knop = scherm->findChild<QToolButton*>(QStringLiteral("knopHerberekenAlles"));
    for (auto _ : state) {
        knop->click();
        tekenAf(*scherm);
    }
    if (!venster.boom().boom()->nodes.back().resultaten)
        state.SkipWithError("the last section got no result");
}
BENCHMARK(BM_HerberekenAllesTotBoom)->Unit(benchmark::kMillisecond);

// A tap on a section: its calculation with the impedance above it, the input and results screens
// redrawn and painted, and the tree told. Timing stops where the network starts to be written (after
// the window's repaint); that write is measured in the store's own benchmark. Taps alternate between
// a feeder with thousands of sections below it and a section deep in the tree.
void BM_TikTotResultaten(benchmark::State& state) {
    Venster venster;
    BoomScreen* scherm = venster.open();
    scherm->findChild<QToolButton*>(QStringLiteral("knopHerberekenAlles"))->click();
    tekenAf(*scherm);
    const int rijen[] = {0, 12};
    // The store notifies the selection, then (after the calculation) the stored result.
    bool berekend = false;
    bool geschreven = false;
    Abonnement berekeningAbo = venster.app->berekening().luister([&] { berekend = true; });
    Abonnement boomAbo = venster.boom().luister([&] {
        if (berekend && !geschreven) {
            geschreven = true;
            state.PauseTiming();
        }
    });
    int keer = 0;
    for (auto _ : state) {
        berekend = false;
        geschreven = false;
        tik(*scherm, rijen[keer++ % 2]);
        // The queued tap, the calculation, the repaint; the save after it pauses the clock.
        while (!geschreven)
            QApplication::processEvents();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["secties"] = aantalLeidingen;
}
BENCHMARK(BM_TikTotResultaten)->Unit(benchmark::kMillisecond);

} // namespace
