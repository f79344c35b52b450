/*
 * Drives the application's Qt screens through a test harness and checks what they show and what
 * they store. Most slots build a fresh TestApp, then find widgets by object name, click, type and
 * pick in them, and compare texts, visibility and the stored state. The slots cover profile
 * selection and the router, the home screen layout and its title bar buttons, language switching,
 * errors thrown by listeners that reach the message bar, and the input screen's working copy with
 * its optional sections. Each `_data` slot declares the columns and rows that the slot of the same
 * name fetches with QFETCH. The input screen edits a working copy that reaches the calculation
 * state only through Calculate, and an input put into the state from elsewhere resets the form to
 * it.
 */
#include "berekening_provider.h"
#include "boom_provider.h"
#include "omgeving.h"
#include "screens/gebruiker_selectie_screen.h"
#include "screens/home_screen.h"
#include "screens/invoer_screen.h"
#include "screens/resultaten_screen.h"
#include "sqlite_opslag.h"
#include "test_app.h"
#include "thema.h"
#include "veltrano_app.h"
#include "voorzieningen.h"
#include "widgets/badge.h"
#include "widgets/dropdown_rij.h"
#include "widgets/getal_veld.h"
#include "widgets/melding_balk.h"
#include "widgets/navigator.h"
#include "widgets/resultaat_rij.h"
#include "widgets/schakelaar_rij.h"
#include "widgets/sectie_card.h"
#include "widgets/titel_balk.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace veltrano;
using namespace veltrano::test;

// Qt Test runs every private slot as a test function, with initTestCase first; `_data` slots
// supply the rows for their namesakes.
class SchermenTest : public QObject {
    Q_OBJECT

private slots:
    // Applies the theme to the application object once, before any screen is built, so every test
    // sees the themed widgets.
    void initTestCase() { thema::pasToe(*qApp); }

    // ---- start, profiles and the router ----

    void eersteStartLeidtViaNieuwProfielNaarHomeScreen() {
        // Built without a setup callable, the app has no profiles, so it must open on the
        // selection screen in the default locale "nl".
        TestApp app;
        QVERIFY(app.selectie());
        QCOMPARE(app.v().taal.locale(), std::string("nl"));
        // With no profiles the empty-list text shows and the profile list stays hidden; both are
        // checked before a profile is made.
        auto* leeg = app.vind<QLabel>("leegTekst");
        QVERIFY(zichtbaar(leeg));
        QCOMPARE(leeg->text(), QString("Nog geen gebruikers.\nMaak een nieuw profiel aan."));
        QVERIFY(!zichtbaar(app.vind<QWidget>("profielLijst")));

        // The first callable opens the name dialog and the second acts on it; metDialoog returning
        // true is required for the test to go on.
        QVERIFY(metDialoog([&] { app.vind<QPushButton>("knopNieuwProfiel")->click(); },
                           [](QDialog* d) { QVERIFY(typNaamEnBevestig(d, "  piet jansen ")); }));

        // Each word got its capital while typed; the blanks around it are not stored.
        QCOMPARE(app.v().gebruikers.gebruikers().size(), std::size_t(1));
        QCOMPARE(app.v().gebruikers.gebruikers()[0].naam, std::string("Piet Jansen"));
        // Confirming a new profile makes it active and moves the router to the home screen, whose
        // profile badge shows the first letter, "P".
        QVERIFY(app.home());
        QCOMPARE(app.vind<Badge>("profielKnop")->teken(), QString("P"));

        // The instance returned by opnieuwGeladen must report the same active user, so the choice
        // has to outlive this app instance.
        auto volgende = app.opnieuwGeladen();
        QVERIFY(volgende->gebruikers.actieveGebruiker());
        QCOMPARE(volgende->gebruikers.actieveGebruiker()->naam, std::string("Piet Jansen"));
    }

