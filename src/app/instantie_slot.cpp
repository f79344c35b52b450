#include "instantie_slot.h"

#include "language_provider.h"
#include "sqlite_opslag.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace veltrano {

namespace {

constexpr const char* slotNaam = "veltrano.lock";

std::error_code systeemFout(int nummer) {
    return {nummer, std::generic_category()};
}

std::string genoemd(const std::filesystem::path& p) {
    return "\"" + p.string() + "\"";
}

// Closes a descriptor unless it is handed on.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int geefOp() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// What the lock file says, in the form that earlier versions (which went by this content) read:
// the process id, the program's file name and the host name, one to a line.
std::string slotInhoud() {
    std::error_code ec;
    std::string programma = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
    if (ec || programma.empty()) programma = "veltrano";
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
    return std::to_string(::getpid()) + "\n" + programma + "\n" + host + "\n";
}

} // namespace

std::error_code SlotSchijf::maakMap(const std::filesystem::path& map) {
    std::error_code ec;
    std::filesystem::create_directories(map, ec);
    return ec;
}

std::error_code SlotSchijf::open(const std::filesystem::path& bestand, int& fd) {
    fd = ::open(bestand.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    return fd < 0 ? systeemFout(errno) : std::error_code();
}

std::error_code SlotSchijf::schrijf(int fd, std::string_view inhoud) {
    if (::ftruncate(fd, 0) != 0) return systeemFout(errno);
    std::size_t klaar = 0;
    while (klaar < inhoud.size()) {
        const ssize_t n =
            ::pwrite(fd, inhoud.data() + klaar, inhoud.size() - klaar, static_cast<off_t>(klaar));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return systeemFout(n < 0 ? errno : ENOSPC);
        klaar += static_cast<std::size_t>(n);
    }
    return ::fdatasync(fd) == 0 || errno == EINVAL ? std::error_code() : systeemFout(errno);
}

SlotSchijf& SlotSchijf::echt() {
    static SlotSchijf schijf;
    return schijf;
}

SlotFout::SlotFout(std::filesystem::path bestand, std::string reden)
    : OpslagFout("The lock file " + genoemd(bestand) + " is in the way and cannot be removed: " + reden +
                 "; remove it and start Veltrano again"),
      bestand_(std::move(bestand)), reden_(std::move(reden)) {}

InstantieSlot::InstantieSlot(const std::filesystem::path& map, SlotSchijf& schijf)
    : map_(map), schijf_(schijf) {}

InstantieSlot::~InstantieSlot() {
    if (fd_ < 0) return;
    // Removed while still locked: an instance that opened the file before cannot take a lock on a
    // file that has left the folder (it checks), and the next one starts from a fresh file.
    ::unlink((map_ / slotNaam).c_str());
    ::close(fd_);
}

bool InstantieSlot::neem() {
    if (vast()) return true;
    if (std::error_code ec = schijf_.maakMap(map_))
        throw OpslagFout("Cannot create the data folder " + genoemd(map_) + ": " + ec.message());
    std::error_code ec;
    if (!std::filesystem::is_directory(map_, ec))
        throw OpslagFout("The data folder " + genoemd(map_) + " is not a folder");
    auto nietTeSchrijven = [&](const std::error_code& reden) {
        return OpslagFout("Cannot write in the data folder " + genoemd(map_) + ": " + reden.message());
    };

    const std::filesystem::path bestand = map_ / slotNaam;
    // Each round takes one thing out of the way or finds the file replaced under it by an instance
    // that let go at that moment.
    for (int ronde = 0; ronde < 8; ++ronde) {
        struct stat voor {};
        if (::lstat(bestand.c_str(), &voor) == 0 && !S_ISREG(voor.st_mode)) {
            neemOver(bestand);
            continue;
        }
        int fd = -1;
        if (std::error_code fout = schijf_.open(bestand, fd)) {
            // Something other than a file took its place after all.
            if (fout == std::errc::too_many_symbolic_link_levels || fout == std::errc::is_a_directory)
                continue;
            throw nietTeSchrijven(fout);
        }
        Descriptor open(fd);
        struct stat info {};
        if (::fstat(fd, &info) != 0) throw nietTeSchrijven(systeemFout(errno));
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) return false;
            throw OpslagFout("Cannot lock the file " + genoemd(bestand) + ": " +
                             systeemFout(errno).message());
        }
        // A lock on a file that is no longer the one in the folder holds nothing.
        struct stat nu {};
        if (::lstat(bestand.c_str(), &nu) != 0 || nu.st_dev != info.st_dev || nu.st_ino != info.st_ino)
            continue;
        // Nobody holds it: whatever it says is replaced by this instance's own.
        if (std::error_code fout = schijf_.schrijf(fd, slotInhoud())) {
            ::unlink(bestand.c_str());
            throw nietTeSchrijven(fout);
        }
        fd_ = open.geefOp();
        return true;
    }
    throw SlotFout(bestand, "it keeps being replaced");
}

void InstantieSlot::neemOver(const std::filesystem::path& bestand) {
    // No instance makes anything but a file under this name, so nothing holds a link, a folder or any
    // other kind of entry there. A folder goes only when it is empty: nothing of the user's is lost.
    std::error_code ec;
    std::filesystem::remove(bestand, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) throw SlotFout(bestand, ec.message());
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
