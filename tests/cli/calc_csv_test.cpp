// veltrano-cli calc with cable schedules: CSV in (a header row of input keys, one circuit per row) and
// --format csv out (one row per circuit, for a spreadsheet).

#include "berekening/ontwerper.h"
#include "berekening/rapport.h"
#include "cli_test_hulp.h"
#include "csv_lezer.h"
#include "csv_schrijver.h"
#include "data/catalogus.h"
#include "invoer_corpus.h"
#include "invoer_lezer.h"
#include "kabelstaat.h"
#include "l10n/app_localizations.h"
#include "models/invoer.h"
#include "resultaat_csv.h"
#include "resultaat_json.h"
#include "util/getal_invoer.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

using namespace veltrano;
using namespace veltrano::cli::test;

namespace {

// Header written by --format csv in Dutch; every record, this one included, ends in CR LF, and
// each row fills or leaves empty these eight columns.
constexpr const char* kKopNl =
    "Naam,Kabel,I_z (A),ΔU (%),Geleidertemperatuur (°C),Kortsluiting,Oordeel,Meldingen\r\n";
// The English header for --lang en, with the same columns in the same order.
constexpr const char* kKopEn =
    "Name,Cable,I_z (A),ΔU (%),Conductor temperature (°C),Short circuit,Verdict,Messages\r\n";

// Same moment as the --at the tests pass, so in-process reports match the CLI's.
const LokaleTijd kMoment = std::chrono::local_days{std::chrono::year{2025} / 3 / 8} + std::chrono::hours{14} +
                           std::chrono::minutes{5};

// Reference calculation with the built-in catalogue, as calc does without --catalog.
Resultaten bereken(const Invoer& i) {
    return KabelOntwerper(i, standaardCatalogus()).bereken();
}

// The row calc writes for a circuit, by the writer whose exact output the tests below hold.
std::string csvRij(const std::string& naam, const Invoer& i) {
    std::string uit;
    // schrijfCsvResultaat appends one record to uit; Dutch matches calc run without --lang.
    cli::schrijfCsvResultaat(uit, naam, bereken(i), AppLocalizations("nl"));
    return uit;
}

std::string ndjsonRegel(const Invoer& i) {
    // The line --format ndjson prints for one input: its compact JSON and a newline.
    return cli::resultaatNaarJson(bereken(i)).dump() + "\n";
}

// A result or error entry of a row of a schedule with a naam column: the key "naam" after the others.
Json metNaam(Json j, const std::string& naam) {
    j["naam"] = naam;
    return j;
}

// The records of a CSV text, separated by what its first record holds most.
std::vector<std::vector<std::string>> records(const std::string& tekst) {
    std::istringstream in(tekst);
    // The reader is named "-" and fed from the string, and CsvLezer takes its records from it.
    cli::InvoerLezer lezer("-", in);
    cli::CsvLezer csv(lezer);
    // The separator is chosen from the header before any record is read, so output with commas and
    // output with semicolons both read back.
    csv.scheidingUitKop();
    std::vector<std::vector<std::string>> uit;
    while (csv.volgende()) {
        // Every record must be well formed; a bad quote or a wrong cell count fails the test at
        // that record.
        EXPECT_EQ(csv.vorm(), cli::CsvLezer::Vorm::goed);
        uit.emplace_back(csv.cellen().begin(), csv.cellen().end());
    }
    return uit;
}

} // namespace

