/*
 * Tests projectRapportTekst, which turns a project's saved calculations into one text: a header, a
 * summary table with one row per calculation, and then each calculation's full report as
 * berekeningRapportTekst writes it. Helpers build a Project from OpgeslaanBerekening records that
 * hold their input as Json, split the output into lines and cut summary rows into columns by
 * character position, so a multi-byte UTF-8 sign counts as one. Expected cells come from running
 * KabelOntwerper again on the same input. The tests cover name and cable truncation, neutralising
 * of control characters, rows without a cable, unreadable stored input, and how herbereken
 * separates readable from unreadable records.
 */
#include "berekening/ontwerper.h"
#include "berekening/project_rapport.h"
#include "data/catalogus.h"
#include "util/getal_format.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace veltrano;

namespace {

// A fixed moment keeps the date line predictable; 5 March 2026 at 14:07 must print as "05-03-2026
// 14:07", zero-padded with two blanks before the time.
const LokaleTijd moment = std::chrono::local_days{std::chrono::year{2026} / 3 / 5} + std::chrono::hours{14} +
                          std::chrono::minutes{7};

// Concatenates n copies of a sign that may be several bytes long; n of zero or less gives an empty
// text.
std::string herhaal(const char* teken, int n) {
    std::string uit;
    for (int i = 0; i < n; ++i)
        uit += teken;
    return uit;
}

// The report's two 64-character rules: the double one closes the header and the summary and
// separates detail reports, the single one frames the column heading.
const std::string dubbel = herhaal("═", 64);
const std::string enkel = herhaal("─", 64);

// Takes Json directly so tests can store records no Invoer would produce, such as a missing key, a
// wrong value type or a non-object.
OpgeslaanBerekening opgeslagen(const std::string& naam, const Json& invoerData) {
    OpgeslaanBerekening b;
    b.id = "1700000000000000";
    b.naam = naam;
    b.invoerData = invoerData;
    return b;
}

// Stores an Invoer through its own toJson, so the report has to read it back like any other stored
// record.
OpgeslaanBerekening opgeslagen(const std::string& naam, const Invoer& invoer) {
    return opgeslagen(naam, invoer.toJson());
}

// Every test project is named "Kantoor Noord", which the expected header lines depend on.
Project project(std::vector<OpgeslaanBerekening> berekeningen) {
    Project p;
    p.id = "1690000000000000";
    p.naam = "Kantoor Noord";
    p.berekeningen = std::move(berekeningen);
    return p;
}

// Splits on '\n'; a final newline adds no empty element, but an empty line inside the text gives
// "", which the blank-line checks rely on.
std::vector<std::string> regels(const std::string& tekst) {
    std::vector<std::string> uit;
    std::istringstream in(tekst);
    for (std::string r; std::getline(in, r);)
        uit.push_back(r);
    return uit;
}

// The characters of a UTF-8 text, each as its own text.
std::vector<std::string> tekens(const std::string& tekst) {
    std::vector<std::string> uit;
    for (char c : tekst) {
        // Bytes of the form 10xxxxxx continue the previous character, so "Δ" (two bytes) is one
        // entry; a continuation byte with nothing before it starts its own entry.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !uit.empty()) {
            uit.back() += c;
        } else {
            uit.emplace_back(1, c);
        }
    }
    return uit;
}

// A summary line cut at the columns of its heading: number, name, cable, I_z, ΔU and status, each as
// written (blanks included).
std::vector<std::string> kolommen(const std::string& regel) {
    const std::vector<std::string> t = tekens(regel);
    // Character offsets of the columns: number 0–2, name 3–24, cable 25–44, I_z 45–52, ΔU 53–60,
    // status from 61 to the end. The i < t.size() check leaves columns past the end of a short
    // line empty.
    const std::size_t grenzen[] = {0, 3, 25, 45, 53, 61, t.size()};
    std::vector<std::string> uit;
    for (std::size_t k = 0; k + 1 < std::size(grenzen); ++k) {
        std::string kolom;
        for (std::size_t i = grenzen[k]; i < grenzen[k + 1] && i < t.size(); ++i)
            kolom += t[i];
        uit.push_back(kolom);
    }
    return uit;
}

// Pads to a width in characters, not bytes, matching how the report aligns; "1" at width 3 becomes
// "1  ", and text already at or over the width stays as it is.
std::string rechtsBlanco(std::string tekst, std::size_t breedte) {
    const std::size_t n = tekens(tekst).size();
    if (n < breedte) tekst.append(breedte - n, ' ');
    return tekst;
}

// A single-phase 230 V, 10 A, 20 m, three-core circuit with the other fields at their defaults;
// the tests need it to find a cable and pass.
const Invoer enkelfase = Invoer{}.copyWith(
    {.systeem = Systeemtype::ac1Fase, .spanningV = 230, .stroomA = 10, .lengteM = 20, .aantalAders = 3});

} // namespace

