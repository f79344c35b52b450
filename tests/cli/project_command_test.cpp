/*
 * Tests the `project` command of the CLI. It reads a project file from a path or from standard
 * input and prints one report for all the saved calculations. That text must equal what
 * `projectRapportTekst` gives for the same catalogue, language and moment. `voorbeeldProject`
 * builds a two-calculation project, which `projectBestandTekst` serializes into a
 * `TijdelijkBestand`. `draai` runs the CLI and returns its status, standard output and standard
 * error. Every refused input must give status 2, empty standard output and exactly one line on
 * standard error. Output that cannot be written returns `kStatusSchrijffout` instead.
 */
#include "berekening/ontwerper.h"
#include "berekening/project_rapport.h"
#include "cli.h"
#include "cli_test_hulp.h"
#include "data/catalogus.h"
#include "models/project_bestand.h"
#include "util/getal_format.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace veltrano;
using namespace veltrano::cli::test;

namespace {

// The same moment is passed as `--at "2025-03-08T14:05"` and to `projectRapportTekst`, so the
// CLI's report and the expected text carry the same date line.
const LokaleTijd moment = std::chrono::local_days{std::chrono::year{2025} / 3 / 8} + std::chrono::hours{14} +
                          std::chrono::minutes{5};

// Only the second calculation uses this single-phase input, so its row in the report can be
// checked against a result computed independently below.
const Invoer enkelfase = Invoer{}.copyWith(
    {.systeem = Systeemtype::ac1Fase, .spanningV = 230, .stroomA = 10, .lengteM = 20, .aantalAders = 3});

Project voorbeeldProject() {
    Project p;
    p.id = "1741439100000000";
    p.naam = "Hal 3";
    p.aangemaakt = moment;
    p.gewijzigd = moment;
    OpgeslaanBerekening a;
    a.id = "1741439100000001";
    a.naam = "Hoofdkabel";
    a.aangemaakt = moment;
    a.invoerData = Invoer{}.toJson();
    // `b` starts as a copy of `a`, so it keeps `a`'s creation moment. Only its id, name and input
    // data differ.
    OpgeslaanBerekening b = a;
    b.id = "1741439100000002";
    b.naam = "Buitenverlichting";
    b.invoerData = enkelfase.toJson();
    p.berekeningen = {a, b};
    return p;
}

} // namespace

// The fixture adds nothing of its own to `CliTest`.
class ProjectCommand : public CliTest {};

// The report of a project file, in either language, with the date asked for: the same text the
// project screen copies.
TEST_F(ProjectCommand, DruktHetProjectrapportAf) {
    const TijdelijkBestand bestand(projectBestandTekst(voorbeeldProject()));
    struct Geval {
        std::vector<std::string> argumenten;
        const char* taal;
        const char* kop;
        const char* norm;
    };
    // Without `--lang` the report is Dutch, and `--lang en` switches the header and the norm line
    // to English.
    const Geval gevallen[] = {
        {{"project", "--at", "2025-03-08T14:05", bestand.pad()},
         "nl",
         "PROJECT RAPPORT",
         "Norm : IEC 60364-5-52 / IEC 60949 / NEN 1010"},
        {{"project", "--lang", "en", "--at", "2025-03-08T14:05", bestand.pad()},
         "en",
         "PROJECT REPORT",
         "Standard: IEC 60364-5-52 / IEC 60949 / NEN 1010"},
    };
    for (const Geval& g : gevallen) {
        const Uitvoer u = draai(g.argumenten);
        ASSERT_EQ(u.status, 0) << u.fout;
        EXPECT_EQ(u.fout, "");
        const std::vector<std::string> r = regels(u.uit);
        // The report needs more than 12 lines so that `r[11]`, the row of the second calculation,
        // can be indexed.
        ASSERT_GT(r.size(), 12u);
        EXPECT_EQ(r[0], g.kop);
        EXPECT_EQ(r[1], "Project   : Hal 3");
        // The date line has the same form in both languages: `dd-mm-yyyy`, two spaces, then
        // `HH:MM`.
        EXPECT_EQ(r[2], "Datum     : 08-03-2025  14:05");
        EXPECT_EQ(r[3], g.norm);
        // The single-phase input is designed here with the standard catalogue to learn which cable
        // and which voltage drop the report row must show.
        const Resultaten res = KabelOntwerper(enkelfase, standaardCatalogus()).bereken();
        ASSERT_TRUE(res.kabel);
        // The row starts with the calculation's number and its name padded to 25 characters: `"2
        // "` plus the 17-character name plus 5 spaces.
        EXPECT_EQ(r[11].substr(0, 25), "2  Buitenverlichting     ");
        EXPECT_NE(r[11].find(res.kabel->naam), std::string::npos) << r[11];
        // The voltage drop is formatted by `vast` with 2 decimals, followed by `" %"`.
        EXPECT_NE(r[11].find(vast(res.deltaUPct, 2) + " %"), std::string::npos) << r[11];
        // The whole output must match the library report exactly, so the command adds no text of
        // its own.
        EXPECT_EQ(u.uit, projectRapportTekst(voorbeeldProject(), standaardCatalogus(),
                                             AppLocalizations(g.taal), moment));
    }

    // From standard input too, and without --at the date is today's.
    const Uitvoer u = draai({"project", "-"}, projectBestandTekst(voorbeeldProject()));
    ASSERT_EQ(u.status, 0) << u.fout;
    EXPECT_EQ(regels(u.uit).at(1), "Project   : Hal 3");
    // Without `--at` the date comes from the clock, so it must differ from the fixed moment.
    EXPECT_NE(regels(u.uit).at(2), "Datum     : 08-03-2025  14:05");
}

