/*
 * Checks the explanation texts that UitlegLocalizations returns in Dutch and English. A table of
 * every key is built by expanding the X entries of uitleg_localizations_teksten.inc into a key
 * name and a pointer to the member function of that name, so the tests walk all keys without
 * listing them by hand. The tests check the key count and uniqueness, that no text is empty,
 * padded or holds a blank line, which keys read the same in both languages, which texts span two
 * lines, that only the code "nl" selects Dutch, and a set of texts character by character.
 */
#include "l10n/uitleg_localizations.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

using namespace veltrano;

namespace {

// Shared by all tests below and only read, through member pointers.
const UitlegLocalizations nl("nl");
const UitlegLocalizations en("en");

using Tekst = std::string_view (UitlegLocalizations::*)() const;

// naam is the key spelled as text, used for set comparisons and failure messages; tekst calls the
// accessor on either language instance.
struct Sleutel {
    std::string_view naam;
    Tekst tekst;
};

// Each X(sleutel, nlTekst, enTekst) entry becomes {"sleutel", &UitlegLocalizations::sleutel}; the
// two texts are dropped here and read back through the member instead, so the test checks what the
// class returns. The #undef keeps X from reaching later code.
const Sleutel alleSleutels[] = {
#define X(sleutel, nlTekst, enTekst) {#sleutel, &UitlegLocalizations::sleutel},
#include "l10n/uitleg_localizations_teksten.inc"
#undef X
};

} // namespace

// The set drops duplicate names, so its size equals the table length only if no key appears twice;
// the fixed 159 means adding or removing a key must also change this number.
TEST(UitlegLocalizations, HonderdNegenenVijftigVerschillendeSleutels) {
    std::set<std::string_view> namen;
    for (const Sleutel& s : alleSleutels)
        namen.insert(s.naam);
    EXPECT_EQ(std::size(alleSleutels), 159u);
    EXPECT_EQ(namen.size(), std::size(alleSleutels));
}

// Every key has a Dutch and an English text; the two are equal only for the five keys that read the
// same in both languages.
TEST(UitlegLocalizations, NederlandsEnEngelsVerschillenBehalveVijf) {
    const std::set<std::string_view> gelijk{"overzichtSpanningsvalSub", "overzichtValideerSub",
                                            "stroomParallel", "cyclischColXi", "cyclischColDelta"};
    std::set<std::string_view> gevonden;
    for (const Sleutel& s : alleSleutels) {
        // (nl.*s.tekst)() calls the member the pointer names on the Dutch instance; the next line
        // does the same on the English one.
        const std::string_view tekstNl = (nl.*s.tekst)();
        const std::string_view tekstEn = (en.*s.tekst)();
        // The key name is streamed into the failure message so an empty text points to its key.
        EXPECT_FALSE(tekstNl.empty()) << s.naam;
        EXPECT_FALSE(tekstEn.empty()) << s.naam;
        // Collected rather than checked per key, so the final set comparison reports both keys
        // that should match but differ and keys that match unexpectedly.
        if (tekstNl == tekstEn) gevonden.insert(s.naam);
        // A blank at either end or a doubled line break is a slip of transcription.
        for (std::string_view tekst : {tekstNl, tekstEn}) {
            EXPECT_NE(tekst.front(), ' ') << s.naam;
            EXPECT_NE(tekst.back(), ' ') << s.naam;
            // find searches the whole text, so a doubled break in the middle fails as well as one
            // at an end.
            EXPECT_EQ(tekst.find("\n\n"), std::string_view::npos) << s.naam;
        }
    }
    // Equal sets mean exactly the five listed keys, no more and no fewer, have identical texts.
    EXPECT_EQ(gevonden, gelijk);
}

// Only the exact lowercase code "nl" selects Dutch; "NL", the region form "nl-BE", "fr" and the
// empty code all fall back to English, and isNL() and a sample text must agree on that choice.
TEST(UitlegLocalizations, AlleenNlGeeftNederlands) {
    for (const char* code : {"nl", "en", "fr", "", "NL", "nl-BE"}) {
        const UitlegLocalizations u(code);
        // The string_view built from the C string compares by content, not by pointer.
        const bool nederlands = std::string_view(code) == "nl";
        EXPECT_EQ(u.isNL(), nederlands) << '"' << code << '"';
        EXPECT_EQ(u.overzichtTitel(), nederlands ? "Berekeningsvolgorde" : "Calculation Sequence")
            << '"' << code << '"';
    }
}

// Exactly four texts hold two lines, joined by one line break.
TEST(UitlegLocalizations, TweeRegeligeTeksten) {
    const std::set<std::string_view> verwacht{"harmZone1", "harmZone2", "harmZone3", "tempStijgingGeleider"};
    std::set<std::string_view> gevonden;
    for (const Sleutel& s : alleSleutels) {
        for (const UitlegLocalizations* u : {&nl, &en}) {
            const std::string_view tekst = (u->*s.tekst)();
            // std::count returns a signed difference type; 0 means one line, 1 means two.
            const auto breuken = std::count(tekst.begin(), tekst.end(), '\n');
            // A key counts once if either language has a break, so the final comparison also
            // catches a key that breaks in only one language.
            if (breuken > 0) gevonden.insert(s.naam);
            EXPECT_LE(breuken, 1) << s.naam;
            if (verwacht.contains(s.naam)) {
                // Listed keys must break exactly once in both languages, not only in one.
                EXPECT_EQ(breuken, 1) << s.naam;
            }
        }
    }
    EXPECT_EQ(gevonden, verwacht);
}

