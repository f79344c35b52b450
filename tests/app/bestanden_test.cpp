// Project, catalogue and network files: exported from their screens, read back in, and refused
// whole when they cannot be read.

#include "boom_provider.h"
#include "custom_catalogus_provider.h"
#include "data/eigen_kabels.h"
#include "models/kabel_boom_bestand.h"
#include "models/project_bestand.h"
#include "omgeving.h"
#include "projecten_provider.h"
#include "screens/boom/boom_model.h"
#include "screens/boom_screen.h"
#include "screens/catalogus_screen.h"
#include "screens/project_detail_screen.h"
#include "screens/projecten_screen.h"
#include "test_app.h"
#include "thema.h"
#include "widgets/bestand_keuze.h"
#include "widgets/melding_balk.h"
#include "widgets/navigator.h"
#include "widgets/titel_balk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <set>

using namespace veltrano;
using namespace veltrano::test;

namespace {

// A fixed local moment that the test clock returns, so the time the application stamps does not
// depend on when the test runs.
const LokaleTijd nu = std::chrono::local_days{std::chrono::year{2026} / 3 / 8} + std::chrono::hours{14} +
                      std::chrono::minutes{5};

// Returns an empty array for a file that cannot be opened, so a file that was never written reads
// as empty.
QByteArray inhoudVan(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// True only when the file opens and every byte is written; a short write counts as a failure.
bool schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size();
}

// Answers the next file dialogs of the application with this path, and remembers the path the dialog
// proposed.
struct Bestandskeuze {
    TestApp& app;
    // Both fields are overwritten on each dialog call, so after a click they describe the last
    // dialog the application opened.
    QString voorgesteld;
    bestand::Richting richting{};
    void antwoord(const QString& pad) {
        // this is captured, so the Bestandskeuze must outlive every dialog call the application
        // makes while the lambda is installed. pad is captured by value.
        app.venster().omgeving().bestandKeuze = [this, pad](bestand::Richting r, const QString& voorstel) {
            richting = r;
            voorgesteld = voorstel;
            return pad;
        };
    }
};

// Deferred deletes are delivered first, then the other posted events. This way widgets of a screen
// that rebuilt itself are gone, and the new ones exist, before a test looks them up with
// findChild.
void afgehandeld() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Clicks a title bar button of the screen on top as the user does.
[[nodiscard]] bool klikBalkKnop(TestApp& app, const char* naam) {
    // The button is looked up by object name on the screen that is on top. It must exist, be
    // visible and carry a tooltip before it is clicked, so that a test fails on a button the user
    // could not find.
    auto* knop = boven(app)->findChild<QToolButton*>(naam);
    VELTRANO_VEREIST(knop, naam);
    VELTRANO_VEREIST(zichtbaar(knop), qPrintable(QStringLiteral("%1 is hidden").arg(naam)));
    VELTRANO_VEREIST(!knop->toolTip().isEmpty(), qPrintable(QStringLiteral("%1 has no tooltip").arg(naam)));
    QTest::mouseClick(knop, Qt::LeftButton);
    return true;
}

// A profile with one project of two saved calculations, saved a few days before now.
std::string maakProject(Voorzieningen& v, const std::string& naam) {
    // Two calculations with different inputs. The second is single-phase AC, so an import that
    // mixes up inputs shows in the comparisons.
    const std::string id = v.projecten.maakProject(naam);
    v.projecten.voegBerekeningToe(id, "Hoofdkabel", Invoer{}.copyWith({.stroomA = 63, .lengteM = 40}));
    v.projecten.voegBerekeningToe(
        id, "Buitenverlichting",
        Invoer{}.copyWith(
            {.systeem = Systeemtype::ac1Fase, .spanningV = 230, .stroomA = 10, .aantalAders = 3}));
    return id;
}

// Returns a pointer into the provider's list, or null when no project has the id. Tests that
// change the list afterwards copy the project instead of keeping the pointer.
const Project* projectMetId(TestApp& app, const std::string& id) {
    for (const Project& p : app.v().projecten.projecten())
        if (p.id == id) return &p;
    return nullptr;
}

// A project file with what may differ between two exports of one project blanked out: the ids and
// the moment of the last change.
Json zonderIdsEnWijziging(const QByteArray& bestandsTekst) {
    // The project id, gewijzigd and each calculation's id are set to empty strings. Two exports
    // then compare equal exactly when everything else matches.
    Json d = Json::parse(bestandsTekst.toStdString());
    d["project"]["id"] = "";
    d["project"]["gewijzigd"] = "";
    for (Json& b : d["project"]["berekeningen"])
        b["id"] = "";
    return d;
}

// Builds four sections: Hoofdvoeding, Verdeler under it, Groep 1 under Verdeler, and Laadpaal
// added with no parent given. The selection is cleared at the end.
void maakNet(Voorzieningen& v, const std::string& naam) {
    v.boom.maakNieuweBoom(naam);
    const std::string wortel = v.boom.voegNodeToe("Hoofdvoeding");
    const std::string kind = v.boom.voegNodeToe("Verdeler", wortel);
    v.boom.voegNodeToe("Groep 1", kind);
    v.boom.voegNodeToe("Laadpaal");
    v.boom.setGeselecteerdeNodeId(std::nullopt);
}

// JSON values compared as their texts, so that a difference shows.
QString alsTekst(const Json& waarde) {
    // Comparing dumps instead of Json values lets QCOMPARE print both texts when they differ.
    return QString::fromStdString(waarde.dump());
}

QString melding(TestApp& app) {
    return app.venster().melding().tekst();
}

} // namespace