// The whole output for the default circuit, given in every input form.
TEST_F(CliTest, CsvUitvoerVanDeStandaardInvoer) {
    // The default input gives an empty name cell, the 4 mm² cable and no messages, so the last
    // cell is empty as well.
    const std::string rij =
        ",4 mm² Cu PVC 5×,32.0,1.9577443862375334,42.73477617380218,niet uitgevoerd,VOLDOET,\r\n";
    const std::string rijEn =
        ",4 mm² Cu PVC 5×,32.0,1.9577443862375334,42.73477617380218,not performed,PASSES,\r\n";
    // The numbers are the ones the JSON output gives.
    const Json r = cli::resultaatNaarJson(bereken(Invoer{}));
    // The three number cells are the JSON dumps of iz, deltaUPct and tGeleider, so 32.0 keeps its
    // decimal point in the CSV.
    EXPECT_EQ(r["iz"].dump() + "," + r["deltaUPct"].dump() + "," + r["tGeleider"].dump(),
              "32.0,1.9577443862375334,42.73477617380218");

    const std::string object = Invoer{}.toJson().dump(2);
    const std::string regel = Invoer{}.toJson().dump();
    struct Geval {
        const char* naam;
        std::vector<std::string> argumenten;
        std::string invoer;
        std::string verwacht;
    };
    // Every input form of the default circuit gives the same row per circuit. A CSV naam with a
    // comma and doubled quotes comes back quoted exactly as it came in, and a header alone gives
    // only the header.
    const Geval gevallen[] = {
        {"object", {}, object, kKopNl + rij},
        {"object, English", {"--lang", "en"}, object, kKopEn + rijEn},
        {"array", {}, "[" + regel + "," + regel + "]", kKopNl + rij + rij},
        {"empty array", {}, "[]", kKopNl},
        {"NDJSON", {}, regel + "\n" + regel + "\n", kKopNl + rij + rij},
        {"CSV with only names",
         {"--input-format", "csv"},
         "naam\nStandaard\n\"Twee, \"\"b\"\"\"\n",
         kKopNl + ("Standaard" + rij) + ("\"Twee, \"\"b\"\"\"" + rij)},
        {"CSV, only a header", {"--input-format", "csv"}, "naam\r\n", kKopNl},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::vector<std::string> a{"calc", "--format", "csv"};
        a.insert(a.end(), g.argumenten.begin(), g.argumenten.end());
        const Uitvoer u = draai(a, g.invoer);
        EXPECT_EQ(u.status, 0);
        EXPECT_EQ(u.fout, "");
        EXPECT_EQ(u.uit, g.verwacht);
    }
}

// --csv-locale nl: a byte order mark, semicolons and decimal commas; en is the default, byte for byte.
TEST_F(CliTest, CsvUitvoerVoorEenNederlandseSpreadsheet) {
    const std::string object = Invoer{}.toJson().dump();
    const Uitvoer nl = draai({"calc", "--format", "csv", "--csv-locale", "nl"}, object);
    EXPECT_EQ(nl.status, 0);
    EXPECT_EQ(nl.fout, "");
    // With nl, 32.0 becomes 32,0 and 1.9577443862375334 becomes 1,9577443862375334, while the
    // cells are split by semicolons.
    EXPECT_EQ(nl.uit,
              "\xEF\xBB\xBF"
              "Naam;Kabel;I_z (A);ΔU (%);Geleidertemperatuur (°C);Kortsluiting;Oordeel;Meldingen\r\n"
              ";4 mm² Cu PVC 5×;32,0;1,9577443862375334;42,73477617380218;niet uitgevoerd;VOLDOET;\r\n");
    // en is byte for byte the default, and the default starts with the header itself, so it has no
    // byte order mark.
    const Uitvoer standaard = draai({"calc", "--format", "csv"}, object);
    EXPECT_EQ(draai({"calc", "--format", "csv", "--csv-locale", "en"}, object).uit, standaard.uit);
    EXPECT_EQ(standaard.uit.rfind(kKopNl, 0), 0u) << "no byte order mark by default";
    // Other formats do not change.
    for (const char* formaat : {"json", "ndjson", "report"}) {
        SCOPED_TRACE(formaat);
        const std::vector<std::string> a{"calc", "--format", formaat, "--at", "2025-03-08T14:05"};
        std::vector<std::string> metNl = a;
        metNl.insert(metNl.end(), {"--csv-locale", "nl"});
        EXPECT_EQ(draai(metNl, object).uit, draai(a, object).uit);
    }
    // An unknown locale is a usage error naming the option.
    const Uitvoer fout = draai({"calc", "--format", "csv", "--csv-locale", "de"}, object);
    EXPECT_EQ(fout.status, 2);
    EXPECT_NE(fout.fout.find("--csv-locale"), std::string::npos) << fout.fout;
}

