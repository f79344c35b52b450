#pragma once

#include <QLockFile>
#include <QString>
#include <filesystem>

namespace veltrano {

// Keeps a second instance of the application off the data folder of a running one: a lock file in
// the folder, held for the life of this object. The lock of an instance that ended without
// releasing it (a crash) is taken over.
class InstantieSlot {
public:
    explicit InstantieSlot(const std::filesystem::path& map);

    // True when this process holds the lock now, false when another running instance holds it.
    // Creates the folder when it is missing. Any other failure (the folder cannot be created, is a
    // file, cannot be written, the disk is full) throws OpslagFout naming the folder and the reason:
    // that is no running instance.
    bool neem();
    bool vast() const { return slot_.isLocked(); }

private:
    std::filesystem::path map_;
    QLockFile slot_;
};

// The language code saved in the data folder, read without writing anything; "nl" when there is
// none or it cannot be read.
std::string opgeslagenTaal(const std::filesystem::path& map);

} // namespace veltrano
