#include "sqlite_opslag.h"

#include <cstdlib>
#include <limits>
#include <sqlite3.h>
#include <string_view>
#include <system_error>

namespace veltrano {

namespace {

// Marks a database as ours ("VLTR"); user_version holds the layout version of the table.
constexpr long long applicatieId = 0x564C5452;
constexpr long long layoutVersie = 1;

// The table has a rowid and a separate index on the key. Earlier versions made it WITHOUT ROWID, which
// keeps each value inside the key's b-tree: once values of a megabyte are stored, every key
// comparison on the way down reads a whole overflowing value, and one small look-up costs
// milliseconds. Both forms have the same columns, so earlier versions still read either.
std::string maakTabel(const char* naam) {
    return std::string("CREATE TABLE ") + naam + " (sleutel TEXT PRIMARY KEY NOT NULL, waarde TEXT NOT NULL)";
}

std::string genoemd(const std::filesystem::path& p) {
    return "\"" + p.string() + "\"";
}

// Resets a statement and releases its bound texts, also when a step fails.
struct Terugzetter {
    sqlite3_stmt* opdracht;
    ~Terugzetter() {
        sqlite3_reset(opdracht);
        sqlite3_clear_bindings(opdracht);
    }
};

} // namespace

void SqliteOpslag::Sluiter::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqliteOpslag::Sluiter::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

SqliteOpslag::SqliteOpslag(std::filesystem::path bestand, Toegang toegang, std::string vfs)
    : bestand_(std::move(bestand)), vfs_(std::move(vfs)) {
    if (toegang == Toegang::alleenLezen) {
        openAlleenLezen();
        return;
    }
    open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
        throw OpslagFout("Cannot open the data file " + genoemd(bestand_) + " for writing");
    }

    controleerOfRichtIn();

    // Only now, with the file known to be ours, may its journal mode be changed.
    Opdracht wal = bereid("PRAGMA journal_mode=WAL");
    if (sqlite3_step(wal.get()) != SQLITE_ROW) fout("Cannot switch " + genoemd(bestand_) + " to WAL");
    std::string_view modus(reinterpret_cast<const char*>(sqlite3_column_text(wal.get(), 0)));
    if (modus != "wal") {
        throw OpslagFout("Cannot switch the data file " + genoemd(bestand_) + " to WAL journal mode");
    }
    wal.reset();
    voerUit("PRAGMA synchronous=FULL", "set up");

    lees_ = bereid("SELECT waarde FROM voorkeuren WHERE sleutel = ?1");
    schrijf_ = bereid("INSERT INTO voorkeuren (sleutel, waarde) VALUES (?1, ?2) "
                      "ON CONFLICT (sleutel) DO UPDATE SET waarde = excluded.waarde");
    verwijder_ = bereid("DELETE FROM voorkeuren WHERE sleutel = ?1");
}

void SqliteOpslag::open(int vlaggen) {
    lees_.reset();
    db_.reset();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(bestand_.c_str(), &db, vlaggen, vfs_.empty() ? nullptr : vfs_.c_str());
    db_.reset(db);
    if (rc != SQLITE_OK) fout("Cannot open the data file " + genoemd(bestand_));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
}

void SqliteOpslag::openAlleenLezen() {
    open(SQLITE_OPEN_READONLY);
    try {
        controleerAlleenLezen();
    } catch (const OpslagFout&) {
        // A writer killed in the middle of a transaction leaves a journal that only a connection with
        // write access may roll back; until then nothing can be read. Opened for writing (never for
        // creating), the file gets that transaction rolled back, as the next writer would do, and
        // nothing else: this connection still writes nothing.
        if ((sqlite3_extended_errcode(db_.get()) & 0xff) != SQLITE_READONLY) throw;
        open(SQLITE_OPEN_READWRITE);
        controleerAlleenLezen();
    }
    lees_ = bereid("SELECT waarde FROM voorkeuren WHERE sleutel = ?1");
}

SqliteOpslag::~SqliteOpslag() = default;

