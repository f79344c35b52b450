/*
 * Drives the three reference screens (correction factors, the calculation explanation and the
 * privacy policy) through a TestApp built with metProfiel. Each screen is opened with its button
 * in the home screen's title bar, and then its widgets are read back by object name. Helpers in
 * the anonymous namespace turn a NaslagTabel into plain strings: a column, the headers, a tooltip,
 * or the row whose first cell matches. Another helper reduces a cell's weight and foreground
 * colour to one word, so data rows can list the expected text and emphasis side by side. Every
 * test builds its own TestApp, so a language or window size set in one does not reach the next.
 * The last tests change the language while a screen is open, check layout at the narrowest window
 * and clipboard copying, and size a bare NaslagTabel outside the application.
 */
#include "berekening/correctiefactoren.h"
#include "l10n/uitleg_localizations.h"
#include "language_provider.h"
#include "screens/correctiefactoren_screen.h"
#include "screens/privacy_screen.h"
#include "screens/uitleg_screen.h"
#include "test_app.h"
#include "thema.h"
#include "util/getal_format.h"
#include "versie.h"
#include "widgets/badge.h"
#include "widgets/naslag_blokken.h"
#include "widgets/naslag_tabel.h"
#include "widgets/navigator.h"
#include "widgets/sectie_card.h"
#include "widgets/titel_balk.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <QVBoxLayout>

using namespace veltrano;
using namespace veltrano::test;

namespace {

// Opens a reference screen with its button in the home screen's title bar, in the given language.
template <class Scherm> Scherm* open(TestApp& app, const char* knop, const char* taal = "nl") {
    // The language is set before the click, so the screen is built in that language from the
    // start; changing it after opening rebuilds the screen instead, as
    // taalwisselBouwtOpenSchermOpnieuw checks.
    app.v().taal.setLocale(taal);
    auto* k = app.vind<QToolButton>(knop);
    // A missing button yields nullptr instead of a click, so a QVERIFY on the result reports it
    // rather than acting on nothing.
    if (!k) return nullptr;
    k->click();
    // The click pushes the screen onto the navigator. The top of its stack is cast to the expected
    // type, so a different screen on top also gives nullptr.
    return qobject_cast<Scherm*>(app.venster().navigator().bovenste());
}

// How a cell stands out: "gewoon" (the table's text colour), "nadruk" (bold, primary: the reference
// row), "primair", "fout" or "tertiair" (that colour, normal weight).
QString nadruk(const NaslagTabel* tabel, int rij, int kolom) {
    // item() is null where no cell was set. That case gets a word of its own, so QCOMPARE prints
    // it instead of the helper dereferencing null.
    const QTableWidgetItem* cel = tabel->item(rij, kolom);
    if (!cel) return QStringLiteral("geen cel");
    const bool vet = cel->font().bold();
    // NoBrush means the cell sets no foreground of its own and draws in the table's text colour.
    // Only its weight then tells it apart.
    if (cel->foreground().style() == Qt::NoBrush)
        return vet ? QStringLiteral("vet") : QStringLiteral("gewoon");
    const QColor kleur = cel->foreground().color();
    // The primary colour is checked before weight, so primary splits in two: bold primary is the
    // reference row's "nadruk" and plain primary is "primair".
    if (kleur == thema::kleur::primair) return vet ? QStringLiteral("nadruk") : QStringLiteral("primair");
    // Bold in any other colour is named with its colour code (for example "vet #rrggbb"), so a
    // bold error cell never passes as the plain "fout".
    if (vet) return QStringLiteral("vet ") + kleur.name();
    if (kleur == thema::kleur::fout) return QStringLiteral("fout");
    if (kleur == thema::kleur::tertiair) return QStringLiteral("tertiair");
    // A colour outside the three theme colours falls back to its name, so a failing compare shows
    // exactly what the cell had.
    return kleur.name();
}

// The row whose first cell reads `sleutel`; -1 when there is none.
int rijMet(const NaslagTabel* tabel, const QString& sleutel) {
    // Column 0 is compared as displayed text, so "1.0" does not match "1.00". The first matching
    // row wins.
    for (int r = 0; r < tabel->rowCount(); ++r) {
        if (tabel->tekst(r, 0) == sleutel) return r;
    }
    return -1;
}

// Column k top to bottom, as shown text, so a whole column can be compared against one
// QStringList.
QStringList kolom(const NaslagTabel* tabel, int k) {
    QStringList uit;
    for (int r = 0; r < tabel->rowCount(); ++r)
        uit << tabel->tekst(r, k);
    return uit;
}

// Header captions in column order, with any line break inside a caption kept, for example "PVC\n70
// °C".
QStringList koppen(const NaslagTabel* tabel) {
    QStringList uit;
    for (int k = 0; k < tabel->columnCount(); ++k)
        uit << tabel->horizontalHeaderItem(k)->text();
    return uit;
}

// Returns the header's tooltip. A column without one gives an empty QString, which the stacking
// table's third column relies on.
QString tip(const NaslagTabel* tabel, int k) {
    return tabel->horizontalHeaderItem(k)->toolTip();
}

// Every formula box of a widget as "formula | explanation".
QStringList formules(const QWidget* ouder) {
    // Searches all descendants, not only direct children, so a section card's nested formula boxes
    // are included, in the order findChildren returns them.
    QStringList uit;
    for (const FormuleVak* vak : ouder->findChildren<FormuleVak*>())
        uit << vak->formule() + QStringLiteral(" | ") + vak->uitleg();
    return uit;
}

// Every QLabel below the widget at any depth. The privacy test relies on this to count exactly two
// labels in the contact section.
QStringList labelTeksten(const QWidget* ouder) {
    QStringList uit;
    for (const QLabel* label : ouder->findChildren<QLabel*>())
        uit << label->text();
    return uit;
}

} // namespace

class NaslagTest : public QObject {
    Q_OBJECT

private slots:
    // The theme is applied to the application once, before any screen is built, so the tables are
    // drawn in the same thema colours that nadruk() compares against.
    void initTestCase() { thema::pasToe(*qApp); }

    // ---- correction factor tables ----