class BestandenTest : public QObject {
    Q_OBJECT

private slots:
    // Applied once, before every test in this class.
    void initTestCase() { thema::pasToe(*qApp); }

    // A project exported, read back in and exported again gives the same file apart from its ids and
    // the moment of its last change; the project comes back with every saved calculation.
    void projectHeenEnWeer() {
        QTemporaryDir map;
        std::string id;
        TestApp app([&](Voorzieningen& v) {
            metProfiel(v);
            id = maakProject(v, "Hal 3 / noord");
        });
        // The clock the application reads is fixed for the rest of the test.
        app.venster().omgeving().klok = [] { return Tijdstip{1772975100000000, nu}; };
        // A copy is taken because the project is deleted below, and a pointer from projectMetId
        // would not survive that.
        const Project origineel = *projectMetId(app, id);

        Bestandskeuze keuze{app};
        const QString eerste = map.filePath(QStringLiteral("eerste.json"));
        keuze.antwoord(eerste);
        QVERIFY(openProject(app, id));
        QVERIFY(klikBalkKnop(app, "knopProjectExporteren"));
        QCOMPARE(keuze.richting, bestand::Richting::opslaan);
        // Named after the project, without the slash a file name cannot hold.
        QCOMPARE(QFileInfo(keuze.voorgesteld).fileName(), QStringLiteral("Hal 3 - noord.json"));
        // The message shows the path with native separators, so it matches on each platform.
        QCOMPARE(melding(app), QStringLiteral("Opgeslagen: ") + QDir::toNativeSeparators(eerste));
        const QByteArray bestandsTekst = inhoudVan(eerste);
        const Json document = Json::parse(bestandsTekst.toStdString());
        QCOMPARE(alsTekst(document["formaat"]), QStringLiteral("\"veltrano-project\""));
        QCOMPARE(alsTekst(document["versie"]), QStringLiteral("1"));
        // The project part of the file is exactly the project's own toJson, next to the format
        // name and version 1.
        QCOMPARE(alsTekst(document["project"]), alsTekst(origineel.toJson()));

        // Deleted, then read back in: the same project with the same ids.
        app.v().projecten.verwijderProject(id);
        // The project was deleted, so its id is free, and the import is expected to keep the
        // file's ids. Compare botsendeImportKrijgtNieuweIds, where the id is taken.
        keuze.antwoord(eerste);
        QVERIFY(openProjecten(app));
        QVERIFY(klikBalkKnop(app, "knopProjectImporteren"));
        QCOMPARE(keuze.richting, bestand::Richting::openen);
        QCOMPARE(melding(app), QStringLiteral("Project \"Hal 3 / noord\" geïmporteerd (2 berekeningen)"));
        // The list screen rebuilds after the import. Events are handled first so that the row
        // named "project_" plus the id can be found.
        afgehandeld();
        QVERIFY(boven(app)->findChild<QWidget*>(QString::fromStdString("project_" + id)));
        const Project* terug = projectMetId(app, id);
        QVERIFY(terug);
        QCOMPARE(terug->berekeningen, origineel.berekeningen);
        QCOMPARE(terug->naam, origineel.naam);

        const QString tweede = map.filePath(QStringLiteral("tweede.json"));
        keuze.antwoord(tweede);
        QVERIFY(openProject(app, id));
        QVERIFY(klikBalkKnop(app, "knopProjectExporteren"));
        // The second export, after the round trip, differs from the first only in the blanked ids
        // and change moment.
        QCOMPARE(alsTekst(zonderIdsEnWijziging(inhoudVan(tweede))),
                 alsTekst(zonderIdsEnWijziging(bestandsTekst)));
        // The project id itself also survived the round trip unchanged.
        QCOMPARE(alsTekst(Json::parse(inhoudVan(tweede).toStdString())["project"]["id"]), alsTekst(Json(id)));

        // And it was stored.
        QCOMPARE(app.opnieuwGeladen()->projecten.projecten().at(0).berekeningen, origineel.berekeningen);
    }

