/*
 * Checks the rules that adjust the dependent fields of an Invoer when the user picks another
 * system type or core count, and the rule that fills in short-circuit current and duration from
 * the protective device. Each case compares the rule's result with the start input changed through
 * copyWith in only the fields the rule may touch, so any change to another field breaks the
 * equality.
 */
#include "models/invoer_regels.h"

#include <gtest/gtest.h>
#include <optional>

using namespace veltrano;

namespace {

using enum Systeemtype;

// A non-default input, so that a field the rule must leave alone shows when it changes.
Invoer start(Systeemtype systeem, double spanningV, int aders, int geleiders) {
    // stroomA 47, lengteM 81 and nParallel 2 differ from the defaults, so a rule that resets the
    // record shows up.
    return Invoer{}.copyWith({.systeem = systeem,
                              .spanningV = spanningV,
                              .stroomA = 47,
                              .lengteM = 81,
                              .nParallel = 2,
                              .aantalAders = aders,
                              .geleidersPerKring = geleiders});
}

} // namespace

// From the cases: a system change sets that system's voltage (230 V one phase, 400 V three-phase,
// even 380 → 400 for the same system) while DC keeps the voltage; 5 cores become 3 for one phase;
// DC with earth return forces 1 core; for single-core cables an unoffered conductor count is
// replaced, 2 → 5 for three-phase and 5 → 2 for one phase, while multi-core cables keep theirs.
TEST(InvoerRegels, EenAnderSysteem) {
    struct Geval {
        const char* naam;
        Invoer van;
        Systeemtype naar;
        double spanningV;
        int aders;
        int geleiders;
    };
    const Geval gevallen[] = {
        {"5 cores are not offered for one phase", start(ac3Fase, 400, 5, 2), ac1Fase, 230, 3, 2},
        {"single-core keeps 3 conductors that three-phase offers", start(ac1Fase, 230, 1, 3), ac3Fase, 400, 1,
         3},
        {"single-core: 2 conductors are not offered for three-phase", start(ac1Fase, 230, 1, 2), ac3Fase, 400,
         1, 5},
        {"single-core: 5 conductors are not offered for one phase", start(ac3Fase, 400, 1, 5), ac1Fase, 230,
         1, 2},
        {"DC keeps the voltage and the conductors", start(ac3Fase, 400, 1, 5), dc2Draad, 400, 1, 5},
        {"DC with earth return has single-core only", start(dc2Draad, 110, 2, 2), dcAarde, 110, 1, 2},
        {"from DC single-core to three-phase", start(dcAarde, 110, 1, 2), ac3Fase, 400, 1, 5},
        {"the same system again sets its voltage", start(ac3Fase, 380, 4, 2), ac3Fase, 400, 4, 2},
        {"multi-core cables keep conductors not offered", start(ac1Fase, 230, 3, 2), ac3Fase, 400, 3, 2},
    };
    for (const Geval& g : gevallen) {
        // The expected input starts from van, so fields like stroomA 47 must survive the rule.
        const Invoer verwacht = g.van.copyWith({.systeem = g.naar,
                                                .spanningV = g.spanningV,
                                                .aantalAders = g.aders,
                                                .geleidersPerKring = g.geleiders});
        EXPECT_EQ(metSysteem(g.van, g.naar), verwacht) << g.naam;
    }
}

// Only a change to single-core adjusts the conductors: three-phase turns 2 into 5 but keeps 4, one
// phase turns 5 into 2 but keeps 3, and DC turns 5 into 2. With 4 or 3 cores the conductor count
// stays as given.
TEST(InvoerRegels, EenAnderAantalAders) {
    struct Geval {
        Systeemtype systeem;
        int geleiders;
        int aders;
        int verwacht;
    };
    const Geval gevallen[] = {
        {ac3Fase, 2, 1, 5}, {ac3Fase, 4, 1, 4}, {ac1Fase, 5, 1, 2},  {ac1Fase, 3, 1, 3},
        {ac3Fase, 2, 4, 2}, {ac1Fase, 5, 3, 5}, {dc2Draad, 5, 1, 2},
    };
    for (const Geval& g : gevallen) {
        // Every start has 5 cores and 230 V; only the system and the conductor count vary.
        const Invoer van = start(g.systeem, 230, 5, g.geleiders);
        EXPECT_EQ(metAantalAders(van, g.aders),
                  van.copyWith({.aantalAders = g.aders, .geleidersPerKring = g.verwacht}))
            << omschrijving(g.systeem) << ", " << g.geleiders << " conductors, " << g.aders << " cores";
    }
}

// Current and duration from the cases: MCBs trip at 5, 10 or 20 times the rating within 100 ms, so
// 20 A B gives 100 A, 16 A C gives 160 A and 63 A D gives 1260 A. gG values come from a table at 1
// s or 5 s. A manual device uses its rating as current and keeps the typed duration. Without a
// device or a rating the rule returns nullopt.
TEST(InvoerRegels, KortsluitgegevensVanDeBeveiliging) {
    struct Geval {
        const char* naam;
        std::optional<BeveiligingType> type;
        std::optional<double> waarde;
        // Nothing when the input is left as it is.
        std::optional<double> stroomA;
        std::optional<double> duurMs;
    };
    const Geval gevallen[] = {
        {"no device", std::nullopt, 16.0, std::nullopt, std::nullopt},
        {"no rating", BeveiligingType::mcbC, std::nullopt, std::nullopt, std::nullopt},
        {"MCB B: 5 × In, 100 ms", BeveiligingType::mcbB, 20.0, 100.0, 100.0},
        {"MCB C: 10 × In", BeveiligingType::mcbC, 16.0, 160.0, 100.0},
        {"MCB D: 20 × In", BeveiligingType::mcbD, 63.0, 1260.0, 100.0},
        {"gG 1 s from its table", BeveiligingType::gg1, 25.0, 115.0, 1000.0},
        {"gG 5 s", BeveiligingType::gg5, 63.0, 160.0, 5000.0},
        {"a typed tripping current keeps the duration", BeveiligingType::handmatig, 250.0, 250.0, 700.0},
        {"no tripping current keeps the typed current", BeveiligingType::handmatig, 0.0, 3000.0, 700.0},
    };
    // The typed 3000 A and 700 ms are the values the manual cases must keep.
    const Invoer basis = Invoer{}.copyWith({.kortsluitstroomA = 3000, .kortsluitduurMs = 700});
    for (const Geval& g : gevallen) {
        Invoer van = basis.copyWith({.beveiligingType = g.type, .beveiligingWaarde = g.waarde});
        const std::optional<Invoer> gevuld = metKortsluitVanBeveiliging(van);
        if (!g.stroomA) {
            EXPECT_EQ(gevuld, std::nullopt) << g.naam;
            continue;
        }
        // A manual rating of 0 still returns an input, with the typed 3000 A and 700 ms unchanged.
        EXPECT_EQ(gevuld, van.copyWith({.kortsluitstroomA = *g.stroomA, .kortsluitduurMs = *g.duurMs}))
            << g.naam;
    }
}
