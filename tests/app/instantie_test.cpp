#include "instantie_slot.h"
#include "language_provider.h"
#include "sqlite_opslag.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>
#include <vector>

using namespace veltrano;

namespace {

const char* houdVastOptie = "--houd-slot-vast";

std::filesystem::path pad(const QTemporaryDir& map) {
    return map.path().toStdString();
}

// Another instance of the program: this test program, started so that it takes the lock of the
// folder, says so and waits until it is ended.
class AndereInstantie {
public:
    explicit AndereInstantie(const QString& map) {
        proces_.setProgram(QCoreApplication::applicationFilePath());
        proces_.setArguments({QString::fromLatin1(houdVastOptie), map});
        proces_.start();
    }
    ~AndereInstantie() {
        if (proces_.state() != QProcess::NotRunning) {
            proces_.kill();
            proces_.waitForFinished();
        }
    }
    bool wachtTotVast() { return proces_.waitForReadyRead(10000) && proces_.readLine().trimmed() == "vast"; }
    // Ends the instance without giving it a chance to release the lock, as a crash would.
    void crash() {
        proces_.kill();
        proces_.waitForFinished();
    }

private:
    QProcess proces_;
};

} // namespace

class InstantieTest : public QObject {
    Q_OBJECT

private slots:
    void tweedeSlotInZelfdeProcesWordtGeweigerd() {
        QTemporaryDir map;
        auto eerste = std::make_unique<InstantieSlot>(pad(map));
        QVERIFY(eerste->neem());
        InstantieSlot tweede(pad(map));
        QVERIFY(!tweede.neem());
        // Once the first instance ends, the folder is free again.
        eerste.reset();
        QVERIFY(tweede.neem());
    }

    void slotVanAnderProcesHoudtStandTotHetCrasht() {
        QTemporaryDir map;
        AndereInstantie ander(map.path());
        QVERIFY(ander.wachtTotVast());

        InstantieSlot slot(pad(map));
        QVERIFY(!slot.neem());

        // The lock left behind by an instance that is gone is taken over.
        ander.crash();
        QVERIFY(QFile::exists(map.path() + "/veltrano.lock"));
        QVERIFY(slot.neem());
    }

    void slotInEenMapDieNogNietBestaat() {
        QTemporaryDir basis;
        std::filesystem::path map = pad(basis) / "nieuw" / "veltrano";
        InstantieSlot slot(map);
        QVERIFY(slot.neem());
        QVERIFY(std::filesystem::is_directory(map));
    }

    // Only a lock held by another instance means "already open"; a folder that cannot be used is
    // an error naming the folder and the reason.
    void eenMapDieNietBruikbaarIsIsGeenLopendeInstantie() {
        QTemporaryDir basis;
        const std::filesystem::path bestand = pad(basis) / "bestand";
        std::ofstream(bestand) << "geen map";
        struct Geval {
            std::filesystem::path map;
            std::string reden;
        };
        std::vector<Geval> gevallen{
            {bestand, "Not a directory"},
            {bestand / "veltrano", "Not a directory"},
        };
        if (::geteuid() != 0) { // root writes in any folder
            const std::filesystem::path alleenLezen = pad(basis) / "alleen-lezen";
            std::filesystem::create_directory(alleenLezen);
            std::filesystem::permissions(alleenLezen, std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
            gevallen.push_back({alleenLezen, "Permission denied"});
        }
        for (const Geval& g : gevallen) {
            InstantieSlot slot(g.map);
            try {
                slot.neem();
                QFAIL(qPrintable("no error for " + QString::fromStdString(g.map.string())));
            } catch (const OpslagFout& fout) {
                const std::string melding = fout.what();
                QVERIFY2(melding.find("\"" + g.map.string() + "\"") != std::string::npos, fout.what());
                QVERIFY2(melding.find(g.reden) != std::string::npos, fout.what());
            }
        }
    }

    // The message of a second instance is in the language the first one saved.
    void opgeslagenTaalVoorDeMelding() {
        QTemporaryDir map;
        QCOMPARE(opgeslagenTaal(pad(map)), std::string("nl"));
        // Looking it up does not create a data file.
        QVERIFY(!std::filesystem::exists(pad(map) / "veltrano.db"));

        {
            auto opslag = openVoorkeurOpslag(pad(map));
            LanguageProvider taal(*opslag);
            taal.setLocale("en");
        }
        // Also while the first instance has the data file open.
        auto open = openVoorkeurOpslag(pad(map));
        QCOMPARE(opgeslagenTaal(pad(map)), std::string("en"));
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], houdVastOptie) == 0) {
        QCoreApplication app(argc, argv);
        InstantieSlot slot{std::filesystem::path(argv[2])};
        if (!slot.neem()) return 1;
        std::cout << "vast" << std::endl;
        QThread::sleep(60);
        return 0;
    }
    QCoreApplication app(argc, argv);
    InstantieTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "instantie_test.moc"
