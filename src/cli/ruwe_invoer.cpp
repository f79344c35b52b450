/*
 * Wraps the operating system's descriptor reads. The Windows branch uses the C runtime's _open and
 * _read together with Win32 handle queries; the other branch uses POSIX open, read, poll and
 * fstat. A caller opens a file with openOmTeLezen and may ask zouWachten and restVanBestand before
 * reading. It then reads with leesRuw until 0 or -1 and closes the descriptor with sluit.
 */
#include "ruwe_invoer.h"

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veltrano::cli {

#ifdef _WIN32

int openOmTeLezen(const std::string& bestand) {
    return ::_open(bestand.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

void sluit(int fd) {
    ::_close(fd);
}

long long leesRuw(int fd, char* doel, std::size_t max) {
    // _read takes an unsigned int count, so one call asks for at most 2^30 bytes; a 4 GiB buffer
    // gets no more than 1 GiB per call.
    const unsigned int tenHoogste = max > (1u << 30) ? (1u << 30) : static_cast<unsigned int>(max);
    return ::_read(fd, doel, tenHoogste);
}

bool zouWachten(int fd) {
    const HANDLE h = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    switch (::GetFileType(h)) {
    case FILE_TYPE_DISK: return false;
    case FILE_TYPE_PIPE: {
        // A pipe whose writer has gone cannot be peeked at: the read ends at once.
        DWORD beschikbaar = 0;
        // When peeking fails, false is returned so the caller reads and meets the end or the error
        // at once.
        if (!::PeekNamedPipe(h, nullptr, 0, nullptr, &beschikbaar, nullptr)) return false;
        return beschikbaar == 0;
    }
    default: // a console waits for the user
        return true;
    }
}

std::optional<std::uint64_t> restVanBestand(int fd) {
    struct _stati64 st {};
    const long long plek = ::_lseeki64(fd, 0, SEEK_CUR);
    // A remaining size is given only for a regular file whose position is known and lies before
    // its end. At or past the end the result is nothing, not 0.
    if (::_fstati64(fd, &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG || plek < 0 || st.st_size <= plek)
        return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size - plek);
}

void standaardStromenBinair() {
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

#else

int openOmTeLezen(const std::string& bestand) {
    return ::open(bestand.c_str(), O_RDONLY | O_CLOEXEC);
}

void sluit(int fd) {
    ::close(fd);
}

long long leesRuw(int fd, char* doel, std::size_t max) {
    ssize_t n;
    do {
        n = ::read(fd, doel, max);
    } while (n < 0 && errno == EINTR);
    return n;
}

bool zouWachten(int fd) {
    pollfd p{fd, POLLIN, 0};
    // A zero timeout makes poll return at once. A result of 0 means the descriptor is not ready,
    // so a read would wait. Readiness, including a hang-up, and an error (-1) both count as not
    // waiting.
    return ::poll(&p, 1, 0) == 0;
}

std::optional<std::uint64_t> restVanBestand(int fd) {
    struct stat st {};
    const off_t plek = ::lseek(fd, 0, SEEK_CUR);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || plek < 0 || st.st_size <= plek) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size - plek);
}

// POSIX streams already carry bytes unchanged.
void standaardStromenBinair() {}

#endif

} // namespace veltrano::cli
