/*
 * Tests the projects screen and the project detail screen end to end through a TestApp built on
 * one active profile. The helpers in the anonymous namespace build projects and stored
 * calculations in memory, write them into the profile's store with zetProjecten, and can fix the
 * window clock to `nu` with zetKlok. Each slot builds its own app and seeds the stores in the
 * constructor callback, then opens a screen and drives it with clicks, dialogs and key presses.
 * Screens rebuild their rows on change, so the tests flush deferred deletes with afgehandeld
 * before looking rows up again. Clock, language and store contents must be set before the screen
 * that shows them is opened.
 */
#include "berekening_provider.h"
#include "data/catalogus.h"
#include "klok.h"
#include "omgeving.h"
#include "screens/home_screen.h"
#include "screens/invoer_screen.h"
#include "screens/project_detail_screen.h"
#include "screens/projecten_screen.h"
#include "sqlite_opslag.h"
#include "test_app.h"
#include "thema.h"
#include "veltrano_app.h"
#include "voorzieningen.h"
#include "widgets/badge.h"
#include "widgets/dialogen.h"
#include "widgets/melding_balk.h"
#include "widgets/navigator.h"
#include "widgets/titel_balk.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace veltrano;
using namespace veltrano::test;

namespace {

// The moment the tests run at: Sunday 8 March 2026, 14:05.
const LokaleTijd nu = std::chrono::local_days{std::chrono::year{2026} / 3 / 8} + std::chrono::hours{14} +
                      std::chrono::minutes{5};

// Replaces the window's clock so every time the app reads is `nu`. Tests call it after the TestApp
// exists and before opening the screen whose dates and ages they check.
void zetKlok(TestApp& app) {
    app.venster().omgeving().klok = [] { return Tijdstip{0, nu}; };
}

// With the profile "Marieke" active, then `verder` on the loaded stores.
std::function<void(Voorzieningen&)> metProfielEn(std::function<void(Voorzieningen&)> verder = {}) {
    // The lambda holds its own copy of `verder`, so the returned function outlives the argument.
    // metProfiel runs first so the stores are bound to the active profile before `verder` touches
    // them. An empty `verder` is skipped.
    return [verder](Voorzieningen& v) {
        metProfiel(v);
        if (verder) verder(v);
    };
}

// `at` throws on an index past the end, so a missing project fails the test instead of reading out
// of bounds. Index 0 is the newest project in the store's order.
const Project& project(TestApp& app, std::size_t i) {
    return app.v().projecten.projecten().at(i);
}

// Widgets replaced by the last change go first, as they do between two clicks of a user.
void afgehandeld() {
    // A rebuilt list leaves its old rows scheduled for deleteLater with the same object names.
    // Until this runs, findChild could return a stale row instead of the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns a visible placeholder such as "<geen naam>" rather than crashing when the parent is null
// or holds no such label, so QCOMPARE prints a readable mismatch.
QString tekstVan(QWidget* ouder, const char* naam) {
    auto* label = ouder ? ouder->findChild<QLabel*>(naam) : nullptr;
    return label ? label->text() : QStringLiteral("<geen %1>").arg(QLatin1String(naam));
}

// Takes the input as raw Json rather than as an Invoer, so a test can store data no Invoer would
// produce, such as the record from onleesbareInvoer. The creation moment defaults to `nu`.
OpgeslaanBerekening berekening(const std::string& id, const std::string& naam, const Json& invoerData,
                               LokaleTijd aangemaakt = nu) {
    OpgeslaanBerekening b;
    b.id = id;
    b.naam = naam;
    b.aangemaakt = aangemaakt;
    b.invoerData = invoerData;
    return b;
}

// Puts the projects into the store of the active profile as a saved list, and loads them.
void zetProjecten(Voorzieningen& v, const std::vector<Project>& projecten) {
    // Builds the list as the stored text would hold it: one toJson object per project, in the
    // order given.
    Json lijst = Json::array();
    for (const auto& p : projecten)
        lijst.push_back(p.toJson());
    // Writes under the store's own key, then reloads, so the in-memory list comes from the written
    // text by the same path a saved list takes.
    v.opslag->schrijf(v.projecten.sleutel(), lijst.dump());
    v.projecten.laadVoorGebruiker(v.projecten.gebruikerId());
}

// Both creation and change time get the same moment, so the age shown in a row's subtitle follows
// `gewijzigd` alone.
Project project(const std::string& id, const std::string& naam, std::vector<OpgeslaanBerekening> berekeningen,
                LokaleTijd gewijzigd = nu) {
    Project p;
    p.id = id;
    p.naam = naam;
    p.aangemaakt = gewijzigd;
    p.gewijzigd = gewijzigd;
    p.berekeningen = std::move(berekeningen);
    return p;
}

// An input as an older or damaged record holds it: one required key missing.
Json onleesbareInvoer() {
    // Starting from a default input keeps every other key valid, so the missing spanningV is the
    // only reason it cannot be read; the detail test checks that the reason names that key.
    Json data = Invoer{}.toJson();
    data.erase("spanningV");
    return data;
}

// A single-phase input of 230 V, 10 A over 20 m with three cores; the detail and report tests
// expect it to pass with a 1.5 mm² cable.
const Invoer enkelfase = Invoer{}.copyWith(
    {.systeem = Systeemtype::ac1Fase, .spanningV = 230, .stroomA = 10, .lengteM = 20, .aantalAders = 3});
// A forced cross-section that the catalogue does not hold: no cable.
const Invoer zonderKabel = Invoer{}.copyWith({.forceerDoorsnedemm2 = 3.3});

} // namespace

// Every slot creates its own TestApp, so no store or screen state carries over from one test to
// the next.
class ProjectenTest : public QObject {
    Q_OBJECT

private slots:
    // Applies the theme once, before any slot runs, so the widgets are styled as in the
    // application.
    void initTestCase() { thema::pasToe(*qApp); }

