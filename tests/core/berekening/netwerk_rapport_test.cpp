/*
 * Checks the text and the CSV rows of the network report for a three-level example tree, in Dutch
 * and English. netwerkRapport yields a title block and the rest, which holds the cable schedule in
 * tree order, the sections that fail a check, and a footer. netwerkSchema yields the rows the CSV
 * is written from, with unrounded figures. Results are passed through drieNiveausPointers beside
 * the tree, and the report is fixed to one moment so that the date line stays stable. Text is
 * compared line by line, and tussen cuts out the block between two exact lines.
 */
#include "berekening/netwerk_rapport.h"
#include "netwerk_voorbeeld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace veltrano;
using namespace veltrano::test;

namespace {

// Sunday 8 March 2026, 14:05.
const LokaleTijd moment = std::chrono::local_days{std::chrono::year{2026} / 3 / 8} + std::chrono::hours{14} +
                          std::chrono::minutes{5};

// Splits on newlines. A trailing newline adds no final empty entry, while blank lines inside the
// text stay as empty strings.
std::vector<std::string> regelsVan(const std::string& tekst) {
    std::vector<std::string> uit;
    std::istringstream in(tekst);
    for (std::string regel; std::getline(in, regel);)
        uit.push_back(regel);
    return uit;
}

std::string herhaal(std::string_view teken, int n) {
    std::string uit;
    for (int i = 0; i < n; ++i)
        uit += teken;
    return uit;
}

// These are the single and double rules the report draws, each 100 box-drawing characters long.
const std::string enkel = herhaal("─", 100);
const std::string dubbel = herhaal("═", 100);

// The results are built once and shared by every report; only the language changes between calls.
NetwerkRapport rapportVan(const char* taal) {
    static const std::vector<Resultaten> resultaten = drieNiveausResultaten();
    return netwerkRapport(drieNiveausNet(), drieNiveausPointers(resultaten), AppLocalizations(taal), moment);
}

// The lines of the text from the one that equals `begin` up to the one before `eind`.
std::vector<std::string> tussen(const std::string& tekst, const std::string& begin, const std::string& eind) {
    const auto regels = regelsVan(tekst);
    const auto van = std::find(regels.begin(), regels.end(), begin);
    // The search for the end starts at the begin line, so an earlier match of eind is skipped. If
    // begin is absent, both iterators are end and the block is empty. If eind is absent, the block
    // runs to the last line.
    const auto tot = std::find(van, regels.end(), eind);
    return {van, tot};
}

} // namespace

TEST(NetwerkRapport, TitleBlockInBothLanguages) {
    EXPECT_EQ(rapportVan("nl").titelblok, "KABELNET RAPPORT\n"
                                          "Kabelnet                : Hal 3\n"
                                          "Transformator           : 250 kVA  (u_cc = 4%)\n"
                                          "Primair net             : oneindig stijf (Z_net = 0)\n"
                                          "Bron                    : Z_b = 25.60 mΩ  |  I_k3f = 9.0 kA\n"
                                          "Aardingsstelsel         : TN-S\n"
                                          "Max. ΔU vanaf de bron   : 4.0 %\n"
                                          "Datum                   : 08-03-2026  14:05\n"
                                          "Norm : IEC 60364-5-52 / IEC 60949 / NEN 1010\n" +
                                              dubbel + "\n");

    // A grid of finite power, another earthing system and limit.
    KabelBoom boom = drieNiveausNet();
    boom.bron.skNetOneindig = false;
    boom.bron.skNetMva = 62.5;
    boom.bron.aardingsstelsel = Aardingsstelsel::tt;
    // 6.25 prints as 6.3, because an exact half at one decimal is rounded away from zero.
    boom.maxSpanningsvalTotaalPct = 6.25;
    // No results are passed, so the title block is drawn from the tree alone.
    EXPECT_EQ(netwerkRapport(boom, {}, AppLocalizations("en"), moment).titelblok,
              "CABLE NETWORK REPORT\n"
              "Network                 : Hal 3\n"
              "Transformer             : 250 kVA  (u_cc = 4%)\n"
              "Primary grid            : S_k = 62.5 MVA\n"
              // 25.6 mΩ + 400² / 62.5 MVA = 2.56 mΩ; 400 V / (√3 × 28.16 mΩ) = 8.2 kA
              "Source                  : Z_b = 28.16 mΩ  |  I_k3f = 8.2 kA\n"
              "Earthing system         : TT\n"
              "Max. ΔU from the source : 6.3 %\n"
              "Date                    : 08-03-2026  14:05\n"
              "Standard: IEC 60364-5-52 / IEC 60949 / NEN 1010\n" +
                  dubbel + "\n");
}

