/*
 * Exercises the single-line diagram of a cable tree at four levels: the layout that gives each
 * section a column, a row and a busbar; the per-section content that adds up voltage drops and
 * flags failures; the split of the drawing over printed pages; and the scrollable widget with its
 * clicks, drags, zoom and keys. The last tests drive SVG and PDF export and the tree screen's
 * toggle through a full test application. The helpers in the anonymous namespace build small fixed
 * trees or seeded random ones and turn a section name into a screen point. Each test slot builds
 * its own data, so no state is shared between them beyond the theme that initTestCase applies
 * first.
 */
#include "berekening/boom_berekening.h"
#include "boom_provider.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/boom/boom_lijst.h"
#include "screens/boom/boom_model.h"
#include "screens/boom/eenlijnschema.h"
#include "screens/boom/eenlijnschema_indeling.h"
#include "screens/boom/eenlijnschema_paginas.h"
#include "screens/boom/eenlijnschema_tekening.h"
#include "screens/boom/eenlijnschema_uitvoer.h"
#include "screens/boom_screen.h"
#include "test_app.h"
#include "thema.h"
#include "weergave.h"
#include "widgets/bestand_keuze.h"
#include "widgets/melding_balk.h"
#include "widgets/titel_balk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

using namespace veltrano;
using namespace veltrano::test;