    void temperatuurtabel_data() {
        // Each row gives a temperature, its PVC and XLPE factors as shown, and the emphasis
        // expected on each factor cell.
        QTest::addColumn<QString>("theta");
        QTest::addColumn<QString>("pvc");
        QTest::addColumn<QString>("xlpe");
        QTest::addColumn<QString>("pvcNadruk");
        QTest::addColumn<QString>("xlpeNadruk");
        // At 10 °C both factors (1.225 and 1.155) are marked in the primary colour.
        QTest::newRow("10") << "10"
                            << "1.225"
                            << "1.155"
                            << "primair"
                            << "primair";
        // Row 25 shows where marking stops: 1.061 is above 1.05 and marked, 1.041 is not and stays
        // plain.
        QTest::newRow("25: only above 1.05 stands out") << "25"
                                                        << "1.061"
                                                        << "1.041"
                                                        << "primair"
                                                        << "gewoon";
        // At 30 °C both factors are exactly 1.000. This is the reference row, bold in the primary
        // colour.
        QTest::newRow("30: reference") << "30"
                                       << "1.000"
                                       << "1.000"
                                       << "nadruk"
                                       << "nadruk";
        // At 45 °C PVC's 0.791 is drawn in the error colour while XLPE's 0.866 stays plain.
        QTest::newRow("45") << "45"
                            << "0.791"
                            << "0.866"
                            << "fout"
                            << "gewoon";
        QTest::newRow("60") << "60"
                            << "0.500"
                            << "0.707"
                            << "fout"
                            << "fout";
        // From 65 °C on the PVC column holds a dash drawn plainly, while XLPE still has factors,
        // marked as errors.
        QTest::newRow("65") << "65"
                            << "—"
                            << "0.645"
                            << "gewoon"
                            << "fout";
        QTest::newRow("70") << "70"
                            << "—"
                            << "0.577"
                            << "gewoon"
                            << "fout";
        QTest::newRow("75") << "75"
                            << "—"
                            << "0.500"
                            << "gewoon"
                            << "fout";
        QTest::newRow("80") << "80"
                            << "—"
                            << "0.408"
                            << "gewoon"
                            << "fout";
    }
    void temperatuurtabel() {
        QFETCH(QString, theta);
        QFETCH(QString, pvc);
        QFETCH(QString, xlpe);
        QFETCH(QString, pvcNadruk);
        QFETCH(QString, xlpeNadruk);
        TestApp app(metProfiel);
        auto* scherm = open<CorrectiefactorenScreen>(app, "knopCorrectiefactoren");
        QVERIFY(scherm);
        auto* tabel = scherm->findChild<NaslagTabel*>("tabelTemperatuur");
        QVERIFY(tabel);
        // Fifteen rows from 10 to 80 °C means steps of 5 degrees: (80 − 10) / 5 + 1 = 15.
        QCOMPARE(tabel->rowCount(), 15);
        QCOMPARE(kolom(tabel, 0).first(), QString("10"));
        QCOMPARE(kolom(tabel, 0).last(), QString("80"));
        // Rows are found by their temperature text, not by index, so the data rows do not depend
        // on row positions.
        const int rij = rijMet(tabel, theta);
        QVERIFY(rij >= 0);
        QCOMPARE(tabel->tekst(rij, 1), pvc);
        QCOMPARE(tabel->tekst(rij, 2), xlpe);
        QCOMPARE(nadruk(tabel, rij, 1), pvcNadruk);
        QCOMPARE(nadruk(tabel, rij, 2), xlpeNadruk);
        // The temperature cell itself stands out only in the 30 °C reference row. Every other row
        // leaves it plain.
        QCOMPARE(nadruk(tabel, rij, 0), theta == "30" ? QString("nadruk") : QString("gewoon"));
    }

    void kolomkoppenEnTips() {
        TestApp app(metProfiel);
        auto* scherm = open<CorrectiefactorenScreen>(app, "knopCorrectiefactoren", "en");
        QVERIFY(scherm);
        // The English title keeps the standard's reference after the long dash with two spaces on
        // either side, exactly as compared.
        QCOMPARE(scherm->titelBalk()->titel(), QString("Correction Factors  —  IEC 60364-5-52"));
        auto* temperatuur = scherm->findChild<NaslagTabel*>("tabelTemperatuur");
        // English captions keep their symbols and the line break between name and unit.
        QCOMPARE(koppen(temperatuur), QStringList({"θ_omg\n(°C)", "PVC\n70 °C", "XLPE\n90 °C"}));
        QCOMPARE(tip(temperatuur, 0), QString("Ambient Temperature"));
        QCOMPARE(tip(temperatuur, 2), QString("XLPE/EPR insulation, max. conductor temperature 90 °C"));
        // Numbers to the right, text to the left.
        QCOMPARE(temperatuur->item(0, 1)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
        auto* grond = scherm->findChild<NaslagTabel*>("tabelGrond");
        QCOMPARE(grond->item(0, 2)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
        auto* stapeling = scherm->findChild<NaslagTabel*>("tabelStapeling");
        QCOMPARE(koppen(stapeling), QStringList({"n lagen", "f_stapel", "% van I_z0"}));
        // The stacking table's percentage column has no tooltip, so tip() returns an empty string
        // here.
        QCOMPARE(tip(stapeling, 2), QString());
        // The basis column is captioned with the first word of its tooltip.
        auto* harm = scherm->findChild<NaslagTabel*>("tabelHarmonischen");
        // The third caption "Current" is the first word of its tooltip "Current used as basis for
        // cable selection".
        QCOMPARE(koppen(harm), QStringList({"h₃\n(%)", "f_harm", "Current", "I_N / I_fase"}));
        QCOMPARE(tip(harm, 2), QString("Current used as basis for cable selection"));
    }

    // The grouping and stacking tables hold the engine's own factors, and those are IEC's.
    void bundelingEnStapelingVanDeRekenkern() {
        TestApp app(metProfiel);
        auto* scherm = open<CorrectiefactorenScreen>(app, "knopCorrectiefactoren");
        auto* bundeling = scherm->findChild<NaslagTabel*>("tabelBundeling");
        auto* stapeling = scherm->findChild<NaslagTabel*>("tabelStapeling");
        QVERIFY(bundeling && stapeling);
        // Group counts run 1 to 9 and then jump to 12, 16 and 20, giving twelve rows.
        QCOMPARE(kolom(bundeling, 0),
                 QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "12", "16", "20"}));
        QCOMPARE(kolom(bundeling, 1), QStringList({"1.00", "0.80", "0.70", "0.65", "0.60", "0.57", "0.54",
                                                   "0.52", "0.50", "0.45", "0.41", "0.38"}));
        // The percentage column is the factor times one hundred: 0.80 reads "80 %" and 0.70 reads
        // "70 %".
        QCOMPARE(kolom(bundeling, 2).mid(0, 3), QStringList({"100 %", "80 %", "70 %"}));
        QCOMPARE(kolom(stapeling, 1), QStringList({"1.00", "0.87", "0.79", "0.72", "0.66", "0.61", "0.57",
                                                   "0.53", "0.50", "0.47"}));
        QCOMPARE(kolom(stapeling, 2).last(), QString("47 %"));
        // Each shown grouping factor must equal the engine's fHorizontaalBundeling for that row's
        // count, passed through vast with 2. The table therefore cannot drift from the
        // calculation.
        for (int r = 0; r < bundeling->rowCount(); ++r) {
            const int n = bundeling->tekst(r, 0).toInt();
            QCOMPARE(bundeling->tekst(r, 1),
                     QString::fromStdString(vast(Correctiefactoren::fHorizontaalBundeling(n), 2)));
        }
        // Stacking rows are indexed by layer count from one: row r holds r + 1 layers, so row 0 is
        // a single layer at 1.00.
        for (int r = 0; r < stapeling->rowCount(); ++r)
            QCOMPARE(stapeling->tekst(r, 1),
                     QString::fromStdString(vast(Correctiefactoren::fVerticalStapeling(r + 1), 2)));
        // The first row of each table is the reference. In stacking even the percentage cell is
        // emphasised, while the second row's factor stays plain.
        QCOMPARE(nadruk(bundeling, 0, 1), QString("nadruk"));
        QCOMPARE(nadruk(stapeling, 0, 2), QString("nadruk"));
        QCOMPARE(nadruk(stapeling, 1, 1), QString("gewoon"));
    }

