/*
 * Tests the two-language text table AppLocalizations, which is built once for "nl" and once for
 * "en" and shared by the tests. X-macro includes turn each key of the text tables into its name
 * plus a pointer to its member function, so loops can call every key on both instances without
 * listing them by hand. The tests check several things: only the exact code "nl" gives Dutch, no
 * text is empty, and the languages differ except for a listed set. They also check literal texts
 * and formatted texts built from numbers, including rounding, NaN output and fallbacks for unknown
 * input.
 */
#include "berekening/netwerk_controle.h"
#include "l10n/app_localizations.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

using namespace veltrano;

namespace {

// Both instances are built once at namespace scope and are only read through const member
// functions, so every text call compares the two languages on identical inputs.
const AppLocalizations nl("nl");
const AppLocalizations en("en");

using Tekst = std::string_view (AppLocalizations::*)() const;

// Pairs a key name, used only to label failures, with the member function that returns that key's
// text.
struct Sleutel {
    const char* naam;
    Tekst tekst;
};

// Every fixed key of the table, to walk them all.
const Sleutel alleSleutels[] = {
#define X(sleutel, nlTekst, enTekst) {#sleutel, &AppLocalizations::sleutel},
#include "l10n/app_localizations_teksten.inc"
#undef X
};

// The texts that are not interface keys.
const Sleutel overigeSleutels[] = {
#define X(sleutel, nlTekst, enTekst) {#sleutel, &AppLocalizations::sleutel},
#include "l10n/app_localizations_overig.inc"
#undef X
};

} // namespace

// Covers the keys outside the interface table: none may be empty in either language. A few are
// pinned to exact texts, including ones that read the same in both languages.
TEST(AppLocalizations, OverigeTekstenInBeideTalen) {
    for (const Sleutel& s : overigeSleutels) {
        // Calling through a member pointer needs the extra parentheses, because .* binds more
        // weakly than the function call.
        EXPECT_FALSE((nl.*s.tekst)().empty()) << s.naam << " (nl)";
        EXPECT_FALSE((en.*s.tekst)().empty()) << s.naam << " (en)";
    }
    // The language button names the language it switches to.
    EXPECT_EQ(nl.taalWisselKnop(), "EN");
    EXPECT_EQ(en.taalWisselKnop(), "NL");
    EXPECT_EQ(nl.titelCorrectiefactoren(), "Correctiefactoren  —  IEC 60364-5-52");
    EXPECT_EQ(en.titelCorrectiefactoren(), "Correction Factors  —  IEC 60364-5-52");
    EXPECT_EQ(nl.ikLaagWaarschuwing(),
              "⚠  I_k < 100 A aan kabeluiteinde — controleer beveiligingsaanspreking.");
    EXPECT_EQ(en.ikLaagWaarschuwing(), "⚠  I_k < 100 A at cable end — verify protection activation.");
    // Row labels of the results screen read the same in both languages.
    EXPECT_EQ(nl.rijAMin(), en.rijAMin());
    EXPECT_EQ(en.rijHartOpHartAanliggend(), "Hart-op-hart (aanliggend)");
    EXPECT_EQ(en.harmZoneTot33(), "15 – 33%");
    // The network screen's dialogs keep their Dutch buttons and default name in English.
    EXPECT_EQ(en.boomAnnuleren(), "Annuleren");
    EXPECT_EQ(en.boomVerwijderen(), "Verwijderen");
    EXPECT_EQ(en.boomOpslaan(), "Opslaan");
    EXPECT_EQ(en.boomOk(), "OK");
    EXPECT_EQ(en.boomStandaardNaam(), "Leiding");
}

// Choosing the language is an exact match on "nl", sensitive to case and spaces: "NL", "nl " and
// the empty code all fall back to English. Each case is checked through isNL, a fixed text and a
// formatted count.
TEST(AppLocalizations, AlleenNlGeeftNederlands) {
    struct Geval {
        const char* code;
        bool nederlands;
    };
    const Geval gevallen[] = {
        {"nl", true}, {"en", false}, {"fr", false}, {"de", false}, {"", false}, {"NL", false}, {"nl ", false},
    };
    // Each code builds its own instance here, unlike the shared nl and en.
    for (const auto& g : gevallen) {
        AppLocalizations t(g.code);
        EXPECT_EQ(t.isNL(), g.nederlands) << '"' << g.code << '"';
        EXPECT_EQ(t.btnAnnuleren(), g.nederlands ? "Annuleren" : "Cancel") << '"' << g.code << '"';
        // The count text must follow the same language choice as the fixed texts.
        EXPECT_EQ(t.berekeningen(2), g.nederlands ? "2 berekeningen" : "2 calculations")
            << '"' << g.code << '"';
    }
    // Made from a std::string as the language store holds it.
    EXPECT_TRUE(AppLocalizations(std::string("nl")).isNL());
}

