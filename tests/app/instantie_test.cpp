#include "instantie_slot.h"
#include "language_provider.h"
#include "sqlite_opslag.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sys/stat.h>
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

std::string inhoudVan(const std::filesystem::path& bestand) {
    std::ifstream in(bestand, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lock's file operations with one of them failing as the system would fail it.
class FalendeSchijf : public SlotSchijf {
public:
    enum class Stap { maakMap, open, schrijf };
    FalendeSchijf(Stap stap, int fout) : stap_(stap), fout_(fout) {}

    std::error_code maakMap(const std::filesystem::path& map) override {
        return stap_ == Stap::maakMap ? fout() : SlotSchijf::maakMap(map);
    }
    std::error_code open(const std::filesystem::path& bestand, int& fd) override {
        return stap_ == Stap::open ? fout() : SlotSchijf::open(bestand, fd);
    }
    std::error_code schrijf(int fd, std::string_view inhoud) override {
        // A full disk may take part of the write.
        if (stap_ == Stap::schrijf) {
            (void)SlotSchijf::schrijf(fd, inhoud.substr(0, 2));
            return fout();
        }
        return SlotSchijf::schrijf(fd, inhoud);
    }

private:
    std::error_code fout() const { return {fout_, std::generic_category()}; }
    Stap stap_;
    int fout_;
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

    // A folder that cannot be created or written, and a full disk, whoever runs the test: the
    // failures are put in the place of the system's.
    void mapFoutenVanHetSysteem_data() {
        QTest::addColumn<int>("stap");
        QTest::addColumn<int>("fout");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("reden");
        using S = FalendeSchijf::Stap;
        QTest::newRow("map niet te maken") << int(S::maakMap) << EACCES << "Cannot create the data folder"
                                           << "Permission denied";
        QTest::newRow("map alleen lezen") << int(S::open) << EACCES << "Cannot write in the data folder"
                                          << "Permission denied";
        QTest::newRow("schijf alleen lezen") << int(S::open) << EROFS << "Cannot write in the data folder"
                                             << "Read-only file system";
        QTest::newRow("schijf vol bij maken") << int(S::open) << ENOSPC << "Cannot write in the data folder"
                                              << "No space left on device";
        QTest::newRow("schijf vol bij schrijven")
            << int(S::schrijf) << ENOSPC << "Cannot write in the data folder"
            << "No space left on device";
    }
    void mapFoutenVanHetSysteem() {
        QFETCH(int, stap);
        QFETCH(int, fout);
        QFETCH(QString, begin);
        QFETCH(QString, reden);
        QTemporaryDir basis;
        const std::filesystem::path map = pad(basis) / "veltrano";
        FalendeSchijf schijf(static_cast<FalendeSchijf::Stap>(stap), fout);
        InstantieSlot slot(map, schijf);
        try {
            slot.neem();
            QFAIL("no error");
        } catch (const SlotFout& f) {
            QFAIL(f.what());
        } catch (const OpslagFout& f) {
            const QString melding = QString::fromStdString(f.what());
            QVERIFY2(melding.startsWith(begin + " \"" + QString::fromStdString(map.string()) + "\": "),
                     f.what());
            QVERIFY2(melding.endsWith(reden), f.what());
        }
        QVERIFY(!slot.vast());
        // Nothing is left behind that the next start would have to deal with.
        QVERIFY(!std::filesystem::exists(map / "veltrano.lock"));
        // Once the system works again, the lock is taken.
        InstantieSlot later(map);
        QVERIFY(later.neem());
    }

    // Whatever is left under the lock's name that no running instance holds is taken over: the user
    // is never locked out by a lock file a power cut, a crash or a hand left behind.
    void eenSlotDatNiemandHoudtWordtOvergenomen_data() {
        QTest::addColumn<QString>("wat");
        QTest::newRow("leeg") << "leeg";
        QTest::newRow("onzin") << "onzin";
        QTest::newRow("levend proces zonder naam") << "pid1";
        QTest::newRow("100 MB") << "groot";
        QTest::newRow("lege map") << "map";
        QTest::newRow("losse link") << "link";
        QTest::newRow("link naar een bestand") << "linkNaarBestand";
        QTest::newRow("fifo") << "fifo";
    }
    void eenSlotDatNiemandHoudtWordtOvergenomen() {
        QFETCH(QString, wat);
        QTemporaryDir map;
        const std::filesystem::path slotPad = pad(map) / "veltrano.lock";
        const std::filesystem::path elders = pad(map) / "elders.txt";
        if (wat == "leeg") {
            std::ofstream{slotPad};
        } else if (wat == "onzin") {
            std::ofstream(slotPad, std::ios::binary) << std::string("\0\xff\x01 geen slot \n\n", 17);
        } else if (wat == "pid1") {
            std::ofstream(slotPad) << "1\n\n\n";
        } else if (wat == "groot") {
            std::ofstream{slotPad};
            std::filesystem::resize_file(slotPad, 100'000'000);
        } else if (wat == "map") {
            std::filesystem::create_directory(slotPad);
        } else if (wat == "link") {
            std::filesystem::create_symlink(pad(map) / "bestaat-niet", slotPad);
        } else if (wat == "linkNaarBestand") {
            std::ofstream(elders) << "van de gebruiker";
            std::filesystem::create_symlink(elders, slotPad);
        } else {
            QCOMPARE(::mkfifo(slotPad.c_str(), 0644), 0);
        }

        InstantieSlot slot(pad(map));
        QVERIFY(slot.neem());
        QVERIFY(std::filesystem::is_regular_file(std::filesystem::symlink_status(slotPad)));
        const std::string inhoud = inhoudVan(slotPad);
        QCOMPARE(inhoud.substr(0, inhoud.find('\n')), std::to_string(::getpid()));
        if (wat == "linkNaarBestand") QCOMPARE(inhoudVan(elders), std::string("van de gebruiker"));
        // And held as any lock is.
        InstantieSlot tweede(pad(map));
        QVERIFY(!tweede.neem());
    }

    // A lock held by a running instance holds, whatever its file says.
    void eenGehoudenSlotHoudtOokAlsZijnBestandOnzinZegt() {
        QTemporaryDir map;
        AndereInstantie ander(map.path());
        QVERIFY(ander.wachtTotVast());
        std::ofstream(pad(map) / "veltrano.lock", std::ios::trunc) << "onzin";
        InstantieSlot slot(pad(map));
        QVERIFY(!slot.neem());
    }

    // A folder with something in it is not taken away: the message names the lock file and what to do,
    // and everything in the folder stays.
    void eenMapMetInhoudOpDePlaatsVanHetSlot() {
        QTemporaryDir map;
        const std::filesystem::path slotPad = pad(map) / "veltrano.lock";
        std::filesystem::create_directory(slotPad);
        std::ofstream(slotPad / "notitie.txt") << "bewaren";
        InstantieSlot slot(pad(map));
        try {
            slot.neem();
            QFAIL("no error");
        } catch (const SlotFout& f) {
            QCOMPARE(f.bestand(), slotPad);
            QVERIFY2(f.reden() == "Directory not empty", f.what());
            QVERIFY2(std::string(f.what()).find("\"" + slotPad.string() + "\"") != std::string::npos,
                     f.what());
        }
        QCOMPARE(inhoudVan(slotPad / "notitie.txt"), std::string("bewaren"));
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
