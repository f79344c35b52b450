/*
 * Tests the key-to-text stores. First comes one contract that both the SQLite store and the
 * in-memory store must meet. Then the SQLite store alone: its WAL journal, and its refusal of
 * files that are not its own or whose table has the wrong shape, leaving their bytes alone.
 * Further tests cover read-only access, reading behind a hot journal left by a killed writer,
 * refused writes and full disks through a test disk layer, and moving a table without rowid to one
 * with a rowid. Last come the rules that pick the data folder from environment variables on each
 * system. Helpers use the sqlite3 C API directly, so files are prepared and inspected apart from
 * the store.
 */
#include "hulp.h"
#include "language_provider.h"
#include "sqlite_opslag.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace veltrano {
namespace {

namespace fs = std::filesystem;
using test::TijdelijkeMap;

// Reads the whole file as bytes; a missing file gives an empty string. Used to prove a file was
// not changed at all.
std::string inhoudVan(const fs::path& bestand) {
    std::ifstream in(bestand, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs statements on a file, creating it if it is missing. The message is copied and the handle
// closed before the assertion, because a failing ASSERT returns from this function at once.
void sql(const fs::path& bestand, const std::string& opdrachten) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(bestand.c_str(), &db), SQLITE_OK);
    char* fout = nullptr;
    int rc = sqlite3_exec(db, opdrachten.c_str(), nullptr, nullptr, &fout);
    std::string melding = fout ? fout : "";
    sqlite3_free(fout);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << melding;
}

std::string pragma(const fs::path& bestand, const char* naam) {
    sqlite3* db = nullptr;
    sqlite3_open(bestand.c_str(), &db);
    sqlite3_stmt* o = nullptr;
    sqlite3_prepare_v2(db, (std::string("PRAGMA ") + naam).c_str(), -1, &o, nullptr);
    std::string uit =
        sqlite3_step(o) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(o, 0)) : "";
    sqlite3_finalize(o);
    sqlite3_close(db);
    return uit;
}

// The same contract for the store on disk and the one in memory.
struct Soort {
    const char* naam;
    // Builds a store in the test's temporary folder; the in-memory kind ignores the path.
    std::function<std::unique_ptr<VoorkeurOpslag>(const fs::path&)> maak;
};

class OpslagContract : public ::testing::TestWithParam<Soort> {
protected:
    TijdelijkeMap map;
    // Each test gets a new temporary folder and a new store of the kind under test.
    std::unique_ptr<VoorkeurOpslag> opslag = GetParam().maak(map.pad());
};

