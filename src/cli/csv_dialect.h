#pragma once

#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace veltrano::cli {

// How a CSV text separates its cells and writes its numbers. The default is RFC 4180 as an English
// spreadsheet reads it; a spreadsheet set to Dutch separates cells with semicolons, writes a decimal
// comma, and takes a file as UTF-8 only when it starts with a byte order mark.
struct CsvDialect {
    char scheiding = ',';
    char decimaalteken = '.';
    bool byteOrderMark = false;

    static CsvDialect nederlands() { return {';', ',', true}; }
};

// The separator of a header row: of comma, semicolon and tab the one it holds most often outside
// quoted cells (a comma when it holds none, the earlier one in that order on a tie).
char scheidingVanKop(std::string_view regel);

// The separator in words, for messages: "comma", "semicolon" or "tab".
std::string_view scheidingNaam(char scheiding);

// Adds --csv-locale (the dialect of CSV output: "en", the default, or "nl") to a command that
// writes CSV; parsing fills `dialect`, which must outlive the parse.
void voegCsvLocaleOptieToe(CLI::App& commando, CsvDialect& dialect);

} // namespace veltrano::cli
