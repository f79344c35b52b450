// The theme: every text colour reaches its contrast on each background it is drawn on, and the type and
// the lengths that hold text follow the application's base font, so that a larger desktop font gives
// larger text that still fits.

#include "berekening_provider.h"
#include "boom_provider.h"
#include "models/invoer.h"
#include "projecten_provider.h"
#include "screens/boom/boom_lijst.h"
#include "screens/boom_screen.h"
#include "screens/catalogus_screen.h"
#include "screens/correctiefactoren_screen.h"
#include "screens/home_screen.h"
#include "screens/projecten_screen.h"
#include "test_app.h"
#include "thema.h"
#include "voorzieningen.h"
#include "widgets/titel_balk.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>

using namespace veltrano;
using namespace veltrano::test;
namespace k = veltrano::thema::kleur;

namespace {

// Relative luminance of an sRGB colour.
double luminantie(const QColor& c) {
    // Each sRGB channel is made linear before weighting: values up to 0.04045 are divided by
    // 12.92, and larger ones follow the 2.4 power curve. A channel of 1.0 stays 1.0, and a channel
    // of 0 stays 0.
    auto lineair = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The three weights add up to 1, so luminance runs from 0 for black to 1 for white.
    return 0.2126 * lineair(c.redF()) + 0.7152 * lineair(c.greenF()) + 0.0722 * lineair(c.blueF());
}

// The ratio is (lighter + 0.05) / (darker + 0.05), so the order of the arguments does not matter.
// Black on white gives (1 + 0.05) / (0 + 0.05) = 21, and any colour on itself gives 1.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminantie(a);
    const double lb = luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A translucent `kleur` over an opaque `onder`, as it is painted.
QColor over(const QColor& kleur, const QColor& onder) {
    // The mix uses only the alpha of the upper colour, and the result is opaque. The alpha of
    // `onder` is ignored. For example, black at alpha 0.5 over white gives 0.5 in each channel.
    const double dekking = kleur.alphaF();
    return QColor::fromRgbF(static_cast<float>(dekking * kleur.redF() + (1 - dekking) * onder.redF()),
                            static_cast<float>(dekking * kleur.greenF() + (1 - dekking) * onder.greenF()),
                            static_cast<float>(dekking * kleur.blueF() + (1 - dekking) * onder.blueF()));
}

// Normal text; large text (18.66 px bold, 24 px) and icons or marks that carry a meaning.
constexpr double tekst = 4.5;
// Text must reach 4.5:1 against its background. Large text and marks that carry meaning (focus
// rings, outlines, icons, bars) only need 3:1.
constexpr double grootOfIcoon = 3.0;

// The texts under `wortel` that do not fit their widget, as "Class objectName: text (size < needed)".
QStringList geknipt(QWidget* wortel) {
    // One line per widget that is too small. The result is empty when everything fits.
    QStringList uit;
    // The text is cut to 40 characters, so a long label still gives a readable failure line.
    auto meld = [&uit](QWidget* w, const QString& tekst, QSize maat, QSize nodig) {
        uit << QStringLiteral("%1 %2: \"%3\" (%4×%5 < %6×%7)")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), tekst.left(40))
                   .arg(maat.width())
                   .arg(maat.height())
                   .arg(nodig.width())
                   .arg(nodig.height());
    };
    // findChildren searches the whole subtree. A widget hidden within the window, or still at zero
    // width because no layout has placed it, cannot clip anything and is skipped.
    for (QWidget* w : wortel->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(wortel->window()) || w->width() == 0) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            // A wrapping label may grow downward, so it only needs the height its text takes at
            // its current width. A label that does not wrap must meet its minimum size hint in
            // both directions.
            if (label->wordWrap()) {
                const int nodig = label->heightForWidth(label->width());
                if (label->height() < nodig)
                    meld(label, label->text(), label->size(), {label->width(), nodig});
            } else {
                const QSize nodig = label->minimumSizeHint();
                if (label->width() < nodig.width() || label->height() < nodig.height())
                    meld(label, label->text(), label->size(), nodig);
            }
        } else if (auto* knop = qobject_cast<QAbstractButton*>(w)) {
            if (knop->text().isEmpty()) continue;
            // The style's minimum hint is widened to the bare width and line height of the text. A
            // button fails whenever its text cannot fit, even if the hint is smaller.
            const QSize nodig = knop->minimumSizeHint().expandedTo(
                QSize(knop->fontMetrics().horizontalAdvance(knop->text()), knop->fontMetrics().height()));
            if (knop->width() < nodig.width() || knop->height() < nodig.height())
                meld(knop, knop->text(), knop->size(), nodig);
        }
    }
    return uit;
}