// The schedule: every section in tree order with the figures written out by hand in the fixture,
// the voltage drop added up from the source and the selectivity against the parent.
TEST(NetwerkRapport, ScheduleInTreeOrder) {
    const NetwerkRapport nl = rapportVan("nl");
    EXPECT_EQ(nl.tekst(), nl.titelblok + nl.rest);
    // Each section takes two lines, the second holding its figures. Names are indented two spaces
    // per level. A section without results, such as Laadpaal, shows dashes for every calculated
    // value and for its verdict.
    const std::vector<std::string> verwacht = {
        "KABELSCHEMA",
        enkel,
        "Naam                      Gevoed uit          Kabel                       L (m)  Beveiliging "
        "Oordeel",
        "        I_b    I_z     ΔU    ΔU bron  I_k3f  I_k1f  Selectiviteit",
        enkel,
        "Hoofdkabel                —                   2 × VMvKas 4×95              40.0  gG 250 A    "
        "VOLDOET",
        "      160.0  118.0   1.25       1.25   9021   5800  —",
        "  Verdeler                Hoofdkabel          VMvKas 4×16                  30.0  C 63 A      "
        "VOLDOET",
        "       63.0   76.0   1.50       2.75   6400   2900  niet bepaald: vraagt fabrikantgegevens (I²t)",
        "    Groep 1               Verdeler            VMvKas 3×2.5                 25.0  B 16 A      FAALT",
        "       16.0   24.0   2.75       5.50   1850    640  selectief tot 0.6 kA",
        "    Laadpaal              Verdeler            —                            20.0  I_a 300 A   —",
        "       32.0      —      —          —      —      —  niet bepaald (geen nominale stroom)",
        "  Onderverdeler           Hoofdkabel          VMvKas 4×35                  50.0  gG 100 A    "
        "VOLDOET",
        // 1.25 + 1.125 = 2.375 and 2.375 + 0.5 = 2.875, exact halves rounded away from zero
        "      100.0  119.0   1.13       2.38   6400   3100  selectief",
        "    Motor                 Onderverdeler       VMvKas 4×16                  30.0  gG 63 A     "
        "VOLDOET",
        "       63.0   76.0   0.50       2.88   3500   1700  niet selectief (overbelasting)",
        "    Verlichting           Onderverdeler       VMvKas 3×1.5                 60.0  —           "
        "VOLDOET",
        "       10.0   17.5   2.00       4.38   1900    310  geen beveiliging opgegeven",
        enkel,
        "I_b, I_z (per kabel), I_k3f (begin) en I_k1f (eind) in A; ΔU en ΔU vanaf de bron in %.",
        "Screening op nominale stromen en afschakelstromen, geen vervanging van de selectiviteitstabellen "
        "van "
        "de fabrikanten.",
    };
    // The empty string stops the block at the first blank line, which comes right after the two
    // notes under the schedule.
    EXPECT_EQ(tussen(nl.rest, "KABELSCHEMA", ""), verwacht);
    // The schedule follows the title block after one empty line and a rule.
    EXPECT_EQ(nl.rest.substr(0, enkel.size() + 2), "\n" + enkel + "\n");

    const NetwerkRapport en = rapportVan("en");
    // The first data row ends the slice, so only the heading is left.
    const auto kop = tussen(en.rest, "CABLE SCHEDULE",
                            "Hoofdkabel                —                   2 × "
                            "VMvKas 4×95              40.0  gG 250 A    PASSES");
    EXPECT_EQ(kop, (std::vector<std::string>{
                       "CABLE SCHEDULE",
                       enkel,
                       "Name                      Fed from            Cable                       L (m)  "
                       "Device      Verdict",
                       "        I_b    I_z     ΔU  ΔU source  I_k3f  I_k1f  Selectivity",
                       enkel,
                   }));
    // The trailing newline pins down the end of the row as well.
    EXPECT_NE(en.rest.find("       16.0   24.0   2.75       5.50   1850    640  selective up to 0.6 kA\n"),
              std::string::npos);
}