    // `oud` is the text before an edit, `nieuw` the text after it and `positie` the cursor after
    // the edit. A capital appears only when one letter was inserted at a sentence start: at the
    // very start, after leading blanks, or after ". " or "? ". It does not appear mid-sentence,
    // right after a dot with no blank ("v1.2", "Nr.a"), or when two characters came in at once
    // ("ka" at 2). "antoor" to "kantoor" at 1 is an insertion at the start, so it becomes
    // "Kantoor".
    void zinsbeginKrijgtHoofdletter_data() {
        QTest::addColumn<QString>("oud");
        QTest::addColumn<QString>("nieuw");
        QTest::addColumn<int>("positie");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("begin") << ""
                               << "k" << 1 << "K";
        QTest::newRow("na blanco's aan het begin") << "  "
                                                   << "  k" << 3 << "  K";
        QTest::newRow("midden in een zin") << "Kantoor"
                                           << "Kantoor n" << 9 << "Kantoor n";
        QTest::newRow("na een punt en blanco") << "Fase 1. "
                                               << "Fase 1. t" << 9 << "Fase 1. T";
        QTest::newRow("na een vraagteken") << "Klaar? "
                                           << "Klaar? j" << 8 << "Klaar? J";
        QTest::newRow("direct na een punt") << "v1."
                                            << "v1.2" << 4 << "v1.2";
        QTest::newRow("letter na punt zonder blanco") << "Nr."
                                                      << "Nr.a" << 4 << "Nr.a";
        QTest::newRow("ingevoegd vooraan") << "antoor"
                                           << "kantoor" << 1 << "Kantoor";
        QTest::newRow("meer dan een teken") << ""
                                            << "ka" << 2 << "ka";
    }
    // Calls the rule directly, with no widget involved.
    void zinsbeginKrijgtHoofdletter() {
        QFETCH(QString, oud);
        QFETCH(QString, nieuw);
        QFETCH(int, positie);
        QFETCH(QString, verwacht);
        QCOMPARE(metHoofdletterBijZinsbegin(oud, nieuw, positie), verwacht);
    }

    // ---- projects screen ----

    void legeStaatEnNieuweProjectenBovenaan() {
        // Starts with the profile and no projects, so the screen opens on its empty state.
        TestApp app(metProfiel);
        ProjectenScreen* scherm = openProjecten(app);
        QVERIFY(scherm);
        QCOMPARE(scherm->titelBalk()->titel(), QString("Projecten"));
        auto* leeg = scherm->findChild<QLabel*>("leegTekst");
        QVERIFY(zichtbaar(leeg));
        QCOMPARE(leeg->text(), QString("Geen projecten\nMaak een project aan om\nberekeningen op te slaan."));
        QVERIFY(!zichtbaar(scherm->findChild<QWidget*>("projectLijst")));
        auto* nieuw = scherm->findChild<QPushButton*>("knopNieuwProject");
        QCOMPARE(nieuw->toolTip(), QString("Nieuw project"));

        // The first callback opens the modal dialog and the second handles it while it is open;
        // QVERIFY fails the test if metDialoog reports false.
        QVERIFY(metDialoog([&] { nieuw->click(); },
                           [](QDialog* d) {
                               QCOMPARE(d->windowTitle(), QString("Nieuw project"));
                               QCOMPARE(d->findChild<QPushButton*>("knopBevestigen")->text(),
                                        QString("Toevoegen"));
                               QVERIFY(typNaamEnBevestig(d, "  kantoor noord. fase 2 "));
                           }));
        QCOMPARE(app.v().projecten.projecten().size(), std::size_t(1));
        // The sentence starts got their capital while typed; the blanks around it are not stored.
        QCOMPARE(project(app, 0).naam, std::string("Kantoor noord. Fase 2"));

        QVERIFY(metDialoog([&] { nieuw->click(); },
                           [](QDialog* d) { QVERIFY(typNaamEnBevestig(d, "Werkplaats")); }));
        // The list is rebuilt after the second project, so old rows are flushed before the rows
        // are looked up.
        afgehandeld();
        QCOMPARE(project(app, 0).naam, std::string("Werkplaats"));
        QVERIFY(!zichtbaar(leeg));
        QVERIFY(zichtbaar(scherm->findChild<QWidget*>("projectLijst")));
        // Rows in the store's order, newest first.
        auto* lijst = scherm->findChild<QWidget*>("projectLijst");
        // Rows are named "project_" plus the project id, so the ids read from the store find their
        // rows.
        auto* eerste = lijst->findChild<QWidget*>(QString::fromStdString("project_" + project(app, 0).id));
        auto* tweede = lijst->findChild<QWidget*>(QString::fromStdString("project_" + project(app, 1).id));
        QVERIFY(eerste && tweede);
        // QTRY_VERIFY waits for the layout to settle; comparing y checks the visual order, not
        // only the child order.
        QTRY_VERIFY(eerste->y() < tweede->y());
        QCOMPARE(tekstVan(eerste, "naam"), QString("Werkplaats"));
        // opnieuwGeladen reads the stores fresh from storage, so this proves both projects were
        // written and not only held in memory.
        QCOMPARE(app.opnieuwGeladen()->projecten.projecten().size(), std::size_t(2));

        // The back button returns to the router at the top of the window.
        scherm->titelBalk()->terugKnop()->click();
        QCOMPARE(boven(app), &app.venster().router());
    }

