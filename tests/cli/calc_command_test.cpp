/*
 * Runs the calc subcommand end to end through draai, whose Uitvoer carries the exit status, stdout
 * (uit) and stderr (fout). Every expected output is built in process from the same Invoer, using
 * KabelOntwerper over standaardCatalogus and then resultaatNaarJson or berekeningRapportTekst, so
 * the CLI and the library must agree byte for byte. The cases cover input from stdin, "-" or a
 * file, and the json, ndjson and report formats. Unreadable elements give status 1 and usage
 * errors give status 2 with a single stderr line. They also cover catalogues that last for one run
 * only, output that cannot be written, NDJSON detection and line numbering, and an input stream
 * that breaks off.
 */
#include "berekening/ontwerper.h"
#include "berekening/rapport.h"
#include "cli.h"
#include "cli_test_hulp.h"
#include "data/catalogus.h"
#include "l10n/app_localizations.h"
#include "resultaat_json.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

using namespace veltrano;
using namespace veltrano::cli::test;
using veltrano::cli::resultaatNaarJson;

namespace {

// The fixed moment 2025-03-08 14:05 equals the "--at 2025-03-08T14:05" the tests pass, so a report
// built in process carries the same date and time as the one the CLI prints.
const LokaleTijd kMoment = std::chrono::local_days{std::chrono::year{2025} / 3 / 8} + std::chrono::hours{14} +
                           std::chrono::minutes{5};

// Reference result: the same designer and built-in catalogue that calc uses without --catalog, so
// its JSON form is exactly what calc must print for this input.
Resultaten bereken(const Invoer& i) {
    return KabelOntwerper(i, standaardCatalogus()).bereken();
}

// Report text for one input in the given language at kMoment; comparing it with calc --format
// report only holds when the run passes the matching --at.
std::string rapport(const Invoer& i, const char* taal) {
    return berekeningRapportTekst(i, bereken(i), AppLocalizations(taal), kMoment);
}

// Returns the message that Invoer::fromJson throws for an unreadable input, which the batch tests
// expect verbatim in an error entry. If the input reads without a JsonLeesFout, the test is marked
// failed and an empty string comes back.
std::string leesfout(const Json& j) {
    try {
        (void)Invoer::fromJson(j);
    } catch (const JsonLeesFout& e) {
        return e.what();
    }
    ADD_FAILURE() << "expected an unreadable input: " << j.dump();
    return {};
}

// Takes j by value, so the caller's object keeps the key; used to build an input that lacks one
// required key.
Json zonder(Json j, const char* sleutel) {
    j.erase(sleutel);
    return j;
}

// Copy of j with one key set or replaced, for example "legging" given a name no value has.
Json met(Json j, const char* sleutel, Json waarde) {
    j[sleutel] = std::move(waarde);
    return j;
}

// Appends na to voor, building argument lists in the order calc, options, then the optional file
// argument.
std::vector<std::string> metArgumenten(std::vector<std::string> voor, const std::vector<std::string>& na) {
    voor.insert(voor.end(), na.begin(), na.end());
    return voor;
}

// Checks the shape every usage error must have: status 2, nothing on stdout, and stderr holding
// exactly one line that starts with the program prefix. The newline check passes only when the
// first newline is the last character, so "x\n" passes while "x\ny\n" and "x" fail.
void verwachtGebruiksfout(const Uitvoer& u) {
    EXPECT_EQ(u.status, 2);
    EXPECT_EQ(u.uit, "");
    ASSERT_FALSE(u.fout.empty());
    EXPECT_EQ(u.fout.rfind("veltrano-cli: ", 0), 0u) << u.fout;
    EXPECT_EQ(u.fout.find('\n'), u.fout.size() - 1) << "not one line: " << u.fout;
}

} // namespace