    void grondtabel_data() {
        // The soil description is the only translated column, so each language row gives just that
        // text.
        QTest::addColumn<QString>("taal");
        QTest::addColumn<QString>("grondsoort");
        QTest::newRow("nl") << "nl"
                            << "Gemiddeld droge grond";
        QTest::newRow("en") << "en"
                            << "Moderately dry soil";
    }
    void grondtabel() {
        QFETCH(QString, taal);
        QFETCH(QString, grondsoort);
        TestApp app(metProfiel);
        auto* scherm = open<CorrectiefactorenScreen>(app, "knopCorrectiefactoren", qPrintable(taal));
        auto* grond = scherm->findChild<NaslagTabel*>("tabelGrond");
        QVERIFY(grond);
        // The depth and factor columns are the same in both languages. Only column 2 switches.
        QCOMPARE(kolom(grond, 0), QStringList({"0.5", "0.7", "1.0", "1.2", "1.5", "2.0", "2.5"}));
        QCOMPARE(kolom(grond, 1), QStringList({"1.28", "1.13", "1.00", "0.94", "0.86", "0.76", "0.68"}));
        const int rij = rijMet(grond, "1.2");
        QCOMPARE(grond->tekst(rij, 2), grondsoort);
        // The row reading "1.0", with factor 1.00, is the reference and stands out; the 1.2 row
        // does not.
        QCOMPARE(nadruk(grond, rijMet(grond, "1.0"), 1), QString("nadruk"));
        QCOMPARE(nadruk(grond, rij, 1), QString("gewoon"));
    }

    void harmonischentabel_data() {
        // Each row gives the third-harmonic share, its factor, the current used as basis, the
        // neutral-to-phase ratio, and one emphasis expected on every cell of that row.
        QTest::addColumn<QString>("h3");
        QTest::addColumn<QString>("fHarm");
        QTest::addColumn<QString>("grondslag");
        QTest::addColumn<QString>("verhouding");
        QTest::addColumn<QString>("rijNadruk");
        // With no third harmonic there is no ratio to show, only a dash.
        QTest::newRow("0") << "0"
                           << "1.00"
                           << "fasestroom"
                           << "—"
                           << "nadruk";
        // The expected ratios are three times h₃: 15 % gives 0.45, 20 % gives 0.60 and 33 % gives
        // 0.99.
        QTest::newRow("15") << "15"
                            << "1.00"
                            << "fasestroom"
                            << "0.45"
                            << "nadruk";
        QTest::newRow("20") << "20"
                            << "0.86"
                            << "fasestroom"
                            << "0.60"
                            << "gewoon";
        // 33 is a boundary zone drawn in the tertiary colour, the same as 45. The legend's third
        // entry names these zones.
        QTest::newRow("33") << "33"
                            << "0.86"
                            << "fasestroom"
                            << "0.99"
                            << "tertiair";
        // From 35 the neutral current is the basis. The ratio 1.05 rises above one and the row is
        // drawn in the error colour.
        QTest::newRow("35") << "35"
                            << "0.86"
                            << "nulpuntsstroom"
                            << "1.05"
                            << "fout";
        QTest::newRow("45") << "45"
                            << "0.86"
                            << "nulpuntsstroom"
                            << "1.35"
                            << "tertiair";
        // From 50 the factor returns to 1.00 while the neutral current still governs. At 100 % the
        // ratio is 3.00.
        QTest::newRow("50") << "50"
                            << "1.00"
                            << "nulpuntsstroom"
                            << "1.50"
                            << "fout";
        QTest::newRow("100") << "100"
                             << "1.00"
                             << "nulpuntsstroom"
                             << "3.00"
                             << "fout";
    }
    void harmonischentabel() {
        QFETCH(QString, h3);
        QFETCH(QString, fHarm);
        QFETCH(QString, grondslag);
        QFETCH(QString, verhouding);
        QFETCH(QString, rijNadruk);
        TestApp app(metProfiel);
        auto* scherm = open<CorrectiefactorenScreen>(app, "knopCorrectiefactoren");
        auto* harm = scherm->findChild<NaslagTabel*>("tabelHarmonischen");
        QVERIFY(harm);
        // The table has 14 rows; the data rows check only a selection of them by their h₃ text.
        QCOMPARE(harm->rowCount(), 14);
        const int rij = rijMet(harm, h3);
        QVERIFY(rij >= 0);
        QCOMPARE(harm->tekst(rij, 1), fHarm);
        QCOMPARE(harm->tekst(rij, 2), grondslag);
        QCOMPARE(harm->tekst(rij, 3), verhouding);
        // Here emphasis belongs to the whole row, so every column of the chosen row must give the
        // same word.
        for (int k = 0; k < harm->columnCount(); ++k)
            QCOMPARE(nadruk(harm, rij, k), rijNadruk);
    }

