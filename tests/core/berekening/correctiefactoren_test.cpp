/*
 * Checks the derating factors against hand-worked values, from conductor temperature and
 * installation method through grouping and soil to the third-harmonic rule. Table cases stream
 * their input into the failure message so that a failing row names itself. Each Invoer is a
 * default one, altered by copyWith in just the fields the case is about.
 */
#include "berekening/correctiefactoren.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace veltrano;
using namespace veltrano::Correctiefactoren;

TEST(Correctiefactoren, Temperatuur) {
    struct Geval {
        double thetaMax, thetaEff, fT;
    };
    // fT is sqrt((thetaMax − thetaEff) / (thetaMax − 30)). For example, 70 and 40 give sqrt(30/40)
    // ≈ 0.866. An ambient below 30 gives more than 1. An ambient at or above thetaMax gives 0, and
    // so does thetaMax 30, whose divisor is zero.
    const Geval gevallen[] = {
        {70, 30, 1.0},
        {70, 40, std::sqrt(30.0 / 40)},
        {90, 40, std::sqrt(50.0 / 60)},
        {70, 70, 0},
        {70, 85, 0},
        {70, 10, std::sqrt(60.0 / 40)},
        {30, 20, 0},
    };
    for (const auto& g : gevallen)
        EXPECT_DOUBLE_EQ(fTemperatuur(g.thetaMax, g.thetaEff), g.fT) << g.thetaEff;
    EXPECT_NEAR(fTemperatuur(70, 40), 0.866, 5e-4);
    EXPECT_NEAR(fTemperatuur(90, 40), 0.9129, 5e-5);
}

TEST(Correctiefactoren, EffectieveOmgevingstemperatuur) {
    // Air methods add the sunlight allowance to the air temperature, so 25 + 10 = 35. The buried
    // methods d1 and d2 ignore both, and d2 returns the 12 it is given.
    const Invoer lucht = Invoer{}.copyWith({.omgevingstempC = 25, .zonlichtToeslagK = 10});
    EXPECT_EQ(effectieveOmgevingstemp(lucht), 35);
    EXPECT_EQ(effectieveOmgevingstemp(lucht.copyWith({.legging = Leggingswijze::d1})), 20);
    EXPECT_EQ(effectieveOmgevingstemp(lucht.copyWith({.legging = Leggingswijze::d2, .grondtempC = 12})), 12);
}

TEST(Correctiefactoren, LeggingPerMethodeEnIsolatie) {
    EXPECT_EQ(fLegging(Leggingswijze::a1, Isolatiemateriaal::xlpe), 0.70);
    EXPECT_EQ(fLegging(Leggingswijze::a2, Isolatiemateriaal::pvc), 0.72);
    EXPECT_EQ(fLegging(Leggingswijze::b1, Isolatiemateriaal::pvc), 0.82);
    EXPECT_EQ(fLegging(Leggingswijze::b2, Isolatiemateriaal::epr), 0.87);
    for (auto m : {Leggingswijze::c, Leggingswijze::d1, Leggingswijze::d2}) {
        EXPECT_EQ(fLegging(m, Isolatiemateriaal::xlpe), 1.0);
    }
    for (auto m : {Leggingswijze::e, Leggingswijze::f, Leggingswijze::g}) {
        EXPECT_EQ(fLegging(m, Isolatiemateriaal::pvc), 1.25);
        EXPECT_EQ(fLegging(m, Isolatiemateriaal::xlpe), 1.30);
        EXPECT_EQ(fLegging(m, Isolatiemateriaal::epr), 1.30);
    }
}

