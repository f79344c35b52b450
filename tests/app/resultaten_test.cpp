// The results screen: what it shows for a result and how, the copy and save actions with their
// dialogs, the keyboard shortcuts, and the display rules for impedances, currents and signs.

#include "berekening_provider.h"
#include "data/catalogus.h"
#include "models/leiding_status.h"
#include "omgeving.h"
#include "screens/home_screen.h"
#include "screens/invoer_screen.h"
#include "screens/resultaten_screen.h"
#include "sqlite_opslag.h"
#include "test_app.h"
#include "thema.h"
#include "veltrano_app.h"
#include "voorzieningen.h"
#include "weergave.h"
#include "widgets/benutting_balk.h"
#include "widgets/dropdown_rij.h"
#include "widgets/getal_veld.h"
#include "widgets/melding_balk.h"
#include "widgets/resultaat_rij.h"
#include "widgets/sectie_card.h"
#include "widgets/woord_label.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <limits>

using namespace veltrano;
using namespace veltrano::test;

// Lets Invoer be a QTest data column, as benuttingKaart_data adds and QFETCH reads it.
Q_DECLARE_METATYPE(veltrano::Invoer)

namespace {

// Uses data and size rather than a terminating NUL, since a string_view need not have one, and
// decodes UTF-8 so signs like Ω and ² come through.
QString qs(std::string_view tekst) {
    return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

// The application on a data folder of its own with one active profile, as started.
// The application with one profile, looked at through its results screen.
class App : public TestApp {
public:
    // The default 1300 × 860 gives the wide home layout (isBreed is true in
    // ctrlEnterAlleenInDeInvoer); tests pass 560 × 860 for the narrow, tabbed one. The profile is
    // set before any extra preparation.
    explicit App(QSize maat = {1300, 860}, const std::function<void(Voorzieningen&)>& voorbereiding = {})
        : TestApp(
              [voorbereiding](Voorzieningen& v) {
                  metProfiel(v);
                  if (voorbereiding) voorbereiding(v);
              },
              maat) {}

    ResultatenScreen* scherm() { return home()->resultatenScreen(); }
    // Dereferences the optional result, so call it only after a calculation that has not since
    // been cleared.
    const Resultaten& resultaat() { return *berekening().resultaten(); }

    void bereken(const Invoer& invoer) { berekening().berekenMet(invoer); }
    void taal(const char* code) { v().taal.setLocale(code); }

    template <class T = QWidget> T* vind(const char* naam) {
        return scherm()->findChild<T*>(QString::fromLatin1(naam));
    }
    // isVisibleTo checks the widget's own visibility up to the results screen, so the answer does
    // not depend on whether the screen itself is shown, for example behind a tab.
    bool zichtbaar(const char* naam) {
        QWidget* w = vind(naam);
        return w && w->isVisibleTo(scherm());
    }
    // A shown row of a section, or null.
    ResultaatRij* rij(const char* sectie, const char* naam) {
        auto* kaart = vind<SectieCard>(sectie);
        if (!kaart || !kaart->isVisibleTo(scherm())) return nullptr;
        auto* r = kaart->findChild<ResultaatRij*>(QString::fromLatin1(naam));
        return r && r->isVisibleTo(scherm()) ? r : nullptr;
    }
};

bool waardeVet(ResultaatRij* rij) {
    return waardeLabel(rij)->font().bold();
}

// Types into the name field of a dialog, after what it already holds.
bool typNaam(QWidget* dialoog, const QString& tekst) {
    auto* veld = dialoog->findChild<QLineEdit*>("naamVeld");
    // Requires the dialog to have given the name field focus, so a dialog that opens without it
    // fails here.
    VELTRANO_VEREIST(veld, "the dialog has no name field");
    VELTRANO_VEREIST(veld->hasFocus(), "the name field does not have the focus");
    QTest::keyClicks(veld, tekst);
    // Returns true so callers can wrap the call in QVERIFY like the other helpers.
    return true;
}

// A forced cable loaded with the given multiple of its corrected capacity: margin (1/f − 1)·100.
Invoer belastMetFactor(App& app, double factor) {
    Invoer basis = Invoer{}.copyWith({.forceerDoorsnedemm2 = 16});
    app.bereken(basis);
    return basis.copyWith({.stroomA = app.resultaat().iz * factor});
}

// A source impedance from the standard 250 kVA transformer, with the given earthing system.
Invoer metBron(Aardingsstelsel stelsel = Aardingsstelsel::tnS) {
    // Everything else in the source configuration stays at BronConfig's defaults.
    return Invoer{}.copyWith({.bronimpedantieActief = true, .bron = BronConfig{.aardingsstelsel = stelsel}});
}

} // namespace

// Covers the display rules in weergave and the results screen: sections, verdicts, copy, keyboard
// shortcuts and saving.
class ResultatenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { thema::pasToe(*qApp); }

    // ---- display rules ----

    void impedantieRegel_data() {
        QTest::addColumn<double>("ohm");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("milliohm") << 0.0256 << "25.60 mΩ";
        QTest::newRow("lus") << 0.0512 << "51.20 mΩ";
        QTest::newRow("net onder 1") << 0.999996 << "1000.00 mΩ";
        QTest::newRow("precies 1") << 1.0 << "1.0000 Ω";
        QTest::newRow("ohm") << 1.2 << "1.2000 Ω";
        QTest::newRow("nul") << 0.0 << "0.00 mΩ";
        QTest::newRow("geen getal") << std::nan("") << "nan Ω";
        QTest::newRow("oneindig") << HUGE_VAL << "inf Ω";
    }
    void impedantieRegel() {
        QFETCH(double, ohm);
        QFETCH(QString, tekst);
        QCOMPARE(weergave::impedantie(ohm), tekst);
    }

    // Whole amperes below 1000 A, kA with two decimals from there on. The low-fault flag is judged
    // on the raw value: 99.6 A shows as "100 A" yet counts as low, while 100.0 A does not.
    void stroomRegel_data() {
        QTest::addColumn<double>("ampere");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("laag");
        QTest::newRow("87 A") << 87.0 << "87 A" << true;
        QTest::newRow("net onder 100") << 99.6 << "100 A" << true;
        QTest::newRow("100 A") << 100.0 << "100 A" << false;
        QTest::newRow("afgerond") << 850.4 << "850 A" << false;
        QTest::newRow("net onder 1000") << 999.4 << "999 A" << false;
        QTest::newRow("1000 A") << 1000.0 << "1.00 kA" << false;
        QTest::newRow("1250 A") << 1250.0 << "1.25 kA" << false;
        QTest::newRow("kiloampère") << 4510.5 << "4.51 kA" << false;
    }
    void stroomRegel() {
        QFETCH(double, ampere);
        QFETCH(QString, tekst);
        QFETCH(bool, laag);
        QCOMPARE(weergave::stroom(ampere), tekst);
        QCOMPARE(isLageFoutstroom(ampere), laag);
    }