    void harmonischenLegenda() {
        TestApp app(metProfiel);
        auto* scherm = open<CorrectiefactorenScreen>(app, "knopCorrectiefactoren", "en");
        QStringList teksten;
        // Legend items are found as legenda_0 to legenda_3, each holding a child label named
        // "tekst" with the entry's text.
        for (int i = 0; i < 4; ++i) {
            auto* item = scherm->findChild<QWidget*>(QStringLiteral("legenda_%1").arg(i));
            QVERIFY(item);
            teksten << item->findChild<QLabel*>("tekst")->text();
        }
        QCOMPARE(teksten,
                 QStringList({"h₃ ≤ 15%  f=1.00  phase current", "h₃ 15–33%  f=0.86  phase current",
                              "h₃ = 33% / 45%  boundary zones", "h₃ > 33%  neutral current governing"}));
    }

    // In English the profile names are translated while the other captions stay Dutch.
    void cyclischeTabelEngels() {
        TestApp app(metProfiel);
        auto* scherm = open<CorrectiefactorenScreen>(app, "knopCorrectiefactoren", "en");
        auto* cyclisch = scherm->findChild<NaslagTabel*>("tabelCyclisch");
        QVERIFY(cyclisch);
        // Only the first caption is translated; the other three keep their Dutch words next to the
        // symbols.
        QCOMPARE(koppen(cyclisch),
                 QStringList({"Profile", "Piek\nI/Imax", "μ\n(gem. Yi)", "M\n(indicatief)"}));
        QCOMPARE(kolom(cyclisch, 0),
                 QStringList({"Continuous (1.0)", "IEC day profile", "Night-peak", "Low (0.5 max)"}));
        QCOMPARE(kolom(cyclisch, 1), QStringList({"1.00", "1.00", "1.00", "0.50"}));
        // The μ column shows three decimals, while the peak and M columns show two.
        QCOMPARE(kolom(cyclisch, 2), QStringList({"1.000", "0.378", "0.250", "0.094"}));
        QCOMPARE(kolom(cyclisch, 3), QStringList({"1.00", "1.12", "1.18", "1.41"}));
        // The continuous profile's M of 1.00 is the reference cell. The IEC day profile's M is
        // plain.
        QCOMPARE(nadruk(cyclisch, 0, 3), QString("nadruk"));
        QCOMPARE(nadruk(cyclisch, 1, 3), QString("gewoon"));
        // The parameter rows are named by position. parameter_0 is the load profile, and its value
        // keeps the decimal comma in English.
        auto* profiel = scherm->findChild<LabelWaardeRij*>("parameter_0");
        QCOMPARE(profiel->label(), QString("Load profile"));
        QCOMPARE(profiel->waarde(), QString("24 load profile  I/Imax  (0,0 – 1,0)"));
        QCOMPARE(scherm->findChild<LabelWaardeRij*>("parameter_6")->waarde(), QString("Touching or spaced"));
        // The cyclic section's note is informational, not a warning.
        QCOMPARE(scherm->findChild<NootVak*>("nootCyclisch")->isWaarschuwing(), false);
    }

    // ---- explanation ----

    void uitlegVeertienSectiesInVolgorde() {
        TestApp app(metProfiel);
        auto* scherm = open<UitlegScreen>(app, "knopUitleg");
        QVERIFY(scherm);
        QStringList titels;
        for (const SectieCard* kaart : scherm->findChildren<SectieCard*>())
            titels << kaart->titel();
        // There are fourteen section cards. Titles are checked at the first, second, fifth, ninth
        // and last positions, in findChildren order.
        QCOMPARE(titels.size(), 14);
        QCOMPARE(titels.first(), QString("Berekeningsvolgorde"));
        QCOMPARE(titels[1], QString("Stap 1 — Stroom bepalen"));
        QCOMPARE(titels[4], QString("Stap 2b — Hogere harmonischen  (NEN 1010 Bijlage 52.E.1)"));
        QCOMPARE(titels[8], QString("Thermische kern — doorsnede vanuit IEC 60287"));
        QCOMPARE(titels.last(), QString("Stap 8 — Eindoordeel"));
    }

    // The overview's first description is English in Dutch mode too; its badges carry the step labels.
    void overzichtStap1() {
        TestApp app(metProfiel);
        auto* scherm = open<UitlegScreen>(app, "knopUitleg");
        // Name and description labels use the step label as suffix, so step 1's are stapNaam_1 and
        // stapOmschrijving_1.
        QCOMPARE(scherm->findChild<QLabel*>("stapNaam_1")->text(), QString("Valideer invoer"));
        QCOMPARE(scherm->findChild<QLabel*>("stapOmschrijving_1")->text(),
                 QString("U, I/P, L, temperatures"));
        // Badges are named after their step label, so step 2a's badge is stap_2a and shows "2a".
        QCOMPARE(scherm->findChild<Badge*>("stap_2a")->teken(), QString("2a"));
        QCOMPARE(scherm->findChild<QLabel*>("stapNaam_2")->text(), QString("Correctiefactoren"));
        QCOMPARE(scherm->findChild<QLabel*>("stapOmschrijving_7")->text(), QString("ΔT = (Ik²·t)/(k²·A²)"));
        // Eleven badges, one for each overview step: 1, 2, 2a, 2b, 3 to 7, 7b and 8.
        QCOMPARE(scherm->findChildren<Badge*>().size(), 11);
    }