    // Read in next to itself: new ids for the project and its calculations, and nothing lost.
    void botsendeImportKrijgtNieuweIds() {
        QTemporaryDir map;
        std::string id;
        TestApp app([&](Voorzieningen& v) {
            metProfiel(v);
            id = maakProject(v, "Kantoor");
        });
        const Project origineel = *projectMetId(app, id);
        const QString pad = map.filePath(QStringLiteral("kantoor.json"));
        // The file is written straight from projectBestandTekst, without going through the export
        // button.
        QVERIFY(schrijf(pad, QByteArray::fromStdString(projectBestandTekst(origineel))));

        Bestandskeuze keuze{app};
        keuze.antwoord(pad);
        QVERIFY(openProjecten(app));
        QVERIFY(klikBalkKnop(app, "knopProjectImporteren"));
        // Importing the same file twice next to the original gives three projects of two
        // calculations each. All of them, copies included, must have distinct ids: 3 project ids
        // and 6 calculation ids.
        QVERIFY(klikBalkKnop(app, "knopProjectImporteren"));

        const auto& projecten = app.v().projecten.projecten();
        QCOMPARE(projecten.size(), std::size_t{3});
        std::set<std::string> projectIds, berekeningIds;
        for (const Project& p : projecten) {
            projectIds.insert(p.id);
            QCOMPARE(p.naam, origineel.naam);
            QCOMPARE(p.berekeningen.size(), origineel.berekeningen.size());
            for (std::size_t i = 0; i < p.berekeningen.size(); ++i) {
                berekeningIds.insert(p.berekeningen[i].id);
                QCOMPARE(p.berekeningen[i].naam, origineel.berekeningen[i].naam);
                QCOMPARE(p.berekeningen[i].invoerData, origineel.berekeningen[i].invoerData);
            }
        }
        QCOMPARE(projectIds.size(), std::size_t{3});
        QCOMPARE(berekeningIds.size(), std::size_t{6});
        // The project that was there is untouched, at the bottom of the list.
        QCOMPARE(projecten.back(), origineel);
        afgehandeld();
        for (const Project& p : projecten)
            QVERIFY(boven(app)->findChild<QWidget*>(QString::fromStdString("project_" + p.id)));
        // The list, including the new ids, must be the same after reloading from storage.
        QCOMPARE(app.opnieuwGeladen()->projecten.projecten(), projecten);
    }