    // Three ways to leave a name dialog without a name: only blanks, nothing typed, and a typed
    // name that is cancelled.
    void naamDialoogZonderNaamDoetNiets_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("annuleren");
        QTest::newRow("alleen spaties") << "   " << false;
        QTest::newRow("leeg") << "" << false;
        QTest::newRow("geannuleerd") << "Kelder" << true;
    }
    void naamDialoogZonderNaamDoetNiets() {
        QFETCH(QString, getypt);
        QFETCH(bool, annuleren);
        std::string id;
        // One project exists beforehand so the rename path has a target.
        TestApp app(metProfielEn([&](Voorzieningen& v) { id = v.projecten.maakProject("Kantoor"); }));
        ProjectenScreen* scherm = openProjecten(app);
        // Captured by value so the same handler serves both dialogs.
        auto doe = [=](QDialog* d) {
            if (annuleren) {
                QTest::keyClicks(d->findChild<QLineEdit*>("naamVeld"), getypt);
                QVERIFY(klikKnop(d, "knopAnnuleren"));
            } else {
                QVERIFY(typNaamEnBevestig(d, getypt));
            }
        };
        // Both the new-project and the rename path must leave the store as it was: one project,
        // still named "Kantoor".
        QVERIFY(metDialoog([&] { scherm->nieuwProject(); }, doe));
        QVERIFY(metDialoog([&] { scherm->hernoemProject(id); }, doe));
        QCOMPARE(app.v().projecten.projecten().size(), std::size_t(1));
        QCOMPARE(project(app, 0).naam, std::string("Kantoor"));
    }