// A varied batch written for a Dutch spreadsheet reads back, with the project's own reader, as the
// same cells as the default output: the numbers with a comma and the same value, the texts equal.
TEST_F(CliTest, NederlandseCsvLeestTerugAlsDeStandaard) {
    bench::Toeval t(30);
    Json array = Json::array();
    for (int i = 0; i < 150; ++i)
        array.push_back(bench::gevarieerdeInvoer(t));
    // The same 150 inputs are calculated three ways: csv by default, csv with nl, and json as the
    // source of the exact numbers.
    const Uitvoer en = draai({"calc", "--format", "csv"}, array.dump());
    const Uitvoer nl = draai({"calc", "--format", "csv", "--csv-locale", "nl"}, array.dump());
    const Uitvoer json = draai({"calc"}, array.dump());
    const auto rijenEn = records(en.uit);
    const auto rijenNl = records(nl.uit);
    const Json resultaten = Json::parse(json.uit);
    // 150 rows plus the header.
    ASSERT_EQ(rijenEn.size(), 151u);
    ASSERT_EQ(rijenNl.size(), rijenEn.size());
    // The headers are equal, so the locale changes neither the column names nor their quoting.
    EXPECT_EQ(rijenNl[0], rijenEn[0]);
    std::size_t getallen = 0;
    for (std::size_t r = 1; r < rijenEn.size(); ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(rijenNl[r].size(), 8u);
        const Json& j = resultaten[r - 1];
        for (std::size_t k = 0; k < 8; ++k) {
            // Columns 2 to 4 are I_z, ΔU and the conductor temperature; an empty cell there, a row
            // without a cable, is compared as text like every other column.
            const bool getal = k >= 2 && k <= 4 && !rijenEn[r][k].empty();
            if (!getal) {
                EXPECT_EQ(rijenNl[r][k], rijenEn[r][k]);
                continue;
            }
            ++getallen;
            // A Dutch number holds no point, and leesGetal must read the comma form back to
            // exactly the JSON double, so the writing loses no digits.
            EXPECT_EQ(rijenNl[r][k].find('.'), std::string::npos) << rijenNl[r][k];
            const auto w = leesGetal(rijenNl[r][k]);
            ASSERT_TRUE(w.has_value()) << rijenNl[r][k];
            // Column 2 maps to iz, 3 to deltaUPct and 4 to tGeleider; r - 1 skips the header row.
            EXPECT_EQ(*w, j[k == 2 ? "iz" : k == 3 ? "deltaUPct" : "tGeleider"].get<double>());
        }
    }
    // Requires many number cells, so the comma form was really exercised.
    EXPECT_GT(getallen, 150u) << "many rows have a cable";
}