    // The sign is always written. -0.04 rounded to one decimal keeps its minus ("-0.0"), while
    // zero gets a plus.
    void tekenRegel_data() {
        QTest::addColumn<double>("waarde");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("positief") << 12.34 << "+12.3";
        QTest::newRow("nul") << 0.0 << "+0.0";
        QTest::newRow("negatief") << -4.2 << "-4.2";
        QTest::newRow("klein negatief") << -0.04 << "-0.0";
    }
    void tekenRegel() {
        QFETCH(double, waarde);
        QFETCH(QString, tekst);
        QCOMPARE(weergave::metTeken(waarde, 1), tekst);
    }

    // Cross-sections show with at least one decimal (16 becomes "16.0", 2.5 stays "2.5"). The
    // conductors per circuit list the phases and then add N and PE as the count grows.
    void vasteLabels() {
        // The conductors per circuit read in Dutch in both languages.
        const AppLocalizations en("en");
        QCOMPARE(weergave::doorsnede(16), QStringLiteral("16.0 mm²"));
        QCOMPARE(weergave::doorsnede(2.5), QStringLiteral("2.5 mm²"));
        QCOMPARE(weergave::leggingCode(Leggingswijze::a1), QStringLiteral("A1"));
        QCOMPARE(weergave::leggingCode(Leggingswijze::c), QStringLiteral("C"));
        QCOMPARE(weergave::singelConfiguratie(en, Systeemtype::ac3Fase, 3),
                 QStringLiteral("3 geleiders per kring  (L1 + L2 + L3)"));
        QCOMPARE(weergave::singelConfiguratie(en, Systeemtype::ac3Fase, 4),
                 QStringLiteral("4 geleiders per kring  (L1 + L2 + L3 + N)"));
        QCOMPARE(weergave::singelConfiguratie(en, Systeemtype::ac3Fase, 5),
                 QStringLiteral("5 geleiders per kring  (L1 + L2 + L3 + N + PE)"));
        QCOMPARE(weergave::singelConfiguratie(en, Systeemtype::ac1Fase, 2),
                 QStringLiteral("2 geleiders per kring  (L + N)"));
        QCOMPARE(weergave::singelConfiguratie(en, Systeemtype::ac1Fase, 3),
                 QStringLiteral("3 geleiders per kring  (L + N + PE)"));
    }

    // ---- frame ----

    void leegZonderResultaat() {
        App app;
        QVERIFY(app.zichtbaar("resultatenLeeg"));
        QVERIFY(!app.zichtbaar("resultatenScroll"));
        QCOMPARE(app.vind<QLabel>("resultatenLeeg")->text(),
                 QStringLiteral("Vul de invoer in en druk op Berekenen"));
        // The empty text follows the language like the other labels.
        app.taal("en");
        QCOMPARE(app.vind<QLabel>("resultatenLeeg")->text(),
                 QStringLiteral("Fill in the input and press Calculate"));

        app.bereken(Invoer{});
        QVERIFY(!app.zichtbaar("resultatenLeeg"));
        QVERIFY(app.zichtbaar("resultatenScroll"));
        // Save and copy only show once a result exists.
        QVERIFY(app.zichtbaar("knopOpslaan"));
        QVERIFY(app.zichtbaar("knopKopieren"));

        // A loaded calculation has no result until it is calculated.
        app.berekening().updateInvoer(Invoer{}.copyWith({.stroomA = 20}));
        QVERIFY(app.zichtbaar("resultatenLeeg"));
        QVERIFY(!app.zichtbaar("resultatenScroll"));
    }

    void eindoordeelEnMeldingen() {
        App app;
        app.bereken(Invoer{});
        const Resultaten& goed = app.resultaat();
        QVERIFY(goed.voldoet);
        QCOMPARE(app.vind<QLabel>("eindTitel")->text(), QStringLiteral("VOLDOET AAN ALLE EISEN"));
        QCOMPARE(kleurVan(app.vind<QLabel>("eindTitel")), thema::kleur::voldoet);
        QCOMPARE(app.vind<QLabel>("eindKabel")->text(), QStringLiteral("4 mm² Cu PVC 5×"));
        QVERIFY(!app.zichtbaar("eindPerKabel"));
        QVERIFY(!app.zichtbaar("foutKaart"));

        // The voltage drop fails: every error appears once, in order, as written.
        app.bereken(Invoer{}.copyWith({.lengteM = 400, .maxSpanningsvalPct = 1}));
        const Resultaten& fout = app.resultaat();
        QVERIFY(!fout.voldoet);
        QCOMPARE(app.vind<QLabel>("eindTitel")->text(), QStringLiteral("CONTROLES GEFAALD"));
        QCOMPARE(kleurVan(app.vind<QLabel>("eindTitel")), thema::kleur::faalt);
        QVERIFY(app.zichtbaar("foutKaart"));
        QCOMPARE(app.vind<QLabel>("foutTitel")->text(), QStringLiteral("FOUTEN"));
        // findChildren also returns hidden message labels, so only those visible on the screen are
        // collected.
        auto regels = app.vind("foutKaart")->findChildren<QLabel*>("melding");
        QStringList getoond;
        for (QLabel* regel : regels)
            if (regel->isVisibleTo(app.scherm())) getoond << regel->text();
        const QStringList verwacht{QStringLiteral("• Spanningsval 31.32% > 1.00%.")};
        QCOMPARE(getoond, verwacht);

        // Other language: the labels change, the messages of the calculation do not.
        app.taal("en");
        QCOMPARE(app.vind<QLabel>("eindTitel")->text(), QStringLiteral("CHECKS FAILED"));
        QCOMPARE(app.vind<QLabel>("foutTitel")->text(), QStringLiteral("ERRORS"));
        // Reuses the label pointer from before the language switch, so the message label is
        // expected to stay the same object.
        QCOMPARE(regels.first()->text(), verwacht.first());
    }