    void menuHernoemtEnVerwijdert() {
        std::string eerste, tweede;
        TestApp app(metProfielEn([&](Voorzieningen& v) {
            eerste = v.projecten.maakProject("Kantoor");
            tweede = v.projecten.maakProject("Loods");
        }));
        ProjectenScreen* scherm = openProjecten(app);
        // Flushes deferred deletes first, because a rename rebuilds the rows. It then opens the
        // row's menu and takes the menu from QApplication's active popup. A missing row or menu
        // gives null, so QVERIFY fails instead of the test crashing.
        auto menuRegel = [&](const std::string& id, const char* regel) -> QWidget* {
            afgehandeld();
            auto* rij = scherm->findChild<QWidget*>(QString::fromStdString("project_" + id));
            if (!rij) return nullptr;
            rij->findChild<QToolButton*>("menuKnop")->click();
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu ? menu->findChild<QWidget*>(regel) : nullptr;
        };

        QWidget* hernoem = menuRegel(eerste, "menuHernoemen");
        QVERIFY(hernoem);
        QCOMPARE(tekstVan(hernoem, "tekst"), QString("Hernoemen"));
        // The rename dialog opens with the current name filled in and a confirm button labelled
        // "Opslaan"; the typed text is appended to that name.
        QVERIFY(metDialoog([&] { QTest::mouseClick(hernoem, Qt::LeftButton); },
                           [](QDialog* d) {
                               QCOMPARE(d->windowTitle(), QString("Hernoemen"));
                               QCOMPARE(d->findChild<QLineEdit*>("naamVeld")->text(), QString("Kantoor"));
                               QCOMPARE(d->findChild<QPushButton*>("knopBevestigen")->text(),
                                        QString("Opslaan"));
                               QVERIFY(typNaamEnBevestig(d, "Kantoor zuid"));
                           }));
        // Renamed in place: the older project stays below the newer one.
        QCOMPARE(project(app, 0).id, tweede);
        QCOMPARE(project(app, 1).naam, std::string("Kantoor zuid"));
        afgehandeld();
        QCOMPARE(tekstVan(scherm->findChild<QWidget*>(QString::fromStdString("project_" + eerste)), "naam"),
                 QString("Kantoor zuid"));

        // Cancelled: nothing happens; confirmed: only that project goes.
        QWidget* verwijder = menuRegel(tweede, "menuVerwijderen");
        QVERIFY(verwijder);
        QCOMPARE(tekstVan(verwijder, "tekst"), QString("Project verwijderen"));
        QVERIFY(metDialoog([&] { QTest::mouseClick(verwijder, Qt::LeftButton); },
                           [](QDialog* d) { QVERIFY(klikKnop(d, "knopAnnuleren")); }));
        QCOMPARE(app.v().projecten.projecten().size(), std::size_t(2));

        // The menu is opened again because the earlier click closed it; the pointer is reassigned
        // to the new menu entry.
        verwijder = menuRegel(tweede, "menuVerwijderen");
        QVERIFY(metDialoog(
            [&] { QTest::mouseClick(verwijder, Qt::LeftButton); },
            [](QDialog* d) {
                QCOMPARE(d->windowTitle(), QString("Project verwijderen"));
                QCOMPARE(d->findChild<QLabel*>("dialoogInhoud")->text(),
                         QString("Weet je zeker dat je dit project wilt verwijderen? Alle opgeslagen "
                                 "berekeningen gaan verloren."));
                QCOMPARE(d->findChild<QPushButton*>("knopBevestigen")->text(),
                         QString("Project verwijderen"));
                QVERIFY(klikKnop(d, "knopBevestigen"));
            }));
        // Only the confirmed deletion counts: the other project stays, and the reload shows the
        // deletion was stored.
        QCOMPARE(app.v().projecten.projecten().size(), std::size_t(1));
        QCOMPARE(project(app, 0).id, eerste);
        QCOMPARE(app.opnieuwGeladen()->projecten.projecten().size(), std::size_t(1));
    }

    // Expected subtitles relative to `nu` (8 March 14:05). 30 minutes back shows the time, 13:35.
    // 25 hours back shows "1 dag geleden" and 3 days back "3 dagen geleden". 7 days back shows the
    // date, 1-3-2026. The count switches between singular and plural in both languages.
    void ondertitelMetAantalEnLeeftijd_data() {
        QTest::addColumn<QString>("taal");
        QTest::addColumn<int>("minutenGeleden");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("nl 30 minuten") << "nl" << 30 << 0 << "0 berekeningen  ·  Gewijzigd: 13:35";
        QTest::newRow("nl 25 uur") << "nl" << 25 * 60 << 1 << "1 berekening  ·  Gewijzigd: 1 dag geleden";
        QTest::newRow("nl 3 dagen") << "nl" << 3 * 24 * 60 << 2
                                    << "2 berekeningen  ·  Gewijzigd: 3 dagen geleden";
        QTest::newRow("nl 7 dagen") << "nl" << 7 * 24 * 60 << 2 << "2 berekeningen  ·  Gewijzigd: 1-3-2026";
        QTest::newRow("en 30 minuten") << "en" << 30 << 1 << "1 calculation  ·  Modified: 13:35";
        QTest::newRow("en 25 uur") << "en" << 25 * 60 << 0 << "0 calculations  ·  Modified: 1 day ago";
        QTest::newRow("en 3 dagen") << "en" << 3 * 24 * 60 << 2 << "2 calculations  ·  Modified: 3 days ago";
    }
    void ondertitelMetAantalEnLeeftijd() {
        QFETCH(QString, taal);
        QFETCH(int, minutenGeleden);
        QFETCH(int, aantal);
        QFETCH(QString, verwacht);
        // Example: 25 × 60 = 1500 minutes gives 7 March 13:05, one full day and one hour before
        // `nu`.
        const LokaleTijd moment = nu - std::chrono::minutes(minutenGeleden);
        std::vector<OpgeslaanBerekening> lijst;
        for (int i = 0; i < aantal; ++i)
            lijst.push_back(berekening(std::to_string(100 + i), "B", Invoer{}.toJson(), moment));
        TestApp app(metProfielEn([&](Voorzieningen& v) {
            v.taal.setLocale(taal.toStdString());
            // The project's change time is `moment`, which is what the subtitle's age is measured
            // from.
            zetProjecten(v, {project("1", "Kantoor", lijst, moment)});
        }));
        // Set after the app exists and before the screen opens, so the age is measured from `nu`.
        zetKlok(app);
        ProjectenScreen* scherm = openProjecten(app);
        QVERIFY(scherm);
        // The row is named "project_1" after the id "1" given to zetProjecten.
        QCOMPARE(tekstVan(scherm->findChild<QWidget*>("project_1"), "ondertitel"), verwacht);
    }

