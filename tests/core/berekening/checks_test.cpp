/*
 * Tests the single check formulas one by one. They cover conductor resistance at maximum
 * temperature, temperature rise in air and in ground, and voltage drop for the four system types.
 * They also cover the short-circuit minimum cross-section and end temperature, the reactance
 * surcharge, and the maximum length a protective device covers. Each expected value is written as
 * the formula with literal constants, often next to a rounded figure, so a change in a constant
 * shows up in both. `catalogusKabel` draws copper cables from the standard catalogue.
 */
#include "berekening/kortsluit.h"
#include "berekening/spanningsval.h"
#include "berekening/thermisch.h"
#include "data/catalogus.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace veltrano;

namespace {
// The lookup is dereferenced, so only cross-sections and core counts that the standard catalogue
// holds may be asked for.
KabelSpec catalogusKabel(double s, int aders = 5, Isolatiemateriaal iso = Isolatiemateriaal::pvc) {
    return *standaardCatalogus().zoek({Geleidermateriaal::koper, iso, s, aders});
}
} // namespace

TEST(Thermisch, WeerstandOpMaximumTemperatuur) {
    // The resistance is 0.017241·(1 + 0.00393·50)/2.5 for PVC and uses 70 instead of 50 for XLPE.
    // This gives about 0.008252, and at 20 A that is 400·0.008252 ≈ 3.30.
    EXPECT_NEAR(Thermisch::rDcOpTemp(catalogusKabel(2.5)), 0.017241 * (1 + 0.00393 * 50) / 2.5, 1e-15);
    EXPECT_NEAR(Thermisch::rDcOpTemp(catalogusKabel(2.5)), 0.008252, 5e-7);
    EXPECT_NEAR(20 * 20 * Thermisch::rDcOpTemp(catalogusKabel(2.5)), 3.30, 0.005);
    EXPECT_NEAR(Thermisch::rDcOpTemp(catalogusKabel(2.5, 5, Isolatiemateriaal::xlpe)),
                0.017241 * (1 + 0.00393 * 70) / 2.5, 1e-15);
}

TEST(Thermisch, TemperatuurStijging) {
    const Invoer lucht;
    // Air and ground use different formulas. A zero depth, a zero value or a negative value as
    // last argument gives a rise of 0 rather than a log or division fault.
    EXPECT_NEAR(Thermisch::temperatuurStijging(lucht, 5, 20), 5 / (M_PI * 0.02 * 10), 1e-12);
    const Invoer grond =
        Invoer{}.copyWith({.legging = Leggingswijze::d1, .lambdaGrond = 1.5, .diepteM = 0.8});
    EXPECT_NEAR(Thermisch::temperatuurStijging(grond, 5, 20),
                5 * (1.5 / (2 * M_PI)) * std::log(8 * 0.8 / 0.02), 1e-12);
    EXPECT_EQ(Thermisch::temperatuurStijging(grond.copyWith({.diepteM = 0}), 5, 20), 0);
    EXPECT_EQ(Thermisch::temperatuurStijging(grond, 5, 0), 0);
    EXPECT_EQ(Thermisch::temperatuurStijging(lucht, 5, -3), 0);
}

