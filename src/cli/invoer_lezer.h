#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace veltrano::cli {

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
    // until the next call. Throws GebruiksFout naming the input when it cannot be read.
    std::optional<std::string_view> volgendeRegel();
    // The number of the line volgendeRegel gave last, from 1.
    std::size_t regelNummer() const { return regelNummer_; }

    // Everything not yet given as a line, whole (the buffer is handed over, not copied).
    std::string rest();

    // Whether the input starts with one line that holds one complete JSON object and more text
    // follows it: the sign of NDJSON. Reads as far as needed to tell (up to the next non-blank
    // character after that line); the lines are still all given by volgendeRegel or rest.
    bool lijktNdjson();

private:
    // Reads more into the buffer; false at the end of the input.
    bool vul();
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