TEST_P(OpslagContract, WritesReadsOverwritesAndRemovesTextsOfAnyContent) {
    // Three bytes with a NUL in the middle. The length must be given, or the text would end at the
    // NUL.
    const std::string nul("a\0b", 3);
    // Quotes, text that reads as SQL, an empty value, non-ASCII text, NUL bytes in key and value,
    // and a 1,048,576-byte value (1 << 20) must all come back unchanged.
    const std::pair<std::string, std::string> paren[] = {
        {"gebruikers", R"([{"id":"1","naam":"O'Brien \"Jr\""}])"},
        {"x'); DROP TABLE voorkeuren; --", "'; DELETE FROM voorkeuren; --"},
        {"leeg", ""},
        {"taal", "Zoë · 30 °C · Ω"},
        {nul, nul},
        {"groot", std::string(1 << 20, 'k')},
    };
    for (const auto& [sleutel, waarde] : paren)
        opslag->schrijf(sleutel, waarde);
    for (const auto& [sleutel, waarde] : paren)
        EXPECT_EQ(opslag->lees(sleutel), waarde) << sleutel;

    // An unknown key gives nullopt, and removing a key that is already gone does not throw. Other
    // keys are untouched by both.
    EXPECT_EQ(opslag->lees("onbekend"), std::nullopt);
    opslag->schrijf("taal", "en");
    EXPECT_EQ(opslag->lees("taal"), "en");
    opslag->verwijder("taal");
    EXPECT_EQ(opslag->lees("taal"), std::nullopt);
    EXPECT_NO_THROW(opslag->verwijder("taal"));
    EXPECT_EQ(opslag->lees("gebruikers"), paren[0].second);
}

INSTANTIATE_TEST_SUITE_P(Soorten, OpslagContract,
                         ::testing::Values(Soort{"Sqlite",
                                                 [](const fs::path& p) -> std::unique_ptr<VoorkeurOpslag> {
                                                     return std::make_unique<SqliteOpslag>(p / "veltrano.db");
                                                 }},
                                           Soort{"Geheugen",
                                                 [](const fs::path&) -> std::unique_ptr<VoorkeurOpslag> {
                                                     return std::make_unique<GeheugenOpslag>();
                                                 }}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(SqliteOpslag, KeepsItsTextsAcrossReopeningInAWalJournal) {
    TijdelijkeMap map;
    const fs::path bestand = map.pad() / "veltrano.db";
    {
        SqliteOpslag opslag(bestand);
        opslag.schrijf("app_language", "en");
        opslag.schrijf("kabel_boom_v1", "{}");
        // The removal must last across reopening, just as the write does.
        opslag.verwijder("kabel_boom_v1");
    }
    SqliteOpslag opnieuw(bestand);
    EXPECT_EQ(opnieuw.lees("app_language"), "en");
    EXPECT_EQ(opnieuw.lees("kabel_boom_v1"), std::nullopt);
    // Read through a separate connection, the file reports the WAL journal mode.
    EXPECT_EQ(pragma(bestand, "journal_mode"), "wal");
}

// A data file of ours (its ids) in the rollback journal mode, with the given table of preferences.
std::function<void(const fs::path&)> eigenMetTabel(std::string tabel) {
    // Sets the application id and user version the store's own files carry; the migration test
    // reads the same two back. Then creates the table with the given columns and stores
    // app_language = en.
    return [tabel](const fs::path& p) {
        sql(p, "PRAGMA application_id = 1447842898; PRAGMA user_version = 1; CREATE TABLE voorkeuren " +
                   tabel + "; INSERT INTO voorkeuren (sleutel, waarde) VALUES ('app_language', 'en');");
    };
}

TEST(SqliteOpslag, RefusesFilesThatAreNotItsOwnAndLeavesThemUntouched) {
    struct Geval {
        const char* wat;
        std::function<void(const fs::path&)> maak;
        // Text the error must contain besides the path. An empty text is found in any message.
        const char* melding = "";
    };
    const Geval gevallen[] = {
        {"plain text",
         [](const fs::path& p) { std::ofstream(p) << "dit is geen database\n"
                                                  << std::string(200, 'x'); }},
        {"another program's database",
         [](const fs::path& p) {
             sql(p, "CREATE TABLE notities (t TEXT); INSERT INTO notities VALUES ('bewaar mij');");
         }},
        {"a database with only an application id of another program",
         [](const fs::path& p) {
             // Uses the store's table name but a foreign application id.
             sql(p, "PRAGMA application_id = 42; CREATE TABLE voorkeuren (sleutel, waarde);");
         }},
        {"a newer layout",
         [](const fs::path& p) {
             // A file the store itself set up, then marked with a higher user version.
             SqliteOpslag(p).schrijf("gebruikers", "[]");
             sql(p, "PRAGMA user_version = 2;");
         }},
        {"ours without its table",
         [](const fs::path& p) {
             SqliteOpslag(p).schrijf("gebruikers", "[]");
             // Switches back to the rollback journal first, which folds the WAL into the file and
             // removes it. The -wal check below then tests only this open.
             sql(p, "PRAGMA journal_mode = DELETE; ALTER TABLE voorkeuren RENAME TO iets;");
         },
         "is damaged"},
        {"ours with a table without a primary key", eigenMetTabel("(sleutel, waarde)"), "is damaged"},
        {"ours with a table without a primary key, typed",
         eigenMetTabel("(sleutel TEXT NOT NULL, waarde TEXT NOT NULL)"), "is damaged"},
        {"ours with a table of three columns",
         eigenMetTabel("(sleutel TEXT PRIMARY KEY NOT NULL, waarde TEXT NOT NULL, extra TEXT)"),
         "is damaged"},
        {"ours with the columns the other way round",
         eigenMetTabel("(waarde TEXT PRIMARY KEY NOT NULL, sleutel TEXT NOT NULL)"), "is damaged"},
        {"ours with a key of two columns",
         eigenMetTabel("(sleutel TEXT NOT NULL, waarde TEXT NOT NULL, PRIMARY KEY (sleutel, waarde))"),
         "is damaged"},
    };
    for (const auto& g : gevallen) {
        TijdelijkeMap map;
        const fs::path bestand = map.pad() / "veltrano.db";
        g.maak(bestand);
        const std::string voor = inhoudVan(bestand);
        // Both ways of opening must refuse, and each is checked against the bytes recorded before
        // either.
        for (const auto toegang :
             {SqliteOpslag::Toegang::lezenEnSchrijven, SqliteOpslag::Toegang::alleenLezen}) {
            try {
                SqliteOpslag opslag(bestand, toegang);
                ADD_FAILURE() << g.wat << " was opened";
            } catch (const OpslagFout& e) {
                // The message names the file's path.
                EXPECT_NE(std::string(e.what()).find(bestand.string()), std::string::npos)
                    << g.wat << ": " << e.what();
                EXPECT_NE(std::string(e.what()).find(g.melding), std::string::npos)
                    << g.wat << ": " << e.what();
            }
            // Compared byte for byte with the content before opening.
            EXPECT_TRUE(inhoudVan(bestand) == voor) << g.wat << ": the file was changed";
            // Not switched to another journal mode either. (A reader of a file that already is in
            // that mode leaves its journal files behind; that is SQLite's way.)
            if (toegang == SqliteOpslag::Toegang::lezenEnSchrijven) {
                EXPECT_FALSE(fs::exists(bestand.string() + "-wal")) << g.wat;
            }
        }
    }
}

TEST(SqliteOpslag, AcceptsItsOwnTableWrittenDifferently) {
    // The same shape in other words is no damage.
    TijdelijkeMap map;
    const fs::path bestand = map.pad() / "veltrano.db";
    // Lower-case types and no NOT NULL, but the same two columns with sleutel as the key, so the
    // file is accepted.
    eigenMetTabel("(sleutel text primary key, waarde text)")(bestand);
    SqliteOpslag opslag(bestand);
    EXPECT_EQ(opslag.lees("app_language"), "en");
    opslag.schrijf("app_language", "nl");
    EXPECT_EQ(opslag.lees("app_language"), "nl");
}

TEST(SqliteOpslag, NamesTheFileItCannotOpen) {
    TijdelijkeMap map;
    const fs::path alsMap = map.pad() / "veltrano.db";
    // A folder where the file should be, and a file in a folder that does not exist. Both must
    // fail with a message naming the path.
    fs::create_directory(alsMap);
    const fs::path zonderMap = map.pad() / "ontbreekt" / "veltrano.db";
    for (const fs::path& bestand : {alsMap, zonderMap}) {
        try {
            SqliteOpslag opslag(bestand);
            ADD_FAILURE() << bestand << " was opened";
        } catch (const OpslagFout& e) {
            EXPECT_NE(std::string(e.what()).find(bestand.string()), std::string::npos) << e.what();
        }
    }
}

TEST(SqliteOpslag, ReadOnlyAccessReadsWhileAnotherHoldsTheFileAndChangesNothing) {
    TijdelijkeMap map;
    const fs::path bestand = map.pad() / "veltrano.db";
    // Stays open as the read-write owner while the reader opens the same file.
    SqliteOpslag eigenaar(bestand);
    eigenaar.schrijf("app_language", "en");
    const std::string voor = inhoudVan(bestand);
    {
        SqliteOpslag lezer(bestand, SqliteOpslag::Toegang::alleenLezen);
        EXPECT_EQ(lezer.lees("app_language"), "en");
        EXPECT_EQ(lezer.lees("gebruikers"), std::nullopt);
        // A read-only store refuses writes and removals with OpslagFout.
        EXPECT_THROW(lezer.schrijf("app_language", "nl"), OpslagFout);
        EXPECT_THROW(lezer.verwijder("app_language"), OpslagFout);
    }
    EXPECT_EQ(eigenaar.lees("app_language"), "en");
    // Neither the reads nor the refused writes changed a byte.
    EXPECT_EQ(inhoudVan(bestand), voor);

    // A missing file is not created, and a file of another program is refused.
    const fs::path ontbreekt = map.pad() / "ander.db";
    // Read-only opening does not create a missing file.
    EXPECT_THROW(SqliteOpslag(ontbreekt, SqliteOpslag::Toegang::alleenLezen), OpslagFout);
    EXPECT_FALSE(fs::exists(ontbreekt));
    const fs::path vreemd = map.pad() / "vreemd.db";
    // Made without the application id, so it is not the store's file even with the right table
    // name.
    sql(vreemd, "CREATE TABLE voorkeuren (sleutel, waarde);");
    EXPECT_THROW(SqliteOpslag(vreemd, SqliteOpslag::Toegang::alleenLezen), OpslagFout);
}

// Leaves the file as a writer killed in the middle of a transaction does: a hot journal, and pages of
// the unfinished transaction already in the file.
void doodTijdensSchrijven(const fs::path& bestand) {
    // A child process does the write and dies, so the kill does not end the test process.
    const pid_t kind = ::fork();
    ASSERT_NE(kind, -1);
    if (kind == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(bestand.c_str(), &db);
        // A cache of one page makes the transaction spill into the file before it commits.
        const std::string opdrachten = "PRAGMA cache_size = 1; BEGIN; "
                                       "UPDATE voorkeuren SET waarde = 'de' WHERE sleutel = 'app_language'; "
                                       "INSERT INTO voorkeuren VALUES ('groot', '" +
                                       std::string(200000, 'g') + "');";
        // Exits with code 2 if a statement failed, so the parent's check for death by signal fails
        // instead of the journal check.
        if (sqlite3_exec(db, opdrachten.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) std::_Exit(2);
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    // The rollback journal remains beside the file, which makes it a hot journal.
    ASSERT_TRUE(fs::exists(bestand.string() + "-journal"));
}

// The look-up of a second instance (the language for its message) after a kill that left a hot
// journal finds what was committed, not nothing.
TEST(SqliteOpslag, ReadOnlyAccessFindsTheCommittedValueBehindAHotJournal) {
    TijdelijkeMap map;
    const fs::path bestand = map.pad() / "veltrano.db";
    {
        SqliteOpslag opslag(bestand);
        opslag.schrijf("app_language", "en");
    }
    // The store writes in WAL mode, but a hot journal needs the rollback journal mode, so the file
    // is switched first.
    sql(bestand, "PRAGMA journal_mode = DELETE;");
    doodTijdensSchrijven(bestand);

    SqliteOpslag lezer(bestand, SqliteOpslag::Toegang::alleenLezen);
    LanguageProvider taal(lezer);
    taal.laad();
    // The reader sees the committed "en", not the killed writer's "de", and not its inserted row.
    EXPECT_EQ(taal.locale(), "en");
    EXPECT_EQ(lezer.lees("groot"), std::nullopt);
    EXPECT_THROW(lezer.schrijf("app_language", "nl"), OpslagFout);
    // After the read-only open the journal is gone and the file passes SQLite's integrity check.
    EXPECT_FALSE(fs::exists(bestand.string() + "-journal"));
    EXPECT_EQ(pragma(bestand, "integrity_check"), "ok");
}

TEST(SqliteOpslag, RefusesAFileItMayNotWrite) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    TijdelijkeMap map;
    const fs::path bestand = map.pad() / "veltrano.db";
    SqliteOpslag(bestand).schrijf("app_language", "nl");
    // Only the owner's read bit is left, so opening for writing must fail.
    fs::permissions(bestand, fs::perms::owner_read);
    EXPECT_THROW(SqliteOpslag{bestand}, OpslagFout);
    fs::permissions(bestand, fs::perms::owner_all);
}

// The same refusal whoever runs the test: the file is opened through a layer that may not write it.
TEST(SqliteOpslag, RefusesAFileItMayNotWriteWhoeverRunsTheTest) {
    TijdelijkeMap map;
    test::ProefSchijf schijf;
    const fs::path bestand = map.pad() / "veltrano.db";
    SqliteOpslag(bestand).schrijf("app_language", "nl");
    const std::string voor = inhoudVan(bestand);
    // From here the test layer refuses writes, whatever the user's permissions.
    schijf.alleenLezen = true;
    try {
        SqliteOpslag opslag(bestand, SqliteOpslag::Toegang::lezenEnSchrijven, schijf.naam());
        ADD_FAILURE() << "opened for writing";
    } catch (const OpslagFout& e) {
        // The message quotes the path and says it could not be opened for writing.
        EXPECT_NE(std::string(e.what()).find("\"" + bestand.string() + "\" for writing"), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(inhoudVan(bestand) == voor);
    // Nor is a missing file created.
    const fs::path nieuw = map.pad() / "nieuw.db";
    EXPECT_THROW(SqliteOpslag(nieuw, SqliteOpslag::Toegang::lezenEnSchrijven, schijf.naam()), OpslagFout);
    // Opening a missing file through the refusing layer must not create it.
    EXPECT_FALSE(fs::exists(nieuw));
}

// Runs actie, which must throw OpslagFout naming the quoted path and carrying SQLite's "database
// or disk is full" text. No throw counts as a failure.
void verwachtVol(const std::function<void()>& actie, const fs::path& bestand, const char* wat) {
    try {
        actie();
        ADD_FAILURE() << wat << ": no error on a full disk";
    } catch (const OpslagFout& e) {
        const std::string melding = e.what();
        EXPECT_NE(melding.find("\"" + bestand.string() + "\""), std::string::npos) << wat << ": " << melding;
        EXPECT_NE(melding.find("database or disk is full"), std::string::npos) << wat << ": " << melding;
    }
}

// A write that fails because the disk is full is an error naming the file; what was stored before
// stays, and once there is room again the store works on.
TEST(SqliteOpslag, AFullDiskFailsTheWriteNamesTheFileAndLosesNothing) {
    TijdelijkeMap map;
    test::ProefSchijf schijf;
    const fs::path bestand = map.pad() / "veltrano.db";
    {
        SqliteOpslag opslag(bestand, SqliteOpslag::Toegang::lezenEnSchrijven, schijf.naam());
        opslag.schrijf("app_language", "en");
        opslag.schrijf("gebruikers", "[1]");

        // From here the test layer reports a full disk.
        schijf.vol = true;
        verwachtVol([&] { opslag.schrijf("gebruikers", std::string(100000, 'g')); }, bestand,
                    "a large write");
        verwachtVol([&] { opslag.schrijf("gebruikers", "[2]"); }, bestand, "a small write");
        verwachtVol([&] { opslag.schrijf("nieuw", "x"); }, bestand, "a new key");
        verwachtVol([&] { opslag.verwijder("app_language"); }, bestand, "a removal");
        // geweigerd counts refusals by the layer, proving the failures came from the full disk.
        EXPECT_GT(schijf.geweigerd, 0);
        // The failed writes and the removal left the earlier values in place and added no key.
        EXPECT_EQ(opslag.lees("gebruikers"), "[1]");
        EXPECT_EQ(opslag.lees("app_language"), "en");
        EXPECT_EQ(opslag.lees("nieuw"), std::nullopt);

        schijf.vol = false;
        // Once there is room again, the same open store writes on.
        opslag.schrijf("gebruikers", "[3]");
    }
    SqliteOpslag opnieuw(bestand);
    EXPECT_EQ(opnieuw.lees("gebruikers"), "[3]");
    EXPECT_EQ(opnieuw.lees("app_language"), "en");
    // After reopening, the last write and the untouched value are both there, and the file is
    // consistent.
    EXPECT_EQ(pragma(bestand, "integrity_check"), "ok");

    // A data file that cannot be set up on a full disk is refused, and set up once there is room.
    const fs::path tweede = map.pad() / "tweede.db";
    schijf.vol = true;
    // Creating a new file on a full disk fails with the same message, naming that file.
    verwachtVol([&] { SqliteOpslag(tweede, SqliteOpslag::Toegang::lezenEnSchrijven, schijf.naam()); }, tweede,
                "setting up");
    schijf.vol = false;
    // The same path can be set up once the disk has room.
    SqliteOpslag(tweede, SqliteOpslag::Toegang::lezenEnSchrijven, schijf.naam())
        .schrijf("app_language", "en");
    EXPECT_EQ(SqliteOpslag(tweede).lees("app_language"), "en");
}

// A data file as earlier versions wrote it: the table without a rowid, in the WAL journal mode.
void schrijfOudBestand(const fs::path& bestand,
                       const std::vector<std::pair<std::string, std::string>>& paren) {
    // Creates the table without rowid, in WAL mode, with the store's application id and user
    // version.
    sql(bestand, "PRAGMA application_id = 1447842898; PRAGMA user_version = 1; PRAGMA journal_mode = WAL; "
                 "CREATE TABLE voorkeuren (sleutel TEXT PRIMARY KEY NOT NULL, waarde TEXT NOT NULL) "
                 "WITHOUT ROWID;");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(bestand.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* o = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO voorkeuren VALUES (?1, ?2)", -1, &o, nullptr), SQLITE_OK);
    for (const auto& [sleutel, waarde] : paren) {
        // Explicit lengths keep NUL bytes inside keys and values. SQLITE_STATIC fits because the
        // strings outlive each step.
        sqlite3_bind_text(o, 1, sleutel.data(), static_cast<int>(sleutel.size()), SQLITE_STATIC);
        sqlite3_bind_text(o, 2, waarde.data(), static_cast<int>(waarde.size()), SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(o), SQLITE_DONE) << sleutel;
        // Reset lets the one statement insert the next pair.
        sqlite3_reset(o);
    }
    sqlite3_finalize(o);
    sqlite3_close(db);
}

bool heeftRowid(const fs::path& bestand) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(bestand.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* o = nullptr;
    // Selecting rowid fails to prepare on a table without rowid. The file is opened read-only, so
    // the check changes nothing.
    const bool ja = sqlite3_prepare_v2(db, "SELECT rowid FROM voorkeuren", -1, &o, nullptr) == SQLITE_OK;
    sqlite3_finalize(o);
    sqlite3_close(db);
    return ja;
}

const std::vector<std::pair<std::string, std::string>>& oudeInhoud() {
    // A 1 MiB value and a 300,000-byte value ending in non-ASCII text, a key and value with NUL
    // bytes, and an empty value.
    static const std::vector<std::pair<std::string, std::string>> paren = {
        {"gebruikers", R"([{"id":"1","naam":"O'Brien"}])"},
        {"kabel_boom_v1", std::string(1 << 20, 'k')},
        {"kabelnet_v1_a", std::string(300000, 'n') + "Zoë · Ω"},
        {std::string("a\0b", 3), std::string("c\0d", 3)},
        {"leeg", ""},
    };
    return paren;
}

// A file of an earlier version gets the table with a rowid at its first start, in one go, with every
// text as it was; later starts leave it be. Earlier versions read either form.
TEST(SqliteOpslag, MovesAnEarlierTableToTheFormWithARowidOnceAndLosesNothing) {
    TijdelijkeMap map;
    const fs::path bestand = map.pad() / "veltrano.db";
    schrijfOudBestand(bestand, oudeInhoud());
    ASSERT_FALSE(heeftRowid(bestand));

    // Reading only changes nothing.
    EXPECT_EQ(SqliteOpslag(bestand, SqliteOpslag::Toegang::alleenLezen).lees("gebruikers"),
              oudeInhoud()[0].second);
    // A read-only store reads the old table but does not move it.
    EXPECT_FALSE(heeftRowid(bestand));

    auto verwacht = oudeInhoud();
    // Start 1 moves the table and start 2 finds it moved. Each start writes "[start]" to
    // gebruikers, so the next start checks that write too.
    for (int start = 1; start <= 2; ++start) {
        SqliteOpslag opslag(bestand);
        EXPECT_TRUE(heeftRowid(bestand)) << "start " << start;
        for (const auto& [sleutel, waarde] : verwacht)
            EXPECT_TRUE(opslag.lees(sleutel) == waarde) << "start " << start << ": " << sleutel;
        EXPECT_EQ(opslag.lees("onbekend"), std::nullopt);
        verwacht[0].second = "[" + std::to_string(start) + "]";
        opslag.schrijf("gebruikers", verwacht[0].second);
        EXPECT_EQ(opslag.lees("gebruikers"), verwacht[0].second);
    }
    // The move keeps the user version and the application id.
    EXPECT_EQ(pragma(bestand, "user_version"), "1");
    EXPECT_EQ(pragma(bestand, "application_id"), "1447842898");
    EXPECT_EQ(pragma(bestand, "integrity_check"), "ok");
    // No copy left behind, and the old table's room given back.
    EXPECT_EQ(pragma(bestand, "freelist_count"), "0");
    sqlite3* db = nullptr;
    sqlite3_open(bestand.c_str(), &db);
    sqlite3_stmt* o = nullptr;
    sqlite3_prepare_v2(db, "SELECT group_concat(name) FROM sqlite_schema WHERE type = 'table'", -1, &o,
                       nullptr);
    ASSERT_EQ(sqlite3_step(o), SQLITE_ROW);
    // Only one table is left, under its old name.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(o, 0)), "voorkeuren");
    sqlite3_finalize(o);
    sqlite3_close(db);
}

// Without room for the copy, the earlier table stays and works; the next start with room moves it.
TEST(SqliteOpslag, KeepsTheEarlierTableWhenThereIsNoRoomToMoveIt) {
    TijdelijkeMap map;
    test::ProefSchijf schijf;
    const fs::path bestand = map.pad() / "veltrano.db";
    schrijfOudBestand(bestand, oudeInhoud());
    schijf.vol = true;
    {
        // Opening still succeeds on a full disk. geweigerd shows the move was tried and refused,
        // and the old table stays readable.
        SqliteOpslag opslag(bestand, SqliteOpslag::Toegang::lezenEnSchrijven, schijf.naam());
        EXPECT_GT(schijf.geweigerd, 0);
        EXPECT_FALSE(heeftRowid(bestand));
        for (const auto& [sleutel, waarde] : oudeInhoud())
            EXPECT_TRUE(opslag.lees(sleutel) == waarde) << sleutel;
    }
    schijf.vol = false;
    // With room, the next start moves the table, keeping every text.
    SqliteOpslag opslag(bestand, SqliteOpslag::Toegang::lezenEnSchrijven, schijf.naam());
    EXPECT_TRUE(heeftRowid(bestand));
    for (const auto& [sleutel, waarde] : oudeInhoud())
        EXPECT_TRUE(opslag.lees(sleutel) == waarde) << sleutel;
    EXPECT_EQ(pragma(bestand, "integrity_check"), "ok");
}

// Sets or clears environment variables for one test and puts the old values back afterwards.
class Omgeving {
public:
    // Saves the value from before the test only the first time a name is set, so setting it twice
    // still restores the original. A null waarde unsets the variable.
    void zet(const char* naam, const char* waarde) {
        if (!bewaard_.contains(naam)) {
            const char* oud = getenv(naam);
            bewaard_[naam] = oud ? std::optional<std::string>(oud) : std::nullopt;
        }
        if (waarde) {
            setenv(naam, waarde, 1);
        } else {
            unsetenv(naam);
        }
    }
    // Puts each saved value back, or unsets a variable that did not exist before.
    ~Omgeving() {
        for (const auto& [naam, waarde] : bewaard_) {
            if (waarde) {
                setenv(naam.c_str(), waarde->c_str(), 1);
            } else {
                unsetenv(naam.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> bewaard_;
};

TEST(DataMap, EnvironmentChoosesTheFolder) {
    struct Geval {
        const char* eigen;
        const char* xdg;
        const char* verwacht;
    };
    // A non-empty VELTRANO_DATA_DIR wins, and an empty one counts as unset. XDG_DATA_HOME, with
    // "veltrano" added, is used only when it is absolute; otherwise the folder is under HOME.
    const Geval gevallen[] = {
        {"/data/vt", "/xdg", "/data/vt"},
        {"", "/xdg", "/xdg/veltrano"},
        {nullptr, "/xdg", "/xdg/veltrano"},
        {nullptr, "relatief", "/home/anna/.local/share/veltrano"},
        {nullptr, "", "/home/anna/.local/share/veltrano"},
        {nullptr, nullptr, "/home/anna/.local/share/veltrano"},
    };
    for (const auto& g : gevallen) {
        // Made inside the loop, so each case's variables are undone before the next case.
        Omgeving omgeving;
        omgeving.zet("HOME", "/home/anna");
        omgeving.zet("VELTRANO_DATA_DIR", g.eigen);
        omgeving.zet("XDG_DATA_HOME", g.xdg);
        EXPECT_EQ(dataMap(), fs::path(g.verwacht))
            << (g.eigen ? g.eigen : "-") << " " << (g.xdg ? g.xdg : "-");
    }
}

TEST(DataMap, EachSystemHasItsOwnFolder) {
    struct Geval {
        Systeem systeem;
        std::map<std::string, std::string> omgeving;
        const char* verwacht; // nullptr: no folder can be found
    };
    // Every variable is set, so VELTRANO_DATA_DIR is expected to win on all three systems.
    const std::map<std::string, std::string> alles = {{"VELTRANO_DATA_DIR", "/data/vt"},
                                                      {"XDG_DATA_HOME", "/xdg"},
                                                      {"APPDATA", "/roaming"},
                                                      {"HOME", "/home/anna"}};
    const std::map<std::string, std::string> zonderEigen = {
        {"XDG_DATA_HOME", "/xdg"}, {"APPDATA", "/roaming"}, {"HOME", "/home/anna"}};
    // Without VELTRANO_DATA_DIR: XDG uses XDG_DATA_HOME/veltrano, Windows uses APPDATA/Veltrano,
    // and macOS uses HOME/Library/Application Support/Veltrano. When no usable variable is left,
    // dataMapOp throws OpslagFout.
    const Geval gevallen[] = {
        {Systeem::xdg, alles, "/data/vt"},
        {Systeem::windows, alles, "/data/vt"},
        {Systeem::macos, alles, "/data/vt"},
        {Systeem::xdg, zonderEigen, "/xdg/veltrano"},
        {Systeem::windows, zonderEigen, "/roaming/Veltrano"},
        {Systeem::macos, zonderEigen, "/home/anna/Library/Application Support/Veltrano"},
        {Systeem::xdg, {{"HOME", "/home/anna"}}, "/home/anna/.local/share/veltrano"},
        // Windows keeps the data under APPDATA only; HOME is no Windows variable.
        {Systeem::windows, {{"HOME", "/home/anna"}, {"XDG_DATA_HOME", "/xdg"}}, nullptr},
        {Systeem::macos, {}, nullptr},
        {Systeem::xdg, {{"XDG_DATA_HOME", "relatief"}}, nullptr},
    };
    for (const auto& g : gevallen) {
        // The look-up dataMapOp is given: a missing variable reads as an empty path.
        const auto omgeving = [&](const char* naam) {
            const auto waarde = g.omgeving.find(naam);
            return waarde == g.omgeving.end() ? fs::path() : fs::path(waarde->second);
        };
        // Labels the case in failure output by the system's number and how many variables it sets.
        const std::string geval = std::to_string(static_cast<int>(g.systeem)) + " " +
                                  std::to_string(g.omgeving.size()) + " variables";
        if (g.verwacht) {
            EXPECT_EQ(dataMapOp(g.systeem, omgeving), fs::path(g.verwacht)) << geval;
        } else {
            EXPECT_THROW(dataMapOp(g.systeem, omgeving), OpslagFout) << geval;
        }
    }
}

TEST(DataMap, OpeningCreatesTheMissingFolder) {
    TijdelijkeMap map;
    Omgeving omgeving;
    // A folder two levels below the temporary one that does not exist yet.
    const fs::path doel = map.pad() / "diep" / "veltrano";
    omgeving.zet("VELTRANO_DATA_DIR", doel.c_str());
    {
        // Without arguments, the store is opened as veltrano.db in dataMap(), creating the missing
        // folders.
        auto opslag = openVoorkeurOpslag();
        EXPECT_EQ(opslag->bestand(), doel / "veltrano.db");
        opslag->schrijf("app_language", "en");
    }
    // Reopening that file directly reads what was written.
    EXPECT_EQ(SqliteOpslag(doel / "veltrano.db").lees("app_language"), "en");
}

} // namespace
} // namespace veltrano
