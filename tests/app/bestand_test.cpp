/*
 * Tests the file-dialog helpers in bestand: the remembered last folder, extension completion on
 * save, skipping a folder that has vanished, and whole-or-nothing writes. The real dialog is
 * replaced by a lambda in the Omgeving's bestandKeuze, which records the direction and the
 * proposed path and returns a chosen path. kiesOpslaan and kiesOpenen call that lambda and then
 * read or update laatsteMap on the same Omgeving. A restart is simulated with opnieuwGeladen to
 * check that the folder reached storage.
 */
#include "omgeving.h"
#include "test_app.h"
#include "widgets/bestand_keuze.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace veltrano;
using namespace veltrano::test;

namespace {

// Reads a whole file. It returns an empty array when the file cannot be opened, so a missing file
// compares equal to an empty one.
QByteArray inhoudVan(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace

class BestandTest : public QObject {
    Q_OBJECT

private slots:
    // The folder of a file saved or opened is where the next dialog starts, also after a restart;
    // a cancelled dialog leaves it as it was.
    void laatsteMapBlijftBewaard() {
        QTemporaryDir eerste, tweede;
        QString voorgesteld;
        bestand::Richting richting{};
        TestApp app;
        Omgeving& omg = app.venster().omgeving();
        // The path is captured by value, so each call answers with its own path. richting and
        // voorgesteld are captured by reference, so the test can see afterwards what the helper
        // asked the dialog.
        auto antwoord = [&](QString pad) {
            omg.bestandKeuze = [&, pad](bestand::Richting r, const QString& voorstel) {
                richting = r;
                voorgesteld = voorstel;
                return pad;
            };
        };

        antwoord(eerste.filePath(QStringLiteral("rapport.pdf")));
        // The chosen path comes back unchanged, and its folder becomes laatsteMap.
        QCOMPARE(bestand::kiesOpslaan(nullptr, omg, {}, QStringLiteral("rapport.pdf"), {}),
                 eerste.filePath(QStringLiteral("rapport.pdf")));
        QCOMPARE(richting, bestand::Richting::opslaan);
        QCOMPARE(bestand::laatsteMap(omg), eerste.path());

        antwoord(tweede.filePath(QStringLiteral("project.json")));
        // The answer lies in tweede, but the open dialog is proposed eerste, the folder of the
        // previous save. After this call laatsteMap is tweede.
        bestand::kiesOpenen(nullptr, omg, {}, {});
        QCOMPARE(richting, bestand::Richting::openen);
        QCOMPARE(voorgesteld, eerste.path());

        // A name typed without an extension gets the proposal's.
        antwoord(tweede.filePath(QStringLiteral("verslag")));
        // "verslag" has no suffix, so the ".pdf" of the proposed rapport.pdf is appended. The next
        // call answers verslag.txt, which keeps its own suffix.
        QCOMPARE(bestand::kiesOpslaan(nullptr, omg, {}, QStringLiteral("rapport.pdf"), {}),
                 tweede.filePath(QStringLiteral("verslag.pdf")));
        antwoord(tweede.filePath(QStringLiteral("verslag.txt")));
        QCOMPARE(bestand::kiesOpslaan(nullptr, omg, {}, QStringLiteral("rapport.pdf"), {}),
                 tweede.filePath(QStringLiteral("verslag.txt")));

        // An empty answer stands for a cancelled dialog. The result is empty, the proposal was the
        // last folder joined with the proposed name, and laatsteMap stays tweede.
        antwoord({});
        QVERIFY(bestand::kiesOpslaan(nullptr, omg, {}, QStringLiteral("b.json"), {}).isEmpty());
        QCOMPARE(voorgesteld, QDir(tweede.path()).filePath(QStringLiteral("b.json")));
        QCOMPARE(bestand::laatsteMap(omg), tweede.path());

        // value_or("") makes a missing stored key fail the comparison instead of throwing.
        auto v = app.opnieuwGeladen();
        QCOMPARE(v->opslag->lees("laatsteMap").value_or(""), tweede.path().toStdString());
    }

    // A folder that no longer exists is not proposed.
    void verdwenenMapWordtNietVoorgesteld() {
        TestApp app;
        Omgeving& omg = app.venster().omgeving();
        {
            QTemporaryDir weg;
            omg.bestandKeuze = [&](bestand::Richting, const QString&) { return weg.filePath("x.json"); };
            bestand::kiesOpenen(nullptr, omg, {}, {});
            QCOMPARE(bestand::laatsteMap(omg), weg.path());
        }
        QVERIFY(QFileInfo(bestand::laatsteMap(omg)).isDir());
    }

    // A file is written whole; a write that cannot be done leaves the earlier file as it was and
    // names the file.
    void schrijftHeelOfNiet() {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("uit.json"));
        // An empty return means the write succeeded; the second write must replace the first
        // content.
        QVERIFY(bestand::schrijfHeel(pad, "eerste").isEmpty());
        QCOMPARE(inhoudVan(pad), QByteArray("eerste"));
        QVERIFY(bestand::schrijfHeel(pad, "tweede").isEmpty());
        QCOMPARE(inhoudVan(pad), QByteArray("tweede"));

        // The parent folder is missing, so the write fails, and the error text must contain the
        // path it tried.
        const QString fout = bestand::schrijfHeel(map.filePath(QStringLiteral("geen-map/uit.json")), "x");
        QVERIFY(fout.contains(QStringLiteral("geen-map/uit.json")));

        // Owner read and execute but no write, so nothing can be created or renamed in the folder.
        // The permissions are restored right after the call so that the checks below and the
        // removal of the QTemporaryDir still work.
        QVERIFY(QFile::setPermissions(map.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString geweigerd = bestand::schrijfHeel(pad, "derde");
        QFile::setPermissions(map.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (geteuid() != 0) { // root writes anyway
            QVERIFY(geweigerd.contains(pad));
            QCOMPARE(inhoudVan(pad), QByteArray("tweede"));
        }
        // After all writes, failed ones included, the folder holds uit.json and no other file.
        QCOMPARE(QDir(map.path()).entryList(QDir::Files), QStringList{QStringLiteral("uit.json")});
    }
};

QTEST_MAIN(BestandTest)
#include "bestand_test.moc"