// A file that cannot be used is named on one line of stderr, with what is wrong; nothing is printed.
TEST_F(ProjectCommand, EenBestandDatGeenProjectIsWordtGeweigerd) {
    // This copy raises `versie` to 2 to provoke the newer-version message.
    Json nieuwer = Json::parse(projectBestandTekst(voorbeeldProject()));
    nieuwer["versie"] = 2;
    Json kapot = Json::parse(projectBestandTekst(voorbeeldProject()));
    // This copy drops a required project key, so the file parses as JSON but not as a project.
    kapot["project"].erase("gewijzigd");
    // This is truncated JSON, so parsing fails.
    const TijdelijkBestand geenJson("{\"formaat\": ");
    // This is valid JSON without the `formaat` marker of a project file.
    const TijdelijkBestand netwerk(R"({"id":"1","naam":"n","nodes":[]})");
    const TijdelijkBestand nieuwerBestand(nieuwer.dump());
    const TijdelijkBestand kapotBestand(kapot.dump());
    struct Geval {
        std::string bestand;
        std::string melding;
    };
    // The cases follow the order of the checks: opening, JSON parsing, format marker, version,
    // then reading the fields.
    const Geval gevallen[] = {
        {"/geen/map/project.json",
         "veltrano-cli: cannot open /geen/map/project.json: No such file or directory"},
        {geenJson.pad(), "veltrano-cli: " + geenJson.pad() + ": not JSON: "},
        {netwerk.pad(), "veltrano-cli: " + netwerk.pad() +
                            ": not a Veltrano project file (it has no \"formaat\": \"veltrano-project\")"},
        {nieuwerBestand.pad(),
         "veltrano-cli: " + nieuwerBestand.pad() +
             ": written by a newer version of Veltrano (file version 2; this version reads version 1)"},
        {kapotBestand.pad(), "veltrano-cli: " + kapotBestand.pad() +
                                 ": the project cannot be read: key \"gewijzigd\" is missing"},
    };
    for (const Geval& g : gevallen) {
        const Uitvoer u = draai({"project", g.bestand});
        EXPECT_EQ(u.status, 2);
        EXPECT_EQ(u.uit, "");
        ASSERT_EQ(regels(u.fout).size(), 1u) << u.fout;
        EXPECT_EQ(u.fout.back(), '\n');
        // A `rfind` at position 0 is a prefix test, so whatever follows the expected text, such as
        // the parser's detail after `not JSON: `, may vary.
        EXPECT_EQ(u.fout.rfind(g.melding, 0), 0u) << u.fout;
    }

    // With no path the command reads standard input, and its messages call that source "standard
    // input". Empty input is not JSON.
    const Uitvoer leeg = draai({"project"}, "");
    EXPECT_EQ(leeg.status, 2);
    EXPECT_EQ(leeg.fout.rfind("veltrano-cli: standard input: not JSON: ", 0), 0u) << leeg.fout;
}

