#include "berekening/cyclisch.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace veltrano;
using namespace veltrano::CyclischeFactor;

namespace {

// A buried 3-circuit group with realistic cable data; the profile decides the outcome.
double mVoor(const std::vector<double>& profiel, int n = 1, double s = 0.05) {
    return bereken(n, true, profiel, 0.8, 5, 0.035, s, 20, 90, 1.0);
}

std::vector<double> profielMetPiek(std::initializer_list<int> piekUren, double rest = 0.5) {
    std::vector<double> p(24, rest);
    for (int h : piekUren)
        p[static_cast<std::size_t>(h)] = 1.0;
    return p;
}

} // namespace

TEST(Cyclisch, NegEiEnDiffusiviteit) {
    EXPECT_NEAR(_negEi(1), 0.2194, 5e-5);
    EXPECT_NEAR(_negEi(2), 0.0489, 5e-5);
    EXPECT_NEAR(_negEi(0.01),
                -std::log(0.01) - 0.5772 + 0.01 - 0.2499e-4 + 0.0552e-6 - 0.0098e-8 + 0.0011e-10, 1e-12);
    EXPECT_EQ(_negEi(0), 0);
    EXPECT_EQ(_negEi(-3), 0);
    EXPECT_EQ(_negEi(1000), 0); // e^x overflows: the denominator is not finite
    EXPECT_NEAR(_diffusiviteit(1.1), 4.5e-7, 1e-20);
    EXPECT_EQ(_diffusiviteit(0.3), 8e-7);
    EXPECT_EQ(_diffusiviteit(0.5), 8e-7);
    EXPECT_EQ(_diffusiviteit(3.5), 2e-7);
    EXPECT_NEAR(_diffusiviteit(0.85), 5.5e-7, 1e-20);
    EXPECT_EQ(_diffusiviteit(std::nan("")), 5e-7);
}

TEST(Cyclisch, VlakProfielGeeftEen) {
    EXPECT_NEAR(mVoor(std::vector<double>(24, 1.0)), 1.0, 1e-12);
    EXPECT_NEAR(mVoor(std::vector<double>(24, 1.0), 3), 1.0, 1e-12);
}

TEST(Cyclisch, OntaardeInvoerGeeftEen) {
    const std::vector<double> goed = profielMetPiek({18});
    ASSERT_GT(mVoor(goed), 1.0);
    EXPECT_EQ(mVoor(std::vector<double>(23, 0.5)), 1);
    EXPECT_EQ(mVoor(std::vector<double>(25, 0.5)), 1);
    EXPECT_EQ(mVoor({}), 1);
    EXPECT_EQ(mVoor(std::vector<double>(24, 0.0)), 1);
    EXPECT_EQ(mVoor(goed, 0), 1);
    EXPECT_EQ(bereken(1, true, goed, 0, 30, 0.035, 0.035, 20, 90, 1), 1);    // depth 0
    EXPECT_EQ(bereken(1, true, goed, 0.8, 30, 0, 0, 20, 90, 1), 1);          // no diameter
    EXPECT_EQ(bereken(1, true, goed, 0.8, 30, 0.035, 0.035, 20, 90, 0), 1);  // ξ 0
    EXPECT_EQ(bereken(1, true, goed, 0.8, 0, 0.035, 0.035, 20, 90, 1), 1);   // no loss
    EXPECT_EQ(bereken(1, true, goed, 0.8, 30, 0.035, 0.035, 90, 90, 1), 1);  // no temperature room
    EXPECT_EQ(bereken(1, true, goed, 0.01, 30, 0.035, 0.035, 20, 90, 1), 1); // cable above ground level
    EXPECT_EQ(bereken(1, true, std::vector<double>(24, std::nan("")), 0.8, 30, 0.035, 0.035, 20, 90, 1), 1);
    // A profile above the rated current would give M below 1: held at 1.
    EXPECT_EQ(mVoor(std::vector<double>(24, 1.5)), 1);
}

TEST(Cyclisch, PiekuurEnDeZesUrenDaarvoor) {
    // Only the peak hour and the five hours before it carry weight, besides the daily mean.
    const double piek18 = mVoor(profielMetPiek({18}));
    EXPECT_GT(piek18, 1.0);
    EXPECT_DOUBLE_EQ(mVoor(profielMetPiek({7})), piek18); // shifting the whole profile changes nothing
    // With equal maxima the latest hour counts: a second maximum at 8 has no weight in hours 13..18,
    // so the factor equals that of a single peak at 18 with the extra load in the mean only.
    std::vector<double> tweePieken = profielMetPiek({8, 18});
    std::vector<double> latePiekEnVroegeLast = profielMetPiek({18});
    latePiekEnVroegeLast[8] = 1.0;
    EXPECT_DOUBLE_EQ(mVoor(tweePieken), mVoor(latePiekEnVroegeLast));
    // Extra load just before the peak weighs; the same load seven hours before it weighs only in the mean.
    std::vector<double> voorPiek = profielMetPiek({18});
    voorPiek[17] = 0.9;
    std::vector<double> verVoorPiek = profielMetPiek({18});
    verVoorPiek[11] = 0.9;
    EXPECT_LT(mVoor(voorPiek), mVoor(verVoorPiek));
    // Wrapping past midnight: a peak at 2 uses hours 2, 1, 0, 23, 22, 21.
    std::vector<double> rond = profielMetPiek({2});
    rond[22] = 0.9;
    std::vector<double> zelfde = profielMetPiek({12});
    zelfde[8] = 0.9;
    EXPECT_DOUBLE_EQ(mVoor(rond), mVoor(zelfde));
}

TEST(Cyclisch, MeerKringenVerwarmenElkaar) {
    const std::vector<double> p = profielMetPiek({18}, 0.3);
    const double een = mVoor(p, 1);
    const double drieAanliggend = mVoor(p, 3, 0.035);
    const double drieGespreid = mVoor(p, 3, 0.3);
    EXPECT_GT(een, 1.0);
    EXPECT_GT(drieAanliggend, 1.0);
    EXPECT_GT(drieAanliggend, een);
    EXPECT_NE(drieGespreid, drieAanliggend);
    EXPECT_TRUE(std::isfinite(bereken(2000000000, true, p, 0.8, 30, 0.035, 0.035, 20, 90, 1)));
}
