#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace veltrano::cli {

// The operating system's reads of a file or of standard input, by file descriptor, as the input
// readers need them: POSIX calls, or their counterparts on Windows. Errors leave their reason in errno.

// The descriptor of the process's standard input.
inline constexpr int kStandaardInvoerFd = 0;

// Opens a file to read (not inherited by child processes); -1 when it cannot be opened.
int openOmTeLezen(const std::string& bestand);
void sluit(int fd);

// Reads what is there, at most `max` bytes, waiting for at least one unless at the end; 0 at the end,
// -1 on an error. An interrupted read is tried again.
long long leesRuw(int fd, char* doel, std::size_t max);

// Whether a read would wait now: a pipe or terminal that has nothing yet. A regular file never waits.
bool zouWachten(int fd);

// The number of bytes still to read from a regular file; nothing for a pipe or terminal.
std::optional<std::uint64_t> restVanBestand(int fd);

// The standard streams as bytes, unchanged: Windows would otherwise turn line ends into CRLF on output
// and back on input. Nothing to do elsewhere.
void standaardStromenBinair();

} // namespace veltrano::cli
