#include "instantie_slot.h"

#include "language_provider.h"
#include "sqlite_opslag.h"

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
    std::error_code ec;
    std::filesystem::create_directories(map_, ec);
    return slot_.tryLock(0);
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