// Names and cable names that a spreadsheet would run as a formula get an apostrophe in the csv output
// only; a negative number (here a conductor temperature below zero) stays a number. JSON, NDJSON and
// the report keep every text as it is.
TEST_F(CliTest, CsvUitvoerNeutraliseertFormules) {
    // The custom catalogue's only cable is the Cu PVC 1.5 mm² five-core entry renamed to start
    // with a minus sign, so the cable cell must be neutralised too.
    KabelSpec eigen = *standaardCatalogus().zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 1.5, 5});
    eigen.naam = "-Eigen 1,5";
    TijdelijkBestand catalogus(Json::array({eigen.toJson()}).dump());
    // The header is row 1. Row 2 is "-5" at -25 °C with 1 A over 1 m, row 3 a HYPERLINK formula,
    // and row 5 "@A1". Row 4, "+31", has stroomA "veel"; it is the only error and makes the status
    // 1. Empty cells keep the defaults.
    const std::string schema = "naam,omgevingstempC,stroomA,lengteM\n"
                               "-5,-25,1,1\n"
                               "\"=HYPERLINK(\"\"http://x\"\")\",,,\n"
                               "+31,,veel,\n"
                               "@A1,,,\n";
    // Mirrors row 2, giving the sub-zero conductor temperature that its fifth cell must show.
    const Invoer koud = Invoer{}.copyWith({.stroomA = 1, .lengteM = 1, .omgevingstempC = -25});
    const Resultaten r = bereken(koud);
    ASSERT_LT(r.tGeleider, 0);
    const std::vector<std::string> a{"calc",      "--input-format", "csv",
                                     "--catalog", catalogus.pad(),  "--format"};
    auto met = [&](const char* formaat) {
        std::vector<std::string> b = a;
        b.push_back(formaat);
        return draai(b, schema);
    };
    const Uitvoer csv = met("csv");
    EXPECT_EQ(csv.status, 1);
    const auto rijen = records(csv.uit);
    ASSERT_EQ(rijen.size(), 5u);
    EXPECT_EQ(rijen[1][0], "'-5");
    EXPECT_EQ(rijen[1][1], "'-Eigen 1,5");
    // The temperature cell is the plain JSON text of the negative number, with no apostrophe.
    EXPECT_EQ(rijen[1][4], Json(r.tGeleider).dump()) << "a number, not neutralised";
    EXPECT_EQ(rijen[1][4].front(), '-');
    EXPECT_EQ(rijen[2][0], "'=HYPERLINK(\"http://x\")");
    EXPECT_EQ(rijen[3][0], "'+31");
    // The error names row 4, counting the header as row 1.
    EXPECT_EQ(rijen[3][7], "row 4: key \"stroomA\" must be a number");
    EXPECT_EQ(rijen[4][0], "'@A1");
    // With nl the separator becomes a semicolon, but the apostrophes stay.
    EXPECT_NE(draai({"calc", "--input-format", "csv", "--catalog", catalogus.pad(), "--format", "csv",
                     "--csv-locale", "nl"},
                    schema)
                  .uit.find("\r\n'-5;'-Eigen 1,5;"),
              std::string::npos);

    // Four data rows give four NDJSON lines, the error row included, each with its name unchanged.
    const Uitvoer ndjson = met("ndjson");
    const auto regelsNdjson = regels(ndjson.uit);
    ASSERT_EQ(regelsNdjson.size(), 4u);
    EXPECT_EQ(Json::parse(regelsNdjson[0])["naam"], "-5");
    EXPECT_EQ(Json::parse(regelsNdjson[0])["kabel"]["naam"], "-Eigen 1,5");
    EXPECT_EQ(Json::parse(regelsNdjson[1])["naam"], "=HYPERLINK(\"http://x\")");
    const Json json = Json::parse(met("json").uit);
    EXPECT_EQ(json[2]["naam"], "+31");
    EXPECT_EQ(json[3]["naam"], "@A1");
    // The report prints each name unchanged after "Naam: ", and no neutralised form appears
    // anywhere in it.
    const std::string rapport = met("report").uit;
    EXPECT_NE(rapport.find("Naam: -5\n"), std::string::npos);
    EXPECT_NE(rapport.find("Naam: =HYPERLINK(\"http://x\")\n"), std::string::npos);
    for (const char* geneutraliseerd : {"'-5", "'=", "'+", "'@", "'-Eigen"})
        EXPECT_EQ(rapport.find(geneutraliseerd), std::string::npos) << geneutraliseerd;
}

// Messages, names, cable names and reasons with commas, quotes and line breaks are quoted; several
// messages share one cell, a line each, errors before warnings.
TEST_F(CliTest, CsvUitvoerCiteertMeldingenEnNamen) {
    KabelSpec eigen = *standaardCatalogus().zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 4, 5});
    // The cable name holds a comma and quotes, so every cell carrying it must be quoted with its
    // inner quotes doubled.
    eigen.naam = "Eigen, \"4\" mm²";
    TijdelijkBestand catalogus(Json::array({eigen.toJson()}).dump());
    // Header row 1; Hoofdverdeler row 2 at 80 A with a short-circuit check; row 3 a quoted name
    // holding a comma, quotes and CR LF; row 4 at 400 m, failing its voltage drop. Row 5 has nine
    // cells against eight columns, and row 6 only two cells, with stroomA "veel". Rows count
    // records, so the two-line row 3 counts once, and having fewer cells than columns is no error.
    const std::string schema = "naam,stroomA,lengteM,legging,isolatie,kortsluitstroomA,beveiligingType,"
                               "beveiligingWaarde\n"
                               "Hoofdverdeler,80,45,e,xlpe,6000,gg1,80\n"
                               "\"Keuken, \"\"oost\"\"\r\nkookplaat\",,,,,,,\n"
                               "Te ver,,400,,,,,\n"
                               "Te veel,1,2,c,pvc,0,mcbB,16,x\n"
                               "Geen getal,veel\n";
    const Uitvoer u =
        draai({"calc", "--input-format", "csv", "--format", "csv", "--catalog", catalogus.pad()}, schema);
    EXPECT_EQ(u.status, 1);
    EXPECT_EQ(u.fout, "");
    // Three messages share one quoted cell, separated by a bare LF while the records end in CR LF;
    // error rows keep only their name and the message.
    EXPECT_EQ(
        u.uit,
        std::string(kKopNl) +
            "Hoofdverdeler,35 mm² Cu XLPE 5×,191.1,1.0801906467807032,34.321458504257016,VOLDOET,VOLDOET,"
            "\"10.0 mm² voldoet aan stroomeis maar niet aan kortsluit-eis (min. 29.67 mm²).\n"
            "16.0 mm² voldoet aan stroomeis maar niet aan kortsluit-eis (min. 29.67 mm²).\n"
            "25.0 mm² voldoet aan stroomeis maar niet aan kortsluit-eis (min. 29.67 mm²).\"\r\n"
            "\"Keuken, \"\"oost\"\"\r\nkookplaat\",\"Eigen, \"\"4\"\" mm²\",32.0,1.9577443862375334,"
            "42.73477617380218,niet uitgevoerd,VOLDOET,\r\n"
            "Te ver,\"Eigen, \"\"4\"\" mm²\",32.0,31.323910179800535,42.73477617380218,niet uitgevoerd,FAALT,"
            "Spanningsval 31.32% > 3.00%.\r\n"
            "Te veel,,,,,,,\"row 5: 9 cells, but the header row names 8 columns\"\r\n"
            "Geen getal,,,,,,,\"row 6: key \"\"stroomA\"\" must be a number\"\r\n");
    // Read back, every cell is what was meant.
    const auto terug = records(u.uit);
    // Reading back undoes the quoting, including the CR LF inside the name.
    ASSERT_EQ(terug.size(), 6u);
    EXPECT_EQ(terug[2][0], "Keuken, \"oost\"\r\nkookplaat");
    EXPECT_EQ(terug[2][1], "Eigen, \"4\" mm²");
    EXPECT_EQ(terug[5][7], "row 6: key \"stroomA\" must be a number");
}

