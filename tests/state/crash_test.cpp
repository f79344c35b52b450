// Writes that are cut off: a child process writes numbered values into the data file in a loop and
// reports each one whose write has returned; it is killed with SIGKILL at random moments. Every few
// rounds start without a data file and kill early, so that kills while the file is being created and
// set up come round again and again. Afterwards the file, opened as the application opens it, must
// pass SQLite's integrity check and hold the last value reported or the one that was being written;
// the read-only look-up of a second instance must find the same value. VELTRANO_CRASH_RONDES sets the
// number of kills (default 40).

#include "hulp.h"
#include "sqlite_opslag.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace veltrano {
namespace {

constexpr const char* kSleutel = "teller";
// A value as large as a stored project list, so that a write spans several pages.
const std::string kVulling(20000, 'x');

long long waardeIn(const std::string& tekst) {
    return std::stoll(tekst.substr(0, tekst.find(' ')));
}

// The child: counts on from the stored value, reporting every value whose write has returned.
[[noreturn]] void schrijfTotHetEinde(const std::filesystem::path& bestand, int pijp) {
    try {
        SqliteOpslag opslag(bestand);
        const auto tekst = opslag.lees(kSleutel);
        for (long long waarde = tekst ? waardeIn(*tekst) + 1 : 1;; ++waarde) {
            opslag.schrijf(kSleutel, std::to_string(waarde) + " " + kVulling);
            if (::write(pijp, &waarde, sizeof waarde) != sizeof waarde) std::_Exit(3);
        }
    } catch (...) {
        std::_Exit(2);
    }
}

// Opened for reading and writing, as the application opens the file, so that a journal left hot by the
// kill is rolled back first; nothing is created.
std::string integriteit(const std::filesystem::path& bestand) {
    sqlite3* db = nullptr;
    std::string uit = "cannot open";
    if (sqlite3_open_v2(bestand.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* opdracht = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &opdracht, nullptr);
        uit = sqlite3_step(opdracht) == SQLITE_ROW
                  ? reinterpret_cast<const char*>(sqlite3_column_text(opdracht, 0))
                  : sqlite3_errmsg(db);
        sqlite3_finalize(opdracht);
    }
    sqlite3_close(db);
    return uit;
}

// What a second instance finds while another holds the file: the value, nothing when the file holds
// none, or "refused" when the file is not (yet) a data file of ours.
std::string gevondenDoorTweede(const std::filesystem::path& bestand) {
    try {
        SqliteOpslag lezer(bestand, SqliteOpslag::Toegang::alleenLezen);
        return lezer.lees(kSleutel).value_or("");
    } catch (const OpslagFout&) {
        return "refused";
    }
}

void verwijderDataBestand(const std::filesystem::path& bestand) {
    for (const char* achter : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(bestand.string() + achter);
}

TEST(Crash, AKilledWriteLeavesTheLastWrittenOrTheNextValue) {
    const char* rondesTekst = std::getenv("VELTRANO_CRASH_RONDES");
    const int rondes = rondesTekst ? std::atoi(rondesTekst) : 40;
    test::TijdelijkeMap map;
    const auto bestand = map.pad() / dataBestandNaam;
    std::mt19937 toeval(16);
    std::uniform_int_distribution<int> wachtMicros(0, 60'000);
    std::uniform_int_distribution<int> vroegMicros(0, 4'000);
    long long laatste = 0; // last value known to be written
    long long kills = 0, geschreven = 0;

    for (int ronde = 0; ronde < rondes; ++ronde) {
        SCOPED_TRACE("round " + std::to_string(ronde));
        const bool vanafNiets = ronde % 4 == 0;
        if (vanafNiets) {
            verwijderDataBestand(bestand);
            laatste = 0;
        }
        int pijp[2];
        ASSERT_EQ(::pipe(pijp), 0);
        const pid_t kind = ::fork();
        ASSERT_NE(kind, -1);
        if (kind == 0) {
            ::close(pijp[0]);
            schrijfTotHetEinde(bestand, pijp[1]);
        }
        ::close(pijp[1]);

        // Read reports until the moment to kill has come, then kill and read what was left.
        const auto einde = std::chrono::steady_clock::now() +
                           std::chrono::microseconds(vanafNiets ? vroegMicros(toeval) : wachtMicros(toeval));
        auto leesRapporten = [&](int wachtMs) {
            pollfd p{pijp[0], POLLIN, 0};
            while (::poll(&p, 1, wachtMs) > 0) {
                long long waarde;
                if (::read(pijp[0], &waarde, sizeof waarde) != sizeof waarde) return;
                EXPECT_EQ(waarde, laatste + 1);
                laatste = waarde;
                ++geschreven;
                if (wachtMs != 0 && std::chrono::steady_clock::now() >= einde) return;
            }
        };
        while (std::chrono::steady_clock::now() < einde)
            leesRapporten(1);
        ::kill(kind, SIGKILL);
        int status = 0;
        ::waitpid(kind, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;
        ++kills;
        leesRapporten(0);
        ::close(pijp[0]);

        // A file not created yet is an empty store.
        if (!std::filesystem::exists(bestand)) {
            ASSERT_EQ(laatste, 0);
            continue;
        }
        // Half the rounds look the value up as a second instance would before the file is opened as
        // the application does, half after.
        std::string doorTweede;
        if (ronde % 2 == 0) doorTweede = gevondenDoorTweede(bestand);
        ASSERT_EQ(integriteit(bestand), "ok");
        SqliteOpslag opslag(bestand);
        const auto tekst = opslag.lees(kSleutel);
        if (ronde % 2 != 0) doorTweede = gevondenDoorTweede(bestand);
        if (doorTweede != "refused" || tekst) {
            EXPECT_EQ(doorTweede, tekst.value_or(""));
        }
        const long long opgeslagen = tekst ? waardeIn(*tekst) : 0;
        ASSERT_TRUE(opgeslagen == laatste || opgeslagen == laatste + 1)
            << "stored " << opgeslagen << ", last reported " << laatste;
        if (tekst) {
            EXPECT_EQ(tekst->size(), std::to_string(opgeslagen).size() + 1 + kVulling.size());
        }
        laatste = opgeslagen;
    }
    RecordProperty("kills", std::to_string(kills));
    RecordProperty("writes", std::to_string(geschreven));
    EXPECT_GT(geschreven, 0);
}

} // namespace
} // namespace veltrano