// Each input source carries the same single object, and every output format of that object must
// match the in-process reference.
TEST_F(CliTest, EnkelObjectUitElkeBronInElkFormaat) {
    const std::string tekst = Invoer{}.toJson().dump();
    TijdelijkBestand bestand(tekst);
    const Json verwacht = resultaatNaarJson(bereken(Invoer{}));
    // Pins the reference to the default input, so a change in the catalogue or the designer shows
    // up here rather than as mismatches inside the loop.
    ASSERT_EQ(verwacht["kabel"]["naam"], "4 mm² Cu PVC 5×");
    const std::string rapportNl = rapport(Invoer{}, "nl");
    const std::string rapportEn = rapport(Invoer{}, "en");
    // Requiring the Dutch and English reports to differ is what gives the --lang check below its
    // meaning.
    ASSERT_NE(rapportNl, rapportEn);

    struct Bron {
        const char* naam;
        std::vector<std::string> bestand;
        std::string standaardInvoer;
    };
    // For the file source, standard input holds text that is not JSON, so the run can only succeed
    // if the file was read and stdin was left alone.
    for (const Bron& bron : {Bron{"stdin", {}, tekst}, Bron{"streepje", {"-"}, tekst},
                             Bron{"bestand", {bestand.pad()}, "niet gelezen"}}) {
        SCOPED_TRACE(bron.naam);
        // Runs calc with the given options followed by the source's file argument, if it has one,
        // and expects success with nothing on stderr.
        auto draaiMet = [&](std::vector<std::string> opties) {
            const Uitvoer u =
                draai(metArgumenten(metArgumenten({"calc"}, opties), bron.bestand), bron.standaardInvoer);
            EXPECT_EQ(u.status, 0);
            EXPECT_EQ(u.fout, "");
            return u;
        };

        // Without --format the output is the same as with --format json.
        EXPECT_EQ(Json::parse(draaiMet({}).uit), verwacht);
        EXPECT_EQ(Json::parse(draaiMet({"--format", "json"}).uit), verwacht);

        // A single input object gives exactly one NDJSON line.
        const auto ndjson = regels(draaiMet({"--format", "ndjson"}).uit);
        ASSERT_EQ(ndjson.size(), 1u);
        EXPECT_EQ(Json::parse(ndjson[0]), verwacht);

        // Without --lang the report is the Dutch one.
        EXPECT_EQ(draaiMet({"--format", "report", "--at", "2025-03-08T14:05"}).uit, rapportNl);
        EXPECT_EQ(draaiMet({"--format", "report", "--lang", "en", "--at", "2025-03-08T14:05"}).uit,
                  rapportEn);
    }
}

// --at appears in the report as day-month-year with two blanks before the time, so
// 2024-02-29T09:07 shows as "29-02-2024  09:07". A leap day must be accepted, and a single object
// gets no form feed, since the separator belongs to arrays only.
TEST_F(CliTest, RapportDraagtDeGegevenDatum) {
    const std::string tekst = Invoer{}.toJson().dump();
    const Uitvoer u = draai({"calc", "--format", "report", "--at", "2024-02-29T09:07"}, tekst);
    ASSERT_EQ(u.status, 0);
    EXPECT_NE(u.uit.find("29-02-2024  09:07"), std::string::npos) << u.uit;
    EXPECT_EQ(u.uit.find('\f'), std::string::npos) << "a single report has no form feed";
}