    // In English the titles, keyed formulas and notes switch; the unkeyed explanations, table cells and
    // criterion descriptions stay Dutch.
    void engelsMetNederlandseVasteTeksten() {
        TestApp app(metProfiel);
        auto* scherm = open<UitlegScreen>(app, "knopUitleg", "en");
        QCOMPARE(scherm->titelBalk()->titel(), QString("Calculation Method  —  IEC 60364 / NEN 1010"));
        auto* spanningsval = scherm->findChild<SectieCard*>("sectieSpanningsval");
        QCOMPARE(spanningsval->titel(), QString("Step 5 — Voltage Drop  (IEC 60364-5-52 §525)"));
        // contains rather than an exact compare, because the section holds more formulas. This
        // one's explanation after " | " stays Dutch.
        QVERIFY(formules(spanningsval)
                    .contains("AC 3-fase:   ΔU = √3 · I · L · (R·cosφ + X·sinφ) | Factor √3 voor "
                              "lijn-naar-lijn spanning"));
        auto* stroom = scherm->findChild<SectieCard*>("sectieStroom");
        // The current section's formulas are all keyed, so all three explanations switch to
        // English, in order.
        QCOMPARE(formules(stroom),
                 QStringList(
                     {"AC 1-phase / 3-phase:  I = P / (U · cosφ)   [A] | Active power P in watts, voltage U "
                      "in volts, power factor cosφ",
                      "DC:                  I = P / U             [A] | For DC no cosφ; power factor = 1",
                      "Direct input:        I = entered value [A] | When current is entered directly "
                      "instead of power"}));
        auto* diameters = scherm->findChild<NaslagTabel*>("tabelDiameters");
        QCOMPARE(koppen(diameters), QStringList({"Cores", "Factor vs. 3-core", "Note"}));
        // Table cells stay Dutch and keep the decimal comma even in English, so row 4 reads
        // "1,20".
        QCOMPARE(diameters->tekst(0, 2), QString("Singel — ronde kabel, kleinste omtrek"));
        QCOMPARE(diameters->tekst(4, 1), QString("1,20"));
        auto* eindoordeel = scherm->findChild<SectieCard*>("sectieEindoordeel");
        QCOMPARE(eindoordeel->findChild<QLabel*>("criterium_0")->text(), QString("I_z ≥ I/n"));
        QCOMPARE(eindoordeel->findChild<QLabel*>("omschrijving_0")->text(),
                 QString("Kabel draagt de belastingsstroom"));
        // Exactly six criteria: criterium_5 exists and criterium_6 does not.
        QVERIFY(eindoordeel->findChild<QWidget*>("criterium_5"));
        QVERIFY(!eindoordeel->findChild<QWidget*>("criterium_6"));
        auto* harm = scherm->findChild<NaslagTabel*>("tabelHarmonischen");
        // This harmonics table is the explanation's own: three columns and four zones, unlike the
        // fourteen-row table on the correction factor screen.
        QCOMPARE(koppen(harm), QStringList({"h₃ (% of I_phase)", "Basis", "f_harm"}));
        QCOMPARE(kolom(harm, 1),
                 QStringList({"phase current", "phase current", "neutral current", "neutral current"}));
        QCOMPARE(kolom(harm, 0), QStringList({"0 – 15 %", "15 – 33 %", "33 – 45 %", "> 45 %"}));
        QCOMPARE(kolom(harm, 2), QStringList({"1,00", "0,86", "0,86", "1,00"}));
    }

    // The zone texts hold two lines; their rows show them on one, after the zone as label.
    void zoneRijenOpEenRegel_data() {
        QTest::addColumn<QString>("taal");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("waarde");
        // The label is the zone text's first part up to and including the colon. The value repeats
        // that part before the rest, all on one line.
        QTest::newRow("nl 1")
            << "nl"
            << "harmZone1"
            << "h₃ = 15–33%:"
            << "h₃ = 15–33%: Kabel heeft 14% minder capaciteit (f=0,86), maar fasestroom blijft "
               "maatgevend";
        QTest::newRow("en 2") << "en"
                              << "harmZone2"
                              << "h₃ = 33–45%:"
                              << "h₃ = 33–45%: Neutral current is governing AND 14% capacity reduction";
        QTest::newRow("en 3")
            << "en"
            << "harmZone3"
            << "h₃ > 45%:"
            << "h₃ > 45%: Neutral current governing; no additional reduction (N-conductor limits)";
        // The temperature row's value does not repeat its label. It holds only the second line,
        // the formula.
        QTest::newRow("temperature") << "nl"
                                     << "tempStijgingGeleider"
                                     << "Geleidertemperatuur:"
                                     << "T_gel = θ_omg + ΔT  ≤  T_max isolatie";
    }
    void zoneRijenOpEenRegel() {
        QFETCH(QString, taal);
        QFETCH(QString, naam);
        QFETCH(QString, label);
        QFETCH(QString, waarde);
        TestApp app(metProfiel);
        auto* scherm = open<UitlegScreen>(app, "knopUitleg", qPrintable(taal));
        auto* rij = scherm->findChild<LabelWaardeRij*>(naam);
        QVERIFY(rij);
        QCOMPARE(rij->label(), label);
        QCOMPARE(rij->waarde(), waarde);
    }

    // The few figures of the explanation that the engine holds come from it and read as written.
    void vasteTabellenUitDeRekenkern() {
        TestApp app(metProfiel);
        auto* scherm = open<UitlegScreen>(app, "knopUitleg");
        auto* k = scherm->findChild<NaslagTabel*>("tabelKWaarden");
        // The k table gives one k per conductor and insulation pair, four rows in all. Conductor
        // names are not compared here.
        QCOMPARE(koppen(k), QStringList({"Geleider", "Isolatie", "k"}));
        QCOMPARE(kolom(k, 1),
                 QStringList({"PVC (70°C)", "XLPE/EPR (90°C)", "PVC (70°C)", "XLPE/EPR (90°C)"}));
        QCOMPARE(kolom(k, 2), QStringList({"115", "143", "76", "94"}));
        auto* gg = scherm->findChild<NaslagTabel*>("tabelGg");
        QCOMPARE(koppen(gg), QStringList({"In (A)", "t ≤ 0,2 s", "t ≤ 0,4 s", "t ≤ 1 s", "t ≤ 5 s"}));
        // Nine ratings. Rows 7 and 8 are the 63 and 80 ratings, checked across all five time
        // columns.
        QCOMPARE(gg->rowCount(), 9);
        QCOMPARE(kolom(gg, 0), QStringList({"10", "16", "20", "25", "32", "40", "50", "63", "80"}));
        const QStringList rij63{"63", "860", "540", "315", "160"};
        const QStringList rij80{"80", "1150", "720", "420", "215"};
        for (int kol = 0; kol < 5; ++kol) {
            QCOMPARE(gg->tekst(7, kol), rij63[kol]);
            QCOMPARE(gg->tekst(8, kol), rij80[kol]);
        }
        auto* ia = scherm->findChild<NaslagTabel*>("tabelIa");
        QCOMPARE(kolom(ia, 1), QStringList({"5 × In", "10 × In", "20 × In", "direct opgeven"}));
        auto* kortsluit = scherm->findChild<SectieCard*>("sectieKortsluit");
        QStringList grenzen;
        // Label and value are joined without a separator, so the label's own padding and spacing
        // show in the expected strings.
        for (const LabelWaardeRij* rij : kortsluit->findChildren<LabelWaardeRij*>())
            grenzen << rij->label() + rij->waarde();
        QCOMPARE(grenzen, QStringList({"PVC:    T_max,ks =160 °C", "XLPE/EPR: T_max,ks =250 °C"}));
        // The diffusivity table is the explanation's own, as written.
        auto* diffusiviteit = scherm->findChild<NaslagTabel*>("tabelDiffusiviteit");
        // Decimal commas here mean these figures are written in the explanation itself, not
        // formatted by the engine like the factor tables.
        QCOMPARE(kolom(diffusiviteit, 1), QStringList({"1,0", "0,5", "0,4", "0,3", "0,25"}));
    }

