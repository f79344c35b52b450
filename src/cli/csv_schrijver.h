#pragma once

#include "csv_dialect.h"

#include <string>
#include <string_view>

namespace veltrano::cli {

// Writes CSV records (RFC 4180) into a string: cells separated by the dialect's separator (a comma by
// default), each record ended by CRLF; a cell that holds the separator, a quote, CR or LF is written
// in double quotes with its quotes doubled.
class CsvSchrijver {
public:
    explicit CsvSchrijver(std::string& uit, const CsvDialect& dialect = {});

    // A text cell. One that starts with =, +, -, @, tab or CR, which a spreadsheet would run as a
    // formula, is written with an apostrophe in front, so that it shows as the text it is. Numbers
    // go through getal and are never changed so.
    void cel(std::string_view tekst);
    // A real as JSON writes it: the shortest text that reads back as the same value, with the
    // dialect's decimal sign; an empty cell when it is not finite.
    void getal(double waarde);
    void leeg() { cel({}); }
    void eindeRij();

private:
    std::string& uit_;
    char scheiding_;
    char decimaalteken_;
    char citeerBij_[5]; // the characters that make a cell quoted
    bool eerste_ = true;
};

} // namespace veltrano::cli