// Compares fixed texts character for character. Leading spaces, double spaces, newlines and
// decimal commas are all part of the expected text.
TEST(AppLocalizations, VasteTekstenLetterlijk) {
    struct Geval {
        const char* naam;
        Tekst tekst;
        std::string_view nl, en;
    };
    // Some cases have identical texts in both languages (lblZone, privacyTitel,
    // bronimpedantieFormuleNet); all three are in the shared set checked further down.
    const Geval gevallen[] = {
        {"btnOpslaan", &AppLocalizations::btnOpslaan, "Opslaan", "Save"},
        {"navBoomberekening", &AppLocalizations::navBoomberekening, "Kabelnet (boomstructuur)",
         "Cable Network (tree)"},
        {"perKabelSuffix", &AppLocalizations::perKabelSuffix, "  per kabel", "  per cable"},
        {"inclZonlicht", &AppLocalizations::inclZonlicht, "  (incl. zonlicht)", "  (incl. sunlight)"},
        {"lblMaatgevendeKabel", &AppLocalizations::lblMaatgevendeKabel, "  Maatgevende kabel",
         "  Governing Cable"},
        {"lblZone", &AppLocalizations::lblZone, "Zone: ", "Zone: "},
        {"statusVoldoet", &AppLocalizations::statusVoldoet, "✓  VOLDOET", "✓  PASSES"},
        {"statusOverschreden", &AppLocalizations::statusOverschreden, "✗  OVERSCHREDEN", "✗  EXCEEDED"},
        {"valideerNietNegatief", &AppLocalizations::valideerNietNegatief, "Moet ≥ 0 zijn", "Must be ≥ 0"},
        {"uitlegAppBarTitel", &AppLocalizations::uitlegAppBarTitel,
         "Berekeningswijze  —  IEC 60364 / NEN 1010", "Calculation Method  —  IEC 60364 / NEN 1010"},
        {"leggingC", &AppLocalizations::leggingC, "C   — Aanliggend aan wand/plafond (direct op oppervlak)",
         "C   — Clipped to wall/ceiling (directly on surface)"},
        {"leggingB2", &AppLocalizations::leggingB2, "B2  — In kabelkanaal/buis op/in wand (eénkabelig)",
         "B2  — In cable duct/conduit on/in wall (single-core)"},
        {"rapportNorm", &AppLocalizations::rapportNorm, "Norm : IEC 60364-5-52 / IEC 60949 / NEN 1010",
         "Standard: IEC 60364-5-52 / IEC 60949 / NEN 1010"},
        {"rapportCyclischNr", &AppLocalizations::rapportCyclischNr,
         "4. CYCLISCHE BELASTINGSFACTOR  (NEN IEC 60583-1:2002)",
         "4. CYCLIC LOAD FACTOR  (NEN IEC 60583-1:2002)"},
        {"rapportNulpuntsstroom", &AppLocalizations::rapportNulpuntsstroom,
         "nulpuntsstroom  I_N=", "neutral current  I_N="},
        {"rapportFooter", &AppLocalizations::rapportFooter,
         "Berekend met: Veltrano — IEC 60364-5-52 / IEC 60949 / NEN 1010",
         "Calculated with: Veltrano — IEC 60364-5-52 / IEC 60949 / NEN 1010"},
        {"bronimpedantieFormuleNet", &AppLocalizations::bronimpedantieFormuleNet,
         "Z_b = Z_trafo + Z_net  |  Z_net = U²_sec / S_k_net",
         "Z_b = Z_trafo + Z_net  |  Z_net = U²_sec / S_k_net"},
        {"lblIMaxPerUur", &AppLocalizations::lblIMaxPerUur,
         "I/Imax per uur  (0–23):", "I/Imax per hour  (0–23):"},
        {"profielConstant", &AppLocalizations::profielConstant, "Constant  (I/Imax = 1,0)",
         "Constant  (I/Imax = 1.0)"},
        {"harmFasestroomReductie", &AppLocalizations::harmFasestroomReductie,
         "f = 0,86  |  grondslag: fasestroom", "f = 0.86  |  basis: phase current"},
        {"colCentrum", &AppLocalizations::colCentrum, "Centrum\n(warmst)", "Centre\n(hottest)"},
        {"projectenLeeg", &AppLocalizations::projectenLeeg,
         "Geen projecten\nMaak een project aan om\nberekeningen op te slaan.",
         "No projects\nCreate a project to\nsave calculations."},
        {"berekeningLeeg", &AppLocalizations::berekeningLeeg,
         "Geen berekeningen opgeslagen.\nVoer een berekening uit en sla hem op.",
         "No calculations saved.\nRun a calculation and save it."},
        {"gebruikerSelectieLeeg", &AppLocalizations::gebruikerSelectieLeeg,
         "Nog geen gebruikers.\nMaak een nieuw profiel aan.", "No users yet.\nCreate a new profile."},
        {"uitlegCorrectiefactoren", &AppLocalizations::uitlegCorrectiefactoren,
         "IEC 60364-5-52 / NEN 1010. Combineer door te vermenigvuldigen:\n"
         "I_z = I_z0 · f_T · f_bundel · f_grond [· M] [· f_harm]",
         "IEC 60364-5-52 / NEN 1010. Combine by multiplying:\n"
         "I_z = I_z0 · f_T · f_bundle · f_ground [· M] [· f_harm]"},
        {"privacy1Intro", &AppLocalizations::privacy1Intro,
         "De App verzamelt, bewaart of verwerkt geen persoonlijke gegevens van gebruikers.\n"
         "Wij vragen geen informatie zoals:",
         "The App does not collect, store or process any personal data of users.\n"
         "We do not request information such as:"},
        {"privacyTitel", &AppLocalizations::privacyTitel, "Privacy Policy", "Privacy Policy"},
        {"privacy5Titel", &AppLocalizations::privacy5Titel, "Privacy van kinderen", "Children's Privacy"},
    };
    // The key name labels any failing comparison.
    for (const auto& g : gevallen) {
        EXPECT_EQ((nl.*g.tekst)(), g.nl) << g.naam;
        EXPECT_EQ((en.*g.tekst)(), g.en) << g.naam;
    }
}