// An element that fromJson rejects becomes {"error": reason} in its own place and the others are
// still calculated in order. The run then ends with status 1 while stderr stays empty.
TEST_F(CliTest, ArrayMetOnleesbareElementenBerekentDeRest) {
    const Invoer licht{};
    const Invoer zwaar = Invoer{}.copyWith({.stroomA = 63});
    const Json zonderDiepte = zonder(Invoer{}.toJson(), "diepteM");
    // The reasons are taken from fromJson itself, so the CLI is held to the library's wording
    // rather than to a copied string.
    const std::string reden1 = leesfout(zonderDiepte);
    const std::string reden2 = leesfout(Json(42));
    ASSERT_NE(reden1.find("diepteM"), std::string::npos) << reden1;
    const std::string tekst = Json::array({licht.toJson(), zonderDiepte, 42, zwaar.toJson()}).dump();

    const Json verwacht = Json::array({resultaatNaarJson(bereken(licht)),
                                       {{"error", reden1}},
                                       {{"error", reden2}},
                                       resultaatNaarJson(bereken(zwaar))});
    // Requiring the light and the heavy input to give different results is what proves the output
    // keeps the elements' order.
    ASSERT_NE(verwacht[0], verwacht[3]);

    const Uitvoer json = draai({"calc"}, tekst);
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.fout, "");
    EXPECT_EQ(Json::parse(json.uit), verwacht);

    const Uitvoer ndjson = draai({"calc", "--format", "ndjson"}, tekst);
    EXPECT_EQ(ndjson.status, 1);
    const auto lijnen = regels(ndjson.uit);
    ASSERT_EQ(lijnen.size(), 4u);
    for (std::size_t i = 0; i < lijnen.size(); ++i)
        EXPECT_EQ(Json::parse(lijnen[i]), verwacht[i]) << i;

    const Uitvoer tekstrapport = draai({"calc", "--format", "report", "--at", "2025-03-08T14:05"}, tekst);
    EXPECT_EQ(tekstrapport.status, 1);
    // In the report every entry, whether a result or an "error: " line, is followed by "\f\n", the
    // last one included, so four elements give four form feeds.
    EXPECT_EQ(tekstrapport.uit, rapport(licht, "nl") + "\f\n" + "error: " + reden1 + "\n\f\n" +
                                    "error: " + reden2 + "\n\f\n" + rapport(zwaar, "nl") + "\f\n");
}

TEST_F(CliTest, ArrayZonderFoutenGeeftStatusNul) {
    const Invoer licht{};
    const Invoer zwaar = Invoer{}.copyWith({.stroomA = 63, .lengteM = 400}); // fails its voltage drop check
    // Guards the premise: if this input passed its checks, the status 0 below would prove nothing
    // about failed verdicts.
    ASSERT_FALSE(bereken(zwaar).voldoet);
    const std::string tekst = Json::array({licht.toJson(), zwaar.toJson()}).dump();

    const Uitvoer json = draai({"calc"}, tekst);
    EXPECT_EQ(json.status, 0) << "a failed verdict is not a failed run";
    EXPECT_EQ(Json::parse(json.uit),
              Json::array({resultaatNaarJson(bereken(licht)), resultaatNaarJson(bereken(zwaar))}));

    const Uitvoer tekstrapport = draai({"calc", "--format", "report", "--at", "2025-03-08T14:05"}, tekst);
    EXPECT_EQ(tekstrapport.status, 0);
    EXPECT_EQ(tekstrapport.uit, rapport(licht, "nl") + "\f\n" + rapport(zwaar, "nl") + "\f\n");

    struct Leeg {
        const char* formaat;
        const char* uit;
    };
    // An empty array is no error: json prints "[]" and a newline, while ndjson and report print
    // nothing, all with status 0.
    for (const Leeg& l : {Leeg{"json", "[]\n"}, Leeg{"ndjson", ""}, Leeg{"report", ""}}) {
        const Uitvoer u = draai({"calc", "--format", l.formaat}, "[]");
        EXPECT_EQ(u.status, 0) << l.formaat;
        EXPECT_EQ(u.uit, l.uit) << l.formaat;
    }
}