// Every section that fails a check, with its own messages and those of the network's checks.
TEST(NetwerkRapport, SectionsThatFailACheck) {
    const std::string voet = "Berekend met: Veltrano — IEC 60364-5-52 / IEC 60949 / NEN 1010";
    // Each failing section lists, in order, its own messages, a drop from the source above the
    // tree's limit, a failing selectivity with its figures, and its warnings, and then ends with a
    // blank line. I_s appears only where one applies, as for the MCB under Verdeler.
    EXPECT_EQ(tussen(rapportVan("nl").rest, "SECTIES MET GEFAALDE CONTROLES", voet),
              (std::vector<std::string>{
                  "SECTIES MET GEFAALDE CONTROLES",
                  enkel,
                  "Groep 1:",
                  "  • Spanningsval 2.75% > 2.50%.",
                  "  • ΔU vanaf de bron 5.50 % > 4.0 %",
                  "  • Selectiviteit met Verdeler: selectief tot 0.6 kA  (I_n 16 A / 63 A, I_s 630 A, I_k3f "
                  "1850 A)",
                  "  ⚠ Lange leiding.",
                  "",
                  "Motor:",
                  "  • Selectiviteit met Onderverdeler: niet selectief (overbelasting)  (I_n 63 A / 100 A, "
                  "I_k3f 3500 A)",
                  "",
                  "Verlichting:",
                  "  • ΔU vanaf de bron 4.38 % > 4.0 %",
                  "",
              }));
    // The footer is the last line of the text, followed by a single newline.
    EXPECT_TRUE(rapportVan("nl").rest.ends_with("\n" + voet + "\n"));

    const std::string voetEn = "Calculated with: Veltrano — IEC 60364-5-52 / IEC 60949 / NEN 1010";
    const auto en = tussen(rapportVan("en").rest, "SECTIONS THAT FAIL A CHECK", voetEn);
    // The fourteen lines are the heading and rule, six for Groep 1, and three each for Motor and
    // Verlichting.
    ASSERT_EQ(en.size(), 14u);
    EXPECT_EQ(en[4], "  • ΔU from the source 5.50 % > 4.0 %");
    EXPECT_EQ(
        en[5],
        "  • Selectivity with Verdeler: selective up to 0.6 kA  (I_n 16 A / 63 A, I_s 630 A, I_k3f 1850 A)");
    EXPECT_EQ(
        en[9],
        "  • Selectivity with Onderverdeler: not selective (overload)  (I_n 63 A / 100 A, I_k3f 3500 A)");

    // A higher limit and selective devices: nothing fails but Groep 1's own check.
    KabelBoom boom = drieNiveausNet();
    // A 20 % limit clears every drop from the source. Motor (nodes[5]) on 50 A now has 100 A ≥ 1.6
    // × 50 A = 80 A. Groep 1 (nodes[2]) loses its device and so has no selectivity left to fail.
    boom.maxSpanningsvalTotaalPct = 20;
    boom.nodes[5].invoer.beveiligingWaarde = 50;
    boom.nodes[2].invoer.beveiligingType.reset();
    std::vector<Resultaten> resultaten = drieNiveausResultaten();
    const auto tekst =
        netwerkRapport(boom, drieNiveausPointers(resultaten), AppLocalizations("nl"), moment).rest;
    EXPECT_EQ(
        tussen(tekst, "Groep 1:", voet),
        (std::vector<std::string>{"Groep 1:", "  • Spanningsval 2.75% > 2.50%.", "  ⚠ Lange leiding.", ""}));
    // Once Groep 1's own checks pass too, no section is listed, its warning included, and the
    // block reports that in a single line.
    resultaten[2].voldoet = true;
    resultaten[2].fouten.clear();
    const auto zonder =
        netwerkRapport(boom, drieNiveausPointers(resultaten), AppLocalizations("en"), moment).rest;
    EXPECT_EQ(
        tussen(zonder, "SECTIONS THAT FAIL A CHECK", voetEn),
        (std::vector<std::string>{"SECTIONS THAT FAIL A CHECK", enkel, "No section fails a check.", ""}));
}