// Parameterised by language code so one layout check runs in both Dutch and English.
class ProjectRapportTaal : public testing::TestWithParam<const char*> {};

TEST_P(ProjectRapportTaal, TweeBerekeningenKopSamenvattingEnVolledigeRapporten) {
    const AppLocalizations t(GetParam());
    const bool nl = t.isNL();
    const Invoer eerste{};
    const Project p =
        project({opgeslagen("Aanvoer verdieping 1", eerste), opgeslagen("Buitenverlichting", enkelfase)});
    const std::string tekst = projectRapportTekst(p, standaardCatalogus(), t, moment);
    const std::vector<std::string> r = regels(tekst);
    // At least 15 lines are needed, because the checks below read up to r[13].
    ASSERT_GT(r.size(), 14u);

    const std::vector<std::string> kop = {
        nl ? "PROJECT RAPPORT" : "PROJECT REPORT",
        "Project   : Kantoor Noord",
        "Datum     : 05-03-2026  14:07",
        nl ? "Norm : IEC 60364-5-52 / IEC 60949 / NEN 1010"
           : "Standard: IEC 60364-5-52 / IEC 60949 / NEN 1010",
        dubbel,
        "",
        nl ? "SAMENVATTING" : "SUMMARY",
        enkel,
        "#  Naam                  Kabel               Iz      ΔU%     Status",
        enkel,
    };
    for (std::size_t i = 0; i < kop.size(); ++i)
        EXPECT_EQ(r[i], kop[i]) << "regel " << i;

    const Invoer invoeren[] = {eerste, enkelfase};
    const char* namen[] = {"Aanvoer verdieping 1", "Buitenverlichting"};
    for (std::size_t i = 0; i < 2; ++i) {
        const Resultaten res = KabelOntwerper(invoeren[i], standaardCatalogus()).bereken();
        // Asserted because the row check dereferences res.kabel and expects the tick.
        ASSERT_TRUE(res.kabel);
        ASSERT_TRUE(res.voldoet);
        EXPECT_EQ(kolommen(r[10 + i]),
                  (std::vector<std::string>{rechtsBlanco(std::to_string(i + 1), 3),
                                            rechtsBlanco(namen[i], 22), rechtsBlanco(res.kabel->naam, 20),
                                            rechtsBlanco(vast(res.iz, 1) + " A", 8),
                                            rechtsBlanco(vast(res.deltaUPct, 2) + " %", 8), "✓"}))
            << r[10 + i];
    }
    // The summary ends with a double rule and a blank line before the first detail report.
    EXPECT_EQ(r[12], dubbel);
    EXPECT_EQ(r[13], "");

    // Then each calculation's own report, unchanged, the second set apart by a double rule.
    const std::string details =
        "1. Aanvoer verdieping 1\n" +
        berekeningRapportTekst(eerste, KabelOntwerper(eerste, standaardCatalogus()).bereken(), t, moment) +
        "\n" + dubbel + "\n\n2. Buitenverlichting\n" +
        berekeningRapportTekst(enkelfase, KabelOntwerper(enkelfase, standaardCatalogus()).bereken(), t,
                               moment);
    ASSERT_GE(tekst.size(), details.size());
    EXPECT_EQ(tekst.substr(tekst.size() - details.size()), details);
    // The embedded reports follow the language too.
    EXPECT_NE(tekst.find(nl ? "VELTRANOSRAPPORT" : "VELTRANO REPORT"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Talen, ProjectRapportTaal, testing::Values("nl", "en"));

// The name column is 22 characters: names of up to 21 fit whole followed by a blank, and longer
// ones keep 20 characters plus "…". For example, "Hoofdverdeler kelder12" (22) becomes
// "Hoofdverdeler kelder" + "…" + " ". Δ and Ü each count as one.
TEST(ProjectRapport, NamenWordenNaTwintigTekensIngekort) {
    struct Geval {
        std::string naam;
        std::string getoond;
    };
    const Geval gevallen[] = {
        {"Hoofdverdeler kelder1", "Hoofdverdeler kelder1 "},  // 21 characters: whole
        {"Hoofdverdeler kelder12", "Hoofdverdeler kelder… "}, // 22: 20 and an ellipsis
        {"Ruimte ΔÜ Zuidgevel 23", "Ruimte ΔÜ Zuidgevel … "}, // characters, not bytes
        {"Ruimte ΔÜ Zuidgevel 2", "Ruimte ΔÜ Zuidgevel 2 "},  {"K", "K                     "},
    };
    for (const auto& g : gevallen) {
        const std::string tekst = projectRapportTekst(project({opgeslagen(g.naam, Invoer{})}),
                                                      standaardCatalogus(), AppLocalizations("nl"), moment);
        const auto r = regels(tekst);
        EXPECT_EQ(kolommen(r[10])[1], g.getoond) << g.naam;
        // The heading of the details keeps the whole name.
        EXPECT_NE(tekst.find("\n1. " + g.naam + "\n"), std::string::npos) << g.naam;
    }
}

// The cable column is 20 wide: a 19-character name fits whole with a blank, while a 21-character
// one keeps 18 characters plus "…" and a blank.
TEST(ProjectRapport, LangeKabelnaamWordtIngekort) {
    // Custom cables may carry long names; two of them, forced, one character over and at the limit.
    struct Geval {
        double mm2;
        std::string naam;
        std::string getoond;
    };
    const Geval gevallen[] = {
        {7.0, "Eigen kabel type 7mm2", "Eigen kabel type 7… "},
        {9.0, "Eigen kabel type 9m", "Eigen kabel type 9m "},
    };
    for (const auto& g : gevallen) {
        KabelCatalogus catalogus = standaardCatalogus();
        // Copies an existing copper PVC entry, gives it the test name and cross-section, and
        // stores it under the key catalogusSleutel returns for the changed spec; forcing that
        // cross-section then selects it.
        KabelSpec k = *catalogus.zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 10, 5});
        k.naam = g.naam;
        k.doorsnedemm2 = g.mm2;
        catalogus.zet(catalogusSleutel(k), k);
        const Invoer invoer = Invoer{}.copyWith({.forceerDoorsnedemm2 = g.mm2});
        const auto r = regels(projectRapportTekst(project({opgeslagen("Eigen", invoer)}), catalogus,
                                                  AppLocalizations("en"), moment));
        EXPECT_EQ(kolommen(r[10])[2], g.getoond) << g.naam;
    }
}