TEST(Correctiefactoren, Bundeling) {
    struct Geval {
        int n;
        double fh, fv;
    };
    // Counts of 1 or less give 1. Horizontally the factor falls 0.05/3 per circuit from 0.5 at 9
    // to 0.45 at 12, then 0.01 per circuit, and stays at 0.38 from 20 on. Vertically, each circuit
    // past 10 multiplies 0.47 by e^−0.05, so 12 gives ≈ 0.4253; 14 or more gives 0.4.
    const Geval gevallen[] = {
        {-3, 1.0, 1.0},
        {0, 1.0, 1.0},
        {1, 1.0, 1.0},
        {2, 0.8, 0.87},
        {9, 0.5, 0.5},
        {10, 0.5 - 0.05 / 3, 0.47},
        {11, 0.5 - 0.1 / 3, 0.47 * std::exp(-0.05)},
        {12, 0.45, 0.47 * std::exp(-0.1)},
        {13, 0.45 - 0.01, 0.47 * std::exp(-0.15)},
        {14, 0.45 - 0.02, 0.4},
        {20, 0.38, 0.4},
        {25, 0.38, 0.4},
        {1000000, 0.38, 0.4},
    };
    for (const auto& g : gevallen) {
        EXPECT_NEAR(fHorizontaalBundeling(g.n), g.fh, 1e-12) << g.n;
        EXPECT_NEAR(fVerticalStapeling(g.n), g.fv, 1e-12) << g.n;
    }
    EXPECT_NEAR(fHorizontaalBundeling(10), 0.4833, 5e-5);
    EXPECT_NEAR(fVerticalStapeling(12), 0.4253, 5e-5);
}

// A 3 × 2 bundle multiplies the factor for 3 side by side (0.7) by the factor for 2 layers (0.87).
// The corner factor in these cases counts at most two each way, so 4 × 1 gives 0.8 and 1 × 5 gives
// 0.87.
TEST(Correctiefactoren, BundelInDeOntwerper) {
    const BundelFactoren b = bundelFactoren(Invoer{}.copyWith({.bundel = BundelConfig{3, 2, 0}}));
    EXPECT_TRUE(b.actief);
    EXPECT_DOUBLE_EQ(b.fBundel, 0.7 * 0.87);
    EXPECT_EQ(b.kolom, 2);
    EXPECT_EQ(b.laag, 2);
    EXPECT_DOUBLE_EQ(b.fBundelHoek, 0.8 * 0.87);

    const BundelFactoren rij = bundelFactoren(Invoer{}.copyWith({.bundel = BundelConfig{4, 1, 0}}));
    EXPECT_DOUBLE_EQ(rij.fBundelHoek, 0.8);
    EXPECT_EQ(rij.kolom, 3);
    EXPECT_EQ(rij.laag, 1);
    EXPECT_DOUBLE_EQ(bundelFactoren(Invoer{}.copyWith({.bundel = BundelConfig{1, 5, 0}})).fBundelHoek, 0.87);

    // A single circuit, or a side-by-side count of zero or below, leaves the bundle inactive with
    // a factor of 1.
    for (const BundelConfig& geen : {BundelConfig{1, 1, 0}, BundelConfig{0, 7, 0}, BundelConfig{-2, 1, 0}}) {
        const BundelFactoren g = bundelFactoren(Invoer{}.copyWith({.bundel = geen}));
        EXPECT_FALSE(g.actief);
        EXPECT_EQ(g.fBundel, 1);
    }
    EXPECT_FALSE(bundelFactoren(Invoer{}).actief);
}

TEST(Correctiefactoren, Grond) {
    struct Geval {
        double lambda, f;
    };
    // Conductivities of 0.5 and below, negatives included, hold at 1.28, and those of 2.5 and
    // above hold at 0.68. Between the points the factor is interpolated; for example, 1.2 gives
    // 0.944.
    const Geval gevallen[] = {
        {0.3, 1.28}, {0.5, 1.28}, {0.6, 1.205}, {1.0, 1.0}, {1.2, 1.0 + 0.4 * -0.14},
        {2.0, 0.76}, {2.5, 0.68}, {3.0, 0.68},  {-1, 1.28},
    };
    for (const auto& g : gevallen)
        EXPECT_NEAR(fGrond(g.lambda), g.f, 1e-12) << g.lambda;
    EXPECT_NEAR(fGrond(1.2), 0.944, 1e-12);
}