// Checks the contact paragraph by its structure rather than its full text. Each language must open
// with its own fixed introduction. The rest, the address, must be non-empty, on one line and
// identical in both languages.
TEST(AppLocalizations, ContactTekstHeeftVierRegels) {
    const std::string_view nlTekst = nl.privacy7Body();
    const std::string_view enTekst = en.privacy7Body();
    const std::string_view nlBegin = "Als u vragen heeft over deze Privacy Policy, kunt u contact opnemen "
                                     "via:\n\nOntwikkelaar: Halvera\nE-mail: ";
    const std::string_view enBegin = "If you have questions about this Privacy Policy, you can contact us "
                                     "via:\n\nDeveloper: Halvera\nEmail: ";
    // ASSERT stops the test when the prefix is wrong, because substr with a start past the end
    // would throw std::out_of_range.
    ASSERT_TRUE(nlTekst.starts_with(nlBegin)) << nlTekst;
    ASSERT_TRUE(enTekst.starts_with(enBegin)) << enTekst;
    // The same address after the last line's label, on one line, in both languages.
    const std::string_view nlAdres = nlTekst.substr(nlBegin.size());
    EXPECT_FALSE(nlAdres.empty());
    EXPECT_EQ(nlAdres.find('\n'), std::string_view::npos);
    EXPECT_EQ(nlAdres, enTekst.substr(enBegin.size()));
    // privacy7Titel is one of the keys listed as shared by both languages.
    EXPECT_EQ(nl.privacy7Titel(), "Contact");
}

// Walks every interface key in both languages, then checks the two privacy bullet lists for their
// fixed lengths of 6 and 4 and for empty items.
TEST(AppLocalizations, GeenLegeTeksten) {
    for (const Sleutel& s : alleSleutels) {
        EXPECT_FALSE((nl.*s.tekst)().empty()) << s.naam << " (nl)";
        EXPECT_FALSE((en.*s.tekst)().empty()) << s.naam << " (en)";
    }
    // The bullet lists return several items rather than one text, so they are walked separately
    // for each instance.
    for (const AppLocalizations* t : {&nl, &en}) {
        EXPECT_EQ(t->privacy1Bullets().size(), 6u);
        EXPECT_EQ(t->privacy2Bullets().size(), 4u);
        for (std::string_view item : t->privacy1Bullets())
            EXPECT_FALSE(item.empty());
        for (std::string_view item : t->privacy2Bullets())
            EXPECT_FALSE(item.empty());
    }
}

TEST(AppLocalizations, NederlandsEnEngelsVerschillenBehalveGedeeldeTeksten) {
    // Only these keys read the same in both languages; any other key whose two texts are equal has
    // lost its translation.
    const std::set<std::string_view> gedeeld = {"lblZone",
                                                "lblStatus",
                                                "lblMaximum",
                                                "lblType",
                                                "privacyTitel",
                                                "privacy7Titel",
                                                "bronimpedantieFormuleNet"};
    // The check runs both ways: a listed key whose texts differ fails, just as an unlisted key
    // whose texts match does. The set must therefore change together with the table.
    for (const Sleutel& s : alleSleutels) {
        // Compares the two string_views by content, not by address.
        const bool gelijk = (nl.*s.tekst)() == (en.*s.tekst)();
        EXPECT_EQ(gelijk, gedeeld.contains(s.naam)) << s.naam;
    }
}

// Spot-checks bullet contents by index; the size ASSERTs guard the indexing that follows them.
TEST(AppLocalizations, PrivacyOpsommingen) {
    ASSERT_EQ(nl.privacy1Bullets().size(), 6u);
    EXPECT_EQ(nl.privacy1Bullets()[0], "Naam");
    EXPECT_EQ(nl.privacy1Bullets()[5], "Accountinformatie");
    EXPECT_EQ(en.privacy1Bullets()[1], "Email address");
    EXPECT_EQ(en.privacy1Bullets()[4], "IP address");
    ASSERT_EQ(en.privacy2Bullets().size(), 4u);
    EXPECT_EQ(nl.privacy2Bullets()[2], "cookies of vergelijkbare technologieën");
    EXPECT_EQ(en.privacy2Bullets()[3], "external servers for data storage");
}

