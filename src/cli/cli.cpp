#include "cli.h"

#include "calc_command.h"
#include "gedeeld.h"
#include "network_command.h"
#include "project_command.h"
#include "versie.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <new>
#include <sstream>

namespace veltrano::cli {

namespace {

// Help and version text, with a failed write reported like a command's.
int metUitvoer(CLI::App& app, const CLI::Error& e, CliStromen stromen) {
    std::ostringstream uit;
    const int status = app.exit(e, uit, stromen.fout);
    return schrijfUitvoer(stromen, uit.str(), status);
}

} // namespace

int voerCliUit(const std::vector<std::string>& argumenten, CliStromen stromen) {
    CLI::App app{"Veltrano sizes low-voltage power cables after IEC 60364-5-52 / NEN 1010.", "veltrano-cli"};
    app.require_subcommand(1);
    app.set_version_flag("--version", "veltrano-cli " VELTRANO_VERSIE, "Print the version and exit");
    app.footer("Run 'veltrano-cli <command> --help' for the options and examples of a command.");

    // Each subcommand registers its options here and is run below when it was chosen.
    CalcOpties calcOpties;
    CLI::App& calc = voegCalcToe(app, calcOpties);
    NetwerkOpties netwerkOpties;
    CLI::App& netwerk = voegNetwerkToe(app, netwerkOpties);
    ProjectOpties projectOpties;
    CLI::App& project = voegProjectToe(app, projectOpties);

    try {
        std::vector<std::string> omgekeerd(argumenten.rbegin(),
                                           argumenten.rend()); // CLI11 reads from the back
        app.parse(omgekeerd);
    } catch (const CLI::CallForHelp& e) {
        return metUitvoer(app, e, stromen);
    } catch (const CLI::CallForAllHelp& e) {
        return metUitvoer(app, e, stromen);
    } catch (const CLI::CallForVersion& e) {
        return metUitvoer(app, e, stromen);
    } catch (const CLI::ParseError& e) {
        // "veltrano-cli bereken" would otherwise only say that a subcommand is required.
        const auto rest = app.remaining();
        if (app.get_subcommands().empty() && !rest.empty() && !rest.front().starts_with('-')) {
            meldFout(stromen.fout, "unknown command: " + rest.front() + " (see --help)");
        } else {
            meldFout(stromen.fout, std::string(e.what()) + " (see --help)");
        }
        return kStatusGebruiksfout;
    }

    try {
        if (calc.parsed()) return voerCalcUit(calcOpties, stromen);
        if (netwerk.parsed()) return voerNetwerkUit(netwerkOpties, stromen);
        if (project.parsed()) return voerProjectUit(projectOpties, stromen);
    } catch (const std::bad_alloc&) {
        // The readers' limits keep the memory of a large input within bounds; a machine with less
        // still gets a usage error, not an internal one.
        meldFout(stromen.fout, "not enough memory for this input");
        return kStatusGebruiksfout;
    }
    meldFout(stromen.fout, "no command given (see --help)");
    return kStatusGebruiksfout;
}

} // namespace veltrano::cli