TEST_F(CliTest, GebruiksfoutenGevenStatusTweeEnEenRegel) {
    const std::string goed = Invoer{}.toJson().dump();
    TijdelijkBestand geenArray(R"({"naam": "los"})");
    TijdelijkBestand geenJson("[{");
    TijdelijkBestand legeArray("[]");
    // A path inside a directory assumed not to exist, so opening it fails both as input and as a
    // catalogue.
    const std::string ontbrekend =
        (std::filesystem::temp_directory_path() / "veltrano-bestaat-niet" / "x.json").string();
    struct Geval {
        const char* naam;
        std::vector<std::string> argumenten;
        std::string standaardInvoer;
        std::string inMelding; // the message names what is wrong
    };
    // 1e309 exceeds the largest double, so the reader reports it as too large. It starts at column
    // 32 of this text, after the 31 characters of [{"naam": "x", "doorsnedemm2": .
    TijdelijkBestand groteKabel(R"([{"naam": "x", "doorsnedemm2": 1e309}])");
    const std::string map = std::filesystem::temp_directory_path().string();
    Json groteStroom = Invoer{}.toJson();
    // Dumps the default input with an indent of one and replaces the four characters of its
    // stroomA value, "32.0", with 4e400. The value begins 11 characters after the start of
    // "stroomA": (a quote, seven letters, a quote, a colon, a blank), which with the one-blank
    // indent puts it at column 13.
    const std::string grootGetal = [&] {
        std::string t = groteStroom.dump(1);
        return t.replace(t.find("\"stroomA\": ") + 11, std::string("32.0").size(), "4e400");
    }();
    // Positions are part of the messages: the 513th of the 100001 open brackets trips the nesting
    // limit, at column 513. NUL bytes after a valid object are named as such, and two concatenated
    // objects or empty input are not JSON. A good catalogue with bad input still fails on the
    // input, and --at must be a real minute written exactly as YYYY-MM-DDTHH:MM.
    const std::vector<Geval> gevallen{
        {"getal te groot",
         {"calc"},
         "1e309",
         "standard input cannot be read: number too large (1e309) at line 1, column 1"},
        {"getal te groot in sleutel", {"calc"}, grootGetal, "number too large (4e400) at line 4, column 13"},
        {"catalogus met te groot getal",
         {"calc", "--catalog", groteKabel.pad()},
         goed,
         groteKabel.pad() + " cannot be read: number too large (1e309) at line 1, column 32"},
        {"te diep genest",
         {"calc"},
         "[" + std::string(100000, '['),
         "nested deeper than 512 levels at line 1, column 513"},
        {"NUL na de JSON", {"calc"}, goed + std::string(2, '\0'), "not JSON: NUL byte"},
        {"map als invoer", {"calc", map}, goed, "cannot read " + map + ": Is a directory"},
        {"map als catalogus", {"calc", "--catalog", map}, goed, "cannot read " + map + ": Is a directory"},
        {"lege catalogusnaam", {"calc", "--catalog", ""}, goed, "--catalog"},
        {"geen JSON", {"calc"}, "{\"systeem\": ", "not JSON"},
        {"lege invoer", {"calc"}, "", "not JSON"},
        {"twee waarden", {"calc"}, goed + goed, "not JSON"},
        {"getal bovenaan", {"calc"}, "42", "object or an array"},
        {"object mist sleutel", {"calc"}, zonder(Invoer{}.toJson(), "systeem").dump(), "systeem"},
        {"onbekende legging", {"calc"}, met(Invoer{}.toJson(), "legging", "x9").dump(), "legging"},
        {"bestand ontbreekt", {"calc", ontbrekend}, goed, ontbrekend},
        {"catalogus ontbreekt", {"calc", "--catalog", ontbrekend}, goed, ontbrekend},
        {"catalogus geen array", {"calc", "--catalog", geenArray.pad()}, goed, "array"},
        {"catalogus geen JSON", {"calc", "--catalog", geenJson.pad()}, goed, "not JSON"},
        {"catalogus goed, invoer fout", {"calc", "--catalog", legeArray.pad()}, "nee", "not JSON"},
        {"datum bestaat niet", {"calc", "--at", "2025-02-29T10:00"}, goed, "--at"},
        {"uur 24", {"calc", "--at", "2025-03-08T24:00"}, goed, "--at"},
        {"spatie in plaats van T", {"calc", "--at", "2025-03-08 14:05"}, goed, "--at"},
        {"met seconden", {"calc", "--at", "2025-03-08T14:05:00"}, goed, "--at"},
        {"korte maand", {"calc", "--at", "2025-3-08T14:05"}, goed, "--at"},
        {"onbekend formaat", {"calc", "--format", "xml"}, goed, "--format"},
        {"onbekende taal", {"calc", "--lang", "de"}, goed, "--lang"},
        {"onbekende optie", {"calc", "--snel"}, goed, "--snel"},
        {"twee bestanden", {"calc", "a.json", "b.json"}, goed, "b.json"},
        {"geen opdracht", {}, goed, "subcommand"},
        {"onbekende opdracht", {"bereken"}, goed, "bereken"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Uitvoer u = draai(g.argumenten, g.standaardInvoer);
        verwachtGebruiksfout(u);
        EXPECT_NE(u.fout.find(g.inMelding), std::string::npos) << u.fout;
    }
}

// An EPR input finds no cable in the built-in catalogue, so any cable chosen here must come from
// the file given with --catalog.
TEST_F(CliTest, CatalogusVoegtEigenKabelsToeVoorDezeRun) {
    const Invoer epr = Invoer{}.copyWith({.isolatie = Isolatiemateriaal::epr});
    ASSERT_FALSE(bereken(epr).kabel) << "the built-in catalogue has no EPR cables";

    // Builds a five-core copper EPR cable. Its resistance is 18.1 divided by the cross-section, so
    // 4 mm² gives 4.525 per km, and izE is izC times 1.25, so izC 40 gives 50.
    auto eprKabel = [](const char* naam, double doorsnede, double izC) {
        KabelSpec k;
        k.naam = naam;
        k.doorsnedemm2 = doorsnede;
        k.aantalAders = 5;
        k.geleider = Geleidermateriaal::koper;
        k.isolatie = Isolatiemateriaal::epr;
        k.buitendiameter = 12;
        k.rAcPerKm20C = 18.1 / doorsnede;
        k.xAcPerKm = 0.08;
        k.izC = izC;
        k.izE = izC * 1.25;
        return k.toJson();
    };
    // The later 4 mm² cable replaces the earlier one, which alone would be too small for 32 A and leave
    // the choice to 6 mm². The element without izC is skipped; the Cu PVC 4 mm² override is used by nobody
    // here and must not outlive the run.
    KabelSpec override = *standaardCatalogus().zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 4, 5});
    override.naam = "eigen 4 mm² PVC";
    override.izC = 99;
    const Json kabels =
        Json::array({zonder(eprKabel("zonder izC", 2.5, 30), "izC"), eprKabel("eerste", 4, 20),
                     eprKabel("EPR 6", 6, 45), override.toJson(), eprKabel("tweede", 4, 40)});
    TijdelijkBestand catalogus(kabels.dump());

    const Uitvoer u = draai({"calc", "--catalog", catalogus.pad()}, epr.toJson().dump());
    EXPECT_EQ(u.status, 0);
    const Json r = Json::parse(u.uit);
    // The second 4 mm² EPR entry, with izC 40, must be the cable chosen, and iz0 carries its izC.
    ASSERT_TRUE(r["kabel"].is_object()) << u.uit;
    EXPECT_EQ(r["kabel"]["naam"], "tweede");
    EXPECT_EQ(r["kabel"]["isolatie"], "epr");
    EXPECT_EQ(r["iz0"], 40.0);
    // The skipped element is mentioned on stderr, once, by its position.
    const auto meldingen = regels(u.fout);
    // Exactly one stderr line, for the element without izC, and the run still ends with status 0.
    ASSERT_EQ(meldingen.size(), 1u) << u.fout;
    EXPECT_NE(meldingen[0].find("element 0"), std::string::npos);
    EXPECT_NE(meldingen[0].find("izC"), std::string::npos);

    // The custom cables belong to that run only.
    EXPECT_FALSE(bereken(epr).kabel);
    EXPECT_EQ(standaardCatalogus().zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 4, 5})->izC, 32);
    const Uitvoer zonder = draai({"calc"}, epr.toJson().dump());
    EXPECT_EQ(zonder.status, 0);
    EXPECT_TRUE(Json::parse(zonder.uit)["kabel"].is_null()) << zonder.uit;
}