// Each case builds a text from arguments through a lambda that runs once per language, so the same
// inputs yield the Dutch and the English result.
TEST(AppLocalizations, TekstenMetArgumenten) {
    struct Geval {
        const char* naam;
        // std::function holds the generic lambdas; each one receives the shared instance as a
        // const AppLocalizations&.
        std::function<std::string(const AppLocalizations&)> maak;
        std::string nl, en;
    };
    // Each field is rounded separately with ties away from zero: 17.5 mm shows 18 and 4510.5 A
    // shows 4511. nulpuntsstroomInfo takes its first argument as a percentage, so 12.5 becomes
    // 0.125 and shows 0.13, and 3 × 0.125 × 32.25 = 12.09375 shows 12.1. In berekeningKabelRegel,
    // 1.005 is stored as a double just below the tie and shows 1.00, while 24.05 lies just above
    // it and shows 24.1.
    const Geval gevallen[] = {
        {"berekeningen(0)", [](auto& t) { return t.berekeningen(0); }, "0 berekeningen", "0 calculations"},
        {"berekeningen(1)", [](auto& t) { return t.berekeningen(1); }, "1 berekening", "1 calculation"},
        {"berekeningen(2)", [](auto& t) { return t.berekeningen(2); }, "2 berekeningen", "2 calculations"},
        {"berekeningen(11)", [](auto& t) { return t.berekeningen(11); }, "11 berekeningen",
         "11 calculations"},
        {"kabelsParallel", [](auto& t) { return t.kabelsParallel(3); }, "3 kabels parallel",
         "3 cables parallel"},
        // Ties are rounded away from zero: 32.25 -> 32.3 and 12.5 -> 13.
        {"berekeningSamenvatting",
         [](auto& t) { return t.berekeningSamenvatting("AC 3-fase (3L + PE)", 32.25, 12.5); },
         "AC 3-fase (3L + PE)  ·  32.3 A  ·  13 m", "AC 3-fase (3L + PE)  ·  32.3 A  ·  13 m"},
        {"berekeningSamenvatting klein",
         [](auto& t) { return t.berekeningSamenvatting("DC 2-draad (+ / −)", 0.04, 0.4); },
         "DC 2-draad (+ / −)  ·  0.0 A  ·  0 m", "DC 2-draad (+ / −)  ·  0.0 A  ·  0 m"},
        {"iPerKabelLabel", [](auto& t) { return t.iPerKabelLabel(41.66); }, "I per kabel: 41.7 A",
         "I per cable: 41.7 A"},
        {"parallelTotaalLabel", [](auto& t) { return t.parallelTotaalLabel(250, 125); },
         "Totale I per fase: 250.0 A  →  125.0 A per kabel",
         "Total I per phase: 250.0 A  →  125.0 A per cable"},
        {"singelTotaalLabel", [](auto& t) { return t.singelTotaalLabel(2, 4); },
         "Totaal: 8 singels  (2× kring × 4 geleiders)", "Total: 8 singles  (2× circuit × 4 conductors)"},
        {"singelTotaalLabel 3×5", [](auto& t) { return t.singelTotaalLabel(3, 5); },
         "Totaal: 15 singels  (3× kring × 5 geleiders)", "Total: 15 singles  (3× circuit × 5 conductors)"},
        {"hartOpHart2xd", [](auto& t) { return t.hartOpHart2xd(35); }, "35 mm  (aanbevolen)",
         "35 mm  (recommended)"},
        {"hartOpHartAanliggend", [](auto& t) { return t.hartOpHartAanliggend(17.5); },
         "18 mm  (= kabeldiameter, min.)", "18 mm  (= cable diameter, min.)"},
        {"ikEindInfo", [](auto& t) { return t.ikEindInfo(1249.6); }, "I_k1f einde = 1250 A",
         "I_k1f end = 1250 A"},
        {"ikBronInfo", [](auto& t) { return t.ikBronInfo(4510.5); }, "I_k bron (enkelfasig lus) ≈ 4511 A",
         "I_k source (single-phase loop) ≈ 4511 A"},
        {"zbBerekend", [](auto& t) { return t.zbBerekend(25.6); }, "Z_b = 25.60 mΩ (per fase)",
         "Z_b = 25.60 mΩ (per phase)"},
        {"zUpstreamInfo", [](auto& t) { return t.zUpstreamInfo(12.5); },
         "Z_upstream = 12.50 mΩ  (½ per fase = 6.25 mΩ)", "Z_upstream = 12.50 mΩ  (½ per phase = 6.25 mΩ)"},
        {"zUpstreamInfo 80", [](auto& t) { return t.zUpstreamInfo(80); },
         "Z_upstream = 80.00 mΩ  (½ per fase = 40.00 mΩ)", "Z_upstream = 80.00 mΩ  (½ per phase = 40.00 mΩ)"},
        {"zUpstreamInfo afronding", [](auto& t) { return t.zUpstreamInfo(0.25); },
         "Z_upstream = 0.25 mΩ  (½ per fase = 0.13 mΩ)", "Z_upstream = 0.25 mΩ  (½ per phase = 0.13 mΩ)"},
        // Half of the value as shown: 1.006 is shown 1.01, whose half 0.505 shows 0.51 (not 0.50).
        {"zUpstreamInfo helft van het getoonde", [](auto& t) { return t.zUpstreamInfo(1.006); },
         "Z_upstream = 1.01 mΩ  (½ per fase = 0.51 mΩ)", "Z_upstream = 1.01 mΩ  (½ per phase = 0.51 mΩ)"},
        {"zUpstreamInfo geen getal", [](auto& t) { return t.zUpstreamInfo(std::nan("")); },
         "Z_upstream = nan mΩ  (½ per fase = nan mΩ)", "Z_upstream = nan mΩ  (½ per phase = nan mΩ)"},
        {"rapportBelNrVan", [](auto& t) { return t.rapportBelNrVan(4); }, "4. BELASTBAARHEID",
         "4. CURRENT CARRYING CAPACITY"},
        {"rapportHarmNr", [](auto& t) { return t.rapportHarmNr(5); },
         "5. HOGERE HARMONISCHEN  (NEN 1010 Bijlage 52.E.1)", "5. HIGHER HARMONICS  (NEN 1010 Annex 52.E.1)"},
        {"rapportSVNr", [](auto& t) { return t.rapportSVNr(7); }, "7. SPANNINGSVAL", "7. VOLTAGE DROP"},
        {"rapportTempNr", [](auto& t) { return t.rapportTempNr(8); },
         "8. TEMPERATUURVERHOGING  (vereenvoudigd model)", "8. TEMPERATURE RISE  (simplified model)"},
        {"rapportKSNr", [](auto& t) { return t.rapportKSNr(9); }, "9. KORTSLUITVASTHEID  (IEC 60949)",
         "9. SHORT-CIRCUIT WITHSTAND  (IEC 60949)"},
        {"rapportCyclischIngeschakeld aanliggend",
         [](auto& t) { return t.rapportCyclischIngeschakeld(3, true); }, "Ingeschakeld  (N=3, aanliggend)",
         "Enabled  (N=3, touching)"},
        {"rapportCyclischIngeschakeld gespreid",
         [](auto& t) { return t.rapportCyclischIngeschakeld(1, false); }, "Ingeschakeld  (N=1, gespreid)",
         "Enabled  (N=1, spaced)"},
        {"bundelTotaalInfo", [](auto& t) { return t.bundelTotaalInfo(12, 2, 3); },
         "Totaal: 12 kabels  |  Maatgevende positie: (2, 3)",
         "Total: 12 cables  |  Governing position: (2, 3)"},
        {"kabeldiameterInfo", [](auto& t) { return t.kabeldiameterInfo(17.5); },
         "Kabeldiameter: 17.5 mm  →  aanliggend: 17.5 mm  |  2×d: 35 mm",
         "Cable diameter: 17.5 mm  →  touching: 17.5 mm  |  2×d: 35 mm"},
        // 14.25 is shown 14.3 (ties away from zero); twice that, 28.6, shows 29.
        {"kabeldiameterInfo afronding", [](auto& t) { return t.kabeldiameterInfo(14.25); },
         "Kabeldiameter: 14.3 mm  →  aanliggend: 14.3 mm  |  2×d: 29 mm",
         "Cable diameter: 14.3 mm  →  touching: 14.3 mm  |  2×d: 29 mm"},
        {"kabeldiameterInfo geen getal", [](auto& t) { return t.kabeldiameterInfo(std::nan("")); },
         "Kabeldiameter: nan mm  →  aanliggend: nan mm  |  2×d: nan mm",
         "Cable diameter: nan mm  →  touching: nan mm  |  2×d: nan mm"},
        {"dlgKabelVerwijderenInhoud", [](auto& t) { return t.dlgKabelVerwijderenInhoud("25 mm² Cu PVC 3×"); },
         "Weet je zeker dat je \"25 mm² Cu PVC 3×\" wilt verwijderen?",
         "Are you sure you want to delete \"25 mm² Cu PVC 3×\"?"},
        {"catalogusLegenda(2)", [](auto& t) { return t.catalogusLegenda(2); },
         "I_z C = methode C (in buis/wand)  ·  I_z E = methode E (vrije lucht)  ·  θ_ref = 30 °C  ·  "
         "2 belaste aders (1-fase/DC)  ·  Bron: IEC 60364-5-52 B.52.4/B.52.5",
         "I_z C = method C (in conduit/wall)  ·  I_z E = method E (free air)  ·  θ_ref = 30 °C  ·  "
         "2 loaded cores (1-phase/DC)  ·  Source: IEC 60364-5-52 B.52.4/B.52.5"},
        {"catalogusLegenda(3)", [](auto& t) { return t.catalogusLegenda(3); },
         "I_z C = methode C (in buis/wand)  ·  I_z E = methode E (vrije lucht)  ·  θ_ref = 30 °C  ·  "
         "3 belaste aders (3-fase)  ·  Bron: IEC 60364-5-52 B.52.4/B.52.5",
         "I_z C = method C (in conduit/wall)  ·  I_z E = method E (free air)  ·  θ_ref = 30 °C  ·  "
         "3 loaded cores (3-phase)  ·  Source: IEC 60364-5-52 B.52.4/B.52.5"},
        {"gegevensOnleesbaar", [](auto& t) { return t.gegevensOnleesbaar("key \"naam\" missing"); },
         "Gegevens onleesbaar: key \"naam\" missing", "Data unreadable: key \"naam\" missing"},
        {"slotInDeWeg", [](auto& t) { return t.slotInDeWeg("/d/veltrano.lock", "Directory not empty"); },
         "Het slotbestand \"/d/veltrano.lock\" staat in de weg en kan niet worden weggehaald (Directory not "
         "empty).\n\nVerwijder het, zorg dat Veltrano nergens anders met deze gegevens open is, en start "
         "Veltrano opnieuw.",
         "The lock file \"/d/veltrano.lock\" is in the way and cannot be removed (Directory not empty).\n\n"
         "Remove it, make sure Veltrano is not open with this data anywhere else, and start Veltrano again."},
        {"apartGezet",
         [](auto& t) { return t.apartGezet(t.gegevensProjecten(), "projecten_7.onleesbaar", "/d/v.db"); },
         "Niet alles van de projecten kon worden gelezen. De volledige opgeslagen tekst is apart bewaard als "
         "\"projecten_7.onleesbaar\" in /d/v.db.",
         "Not all of the projects could be read. The whole stored text was kept aside as "
         "\"projecten_7.onleesbaar\" in /d/v.db."},
        {"apartGezet zonder plaats",
         [](auto& t) { return t.apartGezet(t.gegevensKabelnet(), "kabel_boom_v1.onleesbaar", ""); },
         "Niet alles van het kabelnet kon worden gelezen. De volledige opgeslagen tekst is apart bewaard als "
         "\"kabel_boom_v1.onleesbaar\".",
         "Not all of the cable network could be read. The whole stored text was kept aside as "
         "\"kabel_boom_v1.onleesbaar\"."},
        {"nietApartGezet",
         [](auto& t) { return t.nietApartGezet(t.gegevensProfielen(), "/d/v.db", "disk full"); },
         "Niet alles van de profielen kon worden gelezen. De opgeslagen tekst blijft ongewijzigd in /d/v.db "
         "en "
         "wordt niet overschreven (disk full).",
         "Not all of the profiles could be read. The stored text stays unchanged in /d/v.db and is not "
         "overwritten (disk full)."},
        {"onverwachteFout", [](auto& t) { return t.onverwachteFout("bad_alloc"); },
         "Er ging iets mis: bad_alloc", "Something went wrong: bad_alloc"},
        {"boomNodeNietGevonden", [](auto& t) { return t.boomNodeNietGevonden("1772975100000000"); },
         "Node 1772975100000000 niet gevonden", "Cable 1772975100000000 not found"},
        {"nulpuntsstroomInfo", [](auto& t) { return t.nulpuntsstroomInfo(20, 100, 60); },
         "I_N = 3 × 0.20 × 100.0 A = 60.0 A", "I_N = 3 × 0.20 × 100.0 A = 60.0 A"},
        {"nulpuntsstroomInfo afronding", [](auto& t) { return t.nulpuntsstroomInfo(12.5, 32.25, 12.09375); },
         "I_N = 3 × 0.13 × 32.3 A = 12.1 A", "I_N = 3 × 0.13 × 32.3 A = 12.1 A"},
        {"geleidersPerKringTekst", [](auto& t) { return t.geleidersPerKringTekst(4); },
         "4 geleiders per kring", "4 geleiders per kring"},
        {"rijFLegging", [](auto& t) { return t.rijFLegging("B1"); }, "f_legging  (B1)", "f_legging  (B1)"},
        {"rijFH", [](auto& t) { return t.rijFH(0.8); }, "  f_h (0.800)", "  f_h (0.800)"},
        {"rijFV", [](auto& t) { return t.rijFV(1); }, "  f_v (1.000)", "  f_v (1.000)"},
        {"maatgevendePositie", [](auto& t) { return t.maatgevendePositie(2, 3); },
         "positie (2, 3)  — centrum bundel", "positie (2, 3)  — bundle centre"},
        {"totaalSingels enkel", [](auto& t) { return t.totaalSingels(4, 1); }, "4 stuks", "4 pcs"},
        {"totaalSingels parallel", [](auto& t) { return t.totaalSingels(8, 2); }, "8 stuks  (2× parallel)",
         "8 pcs  (2× parallel)"},
        {"isolatieMetMaximum", [](auto& t) { return t.isolatieMetMaximum("XLPE", 90); }, "XLPE  (max 90 °C)",
         "XLPE  (max 90 °C)"},
        // The rating is cut off, not rounded.
        {"transformatorRij", [](auto& t) { return t.transformatorRij(630.9, 5.5); }, "630 kVA  (u_cc = 6%)",
         "630 kVA  (u_cc = 6%)"},
        {"parallelKabelNaam", [](auto& t) { return t.parallelKabelNaam(3, "YMvK 4×95"); }, "3 × YMvK 4×95",
         "3 × YMvK 4×95"},
        {"berekeningKabelRegel", [](auto& t) { return t.berekeningKabelRegel("XVB 3G2.5", 24.05, 1.005); },
         "XVB 3G2.5  ·  I_z 24.1 A  ·  ΔU 1.00 %", "XVB 3G2.5  ·  I_z 24.1 A  ·  ΔU 1.00 %"},
        {"berekeningVerwijderenVraag", [](auto& t) { return t.berekeningVerwijderenVraag("Aanvoer"); },
         "Aanvoer?", "Aanvoer?"},
        {"projectOndertitel", [](auto& t) { return t.projectOndertitel(1, "3 dagen geleden"); },
         "1 berekening  ·  Gewijzigd: 3 dagen geleden", "1 calculation  ·  Modified: 3 dagen geleden"},
        {"boomTitel", [](auto& t) { return t.boomTitel("Hal 2"); }, "Kabelnet: Hal 2",
         "Cable Network: Hal 2"},
        {"leidingVerwijderenVraag", [](auto& t) { return t.leidingVerwijderenVraag("Groep 3"); },
         "\"Groep 3\" verwijderen?", "\"Groep 3\" verwijderen?"},
        {"boomBronRegel", [](auto& t) { return t.boomBronRegel(250, 4, "TN-S"); },
         "250 kVA  —  u_cc = 4%  —  TN-S", "250 kVA  —  u_cc = 4%  —  TN-S"},
        // The rating is cut off, u_cc rounded (ties away from zero).
        {"boomBronRegel afronding", [](auto& t) { return t.boomBronRegel(630.9, 5.5, "TN-C-S"); },
         "630 kVA  —  u_cc = 6%  —  TN-C-S", "630 kVA  —  u_cc = 6%  —  TN-C-S"},
        {"boomBronImpedantie", [](auto& t) { return t.boomBronImpedantie(25.6, 9.0210); },
         "Z_b = 25.60 mΩ  |  I_k3f = 9.0 kA", "Z_b = 25.60 mΩ  |  I_k3f = 9.0 kA"},
        {"boomBronImpedantie afronding", [](auto& t) { return t.boomBronImpedantie(0.125, 0.05); },
         "Z_b = 0.13 mΩ  |  I_k3f = 0.1 kA", "Z_b = 0.13 mΩ  |  I_k3f = 0.1 kA"},
        // The limit current in kA with 1 decimal.
        {"selectiviteitTekst tot",
         [](auto& t) {
             // 630 A is 0.63 kA, which shows as 0.6; no other member of the outcome appears in the
             // text.
             return t.selectiviteitTekst({SelectiviteitUitkomst::selectiefTot, {}, 16, 63, 630, 1850});
         },
         "selectief tot 0.6 kA", "selective up to 0.6 kA"},
        {"selectiviteitTekst selectief",
         [](auto& t) { return t.selectiviteitTekst({SelectiviteitUitkomst::selectief}); }, "selectief",
         "selective"},
        {"selectiviteitTekst overbelasting",
         [](auto& t) { return t.selectiviteitTekst({SelectiviteitUitkomst::nietSelectief}); },
         "niet selectief (overbelasting)", "not selective (overload)"},
        {"selectiviteitTekst geen beveiliging",
         [](auto& t) { return t.selectiviteitTekst({SelectiviteitUitkomst::geenBeveiliging}); },
         "geen beveiliging opgegeven", "no protective device given"},
        {"selectiviteitTekst handmatig",
         [](auto& t) {
             // For nietBepaald the text depends on the second member, the reason, and each reason
             // tested here has its own wording.
             return t.selectiviteitTekst(
                 {SelectiviteitUitkomst::nietBepaald, NietBepaaldReden::geenNominaleStroom});
         },
         "niet bepaald (geen nominale stroom)", "not determined (no rated current)"},
        {"selectiviteitTekst I²t",
         [](auto& t) {
             // This reason is joined with a colon rather than parentheses, in both languages.
             return t.selectiviteitTekst(
                 {SelectiviteitUitkomst::nietBepaald, NietBepaaldReden::fabrikantgegevens});
         },
         "niet bepaald: vraagt fabrikantgegevens (I²t)", "not determined: needs manufacturers' data (I²t)"},
        {"selectiviteitTekst geen I_k",
         [](auto& t) {
             return t.selectiviteitTekst(
                 {SelectiviteitUitkomst::nietBepaald, NietBepaaldReden::geenKortsluitstroom});
         },
         "niet bepaald (geen kortsluitstroom berekend)", "not determined (no fault current calculated)"},
        {"paginaVan", [](auto& t) { return t.paginaVan(2, 12); }, "pagina 2 van 12", "page 2 of 12"},
        {"pdfOpgeslagen", [](auto& t) { return t.pdfOpgeslagen("Hal 2 2026-12-14.pdf"); },
         "PDF opgeslagen: Hal 2 2026-12-14.pdf", "PDF saved: Hal 2 2026-12-14.pdf"},
        {"pdfMislukt", [](auto& t) { return t.pdfMislukt("/x/r.pdf: Permission denied"); },
         "PDF niet opgeslagen: /x/r.pdf: Permission denied", "PDF not saved: /x/r.pdf: Permission denied"},
    };
    // Some texts keep part of their input or wording untranslated. projectOndertitel inserts the
    // time text as given, boomNodeNietGevonden says Node in Dutch but Cable in English, and
    // apartGezet drops the location clause when the location is empty. totaalSingels drops the
    // parallel note when the count is 1.
    for (const auto& g : gevallen) {
        EXPECT_EQ(g.maak(nl), g.nl) << g.naam;
        EXPECT_EQ(g.maak(en), g.en) << g.naam;
    }
}