// Texts whose blanks, signs, sub- and superscripts or quotes are easily lost, as the screen must show them.
TEST(UitlegLocalizations, TekstenLetterlijk) {
    // naam serves only the failure message; the pointer decides which accessor is checked, so the
    // two must name the same key.
    struct Geval {
        std::string_view naam;
        Tekst tekst;
        std::string_view nl, en;
    };
    // Comparison is byte for byte on the UTF-8 text, so the symbols (∈, —, ⁻⁶, T₄, ∏, ⌀), the runs
    // of spaces and the escaped quotes must match exactly. The Dutch texts write decimals with a
    // comma (0,86; 2,8) and the English ones with a point.
    const Geval gevallen[] = {
        {"overzichtValideerSub", &UitlegLocalizations::overzichtValideerSub, "U, I/P, L, temperatures",
         "U, I/P, L, temperatures"},
        {"overzichtHarmSub", &UitlegLocalizations::overzichtHarmSub,
         "f_harm ∈ {0,86; 1,0}  —  3-fase 4/5-aderig  (NEN 1010 Bijl. 52.E.1)",
         "f_harm ∈ {0.86; 1.0}  —  3-phase 4/5-core  (NEN 1010 Ann. 52.E.1)"},
        {"stroomDirect", &UitlegLocalizations::stroomDirect, "Direct invoer:       I = ingevoerde waarde [A]",
         "Direct input:        I = entered value [A]"},
        {"cyclischColDelta", &UitlegLocalizations::cyclischColDelta, "δ (×10⁻⁶ m²/s)", "δ (×10⁻⁶ m²/s)"},
        {"cyclischT4Aanliggend", &UitlegLocalizations::cyclischT4Aanliggend,
         "Aanliggend (touching):  T₄ = (ξ/2π) · ln(2L/De · (F^(2/(N−1))))",
         "Touching:  T₄ = (ξ/2π) · ln(2L/De · (F^(2/(N−1))))"},
        {"cyclischT4AanliggendSub", &UitlegLocalizations::cyclischT4AanliggendSub,
         "F = beeldfactor voor N kringen in lijn  ·  N = aantal kringen in de groep  ·  F = ∏d′k / ∏dk  "
         "(producten van beeld- en werkelijke afstanden)",
         "F = image factor for N circuits in line  ·  N = number of circuits in group  ·  F = ∏d′k / ∏dk  "
         "(products of image and actual distances)"},
        {"harmZone2", &UitlegLocalizations::harmZone2,
         "h₃ = 33–45%:\nNulpuntsstroom is maatgevend én capaciteitsreductie van 14%",
         "h₃ = 33–45%:\nNeutral current is governing AND 14% capacity reduction"},
        {"catalogusTitel", &UitlegLocalizations::catalogusTitel,
         "Kabelcatalogus — herkomst van R_ac, I_z en ⌀", "Cable Catalogue — Origin of R_ac, I_z and ⌀"},
        {"thermSkinSub", &UitlegLocalizations::thermSkinSub,
         "Verwaarloosbaar voor A ≤ 50 mm² (xs² < 2,8 bij 50 Hz)",
         "Negligible for A ≤ 50 mm² (xs² < 2.8 at 50 Hz)"},
        {"tempStijgingGeleider", &UitlegLocalizations::tempStijgingGeleider,
         "Geleidertemperatuur:\nT_gel = θ_omg + ΔT  ≤  T_max isolatie",
         "Conductor temperature:\nT_cond = θ_amb + ΔT  ≤  T_max insulation"},
        // Spelled as the screen has always shown them.
        {"maxLengteLusweerstand", &UitlegLocalizations::maxLengteLusweerstand,
         "Lusweerststand per meter (bij maximale bedrijfstemperatuur):",
         "Loop resistance per metre (at maximum operating temperature):"},
        {"kabelkeuzeGeforceerrdSub", &UitlegLocalizations::kabelkeuzeGeforceerrdSub,
         "Gebruik opgegeven doorsnede; toets alle criteria",
         "Use specified cross-section; test all criteria"},
        {"eindoordeelIntro", &UitlegLocalizations::eindoordeelIntro,
         "Het resultaat is \"Voldoet\" als alle onderstaande criteria slagen. Gefaalde criteria verschijnen "
         "als "
         "fouten; indicatieve overschrijdingen als waarschuwingen.",
         "The result is \"Passes\" if all of the following criteria succeed. Failed criteria appear as "
         "errors; "
         "indicative exceedances as warnings."},
    };
    // Both languages are checked per case, each failure tagged with the key name.
    for (const Geval& g : gevallen) {
        EXPECT_EQ((nl.*g.tekst)(), g.nl) << g.naam;
        EXPECT_EQ((en.*g.tekst)(), g.en) << g.naam;
    }
}
