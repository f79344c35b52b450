#include "hulp.h"

#include <sqlite3.h>
#include <stdexcept>
#include <stdlib.h>

namespace veltrano::test {

TijdelijkeMap::TijdelijkeMap() {
    std::string sjabloon = (std::filesystem::temp_directory_path() / "veltrano-test-XXXXXX").string();
    if (!mkdtemp(sjabloon.data())) throw std::runtime_error("cannot create a temporary folder");
    pad_ = sjabloon;
}

TijdelijkeMap::~TijdelijkeMap() {
    std::error_code ec;
    std::filesystem::remove_all(pad_, ec);
}

FalendeOpslag::FalendeOpslag() : echt_(openVoorkeurOpslag(map_.pad())) {}

FalendeOpslag::~FalendeOpslag() = default;

std::optional<std::string> FalendeOpslag::lees(const std::string& sleutel) {
    if (leesFaalt) throw OpslagFout("I/O error");
    ++leesacties;
    return echt_->lees(sleutel);
}

void FalendeOpslag::schrijf(const std::string& sleutel, const std::string& waarde) {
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

std::map<std::string, std::string> FalendeOpslag::inhoud() const {
    std::map<std::string, std::string> uit;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(bestand().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot read the test data file");
    }
    sqlite3_stmt* o = nullptr;
    sqlite3_prepare_v2(db, "SELECT sleutel, waarde FROM voorkeuren", -1, &o, nullptr);
    while (o && sqlite3_step(o) == SQLITE_ROW) {
        uit[reinterpret_cast<const char*>(sqlite3_column_text(o, 0))] =
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(o, 1)),
                        static_cast<std::size_t>(sqlite3_column_bytes(o, 1)));
    }
    sqlite3_finalize(o);
    sqlite3_close(db);
    return uit;
}

} // namespace veltrano::test
