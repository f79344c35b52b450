#include "berekening/rapport.h"
#include "berekening_provider.h"
#include "boom_provider.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/boom/boom_delegate.h"
#include "screens/boom/boom_lijst.h"
#include "screens/boom/boom_model.h"
#include "screens/boom_dialogs.h"
#include "screens/boom_screen.h"
#include "screens/home_screen.h"
#include "screens/invoer_screen.h"
#include "screens/kabelnetten_screen.h"
#include "screens/resultaten_screen.h"
#include "test_app.h"
#include "thema.h"
#include "veltrano_app.h"
#include "voorzieningen.h"
#include "widgets/dialogen.h"
#include "widgets/getal_veld.h"
#include "widgets/lijst_scherm.h"
#include "widgets/melding_balk.h"
#include "widgets/navigator.h"
#include "widgets/resultaat_rij.h"
#include "widgets/sectie_card.h"
#include "widgets/tab_balk.h"
#include "widgets/titel_balk.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>

using namespace veltrano;
using namespace veltrano::test;

namespace {

using Deel = BoomDelegate::Deel;

// A network of three levels and a second root: Hoofdvoeding → Verdeler → Groep 1, and Laadpaal.
// Nothing is calculated and nothing is selected.
struct Net {
    std::string wortel, kind, kleinkind, laadpaal;
};

std::function<void(Voorzieningen&)> metNet(Net& net) {
    return [&net](Voorzieningen& v) {
        metProfiel(v);
        v.boom.maakNieuweBoom("Hal Noord");
        net.wortel = v.boom.voegNodeToe("Hoofdvoeding");
        net.kind = v.boom.voegNodeToe("Verdeler", net.wortel);
        net.kleinkind = v.boom.voegNodeToe("Groep 1", net.kind);
        net.laadpaal = v.boom.voegNodeToe("Laadpaal");
        v.boom.setGeselecteerdeNodeId(std::nullopt);
    };
}

// Back from the network screen, and from the list of networks under it to the home screen.
void terug(BoomScreen* scherm) {
    QWidget* venster = scherm->window();
    scherm->titelBalk()->terugKnop()->click();
    if (auto* lijst = venster->findChild<KabelnettenScreen*>(); lijst && lijst->isVisible())
        lijst->titelBalk()->terugKnop()->click();
}

const LeidingNode& node(TestApp& app, const std::string& id) {
    const LeidingNode* n = app.v().boom.nodeById(id);
    if (!n) qFatal("section %s is not in the network", id.c_str());
    return *n;
}

int rijVan(BoomScreen* scherm, const std::string& id) {
    return scherm->model()->indexVan(id).row();
}

// A point in a part of a row, as the user aims at it: the row is painted as wide as the view.
QPoint puntOp(BoomScreen* scherm, int rij, Deel deel) {
    const QModelIndex index = scherm->model()->index(rij);
    const QRect regel = scherm->lijst()->visualRect(index);
    const QRect vak(0, regel.top(), scherm->lijst()->viewport()->width(), regel.height());
    switch (deel) {
    case Deel::kind:
    case Deel::verwijder: return BoomDelegate::knopVak(vak, deel).center();
    case Deel::toevoegen: return BoomDelegate::toevoegVak(vak, index.data().toString()).center();
    case Deel::marker: return BoomDelegate::markerVak(vak).center();
    default: return {vak.left() + 12 + 20 * index.data(BoomModel::DiepteRol).toInt() + 40, vak.center().y()};
    }
}

// Clicks a part of a row; what the click starts runs once the click has been handled.
[[nodiscard]] bool klik(BoomScreen* scherm, int rij, Deel deel) {
    VELTRANO_VEREIST(rij >= 0 && rij < scherm->model()->rowCount(), "no such row");
    QWidget* viewport = scherm->lijst()->viewport();
    const QPoint punt = puntOp(scherm, rij, deel);
    VELTRANO_VEREIST(viewport->rect().contains(punt), "the row is not in view");
    QTest::mouseMove(viewport, punt);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, punt);
    QCoreApplication::processEvents();
    return true;
}

// Taps a section and waits until its calculation has been stored.
[[nodiscard]] bool tik(BoomScreen* scherm, const std::string& id) {
    VELTRANO_VEREIST(klik(scherm, rijVan(scherm, id), Deel::rij), "tap");
    VELTRANO_VEREIST(QTest::qWaitFor([&] { return !scherm->heeftWachtendeOpslag(); }, 2000), "not stored");
    return true;
}

bool berekend(TestApp& app, const std::string& id) {
    return node(app, id).resultaten.has_value();
}

// Calculate in the input pane, and waits until the calculation (if any) has been stored.
[[nodiscard]] bool bereken(BoomScreen* scherm) {
    auto* knop = scherm->invoerScreen()->findChild<QPushButton*>("knopBerekenen");
    VELTRANO_VEREIST(knop, "no Calculate button");
    knop->click();
    VELTRANO_VEREIST(QTest::qWaitFor([&] { return !scherm->heeftWachtendeOpslag(); }, 2000), "not stored");
    return true;
}

// The transformer of 630 kVA, 6 % from the list, TN-C, and a grid of 250 MVA, saved in the source
// dialog.
[[nodiscard]] bool kiesGroteTransformator(BoomScreen* scherm) {
    return metDialoog<BronConfigDialog>(
        [&] { scherm->findChild<QToolButton*>("knopBron")->click(); },
        [](BronConfigDialog* d) {
            QVERIFY(kies(d->findChild<DropdownRij*>("keuzeTransformator"), "630 kVA  —  Ucc = 6%"));
            QVERIFY(kies(d->findChild<DropdownRij*>("keuzeAarding"), qs(omschrijving(Aardingsstelsel::tnC))));
            QVERIFY(zet(d->findChild<SchakelaarRij*>("schakelSkOneindig"), false));
            QVERIFY(typ(d->findChild<GetalVeld*>("veldSkNet"), "250"));
            QVERIFY(klikKnop(d, "knopBevestigen"));
        });
}

// Upstream loop impedance of a 400 V root under that transformer and grid, written out.
const double grootUpstreamMohm = 2 * (0.06 * 400 * 400 / 630000 + 400.0 * 400 / 250e6) * 1000;

QString mohm(double waarde) {
    return QString::number(waarde, 'f', 2) + QStringLiteral(" mΩ");
}

QString rijBoomZ(BoomScreen* scherm) {
    return scherm->invoerScreen()->findChild<ResultaatRij*>("rijBoomZ")->waarde();
}

// The first visible widget under `w` that lies (partly) outside its parent, or none. Inside a
// scrolling area the column may be taller than its view, never wider.
QString buitenOuder(QWidget* w) {
    for (QWidget* kind : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (kind->isWindow() || !kind->isVisible()) continue;
        const QRect g = kind->geometry();
        const auto* vak = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
        const bool inVak = vak && vak->viewport() == w;
        const bool past = inVak ? g.left() >= 0 && g.right() <= w->width() - 1 : w->rect().contains(g);
        if (!past) {
            return QStringLiteral("%1 (%2) at %3,%4 %5x%6 in %7 (%8x%9)")
                .arg(kind->objectName(), QString::fromLatin1(kind->metaObject()->className()))
                .arg(g.x())
                .arg(g.y())
                .arg(g.width())
                .arg(g.height())
                .arg(w->objectName())
                .arg(w->width())
                .arg(w->height());
        }
        if (QString fout = buitenOuder(kind); !fout.isEmpty()) return fout;
    }
    return {};
}

QString toolbarTip(BoomScreen* scherm, const char* naam) {
    return scherm->titelBalk()->findChild<QToolButton*>(naam)->toolTip();
}

QColor gemengd(const QColor& boven, double alfa, const QColor& onder) {
    auto meng = [&](int b, int o) { return static_cast<int>(std::lround(o + (b - o) * alfa)); };
    return QColor(meng(boven.red(), onder.red()), meng(boven.green(), onder.green()),
                  meng(boven.blue(), onder.blue()));
}

bool bijna(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

// Whether the colour is painted somewhere in the columns [van, tot) of a row.
bool kleurInKolommen(const QImage& beeld, const QRect& rij, int van, int tot, const QColor& kleur) {
    for (int x = van; x < tot; ++x)
        for (int y = rij.top(); y <= rij.bottom(); ++y)
            if (QColor(beeld.pixel(x, y)) == kleur) return true;
    return false;
}

Resultaten resultaatMet(std::optional<double> ik1fEindA, bool voldoet) {
    Resultaten r;
    r.ik1fEindA = ik1fEindA;
    r.voldoet = voldoet;
    if (!voldoet) r.fouten.push_back("fout");
    return r;
}

// A result with a chosen cable, passing, and the figures the checks of the network read.
Resultaten netResultaat(double deltaUPct, double ik3fBronA) {
    Resultaten r = resultaatMet(2000, true);
    r.kabel = eigenKabel("Kabel 16", 16);
    r.deltaUPct = deltaUPct;
    r.ik3fBronA = ik3fBronA;
    return r;
}

// The network of Net with devices and results, parents first (a result stored drops those below):
//   Hoofdvoeding  gG 250 A     ΔU 1.25 %  → 1.25 % from the source
//   Verdeler      MCB C 63 A   ΔU 1.5 %   → 2.75 %; a gG fuse above an MCB: not determined
//   Groep 1       MCB B 16 A   ΔU 2.75 %  → 5.5 %, over 5 %; I_k3f 1850 A at its origin, beyond the
//                                           Verdeler's I_a of 10 × 63 A = 630 A: selective up to 0.6 kA
//   Laadpaal      gG 25 A      ΔU 0.5 %   → 0.5 %
void metUitkomsten(TestApp& app, const Net& net) {
    struct Sectie {
        std::string id;
        BeveiligingType type;
        double inA;
        double deltaUPct;
        double ik3fBronA;
    };
    const Sectie secties[] = {
        {net.wortel, BeveiligingType::gg5, 250, 1.25, 9000},
        {net.kind, BeveiligingType::mcbC, 63, 1.5, 6000},
        {net.kleinkind, BeveiligingType::mcbB, 16, 2.75, 1850},
        {net.laadpaal, BeveiligingType::gg5, 25, 0.5, 9000},
    };
    for (const Sectie& s : secties) {
        Invoer invoer = node(app, s.id).invoer;
        invoer.beveiligingType = s.type;
        invoer.beveiligingWaarde = s.inA;
        app.v().boom.opslaanNodeResultaten(s.id, invoer, netResultaat(s.deltaUPct, s.ik3fBronA));
    }
}

// The value of a row of a card as shown, or nothing when the card does not show the row.
std::optional<QString> rijWaarde(QWidget* kaart, const char* naam) {
    auto* rij = kaart->findChild<ResultaatRij*>(QString::fromLatin1(naam));
    if (!rij || !rij->isVisibleTo(kaart)) return std::nullopt;
    return rij->waarde();
}

} // namespace

class BoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { thema::pasToe(*qApp); }

    void netwerkModusAlleenTerwijlOpen() {
        Net net;
        TestApp app(metNet(net));
        // A calculation on the home screen, which the network screen must not take away.
        Invoer thuis;
        thuis.stroomA = 63;
        thuis.lengteM = 85;
        thuis.bronimpedantieActief = true;
        app.berekening().berekenMet(thuis);
        const auto invoerVoor = app.berekening().invoerRecord();
        const auto resultaatVoor = app.berekening().resultaten();
        QVERIFY(resultaatVoor);
        const std::string opgeslagenVoor = *app.v().opslag->lees(netSleutel(app));

        BoomScreen* scherm = openBoom(app);
        QVERIFY(scherm);
        QVERIFY(app.berekening().isBoomModus());
        // Opening stores nothing and calculates nothing.
        QCOMPARE(*app.v().opslag->lees(netSleutel(app)), opgeslagenVoor);
        QCOMPARE(app.berekening().invoerRecord(), invoerVoor);
        QVERIFY(!berekend(app, net.wortel));
        // The upstream card takes the place of the source controls.
        QVERIFY(tik(scherm, net.wortel));
        InvoerScreen* invoer = scherm->invoerScreen();
        QVERIFY(zichtbaar(invoer));
        QVERIFY(!zichtbaar(invoer->findChild<QWidget*>("kaartBronSchakelaar")));
        QVERIFY(!zichtbaar(invoer->findChild<SectieCard*>("sectBron")));
        QVERIFY(zichtbaar(invoer->findChild<SectieCard*>("sectBoom")));

        QVERIFY(app.berekening().invoerRecord() != invoerVoor);

        // Closing switches the mode off and puts the home screen's input and result back as they were.
        terug(scherm);
        QVERIFY(!app.berekening().isBoomModus());
        QCOMPARE(app.berekening().invoerRecord(), invoerVoor);
        QVERIFY(app.berekening().resultaten() == resultaatVoor);
        QCOMPARE(app.invoer()->werkkopieRecord(), invoerVoor);
        QCOMPARE(app.invoer()->werkkopie().stroomA, 63.0);
        // The section's calculation stays with its section.
        QVERIFY(berekend(app, net.wortel));
        QVERIFY(zichtbaar(app.invoer()->findChild<SectieCard*>("sectBron")));
        QVERIFY(!zichtbaar(app.invoer()->findChild<SectieCard*>("sectBoom")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!app.berekening().isBoomModus());
    }

    void berekeningWordtNaHetTekenenOpgeslagen() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        // Paints of the results screen with a result, counted up to the moment the network is stored.
        struct Teller : QObject {
            BerekeningProvider& berekening;
            int verf = 0;
            explicit Teller(BerekeningProvider& b) : berekening(b) {}
            bool eventFilter(QObject* o, QEvent* e) override {
                auto* w = qobject_cast<QWidget*>(o);
                if (e->type() != QEvent::Paint || !w || !berekening.resultaten()) return false;
                for (QWidget* deel = w; deel; deel = deel->parentWidget())
                    if (deel->objectName() == "resultatenScreen") {
                        ++verf;
                        break;
                    }
                return false;
            }
        } teller(app.berekening());
        QVERIFY(!app.berekening().resultaten());
        qApp->installEventFilter(&teller);
        int verfBijOpslaan = -1;
        Abonnement abo = app.v().boom.luister([&] {
            if (verfBijOpslaan < 0 && app.v().boom.nodeById(net.wortel)->resultaten)
                verfBijOpslaan = teller.verf;
        });
        // Chosen with the keyboard, where nothing else asks for a repaint.
        scherm->lijst()->setFocus();
        scherm->lijst()->setCurrentIndex(scherm->model()->indexVan(net.wortel));
        QCoreApplication::processEvents();
        QTest::keyClick(scherm->lijst(), Qt::Key_Return);
        // The calculation waits; the results are drawn first.
        QVERIFY(scherm->heeftWachtendeOpslag());
        QVERIFY(!berekend(app, net.wortel));
        QVERIFY(QTest::qWaitFor([&] { return !scherm->heeftWachtendeOpslag(); }, 2000));
        qApp->removeEventFilter(&teller);
        QVERIFY(berekend(app, net.wortel));
        QVERIFY2(verfBijOpslaan > 0, "the network was stored before the results were drawn");
    }

    void wachtendeOpslagBijSluitenEnAfsluiten() {
        Net net;
        // Closed with the back button right after Enter: the calculation is stored.
        {
            TestApp app(metNet(net));
            BoomScreen* scherm = openBoom(app);
            scherm->lijst()->setFocus();
            scherm->lijst()->setCurrentIndex(scherm->model()->index(rijVan(scherm, net.wortel)));
            QTest::keyClick(scherm->lijst(), Qt::Key_Return);
            QVERIFY(scherm->heeftWachtendeOpslag());
            terug(scherm);
            QVERIFY(berekend(app, net.wortel));
            QVERIFY(!app.berekening().isBoomModus());
        }
        // The window closed right after Calculate: the edited input is on disk.
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        scherm->findChild<QToolButton*>("knopHerberekenAlles")->click();
        QVERIFY(tik(scherm, net.kind));
        QVERIFY(typ(scherm->invoerScreen()->findChild<GetalVeld*>("veldStroom"), "40"));
        scherm->invoerScreen()->findChild<QPushButton*>("knopBerekenen")->click();
        QVERIFY(scherm->heeftWachtendeOpslag());
        app.venster().close();
        auto opnieuw = opnieuwMetNet(app);
        const LeidingNode* kind = opnieuw->boom.nodeById(net.kind);
        QVERIFY(kind);
        QCOMPARE(kind->invoer.stroomA, 40.0);
        // Stored without the source the network supplies.
        QVERIFY(!kind->invoer.bronimpedantieActief);
        QVERIFY(!kind->invoer.zUpstreamHandmatigMohm);
    }

    // Without networks the list offers a new one; creating it opens it on the network screen.
    void titelKnoppenEnLeegScherm() {
        TestApp app(metProfiel);
        KabelnettenScreen* lijst = openKabelnetten(app);
        QVERIFY(lijst);
        QCOMPARE(lijst->titelBalk()->titel(), QString("Kabelnetten"));
        QCOMPARE(lijst->findChild<QLabel*>("leegTekst")->text(), QString("Nog geen kabelnet aangemaakt."));
        QVERIFY(zichtbaar(lijst->findChild<QLabel*>("leegTekst")));
        auto* nieuw = lijst->findChild<QPushButton*>("knopNieuwKabelnet");
        QVERIFY(zichtbaar(nieuw));
        QCOMPARE(nieuw->text(), QString("Nieuw kabelnet"));

        // Cancelled, and confirmed empty: no network.
        QVERIFY(metDialoog<NaamDialoog>([&] { nieuw->click(); },
                                        [](NaamDialoog* d) { QVERIFY(klikKnop(d, "knopAnnuleren")); }));
        QVERIFY(metDialoog<NaamDialoog>([&] { nieuw->click(); },
                                        [](NaamDialoog* d) { QVERIFY(typNaamEnBevestig(d, "   ")); }));
        QVERIFY(!app.v().boom.boom());
        QVERIFY(app.v().boom.netten().empty());
        QCOMPARE(boven(app), static_cast<QWidget*>(lijst));

        QVERIFY(metDialoog<NaamDialoog>(
            [&] { nieuw->click(); },
            [](NaamDialoog* d) {
                QCOMPARE(d->windowTitle(), QString("Nieuw kabelnet"));
                auto* veld = d->findChild<QLineEdit*>("naamVeld");
                QCOMPARE(veld->text(), QString("Leiding"));
                QVERIFY(veld->hasFocus());
                QCOMPARE(d->findChild<QPushButton*>("knopAnnuleren")->text(), QString("Annuleren"));
                QCOMPARE(d->findChild<QPushButton*>("knopBevestigen")->text(), QString("OK"));
                QVERIFY(typNaamEnBevestig(d, "  Hal Noord ")); // Enter confirms
            }));
        QVERIFY(app.v().boom.boom());
        QCOMPARE(app.v().boom.boom()->naam, std::string("Hal Noord"));
        auto* scherm = qobject_cast<BoomScreen*>(boven(app));
        QVERIFY(scherm);
        QCOMPARE(scherm->titelBalk()->titel(), QString("Kabelnet: Hal Noord"));
        QCOMPARE(toolbarTip(scherm, "knopHerberekenAlles"), QString("Herbereken alles"));
        QCOMPARE(toolbarTip(scherm, "knopBron"), QString("Transformator (bron)"));
        QCOMPARE(toolbarTip(scherm, "knopVerwijderBoom"), QString("Kabelnet verwijderen"));
        QCOMPARE(scherm->findChild<QLabel*>("hintSelecteer")->text(),
                 QString("Selecteer een leiding in de boomstructuur links."));
        QVERIFY(zichtbaar(scherm->findChild<QLabel*>("hintSelecteer")));

        app.v().taal.setLocale("en");
        QCOMPARE(scherm->titelBalk()->titel(), QString("Cable Network: Hal Noord"));
        QCOMPARE(toolbarTip(scherm, "knopHerberekenAlles"), QString("Recalculate all"));
        QCOMPARE(toolbarTip(scherm, "knopBron"), QString("Transformer (source)"));
        QCOMPARE(toolbarTip(scherm, "knopVerwijderBoom"), QString("Delete network"));
        QCOMPARE(scherm->findChild<QLabel*>("bronTitel")->text(), QString("Transformer (source)"));

        // Deleting asks first, in a dialog with the network's name and Dutch buttons; then back to
        // the list, empty again.
        auto* bak = scherm->findChild<QToolButton*>("knopVerwijderBoom");
        QVERIFY(metDialoog<BevestigDialoog>(
            [&] { bak->click(); },
            [](BevestigDialoog* d) {
                QCOMPARE(d->windowTitle(), QString("Delete network"));
                QCOMPARE(d->findChild<QLabel*>("dialoogInhoud")->text(), QString("Hal Noord"));
                QCOMPARE(d->findChild<QPushButton*>("knopAnnuleren")->text(), QString("Annuleren"));
                QCOMPARE(d->findChild<QPushButton*>("knopBevestigen")->text(), QString("Verwijderen"));
                QVERIFY(klikKnop(d, "knopAnnuleren"));
            }));
        QVERIFY(app.v().boom.boom());
        QVERIFY(metDialoog<BevestigDialoog>(
            [&] { bak->click(); }, [](BevestigDialoog* d) { QVERIFY(klikKnop(d, "knopBevestigen")); }));
        QVERIFY(!app.v().boom.boom());
        QCOMPARE(boven(app), static_cast<QWidget*>(lijst));
        QCOMPARE(lijst->titelBalk()->titel(), QString("Cable networks"));
        QCOMPARE(lijst->findChild<QLabel*>("leegTekst")->text(), QString("No cable network yet."));
        QVERIFY(zichtbaar(lijst->findChild<QLabel*>("leegTekst")));
    }

    // The list of networks: newest first, each with its transformer and number of sections, in both
    // languages; a row opens its network, back returns to the list; the row menu exports and deletes,
    // and deleting asks first.
    void kabelnettenLijst() {
        Net net;
        std::string ander;
        TestApp app([&](Voorzieningen& v) {
            metNet(net)(v);
            v.boom.maakNieuweBoom("Werkplaats");
            v.boom.updateBron(BronConfig{.transformatorKva = 630,
                                         .transformatorUccPct = 6,
                                         .aardingsstelsel = Aardingsstelsel::tt},
                              5.0);
            v.boom.voegNodeToe("Enige");
            ander = v.boom.boom()->id;
            v.boom.sluit();
        });
        KabelnettenScreen* lijst = openKabelnetten(app);
        QVERIFY(lijst);
        QCOMPARE(lijst->titelBalk()->titel(), QString("Kabelnetten"));
        const auto rijen = [&] {
            QStringList uit;
            for (auto* rij : lijst->findChildren<LijstRij*>()) {
                auto* naam = rij->findChild<QLabel*>("naam");
                auto* ondertitel = rij->findChild<QLabel*>("ondertitel");
                if (!rij->objectName().startsWith("kabelnet_") || !rij->isVisibleTo(lijst) || !naam ||
                    !ondertitel)
                    continue;
                uit << naam->text() + " | " + ondertitel->text();
            }
            return uit;
        };
        QCOMPARE(rijen(), (QStringList{"Werkplaats | 630 kVA  —  u_cc = 6%  —  TT  ·  1 leiding",
                                       "Hal Noord | 250 kVA  —  u_cc = 4%  —  TN-S  ·  4 leidingen"}));
        app.v().taal.setLocale("en");
        QCoreApplication::processEvents();
        QCOMPARE(lijst->titelBalk()->titel(), QString("Cable networks"));
        QCOMPARE(rijen(), (QStringList{"Werkplaats | 630 kVA  —  u_cc = 6%  —  TT  ·  1 cable",
                                       "Hal Noord | 250 kVA  —  u_cc = 4%  —  TN-S  ·  4 cables"}));
        app.v().taal.setLocale("nl");

        // A row opens its network; back returns to the list.
        const std::string hal = app.v().boom.netten()[1].id;
        auto* rij = lijst->findChild<LijstRij*>(QString::fromStdString("kabelnet_" + hal));
        QVERIFY(rij);
        QTest::mouseClick(rij, Qt::LeftButton);
        auto* scherm = qobject_cast<BoomScreen*>(boven(app));
        QVERIFY(scherm);
        QCOMPARE(scherm->titelBalk()->titel(), QString("Kabelnet: Hal Noord"));
        QCOMPARE(scherm->model()->rowCount(), 5);
        scherm->titelBalk()->terugKnop()->click();
        QCOMPARE(boven(app), static_cast<QWidget*>(lijst));

        // Deleting asks: cancelled, nothing changes; confirmed, the network goes and the other stays.
        for (bool ja : {false, true}) {
            QVERIFY(metDialoog([&] { lijst->verwijderKabelnet(ander); },
                               [ja](QDialog* d) {
                                   QCOMPARE(d->windowTitle(), QString("Kabelnet verwijderen"));
                                   QCOMPARE(d->findChild<QLabel*>("dialoogInhoud")->text(),
                                            QString("Werkplaats"));
                                   QVERIFY(klikKnop(d, ja ? "knopBevestigen" : "knopAnnuleren"));
                               }));
            QCOMPARE(app.v().boom.netten().size(), ja ? std::size_t{1} : std::size_t{2});
        }
        QCoreApplication::processEvents();
        QCOMPARE(rijen(), (QStringList{"Hal Noord | 250 kVA  —  u_cc = 4%  —  TN-S  ·  4 leidingen"}));
        QVERIFY(!app.v().opslag->lees(BoomProvider::sleutelVoor(ander)));

        // The menu of a row, made when it is first opened: open, export, delete.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* eersteRij = lijst->findChild<QWidget*>(
            QString::fromStdString("kabelnet_" + app.v().boom.netten().front().id));
        QVERIFY(eersteRij);
        QVERIFY(!lijst->findChild<QWidget*>("menuOpenen"));
        eersteRij->findChild<QToolButton*>("menuKnop")->click();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList keuzes;
        for (const char* naam : {"menuOpenen", "menuExporteren", "menuVerwijderen"}) {
            auto* regel = menu->findChild<QWidget*>(naam);
            QVERIFY2(regel, naam);
            keuzes << regel->findChild<QLabel*>("tekst")->text();
        }
        QCOMPARE(keuzes, (QStringList{"Openen", "Kabelnet exporteren", "Kabelnet verwijderen"}));
        menu->close();
    }

    void bronKop() {
        TestApp app([](Voorzieningen& v) {
            metProfiel(v);
            v.boom.maakNieuweBoom("Hal");
        });
        BoomScreen* scherm = openBoom(app);
        auto* regel = scherm->findChild<QLabel*>("bronRegel");
        auto* impedantie = scherm->findChild<QLabel*>("bronImpedantie");
        QCOMPARE(regel->text(), QString("250 kVA  —  u_cc = 4%  —  TN-S"));
        QVERIFY(zichtbaar(impedantie));
        QCOMPARE(impedantie->text(), QString("Z_b = 25.60 mΩ  |  I_k3f = 9.0 kA"));

        struct Geval {
            BronConfig bron;
            QString regel;
            QString impedantie; // empty: not shown
        };
        const Geval gevallen[] = {
            {{.transformatorKva = 630.7, .transformatorUccPct = 6, .aardingsstelsel = Aardingsstelsel::tnCS},
             "630 kVA  —  u_cc = 6%  —  TN-C-S",
             "Z_b = 15.22 mΩ  |  I_k3f = 15.2 kA"},
            // 100 MVA grid behind 250 kVA: 25.6 + 1.6 mΩ.
            {{.skNetOneindig = false, .skNetMva = 100},
             "250 kVA  —  u_cc = 4%  —  TN-S",
             "Z_b = 27.20 mΩ  |  I_k3f = 8.5 kA"},
            {{.transformatorUccPct = 0, .aardingsstelsel = Aardingsstelsel::it},
             "250 kVA  —  u_cc = 0%  —  IT",
             {}},
        };
        for (const Geval& g : gevallen) {
            app.v().boom.updateBoomConfig(app.v().boom.boom()->copyWith({.bron = g.bron}));
            QCOMPARE(regel->text(), g.regel);
            QCOMPARE(zichtbaar(impedantie), !g.impedantie.isEmpty());
            if (!g.impedantie.isEmpty()) QCOMPARE(impedantie->text(), g.impedantie);
        }
    }

    void statusVanEenLeiding() {
        struct Geval {
            const char* naam;
            std::optional<Resultaten> resultaten;
            LeidingStatus status;
            QString ondertitel;
        };
        const Geval gevallen[] = {
            {"geen resultaat", std::nullopt, LeidingStatus::nietBerekend, "Niet berekend"},
            {"voldoet, 100 A", resultaatMet(100, true), LeidingStatus::inOrde, "I_k1f einde = 100 A"},
            {"voldoet, 99.5 A", resultaatMet(99.5, true), LeidingStatus::aandacht, "I_k1f einde = 100 A"},
            {"faalt, 5000 A", resultaatMet(5000, false), LeidingStatus::aandacht, "I_k1f einde = 5000 A"},
            {"voldoet, geen I_k1f", resultaatMet(std::nullopt, true), LeidingStatus::aandacht,
             "Niet berekend"},
        };
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        for (const Geval& g : gevallen) {
            QCOMPARE(leidingStatus(g.resultaten), g.status);
            if (g.resultaten)
                app.v().boom.opslaanNodeResultaten(net.laadpaal, node(app, net.laadpaal).invoer,
                                                   *g.resultaten);
            else
                app.v().boom.updateBoomConfig(*app.v().boom.boom());
            const QModelIndex index = scherm->model()->indexVan(net.laadpaal);
            QCOMPARE(index.data(BoomModel::StatusRol).toInt(), static_cast<int>(g.status));
            QCOMPARE(index.data(BoomModel::OndertitelRol).toString(), g.ondertitel);
        }
        app.v().taal.setLocale("en");
        QCOMPARE(scherm->model()->indexVan(net.laadpaal).data(BoomModel::OndertitelRol).toString(),
                 QString("Not calculated"));
        app.v().boom.opslaanNodeResultaten(net.laadpaal, node(app, net.laadpaal).invoer,
                                           resultaatMet(2500, true));
        QCOMPARE(scherm->model()->indexVan(net.laadpaal).data(BoomModel::OndertitelRol).toString(),
                 QString("I_k1f end = 2500 A"));
    }

    // A section without a name shows a placeholder in the tree, in the language of the interface; the
    // name itself stays empty.
    void naamlozeLeidingToontPlaatshouder() {
        std::string naamloos;
        TestApp app([&](Voorzieningen& v) {
            metProfiel(v);
            v.boom.maakNieuweBoom("Hal Noord");
            naamloos = v.boom.voegNodeToe("");
            v.boom.voegNodeToe("Verdeler");
        });
        BoomScreen* scherm = openBoom(app);
        QCOMPARE(scherm->model()->indexVan(naamloos).data().toString(), QString("(zonder naam)"));
        app.v().taal.setLocale("en");
        QCOMPARE(scherm->model()->indexVan(naamloos).data().toString(), QString("(unnamed)"));
        QCOMPARE(node(app, naamloos).naam, std::string());
    }

    void rijenIngesprongenGekleurdEnGemarkeerd() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        BoomModel* model = scherm->model();
        // Roots in network order, each followed by what hangs below it; then the add row.
        QCOMPARE(model->rowCount(), 5);
        const std::pair<std::string, int> verwacht[] = {
            {net.wortel, 0}, {net.kind, 1}, {net.kleinkind, 2}, {net.laadpaal, 0}};
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(model->index(r).data(BoomModel::IdRol).toString().toStdString(), verwacht[r].first);
            QCOMPARE(model->index(r).data(BoomModel::DiepteRol).toInt(), verwacht[r].second);
        }
        QVERIFY(model->isToevoegRij(model->index(4)));
        QCOMPARE(model->index(4).data().toString(), QString("Leiding toevoegen"));

        // Root green (100 A), child orange (99.5 A), grandchild grey; the status icon at 12 + 20 × depth.
        app.v().boom.opslaanNodeResultaten(net.wortel, node(app, net.wortel).invoer, resultaatMet(100, true));
        app.v().boom.opslaanNodeResultaten(net.kind, node(app, net.kind).invoer, resultaatMet(99.5, true));
        QVERIFY(tik(scherm, net.laadpaal));
        QCoreApplication::processEvents();
        const QImage beeld = scherm->lijst()->viewport()->grab().toImage();
        struct Rij {
            int rij;
            QColor kleur;
        };
        for (auto [rij, kleur] : {Rij{0, thema::kleur::voldoet}, Rij{1, thema::kleur::margeWaarschuwing},
                                  Rij{2, thema::kleur::grijs}}) {
            const QRect vak = scherm->lijst()->visualRect(model->index(rij));
            const int x = 12 + 20 * rij;
            QVERIFY2(kleurInKolommen(beeld, vak, x, x + 18, kleur), qPrintable(QString::number(rij)));
            QVERIFY2(!kleurInKolommen(beeld, vak, 0, x, kleur), qPrintable(QString::number(rij)));
        }
        QCOMPARE(QColor(thema::kleur::voldoet).name(), QString("#307a34"));
        QCOMPARE(QColor(thema::kleur::margeWaarschuwing).name(), QString("#a75400"));

        // The selected row is tinted with the primary container colour at 40 %; the others are not.
        const QRect geselecteerd = scherm->lijst()->visualRect(model->indexVan(net.laadpaal));
        const QRect ander = scherm->lijst()->visualRect(model->indexVan(net.kleinkind));
        const QColor tint = gemengd(thema::kleur::primairContainer, 0.4, thema::kleur::oppervlakVerhoogd);
        QVERIFY(bijna(QColor(beeld.pixel(6, geselecteerd.top() + 8)), tint));
        QVERIFY(bijna(QColor(beeld.pixel(6, ander.top() + 8)), thema::kleur::oppervlakVerhoogd));
        QVERIFY(model->indexVan(net.laadpaal).data(BoomModel::GeselecteerdRol).toBool());
        QVERIFY(!model->indexVan(net.kleinkind).data(BoomModel::GeselecteerdRol).toBool());
    }

    void knoppenInEenRijHebbenTips() {
        Net net;
        TestApp app(metNet(net));
        app.v().taal.setLocale("en");
        BoomScreen* scherm = openBoom(app);
        QWidget* viewport = scherm->lijst()->viewport();
        struct Geval {
            Deel deel;
            QString tip;
        };
        for (auto [deel, tip] : {Geval{Deel::kind, "Add child"}, Geval{Deel::verwijder, "Verwijderen"}}) {
            const QPoint punt = puntOp(scherm, 0, deel);
            QHelpEvent vraag(QEvent::ToolTip, punt, viewport->mapToGlobal(punt));
            QCoreApplication::sendEvent(viewport, &vraag);
            QCOMPARE(QToolTip::text(), tip);
        }
    }

    void selecterenBerekentMetBovenliggendeImpedantie() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        QVERIFY(zichtbaar(scherm->findChild<QLabel*>("hintSelecteer")));

        // Recalculate all: every section reachable from a root gets a result.
        scherm->findChild<QToolButton*>("knopHerberekenAlles")->click();
        for (const auto& id : {net.wortel, net.kind, net.kleinkind, net.laadpaal})
            QVERIFY(berekend(app, id));
        QCOMPARE(
            scherm->model()->indexVan(net.kleinkind).data(BoomModel::OndertitelRol).toString(),
            QString("I_k1f einde = %1 A").arg(std::lround(*node(app, net.kleinkind).resultaten->ik1fEindA)));

        // A tap on the child calculates it with the impedance above it and turns its child grey.
        const double upstream = *app.v().boom.upstreamMohm(net.kind);
        const Resultaten wortelVoor = *node(app, net.wortel).resultaten;
        QVERIFY(tik(scherm, net.kind));
        QCOMPARE(app.v().boom.geselecteerdeNodeId(), std::optional<std::string>(net.kind));
        QCOMPARE(*app.berekening().invoer().zUpstreamHandmatigMohm, upstream);
        QVERIFY(app.berekening().invoer().bronimpedantieActief);
        QVERIFY(berekend(app, net.kind));
        QVERIFY(!berekend(app, net.kleinkind));
        QVERIFY(berekend(app, net.laadpaal));
        QVERIFY(*node(app, net.wortel).resultaten == wortelVoor);
        QCOMPARE(scherm->model()->indexVan(net.kleinkind).data(BoomModel::OndertitelRol).toString(),
                 QString("Niet berekend"));

        // The input and results of the section are shown, the upstream impedance in the source card.
        QVERIFY(!zichtbaar(scherm->findChild<QLabel*>("hintSelecteer")));
        QVERIFY(zichtbaar(scherm->resultatenScreen()));
        QCOMPARE(scherm->invoerScreen()->findChild<ResultaatRij*>("rijBoomZ")->waarde(),
                 QString::number(upstream, 'f', 2) + QStringLiteral(" mΩ"));
        QCOMPARE(scherm->invoerScreen()->width(), thema::maat::invoerPaneelBreedte());
        QCOMPARE(scherm->findChild<QWidget*>("boomLinks")->width(), 280);

        // A changed input marks the section's results, until it is calculated again.
        auto* balk = scherm->resultatenScreen()->findChild<QWidget*>("verouderdBalk");
        QVERIFY(!zichtbaar(balk));
        QVERIFY(typ(scherm->invoerScreen()->findChild<GetalVeld*>("veldStroom"), "40"));
        QVERIFY(zichtbaar(balk));
        scherm->invoerScreen()->findChild<QPushButton*>("knopBerekenen")->click();
        QVERIFY(QTest::qWaitFor([&] { return !scherm->heeftWachtendeOpslag(); }, 2000));
        QVERIFY(!zichtbaar(balk));

        // A parent tapped alone leaves its children grey.
        QVERIFY(tik(scherm, net.wortel));
        QVERIFY(berekend(app, net.wortel));
        QVERIFY(!berekend(app, net.kind));
        QVERIFY(!berekend(app, net.kleinkind));
    }

    void heropenenVeranderNiets() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        scherm->findChild<QToolButton*>("knopHerberekenAlles")->click();
        QVERIFY(tik(scherm, net.kind));
        terug(scherm);
        const KabelBoom voor = *app.v().boom.boom();
        const std::string opgeslagen = *app.v().opslag->lees(netSleutel(app));

        scherm = openBoom(app);
        QVERIFY(app.berekening().isBoomModus());
        QCoreApplication::processEvents();
        QVERIFY(*app.v().boom.boom() == voor);
        QCOMPARE(*app.v().opslag->lees(netSleutel(app)), opgeslagen);
        QVERIFY(scherm->model()->indexVan(net.kind).data(BoomModel::GeselecteerdRol).toBool());
        QCOMPARE(scherm->lijst()->currentIndex(), scherm->model()->indexVan(net.kind));
        // The panes show the section as the network keeps it, not the home screen's calculation.
        QVERIFY(zichtbaar(scherm->invoerScreen()));
        QVERIFY(app.berekening().invoer() == app.v().boom.invoerVoorNode(net.kind));
        QVERIFY(app.berekening().resultaten() == node(app, net.kind).resultaten);
        QCOMPARE(scherm->invoerScreen()->werkkopieRecord(), app.berekening().invoerRecord());
    }

    void bronDialoogMaaktAllesGrijs() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        scherm->findChild<QToolButton*>("knopHerberekenAlles")->click();
        auto* tandwiel = scherm->findChild<QToolButton*>("knopBron");

        // Cancelled: nothing changes.
        QVERIFY(metDialoog<BronConfigDialog>(
            [&] { tandwiel->click(); },
            [](BronConfigDialog* d) {
                QCOMPARE(d->windowTitle(), QString("Transformator (bron)"));
                QVERIFY(zet(d->findChild<SchakelaarRij*>("schakelSkOneindig"), false));
                QVERIFY(klikKnop(d, "knopAnnuleren"));
            }));
        QVERIFY(app.v().boom.boom()->bron.skNetOneindig);
        QVERIFY(berekend(app, net.kind));

        // A list entry chosen, manual entry on with 300 kVA typed, and off again: the entry chosen before.
        QVERIFY(metDialoog<BronConfigDialog>(
            [&] { tandwiel->click(); },
            [](BronConfigDialog* d) {
                auto* lijst = d->findChild<DropdownRij*>("keuzeTransformator");
                auto* handmatig = d->findChild<SchakelaarRij*>("schakelTrafoHandmatig");
                auto* kva = d->findChild<GetalVeld*>("veldTrafoKva");
                QCOMPARE(lijst->keuzeLijst()->currentText(), QString("250 kVA  —  Ucc = 4%"));
                QCOMPARE(keuzes(lijst).size(), 11);
                QVERIFY(!zichtbaar(kva));
                QVERIFY(kies(lijst, "630 kVA  —  Ucc = 6%"));
                QVERIFY(zet(handmatig, true));
                QVERIFY(zichtbaar(kva));
                QVERIFY(zichtbaar(d->findChild<GetalVeld*>("veldTrafoUcc")));
                QVERIFY(!zichtbaar(lijst));
                QCOMPARE(kva->tekst(), QString("630"));
                QVERIFY(typ(kva, "300"));
                QCOMPARE(d->bron().transformatorKva, 300.0);
                QVERIFY(zet(handmatig, false));
                QVERIFY(zichtbaar(lijst));
                QCOMPARE(lijst->keuzeLijst()->currentText(), QString("630 kVA  —  Ucc = 6%"));
                // Limits: 10 kVA is the least, 0.1 MVA the least grid.
                QVERIFY(zet(d->findChild<SchakelaarRij*>("schakelSkOneindig"), false));
                auto* sk = d->findChild<GetalVeld*>("veldSkNet");
                QVERIFY(zichtbaar(sk));
                QVERIFY(typ(sk, "0.05"));
                QCOMPARE(d->bron().skNetMva, 100.0);
                QVERIFY(typ(sk, "250"));
                QCOMPARE(keuzes(d->findChild<DropdownRij*>("keuzeAarding")).size(), 5);
                QVERIFY(kies(d->findChild<DropdownRij*>("keuzeAarding"),
                             keuzes(d->findChild<DropdownRij*>("keuzeAarding")).at(2)));
                QCOMPARE(d->findChild<QPushButton*>("knopBevestigen")->text(), QString("Opslaan"));
                QVERIFY(klikKnop(d, "knopBevestigen"));
            }));
        const BronConfig& bron = app.v().boom.boom()->bron;
        QCOMPARE(bron.transformatorHandmatig, false);
        QCOMPARE(bron.transformatorKva, 630.0);
        QCOMPARE(bron.transformatorUccPct, 6.0);
        QCOMPARE(bron.skNetOneindig, false);
        QCOMPARE(bron.skNetMva, 250.0);
        QCOMPARE(bron.aardingsstelsel, Aardingsstelsel::tnCS);
        // Every section grey until it is calculated again.
        for (const auto& id : {net.wortel, net.kind, net.kleinkind, net.laadpaal}) {
            QVERIFY(!berekend(app, id));
            QCOMPARE(scherm->model()->indexVan(id).data(BoomModel::OndertitelRol).toString(),
                     QString("Niet berekend"));
        }
        QCOMPARE(scherm->findChild<QLabel*>("bronRegel")->text(),
                 QString("630 kVA  —  u_cc = 6%  —  TN-C-S"));

        // A rating typed by hand that the list does not have: the list starts at 250 kVA.
        app.v().boom.updateBoomConfig(app.v().boom.boom()->copyWith(
            {.bron = BronConfig{
                 .transformatorHandmatig = true, .transformatorKva = 300, .transformatorUccPct = 4.5}}));
        QVERIFY(metDialoog<BronConfigDialog>(
            [&] { tandwiel->click(); },
            [](BronConfigDialog* d) {
                QCOMPARE(d->transformatorIndex(), std::size_t{3});
                QCOMPARE(d->findChild<GetalVeld*>("veldTrafoKva")->tekst(), QString("300"));
                QCOMPARE(d->findChild<GetalVeld*>("veldTrafoUcc")->tekst(), QString("4.5"));
                QVERIFY(zet(d->findChild<SchakelaarRij*>("schakelTrafoHandmatig"), false));
                QVERIFY(klikKnop(d, "knopBevestigen"));
            }));
        QCOMPARE(app.v().boom.boom()->bron.transformatorKva, 250.0);
        QCOMPARE(app.v().boom.boom()->bron.transformatorUccPct, 4.0);
    }

    void toevoegenEnKindWeigeren() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        const std::size_t aantal = app.v().boom.boom()->nodes.size();

        // A child under a section without a fault current is refused; nothing is asked or added.
        QVERIFY(geenDialoog([&] { QVERIFY(klik(scherm, rijVan(scherm, net.laadpaal), Deel::kind)); }));
        QCOMPARE(app.venster().melding().tekst(),
                 QString("Ouder niet berekend — selecteer ouder en bereken eerst."));
        QCOMPARE(app.v().boom.boom()->nodes.size(), aantal);

        // Once the parent is calculated: asked, added under it, selected and calculated with its
        // fault current.
        QVERIFY(tik(scherm, net.laadpaal));
        QVERIFY(metDialoog<NaamDialoog>(
            [&] { QVERIFY(klik(scherm, rijVan(scherm, net.laadpaal), Deel::kind)); },
            [](NaamDialoog* d) {
                QCOMPARE(d->windowTitle(), QString("Kind toevoegen"));
                QCOMPARE(d->findChild<QLineEdit*>("naamVeld")->text(), QString("Leiding"));
                QVERIFY(typNaamEnBevestig(d, "Paal 2"));
            }));
        QVERIFY(QTest::qWaitFor([&] { return !scherm->heeftWachtendeOpslag(); }, 2000));
        QCOMPARE(app.v().boom.boom()->nodes.size(), aantal + 1);
        const LeidingNode& nieuw = app.v().boom.boom()->nodes.back();
        QCOMPARE(nieuw.naam, std::string("Paal 2"));
        QCOMPARE(nieuw.parentId, std::optional<std::string>(net.laadpaal));
        QCOMPARE(app.v().boom.geselecteerdeNodeId(), std::optional<std::string>(nieuw.id));
        QVERIFY(nieuw.resultaten);
        const LeidingNode& paal = node(app, net.laadpaal);
        const double u0 = paal.invoer.spanningV / std::sqrt(3.0);
        QCOMPARE(*app.berekening().invoer().zUpstreamHandmatigMohm, u0 / *paal.resultaten->ik1fEindA * 1000);
        QCOMPARE(rijVan(scherm, nieuw.id), rijVan(scherm, net.laadpaal) + 1);
        QCOMPARE(scherm->model()->indexVan(nieuw.id).data(BoomModel::DiepteRol).toInt(), 1);

        // A root with an empty name is added and calculated under the transformer.
        const int toevoegRij = scherm->model()->rowCount() - 1;
        QVERIFY(metDialoog<NaamDialoog>([&] { QVERIFY(klik(scherm, toevoegRij, Deel::toevoegen)); },
                                        [](NaamDialoog* d) {
                                            QCOMPARE(d->windowTitle(), QString("Leiding toevoegen"));
                                            QVERIFY(typNaamEnBevestig(d, ""));
                                        }));
        QVERIFY(QTest::qWaitFor([&] { return !scherm->heeftWachtendeOpslag(); }, 2000));
        const LeidingNode& wortel = app.v().boom.boom()->nodes.back();
        QCOMPARE(wortel.naam, std::string());
        QVERIFY(!wortel.parentId);
        QVERIFY(wortel.resultaten);
        QCOMPARE(*app.berekening().invoer().zUpstreamHandmatigMohm, 51.2); // 250 kVA, 4 %, at 400 V
        // Cancelled: nothing is added.
        QVERIFY(metDialoog<NaamDialoog>(
            [&] { QVERIFY(klik(scherm, scherm->model()->rowCount() - 1, Deel::toevoegen)); },
            [](NaamDialoog* d) { QVERIFY(klikKnop(d, "knopAnnuleren")); }));
        QCOMPARE(app.v().boom.boom()->nodes.size(), aantal + 2);
    }

    void leidingVerwijderen() {
        Net net;
        TestApp app(metNet(net));
        app.v().taal.setLocale("en");
        BoomScreen* scherm = openBoom(app);
        QVERIFY(tik(scherm, net.kleinkind));

        QVERIFY(metDialoog<BevestigDialoog>(
            [&] { QVERIFY(klik(scherm, rijVan(scherm, net.kind), Deel::verwijder)); },
            [](BevestigDialoog* d) {
                QCOMPARE(d->windowTitle(), QString("Cable name"));
                QCOMPARE(d->findChild<QLabel*>("dialoogInhoud")->text(),
                         QString("\"Verdeler\" verwijderen?"));
                QCOMPARE(d->findChild<QPushButton*>("knopAnnuleren")->text(), QString("Annuleren"));
                QCOMPARE(d->findChild<QPushButton*>("knopBevestigen")->text(), QString("Verwijderen"));
                QVERIFY(klikKnop(d, "knopAnnuleren"));
            }));
        QCOMPARE(app.v().boom.boom()->nodes.size(), std::size_t{4});

        // The section and everything below it; the selection below it goes with them.
        QVERIFY(metDialoog<BevestigDialoog>(
            [&] { QVERIFY(klik(scherm, rijVan(scherm, net.kind), Deel::verwijder)); },
            [](BevestigDialoog* d) { QVERIFY(klikKnop(d, "knopBevestigen")); }));
        QVERIFY(!app.v().boom.nodeById(net.kind));
        QVERIFY(!app.v().boom.nodeById(net.kleinkind));
        QVERIFY(app.v().boom.nodeById(net.wortel));
        QVERIFY(!app.v().boom.geselecteerdeNodeId());
        QCOMPARE(scherm->model()->rowCount(), 3);
        QVERIFY(zichtbaar(scherm->findChild<QLabel*>("hintSelecteer")));
    }

    void toetsenbord() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        scherm->findChild<QToolButton*>("knopHerberekenAlles")->click();
        BoomLijst* lijst = scherm->lijst();
        lijst->setFocus();
        QVERIFY(lijst->hasFocus());
        lijst->setCurrentIndex(scherm->model()->index(0));

        // Down and Up move without selecting; Enter and Space select (and calculate) the row.
        QTest::keyClick(lijst, Qt::Key_Down);
        QTest::keyClick(lijst, Qt::Key_Down);
        QTest::keyClick(lijst, Qt::Key_Up);
        QCOMPARE(lijst->currentIndex().row(), 1);
        QVERIFY(!app.v().boom.geselecteerdeNodeId());
        QTest::keyClick(lijst, Qt::Key_Return);
        QCOMPARE(app.v().boom.geselecteerdeNodeId(), std::optional<std::string>(net.kind));
        QVERIFY(QTest::qWaitFor([&] { return !scherm->heeftWachtendeOpslag(); }, 2000));
        QVERIFY(berekend(app, net.kind));
        QTest::keyClick(lijst, Qt::Key_Down);
        QTest::keyClick(lijst, Qt::Key_Space);
        QCOMPARE(app.v().boom.geselecteerdeNodeId(), std::optional<std::string>(net.kleinkind));
        // The keyboard stays on its section when the rows are rebuilt.
        QVERIFY(QTest::qWaitFor([&] { return !scherm->heeftWachtendeOpslag(); }, 2000));
        QCOMPARE(lijst->currentIndex(), scherm->model()->indexVan(net.kleinkind));

        // Delete asks for the section the keyboard is on.
        QVERIFY(metDialoog<BevestigDialoog>([&] { QTest::keyClick(lijst, Qt::Key_Delete); },
                                            [](BevestigDialoog* d) {
                                                QCOMPARE(d->findChild<QLabel*>("dialoogInhoud")->text(),
                                                         QString("\"Groep 1\" verwijderen?"));
                                                QVERIFY(klikKnop(d, "knopBevestigen"));
                                            }));
        QVERIFY(!app.v().boom.nodeById(net.kleinkind));

        // Insert adds a section below the one the keyboard is on, as the row's add button does.
        lijst->setCurrentIndex(scherm->model()->indexVan(net.kind));
        QVERIFY(metDialoog<NaamDialoog>([&] { QTest::keyClick(lijst, Qt::Key_Insert); },
                                        [](NaamDialoog* d) { QVERIFY(typNaamEnBevestig(d, "Groep 2")); }));
        const auto& nodes = app.v().boom.boom()->nodes;
        const auto nieuw = std::find_if(nodes.begin(), nodes.end(),
                                        [](const LeidingNode& n) { return n.naam == "Groep 2"; });
        QVERIFY(nieuw != nodes.end());
        QCOMPARE(nieuw->parentId, std::optional<std::string>(net.kind));

        // Enter on the last row adds a root.
        lijst->setCurrentIndex(scherm->model()->index(scherm->model()->rowCount() - 1));
        QVERIFY(metDialoog<NaamDialoog>([&] { QTest::keyClick(lijst, Qt::Key_Enter); },
                                        [](NaamDialoog* d) {
                                            QCOMPARE(d->windowTitle(), QString("Leiding toevoegen"));
                                            QVERIFY(klikKnop(d, "knopAnnuleren"));
                                        }));
    }

    // Reopened with a section still selected, the panes show that section, and Calculate keeps its
    // input: the home screen's input is never stored into it.
    void heropenenEnBerekenenHoudtDeLeiding() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        scherm->findChild<QToolButton*>("knopHerberekenAlles")->click();
        QVERIFY(tik(scherm, net.kind));
        QVERIFY(typ(scherm->invoerScreen()->findChild<GetalVeld*>("veldLengte"), "300"));
        QVERIFY(bereken(scherm));
        const Resultaten bewaard = *node(app, net.kind).resultaten;
        QCOMPARE(node(app, net.kind).invoer.lengteM, 300.0);
        terug(scherm);
        QCOMPARE(app.berekening().invoer().lengteM, 25.0); // the home screen's own input is back
        const std::string opgeslagen = *app.v().opslag->lees(netSleutel(app));

        scherm = openBoom(app);
        InvoerScreen* invoer = scherm->invoerScreen();
        QVERIFY(zichtbaar(invoer));
        QCOMPARE(invoer->werkkopie().lengteM, 300.0);
        QVERIFY(invoer->werkkopie() == app.v().boom.invoerVoorNode(net.kind));
        QCOMPARE(rijBoomZ(scherm), mohm(*app.v().boom.upstreamMohm(net.kind)));
        QVERIFY(app.berekening().resultaten() == bewaard);
        QVERIFY(!zichtbaar(scherm->resultatenScreen()->findChild<QWidget*>("verouderdBalk")));
        QCOMPARE(*app.v().opslag->lees(netSleutel(app)), opgeslagen);

        // Ctrl+Enter calculates the section as it is: still 300 m, the same result.
        invoer->findChild<GetalVeld*>("veldStroom")->tekstVeld()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor([&] { return !scherm->heeftWachtendeOpslag(); }, 2000));
        QCOMPARE(node(app, net.kind).invoer.lengteM, 300.0);
        QVERIFY(*node(app, net.kind).resultaten == bewaard);
    }

    // After the source is changed, the selected section shows no old figures, and Calculate uses the
    // new source: the same result as recalculating the whole network.
    void bronWijzigenDanBerekenen() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        scherm->findChild<QToolButton*>("knopHerberekenAlles")->click();
        QVERIFY(tik(scherm, net.wortel));
        QCOMPARE(rijBoomZ(scherm), QString("51.20 mΩ"));
        const Resultaten oud = *node(app, net.wortel).resultaten;

        QVERIFY(kiesGroteTransformator(scherm));
        QVERIFY(!berekend(app, net.wortel));
        QVERIFY(!app.berekening().resultaten());
        QVERIFY(zichtbaar(scherm->resultatenScreen()->findChild<QWidget*>("resultatenLeegVlak")));
        QVERIFY(qFuzzyCompare(*app.berekening().invoer().zUpstreamHandmatigMohm, grootUpstreamMohm));
        QCOMPARE(app.berekening().invoer().bron.aardingsstelsel, Aardingsstelsel::tnC);
        QCOMPARE(scherm->invoerScreen()->werkkopie().bron.aardingsstelsel, Aardingsstelsel::tnC);
        QCOMPARE(rijBoomZ(scherm), mohm(grootUpstreamMohm));

        QVERIFY(bereken(scherm));
        QVERIFY(berekend(app, net.wortel));
        const Resultaten nieuw = *node(app, net.wortel).resultaten;
        QVERIFY(nieuw.ik1fEindA && oud.ik1fEindA && *nieuw.ik1fEindA > *oud.ik1fEindA);
        scherm->findChild<QToolButton*>("knopHerberekenAlles")->click();
        QVERIFY(*node(app, net.wortel).resultaten == nieuw);
        QCOMPARE(scherm->model()->indexVan(net.wortel).data(BoomModel::OndertitelRol).toString(),
                 QString("I_k1f einde = %1 A").arg(std::lround(*nieuw.ik1fEindA)));
    }

    // After "Herbereken alles" the panes, the copied report included, show what the row shows.
    void herberekenAllesToontWatDeRijToont() {
        Net net;
        TestApp app(metNet(net));
        const LokaleTijd moment =
            std::chrono::local_days{std::chrono::year{2026} / 3 / 8} + std::chrono::hours{9};
        app.venster().omgeving().klok = [moment] { return Tijdstip{0, moment}; };
        BoomScreen* scherm = openBoom(app);
        QVERIFY(tik(scherm, net.wortel));
        QVERIFY(kiesGroteTransformator(scherm));
        scherm->findChild<QToolButton*>("knopHerberekenAlles")->click();

        const LeidingNode& wortel = node(app, net.wortel);
        QVERIFY(wortel.resultaten);
        QVERIFY(app.berekening().resultaten() == wortel.resultaten);
        QVERIFY(app.berekening().invoer() == app.v().boom.invoerVoorNode(net.wortel));
        QVERIFY(scherm->invoerScreen()->werkkopie() == app.berekening().invoer());
        QCOMPARE(rijBoomZ(scherm), mohm(grootUpstreamMohm));
        QVERIFY(!zichtbaar(scherm->resultatenScreen()->findChild<QWidget*>("verouderdBalk")));

        QGuiApplication::clipboard()->clear();
        scherm->resultatenScreen()->findChild<QPushButton*>("knopKopieren")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 qs(berekeningRapportTekst(app.v().boom.invoerVoorNode(net.wortel), *wortel.resultaten,
                                           app.venster().omgeving().t(), moment)));
    }

    // Right after opening, with no section selected, the first click on a row's button does what its
    // tooltip says, and selects nothing.
    void eersteKlikOpEenKnopVanEenRij() {
        struct Geval {
            const char* naam;
            bool berekend; // the network was recalculated before the screen opened
            Deel deel;
            const char* dialoog; // the dialog the click opens; none: the refusal in the message bar
        };
        const Geval gevallen[] = {
            {"kind, ouder niet berekend", false, Deel::kind, nullptr},
            {"kind, ouder berekend", true, Deel::kind, "NaamDialoog"},
            {"verwijderen", false, Deel::verwijder, "BevestigDialoog"},
        };
        for (const Geval& g : gevallen) {
            Net net;
            TestApp app([&](Voorzieningen& v) {
                metNet(net)(v);
                if (g.berekend) v.boom.herberekenAlles();
            });
            BoomScreen* scherm = openBoom(app);
            QVERIFY2(!scherm->lijst()->hasFocus(), g.naam);
            const int rij = rijVan(scherm, net.laadpaal);
            if (g.dialoog) {
                QVERIFY2(metDialoog([&] { QVERIFY(klik(scherm, rij, g.deel)); },
                                    [&](QDialog* d) {
                                        QCOMPARE(d->metaObject()->className(),
                                                 (QByteArray("veltrano::") + g.dialoog).constData());
                                        QVERIFY(klikKnop(d, "knopAnnuleren"));
                                    }),
                         g.naam);
            } else {
                QVERIFY2(geenDialoog([&] { QVERIFY(klik(scherm, rij, g.deel)); }), g.naam);
                QCOMPARE(app.venster().melding().tekst(),
                         QString("Ouder niet berekend — selecteer ouder en bereken eerst."));
            }
            QVERIFY2(!app.v().boom.geselecteerdeNodeId(), g.naam);
            QCOMPARE(app.v().boom.boom()->nodes.size(), std::size_t{4});
            QCOMPARE(berekend(app, net.laadpaal), g.berekend);
        }
    }

    // A section under an ancestor without a fault current is not calculated: not by a tap, not by
    // Calculate, and no child is added under it. Calculated from the top down, every section uses the
    // network's source.
    void kleinkindAlleenMetDeBronVanHetNet() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        scherm->findChild<QToolButton*>("knopHerberekenAlles")->click();
        QVERIFY(kiesGroteTransformator(scherm));
        const QString weigering("Ouder niet berekend — selecteer ouder en bereken eerst.");

        QVERIFY(tik(scherm, net.kind));
        QCOMPARE(app.v().boom.geselecteerdeNodeId(), std::optional<std::string>(net.kind));
        QCOMPARE(app.venster().melding().tekst(), weigering);
        QVERIFY(!berekend(app, net.kind));
        QVERIFY(!app.berekening().resultaten());
        QVERIFY(!app.berekening().invoer().zUpstreamHandmatigMohm);

        app.venster().melding().toon(QStringLiteral("-"));
        QVERIFY(bereken(scherm));
        QCOMPARE(app.venster().melding().tekst(), weigering);
        QVERIFY(!berekend(app, net.kind));
        QVERIFY(!app.berekening().resultaten());

        app.venster().melding().toon(QStringLiteral("-"));
        QVERIFY(geenDialoog([&] { QVERIFY(klik(scherm, rijVan(scherm, net.kind), Deel::kind)); }));
        QCOMPARE(app.venster().melding().tekst(), weigering);
        QCOMPARE(app.v().boom.boom()->nodes.size(), std::size_t{4});

        // From the top down: the root under the new transformer, then its child, then a new grandchild.
        QVERIFY(tik(scherm, net.wortel));
        QVERIFY(qFuzzyCompare(*app.berekening().invoer().zUpstreamHandmatigMohm, grootUpstreamMohm));
        QVERIFY(tik(scherm, net.kind));
        QVERIFY(berekend(app, net.kind));
        QVERIFY(metDialoog<NaamDialoog>([&] { QVERIFY(klik(scherm, rijVan(scherm, net.kind), Deel::kind)); },
                                        [](NaamDialoog* d) { QVERIFY(typNaamEnBevestig(d, "Groep 2")); }));
        QVERIFY(QTest::qWaitFor([&] { return !scherm->heeftWachtendeOpslag(); }, 2000));
        const LeidingNode& kleinkind = app.v().boom.boom()->nodes.back();
        QCOMPARE(kleinkind.naam, std::string("Groep 2"));
        QVERIFY(kleinkind.resultaten);
        const LeidingNode& ouder = node(app, net.kind);
        QVERIFY(qFuzzyCompare(*app.berekening().invoer().zUpstreamHandmatigMohm,
                              400 / std::sqrt(3.0) / *ouder.resultaten->ik1fEindA * 1000));
        const Resultaten getikt = *kleinkind.resultaten;
        scherm->findChild<QToolButton*>("knopHerberekenAlles")->click();
        QVERIFY(*app.v().boom.boom()->nodes.back().resultaten == getikt);
    }

    // The values of the network's source card keep their look (monospaced, Z_upstream bold) whichever
    // way the section was selected: first by keyboard, by a tap, after an edit.
    void bronBoomWaardenHoudenHunStijl() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        auto stijl = [&](const char* manier) -> bool {
            for (const auto& [naam, vet] : {std::pair{"rijBoomZ", true}, std::pair{"rijBoomIk", false}}) {
                auto* rij = scherm->invoerScreen()->findChild<ResultaatRij*>(naam);
                VELTRANO_VEREIST(zichtbaar(rij), manier);
                const QFont font = rij->findChild<QLabel*>("waarde")->font();
                VELTRANO_VEREIST(QFontInfo(font).fixedPitch(),
                                 qPrintable(QString("%1 %2").arg(manier, naam)));
                VELTRANO_VEREIST(font.bold() == vet, qPrintable(QString("%1 %2").arg(manier, naam)));
            }
            return true;
        };
        BoomLijst* lijst = scherm->lijst();
        lijst->setFocus();
        lijst->setCurrentIndex(scherm->model()->indexVan(net.wortel));
        QTest::keyClick(lijst, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return !scherm->heeftWachtendeOpslag(); }, 2000));
        QVERIFY(stijl("keyboard"));
        QVERIFY(tik(scherm, net.kind));
        QVERIFY(stijl("tap"));
        QVERIFY(typ(scherm->invoerScreen()->findChild<GetalVeld*>("veldStroom"), "150"));
        QVERIFY(bereken(scherm));
        QVERIFY(stijl("edit"));
    }

    // Enter in a field of the source dialog saves; a rejected value shows its limits without hiding
    // the bottom of the card.
    void bronDialoogEnterEnGrenzen() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        auto* tandwiel = scherm->findChild<QToolButton*>("knopBron");
        QVERIFY(metDialoog<BronConfigDialog>(
            [&] { tandwiel->click(); },
            [](BronConfigDialog* d) {
                QVERIFY(zet(d->findChild<SchakelaarRij*>("schakelTrafoHandmatig"), true));
                auto* kva = d->findChild<GetalVeld*>("veldTrafoKva");
                QVERIFY(typ(kva, "400"));
                QTest::keyClick(kva->tekstVeld(), Qt::Key_Return);
                QVERIFY(!d->isVisible());
            }));
        QCOMPARE(app.v().boom.boom()->bron.transformatorKva, 400.0);
        QVERIFY(app.v().boom.boom()->bron.transformatorHandmatig);

        QVERIFY(metDialoog<BronConfigDialog>(
            [&] { tandwiel->click(); },
            [](BronConfigDialog* d) {
                QVERIFY(zet(d->findChild<SchakelaarRij*>("schakelSkOneindig"), false));
                auto* ucc = d->findChild<GetalVeld*>("veldTrafoUcc");
                QVERIFY(typ(ucc, "0.2"));
                QVERIFY(ucc->toontFout());
                // The dialog follows the taller card once its layout requests have gone round.
                auto* vak = d->findChild<QScrollArea*>("bronConfigScroll");
                auto* kaart = d->findChild<SectieCard*>("sectBronConfig");
                const auto kaartInBeeld = [&] {
                    const QRect inBeeld(kaart->mapTo(vak->viewport(), QPoint(0, 0)), kaart->size());
                    return vak->viewport()->rect().contains(inBeeld);
                };
                QTRY_VERIFY2(kaartInBeeld(), "the card's bottom is hidden");
                QVERIFY(d->rect().contains(QRect(vak->mapTo(d, QPoint(0, 0)), vak->size())));
                QTest::keyClick(ucc->tekstVeld(), Qt::Key_Enter);
                QVERIFY(!d->isVisible());
            }));
        // Saved, with the value in use: the one out of its limits was not taken over.
        QCOMPARE(app.v().boom.boom()->bron.transformatorUccPct, 4.0);
        QVERIFY(!app.v().boom.boom()->bron.skNetOneindig);
    }

    // The limit on the voltage drop from the source: the last field of the source dialog, 5.0 % for a
    // new network, 0.5 to 20 % with one decimal. It is the network's, kept with it; a new limit alone
    // keeps the results, a new source drops them.
    void bronDialoogMaxSpanningsval() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        scherm->findChild<QToolButton*>("knopHerberekenAlles")->click();
        QVERIFY(berekend(app, net.kleinkind));
        auto* tandwiel = scherm->findChild<QToolButton*>("knopBron");
        QCOMPARE(app.v().boom.boom()->maxSpanningsvalTotaalPct, 5.0);

        // As shown, in both languages, after S_k whether or not the grid is stiff.
        for (const char* taal : {"nl", "en"}) {
            app.v().taal.setLocale(taal);
            QVERIFY(metDialoog<BronConfigDialog>(
                [&] { tandwiel->click(); },
                [taal](BronConfigDialog* d) {
                    auto* veld = d->findChild<GetalVeld*>("veldMaxSpanningsvalTotaal");
                    QVERIFY(zichtbaar(veld));
                    QCOMPARE(veld->label(),
                             QString(taal == std::string("nl") ? "Max. spanningsval vanaf de bron"
                                                               : "Max. voltage drop from the source"));
                    QCOMPARE(veld->eenheid(), QString("%"));
                    QCOMPARE(veld->tekst(), QString("5.0"));
                    auto* sk = d->findChild<GetalVeld*>("veldSkNet");
                    QVERIFY(zet(d->findChild<SchakelaarRij*>("schakelSkOneindig"), false));
                    QVERIFY(zichtbaar(veld));
                    QVERIFY(veld->mapTo(d, QPoint(0, 0)).y() > sk->mapTo(d, QPoint(0, 0)).y());
                    QVERIFY(klikKnop(d, "knopAnnuleren"));
                }));
        }
        app.v().taal.setLocale("nl");

        // Typed and confirmed with Enter: a value outside the limits is refused and the one before kept.
        struct Geval {
            const char* getypt;
            bool geweigerd;
            double opgeslagen;
        };
        const Geval gevallen[] = {
            {"0.4", true, 5.0},   {"0.5", false, 0.5}, {"20", false, 20.0},
            {"20.1", true, 20.0}, {"0", true, 20.0},   {"7.5", false, 7.5},
        };
        for (const Geval& g : gevallen) {
            QVERIFY(metDialoog<BronConfigDialog>([&] { tandwiel->click(); },
                                                 [&g](BronConfigDialog* d) {
                                                     auto* veld = d->findChild<GetalVeld*>(
                                                         "veldMaxSpanningsvalTotaal");
                                                     QVERIFY(typ(veld, g.getypt));
                                                     QCOMPARE(veld->toontFout(), g.geweigerd);
                                                     QTest::keyClick(veld->tekstVeld(), Qt::Key_Return);
                                                     QVERIFY(!d->isVisible());
                                                 }));
            QCOMPARE(app.v().boom.boom()->maxSpanningsvalTotaalPct, g.opgeslagen);
        }
        // The source as it was, and every result kept.
        QVERIFY(app.v().boom.boom()->bron == BronConfig{});
        for (const auto& id : {net.wortel, net.kind, net.kleinkind, net.laadpaal})
            QVERIFY(berekend(app, id));
        // Stored with the network, as its last key, and shown again.
        QCOMPARE(opnieuwMetNet(app)->boom.boom()->maxSpanningsvalTotaalPct, 7.5);
        QVERIFY(metDialoog<BronConfigDialog>(
            [&] { tandwiel->click(); },
            [](BronConfigDialog* d) {
                QCOMPARE(d->findChild<GetalVeld*>("veldMaxSpanningsvalTotaal")->tekst(), QString("7.5"));
                // A new source with it: every result dropped, the limit saved too.
                QVERIFY(kies(d->findChild<DropdownRij*>("keuzeTransformator"), "630 kVA  —  Ucc = 6%"));
                QVERIFY(typ(d->findChild<GetalVeld*>("veldMaxSpanningsvalTotaal"), "4"));
                QVERIFY(klikKnop(d, "knopBevestigen"));
            }));
        QCOMPARE(app.v().boom.boom()->maxSpanningsvalTotaalPct, 4.0);
        QCOMPARE(app.v().boom.boom()->bron.transformatorKva, 630.0);
        QVERIFY(!berekend(app, net.kleinkind));
    }

    // In network mode the results show the card "Kabelnet" of the selected section: the voltage drop
    // from the source against the network's limit, in the check colours, and the selectivity with
    // the parent's device with the figures used. It follows the network, and is not shown elsewhere.
    void netwerkKaart() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        metUitkomsten(app, net);
        // The panes are made when the first section is shown.
        app.v().boom.setGeselecteerdeNodeId(net.wortel);
        QCoreApplication::processEvents();
        auto* kaart = scherm->findChild<SectieCard*>("sectNetwerk");
        QVERIFY(kaart);

        const QColor voldoet = thema::kleur::voldoet;
        const QColor faalt = thema::kleur::faalt;
        const QColor gewoon = thema::kleur::opOppervlak;
        struct Rij {
            const char* naam;
            std::optional<QString> waarde; // nothing: not shown
            std::optional<QColor> kleur;
        };
        struct Geval {
            std::string id;
            std::vector<Rij> rijen;
        };
        const Geval gevallen[] = {
            {net.wortel,
             {{"rijDeltaUTotaal", "1.250%", voldoet},
              {"rijMaxDeltaUTotaal", "5.0%", {}},
              {"rijDeltaUTotaalStatus", "✓  VOLDOET", voldoet},
              {"rijSelectiviteit", "— (gevoed door de transformator)", gewoon},
              {"rijInOuder", {}, {}},
              {"rijIkBegin", {}, {}}}},
            {net.kind,
             {{"rijDeltaUTotaal", "2.750%", voldoet},
              {"rijSelectiviteit", "niet bepaald: vraagt fabrikantgegevens (I²t)", gewoon},
              {"rijInOuder", "250 A", {}},
              {"rijInLeiding", "63 A", {}},
              {"rijGrensstroom", {}, {}},
              {"rijIkBegin", "6.00 kA", {}}}},
            {net.kleinkind,
             {{"rijDeltaUTotaal", "5.500%", faalt},
              {"rijMaxDeltaUTotaal", "5.0%", {}},
              {"rijDeltaUTotaalStatus", "✗  OVERSCHREDEN", faalt},
              {"rijSelectiviteit", "selectief tot 0.6 kA", faalt},
              {"rijInOuder", "63 A", {}},
              {"rijInLeiding", "16 A", {}},
              {"rijGrensstroom", "630 A", {}},
              {"rijIkBegin", "1.85 kA", {}}}},
        };
        for (const Geval& g : gevallen) {
            app.v().boom.setGeselecteerdeNodeId(g.id);
            QCoreApplication::processEvents();
            QVERIFY2(zichtbaar(kaart), g.id.c_str());
            QVERIFY(app.berekening().resultaten() == node(app, g.id).resultaten);
            for (const Rij& rij : g.rijen) {
                const QString waar = QString::fromStdString(g.id) + QLatin1Char(' ') + rij.naam;
                QVERIFY2(
                    rijWaarde(kaart, rij.naam) == rij.waarde,
                    qPrintable(waar + QStringLiteral(": ") + rijWaarde(kaart, rij.naam).value_or("(none)")));
                if (rij.kleur)
                    QVERIFY2(waardeKleur(kaart->findChild<ResultaatRij*>(rij.naam)) == *rij.kleur,
                             qPrintable(waar));
            }
            auto* noot = kaart->findChild<QLabel*>("selectiviteitScreening");
            QCOMPARE(noot && noot->isVisibleTo(kaart), node(app, g.id).parentId.has_value());
        }
        QCOMPARE(kaart->findChild<QLabel*>("selectiviteitScreening")->text(),
                 QString("Screening op nominale stromen en afschakelstromen, geen vervanging van de "
                         "selectiviteitstabellen van de fabrikanten."));

        // A higher limit, set while the section is shown: the card follows the network.
        app.v().boom.updateBron(app.v().boom.boom()->bron, 6.0);
        QCOMPARE(*rijWaarde(kaart, "rijMaxDeltaUTotaal"), QString("6.0%"));
        QCOMPARE(waardeKleur(kaart->findChild<ResultaatRij*>("rijDeltaUTotaal")), voldoet);
        QCOMPARE(*rijWaarde(kaart, "rijDeltaUTotaalStatus"), QString("✓  VOLDOET"));

        // In English.
        app.v().taal.setLocale("en");
        QCOMPARE(kaart->findChild<QLabel*>("sectieTitel")->text(), QString("Network"));
        QCOMPARE(kaart->findChild<ResultaatRij*>("rijDeltaUTotaal")->label(), QString("ΔU from the source"));
        QCOMPARE(*rijWaarde(kaart, "rijSelectiviteit"), QString("selective up to 0.6 kA"));
        QCOMPARE(kaart->findChild<ResultaatRij*>("rijInOuder")->label(), QString("I_n parent"));
        QCOMPARE(kaart->findChild<QLabel*>("selectiviteitScreening")->text(),
                 QString("A screening check on rated and tripping currents, not a substitute for the "
                         "manufacturers' selectivity tables."));

        // The home screen's results: no network card.
        terug(scherm);
        Invoer thuis;
        thuis.stroomA = 63;
        app.berekening().berekenMet(thuis);
        QVERIFY(app.berekening().resultaten() && app.berekening().resultaten()->kabel);
        // The section stays selected in the network, but the mode is off.
        QVERIFY(app.v().boom.geselecteerdeNodeId());
        QVERIFY(app.home());
        QVERIFY(zichtbaar(app.home()->findChild<SectieCard*>("sectSpanningsval")));
        auto* thuisKaart = app.home()->findChild<SectieCard*>("sectNetwerk");
        QVERIFY(thuisKaart && !zichtbaar(thuisKaart));
    }

    // A section that fails a check of the network as a whole carries a marker whose tooltip names the
    // checks; its status icon and subtitle stay as they are.
    void netwerkMarkerInDeBoom() {
        Net net;
        TestApp app(metNet(net));
        BoomScreen* scherm = openBoom(app);
        metUitkomsten(app, net);
        BoomModel* model = scherm->model();
        constexpr int du = BoomModel::foutSpanningsval;
        constexpr int sel = BoomModel::foutSelectiviteit;
        struct Geval {
            double grens;
            int wortel, kind, kleinkind, laadpaal;
        };
        const Geval gevallen[] = {
            {5.0, 0, 0, du | sel, 0},
            {6.0, 0, 0, sel, 0},
            {2.0, 0, du, du | sel, 0},
        };
        for (const Geval& g : gevallen) {
            app.v().boom.updateBron(app.v().boom.boom()->bron, g.grens);
            QVERIFY(berekend(app, net.kleinkind));
            const std::pair<std::string, int> verwacht[] = {{net.wortel, g.wortel},
                                                            {net.kind, g.kind},
                                                            {net.kleinkind, g.kleinkind},
                                                            {net.laadpaal, g.laadpaal}};
            for (const auto& [id, fout] : verwacht) {
                const QModelIndex index = model->indexVan(id);
                QVERIFY2(index.data(BoomModel::NetwerkFoutRol).toInt() == fout,
                         qPrintable(QStringLiteral("%1 at %2 %").arg(index.data().toString()).arg(g.grens)));
                QCOMPARE(index.data(BoomModel::NetwerkTipRol).toString().isEmpty(), fout == 0);
            }
        }
        // Status and subtitle as without the marker.
        const QModelIndex groep = model->indexVan(net.kleinkind);
        QCOMPARE(groep.data(BoomModel::StatusRol).toInt(), static_cast<int>(LeidingStatus::inOrde));
        QCOMPARE(groep.data(BoomModel::OndertitelRol).toString(), QString("I_k1f einde = 2000 A"));

        // The tooltip over the marker, in both languages; nothing of it on a row that passes.
        QWidget* viewport = scherm->lijst()->viewport();
        const auto tip = [&](const std::string& id, Deel deel) {
            QToolTip::hideText();
            const QPoint punt = puntOp(scherm, rijVan(scherm, id), deel);
            QHelpEvent vraag(QEvent::ToolTip, punt, viewport->mapToGlobal(punt));
            QCoreApplication::sendEvent(viewport, &vraag);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tip(net.kleinkind, Deel::marker),
                 QString("ΔU vanaf de bron 5.50 % > 2.0 %\nSelectiviteit: selectief tot 0.6 kA"));
        QCOMPARE(tip(net.kind, Deel::marker), QString("ΔU vanaf de bron 2.75 % > 2.0 %"));
        // Where a passing row would have it, the row itself.
        const QRect wortel = scherm->lijst()->visualRect(model->indexVan(net.wortel));
        const QRect wortelVak(0, wortel.top(), viewport->width(), wortel.height());
        QCOMPARE(
            BoomDelegate::deelOp(wortelVak, model->indexVan(net.wortel), puntOp(scherm, 0, Deel::marker)),
            Deel::rij);
        app.v().taal.setLocale("en");
        QCOMPARE(tip(net.kleinkind, Deel::marker),
                 QString("ΔU from the source 5.50 % > 2.0 %\nSelectivity: selective up to 0.6 kA"));

        // Painted in the error colour where it fails, not where it passes; the status icon keeps its colour.
        QCoreApplication::processEvents();
        const QImage beeld = viewport->grab().toImage();
        const auto markerGetekend = [&](const std::string& id) {
            const QRect regel = scherm->lijst()->visualRect(model->indexVan(id));
            const QRect vak =
                BoomDelegate::markerVak(QRect(0, regel.top(), viewport->width(), regel.height()));
            return kleurInKolommen(beeld, vak, vak.left(), vak.right() + 1, thema::kleur::faalt);
        };
        QVERIFY(markerGetekend(net.kleinkind));
        QVERIFY(markerGetekend(net.kind));
        QVERIFY(!markerGetekend(net.wortel));
        QVERIFY(!markerGetekend(net.laadpaal));
        const QRect regel = scherm->lijst()->visualRect(groep);
        QVERIFY(kleurInKolommen(beeld, regel, 12 + 40, 12 + 40 + 18, thema::kleur::voldoet));

        // A click on the marker selects the section, as a click on the row.
        QVERIFY(!app.v().boom.geselecteerdeNodeId());
        QVERIFY(klik(scherm, rijVan(scherm, net.kind), Deel::marker));
        QCOMPARE(app.v().boom.geselecteerdeNodeId(), std::optional<std::string>(net.kind));
    }

    // The network screen follows the application's layouts: tree, input and results side by side when
    // there is room, input and results as tabs beside the tree below that, and all three as tabs in
    // the narrow layout. Nothing lies outside its parent, and the results keep a usable width.
    void smalleVensters() {
        struct Geval {
            int breedte;
            BoomScreen::Indeling indeling;
        };
        const Geval gevallen[] = {
            {1600, BoomScreen::Indeling::breed},
            {1000, BoomScreen::Indeling::midden},
            {720, BoomScreen::Indeling::smal},
            {360, BoomScreen::Indeling::smal},
        };
        for (const auto& [breedte, indeling] : gevallen) {
            const QByteArray naam = QByteArray::number(breedte);
            Net net;
            TestApp app(metNet(net), {breedte, 800});
            app.v().taal.setLocale("en");
            BoomScreen* scherm = openBoom(app);
            QCoreApplication::processEvents();
            QCOMPARE(scherm->width(), breedte);
            QVERIFY2(scherm->indeling() == indeling, naam);
            auto* links = scherm->findChild<QWidget*>("boomLinks");
            auto* hint = scherm->findChild<QLabel*>("hintSelecteer");
            // No section yet: the tree, beside the hint where there is room.
            QVERIFY2(!zichtbaar(scherm->tabs()), naam);
            QVERIFY2(zichtbaar(links), naam);
            QCOMPARE(zichtbaar(hint), indeling != BoomScreen::Indeling::smal);
            QCOMPARE(links->width(), indeling == BoomScreen::Indeling::smal ? breedte : 280);
            QVERIFY2(buitenOuder(scherm).isEmpty(), qPrintable(buitenOuder(scherm)));

            QVERIFY(tik(scherm, net.wortel));
            QCoreApplication::processEvents();
            ResultatenScreen* resultaten = scherm->resultatenScreen();
            QWidget* invoer = scherm->findChild<QWidget*>("boomInvoerPaneel");
            QVERIFY2(zichtbaar(resultaten), naam);
            QVERIFY2(resultaten->width() >= 290,
                     qPrintable(naam + " " + QByteArray::number(resultaten->width())));
            QVERIFY2(buitenOuder(scherm).isEmpty(), qPrintable(buitenOuder(scherm)));
            switch (indeling) {
            case BoomScreen::Indeling::breed:
                QVERIFY(!zichtbaar(scherm->tabs()));
                QCOMPARE(invoer->width(), 430);
                QCOMPARE(links->width(), 280);
                break;
            case BoomScreen::Indeling::midden:
                QVERIFY(zichtbaar(scherm->tabs()));
                QVERIFY(zichtbaar(links));
                QVERIFY(!zichtbaar(invoer));
                QCOMPARE(scherm->tabs()->tabText(1), QString("Input"));
                QVERIFY(!scherm->tabs()->isTabVisible(0));
                break;
            case BoomScreen::Indeling::smal:
                QVERIFY(zichtbaar(scherm->tabs()));
                QVERIFY(!zichtbaar(links));
                QVERIFY(!zichtbaar(invoer));
                QCOMPARE(resultaten->width(), breedte);
                QCOMPARE(scherm->tabs()->tabText(0), QString("Cable Network"));
                QVERIFY(scherm->tabs()->isTabVisible(0));
                break;
            }
            if (indeling == BoomScreen::Indeling::breed) continue;

            // The input tab, and in the narrow layout the tree tab.
            scherm->tabs()->setCurrentIndex(1);
            QCoreApplication::processEvents();
            QVERIFY2(zichtbaar(invoer) && !zichtbaar(resultaten), naam);
            QVERIFY2(invoer->width() >= 290, naam);
            QVERIFY2(buitenOuder(scherm).isEmpty(), qPrintable(buitenOuder(scherm)));
            // Calculate shows the results again.
            QVERIFY(bereken(scherm));
            QVERIFY2(zichtbaar(resultaten) && !zichtbaar(invoer), naam);
            if (indeling != BoomScreen::Indeling::smal) continue;
            scherm->tabs()->setCurrentIndex(0);
            QCoreApplication::processEvents();
            QVERIFY(zichtbaar(links) && !zichtbaar(resultaten) && !zichtbaar(invoer));
            QCOMPARE(links->width(), breedte);
            QVERIFY2(buitenOuder(scherm).isEmpty(), qPrintable(buitenOuder(scherm)));
        }
    }
};

QTEST_MAIN(BoomTest)
#include "boom_test.moc"
