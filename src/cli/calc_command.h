#pragma once

#include "berekening/rapport.h"
#include "cli_stromen.h"
#include "codering.h"
#include "csv_dialect.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace veltrano::cli {

enum class UitvoerFormaat { json, ndjson, rapport, csv };
enum class InvoerFormaat { automatisch, json, ndjson, csv };

// The options of `veltrano-cli calc`.
struct CalcOpties {
    UitvoerFormaat formaat = UitvoerFormaat::json;
    InvoerFormaat invoerFormaat = InvoerFormaat::automatisch;
    std::string taal = "nl";            // language of the report: "nl" or "en"
    std::optional<LokaleTijd> moment;   // date line of the report; the local clock when absent
    std::string catalogusBestand;       // JSON array of custom cables; none when empty
    std::string invoerBestand = "-";    // "-" or empty: standard input
    CsvDialect csvDialect;              // of --format csv
    Codering codering = Codering::utf8; // of the input
};

// Adds the subcommand "calc" to the application; parsing fills `opties`, which must outlive `app`'s parse.
CLI::App& voegCalcToe(CLI::App& app, CalcOpties& opties);

// Calculates every input and writes the results to `stromen.uit`. Returns kStatusGoed when every input was
// read, kStatusElementFout when some array elements, NDJSON lines or CSV rows could not be read (each
// gives an error entry in its place), kStatusGebruiksfout, with one line on `stromen.fout` and nothing
// on `stromen.uit`, when the input or the catalog as a whole cannot be used (NDJSON and CSV: the
// results written before a read error stay), and kStatusSchrijffout when the output could not be
// written.
int voerCalcUit(const CalcOpties& opties, CliStromen stromen);

} // namespace veltrano::cli