TEST_F(CliTest, NietEindigeStroomWordtNullInDeUitvoer) {
    // For this input the expected stroomTotaal is null; the test name calls it a non-finite
    // current, which a JSON number cannot represent.
    const Invoer i = Invoer{}.copyWith({.vermogenW = 10000, .cosPhi = 0});
    const Uitvoer u = draai({"calc", "--format", "ndjson"}, i.toJson().dump());
    EXPECT_EQ(u.status, 0);
    const auto lijnen = regels(u.uit);
    ASSERT_EQ(lijnen.size(), 1u);
    const Json r = Json::parse(lijnen[0]);
    EXPECT_TRUE(r["stroomTotaal"].is_null());
    // The whole line must equal resultaatNaarJson's form, so the CLI writes the same null as the
    // library conversion.
    EXPECT_EQ(r, resultaatNaarJson(bereken(i)));
}

TEST_F(CliTest, HulpNoemtElkeOptie) {
    const Uitvoer u = draai({"calc", "--help"});
    EXPECT_EQ(u.status, 0);
    EXPECT_EQ(u.fout, "");
    // calc --help must name every option and the CSV topics, and the general --help must mention
    // calc, both with status 0.
    for (const char* optie : {"--format", "--input-format", "--lang", "--at", "--catalog", "FILE", "ndjson",
                              "error: ", "Blank lines are skipped", "csv", "naam", "bundel.nHorizontaal",
                              "examples/kabelstaat.csv", "row number"}) {
        EXPECT_NE(u.uit.find(optie), std::string::npos) << optie;
    }
    const Uitvoer algemeen = draai({"--help"});
    EXPECT_EQ(algemeen.status, 0);
    EXPECT_NE(algemeen.uit.find("calc"), std::string::npos);
}

