/*
 * Tests berekeningRapportTekst, the text report for one calculation. The default input is compared
 * line by line in Dutch and English, and then chosen lines are checked for variants: no cable,
 * cyclic load profiles, third harmonics, short-circuit and parallel cables, single cores with
 * sunlight, and non-finite values. The rapport helper always runs KabelOntwerper over the standard
 * catalogue and passes a fixed moment, so each text is reproducible. secties extracts the section
 * titles that sit between single rules, so numbering can be checked without comparing the whole
 * text.
 */
#include "berekening/ontwerper.h"
#include "berekening/rapport.h"
#include "data/catalogus.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace veltrano;

namespace {

// 14 December 2026 at 09:05, which prints as "14-12-2026  09:05" with the hour zero-padded.
const LokaleTijd moment = std::chrono::local_days{std::chrono::year{2026} / 12 / 14} + std::chrono::hours{9} +
                          std::chrono::minutes{5};

std::string rapport(const Invoer& invoer, const char* taal = "nl") {
    return berekeningRapportTekst(invoer, KabelOntwerper(invoer, standaardCatalogus()).bereken(),
                                  AppLocalizations(taal), moment);
}

std::vector<std::string> regels(const std::string& tekst) {
    std::vector<std::string> uit;
    std::istringstream in(tekst);
    for (std::string r; std::getline(in, r);)
        uit.push_back(r);
    return uit;
}

// Matches whole lines only, so labels, padding and decimals must agree exactly; a substring would
// not count.
bool bevatRegel(const std::string& tekst, const std::string& regel) {
    for (const auto& r : regels(tekst)) {
        if (r == regel) return true;
    }
    return false;
}

// The titles between the 64-character rules, in order.
std::vector<std::string> secties(const std::string& tekst) {
    // A title is any line whose neighbours both start with "──". The "=" rules around the final
    // verdict do not qualify, so that verdict is never listed. A text of fewer than three lines
    // gives no titles.
    const std::vector<std::string> r = regels(tekst);
    std::vector<std::string> uit;
    for (std::size_t i = 1; i + 1 < r.size(); ++i) {
        if (r[i - 1].rfind("──", 0) == 0 && r[i + 1].rfind("──", 0) == 0) uit.push_back(r[i]);
    }
    return uit;
}

} // namespace

