#pragma once

#include "voorkeur_opslag.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace veltrano {

// The file operations of the instance lock. Tests put failures in their place: a folder that cannot
// be created or written, a full disk.
class SlotSchijf {
public:
    virtual ~SlotSchijf() = default;

    // Creates the folder with any missing parents.
    virtual std::error_code maakMap(const std::filesystem::path& map);
    // Opens the file for reading and writing, creating it when missing, never through a link.
    virtual std::error_code open(const std::filesystem::path& bestand, int& fd);
    // Replaces the whole content of the open file.
    virtual std::error_code schrijf(int fd, std::string_view inhoud);

    // The operations of the system.
    static SlotSchijf& echt();
};

// The lock file is in the way and cannot be taken over (a folder with something in it, an entry
// that may not be removed). Names the lock file and the reason; the user has to remove it.
class SlotFout : public OpslagFout {
public:
    SlotFout(std::filesystem::path bestand, std::string reden);

    const std::filesystem::path& bestand() const { return bestand_; }
    const std::string& reden() const { return reden_; }

private:
    std::filesystem::path bestand_;
    std::string reden_;
};

// Keeps a second instance of the application off the data folder of a running one: the lock file
// "veltrano.lock" in the folder, locked by the system for the life of this object. The system
// releases the lock of a process that ends in any way, so whatever a lock file that nobody holds
// says — an instance that crashed, nothing at all after a power cut, anything else — it is taken
// over. A link or a folder in its place is removed (a folder only when empty).
class InstantieSlot {
public:
    explicit InstantieSlot(const std::filesystem::path& map, SlotSchijf& schijf = SlotSchijf::echt());
    ~InstantieSlot();
    InstantieSlot(const InstantieSlot&) = delete;
    InstantieSlot& operator=(const InstantieSlot&) = delete;

    // True when this process holds the lock now, false when another running instance holds it.
    // Creates the folder when it is missing. A folder that cannot be created, is a file, cannot be
    // written or is on a full disk throws OpslagFout naming the folder and the reason; a lock file
    // that is in the way and cannot be taken over throws SlotFout. Neither is a running instance.
    bool neem();
    bool vast() const { return fd_ >= 0; }

private:
    void neemOver(const std::filesystem::path& bestand);

    std::filesystem::path map_;
    SlotSchijf& schijf_;
    int fd_ = -1;
};

// The language code saved in the data folder, read without writing anything; "nl" when there is
// none or it cannot be read.
std::string opgeslagenTaal(const std::filesystem::path& map);

} // namespace veltrano