    void notenWaarschuwingOfInformatie() {
        TestApp app(metProfiel);
        auto* scherm = open<UitlegScreen>(app, "knopUitleg");
        // Collects each note's warning flag within one section, so every expected list fixes both
        // the number of notes and their order.
        auto noten = [&](const char* sectie) {
            QList<bool> uit;
            for (const NootVak* noot : scherm->findChild<SectieCard*>(sectie)->findChildren<NootVak*>())
                uit << noot->isWaarschuwing();
            return uit;
        };
        QCOMPARE(noten("sectieCorrectiefactoren"), QList<bool>({true}));
        // The catalogue section holds three notes, only the last of them a warning.
        QCOMPARE(noten("sectieCatalogus"), QList<bool>({false, false, true}));
        QCOMPARE(noten("sectieThermisch"), QList<bool>({false, true, false}));
        QCOMPARE(noten("sectieTemperatuur"), QList<bool>({true}));
        QCOMPARE(noten("sectieEindoordeel"), QList<bool>({false}));
    }

    // At the narrowest window the page scrolls only up and down, in both languages: the overview puts
    // each description under its step once the three columns do not fit, and a table scrolls inside
    // its own card. A reference such as "B.52.4/B.52.5" offers no place for a line break, and the text
    // reads as written.
    void smalZonderZijwaartsScrollen_data() {
        QTest::addColumn<QString>("taal");
        QTest::newRow("nl") << "nl";
        QTest::newRow("en") << "en";
    }
    void smalZonderZijwaartsScrollen() {
        QFETCH(QString, taal);
        // 360 by 700 is the narrowest window. The size is given to TestApp and the window resized
        // to it again.
        TestApp app(metProfiel, {360, 700});
        app.venster().resize(360, 700);
        auto* scherm = open<UitlegScreen>(app, "knopUitleg", qPrintable(taal));
        QVERIFY(scherm);
        QScrollArea* vak = scherm->scrollVak();
        // QTRY waits for layout to settle. A vertical range above zero shows the page is taller
        // than the viewport and does scroll.
        QTRY_VERIFY(vak->verticalScrollBar()->maximum() > 0);
        // A horizontal maximum of 0 means no sideways scrolling at all, in either language.
        QCOMPARE(vak->horizontalScrollBar()->maximum(), 0);
        QVERIFY2(
            vak->widget()->width() <= vak->viewport()->width(),
            qPrintable(QStringLiteral("%1 > %2").arg(vak->widget()->width()).arg(vak->viewport()->width())));
        // Every card within the column.
        for (const SectieCard* kaart : scherm->findChildren<SectieCard*>()) {
            // Each card's top-left is mapped into viewport coordinates, and its right edge must
            // fall inside the viewport's width.
            const QRect plek(kaart->mapTo(vak->viewport(), QPoint(0, 0)), kaart->size());
            QVERIFY2(plek.right() < vak->viewport()->width(), qPrintable(kaart->objectName()));
        }
        // The overview's steps and the final criteria get at least what their texts need: each
        // description beside its name or, where the columns do not fit, under it.
        QList<std::pair<QString, QString>> paren;
        // The eleven overview steps and six final criteria give seventeen name and description
        // pairs.
        for (const char* stap : {"1", "2", "2a", "2b", "3", "4", "5", "6", "7", "7b", "8"})
            paren.append({QStringLiteral("stapNaam_") + stap, QStringLiteral("stapOmschrijving_") + stap});
        for (int i = 0; i < 6; ++i)
            paren.append({QStringLiteral("criterium_%1").arg(i), QStringLiteral("omschrijving_%1").arg(i)});
        for (const auto& [naamNaam, omschrijvingNaam] : paren) {
            auto* naam = scherm->findChild<QLabel*>(naamNaam);
            auto* omschrijving = scherm->findChild<QLabel*>(omschrijvingNaam);
            QVERIFY2(naam && omschrijving, qPrintable(naamNaam));
            // QTRY lets pending layout passes run before judging. minimumSizeHint is the width the
            // label's text needs.
            QTRY_VERIFY2(omschrijving->width() >= omschrijving->minimumSizeHint().width(),
                         qPrintable(naamNaam));
            QVERIFY2(naam->width() >= naam->minimumSizeHint().width(), qPrintable(naamNaam));
            // Beside means the description starts right of the name's right edge. Under means the
            // same x, with its top at or below the name's bottom.
            const bool ernaast = omschrijving->x() > naam->x() + naam->width();
            const bool eronder =
                omschrijving->x() == naam->x() && omschrijving->y() >= naam->y() + naam->height();
            QVERIFY2(ernaast || eronder, qPrintable(naamNaam));
        }
        auto* naam = scherm->findChild<QLabel*>("stapNaam_7b");
        auto* omschrijving = scherm->findChild<QLabel*>("stapOmschrijving_7b");

        // A wide window shows name and description side by side again.
        app.venster().resize(1000, 700);
        // At 1000 wide, step 7b's description is expected beside its name again once layout
        // settles.
        QTRY_VERIFY(omschrijving->x() > naam->x() + naam->width());

        // The expected intro comes from the localisation for the test's language, so the check
        // follows the text as written.
        const QString intro = QString::fromUtf8(UitlegLocalizations(taal.toStdString()).kabelkeuzeIntro());
        const QLabel* label = nullptr;
        for (const QLabel* l : scherm->findChild<SectieCard*>("sectieKabelkeuze")->findChildren<QLabel*>()) {
            QString gelezen = l->text();
            // Word joiners (U+2060) are removed and non-breaking spaces made plain before
            // comparing, so a label that inserts them still matches its source text.
            gelezen.remove(QChar(0x2060)).replace(QChar(0x00A0), QLatin1Char(' '));
            if (gelezen == intro) label = l;
        }
        QVERIFY2(label, qPrintable(intro));
        const QString tekst = label->text();
        // The reference, perhaps with invisible joiners between its characters.
        QString patroon;
        // Each character is escaped and followed by an optional U+2060, so the reference matches
        // with or without joiners between its characters.
        for (QChar c : QStringLiteral("B.52.4/B.52.5"))
            patroon += QRegularExpression::escape(QString(c)) + QStringLiteral("\u2060?");
        const QRegularExpressionMatch token = QRegularExpression(patroon).match(tekst);
        QVERIFY2(token.hasMatch(), qPrintable(tekst));
        QTextBoundaryFinder grens(QTextBoundaryFinder::Line, tekst);
        // Positions from one past the token's start up to its last character are checked. A break
        // before the token is allowed, but none inside it.
        for (qsizetype plek = token.capturedStart() + 1; plek < token.capturedEnd(); ++plek) {
            grens.setPosition(plek);
            QVERIFY2(!grens.isAtBoundary(),
                     qPrintable(QStringLiteral("break at %1").arg(plek - token.capturedStart())));
        }
    }