// --lang and --at take what calc takes, and refuse the same.
TEST_F(ProjectCommand, TaalEnMomentZoalsBijCalc) {
    const TijdelijkBestand bestand(projectBestandTekst(voorbeeldProject()));
    // Each option is refused: an unsupported language, a date that does not exist (2025 is no leap
    // year), and a space where `T` is required.
    for (const auto& optie : std::vector<std::vector<std::string>>{
             {"--lang", "de"}, {"--at", "2025-02-29T10:00"}, {"--at", "2025-03-08 14:05"}}) {
        for (const char* commando : {"calc", "project"}) {
            const Uitvoer u = draai({commando, optie[0], optie[1], bestand.pad()});
            EXPECT_EQ(u.status, 2) << commando << " " << optie[1];
            EXPECT_EQ(u.uit, "");
            // The message names the option that was refused.
            EXPECT_NE(u.fout.find(optie[0]), std::string::npos) << u.fout;
        }
    }
}

// --catalog: the saved calculations are calculated with the custom cables, as in the application; an
// element that is not a cable is skipped with a note, and an unreadable catalogue is a usage error.
TEST_F(ProjectCommand, EigenKabelsUitCatalog) {
    const TijdelijkBestand bestand(projectBestandTekst(voorbeeldProject()));
    // The cable the single-phase circuit gets, with a higher resistance of our own.
    KabelSpec eigen = *KabelOntwerper(enkelfase, standaardCatalogus()).bereken().kabel;
    // A 1.5 times higher resistance changes that circuit's voltage drop, so the report must differ
    // from the one on the standard catalogue, as checked below.
    eigen.rAcPerKm20C *= 1.5;
    KabelCatalogus catalogus = standaardCatalogus();
    // The expected catalogue is the standard one with this cable stored under its own key.
    catalogus.zet(catalogusSleutel(eigen), eigen);
    Json kabels = Json::array();
    kabels.push_back(eigen.toJson());
    // A string at index 1 is not a cable, which produces the "element 1 skipped" note.
    kabels.push_back("geen kabel");
    const TijdelijkBestand catalogusBestand(kabels.dump());

    const Uitvoer u =
        draai({"project", "--at", "2025-03-08T14:05", "--catalog", catalogusBestand.pad(), bestand.pad()});
    ASSERT_EQ(u.status, 0) << u.fout;
    EXPECT_EQ(u.uit, projectRapportTekst(voorbeeldProject(), catalogus, AppLocalizations("nl"), moment));
    EXPECT_NE(u.uit,
              projectRapportTekst(voorbeeldProject(), standaardCatalogus(), AppLocalizations("nl"), moment));
    // The note is the only line on standard error, and the status stays 0.
    EXPECT_EQ(regels(u.fout).size(), 1u) << u.fout;
    EXPECT_NE(u.fout.find("note: catalog element 1 skipped"), std::string::npos) << u.fout;

    // The project file is a JSON object, not an array, so passing it as `--catalog` is refused
    // with status 2 before any report is printed.
    const Uitvoer geenLijst = draai({"project", "--catalog", bestand.pad(), bestand.pad()});
    EXPECT_EQ(geenLijst.status, 2);
    EXPECT_EQ(geenLijst.uit, "");
    EXPECT_EQ(geenLijst.fout, "veltrano-cli: " + bestand.pad() + " is not a JSON array of cables\n");
}

TEST_F(ProjectCommand, UitvoerDieNietGeschrevenKanWordenIsEenFout) {
    // This stream buffer accepts no characters. `overflow` returns eof and `xsputn` reports 0
    // written, so every write to `uit` fails.
    struct VolleSchijf : std::streambuf {
        int overflow(int) override { return traits_type::eof(); }
        std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    };
    VolleSchijf schijf;
    std::ostream uit(&schijf);
    std::istringstream in(projectBestandTekst(voorbeeldProject()));
    std::ostringstream fout;
    // `voerCliUit` is called directly so that the failing output stream can be handed in. With no
    // path, the project is read from `in`.
    EXPECT_EQ(cli::voerCliUit({"project"}, {in, uit, fout}), cli::kStatusSchrijffout);
    EXPECT_EQ(fout.str().rfind("veltrano-cli: cannot write the output", 0), 0u) << fout.str();
    EXPECT_EQ(regels(fout.str()).size(), 1u);
}