TEST(Rapport, StandaardInvoerRegelVoorRegel) {
    // Default input: three-phase 400 V, 32 A, 25 m, Cu PVC five-core, method C, 30 °C, giving 4
    // mm² at exactly 0.0 % margin. ΔU = √3·32·25·(0.005923·0.95 + 0.00008·0.3122) ≈ 7.831 V, which
    // is 7.831/400 = 1.958 %. The conductor reaches 30 + 12.73 = 42.7 °C, leaving 70 − 42.7 = 27.3
    // K.
    const std::string verwacht = R"(VELTRANOSRAPPORT
Norm : IEC 60364-5-52 / IEC 60949 / NEN 1010
Datum: 14-12-2026  09:05
================================================================

────────────────────────────────────────────────────────────────
1. INVOER
────────────────────────────────────────────────────────────────
Systeemtype               AC 3-fase (3L + PE)
Spanning                  400 V
Stroom                    32.00 A
Cos φ                     0.950
Kabellengte               25.0 m
Geleider                  Cu
Isolatie                  PVC
Aantal aders              5-aderig  (3L + N + PE)
Leggingswijze             C   — Aanliggend aan wand/plafond (direct op oppervlak)
Omgevingstemperatuur      30 °C
Max. spanningsval         3.0 %
Kortsluittoets            niet uitgevoerd

────────────────────────────────────────────────────────────────
2. GESELECTEERDE KABEL
────────────────────────────────────────────────────────────────
Type                      4 mm² Cu PVC 5×
Doorsnede                 4.0 mm²
Geleider                  Cu
Isolatie                  PVC  (max. 70 °C continu, 160 °C KS)
Aantal aders              5×
Buitendiameter            13.2 mm
R_AC @ 20°C               4.9500 Ω/km
X @ 50 Hz                 0.0800 Ω/km

────────────────────────────────────────────────────────────────
3. CORRECTIEFACTOREN  (IEC 60364-5-52)
────────────────────────────────────────────────────────────────
θ_eff (omgeving)          30.0 °C
f_T  (temperatuur)        1.0000  = √[(70−30.0)/(70−30)]
f_bundel                  1.0000  [geen bundeling]
f_grond                   1.0000  [bovengronds]
f_TOTAAL                  1.0000  = f_T × f_bundel × f_grond

────────────────────────────────────────────────────────────────
4. BELASTBAARHEID
────────────────────────────────────────────────────────────────
I_z0  (tabel, 30°C)       32.0 A  per kabel  [methode C (in buis/wand)]
I_z  (gecorrigeerd)       32.0 A  = 32.0 × 1.0000
I_gevraagd                32.00 A  per kabel
Veiligheidsmarge          +0.0 %  = (32.0/32.00 − 1) × 100

────────────────────────────────────────────────────────────────
5. SPANNINGSVAL
────────────────────────────────────────────────────────────────
Formule:  ΔU = √3 · I · L · (R·cosφ + X·sinφ)
R_AC @ 70°C               0.005923 Ω/m
X                         0.000080 Ω/m
sin φ                     0.3122
ΔU = √3 × 32.00 × 25.0 × (0.005923×0.950 + 0.000080×0.3122)
ΔU (absoluut)             7.8310 V
ΔU (procent)              1.958 %
Max. toegestaan           3.0 %
Status                    VOLDOET

────────────────────────────────────────────────────────────────
6. TEMPERATUURVERHOGING  (vereenvoudigd model)
────────────────────────────────────────────────────────────────
R_DC @ 70°C               0.005157 Ω/m
I²R-verlies               5.2810 W/m
Formule:  ΔT = P / (π · D · h_conv)  [h_conv = 10 W/(m²·K)]
Buitendiameter            13.2 mm
Temperatuurstijging ΔT    12.73 K
Omgevingstemperatuur      30.0 °C
Geleidertemperatuur       42.7 °C
Maximum toegestaan        70 °C
Marge                     +27.3 K
Status                    VOLDOET

================================================================
EINDOORDEEL: VOLDOET AAN ALLE EISEN
================================================================

Berekend met: Veltrano — IEC 60364-5-52 / IEC 60949 / NEN 1010
)";
    // Exact equality, so any change to padding, decimals, labels or section order breaks this
    // test.
    EXPECT_EQ(rapport(Invoer{}), verwacht);
}

