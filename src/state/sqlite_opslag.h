#pragma once

#include "voorkeur_opslag.h"

#include <filesystem>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace veltrano {

// The preference store on disk: one SQLite file with one key-value table, WAL journal and
// synchronous=FULL, so that a write that has returned survives a crash or power loss. Each write is
// one transaction.
//
// A file that cannot be opened, that is not an SQLite database, that is a database of some other
// program or of a newer version, or ours with a table of another shape (damaged) is refused with an
// OpslagFout naming the file; it is never changed.
class SqliteOpslag : public VoorkeurOpslag {
public:
    // `alleenLezen`: the file must exist and be ours; nothing in it or beside it is set up or changed,
    // and every write fails. For a look-up while another process owns the file. The one exception: a
    // transaction left unfinished by a writer that was killed is rolled back, as any writer would do
    // first, so that the look-up finds what was last committed.
    enum class Toegang { lezenEnSchrijven, alleenLezen };

    // `vfs`: the name of the SQLite file system layer to go through; empty for the system's own. Tests
    // pass one that fails as a full disk or a file that may not be written fails.
    explicit SqliteOpslag(std::filesystem::path bestand, Toegang toegang = Toegang::lezenEnSchrijven,
                          std::string vfs = {});
    ~SqliteOpslag() override;

    SqliteOpslag(const SqliteOpslag&) = delete;
    SqliteOpslag& operator=(const SqliteOpslag&) = delete;

    std::optional<std::string> lees(const std::string& sleutel) override;
    void schrijf(const std::string& sleutel, const std::string& waarde) override;
    void verwijder(const std::string& sleutel) override;

    const std::filesystem::path& bestand() const { return bestand_; }
    std::string plaats() const override { return bestand_.string(); }

private:
    struct Sluiter {
        void operator()(sqlite3* db) const;
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Verbinding = std::unique_ptr<sqlite3, Sluiter>;
    using Opdracht = std::unique_ptr<sqlite3_stmt, Sluiter>;

    [[noreturn]] void fout(const std::string& wat) const;
    void voerUit(const std::string& sql, const char* wat);
    long long getal(const char* sql, const char* wat);
    void open(int vlaggen);
    void openAlleenLezen();
    void controleerOfRichtIn();
    void controleerAlleenLezen();
    void controleerTabel();
    bool naarRowidTabel();
    Opdracht bereid(const char* sql);
    void bindSleutel(sqlite3_stmt* opdracht, const std::string& sleutel);
    void stap(sqlite3_stmt* opdracht, const char* wat);

    std::filesystem::path bestand_;
    std::string vfs_;
    Verbinding db_; // declared before the statements, so it is closed after them
    Opdracht lees_;
    Opdracht schrijf_;
    Opdracht verwijder_;
};

// The systems whose folder for user data differs; xdg: Linux and other Unix systems, which follow the
// XDG base directories.
enum class Systeem { xdg, windows, macos };

// Looks up an environment variable; an empty path when it is not set.
using Omgevingsvariabelen = std::function<std::filesystem::path(const char* naam)>;

// The folder for the user's data: $VELTRANO_DATA_DIR when set, else the system's folder for the data
// of programs: $XDG_DATA_HOME/veltrano or ~/.local/share/veltrano on Linux and other Unix systems,
// %APPDATA%\Veltrano on Windows, ~/Library/Application Support/Veltrano on macOS. Throws OpslagFout
// when the environment names none.
std::filesystem::path dataMapOp(Systeem systeem, const Omgevingsvariabelen& omgeving);
// The same for the system this runs on, from the process's environment.
std::filesystem::path dataMap();

// The name of the data file inside the data folder.
inline constexpr const char* dataBestandNaam = "veltrano.db";

// Opens (or creates) the data file in the given folder, creating the folder when it is missing.
std::unique_ptr<SqliteOpslag> openVoorkeurOpslag(const std::filesystem::path& map = dataMap());

} // namespace veltrano