    // A file that cannot be read is named with what is wrong, and nothing changes.
    void onleesbaarProjectWijzigtNiets_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("reden");
        // Each broken file starts from a valid file of an empty project, with one thing changed.
        Json nieuwer = Json::parse(projectBestandTekst(Project{}));
        // Version 2 is one above the version 1 the reader accepts.
        nieuwer["versie"] = 2;
        Json zonderBerekeningen = Json::parse(projectBestandTekst(Project{}));
        // Without the "berekeningen" key, the project part itself can no longer be read.
        zonderBerekeningen["project"].erase("berekeningen");
        QTest::newRow("geen JSON") << QByteArray("{\"formaat\": ") << "not JSON: ";
        QTest::newRow("kabels")
            << QByteArray::fromStdString(eigenKabelsBestandTekst({}))
            << "not a Veltrano project file (it has no \"formaat\": \"veltrano-project\")";
        QTest::newRow("nieuwer") << QByteArray::fromStdString(nieuwer.dump())
                                 << "written by a newer version of Veltrano (file version 2; this version "
                                    "reads version 1)";
        QTest::newRow("kapot project") << QByteArray::fromStdString(zonderBerekeningen.dump())
                                       << "the project cannot be read: key \"berekeningen\" must be a list";
        QTest::newRow("geen bestand") << QByteArray() << "";
    }
    void onleesbaarProjectWijzigtNiets() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, reden);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("project.json"));
        if (!reden.isEmpty()) QVERIFY(schrijf(pad, inhoud));
        TestApp app([&](Voorzieningen& v) {
            metProfiel(v);
            maakProject(v, "Kantoor");
        });
        // The stored text of the projects before the import is kept, to prove after a failed
        // import that nothing was written.
        const std::string sleutel = app.v().projecten.sleutel();
        const auto voor = app.v().opslag->lees(sleutel);
        QVERIFY(voor);

        Bestandskeuze keuze{app};
        keuze.antwoord(pad);
        QVERIFY(openProjecten(app));
        // A file that cannot be read must report only in the message bar, never in a dialog.
        QVERIFY(geenDialoog([&] { QVERIFY(klikBalkKnop(app, "knopProjectImporteren")); }));
        const QString begin = QDir::toNativeSeparators(pad) + QStringLiteral(" is niet geïmporteerd: ");
        // startsWith is used because "not JSON: " goes on with the parser's own detail. QVERIFY2
        // prints the actual message on failure.
        QVERIFY2(melding(app).startsWith(begin + reden), qPrintable(melding(app)));
        if (reden.isEmpty()) QVERIFY2(melding(app).size() > begin.size(), qPrintable(melding(app)));
        QVERIFY(zichtbaar(&app.venster().melding()));
        QCOMPARE(app.v().projecten.projecten().size(), std::size_t{1});
        QCOMPARE(app.v().opslag->lees(sleutel), voor);
    }

    // The custom cables go out as the array `veltrano-cli calc --catalog` reads, and come in again:
    // added, or replacing by key, with every element that cannot be read named.
    void kabelsHeenEnWeer() {
        QTemporaryDir map;
        TestApp app([](Voorzieningen& v) {
            metProfiel(v);
            v.custom.voegToe(eigenKabel("Eigen 3.5", 3.5, 3));
            v.custom.voegToe(eigenKabel("Eigen 2.5", 2.5, 3));
        });
        QVERIFY(openCatalogus(app));
        Bestandskeuze keuze{app};
        const QString eerste = map.filePath(QStringLiteral("kabels.json"));
        keuze.antwoord(eerste);
        QVERIFY(klikBalkKnop(app, "knopKabelsExporteren"));
        // The proposed name of the cable export is fixed and does not depend on the cables.
        QCOMPARE(QFileInfo(keuze.voorgesteld).fileName(), QStringLiteral("eigen-kabels.json"));
        const QByteArray bestandsTekst = inhoudVan(eerste);
        const Json lijst = Json::parse(bestandsTekst.toStdString());
        QVERIFY(lijst.is_array());
        QCOMPARE(lijst.size(), std::size_t{2});
        QCOMPARE(alsTekst(lijst[0]), alsTekst(eigenKabel("Eigen 3.5", 3.5, 3).toJson()));
        // Reading the exported text back gives the provider's list, in the same order.
        QCOMPARE(leesEigenKabelsBestand(bestandsTekst.toStdString()).kabels, app.v().custom.customKabels());

        // A file that replaces one cable, adds one, and holds an element that is no cable.
        Json invoer = Json::array();
        invoer.push_back(eigenKabel("Nieuw 2.5", 2.5, 3).toJson());
        invoer.push_back(eigenKabel("Alu 35", 35, 4).toJson());
        Json kapot = eigenKabel("Kapot", 6, 3).toJson();
        // Without "izC" this third element cannot be read, so it is reported as element 3 of 3.
        kapot.erase("izC");
        invoer.push_back(kapot);
        const QString import = map.filePath(QStringLiteral("import.json"));
        QVERIFY(schrijf(import, QByteArray::fromStdString(invoer.dump())));
        keuze.antwoord(import);
        QVERIFY(metDialoog([&] { QVERIFY(klikBalkKnop(app, "knopKabelsImporteren")); },
                           [](QDialog* d) {
                               QCOMPARE(d->windowTitle(), QStringLiteral("Kabels geïmporteerd"));
                               QCOMPARE(d->findChild<QLabel*>("importTelling")->text(),
                                        QStringLiteral("1 kabel toegevoegd, 1 vervangen"));
                               QCOMPARE(d->findChild<QLabel*>("overgeslagenKop")->text(),
                                        QStringLiteral("1 element overgeslagen:"));
                               QCOMPARE(d->findChild<QPlainTextEdit*>("overgeslagenLijst")->toPlainText(),
                                        QStringLiteral("Element 3 van 3: key \"izC\" is missing"));
                               QVERIFY(klikKnop(d, "knopBevestigen"));
                           },
                           QStringLiteral("kabelImportVerslag")));
        QStringList namen;
        for (const KabelSpec& k : app.v().custom.customKabels())
            namen << QString::fromStdString(k.naam);
        QCOMPARE(namen, (QStringList{"Eigen 3.5", "Nieuw 2.5", "Alu 35"}));

        // Exported, emptied and read back: the same file again, and a plain message.
        const QString tweede = map.filePath(QStringLiteral("tweede.json"));
        keuze.antwoord(tweede);
        QVERIFY(klikBalkKnop(app, "knopKabelsExporteren"));
        // The loop runs over a copy, since verwijder changes the provider's list.
        for (const KabelSpec& k : std::vector<KabelSpec>(app.v().custom.customKabels()))
            app.v().custom.verwijder(k);
        afgehandeld();
        // Nothing to export: the button stays in its place, unavailable.
        QVERIFY(zichtbaar(boven(app)->findChild<QToolButton*>("knopKabelsExporteren")));
        QVERIFY(!boven(app)->findChild<QToolButton*>("knopKabelsExporteren")->isEnabled());
        keuze.antwoord(tweede);
        QVERIFY(geenDialoog([&] { QVERIFY(klikBalkKnop(app, "knopKabelsImporteren")); }));
        // The list was emptied, so all three cables in the second export count as added and none
        // as replaced.
        QCOMPARE(melding(app), QStringLiteral("3 kabels toegevoegd, 0 vervangen"));
        const QString derde = map.filePath(QStringLiteral("derde.json"));
        keuze.antwoord(derde);
        QVERIFY(klikBalkKnop(app, "knopKabelsExporteren"));
        // Exporting again after the import gives a byte-for-byte equal file, so order and content
        // survive the round trip.
        QCOMPARE(inhoudVan(derde), inhoudVan(tweede));
        QCOMPARE(app.opnieuwGeladen()->custom.customKabels(), app.v().custom.customKabels());
    }

    // The network goes out in its stored form and comes back in its place, after a confirmation.
    void kabelnetHeenEnWeer() {
        QTemporaryDir map;
        TestApp app([](Voorzieningen& v) {
            metProfiel(v);
            maakNet(v, "Hal Noord");
        });
        const KabelBoom origineel = *app.v().boom.boom();
        QVERIFY(openBoom(app));
        Bestandskeuze keuze{app};
        const QString eerste = map.filePath(QStringLiteral("net.json"));
        keuze.antwoord(eerste);
        QVERIFY(klikBalkKnop(app, "knopKabelnetExporteren"));
        QCOMPARE(QFileInfo(keuze.voorgesteld).fileName(), QStringLiteral("Hal Noord.json"));
        const QByteArray bestandsTekst = inhoudVan(eerste);
        // The exported file equals, as JSON, the text stored under the open network's key.
        QCOMPARE(alsTekst(Json::parse(bestandsTekst.toStdString())),
                 alsTekst(Json::parse(app.v().opslag->lees(netSleutel(app)).value())));

        // Another network; importing adds the file's network beside both, under a new id since its id
        // is taken, and leaves the others' stored texts as they were.
        app.v().boom.maakNieuweBoom("Ander net");
        app.v().boom.voegNodeToe("Enige");
        // The new network is the current one now, so netSleutel on the next line reads its stored
        // text.
        const std::string anderId = app.v().boom.boom()->id;
        const auto ander = app.v().opslag->lees(netSleutel(app));
        const auto halTekst = app.v().opslag->lees(BoomProvider::sleutelVoor(origineel.id));
        keuze.antwoord(eerste);
        // The "Hal Noord" network is still stored, so its id is taken. The import adds a third
        // network, and neither stored text of the other two may change.
        QVERIFY(geenDialoog([&] { QVERIFY(klikBalkKnop(app, "knopKabelnetImporteren")); }));
        QCOMPARE(melding(app), QStringLiteral("Kabelnet \"Hal Noord\" geïmporteerd (4 leidingen)"));
        QCOMPARE(app.v().boom.netten().size(), std::size_t{3});
        QCOMPARE(app.v().opslag->lees(BoomProvider::sleutelVoor(anderId)), ander);
        QCOMPARE(app.v().opslag->lees(BoomProvider::sleutelVoor(origineel.id)), halTekst);
        const KabelBoom& nieuw = *app.v().boom.boom();
        // The imported network's id must differ from both existing networks.
        QVERIFY(nieuw.id != origineel.id && nieuw.id != anderId);
        QCOMPARE(nieuw.naam, origineel.naam);
        QCOMPARE(nieuw.nodes.size(), origineel.nodes.size());
        for (std::size_t i = 0; i < nieuw.nodes.size(); ++i) {
            // Sections are compared by index, so the file's order must be kept.
            QCOMPARE(nieuw.nodes[i].invoer, origineel.nodes[i].invoer);
            // Calculated at once, parents first.
            QVERIFY(nieuw.nodes[i].resultaten.has_value());
        }
        auto* scherm = qobject_cast<BoomScreen*>(boven(app));
        QVERIFY(scherm);
        QCOMPARE(scherm->model()->rowCount(), 5); // four sections and the add row
        // The title shows that the imported network is now the one open.
        QCOMPARE(scherm->titelBalk()->titel(), QStringLiteral("Kabelnet: Hal Noord"));

        const QString tweede = map.filePath(QStringLiteral("tweede.json"));
        keuze.antwoord(tweede);
        QVERIFY(klikBalkKnop(app, "knopKabelnetExporteren"));
        // The same file but for the new id.
        QByteArray metNieuwId = bestandsTekst;
        // Replacing each occurrence of the old id with the new one in the first export must give
        // the second export exactly, so nothing but the id changed.
        metNieuwId.replace(QByteArray::fromStdString(origineel.id), QByteArray::fromStdString(nieuw.id));
        QCOMPARE(inhoudVan(tweede), metNieuwId);

        // Without an open network as well.
        app.v().boom.verwijderBoom();
        keuze.antwoord(eerste);
        QVERIFY(geenDialoog([&] { QVERIFY(klikBalkKnop(app, "knopKabelnetImporteren")); }));
        QCOMPARE(app.v().boom.boom()->naam, "Hal Noord");
        QCOMPARE(app.v().boom.netten().size(), std::size_t{3});
        // The imported network, reloaded from storage, still has its four sections.
        QCOMPARE(opnieuwMetNet(app)->boom.boom()->nodes.size(), std::size_t{4});
    }

    // A name longer than 200 characters in a project, network or cable file is cut to 200 (never inside
    // a character), and the message says how many names were cut; names that fit stay as they are.
    void langeNamenWordenBijImportIngekort() {
        // In UTF-8, 201 "é" take 402 bytes. substr(0, 400) keeps the first 200 characters and ends
        // on a character boundary, since each character is two bytes.
        std::string lang; // 201 characters of two bytes each
        for (int i = 0; i < 201; ++i)
            lang += "é";
        const std::string gekort = lang.substr(0, 400);
        QTemporaryDir map;
        TestApp app(metProfiel);
        Bestandskeuze keuze{app};

        Project project;
        project.id = "1";
        project.naam = lang;
        for (const std::string& naam : {lang, std::string("Hoofdkabel")}) {
            OpgeslaanBerekening b;
            // The long calculation gets id "2", and "Hoofdkabel" gets id "3".
            b.id = naam == lang ? "2" : "3";
            b.naam = naam;
            b.invoerData = Invoer{}.toJson();
            project.berekeningen.push_back(b);
        }
        const QString projectPad = map.filePath(QStringLiteral("project.json"));
        QVERIFY(schrijf(projectPad, QByteArray::fromStdString(projectBestandTekst(project))));
        keuze.antwoord(projectPad);
        QVERIFY(openProjecten(app));
        QVERIFY(klikBalkKnop(app, "knopProjectImporteren"));
        // Two names were cut: the project's and its first calculation's. "Hoofdkabel" fits and is
        // not counted.
        QCOMPARE(melding(app),
                 QString::fromStdString("Project \"" + gekort +
                                        "\" geïmporteerd (2 berekeningen); 2 namen ingekort tot "
                                        "200 tekens"));
        const Project* terug = projectMetId(app, "1");
        QVERIFY(terug);
        QCOMPARE(terug->naam, gekort);
        QCOMPARE(terug->berekeningen.at(0).naam, gekort);
        QCOMPARE(terug->berekeningen.at(1).naam, "Hoofdkabel");

        KabelBoom boom;
        boom.id = "1";
        boom.naam = "Hal";
        boom.nodes.push_back(
            LeidingNode{.id = "2", .naam = lang, .parentId = std::nullopt, .invoer = Invoer{}});
        const QString netPad = map.filePath(QStringLiteral("net.json"));
        QVERIFY(schrijf(netPad, QByteArray::fromStdString(kabelBoomBestandTekst(boom))));
        keuze.antwoord(netPad);
        QVERIFY(openKabelnetten(app));
        QVERIFY(geenDialoog([&] { QVERIFY(klikBalkKnop(app, "knopKabelnetImporteren")); }));
        QCOMPARE(melding(app),
                 QStringLiteral("Kabelnet \"Hal\" geïmporteerd (1 leiding); 1 naam ingekort tot 200 tekens"));
        // The imported network is the only one here, so it is at index 0.
        QCOMPARE(app.v().boom.net(app.v().boom.netten().at(0).id).nodes.at(0).naam, gekort);

        // Only the first cable's name is too long, hence "1 naam" in the message below.
        std::vector<KabelSpec> kabels = {eigenKabel(lang.c_str(), 2.5, 3), eigenKabel("Eigen 4", 4, 3)};
        const QString kabelPad = map.filePath(QStringLiteral("kabels.json"));
        QVERIFY(schrijf(kabelPad, QByteArray::fromStdString(eigenKabelsBestandTekst(kabels))));
        keuze.antwoord(kabelPad);
        QVERIFY(openCatalogus(app));
        QVERIFY(geenDialoog([&] { QVERIFY(klikBalkKnop(app, "knopKabelsImporteren")); }));
        QCOMPARE(melding(app),
                 QStringLiteral("2 kabels toegevoegd, 0 vervangen; 1 naam ingekort tot 200 tekens"));
        QCOMPARE(app.v().custom.customKabels().at(0).naam, gekort);
        QCOMPARE(app.v().custom.customKabels().at(1).naam, "Eigen 4");
        QCOMPARE(app.opnieuwGeladen()->custom.customKabels(), app.v().custom.customKabels());
    }

    // A catalogue or network file that cannot be read is named with the reason; nothing changes.
    void onleesbaarBestandWijzigtNiets_data() {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("reden");
        KabelBoom wees;
        wees.id = "1";
        wees.naam = "Wees";
        // The parent "9" names no section in this network, so the file must be refused.
        wees.nodes.push_back(LeidingNode{.id = "2", .naam = "Los", .parentId = "9", .invoer = Invoer{}});
        const QByteArray project = QByteArray::fromStdString(projectBestandTekst(Project{}));
        QTest::newRow("kabels: geen JSON") << "catalogus" << QByteArray("[{") << "not JSON: ";
        QTest::newRow("kabels: project") << "catalogus" << project << "not a JSON array of cables";
        // Empty text is also refused as not JSON.
        QTest::newRow("kabelnet: geen JSON") << "boom" << QByteArray("") << "not JSON: ";
        QTest::newRow("kabelnet: kabels") << "boom" << QByteArray::fromStdString(eigenKabelsBestandTekst({}))
                                          << "not a cable network: the network must be a JSON object";
        QTest::newRow("kabelnet: wees")
            << "boom" << QByteArray::fromStdString(kabelBoomBestandTekst(wees))
            << "the parent \"9\" of section \"Los\" (id \"2\") is not in the network";
    }
    void onleesbaarBestandWijzigtNiets() {
        QFETCH(QString, scherm);
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, reden);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("bestand.json"));
        QVERIFY(schrijf(pad, inhoud));
        TestApp app([](Voorzieningen& v) {
            metProfiel(v);
            v.custom.voegToe(eigenKabel("Eigen 3.5", 3.5, 3));
            maakNet(v, "Hal Noord");
        });
        // The stored text is taken from the store of the screen under test, to compare it after
        // the failed import.
        const auto opgeslagen = app.v().opslag->lees(
            scherm == "boom" ? netSleutel(app) : std::string(CustomCatalogusProvider::sleutel));
        QVERIFY(opgeslagen);
        const KabelBoom net = *app.v().boom.boom();
        // The cast gives both arms of the conditional a common pointer type.
        QVERIFY(scherm == "boom" ? static_cast<QWidget*>(openBoom(app)) : openCatalogus(app));

        Bestandskeuze keuze{app};
        keuze.antwoord(pad);
        // The import button's name depends on the screen, like the storage key above.
        const char* knop = scherm == "boom" ? "knopKabelnetImporteren" : "knopKabelsImporteren";
        QVERIFY(geenDialoog([&] { QVERIFY(klikBalkKnop(app, knop)); }));
        // The reason of text that is not JSON goes on with where the reader stopped.
        const QString verwacht =
            QDir::toNativeSeparators(pad) + QStringLiteral(" is niet geïmporteerd: ") + reden;
        if (reden.endsWith(QStringLiteral(": "))) {
            QVERIFY2(melding(app).startsWith(verwacht), qPrintable(melding(app)));
        } else {
            QCOMPARE(melding(app), verwacht);
        }
        QCOMPARE(app.v().opslag->lees(scherm == "boom" ? netSleutel(app)
                                                       : std::string(CustomCatalogusProvider::sleutel)),
                 opgeslagen);
        // The open network keeps its sections, and the catalogue keeps its one cable.
        QCOMPARE(app.v().boom.boom()->nodes.size(), net.nodes.size());
        QCOMPARE(app.v().custom.customKabels().size(), std::size_t{1});
    }
};

QTEST_MAIN(BestandenTest)
#include "bestanden_test.moc"