TEST(Rapport, StandaardInvoerInHetEngels) {
    // Titles, status words and the header follow the language; row labels and formulas stay Dutch.
    const std::string verwacht = R"(VELTRANO REPORT
Standard: IEC 60364-5-52 / IEC 60949 / NEN 1010
Date: 14-12-2026  09:05
================================================================

────────────────────────────────────────────────────────────────
1. INPUT
────────────────────────────────────────────────────────────────
Systeemtype               AC 3-fase (3L + PE)
Spanning                  400 V
Stroom                    32.00 A
Cos φ                     0.950
Kabellengte               25.0 m
Geleider                  Cu
Isolatie                  PVC
Aantal aders              5-aderig  (3L + N + PE)
Leggingswijze             C   — Aanliggend aan wand/plafond (direct op oppervlak)
Omgevingstemperatuur      30 °C
Max. spanningsval         3.0 %
Kortsluittoets            not performed

────────────────────────────────────────────────────────────────
2. SELECTED CABLE
────────────────────────────────────────────────────────────────
Type                      4 mm² Cu PVC 5×
Doorsnede                 4.0 mm²
Geleider                  Cu
Isolatie                  PVC  (max. 70 °C continu, 160 °C KS)
Aantal aders              5×
Buitendiameter            13.2 mm
R_AC @ 20°C               4.9500 Ω/km
X @ 50 Hz                 0.0800 Ω/km

────────────────────────────────────────────────────────────────
3. CORRECTION FACTORS  (IEC 60364-5-52)
────────────────────────────────────────────────────────────────
θ_eff (omgeving)          30.0 °C
f_T  (temperatuur)        1.0000  = √[(70−30.0)/(70−30)]
f_bundel                  1.0000  [geen bundeling]
f_grond                   1.0000  [bovengronds]
f_TOTAAL                  1.0000  = f_T × f_bundel × f_grond

────────────────────────────────────────────────────────────────
4. CURRENT CARRYING CAPACITY
────────────────────────────────────────────────────────────────
I_z0  (tabel, 30°C)       32.0 A  per kabel  [methode C (in buis/wand)]
I_z  (gecorrigeerd)       32.0 A  = 32.0 × 1.0000
I_gevraagd                32.00 A  per kabel
Veiligheidsmarge          +0.0 %  = (32.0/32.00 − 1) × 100

────────────────────────────────────────────────────────────────
5. VOLTAGE DROP
────────────────────────────────────────────────────────────────
Formule:  ΔU = √3 · I · L · (R·cosφ + X·sinφ)
R_AC @ 70°C               0.005923 Ω/m
X                         0.000080 Ω/m
sin φ                     0.3122
ΔU = √3 × 32.00 × 25.0 × (0.005923×0.950 + 0.000080×0.3122)
ΔU (absoluut)             7.8310 V
ΔU (procent)              1.958 %
Max. toegestaan           3.0 %
Status                    PASSES

────────────────────────────────────────────────────────────────
6. TEMPERATURE RISE  (simplified model)
────────────────────────────────────────────────────────────────
R_DC @ 70°C               0.005157 Ω/m
I²R-verlies               5.2810 W/m
Formule:  ΔT = P / (π · D · h_conv)  [h_conv = 10 W/(m²·K)]
Buitendiameter            13.2 mm
Temperatuurstijging ΔT    12.73 K
Omgevingstemperatuur      30.0 °C
Geleidertemperatuur       42.7 °C
Maximum toegestaan        70 °C
Marge                     +27.3 K
Status                    PASSES

================================================================
FINAL ASSESSMENT: MEETS ALL REQUIREMENTS
================================================================

Calculated with: Veltrano — IEC 60364-5-52 / IEC 60949 / NEN 1010
)";
    EXPECT_EQ(rapport(Invoer{}, "en"), verwacht);
}

// A forced 2.0 mm² that the catalogue lacks leaves only the input section and a "RESULTAAT"
// section, whose title stays Dutch in English too. The error list is written in Dutch, no warnings
// block appears, and the footer is still the last line.
TEST(Rapport, ZonderKabelAlleenInvoerOordeelEnFouten) {
    const std::string tekst = rapport(Invoer{}.copyWith({.forceerDoorsnedemm2 = 2.0}), "en");
    EXPECT_EQ(secties(tekst), (std::vector<std::string>{"1. INPUT", "RESULTAAT"}));
    EXPECT_TRUE(bevatRegel(tekst, "No cable selected (see errors below)."));
    EXPECT_TRUE(bevatRegel(tekst, "FINAL ASSESSMENT: CHECKS FAILED"));
    EXPECT_TRUE(bevatRegel(tekst, "ERRORS:"));
    EXPECT_TRUE(bevatRegel(tekst, "  • Doorsnede 2.0 mm² niet beschikbaar voor Cu PVC."));
    EXPECT_TRUE(bevatRegel(tekst, "Geforceerde doorsnede     2.0 mm²"));
    EXPECT_EQ(tekst.find("WARNINGS:"), std::string::npos);
    EXPECT_TRUE(tekst.ends_with("\nCalculated with: Veltrano — IEC 60364-5-52 / IEC 60949 / NEN 1010\n"));
}