TEST(Voorbeeld, StandaardInvoerBestandIsDeStandaardInvoer) {
    // The example file under VELTRANO_BRONMAP must parse to exactly the default Invoer's JSON, so
    // it stays in step with Invoer's defaults.
    std::ifstream f(std::string(VELTRANO_BRONMAP) + "/examples/standaard-invoer.json");
    ASSERT_TRUE(f) << "examples/standaard-invoer.json is missing";
    const Json j = Json::parse(std::string(std::istreambuf_iterator<char>(f), {}));
    EXPECT_EQ(j, Invoer{}.toJson());
}

// A script must learn that its results were lost: every command (and the help) fails when its
// output cannot be written.
TEST_F(CliTest, UitvoerDieNietGeschrevenKanWordenIsEenFout) {
    // A stream buffer that accepts nothing: overflow returns eof for a single character and xsputn
    // reports zero characters written. Every write through the ostream therefore fails and sets
    // its badbit.
    struct VolleSchijf : std::streambuf {
        int overflow(int) override { return traits_type::eof(); }
        std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    };
    const std::string invoer = Invoer{}.toJson().dump();
    const std::string netwerk = R"({"id":"1","naam":"n","nodes":[]})";
    struct Geval {
        std::vector<std::string> argumenten;
        std::string standaardInvoer;
    };
    const Geval gevallen[] = {
        {{"calc"}, invoer},     {{"calc", "--format", "report"}, "[" + invoer + "]"},
        {{"network"}, netwerk}, {{"calc", "--help"}, ""},
        {{"--version"}, ""},
    };
    for (const Geval& g : gevallen) {
        // Trace label from the first and last argument; for one-argument cases both are the same
        // word.
        SCOPED_TRACE(g.argumenten.front() + " " + g.argumenten.back());
        VolleSchijf schijf;
        std::ostream uit(&schijf);
        std::istringstream in(g.standaardInvoer);
        std::ostringstream fout;
        // voerCliUit is called directly so it receives this failing output stream. It must return
        // kStatusSchrijffout, and stderr, which still works, must hold one line starting with the
        // write error.
        EXPECT_EQ(cli::voerCliUit(g.argumenten, {in, uit, fout}), cli::kStatusSchrijffout);
        EXPECT_EQ(fout.str().rfind("veltrano-cli: cannot write the output", 0), 0u) << fout.str();
        EXPECT_EQ(fout.str().find('\n'), fout.str().size() - 1) << fout.str();
    }
}