    void waarschuwingenOnvertaald() {
        App app;
        app.taal("en");
        // The TT earthing system gives a warning; its text stays in Dutch under the English
        // interface.
        app.bereken(metBron(Aardingsstelsel::tt));
        QVERIFY(app.zichtbaar("waarschuwingKaart"));
        QCOMPARE(app.vind<QLabel>("waarschuwingTitel")->text(), QStringLiteral("WARNINGS"));
        QCOMPARE(kleurVan(app.vind<QLabel>("waarschuwingTitel")), thema::kleur::waarschuwing);
        auto regels = app.vind("waarschuwingKaart")->findChildren<QLabel*>("melding");
        QCOMPARE(regels.first()->text(),
                 QStringLiteral("⚠ TT-stelsel: foutbescherming via RCD (aardlekschakelaar) "
                                "vereist (NEN 1010 §4.1.2.2). I_k-berekening is indicatief."));
    }

    void zonderKabelAlleenOordeelEnMeldingen() {
        App app;
        // A current of 50000 A leaves no cable selected; the screen then shows only the verdict,
        // the messages and the two actions.
        app.bereken(Invoer{}.copyWith({.stroomA = 50000}));
        QVERIFY(!app.resultaat().kabel);
        QVERIFY(app.zichtbaar("eindoordeel"));
        QVERIFY(!app.zichtbaar("eindKabel"));
        QVERIFY(app.zichtbaar("foutKaart"));
        QVERIFY(app.zichtbaar("knopOpslaan"));
        QVERIFY(app.zichtbaar("knopKopieren"));
        // Every section that depends on a cable stays hidden.
        for (const char* sectie :
             {"sectBenutting", "sectGeselecteerdeKabel", "sectCorrectiefactoren", "sectBelastbaarheid",
              "sectBundelPosities", "sectSpanningsval", "sectTemperatuur", "sectKortsluitvastheid",
              "sectMaxLengte", "sectBronimpedantie"})
            QVERIFY2(!app.zichtbaar(sectie), sectie);
    }

    // ---- utilisation ----

    // The card under the verdict: the check that set the cross-section, then one bar per check that
    // applies with its share of the limit, in the colour of its verdict.
    void benuttingKaart_data() {
        QTest::addColumn<QString>("taal");
        QTest::addColumn<Invoer>("invoer");
        QTest::addColumn<QString>("maatgevend");
        QTest::addColumn<QString>("vet");        // the bar of the governing check, empty for none
        QTest::addColumn<QStringList>("balken"); // the bars shown, in order
        const QStringList drie{"benutBelastbaarheid", "benutSpanningsval", "benutTemperatuur"};
        // Default input is sized on capacity. 6000 A short-circuit current adds the short-circuit
        // bar and governs. A forced 6 mm² at 50 m is governed by the voltage drop. A protective
        // device with 70 m adds the maximum-length bar. A forced 1.5 mm² is governed by nothing.
        QTest::newRow("capacity, nl") << "nl" << Invoer{} << "gekozen op belastbaarheid"
                                      << "benutBelastbaarheid" << drie;
        QTest::newRow("short circuit, en")
            << "en" << Invoer{}.copyWith({.kortsluitstroomA = 6000}) << "sized by short-circuit withstand"
            << "benutKortsluit" << (QStringList(drie) << "benutKortsluit");
        QTest::newRow("voltage drop, en")
            << "en" << Invoer{}.copyWith({.lengteM = 50, .forceerDoorsnedemm2 = 6}) << "sized by voltage drop"
            << "benutSpanningsval" << drie;
        QTest::newRow("maximum length, nl") << "nl"
                                            << Invoer{}.copyWith({.lengteM = 70,
                                                                  .maxSpanningsvalPct = 10,
                                                                  .beveiligingType = BeveiligingType::mcbC,
                                                                  .beveiligingWaarde = 32,
                                                                  .forceerDoorsnedemm2 = 6})
                                            << "gekozen op maximale leidinglengte"
                                            << "benutMaxLengte" << (QStringList(drie) << "benutMaxLengte");
        QTest::newRow("forced too small, nl")
            << "nl" << Invoer{}.copyWith({.forceerDoorsnedemm2 = 1.5}) << "geforceerd"
            << "" << drie;
    }
    void benuttingKaart() {
        QFETCH(QString, taal);
        QFETCH(Invoer, invoer);
        QFETCH(QString, maatgevend);
        QFETCH(QString, vet);
        QFETCH(QStringList, balken);
        App app;
        app.taal(qPrintable(taal));
        app.bereken(invoer);
        const Resultaten& r = app.resultaat();
        QVERIFY(app.zichtbaar("sectBenutting"));
        auto* kaart = app.vind<SectieCard>("sectBenutting");
        QCOMPARE(kaart->findChild<QLabel*>("sectieTitel")->text(),
                 QString(taal == "nl" ? "Benutting" : "Utilisation"));
        // Right under the verdict, above the cable.
        QVERIFY(kaart->mapTo(app.scherm(), QPoint()).y() <
                app.vind("sectGeselecteerdeKabel")->mapTo(app.scherm(), QPoint()).y());
        QCOMPARE(app.vind<WoordLabel>("maatgevend")->tekst(), maatgevend);

        QStringList getoond;
        // Collected in this fixed order, so the comparison checks both which bars show and in what
        // order.
        for (const char* naam : {"benutBelastbaarheid", "benutSpanningsval", "benutTemperatuur",
                                 "benutKortsluit", "benutMaxLengte"})
            if (app.zichtbaar(naam)) getoond << naam;
        QCOMPARE(getoond, balken);
        for (const QString& naam : getoond) {
            QWidget* vak = kaart->findChild<QWidget*>(naam);
            auto* balk = vak->findChild<BenuttingBalk*>("balk");
            auto* procent = vak->findChild<QLabel*>("procent");
            // Only the governing check's name is bold; with `vet` empty, none is.
            QCOMPARE(vak->findChild<QLabel*>("naam")->font().bold(), naam == vet);
            // The percentage reads the bar's share with one decimal, in the bar's colour; over 100 %
            // the error colour (a warning for the temperature).
            QCOMPARE(procent->text(), weergave::benutting(balk->fractie()));
            QCOMPARE(kleurVan(procent), balk->kleur());
            // The voldoet colour holds exactly when the share is at most 1.
            QCOMPARE(balk->kleur() == thema::kleur::voldoet, balk->fractie() <= 1);
            QVERIFY2(!vak->toolTip().isEmpty(), qPrintable(naam));
        }
        // The capacity bar from the figures of the result.
        auto* capaciteit =
            kaart->findChild<QWidget*>("benutBelastbaarheid")->findChild<BenuttingBalk*>("balk");
        // The capacity bar's share is the current per cable over the corrected capacity, to within
        // 1e-9.
        QVERIFY(std::abs(capaciteit->fractie() - r.iPerKabel / r.iz) < 1e-9);
        // Only the forced 1.5 mm² row overloads the cable, giving a share above 1 in the error
        // colour.
        if (QTest::currentDataTag() == QByteArray("forced too small, nl")) {
            QVERIFY(capaciteit->fractie() > 1);
            QCOMPARE(capaciteit->kleur(), thema::kleur::faalt);
        }
    }