// The fixture gives the screens something to lay out: a profile, a network with a root and one
// child with a long name, and one project.
void metNetEnProject(Voorzieningen& v) {
    metProfiel(v);
    v.boom.maakNieuweBoom("Hal Noord");
    const std::string wortel = v.boom.voegNodeToe("Hoofdvoeding");
    v.boom.voegNodeToe("Verdeler met een lange naam", wortel);
    // With no node selected, the tree opens without a selection.
    v.boom.setGeselecteerdeNodeId(std::nullopt);
    v.projecten.maakProject("Nieuwbouw school");
}

} // namespace

class ThemaTest : public QObject {
    Q_OBJECT

private slots:
    // The toolkit's own font is kept before the theme changes it. cleanup and the data functions
    // derive every base font from it.
    void initTestCase() {
        oorspronkelijk_ = QApplication::font();
        thema::pasToe(*qApp);
    }

    // Each test starts from the toolkit's own base font with the theme applied to it.
    void cleanup() {
        // The base font is restored first, and only then is the theme applied. Otherwise pasToe
        // would start from the enlarged font a previous test left behind.
        QApplication::setFont(oorspronkelijk_);
        thema::pasToe(*qApp);
    }

    // ---- contrast ----

    void contrastFormule() {
        // QCOMPARE on doubles is fuzzy, so the exact extremes 21 and 1 can be compared directly.
        QCOMPARE(contrast(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrast(k::kaart, k::kaart), 1.0);
        // The grey of the old empty-state hint, which read badly.
        QVERIFY(std::abs(contrast(QColor(0x9E, 0x9E, 0x9E), Qt::white) - 2.68) < 0.01);
    }

    void kleurParen_data() {
        QTest::addColumn<QColor>("voorgrond");
        QTest::addColumn<QColor>("achtergrond");
        QTest::addColumn<double>("minimum");
        // Translucent selection, hover and row tints are first composited over the surface they
        // are painted on, since the contrast formula needs opaque colours.
        const QColor boomRij = k::oppervlakVerhoogd;
        const QColor boomSelectie = over(k::selectie(), boomRij);
        const QColor boomMuis = over(k::muisZweem(), boomRij);
        const QColor schemaSelectie = over(k::selectie(), k::oppervlak);
        const QColor eigenRij = over(k::eigenKabelRij(), k::kaart);
        const QColor waarschuwingVlak = over(k::waarschuwingNoot(), k::kaart);
        // Adds one data row: foreground, background and the ratio it must reach.
        auto rij = [](const char* naam, const QColor& v, const QColor& a, double minimum) {
            QTest::newRow(naam) << v << a << minimum;
        };
        // The style sheet.
        rij("tooltip", k::inverseOpOppervlak, k::inverseOppervlak, tekst);
        rij("menu item", k::opOppervlak, k::oppervlak, tekst);
        rij("menu item selected", k::opOppervlak, k::secundairContainer, tekst);
        rij("filled button", k::opPrimair, k::primair, tekst);
        // The hovered filled button is modelled as the primary colour made lighter by a factor of
        // 115.
        rij("filled button hovered", k::opPrimair, k::primair.lighter(115), tekst);
        rij("error button", k::opFout, k::fout, tekst);
        rij("text button on surface", k::primair, k::oppervlak, tekst);
        rij("text button on card", k::primair, k::kaart, tekst);
        rij("text button in dialog", k::primair, k::oppervlakVerhoogd, tekst);
        rij("text button hovered", k::primair, k::oppervlakVariant, tekst);
        rij("outlined button pressed", k::primair, k::secundairContainer, tekst);
        rij("extended button", k::opPrimairContainer, k::primairContainer, tekst);
        rij("extended button hovered", k::opPrimairContainer, k::secundairContainer, tekst);
        rij("drop-down item", k::opOppervlak, k::oppervlak, tekst);
        rij("drop-down item selected", k::opSecundairContainer, k::secundairContainer, tekst);
        rij("table header", k::opPrimairContainer, k::primairContainer, tekst);
        rij("table text", k::opOppervlak, k::kaart, tekst);
        rij("table row selected", k::opSecundairContainer, k::secundairContainer, tekst);
        rij("table row of a custom cable", k::opOppervlak, eigenRij, tekst);
        rij("segment", k::opOppervlak, k::oppervlak, tekst);
        rij("segment hovered", k::opOppervlak, k::oppervlakVariant, tekst);
        rij("segment checked", k::opSecundairContainer, k::secundairContainer, tekst);
        rij("dialog text", k::opOppervlak, k::oppervlakVerhoogd, tekst);
        rij("placeholder", k::opOppervlakVariant, k::oppervlak, tekst);
        // The next rows are rings and outlines, not text, so they use the 3:1 threshold.
        rij("focus ring on surface", k::primair, k::oppervlak, grootOfIcoon);
        rij("focus ring of a filled button", k::opPrimairContainer, k::oppervlak, grootOfIcoon);
        rij("field outline", k::omlijning, k::oppervlak, grootOfIcoon);
        // Texts of the screens and widgets.
        rij("caption on card", k::opOppervlakVariant, k::kaart, tekst);
        rij("caption on raised surface", k::opOppervlakVariant, k::oppervlakVerhoogd, tekst);
        rij("caption in formula box", k::opOppervlak, k::oppervlakVariant, tekst);
        rij("section title", k::primair, k::kaart, tekst);
        rij("formula line", k::secundair, k::kaart, tekst);
        rij("grey hint on surface", k::grijs, k::oppervlak, tekst);
        rij("grey hint on card", k::grijs, k::kaart, tekst);
        rij("grey hint on raised surface", k::grijs, k::oppervlakVerhoogd, tekst);
        rij("grey subtitle on selected tree row", k::grijs, boomSelectie, tekst);
        rij("list subtitle and empty list", k::omlijning, k::oppervlakVerhoogd, tekst);
        rij("list subtitle on card", k::omlijning, k::kaart, tekst);
        rij("passes on card", k::voldoet, k::kaart, tekst);
        rij("passes on its background", k::voldoet, k::voldoetAchtergrond, tekst);
        rij("fails on card", k::faalt, k::kaart, tekst);
        rij("fails on its background", k::faalt, k::faaltAchtergrond, tekst);
        rij("warning on card", k::waarschuwing, k::kaart, tekst);
        rij("warning on its background", k::waarschuwing, k::waarschuwingAchtergrond, tekst);
        rij("margin warning on card", k::margeWaarschuwing, k::kaart, tekst);
        rij("error text on card", k::fout, k::kaart, tekst);
        rij("error text in dialog", k::fout, k::oppervlakVerhoogd, tekst);
        // The dimmed text colour is itself translucent. It is blended onto the verdict background
        // before being compared with that same background.
        rij("verdict's dimmed line, passed", over(k::gedempteTekst(), k::voldoetAchtergrond),
            k::voldoetAchtergrond, tekst);
        rij("verdict's dimmed line, failed", over(k::gedempteTekst(), k::faaltAchtergrond),
            k::faaltAchtergrond, tekst);
        rij("snack bar", k::inverseOpOppervlak, k::inverseOppervlak, tekst);
        rij("profile badge", k::opSecundairContainer, k::secundairContainer, tekst);
        rij("list badge", k::opPrimairContainer, k::primairContainer, tekst);
        rij("step badge", k::opPrimair, k::primair, tekst);
        rij("badge warning icon", k::waarschuwing, k::waarschuwingAchtergrond, grootOfIcoon);
        rij("badge error icon", k::fout, k::foutContainer, grootOfIcoon);
        rij("reference table, above reference", k::primair, k::kaart, tekst);
        rij("reference table, error", k::fout, k::kaart, tekst);
        rij("reference table, boundary", k::tertiair, k::kaart, tekst);
        rij("note block", k::opPrimairContainer, k::primairContainer, tekst);
        rij("warning note block", k::opFoutContainer, waarschuwingVlak, tekst);
        rij("warning note icon", k::fout, waarschuwingVlak, grootOfIcoon);
        rij("delete icon on custom cable", k::fout, eigenRij, grootOfIcoon);
        rij("usage bar, passes", k::voldoet, k::oppervlakVariant, grootOfIcoon);
        rij("usage bar, temperature", k::margeWaarschuwing, k::oppervlakVariant, grootOfIcoon);
        rij("usage bar, fails", k::faalt, k::oppervlakVariant, grootOfIcoon);
        // The network tree: name, subtitle in the status colour, status icons.
        rij("tree name", k::opOppervlak, boomRij, tekst);
        rij("tree name under the mouse", k::opOppervlak, boomMuis, tekst);
        rij("tree subtitle, in order", k::voldoet, boomRij, tekst);
        rij("tree subtitle, in order, selected", k::voldoet, boomSelectie, tekst);
        rij("tree subtitle, attention", k::margeWaarschuwing, boomRij, tekst);
        rij("tree subtitle, attention, selected", k::margeWaarschuwing, boomSelectie, tekst);
        rij("tree subtitle, not calculated, under the mouse", k::grijs, boomMuis, tekst);
        rij("tree mark of a failed check, selected", k::faalt, boomSelectie, grootOfIcoon);
        rij("tree add button", k::primair, boomRij, tekst);
        rij("tree add button hovered", k::primair, k::oppervlakVariant, tekst);
        // The one-line diagram.
        rij("diagram text", k::opOppervlak, k::oppervlak, tekst);
        rij("diagram quiet text", k::opOppervlakVariant, k::oppervlak, tekst);
        rij("diagram failing section", k::fout, k::oppervlak, tekst);
        rij("diagram failing section, selected", k::fout, schemaSelectie, tekst);
        rij("diagram source", k::primair, k::oppervlak, tekst);
        rij("diagram quiet text, selected", k::opOppervlakVariant, schemaSelectie, tekst);
    }
    // Each row fails on its own. The message gives both colours, the ratio to two decimals and the
    // minimum.
    void kleurParen() {
        QFETCH(QColor, voorgrond);
        QFETCH(QColor, achtergrond);
        QFETCH(double, minimum);
        const double verhouding = contrast(voorgrond, achtergrond);
        QVERIFY2(verhouding >= minimum, qPrintable(QStringLiteral("%1 on %2: %3:1, at least %4:1 needed")
                                                       .arg(voorgrond.name(), achtergrond.name())
                                                       .arg(verhouding, 0, 'f', 2)
                                                       .arg(minimum)));
    }

    // ---- text size ----

    void maatVolgtBasisFont_data() {
        QTest::addColumn<QFont>("basis");
        QTest::addColumn<double>("schaal");
        QFont punten = oorspronkelijk_;
        QTest::newRow("the toolkit's default") << oorspronkelijk_ << 1.0;
        QFont klein = oorspronkelijk_;
        // A 10 px base is smaller than the 12 px default. The expected scale stays 1, because
        // smaller fonts do not shrink the design.
        klein.setPixelSize(10);
        QTest::newRow("smaller: the design stays") << klein << 1.0;
        QFont anderhalf = oorspronkelijk_;
        // 18 px over the 12 px reference gives 1.5.
        anderhalf.setPixelSize(18);
        QTest::newRow("1.5 times, in pixels") << anderhalf << 1.5;
        QFont dubbel = oorspronkelijk_;
        dubbel.setPointSizeF(18); // 24 px at 96 dpi
        QTest::newRow("twice, in points") << dubbel << 2.0;
    }
    void maatVolgtBasisFont() {
        QFETCH(QFont, basis);
        QFETCH(double, schaal);
        // Every expected scale is a base size divided by 12 px, so the test requires the toolkit
        // default to come out at 12 px.
        QCOMPARE(QFontInfo(oorspronkelijk_).pixelSize(), 12);
        QApplication::setFont(basis);
        thema::pasToe(*qApp);
        QCOMPARE(thema::schaal(), schaal);
        // At scale 1.5, body is lround(21) = 21, bodyKlein is 18, titel is 30 and the width
        // threshold is 1080.
        QCOMPARE(thema::letter::body(), std::lround(14 * schaal));
        QCOMPARE(thema::letter::bodyKlein(), std::lround(12 * schaal));
        QCOMPARE(thema::letter::titel(), std::lround(20 * schaal));
        // After the theme is applied, the application font itself carries the body size, so
        // widgets that take the default font scale too.
        QCOMPARE(QApplication::font().pixelSize(), thema::letter::body());
        QCOMPARE(thema::maat::brededrempel(), std::lround(720 * schaal));
        // Applied once more (as a second window or a test does), the scale stays what it was.
        thema::pasToe(*qApp);
        QCOMPARE(thema::schaal(), schaal);
        QCOMPARE(QApplication::font().pixelSize(), thema::letter::body());

        TestApp app(metProfiel);
        QVERIFY(app.home());
        auto* balk = app.home()->findChild<TitelBalk*>();
        QVERIFY(balk);
        // The title bar grows with the scale: 56 px at 1, 84 at 1.5 and 112 at 2.
        QCOMPARE(balk->height(), std::lround(56 * schaal));
        auto* titel = balk->findChild<QLabel*>();
        QVERIFY(titel);
        QCOMPARE(QFontInfo(titel->font()).pixelSize(), thema::letter::titel());
        // Style sheet heights that hold a line grow with it.
        QVERIFY(
            qApp->styleSheet().contains(QStringLiteral("min-height: %1px").arg(thema::maat::rijHoogte())));
    }

    // The check below finds a text that its widget cuts off, and passes one that fits.
    void knipControleVindtAfgekapteTekst() {
        // A self-test of geknipt: first at the natural size, then with each widget shrunk along
        // one axis.
        QWidget ouder;
        auto* label = new QLabel(QStringLiteral("Geleidertemperatuur"), &ouder);
        auto* knop = new QPushButton(QStringLiteral("Berekenen"), &ouder);
        // adjustSize gives each widget its own size hint, so nothing should be reported yet.
        label->adjustSize();
        knop->adjustSize();
        ouder.show();
        QVERIFY(geknipt(&ouder).isEmpty());
        // Halving the label's width and the button's height makes each widget too small along one
        // axis, which gives exactly two lines.
        label->resize(label->width() / 2, label->height());
        knop->resize(knop->width(), knop->height() / 2);
        QCOMPARE(geknipt(&ouder).size(), 2);
    }

    // The screens at 1.5 and 2 times the default font, wide and narrow, in both languages: every
    // label and button is at least as large as its text.
    void schermenKnippenGeenTekst_data() {
        QTest::addColumn<int>("basisPixels");
        QTest::addColumn<QSize>("venster");
        QTest::addColumn<QString>("taal");
        for (int pixels : {12, 18, 24}) {
            // 12, 18 and 24 px give scales of 1, 1.5 and 2.
            const double schaal = pixels / 12.0;
            // Wide: input and results side by side, whatever the scale.
            const QSize breed(static_cast<int>(1100 * schaal), static_cast<int>(760 * schaal));
            const QSize smal(static_cast<int>(480 * schaal), static_cast<int>(760 * schaal));
            for (const char* taal : {"nl", "en"}) {
                QTest::addRow("%dpx wide %s", pixels, taal) << pixels << breed << QString::fromLatin1(taal);
                QTest::addRow("%dpx narrow %s", pixels, taal) << pixels << smal << QString::fromLatin1(taal);
            }
        }
    }
    void schermenKnippenGeenTekst() {
        QFETCH(int, basisPixels);
        QFETCH(QSize, venster);
        QFETCH(QString, taal);
        QFont basis = oorspronkelijk_;
        basis.setPixelSize(basisPixels);
        QApplication::setFont(basis);
        thema::pasToe(*qApp);

        // The window is created at the scaled size, and the language is then set before any screen
        // is checked.
        TestApp app(metNetEnProject, venster);
        app.v().taal.setLocale(taal.toStdString());
        QVERIFY(app.home());
        QCOMPARE(app.home()->isBreed(), venster.width() > thema::maat::brededrempel());
        // A calculation with default input fills the results, so their labels are laid out with
        // real values.
        app.berekening().berekenMet(Invoer{});
        QCoreApplication::processEvents();
        // Events are processed before each check, so layouts triggered by the last step have
        // settled.
        auto kijk = [&](const char* scherm, QWidget* w) {
            QVERIFY2(w, scherm);
            QCoreApplication::processEvents();
            const QStringList fout = geknipt(w);
            QVERIFY2(fout.isEmpty(), qPrintable(QString::fromLatin1(scherm) + QStringLiteral(":\n  ") +
                                                fout.join(QStringLiteral("\n  "))));
        };
        kijk("home", app.home());
        // In the narrow layout, home shows one tab at a time, so the results are checked
        // separately after switching tabs.
        if (venster.width() <= thema::maat::brededrempel()) {
            // Narrow: the results are the second tab.
            app.home()->kiesTab(1);
            kijk("results", app.home());
        }
        kijk("catalogue", openCatalogus(app));
        kijk("projects", openProjecten(app));
        // The navigator returns to its root before the network screen is opened.
        app.venster().navigator().popTotBodem();
        BoomScreen* boom = openBoom(app);
        kijk("network", boom);
        // The tree paints its rows itself: each holds its name and the line under it.
        const int tweeRegels = QFontMetrics(thema::font(thema::letter::body())).height() + 2 +
                               QFontMetrics(thema::font(thema::geschaald(11))).height();
        // geknipt only sees widgets, and these rows are painted by the view. Each row's rectangle
        // must hold the body line, a 2 px gap and the scaled 11 px line.
        QAbstractItemModel* model = boom->lijst()->model();
        // The fixture creates a root and one child, so at least two rows are expected.
        QVERIFY(model->rowCount() >= 2);
        for (int r = 0; r < model->rowCount(); ++r)
            QVERIFY2(boom->lijst()->visualRect(model->index(r, 0)).height() >= tweeRegels,
                     qPrintable(model->index(r, 0).data().toString()));
        app.venster().navigator().popTotBodem();
        // Widgets scheduled for deletion by the pop are destroyed now, so the lookup by name below
        // finds the title bar button that is still live.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* knop = app.vind<QToolButton>("knopCorrectiefactoren");
        QVERIFY(knop);
        knop->click();
        // Clicking the button pushes the correction factors screen, and boven returns the screen
        // on top.
        kijk("correction factors", boven(app));
    }

private:
    // The application font as it was before the theme was first applied.
    QFont oorspronkelijk_;
};

QTEST_MAIN(ThemaTest)
#include "thema_test.moc"