// The rows the CSV is written from: the same sections, their figures unrounded, absent values absent.
TEST(NetwerkSchema, RowsOfTheExample) {
    const KabelBoom boom = drieNiveausNet();
    const std::vector<Resultaten> resultaten = drieNiveausResultaten();
    const auto rijen =
        netwerkSchema(boom, BoomIndex(boom.nodes), drieNiveausPointers(resultaten), AppLocalizations("en"));
    ASSERT_EQ(rijen.size(), 7u);
    struct Verwacht {
        std::size_t positie;
        int diepte;
        const char* ouder;
        std::optional<double> deltaUTotaalPct;
        const char* selectiviteit;
        std::optional<bool> voldoet;
    };
    // Positions are the stored indices, and depth counts from the root at 0. Totals keep full
    // precision (2.375, not 2.38). A section without results has no verdict rather than a failing
    // one.
    const Verwacht verwacht[] = {
        {0, 0, "", 1.25, "", true},
        {1, 1, "Hoofdkabel", 2.75, "not determined: needs manufacturers' data (I²t)", true},
        {2, 2, "Verdeler", 5.5, "selective up to 0.6 kA", false},
        {3, 2, "Verdeler", std::nullopt, "not determined (no rated current)", std::nullopt},
        {4, 1, "Hoofdkabel", 2.375, "selective", true},
        {5, 2, "Onderverdeler", 2.875, "not selective (overload)", true},
        {6, 2, "Onderverdeler", 4.375, "no protective device given", true},
    };
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        SCOPED_TRACE(rijen[i].naam);
        EXPECT_EQ(rijen[i].positie, verwacht[i].positie);
        EXPECT_EQ(rijen[i].diepte, verwacht[i].diepte);
        EXPECT_EQ(rijen[i].ouder, verwacht[i].ouder);
        EXPECT_EQ(rijen[i].deltaUTotaalPct, verwacht[i].deltaUTotaalPct);
        EXPECT_EQ(rijen[i].selectiviteit, verwacht[i].selectiviteit);
        EXPECT_EQ(rijen[i].voldoet, verwacht[i].voldoet);
    }
    EXPECT_EQ(rijen[0].kabel, "2 × VMvKas 4×95");
    EXPECT_EQ(rijen[0].izA, 118.0);
    EXPECT_EQ(rijen[4].deltaUPct, 1.125);
    // A missing result leaves the cable empty and every calculated figure absent. Input figures,
    // such as the current and the device, still appear.
    EXPECT_EQ(rijen[3].kabel, "");
    EXPECT_FALSE(rijen[3].izA || rijen[3].deltaUPct || rijen[3].ik3fBronA || rijen[3].ik1fEindA);
    EXPECT_EQ(rijen[3].ibA, 32.0);
    EXPECT_EQ(rijen[3].beveiliging, "I_a 300 A");
    // Index 7 of the localized headings is the column for the drop from the source.
    EXPECT_EQ(schemaKoppen(AppLocalizations("nl"))[7], "ΔU vanaf de bron (%)");
}

