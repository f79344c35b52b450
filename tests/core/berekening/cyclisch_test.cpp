#include "berekening/cyclisch.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace veltrano;
using namespace veltrano::CyclischeFactor;
using namespace veltrano::CyclischeFactor::detail;

namespace {

// A buried circuit (or group) with realistic cable data: 0.8 m deep, 30 W/m, 35 mm across, 20 °C soil,
// 90 °C conductor, ξ = 1; each case changes what it is about.
Parameters basis(const std::vector<double>& profiel) {
    return {.nKringen = 1,
            .aanliggend = true,
            .profiel = profiel,
            .diepteM = 0.8,
            .verliesWPerM = 30,
            .buitendiameterM = 0.035,
            .hartOpHartM = 0.035,
            .grondtempC = 20,
            .tMaxC = 90,
            .xi = 1};
}

// The profile decides the outcome (5 W/m).
double mVoor(const std::vector<double>& profiel, int n = 1, double s = 0.05) {
    Parameters p = basis(profiel);
    p.nKringen = n;
    p.verliesWPerM = 5;
    p.hartOpHartM = s;
    return bereken(p);
}

template <class F> double met(const std::vector<double>& profiel, F wijzig) {
    Parameters p = basis(profiel);
    wijzig(p);
    return bereken(p);
}

std::vector<double> profielMetPiek(std::initializer_list<int> piekUren, double rest = 0.5) {
    std::vector<double> p(24, rest);
    for (int h : piekUren)
        p[static_cast<std::size_t>(h)] = 1.0;
    return p;
}

} // namespace

TEST(Cyclisch, NegEiEnDiffusiviteit) {
    EXPECT_NEAR(negEi(1), 0.2194, 5e-5);
    EXPECT_NEAR(negEi(2), 0.0489, 5e-5);
    EXPECT_NEAR(negEi(0.01), -std::log(0.01) - 0.5772 + 0.01 - 0.2499e-4 + 0.0552e-6 - 0.0098e-8 + 0.0011e-10,
                1e-12);
    EXPECT_EQ(negEi(0), 0);
    EXPECT_EQ(negEi(-3), 0);
    EXPECT_EQ(negEi(1000), 0); // e^x overflows: the denominator is not finite
    EXPECT_NEAR(diffusiviteit(1.1), 4.5e-7, 1e-20);
    EXPECT_EQ(diffusiviteit(0.3), 8e-7);
    EXPECT_EQ(diffusiviteit(0.5), 8e-7);
    EXPECT_EQ(diffusiviteit(3.5), 2e-7);
    EXPECT_NEAR(diffusiviteit(0.85), 5.5e-7, 1e-20);
    EXPECT_EQ(diffusiviteit(std::nan("")), 5e-7);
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
    ASSERT_GT(bereken(basis(goed)), 1.0);
    EXPECT_EQ(met(goed, [](Parameters& p) { p.diepteM = 0; }), 1);
    EXPECT_EQ(met(goed, [](Parameters& p) { p.buitendiameterM = p.hartOpHartM = 0; }), 1);
    EXPECT_EQ(met(goed, [](Parameters& p) { p.xi = 0; }), 1);
    EXPECT_EQ(met(goed, [](Parameters& p) { p.verliesWPerM = 0; }), 1);
    EXPECT_EQ(met(goed, [](Parameters& p) { p.grondtempC = 90; }), 1); // no temperature room
    EXPECT_EQ(met(goed, [](Parameters& p) { p.diepteM = 0.01; }), 1);  // cable above ground level
    EXPECT_EQ(bereken(basis(std::vector<double>(24, std::nan("")))), 1);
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
    EXPECT_TRUE(std::isfinite(met(p, [](Parameters& q) { q.nKringen = 2000000000; })));
}

TEST(Cyclisch, Voorkeuzes) {
    // The form offers them in this order.
    ASSERT_EQ(std::size(alleVoorkeuzes), 3u);
    EXPECT_EQ(alleVoorkeuzes[0], Voorkeuze::constant);
    EXPECT_EQ(alleVoorkeuzes[1], Voorkeuze::dagNacht);
    EXPECT_EQ(alleVoorkeuzes[2], Voorkeuze::eigen);

    ASSERT_NE(profielVan(Voorkeuze::constant), nullptr);
    EXPECT_EQ(*profielVan(Voorkeuze::constant), std::vector<double>(24, 1.0));
    EXPECT_EQ(profielVan(Voorkeuze::dagNacht), &dagNachtProfiel());
    // Constant full load gives no cyclic gain; a day with a night at rest, peaking at full load, does.
    EXPECT_NEAR(mVoor(*profielVan(Voorkeuze::constant)), 1.0, 1e-12);
    const std::vector<double>& dagNacht = dagNachtProfiel();
    ASSERT_EQ(dagNacht.size(), 24u);
    EXPECT_EQ(*std::max_element(dagNacht.begin(), dagNacht.end()), 1.0);
    EXPECT_GT(mVoor(dagNacht), 1.0);
    // The user's own hours are kept: the preset sets none.
    EXPECT_EQ(profielVan(Voorkeuze::eigen), nullptr);
}