    // No zetKlok here, so the project's age depends on the real clock; only the fixed part of the
    // subtitle is compared.
    void taalWisselVertaaltProjectenScherm() {
        TestApp app(metProfielEn([](Voorzieningen& v) { v.projecten.maakProject("Kantoor"); }));
        ProjectenScreen* scherm = openProjecten(app);
        // The language changes while the screen is open, so this checks that it retranslates in
        // place.
        app.v().taal.setLocale("en");
        QCOMPARE(scherm->titelBalk()->titel(), QString("Projects"));
        QCOMPARE(scherm->findChild<QPushButton*>("knopNieuwProject")->toolTip(), QString("New project"));
        // The rows are rebuilt on the language change, so the old ones are flushed before the
        // subtitle is read.
        afgehandeld();
        QVERIFY(tekstVan(scherm, "ondertitel").startsWith("0 calculations  ·  Modified: "));
        // Deleting the only project from the store brings back the empty state, now in English.
        app.v().projecten.verwijderProject(project(app, 0).id);
        QCOMPARE(scherm->findChild<QLabel*>("leegTekst")->text(),
                 QString("No projects\nCreate a project to\nsave calculations."));
    }

    // ---- project detail screen ----

    void detailToontBerekeningenMetHunOordeel() {
        // One passing calculation, one with no cable, and one unreadable record saved 48 hours
        // before `nu`; the second project stays empty for the end of the test.
        const Json onleesbaar = onleesbareInvoer();
        TestApp app(metProfielEn([&](Voorzieningen& v) {
            zetProjecten(v,
                         {project("1", "Kantoor",
                                  {berekening("11", "Aanvoer", enkelfase.toJson()),
                                   berekening("12", "Te dun", zonderKabel.toJson()),
                                   berekening("13", "Oud record", onleesbaar, nu - std::chrono::hours(48))}),
                          project("2", "Leeg project", {})});
        }));
        // With the clock at `nu`, a row saved today shows 14:05 and the record from 48 hours back
        // shows its date, 6-3-2026.
        zetKlok(app);
        ProjectDetailScreen* scherm = openProject(app, "1");
        QVERIFY(scherm);
        QCOMPARE(scherm->titelBalk()->titel(), QString("Kantoor"));
        auto* kopieer = scherm->findChild<QToolButton*>("knopKopieerAlles");
        QVERIFY(zichtbaar(kopieer));
        QCOMPARE(kopieer->toolTip(), QString("Kopieer alle berekeningen"));
        QVERIFY(!zichtbaar(scherm->findChild<QLabel*>("leegTekst")));

        auto* goed = scherm->findChild<QWidget*>("berekening_11");
        auto* fout = scherm->findChild<QWidget*>("berekening_12");
        auto* oud = scherm->findChild<QWidget*>("berekening_13");
        QVERIFY(goed && fout && oud);
        // The rows follow the stored order; QTRY_VERIFY waits for the layout before comparing
        // positions.
        QTRY_VERIFY(goed->y() < fout->y() && fout->y() < oud->y());

        // A passing calculation: check mark, summary, cable line and the time it was saved.
        QCOMPARE(goed->findChild<IcoonBadge*>("badge")->icoonNaam(), QString("check"));
        QCOMPARE(tekstVan(goed, "naam"), QString("Aanvoer"));
        QCOMPARE(tekstVan(goed, "samenvatting"), QString("AC 1-fase (L + N)  ·  10.0 A  ·  20 m"));
        QCOMPARE(tekstVan(goed, "kabel"), QString("1.5 mm² Cu PVC 3×  ·  I_z 18.0 A  ·  ΔU 2.63 %"));
        QCOMPARE(tekstVan(goed, "datum"), QString("14:05"));

        // No cable: a cross and no cable line.
        QCOMPARE(fout->findChild<IcoonBadge*>("badge")->icoonNaam(), QString("close"));
        QVERIFY(!fout->findChild<QLabel*>("kabel"));
        // zonderKabel keeps the default system, which the summary names AC 3-fase, unlike
        // enkelfase's single phase.
        QVERIFY(tekstVan(fout, "samenvatting").startsWith("AC 3-fase"));

        // An input that cannot be read: said so with the reason, saved two days ago so with its date.
        QCOMPARE(oud->findChild<IcoonBadge*>("badge")->icoonNaam(), QString("priority_high"));
        QVERIFY(!oud->findChild<QLabel*>("samenvatting"));
        const QString reden = tekstVan(oud, "onleesbaar");
        // QVERIFY2 prints the actual reason when the check fails.
        QVERIFY2(reden.startsWith("Opgeslagen invoer onleesbaar: ") && reden.contains("spanningV"),
                 qPrintable(reden));
        QCOMPARE(tekstVan(oud, "datum"), QString("6-3-2026"));
        // Clicking it offers nothing to load.
        QVERIFY(geenDialoog([&] { QTest::mouseClick(oud, Qt::LeftButton); }));
        QCOMPARE(boven(app), scherm);

        app.v().taal.setLocale("en");
        // The rows are rebuilt for the new language, so row 13 is looked up again after the flush
        // rather than reused.
        afgehandeld();
        QVERIFY(tekstVan(scherm->findChild<QWidget*>("berekening_13"), "onleesbaar")
                    .startsWith("Stored input unreadable: "));
        QCOMPARE(kopieer->toolTip(), QString("Copy all calculations"));
        QCOMPARE(scherm->findChild<QWidget*>("berekening_11")
                     ->findChild<QToolButton*>("knopVerwijderen")
                     ->toolTip(),
                 QString("Delete calculation"));

        // A project without calculations: the empty text and no copy button.
        scherm->titelBalk()->terugKnop()->click();
        afgehandeld();
        // Going back lands on the projects screen, where clicking the row of project 2 opens its
        // detail screen.
        QTest::mouseClick(boven(app)->findChild<QWidget*>("project_2"), Qt::LeftButton);
        auto* leegScherm = qobject_cast<ProjectDetailScreen*>(boven(app));
        QVERIFY(leegScherm);
        QCOMPARE(leegScherm->findChild<QLabel*>("leegTekst")->text(),
                 QString("No calculations saved.\nRun a calculation and save it."));
        QVERIFY(zichtbaar(leegScherm->findChild<QLabel*>("leegTekst")));
        QVERIFY(!zichtbaar(leegScherm->findChild<QToolButton*>("knopKopieerAlles")));
    }