// Sections are numbered in order of appearance. Method D1 with a 3000 A short-circuit current adds
// section 7; adding harmonics, four cores and a 24-hour profile of 0.8 places the cyclic factor at
// 4 and harmonics at 5, pushing short-circuit to 9.
TEST(Rapport, SectienummersVolgenCyclischEnHarmonischen) {
    const std::vector<double> profiel(24, 0.8);
    const Invoer grond = Invoer{}.copyWith({.legging = Leggingswijze::d1, .kortsluitstroomA = 3000});
    EXPECT_EQ(secties(rapport(grond)),
              (std::vector<std::string>{"1. INVOER", "2. GESELECTEERDE KABEL",
                                        "3. CORRECTIEFACTOREN  (IEC 60364-5-52)", "4. BELASTBAARHEID",
                                        "5. SPANNINGSVAL", "6. TEMPERATUURVERHOGING  (vereenvoudigd model)",
                                        "7. KORTSLUITVASTHEID  (IEC 60949)"}));
    const Invoer beide =
        grond.copyWith({.derdeHarmonischePct = 20, .aantalAders = 4, .cyclischProfiel = profiel});
    EXPECT_EQ(
        secties(rapport(beide, "en")),
        (std::vector<std::string>{
            "1. INPUT", "2. SELECTED CABLE", "3. CORRECTION FACTORS  (IEC 60364-5-52)",
            "4. CYCLIC LOAD FACTOR  (NEN IEC 60583-1:2002)", "5. HIGHER HARMONICS  (NEN 1010 Annex 52.E.1)",
            "6. CURRENT CARRYING CAPACITY", "7. VOLTAGE DROP", "8. TEMPERATURE RISE  (simplified model)",
            "9. SHORT-CIRCUIT WITHSTAND  (IEC 60949)"}));
    // Harmonics alone take number 4; the profile counts even when the method is not buried.
    EXPECT_EQ(secties(rapport(Invoer{}.copyWith({.derdeHarmonischePct = 20})))[3],
              "4. HOGERE HARMONISCHEN  (NEN 1010 Bijlage 52.E.1)");
    const auto lucht = secties(rapport(Invoer{}.copyWith({.cyclischProfiel = profiel})));
    EXPECT_EQ(lucht[3], "4. CYCLISCHE BELASTINGSFACTOR  (NEN IEC 60583-1:2002)");
    EXPECT_EQ(lucht[4], "5. BELASTBAARHEID");
}

// The neutral current is one figure: the input section and the harmonics section print the value the
// designer worked with, also where two ways of multiplying round to different last digits
// (3 × 15 / 100 × 133 is 59.85, 3 × 0.15 × 133 just below it).
TEST(Rapport, NulpuntsstroomEenGetalInBeideSecties) {
    // Both lines must read 59.8 at one decimal, so the input section has to print the designer's
    // own figure rather than recompute it.
    const std::string tekst =
        rapport(Invoer{}.copyWith({.stroomA = 133, .derdeHarmonischePct = 15, .aantalAders = 4}));
    EXPECT_TRUE(bevatRegel(tekst, "Nulpuntsstroom I_N        59.8 A  = 3 × 0.15 × 133.0 A")) << tekst;
    EXPECT_TRUE(bevatRegel(tekst, "I_N = 3 × h3 × I_fase     59.8 A")) << tekst;
}

TEST(Rapport, KortsluitSectieMetAlleenBronimpedantie) {
    // Turning on source impedance alone still adds the short-circuit section, with I_k 0 A and k
    // 115.0 for Cu PVC, while the input row keeps "niet uitgevoerd".
    const std::string tekst = rapport(Invoer{}.copyWith({.bronimpedantieActief = true}));
    EXPECT_TRUE(bevatRegel(tekst, "Kortsluittoets            niet uitgevoerd"));
    EXPECT_TRUE(bevatRegel(tekst, "7. KORTSLUITVASTHEID  (IEC 60949)"));
    EXPECT_TRUE(bevatRegel(tekst, "I_k (per kabel)           0 A"));
    EXPECT_TRUE(bevatRegel(tekst, "k (materiaalconstante)    115.0  [Cu PVC]"));

    // With two cables per phase, 6000 A gives I_k 3000 A per cable and 90 A gives 45.00 A per
    // cable, each printed with its division.
    const std::string parallel =
        rapport(Invoer{}.copyWith({.stroomA = 90, .kortsluitstroomA = 6000, .nParallel = 2}));
    EXPECT_TRUE(bevatRegel(parallel, "I_k (per kabel)           3000 A  = 6000/2"));
    EXPECT_TRUE(bevatRegel(parallel, "Parallel kabels           2 stuks per fase"));
    EXPECT_TRUE(bevatRegel(parallel, "I per kabel               45.00 A  = 90.00 / 2"));
}