TEST(Spanningsval, VierSysteemtypes) {
    const KabelSpec k = catalogusKabel(16);
    // This per-metre resistance is shared by every AC case below.
    const double r = 1.21 * 1.1965 / 1000;
    const double sinPhi = std::sqrt(1 - 0.95 * 0.95);
    const auto drie = Spanningsval::bereken(Invoer{}, k, 32);
    // Three-phase drop is √3·I·L·(R·cos φ + X·sin φ), with cos φ = 0.95 giving sin φ ≈ 0.3122.
    EXPECT_NEAR(drie.deltaUV, std::sqrt(3.0) * 32 * 25 * (r * 0.95 + 0.000073 * sinPhi), 1e-12);
    EXPECT_NEAR(drie.deltaUPct, 100 * drie.deltaUV / 400, 1e-12);
    EXPECT_NEAR(sinPhi, 0.3122, 5e-5);

    const auto een = Spanningsval::bereken(Invoer{}.copyWith({.systeem = Systeemtype::ac1Fase}), k, 32);
    // Single-phase uses a factor 2 instead of √3, which is the three-phase drop times 2/√3.
    EXPECT_NEAR(een.deltaUV, drie.deltaUV * 2 / std::sqrt(3.0), 1e-12);

    const auto dc2 = Spanningsval::bereken(Invoer{}.copyWith({.systeem = Systeemtype::dc2Draad}), k, 32);
    // DC two-wire uses 2·I·L·R with no reactance term, and DC with earth return gives exactly half
    // of that.
    EXPECT_NEAR(dc2.deltaUV, 2 * 32 * 25 * 0.017241 * 1.1965 / 16, 1e-12);
    const auto dcA = Spanningsval::bereken(Invoer{}.copyWith({.systeem = Systeemtype::dcAarde}), k, 32);
    EXPECT_NEAR(dcA.deltaUV * 2, dc2.deltaUV, 1e-12);

    // cos φ of 1 or above removes the reactance term.
    const auto cos1 = Spanningsval::bereken(Invoer{}.copyWith({.cosPhi = 1.0}), k, 32);
    EXPECT_NEAR(cos1.deltaUV, std::sqrt(3.0) * 32 * 25 * r, 1e-12);
    const auto cos12 = Spanningsval::bereken(Invoer{}.copyWith({.cosPhi = 1.2}), k, 32);
    EXPECT_NEAR(cos12.deltaUV, std::sqrt(3.0) * 32 * 25 * r * 1.2, 1e-12);

    // A zero voltage yields a 0 % drop instead of a division by zero.
    EXPECT_EQ(Spanningsval::bereken(Invoer{}.copyWith({.spanningV = 0}), k, 32).deltaUPct, 0);
}

TEST(Kortsluit, MinimumDoorsnedeEnEindtemperatuur) {
    // The minimum cross-section is I·√t/k with k = 115 for copper and PVC: 6000·√0.1/115 ≈ 16.50.
    // Halving the current halves it.
    const double aMin = Kortsluit::minDoorsnede(Geleidermateriaal::koper, Isolatiemateriaal::pvc, 6000, 0.1);
    EXPECT_NEAR(aMin, 6000 * std::sqrt(0.1) / 115, 1e-12);
    EXPECT_NEAR(aMin, 16.50, 0.005);
    EXPECT_NEAR(Kortsluit::minDoorsnede(Geleidermateriaal::koper, Isolatiemateriaal::pvc, 3000, 0.1),
                aMin / 2, 1e-12);
    // The rise is I²·t/(k²·S²) = 9e6·0.5/(13225·256) ≈ 1.33 K, so a start at 70 ends near 71.3.
    const double dT =
        Kortsluit::tempStijging(Geleidermateriaal::koper, Isolatiemateriaal::pvc, 3000, 0.5, 16);
    EXPECT_NEAR(dT, 9e6 * 0.5 / (13225.0 * 256), 1e-12);
    EXPECT_NEAR(70 + dT, 71.3, 0.05);
    // A zero cross-section gives an infinite rise.
    EXPECT_TRUE(
        std::isinf(Kortsluit::tempStijging(Geleidermateriaal::koper, Isolatiemateriaal::pvc, 3000, 0.5, 0)));
    EXPECT_EQ(Kortsluit::kWaarde(Geleidermateriaal::aluminium, Isolatiemateriaal::xlpe), 94);
}