    // ---- privacy ----

    void privacy_data() {
        QTest::addColumn<QString>("taal");
        QTest::addColumn<QStringList>("bullets1");
        QTest::addColumn<QStringList>("bullets2");
        QTest::addColumn<QString>("kop1");
        QTest::addColumn<QString>("contact");
        // Each language gives the bullets of sections 1 and 2, section 1's heading, and the start
        // of the contact text up to the address.
        QTest::newRow("nl") << "nl" << QStringList{"Naam",           "E-mailadres",
                                                   "Telefoonnummer", "Locatiegegevens",
                                                   "IP-adres",       "Accountinformatie"}
                            << QStringList{"analytics- of trackingdiensten", "advertentienetwerken",
                                           "cookies of vergelijkbare technologieën",
                                           "externe servers voor gegevensopslag"}
                            << "1. Geen verzameling van persoonsgegevens"
                            << "Als u vragen heeft over deze Privacy Policy, kunt u contact opnemen via:\n\n"
                               "Ontwikkelaar: Halvera\nE-mail: ";
        QTest::newRow("en") << "en" << QStringList{"Name",          "Email address", "Phone number",
                                                   "Location data", "IP address",    "Account information"}
                            << QStringList{"analytics or tracking services", "advertising networks",
                                           "cookies or similar technologies",
                                           "external servers for data storage"}
                            << "1. No Collection of Personal Data"
                            << "If you have questions about this Privacy Policy, you can contact us via:\n\n"
                               "Developer: Halvera\nEmail: ";
    }
    void privacy() {
        QFETCH(QString, taal);
        QFETCH(QStringList, bullets1);
        QFETCH(QStringList, bullets2);
        QFETCH(QString, kop1);
        QFETCH(QString, contact);
        TestApp app(metProfiel);
        auto* scherm = open<PrivacyScreen>(app, "knopPrivacy", qPrintable(taal));
        QVERIFY(scherm);
        // The same in both languages.
        QCOMPARE(scherm->titelBalk()->titel(), QString("Privacy Policy"));
        // The title bar and page heading read "Privacy Policy" in Dutch mode too.
        QCOMPARE(scherm->findChild<QLabel*>("privacyKop")->text(), QString("Privacy Policy"));
        auto* sectie7 = scherm->findChild<QWidget*>("sectie_7");
        QCOMPARE(sectie7->findChild<QLabel*>("kop")->text(), QString("7. Contact"));

        auto bullets = [&](int sectie) {
            QStringList uit;
            for (const QLabel* l : scherm->findChild<QWidget*>(QStringLiteral("sectie_%1").arg(sectie))
                                       ->findChildren<QLabel*>("bulletTekst"))
                uit << l->text();
            return uit;
        };
        QCOMPARE(bullets(1), bullets1);
        QCOMPARE(bullets(2), bullets2);
        // Only sections 1 and 2 hold bullets. Sections 3 to 7 have none, and there is no section
        // 8.
        for (int s = 3; s <= 7; ++s)
            QVERIFY(bullets(s).isEmpty());
        QCOMPARE(scherm->findChild<QWidget*>("sectie_1")->findChild<QLabel*>("kop")->text(), kop1);
        QVERIFY(!scherm->findChild<QWidget*>("sectie_8"));

        const QStringList contactTeksten = labelTeksten(sectie7);
        // The contact section holds exactly two labels: its heading and the contact text.
        QCOMPARE(contactTeksten.size(), 2);
        QVERIFY2(contactTeksten[1].startsWith(contact), qPrintable(contactTeksten[1]));
        // Only the part after the expected prefix is checked, and only for an '@'. The address
        // itself is not compared.
        QVERIFY(contactTeksten[1].mid(contact.size()).contains('@'));
        // The version label is "v" joined to VELTRANO_VERSIE by string literal concatenation.
        QCOMPARE(scherm->findChild<QLabel*>("versie")->text(), QString("v" VELTRANO_VERSIE));
        QCOMPARE(scherm->findChild<QLabel*>("bijgewerkt")->text(),
                 taal == "nl" ? QString("Laatst bijgewerkt: 8 maart 2026")
                              : QString("Last updated: 8 March 2026"));
    }

    // ---- all three ----