// NDJSON: a line that is not JSON, or beyond the reader's limits, gives its error entry with its line
// number, counted with the blank lines, which are skipped; the other lines are still calculated.
TEST_F(CliTest, NdjsonRegelsDieGeenJsonZijnGevenHunFout) {
    const Invoer licht{};
    const Invoer zwaar = Invoer{}.copyWith({.stroomA = 63});
    const std::string tekst = licht.toJson().dump() + "\n\n{x\n" + zwaar.toJson().dump() + "\r\n  \n[1,\n" +
                              "{\"a\": 1e999}\n" + std::string(600, '[') + std::string(600, ']') + "\n" +
                              std::string("{\0}", 3) + "\n" + zonder(licht.toJson(), "diepteM").dump();
    const Json verwacht = Json::array(
        {resultaatNaarJson(bereken(licht)),
         {{"error",
           "not JSON: parse error at line 3, column 2: syntax error while parsing object key - invalid "
           "literal; last read: '{x'; expected string literal"}},
         resultaatNaarJson(bereken(zwaar)),
         {{"error",
           "not JSON: parse error at line 6, column 4: syntax error while parsing value - unexpected end "
           "of input; expected '[', '{', or a literal"}},
         {{"error", "cannot be read: number too large (1e999) at line 7, column 7"}},
         {{"error", "cannot be read: nested deeper than 512 levels at line 8, column 513"}},
         {{"error", "not JSON: NUL byte at line 9, column 2"}},
         {{"error", leesfout(zonder(licht.toJson(), "diepteM"))}}});
    // With auto the first line holds one whole object and more text follows, so both settings must
    // read NDJSON. The default json output then wraps the same eight entries in an array.
    for (const char* formaat : {"auto", "ndjson"}) {
        SCOPED_TRACE(formaat);
        const Uitvoer u = draai({"calc", "--format", "ndjson", "--input-format", formaat}, tekst);
        EXPECT_EQ(u.status, 1);
        EXPECT_EQ(u.fout, "");
        const auto lijnen = regels(u.uit);
        ASSERT_EQ(lijnen.size(), verwacht.size()) << u.uit;
        for (std::size_t i = 0; i < lijnen.size(); ++i)
            EXPECT_EQ(Json::parse(lijnen[i]), verwacht[i]) << i;
        const Uitvoer json = draai({"calc", "--input-format", formaat}, tekst);
        EXPECT_EQ(json.status, 1);
        EXPECT_EQ(Json::parse(json.uit), verwacht);
    }
}