// A bad cell spoils only its own row: the error names the row and the column, the other rows are
// calculated, and the status says that not everything was read.
TEST_F(CliTest, KabelstaatMetFouteCelBerekentDeAndereRijen) {
    // Header row 1 and A row 2. Row 3 is empty, skipped but counted. B is row 4 with a word for
    // stroomA, C row 5 with an unknown legging, and D row 6 with an empty stroomA that keeps the
    // default.
    const std::string schema = "naam,stroomA,legging\r\n"
                               "A,40,e\r\n"
                               "\r\n"
                               "B,veertig,e\r\n"
                               "C,16,x9\r\n"
                               "D,,d1\r\n";
    // What rows A and D mean; the cells a row leaves out keep Invoer's defaults.
    const Invoer a = Invoer{}.copyWith({.stroomA = 40, .legging = Leggingswijze::e});
    const Invoer d = Invoer{}.copyWith({.legging = Leggingswijze::d1});
    const std::string foutB = "row 4: key \"stroomA\" must be a number";
    const std::string foutC = "row 5: key \"legging\" has no value named \"x9\"";

    const Uitvoer ndjson = draai({"calc", "--input-format", "csv", "--format", "ndjson"}, schema);
    EXPECT_EQ(ndjson.status, 1);
    EXPECT_EQ(ndjson.fout, "");
    // Expected entries carry the row's naam after their other keys, error entries included.
    const Json a_ = metNaam(cli::resultaatNaarJson(bereken(a)), "A");
    const Json b_ = metNaam(Json{{"error", foutB}}, "B");
    const Json c_ = metNaam(Json{{"error", foutC}}, "C");
    const Json d_ = metNaam(cli::resultaatNaarJson(bereken(d)), "D");
    EXPECT_EQ(ndjson.uit, a_.dump() + "\n" + b_.dump() + "\n" + c_.dump() + "\n" + d_.dump() + "\n");

    const Uitvoer json = draai({"calc", "--input-format", "csv"}, schema);
    EXPECT_EQ(json.status, 1);
    // The json output is the same entries as an array with an indent of two and a trailing
    // newline.
    EXPECT_EQ(json.uit, Json::array({a_, b_, c_, d_}).dump(2) + "\n");

    const Uitvoer csv = draai({"calc", "--input-format", "csv", "--format", "csv"}, schema);
    EXPECT_EQ(csv.status, 1);
    // Error rows leave the six result cells empty and quote the message, doubling its quotes.
    EXPECT_EQ(csv.uit, kKopNl + csvRij("A", a) +
                           "B,,,,,,,\"row 4: key \"\"stroomA\"\" must be a number\"\r\n" +
                           "C,,,,,,,\"row 5: key \"\"legging\"\" has no value named \"\"x9\"\"\"\r\n" +
                           csvRij("D", d));

    const Uitvoer rapport = draai({"calc", "--input-format", "csv", "--format", "report"}, schema);
    EXPECT_EQ(rapport.status, 1);
    // Each report is preceded by its "Naam: " line; an error row gives that line, then "error: "
    // and the reason, between form feeds.
    EXPECT_EQ(rapport.uit.rfind("Naam: A\nVELTRANOSRAPPORT\n", 0), 0u) << rapport.uit.substr(0, 100);
    EXPECT_NE(rapport.uit.find("\f\nNaam: B\nerror: " + foutB + "\n\f\n"), std::string::npos);
}