void SqliteOpslag::controleerOfRichtIn() {
    // The checks and the set-up of a new file run in one transaction, so that two instances that
    // start at the same moment cannot both set up the same file.
    voerUit("BEGIN IMMEDIATE", "open");
    bool omgezet = false;
    try {
        long long id = getal("PRAGMA application_id", "read");
        long long versie = getal("PRAGMA user_version", "read");
        long long objecten = getal("SELECT count(*) FROM sqlite_schema", "read");
        if (id == applicatieId) {
            if (versie > layoutVersie) {
                throw OpslagFout("The data file " + genoemd(bestand_) +
                                 " was written by a newer version of Veltrano and is left untouched");
            }
            controleerTabel();
            omgezet = naarRowidTabel();
        } else if (id == 0 && objecten == 0) {
            // Pragmas take no parameters; both values are constants of this file.
            voerUit("PRAGMA application_id = " + std::to_string(applicatieId), "set up");
            voerUit("PRAGMA user_version = " + std::to_string(layoutVersie), "set up");
            voerUit(maakTabel("voorkeuren"), "set up");
        } else {
            throw OpslagFout("The file " + genoemd(bestand_) +
                             " is not a Veltrano data file; it is left untouched");
        }
        if (!sqlite3_get_autocommit(db_.get())) voerUit("COMMIT", "set up");
    } catch (...) {
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // The old table's pages are free now; give them back, so that the file does not stay twice its
    // size. Nothing is lost when there is no room for it.
    if (omgezet) sqlite3_exec(db_.get(), "VACUUM", nullptr, nullptr, nullptr);
}

void SqliteOpslag::controleerAlleenLezen() {
    if (getal("PRAGMA application_id", "read") != applicatieId ||
        getal("PRAGMA user_version", "read") > layoutVersie) {
        throw OpslagFout("The file " + genoemd(bestand_) +
                         " is not a Veltrano data file this version can read");
    }
    controleerTabel();
}

void SqliteOpslag::controleerTabel() {
    // The table as this version creates it: two text columns, the key the only part of the primary
    // key. Anything else would fail later, half-way through, or worse, be written into.
    auto beschadigd = [&](const char* wat) {
        return OpslagFout("The data file " + genoemd(bestand_) + " is damaged: its table of preferences " +
                          wat + "; it is left untouched");
    };
    if (getal("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'voorkeuren'", "read") != 1)
        throw beschadigd("is missing");
    const long long afwijkend =
        getal("SELECT (SELECT count(*) FROM pragma_table_info('voorkeuren')) != 2 "
              "OR (SELECT count(*) FROM pragma_table_info('voorkeuren') WHERE "
              "(cid = 0 AND name = 'sleutel' AND upper(type) = 'TEXT' AND pk = 1) "
              "OR (cid = 1 AND name = 'waarde' AND upper(type) = 'TEXT' AND pk = 0)) != 2",
              "read");
    if (afwijkend != 0) throw beschadigd("has another shape");
}

bool SqliteOpslag::naarRowidTabel() {
    // A table without a rowid refuses to select one; its columns are known to be sleutel and waarde.
    sqlite3_stmt* proef = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), "SELECT rowid FROM voorkeuren LIMIT 0", -1, &proef, nullptr);
    sqlite3_finalize(proef);
    if (rc == SQLITE_OK) return false;
    // Inside the caller's transaction, so that a start cut off half-way leaves the old table as it was.
    // The conversion only makes look-ups faster: when it fails (a full disk: it needs room for a second
    // copy), the old table is kept and used as before, and the next start tries again.
    try {
        voerUit(maakTabel("voorkeuren_rowid"), "convert");
        voerUit("INSERT INTO voorkeuren_rowid (sleutel, waarde) SELECT sleutel, waarde FROM voorkeuren",
                "convert");
        voerUit("DROP TABLE voorkeuren", "convert");
        voerUit("ALTER TABLE voorkeuren_rowid RENAME TO voorkeuren", "convert");
        return true;
    } catch (const OpslagFout&) {
        // The checks before are done, and nothing else was written: end the whole transaction
        // (SQLite may already have done so after an I/O error).
        if (!sqlite3_get_autocommit(db_.get()))
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
}

void SqliteOpslag::bindSleutel(sqlite3_stmt* o, const std::string& sleutel) {
    if (sleutel.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        sqlite3_bind_text(o, 1, sleutel.data(), static_cast<int>(sleutel.size()), SQLITE_STATIC) !=
            SQLITE_OK) {
        fout("Cannot use the key \"" + sleutel.substr(0, 64) + "\" in the data file " + genoemd(bestand_));
    }
}

std::optional<std::string> SqliteOpslag::lees(const std::string& sleutel) {
    sqlite3_stmt* o = lees_.get();
    Terugzetter terug{o};
    bindSleutel(o, sleutel);
    int rc = sqlite3_step(o);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) fout("Cannot read \"" + sleutel + "\" from the data file " + genoemd(bestand_));
    const auto* tekst = reinterpret_cast<const char*>(sqlite3_column_text(o, 0));
    int lengte = sqlite3_column_bytes(o, 0);
    return std::string(tekst ? tekst : "", static_cast<std::size_t>(lengte));
}