// Sections stored data holds outside the tree are listed after it, so that none is left out; a name
// that would start a line of its own stays on its line.
TEST(NetwerkSchema, SectionsOutsideTheTreeAndNamesThatSteer) {
    // Wees points to a parent that does not exist, and Dubbel reuses id 2. Both follow the tree in
    // stored order: Wees with no parent name, Dubbel with no selectivity.
    KabelBoom boom = drieNiveausNet();
    boom.nodes.insert(boom.nodes.begin() + 1,
                      LeidingNode{"8", "Wees", std::string("weg"), Invoer{}, std::nullopt});
    boom.nodes.push_back(LeidingNode{"2", "Dubbel", std::string("1"), Invoer{}, std::nullopt});
    // This name contains a newline and a line that looks like a verdict, and it must not open a
    // line of its own in the report.
    boom.nodes[0].naam = "Hoofd\nEINDOORDEEL: VOLDOET";
    const auto rijen = netwerkSchema(boom, BoomIndex(boom.nodes), {}, AppLocalizations("nl"));
    std::vector<std::string> namen;
    for (const auto& r : rijen)
        namen.push_back(r.naam);
    EXPECT_EQ(namen,
              (std::vector<std::string>{"Hoofd\nEINDOORDEEL: VOLDOET", "Verdeler", "Groep 1", "Laadpaal",
                                        "Onderverdeler", "Motor", "Verlichting", "Wees", "Dubbel"}));
    EXPECT_EQ(rijen[7].ouder, "");
    EXPECT_EQ(rijen[8].ouder, "Hoofd\nEINDOORDEEL: VOLDOET");
    EXPECT_EQ(rijen[8].selectiviteit, "");

    // No results are given here. Only Motor fails, because gG 63 A under gG 100 A would need 1.6 ×
    // 63 A = 100.8 A; its figures therefore end after the rated currents.
    const std::string tekst = netwerkRapport(boom, {}, AppLocalizations("nl"), moment).tekst();
    for (const auto& regel : regelsVan(tekst))
        EXPECT_FALSE(regel.starts_with("EINDOORDEEL")) << regel;
    // In the schedule the newline becomes a space, and the name is cut to its column with an
    // ellipsis.
    EXPECT_NE(tekst.find("\nHoofd EINDOORDEEL: VOLDO… —  "), std::string::npos);
    // Nothing calculated: only the selectivity under overload, which needs no result, can fail.
    EXPECT_NE(
        tekst.find(
            "─\nMotor:\n  • Selectiviteit met Onderverdeler: niet selectief (overbelasting)  (I_n 63 A / "
            "100 A)\n\nBerekend met"),
        std::string::npos)
        << tekst;
}

TEST(NetwerkSchema, DevicesInShort) {
    const std::pair<std::optional<BeveiligingType>, std::string> gevallen[] = {
        {BeveiligingType::mcbB, "B 16 A"},
        {BeveiligingType::mcbC, "C 16 A"},
        {BeveiligingType::mcbD, "D 16 A"},
        {BeveiligingType::gg02, "gG 16 A"},
        {BeveiligingType::gg5, "gG 16 A"},
        {BeveiligingType::handmatig, "I_a 16 A"},
        {std::nullopt, ""},
    };
    // Each MCB shows its curve letter, every gG class shows gG, and a manual setting shows I_a. A
    // missing type, or a missing value as below, gives an empty text.
    for (const auto& [type, tekst] : gevallen)
        EXPECT_EQ(beveiligingKort(Invoer{}.copyWith({.beveiligingType = type, .beveiligingWaarde = 16})),
                  tekst);
    EXPECT_EQ(beveiligingKort(
                  Invoer{}.copyWith({.beveiligingType = BeveiligingType::mcbB, .beveiligingWaarde = 0.5})),
              "B 0.5 A");
    EXPECT_EQ(beveiligingKort(Invoer{}.copyWith({.beveiligingType = BeveiligingType::mcbB})), "");
    // The current in its shortest form, as the diagram shows it too.
    EXPECT_EQ(beveiligingKort(BeveiligingType::mcbD, 6.3), "D 6.3 A");
    EXPECT_EQ(beveiligingKort(BeveiligingType::gg1, 125), "gG 125 A");
}