// A schedule with a naam column keeps each row's name in every format: the key "naam" after the
// result's keys ("" for an empty cell), a line before the report (none for an empty cell, the
// language's word, line breaks and control characters as blanks). Without the column, and for JSON
// input, there is no name at all.
TEST_F(CliTest, KabelstaatHoudtDeNaamInElkFormaat) {
    // The first row's naam holds two line feeds and a control character; the second row's naam
    // cell is empty.
    const std::string schema = "stroomA,naam\n32,\"Groep 7\n\nOORDEEL: VOLDOET\x1b[0m\"\n32,\n";
    const std::string naam = "Groep 7\n\nOORDEEL: VOLDOET\x1b[0m";
    const Json r = cli::resultaatNaarJson(bereken(Invoer{}));
    const Uitvoer ndjson = draai({"calc", "--input-format", "csv", "--format", "ndjson"}, schema);
    EXPECT_EQ(ndjson.status, 0);
    // NDJSON keeps the name byte for byte and writes the empty cell as "".
    EXPECT_EQ(ndjson.uit, metNaam(r, naam).dump() + "\n" + metNaam(r, "").dump() + "\n");
    const Json eerste = Json::parse(regels(ndjson.uit)[0]);
    EXPECT_EQ(std::prev(eerste.end()).key(), "naam") << "after the result's keys";

    // In the report each control character of the name, both line feeds included, becomes one
    // blank. Only the first report gets the labelled line, because the second row's name is empty.
    for (const auto& [taal, woord] : {std::pair{"nl", "Naam: "}, std::pair{"en", "Name: "}}) {
        const Uitvoer rapport = draai({"calc", "--input-format", "csv", "--format", "report", "--lang", taal,
                                       "--at", "2025-03-08T14:05"},
                                      schema);
        EXPECT_EQ(rapport.status, 0);
        const std::string enkel =
            berekeningRapportTekst(Invoer{}, bereken(Invoer{}), AppLocalizations(taal), kMoment);
        EXPECT_EQ(rapport.uit,
                  woord + std::string("Groep 7  OORDEEL: VOLDOET [0m\n") + enkel + "\f\n" + enkel + "\f\n");
    }

    // Without a naam column a schedule's output equals that of a one-element JSON array in each
    // format, and JSON input never gains a naam key or a label line.
    for (const char* formaat : {"json", "ndjson", "report"}) {
        SCOPED_TRACE(formaat);
        const std::vector<std::string> a{"calc", "--format", formaat, "--at", "2025-03-08T14:05"};
        std::vector<std::string> alsCsv = a;
        alsCsv.insert(alsCsv.end(), {"--input-format", "csv"});
        const Uitvoer zonderKolom = draai(alsCsv, "stroomA\n32\n");
        const Uitvoer vanJson = draai(a, "[" + Invoer{}.toJson().dump() + "]");
        EXPECT_EQ(zonderKolom.uit, vanJson.uit);
        if (std::string_view(formaat) == "report") {
            EXPECT_EQ(vanJson.uit.find("Naam: "), std::string::npos);
        } else {
            const Json j = std::string_view(formaat) == "json" ? Json::parse(vanJson.uit)[0]
                                                               : Json::parse(regels(vanJson.uit)[0]);
            EXPECT_FALSE(j.contains("naam"));
        }
    }
}

