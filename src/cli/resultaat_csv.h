#pragma once

#include "csv_dialect.h"
#include "l10n/app_localizations.h"
#include "models/resultaten.h"

#include <string>
#include <string_view>

namespace veltrano::cli {

// A cable schedule's results as CSV: one row per circuit with its name, the chosen cable, I_z per
// cable, ΔU in %, the conductor temperature, the short-circuit check, the verdict and the messages
// (errors first, then warnings, one per line within the cell). Titles and the words of the checks
// are in the language of `t`; numbers as the JSON output writes them, with the decimal sign of `d`.
void schrijfCsvKop(std::string& uit, const AppLocalizations& t, const CsvDialect& d = {});
void schrijfCsvResultaat(std::string& uit, std::string_view naam, const Resultaten& r,
                         const AppLocalizations& t, const CsvDialect& d = {});
// A circuit whose input could not be read: its name and the reason, the other cells empty.
void schrijfCsvFout(std::string& uit, std::string_view naam, std::string_view reden,
                    const CsvDialect& d = {});

} // namespace veltrano::cli