TEST(Rapport, Belastingsprofiel) {
    // 24 hourly values printed six per row, with hour 18 at 1.0. μ is the mean of the squares:
    // (23·0.25 + 1)/24 = 6.75/24 = 0.28125, printed as 0.2813.
    std::vector<double> profiel(24, 0.5);
    profiel[18] = 1.0;
    const std::string tekst =
        rapport(Invoer{}.copyWith({.legging = Leggingswijze::d2, .cyclischProfiel = profiel}));
    EXPECT_TRUE(bevatRegel(tekst, "  Uur  0– 5:   0.50   0.50   0.50   0.50   0.50   0.50"));
    EXPECT_TRUE(bevatRegel(tekst, "  Uur 18–23:   1.00   0.50   0.50   0.50   0.50   0.50"));
    EXPECT_TRUE(bevatRegel(tekst, "Piekwaarde I/Imax         1.00"));
    EXPECT_TRUE(bevatRegel(tekst, "μ  (gem. Yi = (I/Imax)²)  0.2813"));
    EXPECT_TRUE(bevatRegel(tekst, "Cyclisch profiel          Ingeschakeld  (N=1, aanliggend)"));

    // A stored profile of another length is written as far as it goes.
    const std::string kort = rapport(
        Invoer{}.copyWith({.legging = Leggingswijze::d1, .cyclischProfiel = std::vector<double>(23, 1.0)}));
    EXPECT_TRUE(bevatRegel(kort, "  Uur 18–23:   1.00   1.00   1.00   1.00   1.00"));
    EXPECT_TRUE(bevatRegel(kort, "μ  (gem. Yi = (I/Imax)²)  0.9583"));
    // An empty profile prints the first row label with nothing after it and a peak of 0.00,
    // without failing.
    const std::string leeg =
        rapport(Invoer{}.copyWith({.legging = Leggingswijze::d1, .cyclischProfiel = std::vector<double>{}}));
    EXPECT_TRUE(bevatRegel(leeg, "  Uur  0– 5:  "));
    EXPECT_TRUE(bevatRegel(leeg, "Piekwaarde I/Imax         0.00"));
    // With 30 values, only the first 24 are printed; the last row still holds six.
    const std::string lang = rapport(
        Invoer{}.copyWith({.legging = Leggingswijze::d1, .cyclischProfiel = std::vector<double>(30, 0.25)}));
    EXPECT_TRUE(bevatRegel(lang, "  Uur 18–23:   0.25   0.25   0.25   0.25   0.25   0.25"));
}

