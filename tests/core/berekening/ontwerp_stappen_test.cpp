// Steps of the cable designer on their own, where a step's rule shows more plainly than through a
// whole run of the designer.

#include "berekening/ontwerp_stappen.h"
#include "util/getal_format.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace veltrano;
using namespace veltrano::OntwerpStap;

namespace {

using enum Systeemtype;

// A copper PVC cable of five cores with round figures, the capacity in method C given.
KabelSpec kabel(double mm2, double izC, double izC3 = 0) {
    // Resistance, reactance and diameter are the same for every size, so the steps tested here
    // choose between sizes on capacity alone. izC3 stays 0 unless given, and only the single-core
    // test gives it.
    KabelSpec k;
    k.naam = "Test " + kaal(mm2);
    k.doorsnedemm2 = mm2;
    k.aantalAders = 5;
    k.buitendiameter = 10;
    k.rAcPerKm20C = 1;
    k.xAcPerKm = 0.08;
    k.izC = izC;
    k.izC3 = izC3;
    return k;
}

// A small catalogue: 1.5 mm² carries 10 A, 2.5 mm² 25 A, 4 mm² 32 A and 6 mm² 41 A; 10 mm² is missing.
KabelCatalogus vierMaten() {
    KabelCatalogus c;
    // Each cable is stored under the key catalogusSleutel derives from it. Leaving out 10 mm²
    // gives controleerGeforceerd a size that is missing from the catalogue.
    for (const KabelSpec& k : {kabel(1.5, 10), kabel(2.5, 25), kabel(4, 32), kabel(6, 41)})
        c.zet(catalogusSleutel(k), k);
    return c;
}

Keuzebasis basis(double iDesign, double aMin) {
    // Phase current, design current and total current are all the same value, as for one cable
    // without a governing neutral. Tests that need parallel cables or a neutral case change the
    // fields afterwards; every other field keeps its default.
    return {.iFase = iDesign, .iDesign = iDesign, .aMin = aMin, .iTotaal = iDesign};
}

} // namespace

// Each case asks for 90 A. The per-cable current is 90 / n, so three in parallel give 30 A each. A
// count of zero or less becomes 1. DC always falls back to 1, and it warns only when more than one
// cable was asked for.
TEST(OntwerpStappen, OntwerpstroomEnParallelleKabels) {
    struct Geval {
        const char* naam;
        Systeemtype systeem;
        int nParallel;
        int verwachtN;
        bool waarschuwing;
    };
    const Geval gevallen[] = {
        {"one cable", ac3Fase, 1, 1, false},
        {"three in parallel share the current", ac3Fase, 3, 3, false},
        {"single-phase AC in parallel", ac1Fase, 2, 2, false},
        {"no cables is one", ac3Fase, 0, 1, false},
        {"a negative count is one", ac1Fase, -4, 1, false},
        {"DC is never in parallel, and says so", dc2Draad, 2, 1, true},
        {"DC with one cable says nothing", dcAarde, 1, 1, false},
    };
    for (const Geval& g : gevallen) {
        // iTotaal stays the full 90 A whatever the count, so only iFase shows the sharing.
        const Invoer in = Invoer{}.copyWith({.systeem = g.systeem, .stroomA = 90, .nParallel = g.nParallel});
        const Ontwerpstroom s = ontwerpstroom(in);
        EXPECT_EQ(s.iTotaal, 90) << g.naam;
        EXPECT_EQ(s.nParallel, g.verwachtN) << g.naam;
        EXPECT_DOUBLE_EQ(s.iFase, 90.0 / g.verwachtN) << g.naam;
        EXPECT_EQ(s.waarschuwing.has_value(), g.waarschuwing) << g.naam;
    }
    EXPECT_EQ(
        ontwerpstroom(Invoer{}.copyWith({.systeem = dc2Draad, .nParallel = 2})).waarschuwing,
        "Parallel kabels is alleen van toepassing bij AC-systemen. nParallel genegeerd (n=1 gebruikt).");
}