    void herladenEnBerekenenGeeftHetzelfdeResultaat() {
        TestApp app(metProfiel);
        // A calculation made and saved as the results screen does it.
        const Invoer eigen = Invoer{}.copyWith({.stroomA = 63,
                                                .lengteM = 85,
                                                .kortsluitstroomA = 6000,
                                                .derdeHarmonischePct = 20,
                                                .nParallel = 2});
        app.berekening().berekenMet(eigen);
        // A copy of the results before saving, for comparison after the stored input is calculated
        // again.
        const Resultaten voorOpslaan = *app.berekening().resultaten();
        const std::string projectId = app.v().projecten.maakProject("Kantoor");
        // The returned optional is dereferenced directly: the test relies on the add succeeding
        // for the project just made.
        const std::string id = *app.v().projecten.voegBerekeningToe(projectId, "Hoofdkabel", eigen);
        // Other work since.
        app.berekening().berekenMet(Invoer{});

        ProjectDetailScreen* scherm = openProject(app, projectId);
        QVERIFY(scherm);
        auto* rij = scherm->findChild<QWidget*>(QString::fromStdString("berekening_" + id));
        // Cancelled: the current work stays.
        QVERIFY(metDialoog([&] { QTest::mouseClick(rij, Qt::LeftButton); },
                           [](QDialog* d) { QVERIFY(klikKnop(d, "knopAnnuleren")); }));
        // After cancelling, the current work is untouched: the default input and its results are
        // still there.
        QCOMPARE(app.berekening().invoer(), Invoer{});
        QVERIFY(app.berekening().resultaten());
        QCOMPARE(boven(app), scherm);

        QVERIFY(metDialoog([&] { QTest::mouseClick(rij, Qt::LeftButton); },
                           [](QDialog* d) {
                               QCOMPARE(d->windowTitle(), QString("Berekening laden"));
                               QCOMPARE(d->findChild<QLabel*>("dialoogInhoud")->text(),
                                        QString("Huidige invoer wordt overschreven. Doorgaan?"));
                               QCOMPARE(d->findChild<QPushButton*>("knopBevestigen")->text(),
                                        QString("Berekening laden"));
                               QVERIFY(klikKnop(d, "knopBevestigen"));
                           }));
        // Back on the home screen with the stored input and no result.
        QCOMPARE(boven(app), &app.venster().router());
        QCOMPARE(app.berekening().invoer(), eigen);
        QVERIFY(!app.berekening().resultaten());
        auto* home = qobject_cast<HomeScreen*>(app.venster().router().huidigScherm());
        QVERIFY(home);
        QCOMPARE(home->invoerScreen()->werkkopie(), eigen);

        // Calculating again through the button gives results equal to those before saving, so the
        // stored Json carries the whole input.
        QTest::mouseClick(app.venster().findChild<QPushButton*>("knopBerekenen"), Qt::LeftButton);
        QVERIFY(app.berekening().resultaten());
        QCOMPARE(*app.berekening().resultaten(), voorOpslaan);
    }