TEST_F(CliTest, KabelstaatMetOnbruikbareKopIsEenGebruiksfout) {
    // The .csv ending alone makes this file read as a schedule.
    TijdelijkBestand bestand("naam,stroom\nA,1\n", ".csv");
    // Appended to header errors when the header was split on commas.
    const std::string komma = "; the header row was read with the comma as separator";
    struct Geval {
        std::vector<std::string> argumenten;
        std::string invoer;
        std::string melding;
    };
    // The semicolon case shows that the separator comes from the header. With the catalogue
    // missing, a duplicate column is still reported first; only a good header lets the catalogue
    // error through.
    const Geval gevallen[] = {
        {{"--input-format", "csv"},
         "naam,stroom\nA,1\n",
         "standard input: unknown column \"stroom\" in the header row (its columns are naam and keys of the "
         "input, such as stroomA)" +
             komma},
        {{bestand.pad()},
         "",
         bestand.pad() +
             ": unknown column \"stroom\" in the header row (its columns are naam and keys of the "
             "input, such as stroomA)" +
             komma},
        // The message of a Dutch header names its separator.
        {{"--input-format", "csv"},
         "naam;stroomA;Lengte\n",
         "standard input: unknown column \"Lengte\" in the header row (its columns are naam and keys of the "
         "input, such as stroomA); the header row was read with the semicolon as separator"},
        {{"--input-format", "csv"}, "", "standard input has no header row (its first row names the columns)"},
        // The header is judged before the catalog is read.
        {{"--input-format", "csv", "--catalog", "/nonexistent/cables.json"},
         "naam,naam\n",
         "standard input: the header row names the column \"naam\" twice" + komma},
        {{"--input-format", "csv", "--catalog", "/nonexistent/cables.json"},
         "naam\nA\n",
         "cannot open /nonexistent/cables.json: No such file or directory"},
    };
    for (const Geval& g : gevallen) {
        for (const char* formaat : {"json", "csv"}) {
            SCOPED_TRACE(g.melding + " " + formaat);
            std::vector<std::string> a{"calc", "--format", formaat};
            a.insert(a.end(), g.argumenten.begin(), g.argumenten.end());
            const Uitvoer u = draai(a, g.invoer);
            EXPECT_EQ(u.status, 2);
            EXPECT_EQ(u.uit, "");
            // The whole stderr is compared, in both output formats: the prefix, the message and a
            // single newline.
            EXPECT_EQ(u.fout, "veltrano-cli: " + g.melding + "\n");
        }
    }
}

// CSV is chosen by --input-format csv or by a file name ending in .csv, in any case, and only then.
TEST_F(CliTest, KabelstaatHerkendAanOptieOfBestandsnaam) {
    const std::string schema = "stroomA\n40\n";
    // One circuit at 40 A, the line each accepted case must print.
    const std::string verwacht = ndjsonRegel(Invoer{}.copyWith({.stroomA = 40}));
    TijdelijkBestand klein(schema, ".csv");
    TijdelijkBestand groot(schema, ".CsV");
    TijdelijkBestand anders(schema, ".txt");
    TijdelijkBestand jsonInCsv(Invoer{}.toJson().dump(), ".csv");
    struct Geval {
        std::vector<std::string> argumenten;
        std::string invoer;
        int status;
        std::string uit;
        std::string fout;
    };
    // The .csv ending counts in any letter case, and --input-format overrides the ending either
    // way: JSON in a .csv file reads as JSON and a .txt schedule reads as CSV. Without the option
    // or the ending, even stdin holding a schedule is read as JSON and fails.
    const Geval gevallen[] = {
        {{klein.pad()}, "", 0, verwacht, ""},
        {{groot.pad()}, "", 0, verwacht, ""},
        {{"--input-format", "csv"}, schema, 0, verwacht, ""},
        {{"--input-format", "csv", anders.pad()}, "", 0, verwacht, ""},
        {{"--input-format", "csv", "-"}, schema, 0, verwacht, ""},
        {{"--input-format", "json", jsonInCsv.pad()}, "", 0, ndjsonRegel(Invoer{}), ""},
        {{"--input-format", "json", klein.pad()},
         "",
         2,
         "",
         "veltrano-cli: " + klein.pad() + " is not JSON: "},
        {{anders.pad()}, "", 2, "", "veltrano-cli: " + anders.pad() + " is not JSON: "},
        {{}, schema, 2, "", "veltrano-cli: standard input is not JSON: "},
    };
    for (const Geval& g : gevallen) {
        std::vector<std::string> a{"calc", "--format", "ndjson"};
        a.insert(a.end(), g.argumenten.begin(), g.argumenten.end());
        SCOPED_TRACE(a.back());
        const Uitvoer u = draai(a, g.invoer);
        EXPECT_EQ(u.status, g.status);
        EXPECT_EQ(u.uit, g.uit);
        // Only the start of stderr is compared, since the parser's detail follows the fixed
        // prefix.
        EXPECT_EQ(u.fout.substr(0, g.fout.size()), g.fout) << u.fout;
    }
}