// The cases show the order of the checks: current first, then voltage, then length. With -1 A, 0 V
// and 0 m only the current is named, and with 0 V and 0 m only the voltage. A NaN fails like zero,
// since NaN > 0 is false.
TEST(OntwerpStappen, OnberekenbareInvoerNoemtHetEersteGebrek) {
    struct Geval {
        double stroom, spanning, lengte;
        std::optional<std::string> fout;
    };
    const double nan = std::nan("");
    const Geval gevallen[] = {
        {32, 400, 25, std::nullopt},
        {0, 400, 25, "Stroom/vermogen moet > 0 zijn."},
        {-1, 0, 0, "Stroom/vermogen moet > 0 zijn."},
        {nan, 400, 25, "Stroom/vermogen moet > 0 zijn."},
        {32, 0, 0, "Spanning moet > 0 V zijn."},
        {32, nan, 25, "Spanning moet > 0 V zijn."},
        {32, 400, 0, "Kabellengte moet > 0 m zijn."},
        {32, 400, -3, "Kabellengte moet > 0 m zijn."},
    };
    for (const Geval& g : gevallen) {
        // The current is passed on its own rather than read from the Invoer; the defaults supply
        // everything else.
        const Invoer in = Invoer{}.copyWith({.spanningV = g.spanning, .lengteM = g.lengte});
        EXPECT_EQ(onberekenbareInvoer(in, g.stroom), g.fout)
            << g.stroom << " A, " << g.spanning << " V, " << g.lengte << " m";
    }
}