// The legend names 2 loaded cores for core counts 1 and 2, and 3 loaded cores for 3 through 5, so
// counts above three still get the three-phase wording.
TEST(AppLocalizations, CatalogusLegendaNoemtDrieBelasteAdersBovenTwee) {
    for (int aders : {1, 2}) {
        // The phrase may appear anywhere in the legend; only npos counts as missing.
        EXPECT_NE(nl.catalogusLegenda(aders).find("2 belaste aders (1-fase/DC)"), std::string::npos) << aders;
        EXPECT_NE(en.catalogusLegenda(aders).find("2 loaded cores (1-phase/DC)"), std::string::npos) << aders;
    }
    for (int aders : {3, 4, 5}) {
        EXPECT_NE(nl.catalogusLegenda(aders).find("3 belaste aders (3-fase)"), std::string::npos) << aders;
        EXPECT_NE(en.catalogusLegenda(aders).find("3 loaded cores (3-phase)"), std::string::npos) << aders;
    }
}

TEST(AppLocalizations, AardingsstelselHint) {
    // Each known code gives its own note, which opens with that code, in both languages.
    std::set<std::string_view> nlTeksten, enTeksten;
    // The opening includes the ": " separator, so a note that starts with the code but not with
    // "code: " fails.
    for (std::string_view code : {"TN-S", "TN-C", "TN-C-S", "TT", "IT"}) {
        const std::string opening = std::string(code) + ": ";
        EXPECT_TRUE(nl.aardingsstelselHint(code).starts_with(opening)) << code;
        EXPECT_TRUE(en.aardingsstelselHint(code).starts_with(opening)) << code;
        nlTeksten.insert(nl.aardingsstelselHint(code));
        enTeksten.insert(en.aardingsstelselHint(code));
    }
    // A std::set collapses duplicates, so five entries in each language show that no two codes
    // share a note.
    EXPECT_EQ(nlTeksten.size(), 5u);
    EXPECT_EQ(enTeksten.size(), 5u);
    EXPECT_EQ(nl.aardingsstelselHint("TT"),
              "TT: eigen aarding verbruiker. RCD (aardlekschakelaar) vereist voor "
              "foutbescherming; geen betrouwbare OCP-beveiliging (NEN 1010 §4.1.2.2).");
    EXPECT_EQ(en.aardingsstelselHint("TN-C-S"),
              "TN-C-S: PEN in supply, N+PE separated in installation. Common at "
              "connection to distribution network (NEN 1010 §3.7).");
    EXPECT_EQ(en.aardingsstelselHint("IT"),
              "IT: isolated or high-impedance earth. Earth fault detection/monitoring "
              "mandatory (NEN 1010 §2.4.7). First earth fault ≈ no short-circuit.");
    // Codes are compared exactly.
    for (std::string_view code : {"", "tn-s", "TN", "TN-S ", "tnS", "TNC"}) {
        // An unknown code yields an empty string rather than a generic note; this covers empty,
        // lower-case, partial, trailing-space and unhyphenated forms.
        EXPECT_TRUE(nl.aardingsstelselHint(code).empty()) << '"' << code << '"';
        EXPECT_TRUE(en.aardingsstelselHint(code).empty()) << '"' << code << '"';
    }
}

