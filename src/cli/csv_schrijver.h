#pragma once

#include <string>
#include <string_view>

namespace veltrano::cli {

// Writes CSV records (RFC 4180) into a string: cells separated by commas, each record ended by CRLF;
// a cell that holds a comma, a quote, CR or LF is written in double quotes with its quotes doubled.
class CsvSchrijver {
public:
    explicit CsvSchrijver(std::string& uit) : uit_(uit) {}

    void cel(std::string_view tekst);
    // A real as JSON writes it: the shortest text that reads back as the same value, with a decimal
    // point; an empty cell when it is not finite.
    void getal(double waarde);
    void leeg() { cel({}); }
    void eindeRij();

private:
    std::string& uit_;
    bool eerste_ = true;
};

} // namespace veltrano::cli