    void berekeningVerwijderenNaBevestiging() {
        TestApp app(metProfielEn([&](Voorzieningen& v) {
            zetProjecten(v, {project("1", "Kantoor",
                                     {berekening("11", "Aanvoer", enkelfase.toJson()),
                                      berekening("12", "Oud record", onleesbareInvoer())})});
        }));
        ProjectDetailScreen* scherm = openProject(app, "1");
        QVERIFY(scherm);
        // Flushes deferred deletes so the lookup finds the current row, not one removed by an
        // earlier delete.
        auto wis = [&](const char* rij) {
            afgehandeld();
            scherm->findChild<QWidget*>(rij)->findChild<QToolButton*>("knopVerwijderen")->click();
        };
        QVERIFY(metDialoog([&] { wis("berekening_12"); },
                           [](QDialog* d) {
                               QCOMPARE(d->windowTitle(), QString("Berekening verwijderen"));
                               // The question is the calculation's own name followed by "?".
                               QCOMPARE(d->findChild<QLabel*>("dialoogInhoud")->text(),
                                        QString("Oud record?"));
                               QCOMPARE(d->findChild<QPushButton*>("knopBevestigen")->text(),
                                        QString("Berekening verwijderen"));
                               QVERIFY(klikKnop(d, "knopAnnuleren"));
                           }));
        QCOMPARE(project(app, 0).berekeningen.size(), std::size_t(2));

        // The unreadable record can go like any other.
        QVERIFY(metDialoog([&] { wis("berekening_12"); },
                           [](QDialog* d) { QVERIFY(klikKnop(d, "knopBevestigen")); }));
        QCOMPARE(project(app, 0).berekeningen.size(), std::size_t(1));
        QCOMPARE(project(app, 0).berekeningen[0].id, std::string("11"));
        afgehandeld();
        // After the flush, the deleted row no longer exists among the screen's children.
        QVERIFY(!scherm->findChild<QWidget*>("berekening_12"));

        // Deleting the last calculation brings back the empty text and hides the copy button. The
        // reload shows the empty list was stored.
        QVERIFY(metDialoog([&] { wis("berekening_11"); },
                           [](QDialog* d) { QVERIFY(klikKnop(d, "knopBevestigen")); }));
        afgehandeld();
        QVERIFY(project(app, 0).berekeningen.empty());
        QVERIFY(zichtbaar(scherm->findChild<QLabel*>("leegTekst")));
        QVERIFY(!zichtbaar(scherm->findChild<QToolButton*>("knopKopieerAlles")));
        QVERIFY(app.opnieuwGeladen()->projecten.projecten().at(0).berekeningen.empty());
    }

    void verwijderdProjectSluitDetailScherm() {
        std::string id;
        TestApp app(metProfielEn([&](Voorzieningen& v) { id = v.projecten.maakProject("Kantoor"); }));
        ProjectDetailScreen* scherm = openProject(app, id);
        QVERIFY(scherm);
        // The QPointer becomes null when the screen is destroyed, which the raw pointer cannot
        // show.
        QPointer<ProjectDetailScreen> bewaakt(scherm);
        // Deleted from elsewhere: nothing shown, and the screen goes right after.
        app.v().projecten.verwijderProject(id);
        // Right after the delete, the still-open screen shows no title; it closes later through
        // the event loop, hence the QTRY checks.
        QCOMPARE(scherm->titelBalk()->titel(), QString());
        QTRY_VERIFY(qobject_cast<ProjectenScreen*>(boven(app)));
        QTRY_VERIFY(!bewaakt);
        QVERIFY(zichtbaar(boven(app)->findChild<QLabel*>("leegTekst")));
    }

    // Per language: the report heading, the standards line, the summary heading and the message
    // shown after copying.
    void kopieerAllesZetProjectrapportOpKlembord_data() {
        QTest::addColumn<QString>("taal");
        QTest::addColumn<QString>("kop");
        QTest::addColumn<QString>("norm");
        QTest::addColumn<QString>("samenvatting");
        QTest::addColumn<QString>("melding");
        QTest::newRow("nl") << "nl"
                            << "PROJECT RAPPORT"
                            << "Norm : IEC 60364-5-52 / IEC 60949 / NEN 1010"
                            << "SAMENVATTING"
                            << "Berekeningen gekopieerd";
        QTest::newRow("en") << "en"
                            << "PROJECT REPORT"
                            << "Standard: IEC 60364-5-52 / IEC 60949 / NEN 1010"
                            << "SUMMARY"
                            << "Calculations copied";
    }
    void kopieerAllesZetProjectrapportOpKlembord() {
        QFETCH(QString, taal);
        QFETCH(QString, kop);
        QFETCH(QString, norm);
        QFETCH(QString, samenvatting);
        QFETCH(QString, melding);
        TestApp app(metProfielEn([&](Voorzieningen& v) {
            v.taal.setLocale(taal.toStdString());
            zetProjecten(v, {project("1", "Kantoor",
                                     {berekening("11", "Aanvoer", enkelfase.toJson()),
                                      berekening("12", "Oud record", onleesbareInvoer()),
                                      berekening("13", "Te dun", zonderKabel.toJson())})});
        }));
        zetKlok(app);
        ProjectDetailScreen* scherm = openProject(app, "1");
        QVERIFY(scherm);
        // Cleared so the text read afterwards can only come from the copy button.
        QGuiApplication::clipboard()->clear();
        scherm->findChild<QToolButton*>("knopKopieerAlles")->click();

        // The project report, dated by the clock: a summary line per calculation, then each one.
        const QStringList regels = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(regels.mid(0, 4),
                 (QStringList{kop, "Project   : Kantoor", "Datum     : 08-03-2026  14:05", norm}));
        QCOMPARE(regels.mid(6, 1), QStringList{samenvatting});
        // In the summary, a pass is ✓, an unreadable record ?, and no cable ✗, with dashes where
        // there is no cable.
        QCOMPARE(regels.mid(10, 3),
                 (QStringList{"1  Aanvoer               1.5 mm² Cu PVC 3×   18.0 A  2.63 %  ✓",
                              "2  Oud record            —                   —       —       ?",
                              "3  Te dun                —                   —       —       ✗"}));
        // The unreadable record is named and the report goes on past it.
        for (const char* titel : {"1. Aanvoer", "2. Oud record", "3. Te dun"})
            QVERIFY2(regels.contains(QString::fromUtf8(titel)), titel);
        // The message bar confirms the copy in the active language.
        QCOMPARE(app.venster().melding().tekst(), melding);
        QVERIFY(zichtbaar(&app.venster().melding()));
    }

