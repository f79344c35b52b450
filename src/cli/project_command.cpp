/*
 * Defines the `project` subcommand: its help footer, its options, and the run that reads a project
 * file, recalculates each saved calculation and prints the project report. Any failure in reading
 * the file, its UTF-8, its JSON or the custom catalogue is caught before anything is written, and
 * gives one stderr line and kStatusGebruiksfout. Saved calculations holding bad bytes are reported
 * by their reason instead of being recalculated. Notes on skipped catalogue elements and cut names
 * follow the report on stderr.
 */
#include "project_command.h"

#include "berekening/project_rapport.h"
#include "codering.h"
#include "gedeeld.h"
#include "klok.h"
#include "l10n/app_localizations.h"
#include "models/project_bestand.h"
#include "rapport_opties.h"
#include "util/naam_lengte.h"
#include "util/tekst_codering.h"

#include <CLI/CLI.hpp>

namespace veltrano::cli {

namespace {

// Printed below the options in the subcommand's help.
constexpr const char* kVoettekst = R"(Input:
  A project file as the application exports it from a project's screen: one JSON object whose
  "formaat" is "veltrano-project", whose "versie" is 1 and whose "project" holds the project with all
  its saved calculations in their stored form.

Output:
  The project report, the same text the application copies: a header, a summary with one line per
  saved calculation, then the full calculation report of each, every one calculated anew from its
  saved input with the built-in catalogue, joined by the custom cables of --catalog when given (the
  application uses the profile's custom cables). A saved input that cannot be read is named with the reason
  and the report goes on with the next. A name longer than 200 characters (the project's, a
  calculation's) is cut to its first 200, with a note on stderr.

Encoding:
  The file is read as UTF-8. A saved calculation holding a byte that is not UTF-8 is named in the
  report as a saved input that cannot be read, with the line and column of the byte, and the others
  are reported (status 0); such a byte anywhere else (the project's own keys) ends the run (status 2)
  with a message naming its line and column. A file saved in Windows-1252 is read with
  --encoding windows-1252.

Exit status:
  0  the project was read and its report written
  2  bad command line, a file (or --catalog file) that cannot be opened or read, text that is not
     JSON (or past its limits: 512 levels, 10000 keys in an object, 256 MiB), not a project file, a
     file written by a newer version, a project that cannot be read, or not enough memory; a
     one-line message on stderr naming the file and nothing on stdout
  4  the output could not be written (a full disk, an I/O error); a one-line message on stderr

Examples:
  veltrano-cli project hal-3.json
  veltrano-cli project --lang en --at 2025-03-08T14:05 hal-3.json > hal-3.txt
)";

} // namespace

// The options write into `opties` through references, so it must live until the command line is
// parsed.
CLI::App& voegProjectToe(CLI::App& app, ProjectOpties& opties) {
    CLI::App* project = app.add_subcommand("project", "Print the report of a project file.");
    project->footer(kVoettekst);
    voegRapportOptiesToe(*project, opties.taal, opties.moment);
    voegCatalogusOptieToe(*project, opties.catalogusBestand);
    voegCoderingOptieToe(*project, opties.codering);
    project
        ->add_option("FILE", opties.bestand,
                     "Project file; standard input when absent or \"-\". Example: veltrano-cli project "
                     "hal-3.json")
        ->type_name("");
    return *project;
}

int voerProjectUit(const ProjectOpties& opties, CliStromen stromen) {
    const bool vanInvoer = opties.bestand.empty() || opties.bestand == "-";
    const std::string bron = vanInvoer ? "standard input" : opties.bestand;
    Project project;
    std::vector<OngeldigElement> onleesbaar;
    std::optional<EigenCatalogus> eigen;
    try {
        const std::string tekst = leesBestandOfInvoer(opties.bestand, stromen.in, opties.codering);
        // The text is valid UTF-8 throughout, so it is read directly and a JSON fault is reported
        // with the file's name.
        if (ongeldigeUtf8(tekst) == std::string::npos) {
            try {
                project = leesProjectBestand(tekst);
            } catch (const JsonLeesFout& e) {
                throw GebruiksFout(bron + ": " + e.what());
            }
        } else {
            // Bad bytes in saved calculations only: those are named as inputs that cannot be read, the
            // others are reported. Anywhere else, or in a file that cannot be read apart from them,
            // the first bad byte refuses the file.
            const auto elementen = elementenMetOngeldigeUtf8(tekst, {"project", "berekeningen"});
            // When bad bytes lie outside the saved calculations, eisUtf8 reports the first one, as
            // the footer describes.
            if (!elementen) eisUtf8(tekst, bron);
            try {
                project = leesProjectBestand(geldigeUtf8(tekst));
            } catch (const JsonLeesFout&) {
                // A fault in the repaired text is reported as the first bad byte rather than as
                // the JSON fault.
                eisUtf8(tekst, bron);
            }
            // The loop below walks this list alongside the calculations, so it relies on its
            // positions being ascending.
            onleesbaar = *elementen;
        }
        // The catalogue is read after the project, so a fault in the project is the one reported
        // when both have one.
        eigen = leesEigenCatalogus(opties.catalogusBestand);
    } catch (const GebruiksFout& e) {
        meldFout(stromen.fout, e.what());
        return kStatusGebruiksfout;
    }
    // Names are cut in place before the report is built, so the report shows the cut names; the
    // notes wait until after the output.
    std::vector<std::string> gekort;
    if (kortNaamIn(project.naam)) gekort.emplace_back("the project");
    for (std::size_t i = 0; i < project.berekeningen.size(); ++i) {
        if (kortNaamIn(project.berekeningen[i].naam))
            gekort.push_back("calculation " + std::to_string(i + 1));
    }
    const LokaleTijd moment = opties.moment ? *opties.moment : systeemTijd().lokaal;
    const KabelCatalogus& catalogus = eigen ? eigen->catalogus : standaardCatalogus();
    std::vector<HerberekendeBerekening> herberekend;
    herberekend.reserve(project.berekeningen.size());
    auto onleesbareInvoer = onleesbaar.begin();
    for (std::size_t i = 0; i < project.berekeningen.size(); ++i) {
        // With unreadable positions {1, 3} and five calculations, 0, 2 and 4 are recalculated and
        // 1 and 3 carry their reason; the iterator moves only on a match.
        if (onleesbareInvoer != onleesbaar.end() && onleesbareInvoer->positie == i) {
            herberekend.push_back({.reden = (onleesbareInvoer++)->reden});
        } else {
            herberekend.push_back(herbereken(project.berekeningen[i], catalogus));
        }
    }
    // The whole report is built in memory and written at once; the status is kStatusGoed unless
    // writing fails.
    const int status = schrijfUitvoer(
        stromen, projectRapportTekst(project, herberekend, AppLocalizations(opties.taal), moment),
        kStatusGoed);
    // These notes are given even when writing the report failed.
    meldOvergeslagen(stromen.fout, eigen);
    for (const std::string& wat : gekort)
        meldNaamGekort(stromen.fout, wat);
    return status;
}

} // namespace veltrano::cli