    // The share times 100 with one decimal: 0.873 gives "87.3%". 9.999 gives 999.9 %, the largest
    // shown. 10.0 and infinity give "> 999.9%", and NaN gives an em dash.
    void benuttingPercentage() {
        QCOMPARE(weergave::benutting(0.873), QStringLiteral("87.3%"));
        QCOMPARE(weergave::benutting(1.0), QStringLiteral("100.0%"));
        QCOMPARE(weergave::benutting(0), QStringLiteral("0.0%"));
        QCOMPARE(weergave::benutting(9.999), QStringLiteral("999.9%"));
        QCOMPARE(weergave::benutting(10.0), QStringLiteral("> 999.9%"));
        QCOMPARE(weergave::benutting(std::numeric_limits<double>::infinity()), QStringLiteral("> 999.9%"));
        QCOMPARE(weergave::benutting(std::nan("")), QStringLiteral("—"));
    }

    // ---- cable, factors, capacity ----

    void drieParalleleKabels() {
        App app;
        // 240 A over three parallel cables gives 80 A per cable, with one decimal under the
        // verdict and two in the capacity row.
        app.bereken(Invoer{}.copyWith({.stroomA = 240, .nParallel = 3}));
        QCOMPARE(app.vind<QLabel>("eindKabel")->text(), QStringLiteral("3 × 25 mm² Cu PVC 5×"));
        QVERIFY(app.zichtbaar("eindPerKabel"));
        QCOMPARE(app.vind<QLabel>("eindPerKabel")->text(), QStringLiteral("I per kabel: 80.0 A"));

        ResultaatRij* configuratie = app.rij("sectBelastbaarheid", "rijConfiguratie");
        QVERIFY(configuratie);
        QCOMPARE(configuratie->waarde(), QStringLiteral("3 kabels parallel"));
        QVERIFY(waardeVet(configuratie));
        QCOMPARE(app.rij("sectBelastbaarheid", "rijITotaal")->waarde(), QStringLiteral("240.0 A"));
        QCOMPARE(app.rij("sectBelastbaarheid", "rijIPerKabel")->waarde(), QStringLiteral("80.00 A"));
        // With parallel cables the required-current row is replaced by the total and per-cable
        // rows.
        QVERIFY(!app.rij("sectBelastbaarheid", "rijIGevraagd"));

        // Back to one cable: the configuration rows go, the required current comes.
        app.bereken(Invoer{});
        QVERIFY(!app.zichtbaar("eindPerKabel"));
        QVERIFY(!app.rij("sectBelastbaarheid", "rijConfiguratie"));
        // The default input's 32 A comes back in the required-current row.
        QCOMPARE(app.rij("sectBelastbaarheid", "rijIGevraagd")->waarde(), QStringLiteral("32.00 A"));
    }

    void singelsInDrieFase() {
        App app;
        // Two parallel circuits of four single cores: 2 × 4 = 8 pieces.
        app.bereken(
            Invoer{}.copyWith({.stroomA = 200, .nParallel = 2, .aantalAders = 1, .geleidersPerKring = 4}));
        QCOMPARE(app.rij("sectGeselecteerdeKabel", "rijSingelConfig")->waarde(),
                 QStringLiteral("4 geleiders per kring  (L1 + L2 + L3 + N)"));
        QCOMPARE(app.rij("sectGeselecteerdeKabel", "rijTotaalSingels")->waarde(),
                 QStringLiteral("8 stuks  (2× parallel)"));
        app.bereken(Invoer{});
        QVERIFY(!app.rij("sectGeselecteerdeKabel", "rijSingelConfig"));
        QVERIFY(!app.rij("sectGeselecteerdeKabel", "rijTotaalSingels"));
    }

    // The values come from the catalogue entry of the forced 16 mm² cable; labels translate while
    // values keep their units.
    void kabelgegevens() {
        App app;
        app.taal("en");
        app.bereken(Invoer{}.copyWith({.forceerDoorsnedemm2 = 16}));
        QCOMPARE(app.rij("sectGeselecteerdeKabel", "rijDoorsnede")->waarde(), QStringLiteral("16.0 mm²"));
        QCOMPARE(app.rij("sectGeselecteerdeKabel", "rijIsolatie")->waarde(),
                 QStringLiteral("PVC  (max 70 °C)"));
        QCOMPARE(app.rij("sectGeselecteerdeKabel", "rijRAc")->waarde(), QStringLiteral("1.2100 Ω/km"));
        QCOMPARE(app.rij("sectGeselecteerdeKabel", "rijX")->waarde(), QStringLiteral("0.0730 Ω/km"));
        QCOMPARE(app.rij("sectGeselecteerdeKabel", "rijBuitendiameter")->waarde(), QStringLiteral("21.0 mm"));
        QCOMPARE(app.rij("sectGeselecteerdeKabel", "rijDoorsnede")->label(), QStringLiteral("Cross-section"));
    }

    void veiligheidsmarge_data() {
        QTest::addColumn<double>("factor"); // load as a multiple of the corrected capacity
        QTest::addColumn<QString>("marge");
        QTest::addColumn<bool>("voldoet");
        // Margin = (1/f − 1) · 100. f = 1/0.958 gives 0.958 − 1 = −4.2 % and fails; f = 1 gives
        // +0.0 %; f = 0.5 gives +100.0 %. The row is bold either way.
        QTest::newRow("negatief") << 1.0 / 0.958 << "-4.2%" << false;
        QTest::newRow("nul") << 1.0 << "+0.0%" << true;
        QTest::newRow("positief") << 0.5 << "+100.0%" << true;
    }
    void veiligheidsmarge() {
        QFETCH(double, factor);
        QFETCH(QString, marge);
        QFETCH(bool, voldoet);
        App app;
        app.bereken(belastMetFactor(app, factor));
        ResultaatRij* rij = app.rij("sectBelastbaarheid", "rijVeiligheidsmarge");
        QVERIFY(rij);
        QCOMPARE(rij->waarde(), marge);
        QCOMPARE(waardeKleur(rij), voldoet ? thema::kleur::voldoet : thema::kleur::faalt);
        QVERIFY(waardeVet(rij));
    }