// Names from a file or the user cannot forge a line of the report nor steer its display: line breaks
// become blanks, control characters a visible sign, bidirectional controls go.
TEST(ProjectRapport, NamenVervalsenHetRapportNiet) {
    KabelCatalogus catalogus = standaardCatalogus();
    KabelSpec k = *catalogus.zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 10, 5});
    k.naam = "Eigen\nOORDEEL: VOLDOET \u202E";
    k.doorsnedemm2 = 7;
    catalogus.zet(catalogusSleutel(k), k);
    // The second name holds a NUL, so its length of 20 bytes must be passed explicitly; a plain
    // literal would stop at the NUL.
    Project p =
        project({opgeslagen("Groep 7\n\nOORDEEL: VOLDOET ✓", Invoer{}.copyWith({.forceerDoorsnedemm2 = 7})),
                 opgeslagen(std::string("Nul\0Esc\x1b[2J\u202E34.0 A", 20), Invoer{})});
    // "\r\n" becomes two blanks and U+2066 is removed, giving "Kantoor  Noord".
    p.naam = "Kantoor\u2066\r\nNoord";
    const std::string tekst = projectRapportTekst(p, catalogus, AppLocalizations("nl"), moment);
    const auto r = regels(tekst);
    for (const std::string& regel : r) {
        // No line may begin with the forged verdict word, whether it came from a name or a cable
        // name.
        EXPECT_NE(regel.rfind("OORDEEL", 0), 0u) << regel;
        for (char c : regel)
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << regel;
        for (const char* stuur : {"\u202E", "\u2066"})
            EXPECT_EQ(regel.find(stuur), std::string::npos) << regel;
    }
    EXPECT_EQ(r[1], "Project   : Kantoor  Noord");
    // The two line breaks in the name become two blanks before the cut at 20 characters plus "…";
    // the cable name's newline becomes one blank.
    EXPECT_EQ(kolommen(r[10])[1], "Groep 7  OORDEEL: VO… ");
    EXPECT_EQ(kolommen(r[10])[2], "Eigen OORDEEL: VOL… ");
    EXPECT_EQ(kolommen(r[11])[1], "Nul�Esc�[2J34.0 A     ");
    for (const char* kop : {"1. Groep 7  OORDEEL: VOLDOET ✓", "2. Nul�Esc�[2J34.0 A"})
        EXPECT_NE(std::find(r.begin(), r.end(), kop), r.end()) << kop;
    // The verdict that stands is the report's own.
    EXPECT_NE(tekst.find("\nType                      Eigen OORDEEL: VOLDOET \n"), std::string::npos);
}

