#pragma once

#include "cli_stromen.h"
#include "codering.h"
#include "util/datum_tijd.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace veltrano::cli {

// The options of `veltrano-cli project`.
struct ProjectOpties {
    std::string bestand = "-";          // "-" or empty: standard input
    std::string taal = "nl";            // language of the report: "nl" or "en"
    std::optional<LokaleTijd> moment;   // date line of the report; the local clock when absent
    std::string catalogusBestand;       // custom cables that join the catalogue; none when empty
    Codering codering = Codering::utf8; // of the project file
};

// Adds the subcommand "project" to the application; parsing fills `opties`.
CLI::App& voegProjectToe(CLI::App& app, ProjectOpties& opties);

// Reads a project file (as the application exports it) and writes the project report: every saved
// calculation calculated anew, the same text the application copies. Returns kStatusGoed,
// kStatusGebruiksfout with one line on `stromen.fout` naming the file and nothing on `stromen.uit`
// when the file cannot be read or is not a project file, or kStatusSchrijffout.
int voerProjectUit(const ProjectOpties& opties, CliStromen stromen);

} // namespace veltrano::cli