TEST(Rapport, GetallenTekensEnMarges) {
    const std::string geforceerd =
        rapport(Invoer{}.copyWith({.kortsluitstroomA = 2000, .forceerDoorsnedemm2 = 16}));
    EXPECT_TRUE(bevatRegel(geforceerd, "Geforceerde doorsnede     16.0 mm²"));
    EXPECT_TRUE(bevatRegel(geforceerd, "Doorsnede                 16.0 mm²"));
    EXPECT_TRUE(bevatRegel(geforceerd, "A_min                     12.30 mm²"));
    EXPECT_TRUE(bevatRegel(geforceerd, "Toegepaste doorsnede      16.0 mm²"));

    // A forced 1.5 mm² gives I_z 18.0 A against 32 A: (18/32 − 1)·100 = −43.75, printed as −43.8
    // %, with status OVERSCHREDEN and a ΔU error of 5.25 % over 3 %.
    const std::string tekort = rapport(Invoer{}.copyWith({.forceerDoorsnedemm2 = 1.5}));
    EXPECT_TRUE(bevatRegel(tekort, "Veiligheidsmarge          -43.8 %  = (18.0/32.00 − 1) × 100"));
    EXPECT_TRUE(bevatRegel(tekort, "Status                    OVERSCHREDEN"));
    EXPECT_TRUE(bevatRegel(tekort, "  • Spanningsval 5.25% > 3.00%."));

    // With the neutral current governing, the margin is taken over I_N.
    const std::string nulpunt = rapport(Invoer{}.copyWith({.derdeHarmonischePct = 40, .aantalAders = 4}));
    EXPECT_TRUE(bevatRegel(nulpunt, "I_N  (maatgevend)         38.40 A  per kabel"));
    EXPECT_TRUE(bevatRegel(nulpunt, "I_fase                    32.00 A  per kabel"));
    EXPECT_TRUE(bevatRegel(nulpunt, "Veiligheidsmarge          +27.7 %  = (49.0/38.40 − 1) × 100"));
    EXPECT_TRUE(bevatRegel(nulpunt,
                           "  ⚠ 3e harmonische 40% > 33%: nulpuntsstroom I_N=38.4 A is maatgevend (NEN 1010 "
                           "Bijlage 52.E.1)."));
}

TEST(Rapport, SingelsZonlichtEnMaxLengte) {
    // Single-phase 230 V, 60 A, method E, 25 °C plus 15 K for sunlight, giving θ_eff 40.0 °C. Two
    // parallel circuits of three single cores make 6 singles, and an MCB type B of 50 A gives I_a
    // = 5·50 = 250 A together with the English max-length heading.
    const std::string tekst = rapport(Invoer{}.copyWith({.systeem = Systeemtype::ac1Fase,
                                                         .spanningV = 230,
                                                         .stroomA = 60,
                                                         .legging = Leggingswijze::e,
                                                         .omgevingstempC = 25,
                                                         .beveiligingType = BeveiligingType::mcbB,
                                                         .beveiligingWaarde = 50,
                                                         .zonlichtToeslagK = 15,
                                                         .nParallel = 2,
                                                         .aantalAders = 1,
                                                         .geleidersPerKring = 3}),
                                      "en");
    EXPECT_TRUE(bevatRegel(tekst, "Geleiders per kring       3  (L + N + PE)"));
    EXPECT_TRUE(bevatRegel(tekst, "Singel-configuratie       3 geleiders per kring  (L + N + PE)"));
    EXPECT_TRUE(bevatRegel(tekst, "Totaal singels            6 stuks  (2× parallel × 3)"));
    EXPECT_TRUE(bevatRegel(tekst, "Zonlichttoeslag           +15 K  (NEN 1010)"));
    EXPECT_TRUE(bevatRegel(tekst, "θ_eff (omgeving)          40.0 °C  (incl. zonlicht)"));
    EXPECT_NE(tekst.find("[methode E (vrije lucht)]"), std::string::npos);
    EXPECT_TRUE(bevatRegel(tekst, "MAX. CABLE LENGTH  (short-circuit protection)"));
    EXPECT_TRUE(bevatRegel(tekst, "Beveiligingstype          MCB type B  (Ia = 5×In)"));
    EXPECT_TRUE(bevatRegel(tekst, "Activeringsstroom I_a     250.0 A"));
    // Method F reads as method C.
    EXPECT_NE(rapport(Invoer{}.copyWith({.legging = Leggingswijze::f})).find("[methode C (in buis/wand)]"),
              std::string::npos);
}

TEST(Rapport, NietEindigeGetallenBreekNiets) {
    // A power given with cos φ 0 makes the computed current infinite; the report must still
    // render, printing "inf" in the current row and in the error.
    const std::string tekst = rapport(Invoer{}.copyWith({.vermogenW = 5000, .cosPhi = 0}));
    EXPECT_TRUE(bevatRegel(tekst, "Eff. stroom (berekend)    inf A"));
    EXPECT_TRUE(
        bevatRegel(tekst, "  • Geen geschikte kabel gevonden voor I_per_kabel=inf A (I_totaal=inf A / 1) met "
                          "f_totaal=1.000."));
}