// Maps a value λ to a soil label by bands, with the cases placed on the band edges: 0.5 still
// counts as wet sand or clay and 0.51 as moist, while 2.0 is still dry sandy soil and 2.01 is very
// dry. NaN must land in the driest band.
TEST(AppLocalizations, GrondsoortVolgensBodemweerstand) {
    struct Geval {
        double lambda;
        std::string_view nl, en;
    };
    const Geval gevallen[] = {
        {0.3, "Vochtig/nat zand, klei", "Wet/moist sand, clay"},
        {0.5, "Vochtig/nat zand, klei", "Wet/moist sand, clay"},
        {0.51, "Vochtige grond", "Moist soil"},
        {0.7, "Vochtige grond", "Moist soil"},
        {1.0, "Standaard (referentie)", "Standard (reference)"},
        {1.2, "Gemiddeld droge grond", "Moderately dry soil"},
        {1.5, "Gemiddeld droge grond", "Moderately dry soil"},
        {2.0, "Droge zandgrond", "Dry sandy soil"},
        {2.01, "Zeer droog zand/grind", "Very dry sand/gravel"},
        {2.5, "Zeer droog zand/grind", "Very dry sand/gravel"},
        {std::nan(""), "Zeer droog zand/grind", "Very dry sand/gravel"},
    };
    for (const auto& g : gevallen) {
        // A failing case prints λ, so the NaN case prints as nan.
        EXPECT_EQ(nl.grondsoortLabel(g.lambda), g.nl) << g.lambda;
        EXPECT_EQ(en.grondsoortLabel(g.lambda), g.en) << g.lambda;
    }
}

