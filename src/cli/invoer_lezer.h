#pragma once

#include "gedeeld.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace veltrano::cli {

// Limits on what is read, so that an input that is merely large ends with a clear message instead of
// taking all memory or time.
inline constexpr std::size_t kMaxRegelBytes = std::size_t{1} << 20;    // a line of NDJSON or CSV
inline constexpr std::size_t kMaxGeheelBytes = std::size_t{256} << 20; // an input read whole

// A byte count in the units of the messages: "1 MiB".
std::string alsGrootte(std::size_t bytes);

// A line longer than kMaxRegelBytes: a GebruiksFout naming the input and the line.
class RegelTeLang : public GebruiksFout {
public:
    RegelTeLang(const std::string& bron, std::size_t regel);
    std::size_t regel() const { return regel_; }

private:
    std::size_t regel_;
};

// The input of a command (a file, the process's standard input, or a stream handed in by a test)
// read piece by piece into a buffer of bounded size: line by line for NDJSON, or whole.
class InvoerLezer {
public:
    // Opens the file, or takes `in` when the name is empty or "-"; throws GebruiksFout naming the
    // file when it cannot be opened.
    InvoerLezer(const std::string& bestand, std::istream& in);
    ~InvoerLezer();
    InvoerLezer(const InvoerLezer&) = delete;
    InvoerLezer& operator=(const InvoerLezer&) = delete;

    // "standard input" or the file's name, for messages.
    const std::string& naam() const { return naam_; }

    // Called before a read that would wait for more input (a pipe or terminal that has nothing
    // more yet), so that what was made of the input so far can be passed on first.
    void voorWachten(std::function<void()> f) { voorWachten_ = std::move(f); }

    // The next line without its line break, or nothing at the end of the input. The view is valid
    // until the next call. Throws GebruiksFout naming the input when it cannot be read, and
    // RegelTeLang for a line longer than kMaxRegelBytes.
    std::optional<std::string_view> volgendeRegel();
    // The number of the line volgendeRegel gave last, from 1.
    std::size_t regelNummer() const { return regelNummer_; }

    // Everything not yet given as a line, whole (the buffer is handed over, not copied). Throws
    // GebruiksFout when that is more than kMaxGeheelBytes.
    std::string rest();
    // The same for a JSON text; but when the first character that is not white space cannot start a
    // JSON value (a binary file, /dev/zero), only what was read so far, which shows that it is not JSON.
    std::string restJson();

    // The first character at or after the start of what is left that is not JSON white space,
    // reading as far as needed (within kMaxGeheelBytes); nothing at the end of the input.
    std::optional<char> eersteTeken();

    // Whether the input starts with one line that holds one complete JSON object and more text
    // follows it: the sign of NDJSON. Reads as far as needed to tell (up to the next non-blank
    // character after that line); the lines are still all given by volgendeRegel or rest.
    bool lijktNdjson();

private:
    // Reads more into the buffer; false at the end of the input.
    bool vul();
    // vul, refusing to hold more than kMaxGeheelBytes.
    bool vulGeheel();
    // What is known to be left beyond the buffer without reading it (a regular file, a stream in
    // memory); 0 when that is not known.
    std::size_t bekendOver() const;
    [[noreturn]] void teGroot() const;
    bool zouWachten() const;
    // The position of the first character at or after `van` that is not JSON white space,
    // reading more as needed; npos at the end of the input.
    std::size_t nietWit(std::size_t van);

    std::string naam_;
    int fd_ = -1;          // the file or the process's standard input
    bool eigenFd_ = false; // opened here, closed at the end
    std::istream* stroom_ = nullptr;
    std::function<void()> voorWachten_;
    std::string buffer_;
    std::size_t begin_ = 0;   // where the next line starts in buffer_
    std::size_t gezocht_ = 0; // up to where buffer_ holds no line break after begin_
    bool einde_ = false;
    std::size_t regelNummer_ = 0;
};

} // namespace veltrano::cli