TEST(Correctiefactoren, MaatgevendePositieIsHetCentrum) {
    struct Geval {
        int naast, lagen, kolom, laag;
    };
    // The governing position is n / 2 + 1 in integer division in each direction. So 6 gives 4,
    // both 5 and 4 give 3, and 1 gives 1.
    const Geval gevallen[] = {{1, 1, 1, 1}, {2, 1, 2, 1}, {3, 4, 2, 3}, {5, 5, 3, 3}, {6, 2, 4, 2}};
    for (const Geval& g : gevallen) {
        const BundelPositie p = maatgevendePositie(BundelConfig{g.naast, g.lagen, 30});
        EXPECT_EQ(p.kolom, g.kolom) << g.naast << " x " << g.lagen;
        EXPECT_EQ(p.laag, g.laag) << g.naast << " x " << g.lagen;
    }
}

TEST(Correctiefactoren, HarmonischeRegelAlleenMetNulgeleider) {
    struct Geval {
        Systeemtype systeem;
        int aders;
        bool mogelijk;
    };
    // The rule needs ac3Fase with 4 or 5 cores, and it applies only when the harmonic share is
    // above 0.
    const Geval gevallen[] = {
        {Systeemtype::ac3Fase, 4, true},  {Systeemtype::ac3Fase, 5, true},  {Systeemtype::ac3Fase, 3, false},
        {Systeemtype::ac3Fase, 1, false}, {Systeemtype::ac1Fase, 3, false}, {Systeemtype::dc2Draad, 2, false},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(harmonischeRegelMogelijk(g.systeem, g.aders), g.mogelijk) << g.aders;
        const Invoer invoer = Invoer{}.copyWith({.systeem = g.systeem, .aantalAders = g.aders});
        EXPECT_EQ(harmonischeRegelVanToepassing(invoer.copyWith({.derdeHarmonischePct = 20})), g.mogelijk);
        EXPECT_FALSE(harmonischeRegelVanToepassing(invoer.copyWith({.derdeHarmonischePct = 0})));
    }
}

TEST(Correctiefactoren, DerdeHarmonische) {
    struct Geval {
        double h;
        double fHarm, iDesign;
        bool nulpunt;
    };
    const double iFase = 32;
    // Up to 15 % nothing changes, and above that fHarm is 0.86. From 40 % the neutral current 3 ×
    // h / 100 × 32 A (38.4 A at 40 %) becomes the design current. At 50 % the factor is 1 again.
    const Geval gevallen[] = {
        {0, 1.0, 32, false},    {15, 1.0, 32, false},   {15.1, 0.86, 32, false}, {33, 0.86, 32, false},
        {40, 0.86, 38.4, true}, {45, 0.86, 43.2, true}, {50, 1.0, 48, true},
    };
    const Invoer vierAders = Invoer{}.copyWith({.aantalAders = 4});
    for (const auto& g : gevallen) {
        const auto r = derdeHarmonische(vierAders.copyWith({.derdeHarmonischePct = g.h}), iFase);
        EXPECT_DOUBLE_EQ(r.fHarm, g.fHarm) << g.h;
        EXPECT_NEAR(r.iDesign, g.iDesign, 1e-12) << g.h;
        EXPECT_EQ(r.nulpuntMaatgevend, g.nulpunt) << g.h;
        EXPECT_NEAR(r.iNeutraal, 3 * g.h / 100 * iFase, 1e-12);
    }
    // Only three-phase cables with four or five cores.
    for (const Invoer& zonder :
         {vierAders.copyWith({.derdeHarmonischePct = 40, .aantalAders = 3}),
          vierAders.copyWith({.systeem = Systeemtype::ac1Fase, .derdeHarmonischePct = 40})}) {
        // Without the rule, a 40 % share is ignored: the factor is 1, there is no neutral current,
        // and the phase current is the design current.
        const auto r = derdeHarmonische(zonder, iFase);
        EXPECT_EQ(r.fHarm, 1);
        EXPECT_EQ(r.iNeutraal, 0);
        EXPECT_EQ(r.iDesign, iFase);
    }
}