TEST(Kortsluit, ReactantieToeslag) {
    struct Geval {
        double s, kx;
    };
    // The surcharge steps down by cross-section: at least 300 gives 1.3, 240 up to 300 gives 1.25,
    // 185 gives 1.2, 150 gives 1.15, and anything below 150, even 149.9, gives 1.0.
    const Geval gevallen[] = {{400, 1.3}, {300, 1.3},  {295, 1.25},  {240, 1.25},
                              {185, 1.2}, {150, 1.15}, {149.9, 1.0}, {1.5, 1.0}};
    for (const auto& g : gevallen)
        EXPECT_EQ(Kortsluit::reactantieToeslag(g.s), g.kx) << g.s;
}

TEST(Kortsluit, MaximaleLengte) {
    // A C-curve 16 A breaker on 230 V single phase, for which the expected values use 160 A as the
    // tripping current `I_a`.
    const Invoer mcb = Invoer{}.copyWith({.systeem = Systeemtype::ac1Fase,
                                          .spanningV = 230,
                                          .beveiligingType = BeveiligingType::mcbC,
                                          .beveiligingWaarde = 16});
    const KabelSpec k = catalogusKabel(2.5, 3);
    // The loop resistance per metre is twice the per-metre value scaled by (1 + 0.00393·95).
    const double r = 0.00741 * 2 * (1 + 0.00393 * 95);
    EXPECT_NEAR(Kortsluit::lusweerstandPerM(mcb, k, 1), r, 1e-15);
    EXPECT_NEAR(r, 0.02035, 5e-6);
    const auto zonderBron = Kortsluit::maxLengte(mcb, k, 1);
    ASSERT_TRUE(zonderBron);
    // Without a source the maximum length is U/(I_a·r) = 230/(160·0.02035) ≈ 70.6 m, and the end
    // fault current is taken at the default 25 m.
    EXPECT_NEAR(zonderBron->maxLengteM, 230 / (160 * r), 1e-9);
    EXPECT_NEAR(zonderBron->maxLengteM, 70.6, 0.05);
    EXPECT_NEAR(zonderBron->ikEindA, 230 / (r * 25), 1e-9);
    EXPECT_TRUE(zonderBron->ok);

    // Two parallel cables halve the loop resistance and double the length.
    EXPECT_NEAR(Kortsluit::maxLengte(mcb, k, 2)->maxLengteM, 2 * zonderBron->maxLengteM, 1e-9);

    // With a source: the end fault current falls to I_a at the maximum length.
    const Invoer bron = mcb.copyWith({.bronimpedantieActief = true, .zUpstreamHandmatigMohm = 500});
    // 500 mΩ gives a source current of 230/(2·0.25) = 460 A. The maximum length is where
    // 230/(230/460 + r·L) falls to exactly 160.
    const auto metBron = Kortsluit::maxLengte(bron, k, 1);
    ASSERT_TRUE(metBron);
    const double iBron = 230 / (2 * 0.25);
    EXPECT_NEAR(metBron->maxLengteM, (iBron - 160) * 230 / (160 * iBron * r), 1e-9);
    EXPECT_NEAR(230 / (230 / iBron + r * metBron->maxLengteM), 160, 1e-9);
    EXPECT_NEAR(metBron->ikEindA, 230 / (230 / iBron + r * 25), 1e-9);

    // A source weaker than I_a: no length is short enough.
    const auto zwak = Kortsluit::maxLengte(bron.copyWith({.zUpstreamHandmatigMohm = 2000}), k, 1);
    ASSERT_TRUE(zwak);
    EXPECT_EQ(zwak->maxLengteM, 0);
    EXPECT_FALSE(zwak->ok);

    // Not performed without device, value, or a positive tripping current.
    EXPECT_FALSE(Kortsluit::maxLengte(Invoer{}, k, 1));
    EXPECT_FALSE(Kortsluit::maxLengte(mcb.copyWith({.clearBeveiligingWaarde = true}), k, 1));
    EXPECT_FALSE(Kortsluit::maxLengte(mcb.copyWith({.beveiligingWaarde = 0}), k, 1));
}
