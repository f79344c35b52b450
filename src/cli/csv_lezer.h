#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano::cli {

class InvoerLezer;

// The records of a CSV text (RFC 4180), read one at a time: cells separated by commas, a cell in
// double quotes may hold commas, line breaks and quotes (doubled), records end with CRLF or LF. A
// UTF-8 byte order mark at the start is skipped. A quote inside a cell that does not start with one
// is taken as it is.
class CsvLezer {
public:
    explicit CsvLezer(InvoerLezer& lezer) : lezer_(lezer) {}

    // Reads the next record; false at the end of the input. Throws GebruiksFout when the input cannot
    // be read or the record is longer than kMaxRegelBytes (its lines together).
    bool volgende();

    // The cells of the record read last, valid until the next call. A line break inside a quoted
    // cell is kept as it was written (CRLF or LF).
    std::span<const std::string> cellen() const { return {cellen_.data(), aantal_}; }
    // Its number, from 1: the records as a spreadsheet shows them as rows, blank ones included.
    std::size_t nummer() const { return nummer_; }
    // Whether the record is well-formed CSV, and if not, what is wrong in which cell (counted from 0).
    // The cells are still filled as far as they could be read.
    enum class Vorm { goed, tekstNaCitaat, nietGesloten };
    Vorm vorm() const { return vorm_; }
    std::size_t foutCel() const { return foutCel_; }

private:
    std::string& nieuweCel();
    std::optional<std::string_view> regel();
    [[noreturn]] void teLang() const;

    InvoerLezer& lezer_;
    std::vector<std::string> cellen_; // kept with their storage from record to record
    std::size_t aantal_ = 0;
    std::size_t nummer_ = 0;
    Vorm vorm_ = Vorm::goed;
    std::size_t foutCel_ = 0;
};

} // namespace veltrano::cli
