// The application as a careful user handles it: the mouse wheel, values that a field does not take
// over, results that no longer belong to the input, the keyboard in screens and dialogs, and texts that
// wrap at blanks only.

#include "berekening_provider.h"
#include "gebruikers_provider.h"
#include "klok.h"
#include "language_provider.h"
#include "omgeving.h"
#include "projecten_provider.h"
#include "screens/project_detail_screen.h"
#include "screens/projecten_screen.h"
#include "screens/resultaten_screen.h"
#include "test_app.h"
#include "thema.h"
#include "weergave.h"
#include "widgets/dialogen.h"
#include "widgets/navigator.h"
#include "widgets/resultaat_rij.h"
#include "widgets/titel_balk.h"
#include "widgets/woord_label.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <chrono>

using namespace veltrano;
using namespace veltrano::test;

namespace {

constexpr QChar woordVerbinder(0x2060);
constexpr QChar vasteSpatie(0x00A0);
constexpr QChar breekpunt(0x200B);

// Sunday 8 March 2026, 14:05.
const LokaleTijd nu = std::chrono::local_days{std::chrono::year{2026} / 3 / 8} + std::chrono::hours{14} +
                      std::chrono::minutes{5};

// Widgets replaced by the last change go first, as they do between two clicks of a user.
void afgehandeld() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A key as the user presses it: to the widget that has the keyboard, else to the window.
void druk(TestApp& app, Qt::Key toets, Qt::KeyboardModifiers toevoeging = Qt::NoModifier) {
    QWidget* doel = QApplication::focusWidget();
    QTest::keyClick(doel ? doel : &app.venster(), toets, toevoeging);
}

void drukIn(QDialog* dialoog, Qt::Key toets) {
    QWidget* doel = dialoog->focusWidget();
    QTest::keyClick(doel ? doel : dialoog, toets);
}

// A wheel turn of one notch down over the middle of `w`, as the window system delivers it.
void draaiWiel(QWidget* w) {
    const QPointF plek(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent wiel(plek, w->mapToGlobal(plek), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wiel);
    QApplication::sendEvent(w, &wiel);
}

// The lines a label of `breedte` pixels makes of `tekst`, with the invisible characters taken out.
QStringList regels(const QString& tekst, const QFont& font, int breedte) {
    QTextLayout opmaak(tekst, font);
    QTextOption optie;
    optie.setWrapMode(QTextOption::WordWrap);
    opmaak.setTextOption(optie);
    opmaak.beginLayout();
    QStringList uit;
    for (QTextLine regel = opmaak.createLine(); regel.isValid(); regel = opmaak.createLine()) {
        regel.setLineWidth(breedte);
        QString stuk = tekst.mid(regel.textStart(), regel.textLength());
        stuk.remove(woordVerbinder);
        stuk.remove(breekpunt);
        stuk.replace(vasteSpatie, u' ');
        uit << stuk;
    }
    opmaak.endLayout();
    return uit;
}

} // namespace

// The controls within `w` that Tab stops at, in the order of the layouts that hold them: the order in
// which the form and the results are read, top to bottom.
void verzamelTabStops(QWidget* w, QList<QWidget*>& stops);

void verzamelTabStops(QLayout* laag, QList<QWidget*>& stops) {
    for (int i = 0; i < laag->count(); ++i) {
        QLayoutItem* item = laag->itemAt(i);
        if (QWidget* w = item->widget()) {
            verzamelTabStops(w, stops);
        } else if (QLayout* binnen = item->layout()) {
            verzamelTabStops(binnen, stops);
        }
    }
}

void verzamelTabStops(QWidget* w, QList<QWidget*>& stops) {
    if (w->isHidden()) return;
    if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled()) stops << w;
    if (auto* vak = qobject_cast<QScrollArea*>(w)) {
        if (vak->widget()) verzamelTabStops(vak->widget(), stops);
    } else if (QLayout* laag = w->layout()) {
        verzamelTabStops(laag, stops);
    }
}

QList<QWidget*> tabStopsInLeesvolgorde(QWidget* bereik) {
    QList<QWidget*> stops;
    verzamelTabStops(bereik, stops);
    return stops;
}

// A widget by the names of itself and its named parents, for a readable failure.
QString pad(QWidget* w) {
    QStringList namen;
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty()) namen.prepend(w->objectName());
    return namen.join(QLatin1Char('/'));
}

class BedieningTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { thema::pasToe(*qApp); }

    // ---- 1. the mouse wheel ----

    // Over a closed drop-down the wheel scrolls the form, also when the drop-down has the keyboard
    // right after a choice from it; the arrow keys still change it.
    void wielVeranderdKeuzeNooit_data() {
        QTest::addColumn<bool>("gekozen");
        QTest::newRow("zonder focus") << false;
        QTest::newRow("met focus na een keuze") << true;
    }
    void wielVeranderdKeuzeNooit() {
        QFETCH(bool, gekozen);
        // Low enough that the form scrolls.
        TestApp app(metProfiel, {1200, 500});
        auto* rij = app.invoer()->findChild<DropdownRij*>("keuzeSysteem");
        QVERIFY(rij);
        QComboBox* lijst = rij->keuzeLijst();
        // The wheel itself gives no focus.
        QCOMPARE(lijst->focusPolicy(), Qt::StrongFocus);
        if (gekozen) {
            // Another system, then back to three-phase AC, with the keyboard.
            lijst->setFocus();
            QTest::keyClick(lijst, Qt::Key_Up);
            QCOMPARE(app.invoer()->werkkopie().systeem, Systeemtype::ac1Fase);
            QTest::keyClick(lijst, Qt::Key_Down);
            QCOMPARE(app.invoer()->werkkopie().systeem, Systeemtype::ac3Fase);
            QVERIFY(lijst->hasFocus());
        } else {
            app.invoer()->findChild<GetalVeld*>("veldStroom")->tekstVeld()->setFocus();
        }
        auto* vak = app.invoer()->findChild<QScrollArea*>("invoerScroll");
        QVERIFY(vak->verticalScrollBar()->maximum() > 0);
        const int voor = vak->verticalScrollBar()->value();
        const Invoer voorWiel = app.invoer()->werkkopie();
        const QString getoond = lijst->currentText();
        QVERIFY(getoond.startsWith(QString("AC 3-fase")));
        for (int notch = 0; notch < 2; ++notch)
            draaiWiel(lijst);
        QVERIFY(app.invoer()->werkkopie() == voorWiel);
        QCOMPARE(lijst->currentText(), getoond);
        // The form scrolled instead.
        QVERIFY(vak->verticalScrollBar()->value() > voor);
    }

    // ---- 2. a value the field does not take over ----

    // A refused text stays as typed, marked with the field's limits; leaving it brings back the value
    // from before the edit, not what its first keystrokes passed on.
    void geweigerdGetalLaatGeenDerdeWaarde_data() {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<double>("onderweg"); // in use after the last keystroke
        QTest::addColumn<QString>("grenzen");
        QTest::addColumn<QString>("daarna"); // shown after leaving
        QTest::addColumn<double>("inGebruik");
        QTest::newRow("cos φ 1.05 over 0.950") << "veldCosPhi"
                                               << "1.05" << 1.0 << "0.1 – 1"
                                               << "0.950" << 0.95;
        QTest::newRow("25 parallel over 1") << "veldParallel"
                                            << "25" << 2.0 << "1 – 20"
                                            << "1" << 1.0;
    }
    void geweigerdGetalLaatGeenDerdeWaarde() {
        QFETCH(QString, veld);
        QFETCH(QString, getypt);
        QFETCH(double, onderweg);
        QFETCH(QString, grenzen);
        QFETCH(QString, daarna);
        QFETCH(double, inGebruik);
        TestApp app(metProfiel);
        auto* getal = app.invoer()->findChild<GetalVeld*>(veld);
        auto* hulp = getal->findChild<QLabel*>("hulpTekst");
        auto waarde = [&] {
            const Invoer i = app.invoer()->werkkopie();
            return veld == QLatin1String("veldCosPhi") ? i.cosPhi : double(i.nParallel);
        };
        QVERIFY(typ(getal, getypt));
        // The keystrokes before the last were taken over; the last is not, and the field says so.
        QCOMPARE(waarde(), onderweg);
        QCOMPARE(getal->tekst(), getypt);
        QVERIFY(getal->toontFout());
        QVERIFY(zichtbaar(hulp));
        QCOMPARE(hulp->text(), grenzen);

        app.invoer()->findChild<GetalVeld*>("veldStroom")->tekstVeld()->setFocus();
        QCOMPARE(getal->tekst(), daarna);
        QVERIFY(!getal->toontFout());
        QVERIFY(!zichtbaar(hulp));
        QCOMPARE(waarde(), inGebruik);

        // A text that is taken over stays in use when the field is left.
        QVERIFY(typ(getal, "1"));
        app.invoer()->findChild<GetalVeld*>("veldStroom")->tekstVeld()->setFocus();
        QCOMPARE(waarde(), 1.0);
    }

    // ---- 3. results that no longer belong to the input ----

    void gewijzigdeInvoerMarkeertResultaat() {
        TestApp app(metProfiel);
        ResultatenScreen* resultaten = app.home()->resultatenScreen();
        auto* balk = resultaten->findChild<QWidget*>("verouderdBalk");
        auto* knop = app.invoer()->findChild<QPushButton*>("knopBerekenen");
        QCOMPARE(knop->toolTip(), QString("Berekenen (Ctrl+Enter)"));
        // Before any calculation there is nothing to mark.
        auto* stroom = app.invoer()->findChild<GetalVeld*>("veldStroom");
        QVERIFY(typ(stroom, "40"));
        QVERIFY(!zichtbaar(balk));

        knop->click();
        QVERIFY(app.berekening().resultaten());
        QVERIFY(!zichtbaar(balk));
        QVERIFY(!resultaten->isVerouderdGetoond());

        QVERIFY(typ(stroom, "50"));
        QVERIFY(zichtbaar(balk));
        QVERIFY(resultaten->isVerouderdGetoond());
        QCOMPARE(resultaten->findChild<QLabel*>("verouderdTekst")->text(),
                 QString("Invoer gewijzigd — opnieuw berekenen (Ctrl+Enter)"));
        app.v().taal.setLocale("en");
        QCOMPARE(resultaten->findChild<QLabel*>("verouderdTekst")->text(),
                 QString("Input changed — recalculate (Ctrl+Enter)"));
        QCOMPARE(knop->toolTip(), QString("Calculate (Ctrl+Enter)"));

        // Back to the calculated input: the result belongs to it again.
        QVERIFY(typ(stroom, "40"));
        QVERIFY(!zichtbaar(balk));
        QVERIFY(typ(stroom, "55"));
        QVERIFY(zichtbaar(balk));

        // Enter in a numeric field calculates, and the mark goes.
        QTest::keyClick(stroom->tekstVeld(), Qt::Key_Return);
        QCOMPARE(app.berekening().invoer().stroomA, 55.0);
        QVERIFY(!zichtbaar(balk));
        QVERIFY(!resultaten->isVerouderdGetoond());
    }

    // The form below the first screenful and the result actions are made once the window has been
    // painted for the first time: not before, and afterwards in their place, both on screen and in the
    // keyboard order (down the form in reading order, Calculate, the result actions), with fields that
    // count in the calculation as every other does.
    void formulierOnderEersteSchermNaEerstePaint() {
        QTemporaryDir map;
        qputenv("VELTRANO_DATA_DIR", map.path().toUtf8());
        auto v = std::make_unique<Voorzieningen>(openVoorkeurOpslag(dataMap()));
        v->laadAlles();
        metProfiel(*v);
        VeltranoApp venster(std::move(v));
        venster.resize(1200, 800);
        auto* home = qobject_cast<HomeScreen*>(venster.router().huidigScherm());
        QVERIFY(home);
        InvoerScreen* invoer = home->invoerScreen();
        ResultatenScreen* resultaten = home->resultatenScreen();
        QVERIFY(eerstePaintVerwacht());
        QVERIFY(invoer->findChild<GetalVeld*>("veldLengte"));
        QVERIFY(!invoer->findChild<GetalVeld*>("veldOmgevingstemp"));
        QVERIFY(!invoer->findChild<QPushButton*>("knopBerekenen"));
        QVERIFY(!resultaten->findChild<QPushButton*>("knopOpslaan"));

        venster.show();
        venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        QTRY_VERIFY(!eerstePaintVerwacht());
        QCoreApplication::sendPostedEvents();
        auto* temperatuur = invoer->findChild<GetalVeld*>("veldOmgevingstemp");
        auto* knop = invoer->findChild<QPushButton*>("knopBerekenen");
        QVERIFY(zichtbaar(temperatuur));
        QVERIFY(zichtbaar(knop));
        QCOMPARE(knop->text(), QString("Berekenen"));
        // In the column between the first screenful and Calculate.
        QWidget* kolom = knop->parentWidget();
        const auto hoogte = [kolom](QWidget* w) { return w->mapTo(kolom, QPoint(0, 0)).y(); };
        QVERIFY(hoogte(invoer->findChild<GetalVeld*>("veldLengte")) < hoogte(temperatuur));
        QVERIFY(hoogte(temperatuur) < hoogte(knop));

        // A field made after the paint counts: Enter calculates with it.
        QVERIFY(typ(temperatuur, "50"));
        QTest::keyClick(temperatuur->tekstVeld(), Qt::Key_Return);
        QCOMPARE(venster.berekening().invoer().omgevingstempC, 50.0);
        QVERIFY(venster.berekening().resultaten());
        QCOMPARE(venster.berekening().resultaten()->thetaEff, 50.0);
        QVERIFY(venster.berekening().resultaten()->fTemperatuur < 1);
        QVERIFY(zichtbaar(resultaten->findChild<QPushButton*>("knopOpslaan")));

        // Tab from the first control of the form visits every control of the form and of the results
        // once, in reading order.
        QList<QWidget*> verwacht = tabStopsInLeesvolgorde(invoer) + tabStopsInLeesvolgorde(resultaten);
        QVERIFY(verwacht.contains(temperatuur->tekstVeld()));
        QVERIFY(verwacht.contains(knop));
        verwacht.front()->setFocus();
        QStringList gezien;
        for (qsizetype i = 0; i < verwacht.size(); ++i) {
            QVERIFY(QApplication::focusWidget());
            gezien << pad(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QStringList volgorde;
        for (QWidget* w : verwacht)
            volgorde << pad(w);
        QCOMPARE(gezien, volgorde);
    }

    // An hour of the load profile counts as it is typed, like every numeric field: the result is
    // marked outdated while the cell still has the keyboard, and Enter there calculates with it.
    void uurwaardeTeltZoalsGetypt() {
        TestApp app(metProfiel);
        app.berekening().berekenMet(Invoer{}.copyWith(
            {.legging = Leggingswijze::d1, .cyclischProfiel = std::vector<double>(24, 1.0)}));
        auto* uur3 = app.invoer()->findChild<QLineEdit*>("uur3");
        QVERIFY(zichtbaar(uur3));
        uur3->setFocus();
        uur3->selectAll();
        QTest::keyClicks(uur3, "0,5");
        QVERIFY(uur3->hasFocus());
        QCOMPARE(app.invoer()->werkkopie().cyclischProfiel->at(3), 0.5);
        QVERIFY(zichtbaar(app.home()->resultatenScreen()->findChild<QWidget*>("verouderdBalk")));
        QTest::keyClick(uur3, Qt::Key_Return);
        QCOMPARE(app.berekening().invoer().cyclischProfiel->at(3), 0.5);
        QVERIFY(!app.home()->resultatenScreen()->isVerouderdGetoond());
    }

    // In the narrow layout the mark is seen on the results tab; Ctrl+Enter works from there.
    void verouderdResultaatOpTabbladBerekenen() {
        TestApp app(metProfiel, {600, 800});
        HomeScreen* home = app.home();
        QVERIFY(!home->isBreed());
        app.invoer()->findChild<QPushButton*>("knopBerekenen")->click();
        QCOMPARE(home->gekozenTab(), 1);
        home->kiesTab(0);
        QVERIFY(typ(app.invoer()->findChild<GetalVeld*>("veldLengte"), "80"));
        home->kiesTab(1);
        auto* balk = home->resultatenScreen()->findChild<QWidget*>("verouderdBalk");
        QVERIFY(zichtbaar(balk));
        // The keyboard came along to the results tab.
        ResultatenScreen* resultaten = home->resultatenScreen();
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus == resultaten || resultaten->isAncestorOf(focus));
        druk(app, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(app.berekening().invoer().lengteM, 80.0);
        QVERIFY(!zichtbaar(balk));
        QCOMPARE(home->gekozenTab(), 1);
    }

    // ---- 4. keyboard and focus ----

    void terugMetToetsVanElkGeopendScherm_data() {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("toevoeging");
        for (const char* knop : {"knopPrivacy", "knopUitleg", "knopCorrectiefactoren", "knopCatalogus",
                                 "knopBoom", "knopProjecten"}) {
            QTest::addRow("%s Escape", knop) << knop << int(Qt::Key_Escape) << int(Qt::NoModifier);
            QTest::addRow("%s Alt+Links", knop) << knop << int(Qt::Key_Left) << int(Qt::AltModifier);
        }
    }
    void terugMetToetsVanElkGeopendScherm() {
        QFETCH(QString, knop);
        QFETCH(int, toets);
        QFETCH(int, toevoeging);
        TestApp app(metProfiel);
        auto* stroom = app.invoer()->findChild<GetalVeld*>("veldStroom")->tekstVeld();
        stroom->setFocus();
        Navigator& navigator = app.venster().navigator();
        app.vind<QToolButton>(qPrintable(knop))->click();
        QCOMPARE(navigator.count(), 2);
        druk(app, Qt::Key(toets), Qt::KeyboardModifiers(toevoeging));
        QCOMPARE(navigator.count(), 1);
        // The keyboard is back where it was.
        QVERIFY(stroom->hasFocus());

        // On the home screen the keys go to its controls: nothing to go back from.
        druk(app, Qt::Key(toets), Qt::KeyboardModifiers(toevoeging));
        QCOMPARE(navigator.count(), 1);
        QVERIFY(app.home());
    }

    void terugUitTweeLagenEnRijMetToetsenbordOpenen() {
        TestApp app(metProfiel);
        const std::string id = app.v().projecten.maakProject("Kantoor");
        ProjectenScreen* projecten = openProjecten(app);
        QVERIFY(projecten);
        auto* rij = projecten->findChild<QWidget*>(QString::fromStdString("project_" + id));
        QVERIFY(rij);
        // The row is reached with Tab and opened with Enter.
        QCOMPARE(rij->focusPolicy(), Qt::StrongFocus);
        rij->setFocus(Qt::TabFocusReason);
        QTest::keyClick(rij, Qt::Key_Return);
        QVERIFY(qobject_cast<ProjectDetailScreen*>(boven(app)));
        QCOMPARE(app.venster().navigator().count(), 3);
        druk(app, Qt::Key_Escape);
        QCOMPARE(boven(app), projecten);
        druk(app, Qt::Key_Escape);
        QCOMPARE(app.venster().navigator().count(), 1);
    }

    void bevestigingMetEnterEnEscape_data() {
        QTest::addColumn<QStringList>("toetsen");
        QTest::addColumn<bool>("bevestigd");
        QTest::newRow("Enter bevestigt") << QStringList{"Enter"} << true;
        QTest::newRow("Escape annuleert") << QStringList{"Escape"} << false;
        QTest::newRow("Enter op Annuleren") << QStringList{"Tab naar Annuleren", "Enter"} << false;
    }
    void bevestigingMetEnterEnEscape() {
        QFETCH(QStringList, toetsen);
        QFETCH(bool, bevestigd);
        TestApp app(metProfiel);
        for (auto soort : {BevestigDialoog::Soort::gewoon, BevestigDialoog::Soort::verwijderen}) {
            bool ja = !bevestigd;
            QVERIFY(metDialoog(
                [&] {
                    ja = BevestigDialoog::vraag(&app.venster(), "Laden", "Doorgaan?", "Annuleren", "Laden",
                                                soort);
                },
                [&](QDialog* d) {
                    for (const QString& toets : toetsen) {
                        if (toets == "Tab naar Annuleren") {
                            d->findChild<QPushButton*>("knopAnnuleren")->setFocus(Qt::TabFocusReason);
                        } else {
                            drukIn(d, toets == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
                        }
                    }
                }));
            QCOMPARE(ja, bevestigd);
        }
    }

    void naamDialoogMetEnterEnEscape() {
        TestApp app(metProfiel);
        std::optional<QString> naam;
        auto vraag = [&] {
            naam = NaamDialoog::vraag(&app.venster(), Hoofdletters::woordbegin, "Hernoemen", "Naam", "anna",
                                      "Annuleren", "Opslaan", "Naam te lang");
        };
        QVERIFY(metDialoog(vraag, [](QDialog* d) { drukIn(d, Qt::Key_Escape); }));
        QCOMPARE(naam, std::nullopt);
        // The name is selected: typing replaces it, and the first letter becomes a capital as in the
        // dialogs for a new name.
        QVERIFY(metDialoog(vraag, [](QDialog* d) {
            auto* veld = d->findChild<QLineEdit*>("naamVeld");
            QVERIFY(veld->hasFocus());
            QCOMPARE(veld->selectedText(), QString("anna"));
            QTest::keyClicks(veld, "bea van dijk");
            drukIn(d, Qt::Key_Return);
        }));
        QCOMPARE(naam, std::optional<QString>("Bea Van Dijk"));
    }

    void hoofdletterBijOvertypenVanSelectie_data() {
        QTest::addColumn<QString>("oud");
        QTest::addColumn<QString>("nieuw");
        QTest::addColumn<int>("positie");
        QTest::addColumn<QString>("woordbegin");
        QTest::addColumn<QString>("zinsbegin");
        QTest::newRow("alles overgetypt") << "Kantoor"
                                          << "w" << 1 << "W"
                                          << "W";
        QTest::newRow("laatste woord overgetypt") << "Kantoor Noord"
                                                  << "Kantoor z" << 9 << "Kantoor Z"
                                                  << "Kantoor z";
        QTest::newRow("midden overgetypt") << "Hal. Oost deel"
                                           << "Hal. w deel" << 6 << "Hal. W deel"
                                           << "Hal. W deel";
        QTest::newRow("binnen een woord") << "Kantoor"
                                          << "Kaxoor" << 3 << "Kaxoor"
                                          << "Kaxoor";
        QTest::newRow("geplakt over selectie") << "Kantoor"
                                               << "wz" << 2 << "wz"
                                               << "wz";
    }
    void hoofdletterBijOvertypenVanSelectie() {
        QFETCH(QString, oud);
        QFETCH(QString, nieuw);
        QFETCH(int, positie);
        QFETCH(QString, woordbegin);
        QFETCH(QString, zinsbegin);
        QCOMPARE(metHoofdletterBijWoordbegin(oud, nieuw, positie), woordbegin);
        QCOMPARE(metHoofdletterBijZinsbegin(oud, nieuw, positie), zinsbegin);
    }

    void geweigerdeLegeNaamGeeftFocusTerugAanVeld() {
        TestApp app([](Voorzieningen& v) {
            metProfiel(v);
            v.projecten.maakProject("Kantoor");
        });
        app.berekening().berekenMet(Invoer{});
        QVERIFY(metDialoog([&] { app.vind<QPushButton>("knopOpslaan")->click(); },
                           [](QDialog* d) {
                               auto* opslaan = d->findChild<QPushButton*>("knopBevestigen");
                               // Clicked with the mouse, which takes the focus to the button.
                               QTest::mouseClick(opslaan, Qt::LeftButton);
                               QVERIFY(d->isVisible());
                               QVERIFY(d->findChild<QLineEdit*>("naamVeld")->hasFocus());
                               drukIn(d, Qt::Key_Escape);
                           },
                           QStringLiteral("opslaanInProjectDialoog")));
        QVERIFY(app.v().projecten.projecten().front().berekeningen.empty());
    }

    // ---- 6. small faults ----

    void aardingshintNaProfielwissel_data() {
        QTest::addColumn<int>("stelsel");
        QTest::addColumn<QColor>("kleur");
        QTest::newRow("TT") << int(Aardingsstelsel::tt) << thema::kleur::waarschuwing;
        QTest::newRow("IT") << int(Aardingsstelsel::it) << thema::kleur::waarschuwing;
        QTest::newRow("TN-S") << int(Aardingsstelsel::tnS) << thema::kleur::opOppervlakVariant;
    }
    void aardingshintNaProfielwissel() {
        QFETCH(int, stelsel);
        QFETCH(QColor, kleur);
        TestApp app(metProfiel);
        app.berekening().updateInvoer(Invoer{}.copyWith(
            {.bronimpedantieActief = true, .bron = BronConfig{.aardingsstelsel = Aardingsstelsel(stelsel)}}));
        // The home screen is built anew for the profile chosen again.
        const std::string id = *app.v().gebruikers.actieveGebruikerId();
        app.v().gebruikers.wisselGebruiker();
        QVERIFY(app.selectie());
        app.v().gebruikers.selecteerGebruiker(id);
        QVERIFY(app.home());
        QCoreApplication::processEvents();
        auto* hint = app.invoer()->findChild<QLabel*>("hintAarding");
        QVERIFY(zichtbaar(hint));
        QCOMPARE(hint->palette().color(QPalette::WindowText), kleur);
    }

    void legeProjectnaamKanNietWordenToegevoegd() {
        TestApp app(metProfiel);
        app.berekening().berekenMet(Invoer{});
        QVERIFY(metDialoog([&] { app.vind<QPushButton>("knopOpslaan")->click(); },
                           [](QDialog* d) {
                               auto* toevoegen = d->findChild<QPushButton*>("knopBevestigen");
                               auto* veld = d->findChild<QLineEdit*>("naamVeld");
                               QVERIFY(!toevoegen->isEnabled());
                               QTest::keyClicks(veld, "   ");
                               QVERIFY(!toevoegen->isEnabled());
                               // Enter does not add a blank name either.
                               QTest::keyClick(veld, Qt::Key_Return);
                               QVERIFY(d->isVisible());
                               QTest::keyClicks(veld, "k");
                               QVERIFY(toevoegen->isEnabled());
                               drukIn(d, Qt::Key_Escape);
                           },
                           QStringLiteral("nieuwProjectDialoog")));
        QVERIFY(app.v().projecten.projecten().empty());
    }

    void leeftijdLopenDoorTerwijlLijstOpenIs() {
        TestApp app([](Voorzieningen& v) {
            metProfiel(v);
            v.projecten.maakProject("Kantoor");
        });
        // The project was changed 23 hours and 30 minutes ago; an hour later it is a day ago.
        auto moment = std::make_shared<LokaleTijd>(app.v().projecten.projecten().front().gewijzigd +
                                                   std::chrono::hours{23} + std::chrono::minutes{30});
        app.venster().omgeving().klok = [moment] { return Tijdstip{0, *moment}; };
        ProjectenScreen* scherm = openProjecten(app);
        auto ondertitel = [&] {
            afgehandeld();
            return scherm->findChildren<QLabel*>("ondertitel").value(0)->text();
        };
        QVERIFY(!ondertitel().contains("geleden"));
        auto* minuut = scherm->findChild<QTimer*>("minuutKlok");
        QVERIFY(minuut);
        QVERIFY(minuut->isActive());
        QCOMPARE(minuut->interval(), 60 * 1000);

        *moment += std::chrono::hours{1};
        QVERIFY(QMetaObject::invokeMethod(minuut, "timeout"));
        QCOMPARE(ondertitel(), QString("0 berekeningen  ·  Gewijzigd: 1 dag geleden"));
        // Not counting while the list is not shown.
        app.venster().navigator().pop();
        QVERIFY(!minuut->isActive());
    }

    void opgeslagenBerekeningOpenenToontInvoerTabblad() {
        TestApp app(metProfiel, {600, 800});
        const Invoer eigen = Invoer{}.copyWith({.stroomA = 20});
        const std::string projectId = app.v().projecten.maakProject("Kantoor");
        const std::string id = *app.v().projecten.voegBerekeningToe(projectId, "Hal", eigen);
        app.invoer()->findChild<QPushButton*>("knopBerekenen")->click();
        QCOMPARE(app.home()->gekozenTab(), 1);

        ProjectenScreen* projecten = openProjecten(app);
        QTest::mouseClick(projecten->findChild<QWidget*>(QString::fromStdString("project_" + projectId)),
                          Qt::LeftButton);
        auto* detail = qobject_cast<ProjectDetailScreen*>(boven(app));
        QVERIFY(detail);
        QVERIFY(metDialoog(
            [&] {
                QTest::mouseClick(detail->findChild<QWidget*>(QString::fromStdString("berekening_" + id)),
                                  Qt::LeftButton);
            },
            [](QDialog* d) { drukIn(d, Qt::Key_Return); }));
        QCOMPARE(app.venster().navigator().count(), 1);
        QCOMPARE(app.berekening().invoer(), eigen);
        QCOMPARE(app.home()->gekozenTab(), 0);
        QVERIFY(zichtbaar(app.invoer()));
    }

    // ---- 5. layout at every size ----

    void afbrekenAlleenBijSpaties_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("verbonden"); // the blanks that stay together written as "~"
        QTest::newRow("getal en eenheid") << "2500.00 mΩ"
                                          << "2500.00~mΩ";
        QTest::newRow("tabelverwijzing") << "horizontaal (tabel B.52.20)"
                                         << "horizontaal (tabel~B.52.20)";
        QTest::newRow("bijlage") << "Hogere Harmonischen  (NEN 1010 Bijlage 52.E.1)"
                                 << "Hogere Harmonischen  (NEN~1010~Bijlage~52.E.1)";
        QTest::newRow("twee blanco's breken") << "PVC  (max 70 °C)"
                                              << "PVC  (max~70~°C)";
        QTest::newRow("woorden") << "positie (2, 2)  — centrum bundel"
                                 << "positie~(2,~2)  — centrum bundel";
        QTest::newRow("formule") << "L1 + L2 + L3"
                                 << "L1 + L2 + L3";
    }
    void afbrekenAlleenBijSpaties() {
        QFETCH(QString, tekst);
        QFETCH(QString, verbonden);
        QString uit = weergave::afbrekenBijSpaties(tekst);
        uit.remove(woordVerbinder);
        uit.replace(vasteSpatie, u'~');
        QCOMPARE(uit, verbonden);
    }

    // Laid out at every width, the text breaks only at the blanks that may break; a part too wide for
    // the label breaks at its own blanks, and only a single word too wide anywhere.
    void regelsBrekenAlleenOpToegestanePlekken_data() {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("tabel") << "horizontaal (tabel B.52.20)";
        QTest::newRow("bijlage") << "Hogere Harmonischen  (NEN 1010 Bijlage 52.E.1)";
        QTest::newRow("impedantie") << "Z_upstream = 2500.00 mΩ  (½ per fase = 1250.00 mΩ)";
        QTest::newRow("rechten") << "0.5540 Ω/km";
        QTest::newRow("lang woord") << "Temperatuurstijging";
    }
    void regelsBrekenAlleenOpToegestanePlekken() {
        QFETCH(QString, tekst);
        const QFont font = thema::monoFont(13);
        const QFontMetrics maat(font);
        const QStringList woorden = tekst.split(u' ', Qt::SkipEmptyParts);
        for (int breedte = 30; breedte <= 500; breedte += 7) {
            const QString getoond = weergave::afbrekenBijSpaties(tekst, maat, breedte);
            const QStringList lijnen = regels(getoond, font, breedte);
            // Nothing lost or added.
            QCOMPARE(lijnen.join(QString()), tekst);
            for (const QString& lijn : lijnen) {
                const QString kaal = lijn.trimmed();
                // Each line fits; only a word wider than the label is cut into pieces to fit.
                QVERIFY2(maat.horizontalAdvance(kaal) <= breedte,
                         qPrintable(QStringLiteral("%1 px: \"%2\"").arg(breedte).arg(lijn)));
                for (const QString& woord : kaal.split(u' ', Qt::SkipEmptyParts)) {
                    if (woorden.contains(woord)) continue;
                    // A piece of a word: only when that word does not fit at all.
                    bool teBreed = false;
                    for (const QString& heel : woorden)
                        if (heel.contains(woord) && maat.horizontalAdvance(heel) > breedte) teBreed = true;
                    QVERIFY2(
                        teBreed,
                        qPrintable(QStringLiteral("%1 px: broken inside \"%2\"").arg(breedte).arg(lijn)));
                }
            }
        }
    }

    // The label's share of a result line: five ninths, unless a word of the label or of the value would
    // break where both could stand whole.
    void labelBreedteVanEenRij_data() {
        QTest::addColumn<int>("breedte");
        QTest::addColumn<int>("labelWoord");
        QTest::addColumn<int>("waardeWoord");
        QTest::addColumn<int>("label");
        QTest::newRow("usual share") << 900 << 100 << 100 << 500;
        QTest::newRow("long label word") << 225 << 150 << 60 << 150;
        QTest::newRow("long value word") << 225 << 60 << 150 << 75;
        QTest::newRow("both just fit") << 225 << 120 << 105 << 120;
        QTest::newRow("neither fits: in proportion") << 200 << 150 << 100 << 120;
        QTest::newRow("no width") << 0 << 50 << 50 << 0;
    }
    void labelBreedteVanEenRij() {
        QFETCH(int, breedte);
        QFETCH(int, labelWoord);
        QFETCH(int, waardeWoord);
        QFETCH(int, label);
        QCOMPARE(ResultaatRij::labelBreedte(breedte, labelWoord, waardeWoord), label);
    }

    // Just wide enough for input and results side by side, no word of a result line is broken, in
    // either language ("Geleidertemperatuur" among them).
    void resultatenBij721PixelsZonderGebrokenWoorden_data() {
        QTest::addColumn<QString>("taal");
        QTest::newRow("nl") << "nl";
        QTest::newRow("en") << "en";
    }
    void resultatenBij721PixelsZonderGebrokenWoorden() {
        QFETCH(QString, taal);
        TestApp app(
            [&](Voorzieningen& v) {
                metProfiel(v);
                v.taal.setLocale(taal.toStdString());
            },
            {721, 860});
        QVERIFY(app.home()->isBreed());
        app.berekening().berekenMet(Invoer{}.copyWith({.lengteM = 60,
                                                       .bundel = BundelConfig{3, 2, 0},
                                                       .kortsluitstroomA = 6000,
                                                       .beveiligingType = BeveiligingType::gg1,
                                                       .beveiligingWaarde = 40}));
        QTest::qWait(20);
        const QList<ResultaatRij*> rijen = app.home()->resultatenScreen()->findChildren<ResultaatRij*>();
        int gezien = 0;
        bool temperatuur = false;
        for (ResultaatRij* rij : rijen) {
            if (!rij->isVisibleTo(app.home())) continue;
            ++gezien;
            temperatuur = temperatuur || rij->label().contains(QStringLiteral("temperatu"));
            for (const char* deel : {"label", "waarde"}) {
                auto* label = rij->findChild<WoordLabel*>(deel);
                QVERIFY(label);
                const int ruimte = label->contentsRect().width();
                for (const QString& woord : label->tekst().split(u' ', Qt::SkipEmptyParts))
                    QVERIFY2(label->fontMetrics().horizontalAdvance(woord) <= ruimte,
                             qPrintable(QStringLiteral("\"%1\" in %2 px of \"%3\"")
                                            .arg(woord)
                                            .arg(ruimte)
                                            .arg(label->tekst())));
            }
        }
        QVERIFY(gezien > 20);
        QVERIFY(temperatuur);
        // Nothing asks for more than the column: no card is cut off at the right.
        auto* vak = app.home()->resultatenScreen()->findChild<QScrollArea*>("resultatenScroll");
        QVERIFY2(
            vak->widget()->width() <= vak->viewport()->width(),
            qPrintable(QStringLiteral("%1 > %2").arg(vak->widget()->width()).arg(vak->viewport()->width())));
    }

    void smalsteVensterHoudtTitelbalkBruikbaar() {
        TestApp app(metProfiel, {300, 400});
        // No smaller than the narrow layout allows.
        QCOMPARE(app.venster().minimumSize(), QSize(360, 480));
        app.venster().resize(360, 480);
        QTest::qWait(20);
        HomeScreen* home = app.home();
        QVERIFY(!home->isBreed());
        QCOMPARE(home->width(), 360);
        TitelBalk* balk = home->titelBalk();
        // Every button of the bar within the window, the title not cut to nothing.
        for (QWidget* knop : balk->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (knop->isHidden()) continue;
            QVERIFY2(balk->rect().contains(knop->geometry()), qPrintable(knop->objectName()));
        }
        auto* titel = balk->findChild<QLabel*>("titel");
        QCOMPARE(titel->text(), QString("Orvanta"));
    }
};

QTEST_MAIN(BedieningTest)
#include "bediening_test.moc"