    // A language change while a screen is open rebuilds it in place: same screen, new texts, the scroll
    // position kept.
    void taalwisselBouwtOpenSchermOpnieuw() {
        TestApp app(metProfiel, {900, 600});
        auto* scherm = open<UitlegScreen>(app, "knopUitleg");
        QVERIFY(scherm);
        QScrollBar* balk = scherm->scrollVak()->verticalScrollBar();
        // A range above 2000 leaves room for position 1500, so a rebuild that lost the position
        // could not pass by clamping to it.
        QVERIFY(balk->maximum() > 2000);
        balk->setValue(1500);
        app.v().taal.setLocale("en");
        // The language change must rebuild in place: the navigator still has the very same object
        // on top, not a new screen.
        QCOMPARE(app.venster().navigator().bovenste(), scherm);
        QCOMPARE(scherm->titelBalk()->titel(), QString("Calculation Method  —  IEC 60364 / NEN 1010"));
        QCOMPARE(scherm->findChildren<SectieCard*>().size(), 14);
        QCOMPARE(scherm->findChildren<SectieCard*>().first()->titel(), QString("Calculation Sequence"));
        // Pending events are processed first, so a scroll position restored after the rebuilt
        // layout is what gets read.
        QApplication::processEvents();
        QCOMPARE(balk->value(), 1500);

        // Popping back to the home screen makes its title bar buttons reachable for the next
        // screen.
        app.venster().navigator().pop();
        auto* factoren = open<CorrectiefactorenScreen>(app, "knopCorrectiefactoren", "en");
        app.v().taal.setLocale("nl");
        QCOMPARE(factoren->titelBalk()->titel(), QString("Correctiefactoren  —  IEC 60364-5-52"));
        auto* grond = factoren->findChild<NaslagTabel*>("tabelGrond");
        QCOMPARE(grond->tekst(rijMet(grond, "1.2"), 2), QString("Gemiddeld droge grond"));
        // Still six tables after the switch back to Dutch, so the rebuild did not double them.
        QCOMPARE(factoren->findChildren<NaslagTabel*>().size(), 6);

        app.venster().navigator().pop();
        auto* privacy = open<PrivacyScreen>(app, "knopPrivacy", "nl");
        app.v().taal.setLocale("en");
        QCOMPARE(privacy->findChild<QWidget*>("sectie_2")->findChild<QLabel*>("kop")->text(),
                 QString("2. No Automatic Data Collection"));
        // A single privacyKop after the change shows the old widgets were replaced, not added to.
        QCOMPARE(privacy->findChildren<QLabel*>("privacyKop").size(), 1);
    }

    // Texts and formulas can be selected with the mouse; table cells are selected and copied with
    // Ctrl+C as tab-separated lines.
    void selecterenEnKopieren() {
        TestApp app(metProfiel);
        auto* factoren = open<CorrectiefactorenScreen>(app, "knopCorrectiefactoren");
        auto* formule = factoren->findChild<QLabel*>("formuleTemperatuur");
        // Formula labels must be selectable with the mouse so a formula can be copied.
        QVERIFY(formule->textInteractionFlags() & Qt::TextSelectableByMouse);
        for (const QLabel* label :
             factoren->findChild<SectieCard*>("sectieCyclisch")->findChildren<QLabel*>()) {
            // Empty labels and the section title are skipped. Every other label in the cyclic
            // section must be selectable.
            if (!label->text().isEmpty() && label->objectName() != "sectieTitel")
                QVERIFY2(label->textInteractionFlags() & Qt::TextSelectableByMouse,
                         qPrintable(label->text()));
        }

        auto* tabel = factoren->findChild<NaslagTabel*>("tabelTemperatuur");
        const int rij = rijMet(tabel, "45");
        tabel->setFocus();
        tabel->setCurrentCell(rij, 0);
        // The range covers the 45 and 50 rows, columns 0 to 2. The copy gives rows separated by
        // newlines and cells by tabs.
        tabel->setRangeSelected(QTableWidgetSelectionRange(rij, 0, rij + 1, 2), true);
        // The clipboard is cleared first, so text left by an earlier copy cannot pass the compare.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(tabel, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("45\t0.791\t0.866\n50\t0.707\t0.816"));

        // ClearAndSelect replaces the selection with the single PVC cell at 65, which holds only a
        // dash.
        tabel->setCurrentCell(rijMet(tabel, "65"), 1, QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(tabel, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("—"));
        // Without a selection the cell the keyboard is on.
        tabel->clearSelection();
        // NoUpdate moves the current cell without selecting it, so Ctrl+C must fall back to the
        // cell under the keyboard: XLPE at 80.
        tabel->setCurrentCell(rijMet(tabel, "80"), 2, QItemSelectionModel::NoUpdate);
        QTest::keyClick(tabel, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("0.408"));
    }

    // A table narrower than its content scrolls sideways and grows by the scroll bar, so that no row is
    // hidden and the page, not the table, scrolls up and down; with room to spare it is only as wide as
    // its columns need.
    void tabelScrooltZijwaartsAlsHijSmalIs() {
        // A bare widget with the table in a column and a stretch below it, outside any screen or
        // scroll area.
        QWidget vak;
        auto* kolom = new QVBoxLayout(&vak);
        // Two columns built from brace lists, the second with a tooltip, and six rows of long text
        // beside numbers.
        auto* tabel = new NaslagTabel({{"Type", false}, {"Waarde", true, "Een tip"}});
        for (int i = 0; i < 6; ++i)
            tabel->voegRijToe(
                {QString("Een lange omschrijving van regel %1").arg(i), QString::number(i * 1000)});
        kolom->addWidget(tabel);
        kolom->addStretch(1);

        // 160 wide is narrower than the long descriptions, which forces the horizontal scroll bar
        // to appear.
        vak.resize(160, 600);
        vak.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vak));
        QTRY_VERIFY(tabel->horizontalScrollBar()->isVisible());
        int rijen = 0;
        for (int r = 0; r < tabel->rowCount(); ++r)
            rijen += tabel->rowHeight(r);
        // Viewport height equal to the sum of row heights means the table grew by the bar instead
        // of hiding a row.
        QTRY_COMPARE(tabel->viewport()->height(), rijen);
        // No vertical scrolling inside the table: every row fits, and up-and-down scrolling is
        // left to the page.
        QCOMPARE(tabel->verticalScrollBar()->maximum(), 0);

        vak.resize(1400, 600);
        QTRY_VERIFY(!tabel->horizontalScrollBar()->isVisible());
        QTRY_COMPARE(tabel->viewport()->height(), rijen);
        // With 1400 available, the table stays well below it, at exactly its size hint, as wide as
        // its columns need.
        QVERIFY(tabel->width() < 1000);
        QCOMPARE(tabel->width(), tabel->sizeHint().width());
    }
};

// QTEST_MAIN creates the application object and runs each private slot, calling a test's _data
// function before the test itself.
QTEST_MAIN(NaslagTest)
#include "naslag_test.moc"
