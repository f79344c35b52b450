/*
 * Test helpers: a throwaway folder, a store that can be made to fail, and a SQLite file-system
 * layer that can act like a full disk or a read-only file. FalendeOpslag owns a TijdelijkeMap and
 * a SqliteOpslag opened in it, and it forwards reads and writes to that store unless a failure
 * flag is set. ProefSchijf registers a layer whose file functions forward to SQLite's default
 * layer, reaching the shared Laag through pAppData. Each open file is a ProefBestand with the
 * lower layer's file stored right behind it.
 */
#include "hulp.h"

#include <sqlite3.h>
#include <stdexcept>
#include <stdlib.h>

namespace veltrano::test {

TijdelijkeMap::TijdelijkeMap() {
    std::string sjabloon = (std::filesystem::temp_directory_path() / "veltrano-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so it needs the string's writable buffer.
    if (!mkdtemp(sjabloon.data())) throw std::runtime_error("cannot create a temporary folder");
    pad_ = sjabloon;
}

TijdelijkeMap::~TijdelijkeMap() {
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing, which a destructor
    // must not do.
    std::filesystem::remove_all(pad_, ec);
}

// map_ is declared before echt_, so the folder exists before the store opens in it. The store is
// also destroyed first, before the folder is removed.
FalendeOpslag::FalendeOpslag() : echt_(openVoorkeurOpslag(map_.pad())) {}

FalendeOpslag::~FalendeOpslag() = default;

std::optional<std::string> FalendeOpslag::lees(const std::string& sleutel) {
    // Checked before counting, so a failed read does not add to leesacties.
    if (leesFaalt) throw OpslagFout("I/O error");
    ++leesacties;
    return echt_->lees(sleutel);
}

void FalendeOpslag::schrijf(const std::string& sleutel, const std::string& waarde) {
    // Checked before counting, so schrijfacties counts only the writes that reached the real
    // store.
    if (faalt) throw OpslagFout("disk full");
    ++schrijfacties;
    echt_->schrijf(sleutel, waarde);
}

void FalendeOpslag::verwijder(const std::string& sleutel) {
    if (faalt) throw OpslagFout("disk full");
    ++schrijfacties;
    echt_->verwijder(sleutel);
}

const std::filesystem::path& FalendeOpslag::bestand() const {
    return echt_->bestand();
}

// Opens a separate read-only connection to the data file, so the snapshot bypasses the failure
// flags and counters.
std::map<std::string, std::string> FalendeOpslag::inhoud() const {
    std::map<std::string, std::string> uit;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(bestand().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot read the test data file");
    }
    sqlite3_stmt* o = nullptr;
    // If preparing fails, o stays null, the loop is skipped and the map is returned empty.
    // Finalising a null statement does nothing.
    sqlite3_prepare_v2(db, "SELECT sleutel, waarde FROM voorkeuren", -1, &o, nullptr);
    while (o && sqlite3_step(o) == SQLITE_ROW) {
        // The value's length comes from sqlite3_column_bytes, so text containing zero bytes is
        // copied whole.
        uit[reinterpret_cast<const char*>(sqlite3_column_text(o, 0))] =
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(o, 1)),
                        static_cast<std::size_t>(sqlite3_column_bytes(o, 1)));
    }
    sqlite3_finalize(o);
    sqlite3_close(db);
    return uit;
}