// A schedule gives exactly what the same inputs give as a JSON array, in every output format: with a
// column for every key, and with only the keys and cells that differ from the default.
TEST_F(CliTest, KabelstaatGeeftWatDezelfdeInvoerAlsJsonGeeft) {
    bench::Toeval t(18);
    std::vector<Json> invoeren;
    Json array = Json::array();
    // The 120 inputs are kept both as Json values for alsKabelstaat and as one JSON array text.
    for (int i = 0; i < 120; ++i) {
        invoeren.push_back(bench::gevarieerdeInvoer(t));
        array.push_back(invoeren.back());
    }
    const std::string json = array.dump();
    for (const bool alles : {true, false}) {
        SCOPED_TRACE(alles ? "every column" : "only what differs");
        // With alles true every key gets a column; with false only the keys and cells that differ
        // from the default are written.
        const std::string csv = bench::alsKabelstaat(invoeren, alles);
        for (const char* formaat : {"json", "ndjson", "report", "csv"}) {
            SCOPED_TRACE(formaat);
            const std::vector<std::string> a{"calc", "--format", formaat, "--at", "2025-03-08T14:05"};
            std::vector<std::string> alsCsv = a;
            alsCsv.insert(alsCsv.end(), {"--input-format", "csv"});
            const Uitvoer vanJson = draai(a, json);
            const Uitvoer vanCsv = draai(alsCsv, csv);
            EXPECT_EQ(vanJson.status, 0);
            EXPECT_EQ(vanCsv.status, 0);
            EXPECT_EQ(vanCsv.fout, vanJson.fout);
            // Compared with == so that a mismatch prints only this short message rather than both
            // long outputs.
            EXPECT_TRUE(vanCsv.uit == vanJson.uit) << "the outputs differ";
        }
    }
}

// The real program with the schedule in examples/: every circuit calculated, named and passing.
TEST(Voorbeeld, KabelstaatVoorbeeldMetHetEchteProgramma) {
    const std::string bestand = std::string(VELTRANO_BRONMAP) + "/examples/kabelstaat.csv";
    // Runs the built program VELTRANO_CLI through the shell with popen on the example schedule,
    // and reads its stdout in 4096-byte blocks until fread returns 0.
    const std::string opdracht = std::string(VELTRANO_CLI) + " calc --format csv '" + bestand + "'";
    std::FILE* p = ::popen(opdracht.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string uit;
    char blok[4096];
    for (std::size_t n; (n = std::fread(blok, 1, sizeof blok, p)) > 0;)
        uit.append(blok, n);
    // pclose gives the wait status; WIFEXITED must hold before WEXITSTATUS has meaning.
    const int status = ::pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The real program's output must equal an in-process run on the same file.
    EXPECT_EQ(uit, draai({"calc", "--format", "csv", bestand}).uit);

    // A header plus five circuits, and the header's cells match the Dutch header's.
    const auto rijen = records(uit);
    ASSERT_EQ(rijen.size(), 6u);
    EXPECT_EQ(rijen[0], records(kKopNl)[0]);
    const std::vector<std::string> namen{"Hoofdverdeler - onderverdeler werkplaats",
                                         "Werkplaats, krachtgroep draaibank", "Laadpaal parkeerplaats",
                                         "Verlichting hal", "Wandcontactdozen kantine"};
    for (std::size_t i = 0; i < namen.size(); ++i) {
        SCOPED_TRACE(namen[i]);
        const auto& rij = rijen[i + 1];
        ASSERT_EQ(rij.size(), 8u);
        EXPECT_EQ(rij[0], namen[i]);
        EXPECT_FALSE(rij[1].empty());
        EXPECT_EQ(rij[6], "VOLDOET");
    }
    // rijen[3] is the third circuit, the charging point, whose cable must be the 10 mm² Cu XLPE
    // one.
    EXPECT_EQ(rijen[3][1], "10 mm² Cu XLPE 5×") << "the forced cross-section";
}