namespace {

using Indeling = EenlijnschemaIndeling;

// Builds a bare section with only id, name and optional parent id set; every other field keeps its
// default, so content derived from it has no input or results unless a test adds them.
LeidingNode sectie(std::string id, std::string naam, std::optional<std::string> ouder = std::nullopt) {
    LeidingNode n;
    n.id = std::move(id);
    n.naam = std::move(naam);
    n.parentId = std::move(ouder);
    return n;
}

// Two roots: Hoofd feeds Links and Rechts, Rechts feeds Eind; Los stands alone. Behind them, what
// the tree does not reach: a second section with Links's id and a section whose parent is missing.
KabelBoom klein() {
    KabelBoom b;
    b.id = "1";
    b.naam = "Hal Noord";
    // The first five entries are the ones the layout keeps, in this order, which is why
    // inhoudPerSectie can cut the list to five and still index content and layout alike.
    b.nodes = {sectie("10", "Hoofd"),      sectie("11", "Links", "10"), sectie("12", "Rechts", "10"),
               sectie("13", "Eind", "12"), sectie("20", "Los"),         sectie("11", "Dubbel", "10"),
               sectie("30", "Wees", "99")};
    return b;
}

// Pairs the tree with an index built over the same node list, the two arguments the layout
// constructor takes.
EenlijnschemaIndeling indelingVan(const KabelBoom& b) {
    return EenlijnschemaIndeling(b, BoomIndex(b.nodes));
}

// A failed verdict also gets one error text, so fouten is non-empty exactly when voldoet is false;
// the fixed cable name and end fault current let inhoudPerSectie check that they are carried into
// the content.
Resultaten resultaat(double deltaUPct, bool voldoet) {
    Resultaten r;
    r.deltaUPct = deltaUPct;
    r.voldoet = voldoet;
    if (!voldoet) r.fouten.push_back("fout");
    r.kabel = KabelSpec{.naam = "YMvK 5x16"};
    r.ik1fEindA = 812.4;
    return r;
}

// The 20 A and 35 m set here reappear unchanged as ibA and lengteM in the content checks.
Invoer metBeveiliging(BeveiligingType type, double waarde) {
    return Invoer{}.copyWith(
        {.stroomA = 20, .lengteM = 35, .beveiligingType = type, .beveiligingWaarde = waarde});
}

// A random recursive tree of n sections under three roots.
KabelBoom willekeurig(int n, unsigned zaad) {
    // A fixed seed gives the same tree on every run. Nodes 0 to 2 are roots; each later node picks
    // its parent uniformly among all earlier ones, so a parent always comes before its children
    // and every id equals its index (node 5, for instance, hangs under one of 0 to 4).
    std::mt19937 toeval(zaad);
    KabelBoom b;
    b.naam = "Groot";
    for (int i = 0; i < n; ++i) {
        std::optional<std::string> ouder;
        if (i >= 3) ouder = std::to_string(std::uniform_int_distribution<int>(0, i - 1)(toeval));
        b.nodes.push_back(sectie(std::to_string(i), "Groep " + std::to_string(i), ouder));
    }
    return b;
}

// Content sections and layout sections share one order, so the index of the first name match also
// picks the layout box; its centre goes through the widget's current zoom and scroll. An unknown
// name yields (-1, -1), a point outside the viewport.
QPointF midden(const Eenlijnschema& schema, const std::string& naam) {
    const auto& secties = schema.inhoud().secties;
    for (std::size_t i = 0; i < secties.size(); ++i)
        if (secties[i].naam == qs(naam))
            return schema.naarScherm(schema.inhoud().indeling.secties()[i].vak().center());
    return {-1, -1};
}

// Clicks go to the viewport, which receives the mouse input of the scroll view, not to the widget
// frame.
void klik(Eenlijnschema& schema, QPointF punt) {
    QTest::mouseClick(schema.viewport(), Qt::LeftButton, Qt::NoModifier, punt.toPoint());
}

// The default Ctrl modifier suits the zoom shortcuts; arrow keys are sent with NoModifier.
void toets(Eenlijnschema& schema, int toets, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
    QTest::keyClick(&schema, static_cast<Qt::Key>(toets), mods);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first.
class EenlijnschemaTest : public QObject {
    Q_OBJECT

private slots:
    // Applies the theme to the running application once, before any widget in the later slots is
    // created.
    void initTestCase() { thema::pasToe(*qApp); }

    // ---- layout, without painting ----

    void indelingKolommenEnRijen() {
        const KabelBoom b = klein();
        const Indeling ind = indelingVan(b);
        // Tree order; the duplicate and the orphan are left out.
        struct Verwacht {
            std::size_t positie;
            int diepte, kolom;
            bool kinderen;
            std::optional<std::size_t> ouder;
        };
        // Columns follow the leaves: Links, the first leaf, keeps column 0 with Hoofd; Rechts
        // opens column 1 and Eind stays in it; Los opens column 2. Depth is the distance from a
        // root, and ouder is an index into the layout, not a node id.
        const std::vector<Verwacht> verwacht = {
            {0, 0, 0, true, {}}, {1, 1, 0, false, 0},  {2, 1, 1, true, 0},
            {3, 2, 1, false, 2}, {4, 0, 2, false, {}},
        };
        QCOMPARE(ind.secties().size(), verwacht.size());
        for (std::size_t i = 0; i < verwacht.size(); ++i) {
            const auto& s = ind.secties()[i];
            const auto& v = verwacht[i];
            QCOMPARE(s.positie, v.positie);
            QCOMPARE(s.diepte, v.diepte);
            QCOMPARE(s.kolom, v.kolom);
            QCOMPARE(s.heeftKinderen, v.kinderen);
            QCOMPARE(s.ouder, v.ouder);
            // For Rechts in column 1 this gives marge + kolomBreedte + lijnInspring; every section
            // in a column shares this line.
            QCOMPARE(s.x, Indeling::marge + v.kolom * Indeling::kolomBreedte + Indeling::lijnInspring);
            QCOMPARE(s.yOnder - s.yBoven, Indeling::rijHoogte);
            // A child hangs from its parent's busbar.
            if (v.ouder)
                QCOMPARE(s.yBoven, ind.secties()[*v.ouder].yOnder);
            else
                QCOMPARE(s.yBoven, ind.hoofdRailY());
        }
        // Busbars reach to the last child: Hoofd's to Rechts, Rechts's stays at its own line.
        QCOMPARE(ind.secties()[0].railTot, ind.secties()[2].x);
        QCOMPARE(ind.secties()[2].railTot, ind.secties()[2].x);
        QCOMPARE(ind.hoofdRailTot(), ind.secties()[4].x);
        // vanPositie maps a position in the node list to a layout index; positions 5 and 6 hold
        // the duplicate and the orphan, which have none.
        QVERIFY(!ind.vanPositie(5));
        QVERIFY(!ind.vanPositie(6));
        QCOMPARE(ind.vanPositie(3), std::optional<std::size_t>(3));
        // Three columns wide; three rows deep, because the deepest section has depth 2, plus the
        // source block and a margin on each side.
        QCOMPARE(ind.grootte(), QSizeF(2 * Indeling::marge + 3 * Indeling::kolomBreedte,
                                       2 * Indeling::marge + Indeling::bronHoogte + 3 * Indeling::rijHoogte));
    }

    // Even with no sections the drawing is at least as wide as the source block, and area and
    // point queries find nothing.
    void indelingLegeEnLangeKetting() {
        KabelBoom leeg;
        const Indeling geen = indelingVan(leeg);
        QVERIFY(geen.secties().empty());
        QVERIFY(geen.grootte().width() >= geen.bronVak().right());
        QVERIFY(geen.zichtbaar(QRectF(0, 0, 1e6, 1e6)).empty());
        QVERIFY(!geen.sectieOp(QPointF(50, 300)));

        // One long chain: no recursion to overflow, one column, one row per section.
        KabelBoom ketting;
        // Each node's parent is the one before it, so depth reaches 19999 while every section
        // stays in column 0.
        for (int i = 0; i < 20000; ++i)
            ketting.nodes.push_back(
                sectie(std::to_string(i), "k", i ? std::optional(std::to_string(i - 1)) : std::nullopt));
        const Indeling ind = indelingVan(ketting);
        QCOMPARE(ind.secties().size(), std::size_t{20000});
        QCOMPARE(ind.secties().back().diepte, 19999);
        QCOMPARE(ind.secties().back().kolom, 0);
        // A 20-unit strip starting 10 units below the top of row 15000 must return that one
        // section only.
        const auto onder = ind.zichtbaar(QRectF(0, ind.secties()[15000].yBoven + 10, 300, 20));
        QCOMPARE(onder, std::vector<std::size_t>{15000});
    }

    // The index of the layout finds exactly the sections whose extent meets a rectangle, and the
    // column under a point: checked against a plain search over every section.
    void zichtbaarEnRaakpuntTegenVolledigZoeken() {
        // 600 sections from seed 7; queries from seed 11 start up to 100 units outside the drawing
        // on every side and measure 1 to 900 units, so many are partly or wholly off the drawing.
        const KabelBoom b = willekeurig(600, 7);
        const Indeling ind = indelingVan(b);
        QCOMPARE(ind.secties().size(), std::size_t{600});
        std::mt19937 toeval(11);
        std::uniform_real_distribution<double> x(-100, ind.grootte().width() + 100);
        std::uniform_real_distribution<double> y(-100, ind.grootte().height() + 100);
        std::uniform_real_distribution<double> maat(1, 900);
        for (int proef = 0; proef < 300; ++proef) {
            const QRectF gebied(x(toeval), y(toeval), maat(toeval), maat(toeval));
            std::set<std::size_t> verwacht;
            for (std::size_t i = 0; i < ind.secties().size(); ++i)
                if (ind.secties()[i].omvang().intersects(gebied)) verwacht.insert(i);
            const auto gevonden = ind.zichtbaar(gebied);
            QCOMPARE(std::set<std::size_t>(gevonden.begin(), gevonden.end()), verwacht);
            // Set equality alone would hide a section returned twice; comparing the sizes as well
            // rules that out.
            QCOMPARE(gevonden.size(), verwacht.size());

            const QPointF punt = gebied.topLeft();
            std::optional<std::size_t> raak;
            for (std::size_t i = 0; i < ind.secties().size(); ++i)
                if (ind.secties()[i].vak().contains(punt)) raak = i;
            QCOMPARE(ind.sectieOp(punt), raak);
        }
    }

    // What each section shows: ΔU added up from the source, the device, and whether it fails its own
    // verdict, the limit on the voltage drop from the source (5 %) or selectivity against its parent.
    void inhoudPerSectie() {
        KabelBoom b = klein();
        // Drops the duplicate and the orphan, so node i here is content section i.
        b.nodes.resize(5);
        b.nodes[0].invoer = metBeveiliging(BeveiligingType::gg1, 63);
        b.nodes[0].resultaten = resultaat(3.0, true);
        b.nodes[1].invoer = metBeveiliging(BeveiligingType::mcbC, 16);
        b.nodes[1].resultaten = resultaat(2.5, true);                 // 5.5 % from the source
        b.nodes[2].invoer = metBeveiliging(BeveiligingType::gg1, 50); // 63 < 1.6 × 50: not selective
        b.nodes[2].resultaten = resultaat(1.0, true);
        b.nodes[3].resultaten = resultaat(0.5, true); // no device: not a failure
        b.nodes[4].resultaten = resultaat(0.2, false);
        const SchemaInhoud inhoud = SchemaInhoud::van(b);
        struct Verwacht {
            const char* naam;
            std::optional<double> deltaU;
            bool faalt;
        };
        // Traced: Hoofd 3.0; Links 3.0 + 2.5 = 5.5, over the 5 % limit; Rechts 3.0 + 1.0 = 4.0 but
        // 63 is under 1.6 × 50 = 80, so not selective; Eind 3.0 + 1.0 + 0.5 = 4.5 with no device
        // to check; Los only 0.2 but fails its own verdict.
        const Verwacht verwacht[] = {
            {"Hoofd", 3.0, false}, {"Links", 5.5, true}, {"Rechts", 4.0, true},
            {"Eind", 4.5, false},  {"Los", 0.2, true},
        };
        QCOMPARE(inhoud.secties.size(), std::size(verwacht));
        for (std::size_t i = 0; i < std::size(verwacht); ++i) {
            const SchemaSectie& s = inhoud.secties[i];
            QCOMPARE(s.naam, QString::fromUtf8(verwacht[i].naam));
            QVERIFY(s.deltaUBronPct.has_value());
            QCOMPARE(*s.deltaUBronPct, *verwacht[i].deltaU);
            QCOMPARE(s.faalt, verwacht[i].faalt);
        }
        QCOMPARE(inhoud.secties[1].beveiligingType, std::optional(BeveiligingType::mcbC));
        QCOMPARE(inhoud.secties[1].ibA, 20.0);
        QCOMPARE(inhoud.secties[1].lengteM, 35.0);
        QCOMPARE(inhoud.secties[1].kabel, std::optional(QStringLiteral("YMvK 5x16")));
        QCOMPARE(inhoud.secties[1].ik1fEindA, std::optional(812.4));
        QVERIFY(!inhoud.secties[3].beveiligingType);

        // A section without a result has no ΔU from the source, nor have those below it.
        b.nodes[2].resultaten.reset();
        const SchemaInhoud zonder = SchemaInhoud::van(b);
        QVERIFY(!zonder.secties[2].deltaUBronPct);
        QVERIFY(!zonder.secties[3].deltaUBronPct);
        QVERIFY(!zonder.secties[2].kabel);
    }

    // ---- pages of a printed report ----

    void paginasEenOfVerdeeld() {
        // 600 units per inch: one drawing unit at full size is 6.25 units on paper.
        const double dpi = 600;
        // The printable area of 6.5 by 10 inches at 600 dpi is 3900 × 6000 device units.
        const QSizeF a4(6.5 * dpi, 10 * dpi);
        const SchemaInhoud kleinInhoud = SchemaInhoud::van(klein());
        const EenlijnschemaPaginas kleinePaginas(kleinInhoud, AppLocalizations("nl"), dpi);
        // 768 × 676 units: on a page of 10 by 14 inches at full size, never enlarged.
        QCOMPARE(kleinInhoud.indeling.grootte(), QSizeF(768, 676));
        const QSizeF ruim(10 * dpi, 14 * dpi);
        const auto een = kleinePaginas.verdeling(ruim);
        QCOMPARE(een.delen.size(), std::size_t{1});
        QCOMPARE(een.schaal, 1.0); // never enlarged
        QCOMPARE(kleinePaginas.aantalPaginas(ruim), 1);
        QCOMPARE(kleinePaginas.aantalPaginas(a4), 1);

        // Scaled down to fit, as long as it stays readable.
        const QSizeF smal(kleinInhoud.indeling.grootte().width() * 0.8 * dpi / 96, a4.height());
        const auto geschaald = kleinePaginas.verdeling(smal);
        QCOMPARE(geschaald.delen.size(), std::size_t{1});
        QVERIFY(std::abs(geschaald.schaal - 0.8) < 1e-9);

        // Too wide: at the smallest scale, cut along the columns, every part within a page.
        const SchemaInhoud grootInhoud = SchemaInhoud::van(willekeurig(400, 3));
        const EenlijnschemaPaginas groot(grootInhoud, AppLocalizations("en"), dpi);
        const auto veel = groot.verdeling(a4);
        QCOMPARE(veel.schaal, EenlijnschemaPaginas::kleinsteSchaal);
        QVERIFY(veel.delen.size() > 1);
        QCOMPARE(groot.aantalPaginas(a4), static_cast<int>(veel.delen.size()));
        // One page expressed in drawing units: divide by 6.25, then by the scale; were the scale
        // 0.5, 3900 × 6000 would become 1248 × 1920.
        const QSizeF perPagina = a4 / (dpi / 96) / veel.schaal;
        double oppervlak = 0;
        for (const QRectF& deel : veel.delen) {
            QVERIFY2(deel.width() <= perPagina.width() + 1e-6 && deel.height() <= perPagina.height() + 1e-6,
                     qPrintable(QStringLiteral("%1 x %2").arg(deel.width()).arg(deel.height())));
            // Cuts fall between columns: no section's column is split over two pages.
            for (double rand : {deel.left(), deel.right()})
                if (rand > 0 && rand < grootInhoud.indeling.grootte().width())
                    QCOMPARE(std::fmod(rand - Indeling::marge, Indeling::kolomBreedte), 0.0);
            oppervlak += deel.width() * deel.height();
        }
        // The parts tile the drawing: no gap, no overlap.
        const QSizeF g = grootInhoud.indeling.grootte();
        // Total area within 0.1 % of the drawing and a union equal to the whole drawing together
        // show that the parts neither leave gaps nor overlap.
        QVERIFY(std::abs(oppervlak - g.width() * g.height()) < 1e-3 * g.width() * g.height());
        QCOMPARE(std::accumulate(veel.delen.begin(), veel.delen.end(), QRectF(),
                                 [](QRectF a, const QRectF& b) { return a.united(b); }),
                 QRectF(QPointF(0, 0), g));
    }

    // ---- the widget ----

    void klikKiestSectieOokNaZoomEnVerschuiven() {
        Eenlijnschema schema;
        schema.resize(700, 500);
        schema.show();
        // Shown and exposed first, so the viewport has its real size when section centres are
        // mapped to screen points.
        QVERIFY(QTest::qWaitForWindowExposed(&schema));
        schema.toon(klein(), AppLocalizations("nl"));
        QSignalSpy gekozen(&schema, &Eenlijnschema::gekozen);

        klik(schema, midden(schema, "Rechts"));
        QCOMPARE(gekozen.size(), 1);
        // The signal's first argument is the node id; Rechts has id 12 in the fixed tree.
        QCOMPARE(gekozen.takeFirst().at(0).toString(), QStringLiteral("12"));
        // Beside every section: the transformer's block and the empty space are no section.
        klik(schema, schema.naarScherm(schema.inhoud().indeling.bronVak().center()));
        // takeFirst already removed the earlier emission, so a count of 0 shows the click on the
        // source block emitted nothing.
        QCOMPARE(gekozen.size(), 0);

        schema.zetSchaal(2.0);
        schema.horizontalScrollBar()->setValue(300);
        schema.verticalScrollBar()->setValue(schema.verticalScrollBar()->maximum());
        // Recomputed after zooming to 2 and scrolling right and to the bottom, so the point uses
        // the current transform; it is checked to be inside the viewport before the click.
        const QPointF eind = midden(schema, "Eind");
        QVERIFY(schema.viewport()->rect().contains(eind.toPoint()));
        klik(schema, eind);
        QCOMPARE(gekozen.size(), 1);
        QCOMPARE(gekozen.takeFirst().at(0).toString(), QStringLiteral("13"));

        // A drag pans and chooses nothing.
        schema.zetSchaal(1.0);
        schema.horizontalScrollBar()->setValue(0);
        const int voor = schema.horizontalScrollBar()->value();
        // A 300 × 300 view at scale 1 leaves room to scroll sideways; processEvents lets the
        // resize and the scroll range settle before the drag.
        schema.resize(300, 300);
        QApplication::processEvents();
        const QPoint van = midden(schema, "Hoofd").toPoint();
        QTest::mousePress(schema.viewport(), Qt::LeftButton, Qt::NoModifier, van);
        // Built by hand so the move reports the left button as held in its buttons state, which a
        // drag needs.
        QMouseEvent beweeg(QEvent::MouseMove, van - QPoint(120, 0),
                           schema.viewport()->mapToGlobal(van - QPoint(120, 0)), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(schema.viewport(), &beweeg);
        QTest::mouseRelease(schema.viewport(), Qt::LeftButton, Qt::NoModifier, van - QPoint(120, 0));
        // Dragging 120 pixels left moves the scroll value up by 120: the drawing follows the
        // cursor, and no selection is emitted.
        QCOMPARE(schema.horizontalScrollBar()->value(), voor + 120);
        QCOMPARE(gekozen.size(), 0);
    }

    void zoomToetsenEnPassen() {
        Eenlijnschema schema;
        schema.resize(500, 400);
        schema.show();
        QVERIFY(QTest::qWaitForWindowExposed(&schema));
        schema.toon(willekeurig(200, 5), AppLocalizations("en"));
        QCOMPARE(schema.schaal(), 1.0);
        toets(schema, Qt::Key_Plus);
        // Each zoom step multiplies or divides the scale by 1.25; Key_Equal acts like Key_Plus.
        // Two steps down from 1.5625 return to 1.0 up to rounding.
        QCOMPARE(schema.schaal(), 1.25);
        toets(schema, Qt::Key_Equal);
        QCOMPARE(schema.schaal(), 1.25 * 1.25);
        toets(schema, Qt::Key_Minus);
        toets(schema, Qt::Key_Minus);
        QVERIFY(std::abs(schema.schaal() - 1.0) < 1e-12);
        // Ctrl+0: the whole drawing in view.
        toets(schema, Qt::Key_0);
        QCOMPARE(schema.schaal(), schema.pasSchaal());
        const QSizeF getoond = schema.inhoud().indeling.grootte() * schema.schaal();
        QVERIFY(getoond.width() <= schema.viewport()->width() + 1e-6);
        QVERIFY(getoond.height() <= schema.viewport()->height() + 1e-6);
        // At the fitting scale the whole width is in view, so the horizontal scroll range
        // collapses to zero.
        QCOMPARE(schema.horizontalScrollBar()->maximum(), 0);
        // Zoomed in far: bounded.
        for (int i = 0; i < 40; ++i)
            toets(schema, Qt::Key_Plus);
        // Forty steps would mean 1.25 to the 40th, over 7000; the scale stops at grootsteSchaal.
        QCOMPARE(schema.schaal(), Eenlijnschema::grootsteSchaal);

        // Ctrl+wheel zooms about the cursor: the drawing's point under it stays there.
        schema.zetSchaal(1.0);
        schema.horizontalScrollBar()->setValue(1500);
        schema.verticalScrollBar()->setValue(200);
        const QPointF cursor(200, 150);
        // The drawing point under the cursor before zooming; after one Ctrl+wheel notch of 120,
        // mapping it back must land within one pixel of the cursor, as scroll values are whole
        // pixels.
        const QPointF onder = schema.naarTekening(cursor);
        QWheelEvent wiel(cursor, schema.viewport()->mapToGlobal(cursor), QPoint(), QPoint(0, 120),
                         Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(schema.viewport(), &wiel);
        QCOMPARE(schema.schaal(), 1.25);
        const QPointF nu = schema.naarScherm(onder);
        QVERIFY(std::abs(nu.x() - cursor.x()) <= 1 && std::abs(nu.y() - cursor.y()) <= 1);

        // The highlighted section brought into view, wherever it stands.
        for (const QString& id : {QStringLiteral("199"), QStringLiteral("0"), QStringLiteral("123")}) {
            schema.zetSelectie(id);
            schema.toonSelectie();
            const auto i = std::find_if(schema.inhoud().secties.begin(), schema.inhoud().secties.end(),
                                        [&](const SchemaSectie& s) { return s.id == id; }) -
                           schema.inhoud().secties.begin();
            const QRectF vak = schema.inhoud().indeling.secties()[static_cast<std::size_t>(i)].vak();
            QVERIFY2(QRectF(schema.viewport()->rect()).contains(schema.naarScherm(vak.center())),
                     qPrintable(id));
        }

        // Arrow keys pan.
        const int x = schema.horizontalScrollBar()->value();
        toets(schema, Qt::Key_Right, Qt::NoModifier);
        QCOMPARE(schema.horizontalScrollBar()->value(), x + schema.horizontalScrollBar()->singleStep());
        const int y = schema.verticalScrollBar()->value();
        toets(schema, Qt::Key_Down, Qt::NoModifier);
        QCOMPARE(schema.verticalScrollBar()->value(), y + schema.verticalScrollBar()->singleStep());
    }

    // ---- export ----

    void exportGelezenTerug() {
        KabelBoom b = klein();
        // Names with XML special characters: reading the SVG back with an XML parser shows they
        // were escaped and come back as the same text.
        b.naam = "Hal <Noord> & Zuid";
        b.nodes[1].naam = "Links & <rechts>";
        const SchemaInhoud inhoud = SchemaInhoud::van(b);
        for (const char* taal : {"nl", "en"}) {
            const AppLocalizations t(taal);
            const QByteArray svg = eenlijnschema_uitvoer::svg(inhoud, t);
            QXmlStreamReader xml(svg);
            QStringList teksten;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QStringLiteral("text"))
                    teksten << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            }
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            for (const char* naam :
                 {"Hoofd", "Links & <rechts>", "Rechts", "Eind", "Los", "Hal <Noord> & Zuid"})
                QVERIFY2(teksten.contains(QString::fromUtf8(naam)), naam);
            // The duplicate-id section stays out of the export as it does out of the layout.
            QVERIFY(!teksten.contains(QStringLiteral("Dubbel")));
            // The transformer label appears in whichever language the loop is on.
            QVERIFY(teksten.contains(qs(t.lblBoomTransformator())));
        }
    }

    // A drawing too large for one page: every section's name on exactly one page of the PDF, and as
    // many pages as the report's paging counts.
    void pdfOverPaginasVerliestNiets() {
        const int aantal = 300;
        // 300 sections from seed 9, too many for one page; paginasVan returns the text of each PDF
        // page.
        const SchemaInhoud inhoud = SchemaInhoud::van(willekeurig(aantal, 9));
        QTemporaryDir map;
        const QString pad = map.filePath("groot.pdf");
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.write(eenlijnschema_uitvoer::pdf(inhoud, AppLocalizations("nl")));
        bestand.close();
        const QStringList paginas = paginasVan(pad);
        QVERIFY(paginas.size() > 1);
        std::map<int, int> gezien;
        const QRegularExpression naam(QStringLiteral("Groep (\\d+)"));
        for (int i = 0; i < paginas.size(); ++i) {
            // Each page carries a Dutch footer with its 1-based number and the total page count.
            QVERIFY(paginas[i].contains(QStringLiteral("pagina %1 van %2").arg(i + 1).arg(paginas.size())));
            for (auto it = naam.globalMatch(paginas[i]); it.hasNext();)
                ++gezien[it.next().captured(1).toInt()];
        }
        QCOMPARE(static_cast<int>(gezien.size()), aantal);
        for (const auto& [nummer, keer] : gezien)
            QVERIFY2(keer == 1, qPrintable(QStringLiteral("Groep %1: %2 times").arg(nummer).arg(keer)));
    }

    void exportVanafHetScherm() {
        std::string wortel;
        // A root with one child plus a second root, added without a parent; the selection is
        // cleared so the screen opens with none.
        TestApp app([&](Voorzieningen& v) {
            metProfiel(v);
            v.boom.maakNieuweBoom("Hal Noord");
            wortel = v.boom.voegNodeToe("Hoofdvoeding");
            v.boom.voegNodeToe("Verdeler kelder", wortel);
            v.boom.voegNodeToe("Laadpaal");
            v.boom.setGeselecteerdeNodeId(std::nullopt);
        });
        Omgeving& omg = app.venster().omgeving();
        QTemporaryDir map;
        QString gevraagd;
        // The file chooser is replaced: it records the suggested path and returns an empty string,
        // which the export treats as cancelled.
        omg.bestandKeuze = [&](bestand::Richting, const QString& voorstel) {
            gevraagd = voorstel;
            return QString();
        };
        BoomScreen* scherm = openBoom(app);
        QVERIFY(scherm);
        auto* wissel = scherm->titelBalk()->findChild<QToolButton*>("knopEenlijnschema");
        auto* exporteer = scherm->titelBalk()->findChild<QToolButton*>("knopEenlijnschemaExporteren");
        QVERIFY(wissel && exporteer);
        // The export button stays hidden until the diagram is shown, and the toggle's tooltip
        // names the view it switches to.
        QVERIFY(exporteer->isHidden());
        QCOMPARE(wissel->toolTip(), QStringLiteral("Eenlijnschema tonen"));
        wissel->click();
        QVERIFY(scherm->toontSchema());
        QVERIFY(scherm->schema()->isVisible());
        QVERIFY(!exporteer->isHidden());
        QCOMPARE(wissel->toolTip(), QStringLiteral("Boomstructuur tonen"));
        QCOMPARE(scherm->schema()->inhoud().secties.size(), std::size_t{3});

        // Cancelled: nothing written, nothing said.
        exporteer->click();
        // The suggested name is the tree name followed by " eenlijnschema.pdf".
        QCOMPARE(QFileInfo(gevraagd).fileName(), QStringLiteral("Hal Noord eenlijnschema.pdf"));

        const QString pdf = map.filePath("schema.pdf");
        const QString svg = map.filePath("schema.svg");
        // The same button writes both paths; reading one back as PDF pages and the other as SVG
        // text shows each got its own format.
        for (const QString& pad : {pdf, svg}) {
            omg.bestandKeuze = [pad](bestand::Richting, const QString&) { return pad; };
            exporteer->click();
            QVERIFY2(QFile::exists(pad), qPrintable(pad));
        }
        // After the second save the message bar shows the SVG path in native separators.
        QCOMPARE(app.venster().melding().tekst(),
                 QStringLiteral("Opgeslagen: ") + QDir::toNativeSeparators(svg));
        const QStringList paginas = paginasVan(pdf);
        QCOMPARE(paginas.size(), 1);
        for (const char* naam : {"Hoofdvoeding", "Verdeler kelder", "Laadpaal", "Hal Noord"})
            QVERIFY2(paginas.front().contains(QString::fromUtf8(naam)), naam);
        QFile bestand(svg);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        QVERIFY(bestand.readAll().contains("Verdeler kelder"));

        // A folder that is not there: the reason in the message bar, no file.
        const QString weg = map.filePath("bestaat-niet/schema.svg");
        omg.bestandKeuze = [weg](bestand::Richting, const QString&) { return weg; };
        exporteer->click();
        QVERIFY(!QFile::exists(weg));
        QVERIFY2(app.venster().melding().tekst().startsWith(QStringLiteral("Exporteren mislukt: ")),
                 qPrintable(app.venster().melding().tekst()));

        // English texts on the toggle.
        app.v().taal.setLocale("en");
        QCOMPARE(wissel->toolTip(), QStringLiteral("Show tree"));
        QCOMPARE(exporteer->toolTip(), QStringLiteral("Export single-line diagram (PDF, SVG)"));
    }

    // A click in the diagram selects the section in the store and in the tree, without calculating
    // it; back in the tree its panes show it.
    void klikSelecteertInNetwerk() {
        std::string wortel, kind;
        TestApp app([&](Voorzieningen& v) {
            metProfiel(v);
            v.boom.maakNieuweBoom("Hal Noord");
            wortel = v.boom.voegNodeToe("Hoofdvoeding");
            kind = v.boom.voegNodeToe("Verdeler", wortel);
            v.boom.setGeselecteerdeNodeId(std::nullopt);
        });
        BoomScreen* scherm = openBoom(app);
        QVERIFY(scherm);
        // The stored tree is read before the click, so it can be compared afterwards to show that
        // selecting saves nothing.
        const std::string sleutel = BoomProvider::sleutelVoor(app.v().boom.boom()->id);
        const std::string opgeslagen = *app.v().opslag->lees(sleutel);
        scherm->titelBalk()->findChild<QToolButton*>("knopEenlijnschema")->click();
        Eenlijnschema* schema = scherm->schema();
        QVERIFY(QTest::qWaitForWindowExposed(schema->window()));
        klik(*schema, midden(*schema, "Verdeler"));
        // QTRY_COMPARE retries while events run, so the selection may reach the store after the
        // click returns.
        QTRY_COMPARE(app.v().boom.geselecteerdeNodeId(), std::optional(kind));
        QCOMPARE(*app.v().opslag->lees(sleutel), opgeslagen);
        // Selecting from the diagram does not calculate: the child still has no results.
        QVERIFY(!app.v().boom.nodeById(kind)->resultaten);
        scherm->titelBalk()->findChild<QToolButton*>("knopEenlijnschema")->click();
        QVERIFY(!scherm->toontSchema());
        QVERIFY(scherm->lijst()->isVisible());
        // Back in the tree, the list's current row is the section chosen in the diagram.
        QCOMPARE(scherm->model()->node(scherm->lijst()->currentIndex())->id, kind);

        // A double click in the diagram opens the section in the tree, with its panes.
        scherm->titelBalk()->findChild<QToolButton*>("knopEenlijnschema")->click();
        QVERIFY(scherm->toontSchema());
        // The double click on the root leaves the diagram, selects the root in the store and makes
        // it the list's current row.
        QTest::mouseDClick(schema->viewport(), Qt::LeftButton, Qt::NoModifier,
                           midden(*schema, "Hoofdvoeding").toPoint());
        QTRY_VERIFY(!scherm->toontSchema());
        QCOMPARE(app.v().boom.geselecteerdeNodeId(), std::optional(wortel));
        QVERIFY(scherm->lijst()->isVisible());
        QCOMPARE(scherm->model()->node(scherm->lijst()->currentIndex())->id, wortel);
    }
};

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(EenlijnschemaTest)
#include "eenlijnschema_test.moc"