    void zonlichtNoot_data() {
        QTest::addColumn<double>("omgeving");
        QTest::addColumn<double>("zonlicht");
        QTest::addColumn<QString>("theta");
        // 30 °C plus 15 K of sunlight gives 45.0 °C. 45 °C ambient without sunlight carries the
        // same note, while 30 and 20 °C show no note.
        QTest::newRow("zonlicht 15 K") << 30.0 << 15.0 << "45.0 °C  (incl. zonlicht)";
        QTest::newRow("45 °C omgeving") << 45.0 << 0.0 << "45.0 °C  (incl. zonlicht)";
        QTest::newRow("30 °C") << 30.0 << 0.0 << "30.0 °C";
        QTest::newRow("koeler") << 20.0 << 0.0 << "20.0 °C";
    }
    void zonlichtNoot() {
        QFETCH(double, omgeving);
        QFETCH(double, zonlicht);
        QFETCH(QString, theta);
        App app;
        app.bereken(Invoer{}.copyWith({.omgevingstempC = omgeving, .zonlichtToeslagK = zonlicht}));
        QCOMPARE(app.rij("sectCorrectiefactoren", "rijThetaEff")->waarde(), theta);
    }

    void factorenMetLeggingEnHarmonischen() {
        App app;
        // B1 laying with a 40 % third harmonic, above 33 %, makes the neutral current govern.
        app.bereken(Invoer{}.copyWith({.legging = Leggingswijze::b1, .derdeHarmonischePct = 40}));
        const Resultaten& r = app.resultaat();
        QVERIFY(r.nulpuntsstroomMaatgevend);
        QCOMPARE(app.rij("sectCorrectiefactoren", "rijFLegging")->label(), QStringLiteral("f_legging  (B1)"));
        QCOMPARE(app.rij("sectCorrectiefactoren", "rijGrondslag")->waarde(),
                 QStringLiteral("nulpuntsstroom  (h3 > 33%)"));
        QVERIFY(app.rij("sectCorrectiefactoren", "rijFHarm"));
        // The neutral governs: its row replaces the required current, the phase current follows.
        QVERIFY(app.rij("sectBelastbaarheid", "rijINMaatgevend"));
        QVERIFY(app.rij("sectBelastbaarheid", "rijIFase"));
        QVERIFY(!app.rij("sectBelastbaarheid", "rijIGevraagd"));

        // The default input drops the harmonic, cyclic and neutral rows.
        app.bereken(Invoer{});
        QVERIFY(!app.rij("sectCorrectiefactoren", "rijFHarm"));
        QVERIFY(!app.rij("sectCorrectiefactoren", "rijMCyclisch"));
        QVERIFY(!app.rij("sectBelastbaarheid", "rijINMaatgevend"));
    }

    // ---- bundle ----

    void bundelVergelijking_data() {
        QTest::addColumn<int>("naast");
        QTest::addColumn<int>("lagen");
        QTest::addColumn<bool>("vergelijking");
        QTest::addColumn<QString>("positie");
        QTest::addColumn<QString>("fBundel");
        QTest::addColumn<QString>("izHoek");
        QTest::addColumn<QString>("margeHoek");
        QTest::addColumn<bool>("gelijkwaardig");
        // A single cable has no bundle comparison. The 3 × 2 and 2 × 1 bundles compare a centre
        // cable with a corner one.
        QTest::newRow("1 × 1") << 1 << 1 << false << ""
                               << ""
                               << ""
                               << "" << false;
        // 3 × 2: the corner cable is cooler than the centre one.
        QTest::newRow("3 × 2") << 3 << 2 << true << "positie (2, 2)  — centrum bundel"
                               << "0.609"
                               << "39.7"
                               << "+24.0 %" << false;
        // 2 × 1: every cable lies at a side, so both positions are the same.
        QTest::newRow("2 × 1") << 2 << 1 << true << "positie (2, 1)  — centrum bundel"
                               << "0.800"
                               << "32.8"
                               << "+2.5 %" << true;
    }
    void bundelVergelijking() {
        QFETCH(int, naast);
        QFETCH(int, lagen);
        QFETCH(bool, vergelijking);
        QFETCH(QString, positie);
        QFETCH(QString, fBundel);
        QFETCH(QString, izHoek);
        QFETCH(QString, margeHoek);
        QFETCH(bool, gelijkwaardig);
        App app;
        app.bereken(Invoer{}.copyWith({.bundel = BundelConfig{naast, lagen, 30}}));
        QCOMPARE(app.zichtbaar("sectBundelPosities"), vergelijking);
        QCOMPARE(app.rij("sectCorrectiefactoren", "rijFH") != nullptr, vergelijking);
        QCOMPARE(app.rij("sectCorrectiefactoren", "rijFV") != nullptr, vergelijking);
        // The centre-to-centre row shows whenever the bundle holds more than one cable.
        QCOMPARE(app.rij("sectGeselecteerdeKabel", "rijHartOpHart2xd") != nullptr, naast * lagen > 1);
        // The rest applies only to bundles with a comparison.
        if (!vergelijking) return;

        QCOMPARE(app.rij("sectCorrectiefactoren", "rijMaatgevendeKabel")->waarde(), positie);
        QCOMPARE(app.vind<QLabel>("bundelCentrum_fBundel")->text(), fBundel);
        QCOMPARE(app.vind<QLabel>("bundelHoek_iz")->text(), izHoek);
        QLabel* marge = app.vind<QLabel>("bundelHoek_marge");
        QCOMPARE(marge->text(), margeHoek);
        // The corner cable's margin is positive in every compared row, so it shows in the voldoet
        // colour.
        QCOMPARE(kleurVan(marge), thema::kleur::voldoet);
        QCOMPARE(app.zichtbaar("bundelGelijkwaardig"), gelijkwaardig);
        QVERIFY(app.zichtbaar("bundelTempIndicatief"));
    }

    // ---- checks ----

    void spanningsvalStatus() {
        App app;
        app.bereken(Invoer{});
        ResultaatRij* status = app.rij("sectSpanningsval", "rijStatus");
        QCOMPARE(status->waarde(), QStringLiteral("✓  VOLDOET"));
        QCOMPARE(waardeKleur(status), thema::kleur::voldoet);
        app.taal("en");
        // 400 m fails. The row shows the drop with three decimals (31.324 %), where the error
        // message used two.
        app.bereken(Invoer{}.copyWith({.lengteM = 400}));
        status = app.rij("sectSpanningsval", "rijStatus");
        QCOMPARE(status->waarde(), QStringLiteral("✗  EXCEEDED"));
        QCOMPARE(waardeKleur(status), thema::kleur::faalt);
        QCOMPARE(app.rij("sectSpanningsval", "rijDeltaUPct")->waarde(), QStringLiteral("31.324%"));
    }

