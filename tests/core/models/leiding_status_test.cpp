/*
 * Checks how leidingStatus turns an optional calculation result into a status, and where
 * isLageFoutstroom puts the 100 A boundary. In the table, no result gives nietBerekend, and only a
 * pass with an end fault current of at least 100 A gives inOrde. Every other case gives aandacht,
 * including a pass with no fault current.
 */
#include "models/leiding_status.h"

#include <gtest/gtest.h>
#include <optional>

using namespace veltrano;

namespace {

// Sets only voldoet and ik1fEindA, so each case differs from the others in just these two inputs.
Resultaten resultaat(bool voldoet, std::optional<double> ikEindA) {
    Resultaten r;
    r.voldoet = voldoet;
    r.ik1fEindA = ikEindA;
    return r;
}

} // namespace

TEST(LeidingStatus, NaarUitkomstEnFoutstroomAanHetEinde) {
    struct Geval {
        const char* naam;
        std::optional<Resultaten> resultaten;
        LeidingStatus status;
    };
    // 100 A is inOrde and 99.99 A is aandacht, so the boundary itself counts as enough. A failing
    // result stays aandacht even at 5 kA.
    const Geval gevallen[] = {
        {"not calculated", std::nullopt, LeidingStatus::nietBerekend},
        {"passes, 100 A trips the device", resultaat(true, 100), LeidingStatus::inOrde},
        {"passes, 5 kA", resultaat(true, 5000), LeidingStatus::inOrde},
        {"passes, just below 100 A", resultaat(true, 99.99), LeidingStatus::aandacht},
        {"passes without a fault current", resultaat(true, std::nullopt), LeidingStatus::aandacht},
        {"fails with a high fault current", resultaat(false, 5000), LeidingStatus::aandacht},
        {"fails without a fault current", resultaat(false, std::nullopt), LeidingStatus::aandacht},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(leidingStatus(g.resultaten), g.status) << g.naam;
}

TEST(LeidingStatus, LageFoutstroomOnder100A) {
    // 99.999 still counts as low and 100.0 does not, which matches the inclusive boundary in the
    // status table.
    for (double ampere : {0.0, 87.0, 99.6, 99.999})
        EXPECT_TRUE(isLageFoutstroom(ampere)) << ampere;
    for (double ampere : {100.0, 100.4, 850.0, 45000.0})
        EXPECT_FALSE(isLageFoutstroom(ampere)) << ampere;
}