void SqliteOpslag::schrijf(const std::string& sleutel, const std::string& waarde) {
    if (!schrijf_) throw OpslagFout("The data file " + genoemd(bestand_) + " is open for reading only");
    sqlite3_stmt* o = schrijf_.get();
    Terugzetter terug{o};
    bindSleutel(o, sleutel);
    // A text too large for SQLite is refused here rather than truncated.
    if (sqlite3_bind_text64(o, 2, waarde.data(), waarde.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK) {
        fout("Cannot write \"" + sleutel + "\" to the data file " + genoemd(bestand_));
    }
    stap(o, "write");
}

void SqliteOpslag::verwijder(const std::string& sleutel) {
    if (!verwijder_) throw OpslagFout("The data file " + genoemd(bestand_) + " is open for reading only");
    sqlite3_stmt* o = verwijder_.get();
    Terugzetter terug{o};
    bindSleutel(o, sleutel);
    stap(o, "write");
}

void SqliteOpslag::stap(sqlite3_stmt* opdracht, const char* wat) {
    if (sqlite3_step(opdracht) != SQLITE_DONE) {
        fout(std::string("Cannot ") + wat + " the data file " + genoemd(bestand_));
    }
}

void SqliteOpslag::fout(const std::string& wat) const {
    std::string reden = db_ ? sqlite3_errmsg(db_.get()) : "out of memory";
    throw OpslagFout(wat + ": " + reden);
}

void SqliteOpslag::voerUit(const std::string& sql, const char* wat) {
    if (sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        fout(std::string("Cannot ") + wat + " the data file " + genoemd(bestand_));
    }
}

long long SqliteOpslag::getal(const char* sql, const char* wat) {
    Opdracht o = bereid(sql);
    if (sqlite3_step(o.get()) != SQLITE_ROW) {
        fout(std::string("Cannot ") + wat + " the data file " + genoemd(bestand_));
    }
    return sqlite3_column_int64(o.get(), 0);
}

SqliteOpslag::Opdracht SqliteOpslag::bereid(const char* sql) {
    sqlite3_stmt* o = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql, -1, &o, nullptr) != SQLITE_OK) {
        sqlite3_finalize(o);
        fout("Cannot read the data file " + genoemd(bestand_));
    }
    return Opdracht(o);
}

std::filesystem::path dataMapOp(Systeem systeem, const Omgevingsvariabelen& omgeving) {
    if (auto eigen = omgeving("VELTRANO_DATA_DIR"); !eigen.empty()) return eigen;
    switch (systeem) {
    case Systeem::windows:
        if (auto appdata = omgeving("APPDATA"); !appdata.empty()) return appdata / "Veltrano";
        throw OpslagFout("Cannot find a folder for the data: set VELTRANO_DATA_DIR or APPDATA");
    case Systeem::macos:
        if (auto thuis = omgeving("HOME"); !thuis.empty())
            return thuis / "Library" / "Application Support" / "Veltrano";
        break;
    case Systeem::xdg:
        // A relative XDG_DATA_HOME is invalid and is ignored.
        if (auto xdg = omgeving("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute()) return xdg / "veltrano";
        if (auto thuis = omgeving("HOME"); !thuis.empty()) return thuis / ".local" / "share" / "veltrano";
        break;
    }
    throw OpslagFout("Cannot find a folder for the data: set VELTRANO_DATA_DIR or HOME");
}

std::filesystem::path dataMap() {
    // Windows's environment is read in UTF-16, so that a folder name outside the code page survives.
#ifdef _WIN32
    constexpr Systeem hier = Systeem::windows;
    const auto omgeving = [](const char* naam) -> std::filesystem::path {
        const std::wstring breed(naam, naam + std::char_traits<char>::length(naam));
        const wchar_t* waarde = _wgetenv(breed.c_str());
        return waarde ? std::filesystem::path(waarde) : std::filesystem::path();
    };
#else
#ifdef __APPLE__
    constexpr Systeem hier = Systeem::macos;
#else
    constexpr Systeem hier = Systeem::xdg;
#endif
    const auto omgeving = [](const char* naam) -> std::filesystem::path {
        const char* waarde = std::getenv(naam);
        return waarde ? std::filesystem::path(waarde) : std::filesystem::path();
    };
#endif
    return dataMapOp(hier, omgeving);
}

std::unique_ptr<SqliteOpslag> openVoorkeurOpslag(const std::filesystem::path& map) {
    std::error_code ec;
    std::filesystem::create_directories(map, ec);
    if (ec) throw OpslagFout("Cannot create the data folder " + genoemd(map) + ": " + ec.message());
    return std::make_unique<SqliteOpslag>(map / dataBestandNaam);
}

} // namespace veltrano