// Recognises a known profile by the start of its name, case-sensitively, and returns that
// profile's name in the instance's language. For example, "Continuous" begins with "Continu", so
// it maps to the continuous profile. "Dag IEC" stays as given because no known name starts that
// way.
TEST(AppLocalizations, CyclischProfielNaamOpBegin) {
    struct Geval {
        const char* naam;
        const char* nl;
        const char* en;
    };
    const Geval gevallen[] = {
        {"Continu (1,0)", "Continu (1,0)", "Continuous (1.0)"},
        {"IEC dagprofiel", "IEC dagprofiel", "IEC day profile"},
        {"Nacht-piek", "Nacht-piek", "Night-peak"},
        {"Laag (0,5 max)", "Laag (0,5 max)", "Low (0.5 max)"},
        // Only the beginning counts.
        {"Continuous", "Continu (1,0)", "Continuous (1.0)"},
        {"Nachtstroom", "Nacht-piek", "Night-peak"},
        // Anything else comes back as it is.
        {"Eigen profiel", "Eigen profiel", "Eigen profiel"},
        {"continu", "continu", "continu"},
        {"Dag IEC", "Dag IEC", "Dag IEC"},
        {"", "", ""},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(nl.cyclischProfielNaam(g.naam), g.nl) << g.naam;
        EXPECT_EQ(en.cyclischProfielNaam(g.naam), g.en) << g.naam;
    }
}

// The load profile row of the cyclic parameters: the key's text in lower case between fixed pieces.
TEST(AppLocalizations, CyclischProfielOmschrijving) {
    // The range (0,0 – 1,0) keeps its decimal commas in English too; only the key's text changes
    // between the languages.
    EXPECT_EQ(nl.cyclischProfielOmschrijving(), "24 belastingsprofiel  I/Imax  (0,0 – 1,0)");
    EXPECT_EQ(en.cyclischProfielOmschrijving(), "24 load profile  I/Imax  (0,0 – 1,0)");
}