// izC is 76 and izC3 is 68. Only single cores in a three-phase system take izC3. Multi-core
// three-phase cables and single cores on single-phase AC or DC take izC.
TEST(OntwerpStappen, TabelwaardeVoorSingelsInEenDriefasekring) {
    const KabelSpec k = kabel(16, 76, 68);
    struct Geval {
        Systeemtype systeem;
        int aders;
        double iz0;
    };
    const Geval gevallen[] = {
        {ac3Fase, 1, 68}, // single cores of a three-phase circuit: the three-phase value
        {ac3Fase, 5, 76},
        {ac1Fase, 1, 76},
        {dc2Draad, 1, 76},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(izBasis(Invoer{}.copyWith({.systeem = g.systeem, .aantalAders = g.aders}), k), g.iz0)
            << omschrijving(g.systeem) << ", " << g.aders << " cores";
}

TEST(OntwerpStappen, DeKleinsteDoorsnedeDieStroomEnKortsluitingDraagt) {
    const KabelCatalogus catalogus = vierMaten();
    const Invoer in;

    // 20 A: 2.5 mm² is the first that carries it.
    Kabelkeuze keuze = kiesKabel(in, catalogus, basis(20, 0));
    ASSERT_TRUE(keuze.kabel);
    EXPECT_EQ(keuze.kabel->doorsnedemm2, 2.5);
    EXPECT_EQ(keuze.iz0, 25);
    // The default factors leave iz equal to the table value iz0.
    EXPECT_EQ(keuze.iz, 25);
    EXPECT_TRUE(keuze.fouten.empty());
    EXPECT_TRUE(keuze.waarschuwingen.empty());

    // The fault asks 5 mm²: the sizes that carry the current but not the fault are named, 6 mm² chosen.
    keuze = kiesKabel(in, catalogus, basis(20, 5));
    ASSERT_TRUE(keuze.kabel);
    EXPECT_EQ(keuze.kabel->doorsnedemm2, 6);
    EXPECT_EQ(keuze.waarschuwingen,
              (std::vector<std::string>{
                  "2.5 mm² voldoet aan stroomeis maar niet aan kortsluit-eis (min. 5.00 mm²).",
                  "4.0 mm² voldoet aan stroomeis maar niet aan kortsluit-eis (min. 5.00 mm²).",
              }));

    // The correction factors work on the capacity: at 0.5 only 6 mm² (20.5 A) carries 20 A.
    Keuzebasis gecorrigeerd = basis(20, 0);
    // fComb scales every size's capacity: 4 mm² gives 32 × 0.5 = 16 A < 20 A, while 6 mm² gives 41
    // × 0.5 = 20.5 A.
    gecorrigeerd.fComb = 0.5;
    keuze = kiesKabel(in, catalogus, gecorrigeerd);
    ASSERT_TRUE(keuze.kabel);
    EXPECT_EQ(keuze.kabel->doorsnedemm2, 6);
    EXPECT_EQ(keuze.iz, 20.5);

    // Nothing carries 50 A.
    keuze = kiesKabel(in, catalogus, basis(50, 0));
    // The largest size carries 41 A, so no cable is returned. The error repeats the per-cable
    // current, the total over the count and the combined factor, printed with three decimals.
    EXPECT_FALSE(keuze.kabel);
    EXPECT_EQ(keuze.fouten,
              (std::vector<std::string>{
                  "Geen geschikte kabel gevonden voor I_per_kabel=50.0 A (I_totaal=50.0 A / 1) met "
                  "f_totaal=1.000."}));
}

// A forced size is always returned when the catalogue has it, even when it fails. Both failures
// can appear together, the capacity message before the short-circuit one.
TEST(OntwerpStappen, EenGeforceerdeDoorsnedeWordtGetoetstNooitVervangen) {
    const KabelCatalogus catalogus = vierMaten();
    const Invoer in;
    struct Geval {
        const char* naam;
        double mm2;
        Keuzebasis basis;
        bool kabel;
        std::vector<std::string> fouten;
    };
    Keuzebasis parallel = basis(30, 0);
    // 60 A over two cables is 30 A per cable, which adds the "(I_totaal / n)" part to the message.
    parallel.nParallel = 2;
    parallel.iTotaal = 60;
    Keuzebasis nulpunt = basis(30, 0);
    // With the neutral governing, the message names I_N instead of I_per_kabel, with the same 30
    // A.
    nulpunt.nulpuntMaatgevend = true;
    const Geval gevallen[] = {
        {"carries the current", 4, basis(30, 0), true, {}},
        {"too small",
         2.5,
         basis(30, 0),
         true,
         {"Geforceerde doorsnede onderdimensioneerd: I_z=25.0 A < I_per_kabel=30.0 A."}},
        {"too small, in parallel",
         2.5,
         parallel,
         true,
         {"Geforceerde doorsnede onderdimensioneerd: I_z=25.0 A < I_per_kabel=30.0 A (I_totaal=60.0 A / "
          "2)."}},
        {"too small for the neutral current",
         2.5,
         nulpunt,
         true,
         {"Geforceerde doorsnede onderdimensioneerd: I_z=25.0 A < I_N=30.0 A."}},
        {"below the fault minimum",
         4,
         basis(30, 4.5),
         true,
         {"Geforceerde doorsnede 4.0 mm² < kortsluit-minimum 4.50 mm²."}},
        {"both",
         1.5,
         basis(30, 2),
         true,
         {"Geforceerde doorsnede onderdimensioneerd: I_z=10.0 A < I_per_kabel=30.0 A.",
          "Geforceerde doorsnede 1.5 mm² < kortsluit-minimum 2.00 mm²."}},
        {"not in the catalogue",
         10,
         basis(30, 0),
         false,
         {"Doorsnede 10.0 mm² niet beschikbaar voor Cu PVC."}},
    };
    for (const Geval& g : gevallen) {
        const Kabelkeuze keuze = controleerGeforceerd(in, catalogus, g.mm2, g.basis);
        EXPECT_EQ(keuze.kabel.has_value(), g.kabel) << g.naam;
        if (keuze.kabel) {
            EXPECT_EQ(keuze.kabel->doorsnedemm2, g.mm2) << g.naam;
        }
        EXPECT_EQ(keuze.fouten, g.fouten) << g.naam;
        // No case warns, because a forced size skips the walk that names sizes passed over.
        EXPECT_TRUE(keuze.waarschuwingen.empty()) << g.naam;
    }
}

TEST(OntwerpStappen, Marge) {
    // The margin is the percentage by which capacity exceeds demand: (110 / 100 − 1) × 100 = 10.
    EXPECT_NEAR(marge(110, 100), 10, 1e-12);
    EXPECT_NEAR(marge(90, 100), -10, 1e-12);
    EXPECT_EQ(marge(100, 100), 0);
    // Without a capacity there is no margin to speak of.
    EXPECT_EQ(marge(0, 100), 0);
}