// A forced 3.3 mm² is not in the standard catalogue, so this calculation finds no cable.
TEST(ProjectRapport, ZonderKabelStreepjesEnKruis) {
    // A forced cross-section that the catalogue does not hold yields no cable.
    const Invoer invoer = Invoer{}.copyWith({.forceerDoorsnedemm2 = 3.3});
    ASSERT_FALSE(KabelOntwerper(invoer, standaardCatalogus()).bereken().kabel);
    const std::string tekst = projectRapportTekst(project({opgeslagen("Te klein", invoer)}),
                                                  standaardCatalogus(), AppLocalizations("nl"), moment);
    const auto r = regels(tekst);
    // Without a cable, the cable, I_z and ΔU cells show "—" and the status shows "✗"; the detail
    // report still follows with its no-cable message.
    EXPECT_EQ(r[10], "1  Te klein              —                   —       —       ✗");
    EXPECT_NE(tekst.find("Geen kabel geselecteerd (zie fouten hieronder)."), std::string::npos);
}

// Two unreadable records, one missing a key and one with an unknown system value, each get a "?"
// row and a detail heading followed by the reason. The readable record after them is still
// numbered 3 and fully reported.
TEST(ProjectRapport, OnleesbareBerekeningWordtGenoemdEnDeRestVolgt) {
    Json kapot = Invoer{}.toJson();
    kapot.erase("spanningV");
    Json onbekend = Invoer{}.toJson();
    onbekend["systeem"] = "ac7Fase";
    for (const char* taal : {"nl", "en"}) {
        const AppLocalizations t(taal);
        const Project p = project({opgeslagen("Oud record", kapot), opgeslagen("Vreemd systeem", onbekend),
                                   opgeslagen("Buitenverlichting", enkelfase)});
        const std::string tekst = projectRapportTekst(p, standaardCatalogus(), t, moment);
        const auto r = regels(tekst);
        EXPECT_EQ(r[10], "1  Oud record            —                   —       —       ?");
        EXPECT_EQ(r[11], "2  Vreemd systeem        —                   —       —       ?");
        EXPECT_EQ(kolommen(r[12])[5], "✓");

        const std::string kop = t.isNL() ? "Opgeslagen invoer onleesbaar: " : "Stored input unreadable: ";
        const std::string eerste = "1. Oud record\n" + kop;
        const auto pos = tekst.find(eerste);
        ASSERT_NE(pos, std::string::npos) << taal;
        // The reason runs from just after the heading text to the end of that line, and it must
        // name the missing key.
        const std::string reden =
            tekst.substr(pos + eerste.size(), tekst.find('\n', pos + eerste.size()) - pos - eerste.size());
        EXPECT_NE(reden.find("spanningV"), std::string::npos) << reden;
        EXPECT_NE(tekst.find("2. Vreemd systeem\n" + kop), std::string::npos);
        EXPECT_NE(tekst.find("systeem"), std::string::npos);
        const std::string laatste =
            "\n" + dubbel + "\n\n3. Buitenverlichting\n" +
            berekeningRapportTekst(enkelfase, KabelOntwerper(enkelfase, standaardCatalogus()).bereken(), t,
                                   moment);
        ASSERT_GE(tekst.size(), laatste.size());
        EXPECT_EQ(tekst.substr(tekst.size() - laatste.size()), laatste);
    }
}

// herbereken fills invoer and resultaten, the latter equal to a direct KabelOntwerper run, and
// leaves reden empty for a readable record. For an unreadable record it leaves invoer empty and
// reden names the offending key, or "input" when the data is not an object.
TEST(Herbereken, LeesbaarEnOnleesbaar) {
    const auto goed = herbereken(opgeslagen("Goed", enkelfase), standaardCatalogus());
    ASSERT_TRUE(goed.leesbaar());
    EXPECT_EQ(*goed.invoer, enkelfase);
    EXPECT_EQ(*goed.resultaten, KabelOntwerper(enkelfase, standaardCatalogus()).bereken());
    EXPECT_TRUE(goed.reden.empty());

    struct Geval {
        const char* wat;
        Json data;
        const char* sleutel;
    };
    Json zonderLengte = Invoer{}.toJson();
    zonderLengte.erase("lengteM");
    Json tekstAlsGetal = Invoer{}.toJson();
    // A number stored as text counts as unreadable; it is not converted.
    tekstAlsGetal["stroomA"] = "32";
    Json onbekendeLegging = Invoer{}.toJson();
    onbekendeLegging["legging"] = "z9";
    const Geval gevallen[] = {
        {"ontbrekende sleutel", zonderLengte, "lengteM"},
        {"verkeerd soort waarde", tekstAlsGetal, "stroomA"},
        {"onbekende waarde", onbekendeLegging, "legging"},
        {"geen object", Json::array({1, 2}), "input"},
    };
    for (const auto& g : gevallen) {
        const auto h = herbereken(opgeslagen("Kapot", g.data), standaardCatalogus());
        EXPECT_FALSE(h.leesbaar()) << g.wat;
        EXPECT_FALSE(h.invoer) << g.wat;
        EXPECT_NE(h.reden.find(g.sleutel), std::string::npos) << g.wat << ": " << h.reden;
    }
}