// Which texts are NDJSON: with --input-format auto, the first line holds one whole object and more
// text follows; every other text is read as one JSON text, as it always was.
TEST_F(CliTest, InvoerFormaatHerkendUitDeEersteRegel) {
    const std::string a = Invoer{}.toJson().dump();
    const std::string b = Invoer{}.copyWith({.stroomA = 63}).toJson().dump();
    // The indented dump spans several lines, so its first line never holds a whole object.
    const std::string ingesprongen = Invoer{}.toJson().dump(2);
    // What the json output is for one object read as plain JSON: an indent of two and a trailing
    // newline.
    const std::string eenResultaat = resultaatNaarJson(bereken(Invoer{})).dump(2) + "\n";
    struct Geval {
        const char* naam;
        std::string invoerFormaat;
        std::string tekst;
        int status;
        std::size_t resultaten; // array elements of the json output; 0: one object, not an array
        std::string inMelding = "";
    };
    // Under auto, a text whose first line is not exactly one whole object is read as one JSON
    // text, so two indented objects or text after an object are usage errors. Under ndjson every
    // unreadable line becomes an error entry, so an indented object gives one entry per line and
    // status 1.
    const Geval gevallen[] = {
        {"twee regels", "auto", a + "\n" + b + "\n", 0, 2},
        {"lege regels ervoor en ertussen", "auto", "\n \n" + a + "\n\n\n" + b, 0, 2},
        {"een object op een regel", "auto", a + "\n\n  \n", 0, 0},
        {"een ingesprongen object", "auto", ingesprongen, 0, 0},
        {"twee ingesprongen objecten", "auto", ingesprongen + "\n" + ingesprongen, 2, 0, "is not JSON"},
        {"twee objecten op een regel", "auto", a + b + "\n" + b, 2, 0, "is not JSON"},
        {"een object met tekst erna op de regel", "auto", a + " x\n" + b, 2, 0, "is not JSON"},
        {"array", "auto", "[" + a + "]\n", 0, 1},
        {"tweede regel geen object", "auto", a + "\n[" + b + "]\n", 1, 2},
        {"json: regels zijn een fout", "json", a + "\n" + b + "\n", 2, 0, "is not JSON"},
        {"json: een object", "json", a, 0, 0},
        {"ndjson: een regel", "ndjson", a, 0, 1},
        {"ndjson: niets", "ndjson", "", 0, 0},
        {"ndjson: alleen lege regels", "ndjson", "\n \n\r\n", 0, 0},
        {"ndjson: een array is een onleesbare regel", "ndjson", "[" + a + "]", 1, 1},
        {"ndjson: een ingesprongen object", "ndjson", ingesprongen, 1, regels(ingesprongen).size()},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Uitvoer u = draai({"calc", "--input-format", g.invoerFormaat}, g.tekst);
        EXPECT_EQ(u.status, g.status) << u.fout;
        if (g.status == 2) {
            verwachtGebruiksfout(u);
            EXPECT_NE(u.fout.find(g.inMelding), std::string::npos) << u.fout;
            continue;
        }
        EXPECT_EQ(u.fout, "");
        // Only a single object read as JSON prints the bare result; ndjson input always prints an
        // array, even with zero or one entry.
        if (g.resultaten == 0 && g.invoerFormaat != "ndjson") {
            EXPECT_EQ(u.uit, eenResultaat);
        } else {
            const Json r = Json::parse(u.uit);
            ASSERT_TRUE(r.is_array()) << u.uit;
            EXPECT_EQ(r.size(), g.resultaten);
        }
    }
}

// A stream that gives its text and then fails, as a disk or a pipe can.
class BrekendeInvoer : public std::streambuf {
public:
    // The whole text becomes the get area at once, so reads are served from it without calling
    // underflow until it is used up.
    explicit BrekendeInvoer(std::string tekst) : tekst_(std::move(tekst)) {
        setg(tekst_.data(), tekst_.data(), tekst_.data() + tekst_.size());
    }

protected:
    // Reached only once the get area is exhausted; throwing here instead of returning eof makes
    // the next read fail rather than end normally.
    int_type underflow() override { throw std::ios_base::failure("device gone"); }

private:
    // Owns the characters that the get-area pointers set in the constructor point into.
    std::string tekst_;
};

// NDJSON is calculated as it comes: when the input breaks off, the results so far stay written, and
// the run still ends as a read failure.
TEST_F(CliTest, NdjsonDatAfbreektHoudtDeResultatenTotDan) {
    const std::string a = Invoer{}.toJson().dump();
    BrekendeInvoer bron(a + "\n" + a + "\n");
    std::istream in(&bron);
    std::ostringstream uit, fout;
    // Both lines are complete before the break, so each must already be calculated and written
    // when the read fails.
    const int status =
        cli::voerCliUit({"calc", "--format", "ndjson", "--input-format", "ndjson"}, {in, uit, fout});
    // The broken input ends the run as a read failure with status 2, not as a batch with errors,
    // and stderr holds one line naming standard input.
    EXPECT_EQ(status, 2);
    EXPECT_EQ(regels(uit.str()).size(), 2u) << uit.str();
    EXPECT_EQ(fout.str().rfind("veltrano-cli: cannot read standard input", 0), 0u) << fout.str();
    EXPECT_EQ(fout.str().find('\n'), fout.str().size() - 1) << fout.str();
}