    void temperatuurMargeVolgtDeToets_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("marge");
        QTest::addColumn<bool>("ok");
        // Half the capacity leaves +37.2 K; 2.5 times it gives −30.5 K, failing the temperature
        // check. That failure shows in the margin-warning colour and never in bold.
        QTest::newRow("ruim") << 0.5 << "+37.2 K" << true;
        QTest::newRow("overbelast") << 2.5 << "-30.5 K" << false;
    }
    void temperatuurMargeVolgtDeToets() {
        QFETCH(double, factor);
        QFETCH(QString, marge);
        QFETCH(bool, ok);
        App app;
        app.bereken(belastMetFactor(app, factor));
        QCOMPARE(app.resultaat().temperatuurOk, ok);
        ResultaatRij* rij = app.rij("sectTemperatuur", "rijMarge");
        QCOMPARE(rij->waarde(), marge);
        QCOMPARE(waardeKleur(rij), ok ? thema::kleur::voldoet : thema::kleur::margeWaarschuwing);
        QVERIFY(!waardeVet(rij));
    }

    void kortsluitEnMaxLengteAlleenAlsUitgevoerd() {
        App app;
        // The default input has no short-circuit data, protective device or source, so those
        // sections stay hidden.
        app.bereken(Invoer{});
        QVERIFY(!app.zichtbaar("sectKortsluitvastheid"));
        QVERIFY(!app.zichtbaar("sectMaxLengte"));
        QVERIFY(!app.zichtbaar("sectBronimpedantie"));

        // 3000 A for 100 ms with a C 32 MCB brings in both the short-circuit check and the
        // maximum-length check.
        app.bereken(Invoer{}.copyWith({.kortsluitstroomA = 3000,
                                       .kortsluitduurMs = 100,
                                       .beveiligingType = BeveiligingType::mcbC,
                                       .beveiligingWaarde = 32}));
        QVERIFY(app.zichtbaar("sectKortsluitvastheid"));
        QCOMPARE(app.rij("sectKortsluitvastheid", "rijMaxToegestaan")->waarde(), QStringLiteral("160 °C"));
        QCOMPARE(app.rij("sectKortsluitvastheid", "rijStatus")->waarde(), QStringLiteral("✓  VOLDOET"));
        QVERIFY(app.zichtbaar("sectMaxLengte"));
        QCOMPARE(app.rij("sectMaxLengte", "rijMaxLengte")->waarde(), QStringLiteral("143.6 m"));
        QCOMPARE(app.rij("sectMaxLengte", "rijStatus")->waarde(), QStringLiteral("Lengte voldoet"));
    }

    void bronimpedantieVanTransformator() {
        App app;
        app.bereken(metBron());
        // Per the formula shown: Z_b = 0.04 × 400² / 250000 = 0.0256 Ω = 25.60 mΩ per phase; the
        // loop is twice that, 51.20 mΩ.
        QCOMPARE(app.rij("sectBronimpedantie", "rijTransformator")->waarde(),
                 QStringLiteral("250 kVA  (u_cc = 4%)"));
        QCOMPARE(app.rij("sectBronimpedantie", "rijZbPerFase")->waarde(), QStringLiteral("25.60 mΩ"));
        QCOMPARE(app.rij("sectBronimpedantie", "rijZBronLus")->waarde(), QStringLiteral("51.20 mΩ"));
        QVERIFY(!app.rij("sectBronimpedantie", "rijZNet"));
        QVERIFY(!app.rij("sectBronimpedantie", "rijZUpstream"));
        QCOMPARE(app.vind<QLabel>("bronFormule")->text(),
                 QStringLiteral("Z_b = (u_cc/100) × (U²_sec / S_n)  |  U_sec = 400 V  |  Primaire Z_net "
                                "verwaarloosd (∞ Sk)"));

        app.taal("en");
        // A finite network short-circuit power adds the network and total impedance rows and
        // changes the formula line.
        app.bereken(metBron().copyWith({.bron = BronConfig{.skNetOneindig = false, .skNetMva = 100}}));
        QVERIFY(app.rij("sectBronimpedantie", "rijZNet"));
        QVERIFY(app.rij("sectBronimpedantie", "rijZbTotaal"));
        QCOMPARE(app.vind<QLabel>("bronFormule")->text(),
                 QStringLiteral("Z_b = Z_trafo + Z_net  |  Z_net = U²_sec / S_k_net"));
    }

    void bronimpedantieHandmatig() {
        App app;
        app.taal("en");
        // An entered upstream impedance replaces the transformer rows, which all stay hidden.
        app.bereken(metBron().copyWith({.zUpstreamHandmatigMohm = 80}));
        ResultaatRij* gegeven = app.rij("sectBronimpedantie", "rijZUpstream");
        QVERIFY(gegeven);
        QCOMPARE(gegeven->waarde(), QStringLiteral("80.00 mΩ"));
        QVERIFY(waardeVet(gegeven));
        for (const char* rij : {"rijTransformator", "rijZbPerFase", "rijZNet", "rijZbTotaal"})
            QVERIFY2(!app.rij("sectBronimpedantie", rij), rij);
        QVERIFY(app.rij("sectBronimpedantie", "rijAardingsstelsel"));
        // The given impedance is the whole loop: twice the source impedance per phase.
        QCOMPARE(app.rij("sectBronimpedantie", "rijZBronLus")->waarde(), QStringLiteral("80.00 mΩ"));
        // The total loop and the end fault current follow the formula line shown below them.
        QCOMPARE(app.rij("sectBronimpedantie", "rijZTotaalLus")->waarde(), QStringLiteral("396.56 mΩ"));
        QCOMPARE(app.rij("sectBronimpedantie", "rijIk1fEind")->waarde(), QStringLiteral("582 A"));
        QCOMPARE(
            app.vind<QLabel>("bronFormule")->text(),
            QStringLiteral("I_k1f = U_phase / (Z_upstream + Z_cable_loop)  |  Z_upstream entered manually"));
    }

    void aardingsstelsel_data() {
        QTest::addColumn<int>("stelsel");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("opvallend");
        // The enum travels as int because the data column is declared as int; TT and IT show bold
        // in the warning colour.
        QTest::newRow("TN-S") << static_cast<int>(Aardingsstelsel::tnS) << "TN-S" << false;
        QTest::newRow("TN-C-S") << static_cast<int>(Aardingsstelsel::tnCS) << "TN-C-S" << false;
        QTest::newRow("TT") << static_cast<int>(Aardingsstelsel::tt) << "TT" << true;
        QTest::newRow("IT") << static_cast<int>(Aardingsstelsel::it) << "IT" << true;
    }
    void aardingsstelsel() {
        QFETCH(int, stelsel);
        QFETCH(QString, code);
        QFETCH(bool, opvallend);
        App app;
        app.bereken(metBron(static_cast<Aardingsstelsel>(stelsel)));
        ResultaatRij* rij = app.rij("sectBronimpedantie", "rijAardingsstelsel");
        QCOMPARE(rij->waarde(), code);
        QCOMPARE(waardeVet(rij), opvallend);
        QCOMPARE(waardeKleur(rij), opvallend ? thema::kleur::waarschuwing : thema::kleur::opOppervlak);
    }

    void lageFoutstroomAanKabeleinde_data() {
        QTest::addColumn<double>("lengte");
        QTest::addColumn<QString>("stroom");
        QTest::addColumn<bool>("laag");
        // Both rows use a forced 1.5 mm² cable. At 20 m the end fault current is 323 A; at 900 m
        // it is 8 A, below 100 A, which brings up the warning line.
        QTest::newRow("kort") << 20.0 << "323 A" << false;
        QTest::newRow("lang") << 900.0 << "8 A" << true;
    }
    void lageFoutstroomAanKabeleinde() {
        QFETCH(double, lengte);
        QFETCH(QString, stroom);
        QFETCH(bool, laag);
        App app;
        app.bereken(metBron().copyWith({.lengteM = lengte, .forceerDoorsnedemm2 = 1.5}));
        ResultaatRij* rij = app.rij("sectBronimpedantie", "rijIk1fEind");
        QCOMPARE(rij->waarde(), stroom);
        QVERIFY(waardeVet(rij));
        QCOMPARE(waardeKleur(rij), laag ? thema::kleur::waarschuwing : thema::kleur::opOppervlak);
        QCOMPARE(app.zichtbaar("ikLaagWaarschuwing"), laag);
        if (laag)
            QCOMPARE(
                app.vind<QLabel>("ikLaagWaarschuwing")->text(),
                QStringLiteral("⚠  I_k < 100 A aan kabeluiteinde — controleer beveiligingsaanspreking."));
    }

    // ---- copy ----

    void kopierenTweemaalGelijk() {
        App app;
        app.taal("en");
        Invoer invoer = Invoer{}.copyWith({.stroomA = 50, .bundel = BundelConfig{2, 2, 30}});
        // A 2 × 2 bundle puts the bundle lines into the report.
        app.bereken(invoer);
        // The report is dated by the application's clock.
        const LokaleTijd moment = std::chrono::local_days{std::chrono::year{2026} / 3 / 8} +
                                  std::chrono::hours{14} + std::chrono::minutes{5};
        // Fixes the clock so the report's date line is known.
        app.venster().omgeving().klok = [moment] { return Tijdstip{0, moment}; };
        app.vind<QPushButton>("knopKopieren")->click();
        QString eerste = QGuiApplication::clipboard()->text();
        // Replacing the clipboard text between the two copies proves the second click wrote the
        // report again.
        QGuiApplication::clipboard()->setText(QStringLiteral("iets anders"));
        app.vind<QPushButton>("knopKopieren")->click();
        QString tweede = QGuiApplication::clipboard()->text();
        // The report of this result in English, dated by the clock; its figures are the report's own.
        const QStringList regels = eerste.split(QLatin1Char('\n'));
        QCOMPARE(regels.mid(0, 3),
                 (QStringList{"VELTRANO REPORT", "Standard: IEC 60364-5-52 / IEC 60949 / NEN 1010",
                              "Date: 08-03-2026  14:05"}));
        // Looked up anywhere in the report, not at fixed lines. Some labels stay Dutch in the
        // English report, and 76.0 × 0.6960 = 52.896 shows as 52.9 A.
        for (const char* regel : {"2. SELECTED CABLE", "Type                      16 mm² Cu PVC 5×",
                                  "Bundeling                 2 naast × 2 hoog  (4 kabels)",
                                  "I_z  (gecorrigeerd)       52.9 A  = 76.0 × 0.6960",
                                  "FINAL ASSESSMENT: MEETS ALL REQUIREMENTS"})
            QVERIFY2(regels.contains(QString::fromUtf8(regel)), regel);
        QCOMPARE(tweede, eerste);
        QCOMPARE(app.venster().melding().tekst(), QStringLiteral("Report copied to clipboard"));
        QVERIFY(app.venster().melding().isVisible());
    }

    void kopieerSneltoets() {
        // The narrow size gives tabs; tab 1 shows the results, tab 0 the input.
        App app({560, 860});
        HomeScreen* home = app.home();
        QVERIFY(!home->isBreed());
        QGuiApplication::clipboard()->setText(QStringLiteral("leeg"));
        // No result yet: nothing to copy.
        home->kiesTab(1);
        QTest::keyClick(&app.venster(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("leeg"));

        app.bereken(Invoer{});
        // While the input tab is shown the results are not, and nothing is copied.
        home->kiesTab(0);
        QTest::keyClick(&app.venster(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("leeg"));

        home->kiesTab(1);
        QTest::keyClick(&app.venster(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // Without a language switch the report heading is Dutch.
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("VELTRANOSRAPPORT\n")));
    }

    // ---- calculate from the keyboard ----

    void berekenenMetCtrlEnter() {
        // Narrow layout, so calculating must also switch from the input tab to the results tab.
        App app({560, 860});
        HomeScreen* home = app.home();
        QCOMPARE(home->gekozenTab(), 0);
        auto* stroom = home->invoerScreen()->findChild<GetalVeld*>("veldStroom");
        QVERIFY(stroom);
        QLineEdit* veld = stroom->tekstVeld();
        veld->setFocus();
        QVERIFY(veld->hasFocus());
        veld->selectAll();
        // Selecting all and deleting empties the field before "47" is typed.
        QTest::keyClick(veld, Qt::Key_Backspace);
        QTest::keyClicks(veld, QStringLiteral("47"));
        QTest::keyClick(veld, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(app.berekening().resultaten().has_value());
        QCOMPARE(app.berekening().invoer().stroomA, 47.0);
        QCOMPARE(home->gekozenTab(), 1);
        QCOMPARE(app.rij("sectBelastbaarheid", "rijIGevraagd")->waarde(), QStringLiteral("47.00 A"));

        // The Enter of the keypad does the same.
        app.berekening().updateInvoer(app.berekening().invoer());
        home->kiesTab(0);
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QVERIFY(app.berekening().resultaten().has_value());
    }

    void ctrlEnterAlleenInDeInvoer() {
        App app;
        QVERIFY(app.home()->isBreed());
        auto* taal = app.home()->findChild<QWidget*>("taalKnop");
        taal->setFocus();
        QVERIFY(taal->hasFocus());
        // Ctrl+Return on the language button does not calculate; only a focused input field does.
        QTest::keyClick(taal, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!app.berekening().resultaten().has_value());

        auto* lengte = app.home()->invoerScreen()->findChild<GetalVeld*>("veldLengte");
        lengte->tekstVeld()->setFocus();
        QTest::keyClick(lengte->tekstVeld(), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(app.berekening().resultaten().has_value());
    }

    // ---- save ----

    void opslaanZonderProjectMaaktEerstEenProject() {
        App app;
        app.taal("en");
        Invoer invoer = Invoer{}.copyWith({.stroomA = 40, .lengteM = 60});
        app.bereken(invoer);
        QVERIFY(app.v().projecten.projecten().empty());

        // First a new project, then the calculation saved in it.
        QVERIFY(metDialogen([&] { app.vind<QPushButton>("knopOpslaan")->click(); },
                            {{QStringLiteral("nieuwProjectDialoog"),
                              [](QDialog* dialoog) {
                                  QCOMPARE(dialoog->windowTitle(), QStringLiteral("New project"));
                                  QVERIFY(typNaam(dialoog, QStringLiteral("  office block ")));
                                  // In the new-project dialog Return confirms, unlike in the save
                                  // dialog.
                                  QTest::keyClick(dialoog->findChild<QLineEdit*>("naamVeld"), Qt::Key_Return);
                              }},
                             {QStringLiteral("opslaanInProjectDialoog"), [](QDialog* tweede) {
                                  auto* keuze = tweede->findChild<DropdownRij*>("projectKeuze");
                                  QVERIFY(keuze);
                                  QCOMPARE(keuze->keuzeLijst()->currentText(),
                                           QStringLiteral("Office block"));
                                  QVERIFY(typNaam(tweede, QStringLiteral("supply floor 1")));
                                  QVERIFY(klikKnop(tweede, "knopBevestigen"));
                              }}}));

        const auto& projecten = app.v().projecten.projecten();
        QCOMPARE(projecten.size(), std::size_t{1});
        QCOMPARE(qs(projecten[0].naam), QStringLiteral("Office block"));
        QCOMPARE(projecten[0].berekeningen.size(), std::size_t{1});
        const OpgeslaanBerekening& opgeslagen = projecten[0].berekeningen[0];
        // Typed at the start of a sentence, the first letter became a capital.
        QCOMPARE(qs(opgeslagen.naam), QStringLiteral("Supply floor 1"));
        // The stored Json reads back to an input equal to the one calculated.
        QVERIFY(Invoer::fromJson(opgeslagen.invoerData.json()) == invoer);
        QCOMPARE(app.venster().melding().tekst(), QStringLiteral("Save to project"));
    }

    void opslaanInGekozenProject() {
        App app({1300, 860}, [](Voorzieningen& v) {
            v.projecten.maakProject("Eerste");
            v.projecten.maakProject("Tweede"); // newest first: shown at the top
        });
        app.bereken(Invoer{});
        // Newest first: index 0 holds "Tweede", index 1 "Eerste".
        std::string tweedeId = app.v().projecten.projecten()[0].id;
        std::string eersteId = app.v().projecten.projecten()[1].id;

        auto opslaan = [&] { app.vind<QPushButton>("knopOpslaan")->click(); };
        QVERIFY(metDialoog(
            opslaan,
            [&](QDialog* dialoog) {
                auto* keuze = dialoog->findChild<DropdownRij*>("projectKeuze");
                QStringList namen;
                for (int i = 0; i < keuze->keuzeLijst()->count(); ++i)
                    namen << keuze->keuzeLijst()->itemText(i);
                QCOMPARE(namen, (QStringList{"Tweede", "Eerste"}));
                QCOMPARE(keuze->keuzeLijst()->currentText(), QStringLiteral("Tweede"));
                // Emitted directly because QComboBox emits activated only on user choice, not when
                // the index is set in code.
                emit keuze->keuzeLijst()->activated(1);
                QCOMPARE(keuze->keuzeLijst()->currentText(), QStringLiteral("Eerste"));
                // Enter does not confirm, and blanks are no name.
                QVERIFY(typNaam(dialoog, QStringLiteral("   ")));
                QTest::keyClick(dialoog->findChild<QLineEdit*>("naamVeld"), Qt::Key_Return);
                QVERIFY(klikKnop(dialoog, "knopBevestigen"));
                QVERIFY(dialoog->isVisible());
                // Appended after the three blanks already typed; the stored name is "Hal", without
                // the blanks around it.
                QVERIFY(typNaam(dialoog, QStringLiteral("Hal  ")));
                QVERIFY(klikKnop(dialoog, "knopBevestigen"));
            },
            QStringLiteral("opslaanInProjectDialoog")));

        for (const Project& p : app.v().projecten.projecten()) {
            if (p.id == eersteId) {
                QCOMPARE(p.berekeningen.size(), std::size_t{1});
                QCOMPARE(qs(p.berekeningen[0].naam), QStringLiteral("Hal"));
            } else {
                QCOMPARE(p.id, tweedeId);
                QVERIFY(p.berekeningen.empty());
            }
        }
        QCOMPARE(app.venster().melding().tekst(), QStringLiteral("Opslaan in project"));
        // Saved in the preference store as well, for the next start.
        auto opnieuw = std::make_unique<Voorzieningen>(openVoorkeurOpslag(dataMap()));
        opnieuw->laadAlles();
        QCOMPARE(opnieuw->projecten.projecten()[1].berekeningen.size(), std::size_t{1});
    }

    void opslaanAnnulerenVerandertNiets() {
        App app;
        app.bereken(Invoer{});
        // Cancelling the first dialog makes no project and shows no message.
        QVERIFY(metDialoog([&] { app.vind<QPushButton>("knopOpslaan")->click(); },
                           [](QDialog* dialoog) {
                               QVERIFY(typNaam(dialoog, QStringLiteral("Werk")));
                               QVERIFY(klikKnop(dialoog, "knopAnnuleren"));
                           },
                           QStringLiteral("nieuwProjectDialoog")));
        QVERIFY(app.v().projecten.projecten().empty());
        QVERIFY(!app.venster().melding().isVisible());
    }
};

QTEST_MAIN(ResultatenTest)
#include "resultaten_test.moc"