// The layer's own file: SQLite's file of the layer below follows it in the same allocation.
struct ProefBestand {
    // Must stay first, so that the sqlite3_file pointer SQLite hands back can be cast to
    // ProefBestand.
    sqlite3_file basis;
    ProefSchijf* schijf;
    // The lower file begins right after this struct, which is why the layer's szOsFile adds
    // sizeof(ProefBestand).
    sqlite3_file* onder() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

// Owned by ProefSchijf and pointed to by vfs.pAppData, so the layer's functions reach the lower
// layer and the flags through it.
struct ProefSchijf::Laag {
    sqlite3_vfs vfs{};
    sqlite3_io_methods methoden{};
    sqlite3_vfs* onder = nullptr;
    ProefSchijf* schijf = nullptr;
};

namespace {

// Valid only for files opened through this layer, where SQLite allocated szOsFile bytes.
ProefBestand* proef(sqlite3_file* f) {
    return reinterpret_cast<ProefBestand*>(f);
}
sqlite3_file* onder(sqlite3_file* f) {
    return proef(f)->onder();
}

// Like the other file functions below, passes the call on to the lower layer's own file and method
// table.
int sluit(sqlite3_file* f) {
    return onder(f)->pMethods->xClose(onder(f));
}
int lees(sqlite3_file* f, void* buf, int n, sqlite3_int64 pos) {
    return onder(f)->pMethods->xRead(onder(f), buf, n, pos);
}
int schrijf(sqlite3_file* f, const void* buf, int n, sqlite3_int64 pos) {
    // While the disk is full, the write is refused and counted without touching the lower file.
    if (proef(f)->schijf->vol) {
        ++proef(f)->schijf->geweigerd;
        return SQLITE_FULL;
    }
    return onder(f)->pMethods->xWrite(onder(f), buf, n, pos);
}
int kort(sqlite3_file* f, sqlite3_int64 lengte) {
    return onder(f)->pMethods->xTruncate(onder(f), lengte);
}
int sync(sqlite3_file* f, int vlaggen) {
    return onder(f)->pMethods->xSync(onder(f), vlaggen);
}
int grootte(sqlite3_file* f, sqlite3_int64* n) {
    return onder(f)->pMethods->xFileSize(onder(f), n);
}
int slot(sqlite3_file* f, int niveau) {
    return onder(f)->pMethods->xLock(onder(f), niveau);
}
int ontgrendel(sqlite3_file* f, int niveau) {
    return onder(f)->pMethods->xUnlock(onder(f), niveau);
}
int gereserveerd(sqlite3_file* f, int* uit) {
    return onder(f)->pMethods->xCheckReservedLock(onder(f), uit);
}
int besturing(sqlite3_file* f, int op, void* arg) {
    // A full disk also refuses to let a file grow ahead of its writes.
    if (op == SQLITE_FCNTL_SIZE_HINT && proef(f)->schijf->vol) return SQLITE_FULL;
    return onder(f)->pMethods->xFileControl(onder(f), op, arg);
}
int sector(sqlite3_file* f) {
    return onder(f)->pMethods->xSectorSize(onder(f));
}
int eigenschappen(sqlite3_file* f) {
    return onder(f)->pMethods->xDeviceCharacteristics(onder(f));
}
int shmMap(sqlite3_file* f, int regio, int grootte, int uitbreiden, void volatile** uit) {
    return onder(f)->pMethods->xShmMap(onder(f), regio, grootte, uitbreiden, uit);
}
int shmSlot(sqlite3_file* f, int begin, int n, int vlaggen) {
    return onder(f)->pMethods->xShmLock(onder(f), begin, n, vlaggen);
}
void shmBarriere(sqlite3_file* f) {
    onder(f)->pMethods->xShmBarrier(onder(f));
}
int shmLos(sqlite3_file* f, int wis) {
    return onder(f)->pMethods->xShmUnmap(onder(f), wis);
}
int haal(sqlite3_file* f, sqlite3_int64 pos, int n, void** uit) {
    return onder(f)->pMethods->xFetch(onder(f), pos, n, uit);
}
int laatLos(sqlite3_file* f, sqlite3_int64 pos, void* p) {
    return onder(f)->pMethods->xUnfetch(onder(f), pos, p);
}

int open(sqlite3_vfs* vfs, sqlite3_filename naam, sqlite3_file* f, int vlaggen, int* uitVlaggen) {
    auto* laag = static_cast<ProefSchijf::Laag*>(vfs->pAppData);
    ProefBestand* p = proef(f);
    // Cleared first and set only on success, so a file whose lower open failed carries no methods
    // for SQLite to call.
    p->basis.pMethods = nullptr;
    p->schijf = laag->schijf;
    if (laag->schijf->alleenLezen && (vlaggen & SQLITE_OPEN_READWRITE)) {
        // As the system's layer does for a file it may not write: read-only, and not created.
        vlaggen = (vlaggen & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    // The lower file is opened into the space behind the ProefBestand, using flags that may have
    // been reduced to read-only.
    int rc = laag->onder->xOpen(laag->onder, naam, p->onder(), vlaggen, uitVlaggen);
    if (rc == SQLITE_OK) p->basis.pMethods = &laag->methoden;
    return rc;
}
int verwijder(sqlite3_vfs* vfs, const char* naam, int sync) {
    auto* laag = static_cast<ProefSchijf::Laag*>(vfs->pAppData);
    // Each layer-level function below forwards to the lower layer found through pAppData.
    return laag->onder->xDelete(laag->onder, naam, sync);
}
int toegang(sqlite3_vfs* vfs, const char* naam, int vlaggen, int* uit) {
    auto* laag = static_cast<ProefSchijf::Laag*>(vfs->pAppData);
    return laag->onder->xAccess(laag->onder, naam, vlaggen, uit);
}
int volledigePad(sqlite3_vfs* vfs, const char* naam, int n, char* uit) {
    auto* laag = static_cast<ProefSchijf::Laag*>(vfs->pAppData);
    return laag->onder->xFullPathname(laag->onder, naam, n, uit);
}
int toeval(sqlite3_vfs* vfs, int n, char* uit) {
    auto* laag = static_cast<ProefSchijf::Laag*>(vfs->pAppData);
    return laag->onder->xRandomness(laag->onder, n, uit);
}
int slaap(sqlite3_vfs* vfs, int micros) {
    auto* laag = static_cast<ProefSchijf::Laag*>(vfs->pAppData);
    return laag->onder->xSleep(laag->onder, micros);
}
int tijd(sqlite3_vfs* vfs, double* uit) {
    auto* laag = static_cast<ProefSchijf::Laag*>(vfs->pAppData);
    return laag->onder->xCurrentTime(laag->onder, uit);
}
int laatsteFout(sqlite3_vfs* vfs, int n, char* uit) {
    auto* laag = static_cast<ProefSchijf::Laag*>(vfs->pAppData);
    return laag->onder->xGetLastError(laag->onder, n, uit);
}
int tijd64(sqlite3_vfs* vfs, sqlite3_int64* uit) {
    auto* laag = static_cast<ProefSchijf::Laag*>(vfs->pAppData);
    return laag->onder->xCurrentTimeInt64(laag->onder, uit);
}

} // namespace

ProefSchijf::ProefSchijf() : laag_(std::make_unique<Laag>()) {
    // The counter makes each instance's registered name unique, so several layers can be
    // registered at once.
    static int volgnummer = 0;
    naam_ = "veltrano-proefschijf-" + std::to_string(++volgnummer);
    Laag& l = *laag_;
    l.schijf = this;
    l.onder = sqlite3_vfs_find(nullptr);
    // Version 2 or later is required because xCurrentTimeInt64 is forwarded.
    if (!l.onder || l.onder->iVersion < 2)
        throw std::runtime_error("no SQLite file system layer to build on");
    // Version 3 of the method table includes the shared-memory and fetch entries. The order of
    // this list must follow the fields of sqlite3_io_methods.
    l.methoden = {3,       sluit,       lees,         schrijf,   kort,   sync,          grootte,
                  slot,    ontgrendel,  gereserveerd, besturing, sector, eigenschappen, shmMap,
                  shmSlot, shmBarriere, shmLos,       haal,      laatLos};
    l.vfs.iVersion = 2;
    l.vfs.szOsFile = static_cast<int>(sizeof(ProefBestand)) + l.onder->szOsFile;
    l.vfs.mxPathname = l.onder->mxPathname;
    // zName points into naam_, which lives as long as the registration.
    l.vfs.zName = naam_.c_str();
    l.vfs.pAppData = &l;
    l.vfs.xOpen = open;
    l.vfs.xDelete = verwijder;
    l.vfs.xAccess = toegang;
    l.vfs.xFullPathname = volledigePad;
    // No dynamic loading. The other dl entries stay null from the value-initialised struct.
    l.vfs.xDlOpen = nullptr;
    l.vfs.xRandomness = toeval;
    l.vfs.xSleep = slaap;
    l.vfs.xCurrentTime = tijd;
    l.vfs.xGetLastError = laatsteFout;
    l.vfs.xCurrentTimeInt64 = tijd64;
    // Registered with 0, so it is not made the default layer and is used only when chosen by name.
    if (sqlite3_vfs_register(&l.vfs, 0) != SQLITE_OK)
        throw std::runtime_error("cannot register the test layer");
}

ProefSchijf::~ProefSchijf() {
    // Unregistered before laag_ is freed, so SQLite keeps no pointer to the freed struct.
    sqlite3_vfs_unregister(&laag_->vfs);
}

} // namespace veltrano::test