    // Three ways to leave the dialog without a usable name: only blanks, nothing typed, or a real
    // name followed by Cancel.
    void naamDialoogZonderNaamDoetNiets_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("annuleren");
        QTest::newRow("alleen spaties") << "   " << false;
        QTest::newRow("leeg") << "" << false;
        QTest::newRow("geannuleerd") << "Piet" << true;
    }
    // Whatever the row, no user may be created and the app must stay on the selection screen.
    void naamDialoogZonderNaamDoetNiets() {
        QFETCH(QString, getypt);
        QFETCH(bool, annuleren);
        TestApp app;
        QVERIFY(metDialoog([&] { app.vind<QPushButton>("knopNieuwProfiel")->click(); },
                           [=](QDialog* d) {
                               // In the cancel row the name is typed into the field but dismissed
                               // with the cancel button, so a valid name is never confirmed.
                               if (annuleren) {
                                   QTest::keyClicks(d->findChild<QLineEdit*>("naamVeld"), getypt);
                                   QVERIFY(klikKnop(d, "knopAnnuleren"));
                               } else {
                                   QVERIFY(typNaamEnBevestig(d, getypt));
                               }
                           }));
        QVERIFY(app.v().gebruikers.gebruikers().empty());
        QVERIFY(app.selectie());
    }

    // Builds two profiles and checks that rename and delete from a row's menu touch only that
    // row's profile.
    void menuHernoemtEnVerwijdertAlleenDatProfiel() {
        std::string anna, bert;
        // The setup callable runs on the services before the screens exist; calling
        // wisselGebruiker at its end leaves no active user, so the selection screen shows.
        TestApp app([&](Voorzieningen& v) {
            anna = v.gebruikers.maakGebruiker("Anna");
            bert = v.gebruikers.maakGebruiker("Bert");
            v.gebruikers.wisselGebruiker();
        });
        QVERIFY(app.selectie());
        // Opens the menu of the row for one profile id and returns the named menu entry, or
        // nullptr when the row or popup is missing.
        auto menuRegel = [&](const std::string& id, const char* regel) -> QWidget* {
            // Rows replaced by the last change go first, as they do between two clicks of a user.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Rows are named "profiel_" plus the user id, so the row is found by id rather than by
            // position.
            auto* rij = app.vind<QWidget>(("profiel_" + id).c_str());
            if (!rij) return nullptr;
            rij->findChild<QToolButton*>("menuKnop")->click();
            // The menu opened by the tool button is the active popup widget; the entry is searched
            // inside it by object name.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu ? menu->findChild<QWidget*>(regel) : nullptr;
        };

        QWidget* hernoem = menuRegel(anna, "menuHernoemen");
        QVERIFY(hernoem);
        QVERIFY(metDialoog([&] { QTest::mouseClick(hernoem, Qt::LeftButton); },
                           [](QDialog* d) {
                               // The rename dialog must start filled with the current name,
                               // "Anna".
                               QCOMPARE(d->findChild<QLineEdit*>("naamVeld")->text(), QString("Anna"));
                               QVERIFY(typNaamEnBevestig(d, "Bea"));
                           }));
        // The renamed profile keeps its place: index 0 becomes "Bea" and index 1 is still "Bert".
        QCOMPARE(app.v().gebruikers.gebruikers()[0].naam, std::string("Bea"));
        QCOMPARE(app.v().gebruikers.gebruikers()[1].naam, std::string("Bert"));
        QVERIFY(app.selectie());

        // Cancelled: nothing happens; confirmed: only that profile goes.
        QWidget* verwijder = menuRegel(bert, "menuVerwijderen");
        QVERIFY(verwijder);
        QVERIFY(metDialoog([&] { QTest::mouseClick(verwijder, Qt::LeftButton); },
                           [](QDialog* d) { QVERIFY(klikKnop(d, "knopAnnuleren")); }));
        QCOMPARE(app.v().gebruikers.gebruikers().size(), std::size_t(2));

        // The entry is fetched again because the rows were rebuilt after the cancelled dialog.
        verwijder = menuRegel(bert, "menuVerwijderen");
        QVERIFY(metDialoog(
            [&] { QTest::mouseClick(verwijder, Qt::LeftButton); },
            [](QDialog* d) {
                // The confirmation text warns that the profile's projects and calculations are
                // lost before the delete goes through.
                QCOMPARE(
                    d->findChild<QLabel*>("dialoogInhoud")->text(),
                    QString(
                        "Weet je zeker dat je dit profiel wilt verwijderen? Alle projecten en berekeningen "
                        "van dit profiel gaan verloren."));
                QVERIFY(klikKnop(d, "knopBevestigen"));
            }));
        QCOMPARE(app.v().gebruikers.gebruikers().size(), std::size_t(1));
        // Only Bert's profile went, so the one left is the one created first, by id.
        QCOMPARE(app.v().gebruikers.gebruikers()[0].id, anna);

        // Deleting the last profile shows the empty text again.
        verwijder = menuRegel(anna, "menuVerwijderen");
        QVERIFY(metDialoog([&] { QTest::mouseClick(verwijder, Qt::LeftButton); },
                           [](QDialog* d) { QVERIFY(klikKnop(d, "knopBevestigen")); }));
        QVERIFY(app.v().gebruikers.gebruikers().empty());
        QVERIFY(zichtbaar(app.vind<QLabel>("leegTekst")));
    }

    // Picks a profile created with an empty name and checks that switching users leaves the
    // calculation state alone.
    void profielKiezenEnWisselen() {
        std::string leeg;
        TestApp app([&](Voorzieningen& v) {
            v.gebruikers.maakGebruiker("Anna");
            // Created with an empty name, this profile's badge shows "?" both on its row and, once
            // chosen, on the home screen.
            leeg = v.gebruikers.maakGebruiker("");
            v.gebruikers.wisselGebruiker();
        });
        // An input with length 80, calculated before any screen action, is what must survive the
        // user switch.
        Invoer eigen = Invoer{}.copyWith({.lengteM = 80});
        app.berekening().berekenMet(eigen);

        auto* rij = app.vind<QWidget>(("profiel_" + leeg).c_str());
        QVERIFY(rij);
        QCOMPARE(rij->findChild<Badge*>("badge")->teken(), QString("?"));
        // A click anywhere on the row selects that profile and opens the home screen.
        QTest::mouseClick(rij, Qt::LeftButton);
        QVERIFY(app.home());
        QCOMPARE(app.v().gebruikers.actieveGebruikerId(), std::optional<std::string>(leeg));
        QCOMPARE(app.vind<Badge>("profielKnop")->teken(), QString("?"));

        // Switching user leaves the calculation as it was.
        QTest::mouseClick(app.vind<Badge>("profielKnop"), Qt::LeftButton);
        QVERIFY(app.selectie());
        QVERIFY(!app.v().gebruikers.actieveGebruikerId());
        // The cleared active user is also what the instance returned by opnieuwGeladen reports.
        QVERIFY(!app.opnieuwGeladen()->gebruikers.actieveGebruikerId());
        QCOMPARE(app.berekening().invoer(), eigen);
        QVERIFY(app.berekening().resultaten());
    }

    // ---- home screen ----

    void layoutWisseltBij720() {
        // Starts one pixel above the breakpoint, so the first layout is the wide one.
        TestApp app(metProfiel, {721, 700});
        HomeScreen* home = app.home();
        QVERIFY(home);
        auto* tabs = home->findChild<QTabBar*>("tabs");
        auto* boom = home->findChild<QToolButton*>("knopBoom");
        auto* invoerPaneel = home->invoerScreen()->parentWidget();
        // Every resize chooses again.
        for (int breedte : {721, 720, 721, 1400, 600, 400}) {
            app.venster().resize(breedte, 700);
            // QTRY_COMPARE waits until the resize reaches the home screen before the layout is
            // checked.
            QTRY_COMPARE(home->width(), breedte);
            // Let the window take the minimum size of the new layout before the next resize.
            QCoreApplication::sendPostedEvents();
            // Wide means strictly above 720; the tabs and wide-only controls are expected to swap
            // exactly on that comparison.
            bool breed = breedte > 720;
            QCOMPARE(home->isBreed(), breed);
            QCOMPARE(zichtbaar(tabs), !breed);
            QCOMPARE(zichtbaar(boom), breed);
            QCOMPARE(home->titelBalk()->titel(),
                     breed ? QString("Orvanta  —  IEC 60364-5-52 / NEN 1010") : QString("Orvanta"));
            QCOMPARE(zichtbaar(home->resultatenScreen()), breed);
            // In the wide layout the input panel has a fixed width of 430, whatever the window
            // width.
            if (breed) QCOMPARE(invoerPaneel->width(), 430);
        }
        // Choosing tab 1 in the narrow layout hides the input screen and shows the results screen.
        home->kiesTab(1);
        QVERIFY(!zichtbaar(home->invoerScreen()));
        QVERIFY(zichtbaar(home->resultatenScreen()));
    }

    // Each row names a title bar button, the object name of the screen it pushes, its tooltip and
    // the title that screen shows.
    void titelbalkKnoppenOpenenSchermMetTerugknop_data() {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("titel");
        QTest::newRow("privacy") << "knopPrivacy"
                                 << "privacyScreen"
                                 << "Privacy Policy"
                                 << "Privacy Policy";
        QTest::newRow("uitleg") << "knopUitleg"
                                << "uitlegScreen"
                                << "Berekeningswijze"
                                << "Berekeningswijze  —  IEC 60364 / NEN 1010";
        QTest::newRow("correctiefactoren") << "knopCorrectiefactoren"
                                           << "correctiefactorenScreen"
                                           << "Correctiefactoren"
                                           << "Correctiefactoren  —  IEC 60364-5-52";
        QTest::newRow("catalogus") << "knopCatalogus"
                                   << "catalogusScreen"
                                   << "Kabelcatalogus"
                                   << "Kabelcatalogus";
        // The tree button is only shown in the wide layout, yet it is found and clicked here like
        // the others.
        QTest::newRow("kabelnet") << "knopBoom"
                                  << "kabelnettenScreen"
                                  << "Kabelnet (boomstructuur)"
                                  << "Kabelnetten";
        QTest::newRow("projecten") << "knopProjecten"
                                   << "projectenScreen"
                                   << "Projecten"
                                   << "Projecten";
    }
    void titelbalkKnoppenOpenenSchermMetTerugknop() {
        QFETCH(QString, knop);
        QFETCH(QString, scherm);
        QFETCH(QString, tip);
        QFETCH(QString, titel);
        TestApp app(metProfiel);
        // vind takes a C string, so the QString object name is converted to Latin-1 first.
        auto* k = app.vind<QToolButton>(knop.toLatin1().constData());
        QVERIFY(k);
        QCOMPARE(k->toolTip(), tip);
        k->click();
        // The pushed screen must be the navigator's top widget, identified by object name.
        QWidget* boven = app.venster().navigator().bovenste();
        QCOMPARE(boven->objectName(), scherm);
        // Whatever the screen, its title bar carries the title and the back button.
        auto* balk = boven->findChild<TitelBalk*>();
        QVERIFY(balk);
        QCOMPARE(balk->titel(), titel);
        // The back button pops the screen, so the router is on top again.
        balk->terugKnop()->click();
        QCOMPARE(app.venster().navigator().bovenste(), &app.venster().router());
    }

    // Types a length, switches language twice and checks that texts change while the same input
    // screen and its working copy stay.
    void taalWisselVertaaltAllesEnBehoudtInvoer() {
        TestApp app(metProfiel, {700, 800});
        InvoerScreen* invoer = app.invoer();
        QVERIFY(typ(invoer->findChild<GetalVeld*>("veldLengte"), "40"));
        QCOMPARE(invoer->werkkopie().lengteM, 40.0);
        auto* taal = app.vind<QToolButton>("taalKnop");
        // The language button shows the language it switches to, "EN" while Dutch is active.
        QCOMPARE(taal->text(), QString("EN"));

        taal->click();
        QCOMPARE(app.v().taal.locale(), std::string("en"));
        // The switch to "en" must also be reported by the instance that opnieuwGeladen returns.
        QCOMPARE(app.opnieuwGeladen()->taal.locale(), std::string("en"));
        QCOMPARE(taal->text(), QString("NL"));
        QCOMPARE(app.vind<QToolButton>("knopProjecten")->toolTip(), QString("Projects"));
        QCOMPARE(app.vind<Badge>("profielKnop")->toolTip(), QString("Switch user"));
        auto* tabs = app.vind<QTabBar>("tabs");
        QCOMPARE(tabs->tabText(0), QString("Input"));
        QCOMPARE(tabs->tabText(1), QString("Results"));
        QCOMPARE(app.vind<SectieCard>("sectSysteem")->titel(), QString("System & Voltage"));
        QCOMPARE(app.vind<GetalVeld>("veldLengte")->label(), QString("Cable Length"));
        QCOMPARE(app.vind<QLabel>("resultatenLeeg")->text(),
                 QString("Fill in the input and press Calculate"));
        // The same screen, with the same working copy.
        QCOMPARE(app.invoer(), invoer);
        QCOMPARE(invoer->werkkopie().lengteM, 40.0);
        QCOMPARE(app.vind<GetalVeld>("veldLengte")->tekst(), QString("40"));

        taal->click();
        QCOMPARE(app.v().taal.locale(), std::string("nl"));
        QCOMPARE(tabs->tabText(0), QString("Invoer"));
    }

    void startInOpgeslagenTaal() {
        // The locale set in setup decides the first screen's language, so the selection title is
        // in English.
        TestApp app([](Voorzieningen& v) { v.taal.setLocale("en"); });
        auto volgende = app.opnieuwGeladen();
        QCOMPARE(volgende->taal.locale(), std::string("en"));
        QVERIFY(app.selectie());
        QCOMPARE(app.selectie()->findChild<TitelBalk*>()->titel(), QString("Who are you?"));
    }

    // ---- errors from the stores ----

    void foutUitEenStoreKomtInDeMeldingBalk_data() {
        // soort selects which exception the failing listener throws, from the switch further down.
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("melding");
        // Expected texts: each known error type gets its own prefix and detail, std::out_of_range
        // shows its what() text, and a thrown int, 7, gets only the generic sentence.
        QTest::newRow("netwerk") << 0 << "Node 17 niet gevonden";
        QTest::newRow("opslag") << 1 << "Opslaan mislukt: disk I/O error";
        QTest::newRow("onleesbaar") << 2 << "Gegevens onleesbaar: key \"naam\" missing";
        QTest::newRow("andere") << 3 << "Er ging iets mis: vector::at";
        QTest::newRow("onbekend") << 4 << "Er ging iets mis.";
    }
    // A listener on the calculation state throws, and the error must land in the message bar
    // without undoing the calculation.
    void foutUitEenStoreKomtInDeMeldingBalk() {
        QFETCH(int, soort);
        QFETCH(QString, melding);
        TestApp app(metProfiel, {700, 800});
        // A listener of the calculation state that fails, as a store listening to it can.
        bool gooien = true;
        // The subscription is kept in abo for the whole test, across both Calculate clicks.
        Abonnement abo = app.berekening().luister([&] {
            if (!gooien) return;
            switch (soort) {
            case 0: throw BoomFout(BoomFout::Soort::nodeNietGevonden, "17");
            case 1: throw OpslagFout("disk I/O error");
            case 2: throw JsonLeesFout("key \"naam\" missing");
            case 3: throw std::out_of_range("vector::at");
            default: throw 7;
            }
        });
        auto* bereken = app.vind<QPushButton>("knopBerekenen");
        QTest::mouseClick(bereken, Qt::LeftButton);
        QCOMPARE(app.venster().melding().tekst(), melding);
        QVERIFY(app.venster().melding().isVisible());
        // The calculation itself was made; the form stays where it is.
        QVERIFY(app.berekening().resultaten());
        // After the failure the home screen stays on tab 0; the successful Calculate below moves
        // it to tab 1.
        QCOMPARE(app.home()->gekozenTab(), 0);

        // The application goes on as before.
        gooien = false;
        QVERIFY(typ(app.invoer()->findChild<GetalVeld*>("veldLengte"), "40"));
        QTest::mouseClick(bereken, Qt::LeftButton);
        // The second Calculate carries the newly typed length of 40 into the state.
        QCOMPARE(app.berekening().invoer().lengteM, 40.0);
        QCOMPARE(app.home()->gekozenTab(), 1);
    }

    void foutBijTaalwisselKomtInDeMeldingBalk() {
        TestApp app(metProfiel);
        // A language listener that always throws; the message shows in English, the language just
        // switched to.
        Abonnement abo = app.v().taal.luister([] { throw BoomFout(BoomFout::Soort::geenBoom); });
        app.vind<QToolButton>("taalKnop")->click();
        // In the language just switched to.
        QCOMPARE(app.venster().melding().tekst(), QString("No cable network active"));
        // The language was switched before the failing listener was told, and the window goes on in it.
        QCOMPARE(app.v().taal.locale(), std::string("en"));
        QVERIFY(app.home());
        QCOMPARE(app.vind<QToolButton>("knopProjecten")->toolTip(), QString("Projects"));
    }

    // ---- input screen ----

    void systeemWissel_data() {
        // Each row gives the starting system, core count, conductors per circuit and voltage, the
        // system picked, the values expected afterwards, and the core choices offered.
        QTest::addColumn<int>("vanSysteem");
        QTest::addColumn<int>("vanAders");
        QTest::addColumn<int>("vanGeleiders");
        QTest::addColumn<double>("vanSpanning");
        QTest::addColumn<QString>("naar");
        QTest::addColumn<int>("aders");
        QTest::addColumn<int>("geleiders");
        QTest::addColumn<double>("spanning");
        QTest::addColumn<QStringList>("aderKeuzes");
        // The core counts offered per system: single-phase stops at 3 cores, three-phase drops 2
        // cores and adds 4 and 5, DC offers 1 and 2.
        const QStringList eenFase{"1-aderig  (singel)", "2-aderig  (L + N)", "3-aderig  (L + N + PE  /  3L)"};
        const QStringList drieFase{"1-aderig  (singel)", "3-aderig  (L + N + PE  /  3L)",
                                   "4-aderig  (3L + N)", "5-aderig  (3L + N + PE)"};
        const QStringList dc{"1-aderig  (singel)", "2-aderig  (L + N)"};
        auto ac1 = static_cast<int>(Systeemtype::ac1Fase);
        auto ac3 = static_cast<int>(Systeemtype::ac3Fase);
        auto dc2 = static_cast<int>(Systeemtype::dc2Draad);
        // Three-phase with 4 cores to single-phase: 4 is not offered there, so 3 cores are kept,
        // and the voltage goes from 400 to 230.
        QTest::newRow("3-fase 4 aders naar 1-fase")
            << ac3 << 4 << 2 << 400.0 << "AC 1-fase (L + N)" << 3 << 2 << 230.0 << eenFase;
        QTest::newRow("1-fase 3 aders naar 3-fase")
            << ac1 << 3 << 2 << 230.0 << "AC 3-fase (3L + PE)" << 3 << 2 << 400.0 << drieFase;
        // Three-phase 5 cores to DC becomes 2 cores; the voltage stays 400, since only the AC
        // changes set 230 or 400.
        QTest::newRow("3-fase 5 aders naar DC")
            << ac3 << 5 << 2 << 400.0 << "DC 2-draad (+ / −)" << 2 << 2 << 400.0 << dc;
        QTest::newRow("singel naar DC houdt geleiders")
            << ac3 << 1 << 4 << 400.0 << "DC 2-draad (+ / −)" << 1 << 4 << 400.0 << dc;
        // Single-core with 4 conductors: to single-phase the conductors become 2; from
        // single-phase with 2, to three-phase they become 5; with 3 they stay 3.
        QTest::newRow("singel 3-fase naar 1-fase")
            << ac3 << 1 << 4 << 400.0 << "AC 1-fase (L + N)" << 1 << 2 << 230.0 << eenFase;
        QTest::newRow("singel 1-fase naar 3-fase")
            << ac1 << 1 << 2 << 230.0 << "AC 3-fase (3L + PE)" << 1 << 5 << 400.0 << drieFase;
        QTest::newRow("singel met 3 geleiders naar 3-fase")
            << ac1 << 1 << 3 << 230.0 << "AC 3-fase (3L + PE)" << 1 << 3 << 400.0 << drieFase;
        // DC with earth return offers only single-core, so 2 cores drop to 1; the voltage of 110
        // is kept.
        QTest::newRow("DC naar aardretour") << dc2 << 2 << 2 << 110.0 << "DC met aardretour" << 1 << 2
                                            << 110.0 << QStringList{"1-aderig  (singel)"};
    }
    void systeemWissel() {
        QFETCH(int, vanSysteem);
        QFETCH(int, vanAders);
        QFETCH(int, vanGeleiders);
        QFETCH(double, vanSpanning);
        QFETCH(QString, naar);
        QFETCH(int, aders);
        QFETCH(int, geleiders);
        QFETCH(double, spanning);
        QFETCH(QStringList, aderKeuzes);
        // Every row starts from the default input with a profile, then puts the row's starting
        // values into the state.
        TestApp app(metProfiel);
        // Another part of the application puts an input into the state: the form starts from it.
        app.berekening().updateInvoer(Invoer{}.copyWith({.systeem = static_cast<Systeemtype>(vanSysteem),
                                                         .spanningV = vanSpanning,
                                                         .aantalAders = vanAders,
                                                         .geleidersPerKring = vanGeleiders}));
        InvoerScreen* scherm = app.invoer();
        // Picking the system changes only the working copy; the state is checked against the
        // starting system further down.
        QVERIFY(kies(scherm->findChild<DropdownRij*>("keuzeSysteem"), naar));
        const Invoer& i = scherm->werkkopie();
        QCOMPARE(i.aantalAders, aders);
        QCOMPARE(i.geleidersPerKring, geleiders);
        QCOMPARE(i.spanningV, spanning);
        // The power factor and parallel fields belong to AC only; the per-circuit conductor choice
        // also needs a single-core cable.
        bool ac = i.systeem == Systeemtype::ac1Fase || i.systeem == Systeemtype::ac3Fase;
        QCOMPARE(zichtbaar(scherm->findChild<GetalVeld*>("veldCosPhi")), ac);
        QCOMPARE(zichtbaar(scherm->findChild<GetalVeld*>("veldParallel")), ac);
        QCOMPARE(zichtbaar(scherm->findChild<DropdownRij*>("keuzeGeleidersPerKring")), ac && aders == 1);
        QCOMPARE(scherm->findChild<GetalVeld*>("veldSpanning")->tekst(), QString::number(spanning));
        // The core counts offered follow the system.
        QCOMPARE(keuzes(scherm->findChild<DropdownRij*>("keuzeAders")), aderKeuzes);
        // Nothing reaches the calculation state before Calculate.
        QCOMPARE(app.berekening().invoer().systeem, static_cast<Systeemtype>(vanSysteem));
    }

    // Rows give the system, starting conductors per circuit, the core choice, the expected cores
    // and conductors, and the conductor text shown.
    void aderWissel_data() {
        QTest::addColumn<int>("systeem");
        QTest::addColumn<int>("vanGeleiders");
        QTest::addColumn<QString>("keuze");
        QTest::addColumn<int>("aders");
        QTest::addColumn<int>("geleiders");
        QTest::addColumn<QString>("getoondeGeleiders");
        auto ac1 = static_cast<int>(Systeemtype::ac1Fase);
        auto ac3 = static_cast<int>(Systeemtype::ac3Fase);
        // Choosing single-core resets conductors unless the count fits the system: three-phase 2
        // becomes 5 and 4 stays, single-phase 3 stays and 5 becomes 2.
        QTest::newRow("singel 3-fase met 2 geleiders")
            << ac3 << 2 << "1-aderig  (singel)" << 1 << 5 << "5  (L1 + L2 + L3 + N + PE)";
        QTest::newRow("singel 3-fase met 4 geleiders")
            << ac3 << 4 << "1-aderig  (singel)" << 1 << 4 << "4  (L1 + L2 + L3 + N)";
        QTest::newRow("singel 1-fase met 3 geleiders")
            << ac1 << 3 << "1-aderig  (singel)" << 1 << 3 << "3  (L + N + PE)";
        QTest::newRow("singel 1-fase met 5 geleiders")
            << ac1 << 5 << "1-aderig  (singel)" << 1 << 2 << "2  (L + N)";
        // A multi-core choice keeps the conductors as they were and hides the per-circuit choice,
        // so its shown text is not checked.
        QTest::newRow("meeraderig houdt geleiders") << ac3 << 2 << "4-aderig  (3L + N)" << 4 << 2 << "";
    }
    void aderWissel() {
        QFETCH(int, systeem);
        QFETCH(int, vanGeleiders);
        QFETCH(QString, keuze);
        QFETCH(int, aders);
        QFETCH(int, geleiders);
        QFETCH(QString, getoondeGeleiders);
        TestApp app(metProfiel);
        app.berekening().updateInvoer(Invoer{}.copyWith({.systeem = static_cast<Systeemtype>(systeem),
                                                         .aantalAders = 3,
                                                         .geleidersPerKring = vanGeleiders}));
        InvoerScreen* scherm = app.invoer();
        QVERIFY(kies(scherm->findChild<DropdownRij*>("keuzeAders"), keuze));
        QCOMPARE(scherm->werkkopie().aantalAders, aders);
        QCOMPARE(scherm->werkkopie().geleidersPerKring, geleiders);
        auto* perKring = scherm->findChild<DropdownRij*>("keuzeGeleidersPerKring");
        QCOMPARE(zichtbaar(perKring), aders == 1);
        if (aders == 1) {
            QCOMPARE(perKring->keuzeLijst()->currentText(), getoondeGeleiders);
            // With one circuit the total equals the conductor count, e.g. 5 conductors give
            // "Totaal: 5 singels".
            QCOMPARE(scherm->findChild<QLabel*>("tekstSingelTotaal")->text(),
                     QString("Totaal: %1 singels  (1× kring × %1 geleiders)").arg(geleiders));
        }
    }

    // Toggles between entering current and power in one shared field and checks the working copy,
    // label, unit and text each way.
    void vermogenOfStroom() {
        TestApp app(metProfiel);
        InvoerScreen* scherm = app.invoer();
        auto* schakelaar = scherm->findChild<SchakelaarRij*>("schakelVermogen");
        auto* veld = scherm->findChild<GetalVeld*>("veldStroom");
        QCOMPARE(veld->label(), QString("Stroom"));
        QCOMPARE(veld->tekst(), QString("32.0"));

        // Switching to power sets a default of 10000 W and zeroes the current, so only one of the
        // two is set.
        QVERIFY(zet(schakelaar, true));
        QCOMPARE(scherm->werkkopie().vermogenW, std::optional<double>(10000));
        QCOMPARE(scherm->werkkopie().stroomA, 0.0);
        QCOMPARE(veld->label(), QString("Vermogen"));
        QCOMPARE(veld->eenheid(), QString("W"));
        QCOMPARE(veld->tekst(), QString("10000"));
        QVERIFY(typ(veld, "2500"));
        QCOMPARE(scherm->werkkopie().vermogenW, std::optional<double>(2500));
        // The power field takes no values below 1 W.
        QVERIFY(typ(veld, "0.5"));
        QCOMPARE(scherm->werkkopie().vermogenW, std::optional<double>(2500));

        // Switching back clears the power and restores the current to its default of 32.0 A.
        QVERIFY(zet(schakelaar, false));
        QCOMPARE(scherm->werkkopie().vermogenW, std::nullopt);
        QCOMPARE(scherm->werkkopie().stroomA, 32.0);
        QCOMPARE(veld->label(), QString("Stroom"));
        QCOMPARE(veld->eenheid(), QString("A"));
        QCOMPARE(veld->tekst(), QString("32.0"));
    }

    // Adds custom cables and checks how they merge into the forced cross-section list per
    // conductor material.
    void geforceerdeDoorsnedeMetEigenKabels() {
        TestApp app(metProfiel);
        auto& custom = app.v().custom;
        custom.voegToe(eigenKabel("Cu 3 mm² A", 3));
        custom.voegToe(eigenKabel("Cu 16 mm² eigen", 16));
        custom.voegToe(eigenKabel("Al 20 mm²", 20, 5, Geleidermateriaal::aluminium));
        InvoerScreen* scherm = app.invoer();
        auto* lijst = scherm->findChild<DropdownRij*>("keuzeDoorsnede");
        // The cross-section list stays hidden until forcing is switched on, which also sets the
        // first size, 1.5 mm².
        QVERIFY(!zichtbaar(lijst));

        QVERIFY(zet(scherm->findChild<SchakelaarRij*>("schakelForceer"), true));
        QCOMPARE(scherm->werkkopie().forceerDoorsnedemm2, std::optional<double>(1.5));
        // The copper list gains 3 mm² from a custom cable; the custom 16 mm² matches a listed size
        // and appears once; the aluminium 20 mm² is absent.
        QCOMPARE(keuzes(lijst),
                 QStringList({"1.5 mm²", "2.5 mm²", "3 mm²", "4 mm²", "6 mm²", "10 mm²", "16 mm²", "25 mm²",
                              "35 mm²", "50 mm²", "70 mm²", "95 mm²", "120 mm²", "150 mm²", "185 mm²",
                              "240 mm²", "300 mm²", "400 mm²"}));
        QVERIFY(kies(lijst, "3 mm²"));
        QCOMPARE(scherm->werkkopie().forceerDoorsnedemm2, std::optional<double>(3));

        // A cable added while the list is shown joins it, once per cross-section.
        custom.voegToe(eigenKabel("Cu 3 mm² B", 3));
        custom.voegToe(eigenKabel("Cu 7.5 mm²", 7.5));
        // A second custom 3 mm² cable must not add a duplicate entry, while 7.5 mm² is new and
        // appears.
        QCOMPARE(keuzes(lijst).count("3 mm²"), 1);
        QVERIFY(keuzes(lijst).contains("7.5 mm²"));

        // Aluminium shows its own list; the forced 3 mm² is not in it, so its first entry shows.
        QVERIFY(kies(scherm->findChild<DropdownRij*>("keuzeGeleider"), "Al"));
        QCOMPARE(keuzes(lijst).first(), QString("16 mm²"));
        QVERIFY(keuzes(lijst).contains("20 mm²"));
        QVERIFY(!keuzes(lijst).contains("3 mm²"));
        QCOMPARE(lijst->keuzeLijst()->currentText(), QString("16 mm²"));
        // The forced value stays 3 even though the aluminium list shows its first entry, 16 mm²,
        // instead.
        QCOMPARE(scherm->werkkopie().forceerDoorsnedemm2, std::optional<double>(3));

        QVERIFY(zet(scherm->findChild<SchakelaarRij*>("schakelForceer"), false));
        QCOMPARE(scherm->werkkopie().forceerDoorsnedemm2, std::nullopt);
        QVERIFY(!zichtbaar(lijst));

        // Removes every custom cable in the store at the end of the test.
        for (KabelSpec k : custom.customKabels())
            custom.verwijder(k);
    }

    void parallelKabels_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<int>("opgeslagen");
        // Rounding of the parallel count: 2.6 and 2.5 give 3, 4,4 with a decimal comma gives 4, 20
        // is kept, 0 is raised to 1, and 25 leaves 2 stored.
        QTest::newRow("afgerond omhoog") << "2.6" << 3;
        QTest::newRow("half weg van nul") << "2.5" << 3;
        QTest::newRow("afgerond omlaag") << "4,4" << 4;
        QTest::newRow("bovengrens") << "20" << 20;
        QTest::newRow("boven de grens na de 2") << "25" << 2;
        QTest::newRow("onder de grens") << "0" << 1;
    }
    void parallelKabels() {
        QFETCH(QString, getypt);
        QFETCH(int, opgeslagen);
        TestApp app(metProfiel);
        InvoerScreen* scherm = app.invoer();
        QVERIFY(typ(scherm->findChild<GetalVeld*>("veldParallel"), getypt));
        QCOMPARE(scherm->werkkopie().nParallel, opgeslagen);
        auto* totaal = scherm->findChild<QLabel*>("tekstParallelTotaal");
        // The total line only shows for more than one cable; with 3 cables the default 32.0 A
        // gives 32.0 / 3 ≈ 10.7 A per cable.
        QCOMPARE(zichtbaar(totaal), opgeslagen > 1);
        if (opgeslagen == 3)
            QCOMPARE(totaal->text(), QString("Totale I per fase: 32.0 A  →  10.7 A per kabel"));
    }

    // Switching on the maximum length check fills in a protection and short-circuit data, then
    // switching things off clears them again.
    void beveiligingVultKortsluitgegevensIn() {
        TestApp app(metProfiel);
        InvoerScreen* scherm = app.invoer();
        auto* kortsluit = scherm->findChild<SectieCard*>("sectKortsluit");
        QVERIFY(!zichtbaar(kortsluit));

        // Turning it on selects an MCB C of 16 A with 100 ms and 160 A, and switches the
        // short-circuit section on with it.
        QVERIFY(zet(scherm->findChild<SchakelaarRij*>("schakelMaxLengte"), true));
        QCOMPARE(scherm->werkkopie().beveiligingType, std::optional(BeveiligingType::mcbC));
        QCOMPARE(scherm->werkkopie().beveiligingWaarde, std::optional(16.0));
        QCOMPARE(scherm->werkkopie().kortsluitduurMs, 100.0);
        QCOMPARE(scherm->werkkopie().kortsluitstroomA, 160.0);
        QVERIFY(zichtbaar(kortsluit));
        QVERIFY(scherm->findChild<SchakelaarRij*>("schakelKortsluit")->waarde());

        auto* type = scherm->findChild<DropdownRij*>("keuzeBeveiliging");
        // The gG fuse has a 0.4 s limit, so the duration becomes 400 ms and the field shows "400".
        QVERIFY(kies(type, "gG patroon  (t ≤ 0,4 s)"));
        QCOMPARE(scherm->werkkopie().kortsluitduurMs, 400.0);
        // The tripping current of a 16 A gG fuse within 0.4 s.
        QCOMPARE(scherm->werkkopie().kortsluitstroomA, 110.0);
        QCOMPARE(scherm->findChild<GetalVeld*>("veldKortsluitduur")->tekst(), QString("400"));
        // A typed tripping current keeps the duration.
        QVERIFY(kies(type, "Handmatig  (Ia direct invoeren)"));
        QCOMPARE(scherm->werkkopie().kortsluitduurMs, 400.0);
        // In manual mode the protection value field takes the tripping current directly, so 250
        // becomes the short-circuit current.
        QVERIFY(typ(scherm->findChild<GetalVeld*>("veldBeveiligingWaarde"), "250"));
        QCOMPARE(scherm->werkkopie().kortsluitstroomA, 250.0);

        // Switching short-circuit off zeroes the current and hides the section; switching the
        // length check off clears type and value.
        QVERIFY(zet(scherm->findChild<SchakelaarRij*>("schakelKortsluit"), false));
        QCOMPARE(scherm->werkkopie().kortsluitstroomA, 0.0);
        QVERIFY(!zichtbaar(kortsluit));
        QVERIFY(zet(scherm->findChild<SchakelaarRij*>("schakelMaxLengte"), false));
        QCOMPARE(scherm->werkkopie().beveiligingType, std::nullopt);
        QCOMPARE(scherm->werkkopie().beveiligingWaarde, std::nullopt);
    }

    // Checks that Calculate copies the working copy into the state, moves to the results tab and
    // leaves the form's switches as they were.
    void berekenenZetWerkkopieInDeStaat() {
        TestApp app(metProfiel, {700, 800});
        HomeScreen* home = app.home();
        InvoerScreen* scherm = app.invoer();
        QCOMPARE(home->gekozenTab(), 0);
        QVERIFY(typ(scherm->findChild<GetalVeld*>("veldLengte"), "40"));
        QVERIFY(zet(scherm->findChild<SchakelaarRij*>("schakelZonlicht"), true));
        // Before Calculate the state still holds the default input and has no results, despite the
        // typed length and the sunlight switch.
        QCOMPARE(app.berekening().invoer(), Invoer{});
        QVERIFY(!app.berekening().resultaten());

        QTest::mouseClick(app.vind<QPushButton>("knopBerekenen"), Qt::LeftButton);
        QCOMPARE(app.berekening().invoer(), scherm->werkkopie());
        QCOMPARE(app.berekening().invoer().lengteM, 40.0);
        // The sunlight switch alone puts a surcharge of 15 K into the input.
        QCOMPARE(app.berekening().invoer().zonlichtToeslagK, 15.0);
        QVERIFY(app.berekening().resultaten());
        QCOMPARE(home->gekozenTab(), 1);
        QVERIFY(zichtbaar(home->resultatenScreen()));
        // The form keeps its switches and its working copy.
        QCOMPARE(scherm->werkkopieRecord(), app.berekening().invoerRecord());
        QVERIFY(scherm->findChild<SchakelaarRij*>("schakelZonlicht")->waarde());

        // Another input put into the state resets the form to it.
        Invoer ander =
            Invoer{}.copyWith({.lengteM = 12, .kortsluitstroomA = 5000, .derdeHarmonischePct = 20});
        app.berekening().updateInvoer(ander);
        QCOMPARE(scherm->werkkopie(), ander);
        QVERIFY(!scherm->findChild<SchakelaarRij*>("schakelZonlicht")->waarde());
        QVERIFY(scherm->findChild<SchakelaarRij*>("schakelKortsluit")->waarde());
        QVERIFY(scherm->findChild<SchakelaarRij*>("schakelHarmonischen")->waarde());
        // The length of 12 shows as "12.0" once the form takes the input from the state.
        QCOMPARE(scherm->findChild<GetalVeld*>("veldLengte")->tekst(), QString("12.0"));
    }
    // Switches whose values are still 0 must stay on and keep their sections until an input from
    // the state says otherwise.
    void schakelaarAanVoordatErEenWaardeIs() {
        TestApp app(metProfiel);
        // Four cores is set first so the harmonics switch is offered at all.
        app.berekening().updateInvoer(Invoer{}.copyWith({.aantalAders = 4}));
        InvoerScreen* scherm = app.invoer();
        auto* kortsluit = scherm->findChild<SectieCard*>("sectKortsluit");
        auto* harmonischen = scherm->findChild<SectieCard*>("sectHarmonischen");

        // On, the short-circuit section shows the 0 that the input holds until a current is typed.
        QVERIFY(zet(scherm->findChild<SchakelaarRij*>("schakelKortsluit"), true));
        QVERIFY(zichtbaar(kortsluit));
        QCOMPARE(scherm->werkkopie().kortsluitstroomA, 0.0);
        QCOMPARE(scherm->findChild<GetalVeld*>("veldKortsluitstroom")->tekst(), QString("0"));
        // A content of 0 typed under the harmonics switch keeps the switch and its section.
        QVERIFY(zet(scherm->findChild<SchakelaarRij*>("schakelHarmonischen"), true));
        QVERIFY(typ(scherm->findChild<GetalVeld*>("veldDerdeHarm"), "0"));
        QCOMPARE(scherm->werkkopie().derdeHarmonischePct, 0.0);
        QVERIFY(zichtbaar(harmonischen));
        // With 0 % the zone label shows a dash rather than a range, yet the section stays visible.
        QCOMPARE(scherm->findChild<QLabel*>("tekstZone")->text(), QString("Zone: —"));
        // Both stay through a calculation, whose state holds the same record.
        QTest::mouseClick(app.vind<QPushButton>("knopBerekenen"), Qt::LeftButton);
        QVERIFY(zichtbaar(kortsluit));
        QVERIFY(zichtbaar(harmonischen));

        // Another input with neither value: both switches follow it.
        app.berekening().updateInvoer(Invoer{}.copyWith({.aantalAders = 4}));
        QVERIFY(!scherm->findChild<SchakelaarRij*>("schakelKortsluit")->waarde());
        QVERIFY(!scherm->findChild<SchakelaarRij*>("schakelHarmonischen")->waarde());
        QVERIFY(!zichtbaar(kortsluit));
        QVERIFY(!zichtbaar(harmonischen));
    }

    // ---- optional sections of the input screen ----

    void cyclischProfielEnKringen() {
        TestApp app(metProfiel);
        InvoerScreen* scherm = app.invoer();
        auto* schakelaar = scherm->findChild<SchakelaarRij*>("schakelCyclisch");
        QVERIFY(!zichtbaar(schakelaar)); // only for buried cables
        QVERIFY(kies(scherm->findChild<DropdownRij*>("keuzeLegging"), "D1  — Direct ingegraven (in grond)"));
        QVERIFY(zet(schakelaar, true));
        // The 24 hourly factors expected for the day-night preset, from 0 at night to 1.0 in the
        // afternoon hours.
        const std::vector<double> dagNacht{0.0, 0.0, 0.0, 0.0, 0.0, 0.1, 0.25, 0.6,  0.9,  1.0, 1.0, 1.0,
                                           1.0, 1.0, 1.0, 1.0, 0.9, 0.4, 0.2,  0.15, 0.05, 0.0, 0.0, 0.0};
        QCOMPARE(*scherm->werkkopie().cyclischProfiel, dagNacht);
        auto* profiel = scherm->findChild<DropdownRij*>("keuzeProfiel");
        QCOMPARE(profiel->keuzeLijst()->currentText(), QString("Dag-nacht cyclus  (IEC voorbeeld)"));
        auto* uur3 = scherm->findChild<QLineEdit*>("uur3");
        QCOMPARE(scherm->findChild<QLineEdit*>("uur6")->text(), QString("0.25"));
        QCOMPARE(scherm->findChild<QLineEdit*>("uur9")->text(), QString("1"));

        // Selecting all replaces the field text, so the typed "0,5" alone becomes the hour-3
        // value.
        uur3->setFocus();
        uur3->selectAll();
        QTest::keyClicks(uur3, "0,5");
        QCOMPARE(scherm->werkkopie().cyclischProfiel->at(3), 0.5);
        // Any edit of an hour switches the preset to the custom profile.
        QCOMPARE(scherm->profielKeuze(), CyclischeFactor::Voorkeuze::eigen);
        QCOMPARE(profiel->keuzeLijst()->currentText(), QString("Eigen profiel"));
        // While focused the text stays as typed; losing focus rewrites it as "0.50".
        QCOMPARE(uur3->text(), QString("0,5"));
        scherm->findChild<QLineEdit*>("uur4")->setFocus();
        QCOMPARE(uur3->text(), QString("0.50"));
        // Values beyond the range are held within it.
        auto* uur4 = scherm->findChild<QLineEdit*>("uur4");
        QTest::keyClicks(uur4, "1.5");
        // A value of 1.5 is stored as 1.0, the top of the allowed range.
        QCOMPARE(scherm->werkkopie().cyclischProfiel->at(4), 1.0);

        QVERIFY(kies(profiel, "Constant  (I/Imax = 1,0)"));
        // The constant preset sets all 24 hours to 1.0, and hour 3 then shows "1".
        QCOMPARE(*scherm->werkkopie().cyclischProfiel, std::vector<double>(24, 1.0));
        QCOMPARE(uur3->text(), QString("1"));

        auto* afstand = scherm->findChild<GetalVeld*>("veldHartOpHartKringen");
        QVERIFY(!zichtbaar(afstand));
        // With 2 circuits the spacing field appears showing 100, while the working copy still
        // holds 0 for it.
        QVERIFY(typ(scherm->findChild<GetalVeld*>("veldKringen"), "2"));
        QVERIFY(zichtbaar(afstand));
        QCOMPARE(afstand->tekst(), QString("100"));
        QCOMPARE(scherm->werkkopie().cyclischHartOpHartMm, 0.0);

        // Switching the profile off clears it from the working copy and hides its section.
        QVERIFY(zet(schakelaar, false));
        QCOMPARE(scherm->werkkopie().cyclischProfiel, std::nullopt);
        QVERIFY(!zichtbaar(scherm->findChild<SectieCard*>("sectCyclisch")));
    }

    void bundelTotaalEnStartafstand() {
        TestApp app(metProfiel);
        InvoerScreen* scherm = app.invoer();
        auto* schakelaar = scherm->findChild<SchakelaarRij*>("schakelBundel");
        // Switching the bundle on sets 2 cables, 1 layer and 60 mm as its starting configuration.
        QVERIFY(zet(schakelaar, true));
        QCOMPARE(scherm->werkkopie().bundel, std::optional(BundelConfig{2, 1, 60}));
        QVERIFY(typ(scherm->findChild<GetalVeld*>("veldKabelsNaast"), "3"));
        QVERIFY(typ(scherm->findChild<GetalVeld*>("veldLagen"), "4"));
        // 3 cables beside each other in 4 layers give 3 × 4 = 12; the decisive position shown is
        // (2, 3), and for 1 × 1 it is (1, 1).
        QCOMPARE(scherm->findChild<QLabel*>("tekstBundelTotaal")->text(),
                 QString("Totaal: 12 kabels  |  Maatgevende positie: (2, 3)"));
        QVERIFY(typ(scherm->findChild<GetalVeld*>("veldKabelsNaast"), "1"));
        QVERIFY(typ(scherm->findChild<GetalVeld*>("veldLagen"), "1"));
        QCOMPARE(scherm->findChild<QLabel*>("tekstBundelTotaal")->text(),
                 QString("Totaal: 1 kabels  |  Maatgevende positie: (1, 1)"));

        // After a calculation the distance starts at the chosen cable's diameter.
        QVERIFY(zet(schakelaar, false));
        QTest::mouseClick(app.vind<QPushButton>("knopBerekenen"), Qt::LeftButton);
        // The default input chooses 4 mm² Cu PVC 5×, 13.2 mm across.
        QCOMPARE(app.berekening().resultaten()->kabel->naam, std::string("4 mm² Cu PVC 5×"));
        QVERIFY(zet(schakelaar, true));
        // From the 13.2 mm diameter the working copy starts at 13.0, while the label shows 13.2 mm
        // touching and 26 mm for two diameters.
        QCOMPARE(scherm->werkkopie().bundel->hartOpHartMm, 13.0);
        QCOMPARE(scherm->findChild<QLabel*>("tekstKabeldiameter")->text(),
                 QString("Kabeldiameter: 13.2 mm  →  aanliggend: 13.2 mm  |  2×d: 26 mm"));
        QVERIFY(zichtbaar(scherm->findChild<QLabel*>("tekstKabeldiameter")));
    }

    // Rows map a third-harmonic percentage to its zone, the factor and whether the phase or the
    // neutral current is the basis.
    void harmonischeZones_data() {
        QTest::addColumn<QString>("pct");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("grondslag");
        // Zone limits include their upper value: 15 stays in 0–15, 33 in 15–33, 45 in 33–45, and
        // only 45.5 goes above 45.
        QTest::newRow("15") << "15"
                            << "Zone: 0 – 15%"
                            << "f = 1,00  |  grondslag: fasestroom";
        QTest::newRow("33") << "33"
                            << "Zone: 15 – 33%"
                            << "f = 0,86  |  grondslag: fasestroom";
        QTest::newRow("45") << "45"
                            << "Zone: 33 – 45%"
                            << "f = 0,86  |  grondslag: nulpuntsstroom";
        QTest::newRow("45.5") << "45.5"
                              << "Zone: > 45%"
                              << "f = 1,00  |  grondslag: nulpuntsstroom";
        QTest::newRow("0") << "0"
                           << "Zone: —"
                           << "Geen correctie";
    }
    void harmonischeZones() {
        QFETCH(QString, pct);
        QFETCH(QString, zone);
        QFETCH(QString, grondslag);
        TestApp app(metProfiel);
        // A current of 100 A makes the neutral line easy to check: 3 × 0.33 × 100.0 A gives 99.0
        // A.
        app.berekening().updateInvoer(Invoer{}.copyWith({.stroomA = 100}));
        InvoerScreen* scherm = app.invoer();
        QVERIFY(zet(scherm->findChild<SchakelaarRij*>("schakelHarmonischen"), true));
        // Switching harmonics on starts at 15 %, before the row's value is typed.
        QCOMPARE(scherm->werkkopie().derdeHarmonischePct, 15.0);
        QVERIFY(typ(scherm->findChild<GetalVeld*>("veldDerdeHarm"), pct));
        QCOMPARE(scherm->findChild<QLabel*>("tekstZone")->text(), zone);
        QCOMPARE(scherm->findChild<QLabel*>("tekstGrondslag")->text(), grondslag);
        if (pct == "33")
            QCOMPARE(scherm->findChild<QLabel*>("tekstNulpunt")->text(),
                     QString("I_N = 3 × 0.33 × 100.0 A = 99.0 A"));
        // The section needs a three-phase cable with a neutral.
        QVERIFY(kies(scherm->findChild<DropdownRij*>("keuzeAders"), "3-aderig  (L + N + PE  /  3L)"));
        QVERIFY(!zichtbaar(scherm->findChild<SectieCard*>("sectHarmonischen")));
        QVERIFY(!zichtbaar(scherm->findChild<SchakelaarRij*>("schakelHarmonischen")));
    }

    // Checks the source impedance section: its figures, the transformer list, manual transformer
    // entry, earthing hint and a given upstream impedance.
    void bronimpedantie() {
        TestApp app(metProfiel);
        InvoerScreen* scherm = app.invoer();
        auto* sectie = scherm->findChild<SectieCard*>("sectBron");
        QVERIFY(!zichtbaar(sectie));
        QVERIFY(zet(scherm->findChild<SchakelaarRij*>("schakelBron"), true));
        QVERIFY(scherm->werkkopie().bronimpedantieActief);
        QVERIFY(zichtbaar(sectie));
        QCOMPARE(scherm->findChild<QLabel*>("infoImpedantie")->text(), QString("Z_b = 25.60 mΩ (per fase)"));
        QCOMPARE(scherm->findChild<QLabel*>("infoIkBron")->text(),
                 QString("I_k bron (enkelfasig lus) ≈ 4511 A"));
        // The transformer list holds 11 entries.
        QCOMPARE(scherm->findChild<DropdownRij*>("keuzeTransformator")->keuzeLijst()->count(), 11);

        // Manual entry, then back to the list: a rating in the list keeps it, with its u_cc.
        auto* handmatig = scherm->findChild<SchakelaarRij*>("schakelTrafoHandmatig");
        struct Geval {
            const char* kva;
            const char* ucc;
            double naarKva;
            double naarUcc;
        };
        // Typed 300 kVA with 4 % comes back as 250 kVA and 4 %; 630 kVA is kept but its u_cc
        // becomes 6, not the typed 5.
        for (auto [kva, ucc, naarKva, naarUcc] : {Geval{"300", "4", 250, 4}, Geval{"630", "5", 630, 6}}) {
            QVERIFY(zet(handmatig, true));
            QVERIFY(typ(scherm->findChild<GetalVeld*>("veldTrafoKva"), kva));
            QVERIFY(typ(scherm->findChild<GetalVeld*>("veldTrafoUcc"), ucc));
            QVERIFY(zet(handmatig, false));
            QCOMPARE(scherm->werkkopie().bron.transformatorKva, naarKva);
            QCOMPARE(scherm->werkkopie().bron.transformatorUccPct, naarUcc);
        }

        // Choosing IT earthing changes the hint text, which must begin with its IT explanation.
        QVERIFY(
            kies(scherm->findChild<DropdownRij*>("keuzeAarding"), "IT  (isolé of hoge impedantie aarding)"));
        QVERIFY(scherm->findChild<QLabel*>("hintAarding")->text().startsWith("IT: isolé"));

        // A given upstream impedance replaces the transformer controls.
        QVERIFY(zet(scherm->findChild<SchakelaarRij*>("schakelZUpstream"), true));
        QVERIFY(!zichtbaar(scherm->findChild<DropdownRij*>("keuzeTransformator")));
        QVERIFY(!zichtbaar(handmatig));
        QVERIFY(typ(scherm->findChild<GetalVeld*>("veldZUpstream"), "80"));
        // The line shows the total and half of it per phase: 80 mΩ gives 40.00 mΩ.
        QCOMPARE(scherm->findChild<QLabel*>("infoImpedantie")->text(),
                 QString("Z_upstream = 80.00 mΩ  (½ per fase = 40.00 mΩ)"));
    }

    // In tree mode the source controls are hidden; the tree card appears only once the input
    // carries an upstream impedance.
    void netwerkModusToontBovenliggendeGegevens() {
        TestApp app(metProfiel);
        InvoerScreen* scherm = app.invoer();
        app.berekening().setIsBoomModus(true);
        // Source impedance is on but no upstream value is given, so the tree card stays hidden
        // too.
        app.berekening().updateInvoer(Invoer{}.copyWith({.bronimpedantieActief = true}));
        QVERIFY(!zichtbaar(scherm->findChild<QWidget*>("kaartBronSchakelaar")));
        QVERIFY(!zichtbaar(scherm->findChild<SectieCard*>("sectBron")));
        QVERIFY(!zichtbaar(scherm->findChild<SectieCard*>("sectBoom")));

        app.berekening().updateInvoer(
            Invoer{}.copyWith({.bronimpedantieActief = true, .zUpstreamHandmatigMohm = 80}));
        auto* kaart = scherm->findChild<SectieCard*>("sectBoom");
        QVERIFY(zichtbaar(kaart));
        QVERIFY(!zichtbaar(scherm->findChild<SectieCard*>("sectBron")));
        QCOMPARE(scherm->findChild<ResultaatRij*>("rijBoomZ")->waarde(), QString("80.00 mΩ"));

        // Leaving tree mode hides the tree card and shows the source section again, without a new
        // input.
        app.berekening().setIsBoomModus(false);
        QVERIFY(!zichtbaar(kaart));
        QVERIFY(zichtbaar(scherm->findChild<SectieCard*>("sectBron")));
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs the slots; the moc file supplies
// the slot table.
QTEST_MAIN(SchermenTest)
#include "schermen_test.moc"
