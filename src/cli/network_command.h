#pragma once

#include "cli_stromen.h"
#include "codering.h"
#include "csv_dialect.h"
#include "util/datum_tijd.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace veltrano::cli {

enum class NetwerkFormaat { json, rapport, csv };

// The options of `veltrano-cli network`.
struct NetwerkOpties {
    NetwerkFormaat formaat = NetwerkFormaat::json;
    std::string taal = "nl";            // language of the report and the CSV titles: "nl" or "en"
    std::optional<LokaleTijd> moment;   // date line of the report; the local clock when absent
    CsvDialect csvDialect;              // of --format csv
    std::string catalogusBestand;       // JSON array of custom cables; none when empty
    std::string bestand = "-";          // "-" or empty: standard input
    Codering codering = Codering::utf8; // of the network file
};

// Adds the subcommand "network" to the application; parsing fills `opties`.
CLI::App& voegNetwerkToe(CLI::App& app, NetwerkOpties& opties);

// Reads a cable network in its stored form, recalculates every section parents first (with the
// custom cables of --catalog, as the application calculates with the profile's) and writes the
// source fault current and every section with its upstream impedance, result and the checks of the
// network as a whole as one JSON object; or the network report, or its cable schedule as CSV.
// Returns kStatusGoed, or kStatusGebruiksfout with one line on `stromen.fout` and nothing on
// `stromen.uit` when the document cannot be read.
int voerNetwerkUit(const NetwerkOpties& opties, CliStromen stromen);

} // namespace veltrano::cli
