#include "instantie_slot.h"

#include "language_provider.h"
#include "sqlite_opslag.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace veltrano {

namespace {
constexpr const char* slotNaam = "veltrano.lock";
} // namespace

InstantieSlot::InstantieSlot(const std::filesystem::path& map)
    : map_(map), slot_(QString::fromStdString((map / slotNaam).string())) {
    // A lock is stale only when the instance that holds it is gone, never because of its age: an
    // instance may run for days.
    slot_.setStaleLockTime(0);
}

bool InstantieSlot::neem() {
    if (slot_.isLocked()) return true;
    const std::string genoemd = "\"" + map_.string() + "\"";
    std::error_code ec;
    std::filesystem::create_directories(map_, ec);
    if (ec) throw OpslagFout("Cannot create the data folder " + genoemd + ": " + ec.message());
    if (!std::filesystem::is_directory(map_, ec))
        throw OpslagFout("The data folder " + genoemd + " is not a folder");
    if (slot_.tryLock(0)) return true;
    if (slot_.error() == QLockFile::LockFailedError) return false;
    // QLockFile keeps the reason to itself; creating a file beside the lock names it.
    const std::filesystem::path proef = map_ / (std::string(slotNaam) + ".proef");
    std::string reden = "the lock file cannot be written";
    errno = 0;
    if (std::FILE* f = std::fopen(proef.c_str(), "w")) {
        if (std::fputs("x", f) < 0 || std::fflush(f) != 0) reden = std::strerror(errno);
        std::fclose(f);
        std::filesystem::remove(proef, ec);
    } else {
        reden = std::strerror(errno);
    }
    throw OpslagFout("Cannot write in the data folder " + genoemd + ": " + reden);
}

std::string opgeslagenTaal(const std::filesystem::path& map) {
    std::error_code ec;
    if (!std::filesystem::exists(map / dataBestandNaam, ec)) return "nl";
    try {
        SqliteOpslag opslag(map / dataBestandNaam, SqliteOpslag::Toegang::alleenLezen);
        LanguageProvider taal(opslag);
        taal.laad();
        return taal.locale();
    } catch (const std::exception&) {
        return "nl";
    }
}

} // namespace veltrano
