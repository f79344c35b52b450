/*
 * Chooses the cell separator of a CSV header row, names it for messages, and adds the option that
 * sets the dialect of CSV output. scheidingVanKop counts each separator outside quoted cells.
 * voegCsvLocaleOptieToe writes the chosen dialect into the caller's CsvDialect while the command
 * line is parsed.
 */
#include "csv_dialect.h"

#include <CLI/CLI.hpp>

namespace veltrano::cli {

char scheidingVanKop(std::string_view regel) {
    std::size_t komma = 0, puntkomma = 0, tab = 0;
    bool geciteerd = false;
    for (const char c : regel) {
        if (c == '"') {
            // A quote flips the state, so after a doubled quote inside a quoted cell the scan is
            // still in that cell and its separators are not counted.
            geciteerd = !geciteerd;
        } else if (!geciteerd) {
            komma += c == ',';
            puntkomma += c == ';';
            tab += c == '\t';
        }
    }
    // On a tie the earlier of comma, semicolon, tab wins: "a;b,c" counts one comma, one semicolon
    // and no tab, so ',' is returned.
    if (komma >= puntkomma && komma >= tab) return ',';
    return puntkomma >= tab ? ';' : '\t';
}

std::string_view scheidingNaam(char scheiding) {
    switch (scheiding) {
    case ';': return "semicolon";
    case '\t': return "tab";
    default: return "comma";
    }
}

void voegCsvLocaleOptieToe(CLI::App& commando, CsvDialect& dialect) {
    commando
        .add_option_function<std::string>(
            "--csv-locale",
            [&dialect](const std::string& w) {
                // Any value other than "nl" gives the default dialect, and the IsMember check lets
                // through only "en" and "nl".
                dialect = w == "nl" ? CsvDialect::nederlands() : CsvDialect{};
            },
            "Spreadsheet dialect of --format csv: en (default: commas, decimal point, no byte order mark) "
            "or nl (semicolons, decimal comma and a UTF-8 byte order mark, as a spreadsheet set to Dutch "
            "opens it). Example: --csv-locale nl")
        ->check(CLI::IsMember({"en", "nl"}))
        ->type_name("LOCALE");
}

} // namespace veltrano::cli