    // Stored data that cannot be read is not hidden: the message bar says what was kept aside and
    // where, once — for the custom cables as the application starts, for the projects (a list nested
    // too deep) as they are first shown.
    void onleesbareGegevensWordenGemeld_data() {
        QTest::addColumn<QString>("taal");
        QTest::addColumn<QString>("wat");
        // One case per stored list: the projects in Dutch and the custom cables in English.
        QTest::newRow("projecten nl") << "nl"
                                      << "projecten";
        QTest::newRow("eigen kabels en") << "en"
                                         << "kabels";
    }
    void onleesbareGegevensWordenGemeld() {
        QFETCH(QString, taal);
        QFETCH(QString, wat);
        const bool projecten = wat == "projecten";
        // The brackets balance but are nested 100000 levels deep, which the reader refuses; the
        // same text is expected back from the aside copy.
        const std::string tekst = "[" + std::string(100000, '[') + std::string(100000, ']') + "]";
        std::string sleutel;
        TestApp app(metProfielEn([&](Voorzieningen& v) {
            v.taal.setLocale(taal.toStdString());
            // The projects use the profile's store key; the custom cables use the static key of
            // CustomCatalogusProvider.
            sleutel = projecten ? v.projecten.sleutel() : CustomCatalogusProvider::sleutel;
            v.opslag->schrijf(sleutel, tekst);
            // The text is written first and the store then loaded from it, as it would be at
            // start.
            if (projecten) {
                v.projecten.laadVoorGebruiker(*v.gebruikers.actieveGebruikerId());
            } else {
                v.custom.laad();
            }
        }));
        MeldingBalk& balk = app.venster().melding();
        const QString plaats = QString::fromStdString(app.v().opslag->plaats());
        // The unreadable text is kept aside under the store key with ".onleesbaar" appended.
        const QString bewaard = QString::fromStdString(sleutel + ".onleesbaar");
        const QString verwacht =
            projecten
                ? "Niet alles van de projecten kon worden gelezen. De volledige opgeslagen tekst is apart "
                  "bewaard als \"" +
                      bewaard + "\" in " + plaats + "."
                : "Not all of the custom cables could be read. The whole stored text was kept aside as \"" +
                      bewaard + "\" in " + plaats + ".";
        // For projects the message waits until the projects screen is first shown, so the bar is
        // still empty before that; the cable message is already there once the app has started.
        if (projecten) {
            QVERIFY(balk.tekst().isEmpty()); // not read yet
            QVERIFY(openProjecten(app));
            QTRY_COMPARE(balk.tekst(), verwacht);
        } else {
            QCOMPARE(balk.tekst(), verwacht);
        }
        QVERIFY(zichtbaar(&balk));
        // The aside copy holds the whole stored text, unchanged.
        QCOMPARE(app.v().opslag->lees(sleutel + ".onleesbaar"), std::optional<std::string>(tekst));

        // Said once: reading the same text again says nothing.
        app.venster().melding().toon(QString());
        if (projecten) {
            app.v().projecten.laadVoorGebruiker(*app.v().gebruikers.actieveGebruikerId());
            // After reading the unreadable text again, the project list is empty.
            QVERIFY(app.v().projecten.projecten().empty());
        } else {
            app.v().custom.laad();
        }
        // Delivers any queued message before the bar is checked, so an empty bar really means
        // nothing was said.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(balk.tekst(), QString());
    }
};

// QTEST_MAIN supplies main with a QApplication. The moc include is needed because a Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(ProjectenTest)
#include "projecten_test.moc"
