/*
 * Checks the two network checks on a small cable tree: the voltage drop summed from the source
 * down, and the selectivity of each device against its parent's. netVan turns a list of sections
 * into a KabelBoom. A section gets a Resultaten only when it has a voltage drop, so a missing drop
 * means the section was not calculated. A BoomIndex over the nodes and resultatenVan are passed
 * alongside the tree, and each output holds one entry per node in stored order.
 */
#include "berekening/netwerk_controle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace veltrano {
namespace {

struct Sectie {
    std::string id;
    std::optional<std::string> ouder;
    std::optional<BeveiligingType> type;
    std::optional<double> waarde;
    std::optional<double> deltaUPct; // nothing: not calculated
    std::optional<double> ik3fBronA;
};

KabelBoom netVan(const std::vector<Sectie>& secties) {
    KabelBoom boom;
    boom.id = "1";
    for (const auto& s : secties) {
        LeidingNode node{s.id, s.id, s.ouder, Invoer{}, std::nullopt};
        node.invoer.beveiligingType = s.type;
        node.invoer.beveiligingWaarde = s.waarde;
        // Without a drop the node keeps no result, so its short-circuit current is dropped with
        // it.
        if (s.deltaUPct) {
            Resultaten r;
            r.deltaUPct = *s.deltaUPct;
            r.ik3fBronA = s.ik3fBronA;
            node.resultaten = r;
        }
        boom.nodes.push_back(node);
    }
    return boom;
}

using enum BeveiligingType;
using U = SelectiviteitUitkomst;

// Three levels under a 250 A fuse: a distribution board on an MCB C 63 A with its final circuits,
// a charging point on a typed tripping current, and sections outside the tree.
const std::vector<Sectie> kVoorbeeld = {
    {"hoofd", {}, gg5, 250, 1.25, 9000},
    {"verdeler", "hoofd", mcbC, 63, 1.5, 6000},
    {"groep1", "verdeler", mcbB, 16, 2.75, 1850}, // beyond the parent's 630 A
    {"groep2", "verdeler", gg04, 25, 1.0, 500},   // below it
    {"groep3", "verdeler", mcbB, 50, 0.5, 400},   // 63 A < 1.6 × 50 A
    {"groep4", "verdeler", {}, {}, 0.25, 400},    // no device
    {"groep5", "verdeler", mcbB, 10, {}, {}},     // not calculated
    {"onderverdeler", "hoofd", gg1, 100, 0.75, 7000},
    {"laadpaal", "hoofd", handmatig, 300, {}, {}},
    {"paal1", "laadpaal", mcbC, 32, 1.0, 900},
    {"wees", "weg", mcbB, 16, 1.0, 900},
    {"verdeler", "hoofd", mcbB, 16, 1.0, 900}, // a duplicate id
};

TEST(SpanningsvalVanafBron, AddsTheSectionsFromTheRootDownWhereAllHaveResults) {
    const KabelBoom boom = netVan(kVoorbeeld);
    const BoomIndex index(boom.nodes);
    const auto uit = spanningsvalVanafBron(boom, index, resultatenVan(boom));
    // Each total adds the section's own drop to its parent's: verdeler 1.25 + 1.5 = 2.75, and
    // groep1 2.75 + 2.75 = 5.5. A section without results gets no total, and neither does any
    // section below it, the orphan or the second verdeler.
    const std::vector<std::optional<double>> verwacht = {
        1.25,         2.75, 5.5,          3.75,         3.25,         3.0,
        std::nullopt, 2.0,  std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(uit, verwacht);

    // The default tree limit rejects 5.5 % and admits 5.0 %.
    EXPECT_FALSE(binnenSpanningsvalGrens(boom, 5.5));
    EXPECT_TRUE(binnenSpanningsvalGrens(boom, 5.0));
    EXPECT_TRUE(binnenSpanningsvalGrens(boom.copyWith({.maxSpanningsvalTotaalPct = 6.0}), 5.5));
}

TEST(SpanningsvalVanafBron, ALongChainAndALoopOfParents) {
    std::vector<Sectie> keten = {{"0", {}, {}, {}, 0.5, {}}};
    for (int i = 1; i < 100000; ++i)
        keten.push_back({std::to_string(i), std::to_string(i - 1), {}, {}, 0.5, {}});
    keten.push_back({"a", "b", {}, {}, 1.0, {}});
    keten.push_back({"b", "a", {}, {}, 1.0, {}});
    const KabelBoom boom = netVan(keten);
    const auto uit = spanningsvalVanafBron(boom, BoomIndex(boom.nodes), resultatenVan(boom));
    // 100 000 links of 0.5 each sum to 50 000, while the two sections that are each other's parent
    // get no value.
    EXPECT_EQ(uit[99999], 50000.0);
    EXPECT_FALSE(uit[100000].has_value());
    EXPECT_FALSE(uit[100001].has_value());
}

TEST(Selectiviteit, OutcomesOfTheExampleWithTheFiguresUsed) {
    const KabelBoom boom = netVan(kVoorbeeld);
    const auto uit = selectiviteitPerSectie(boom, BoomIndex(boom.nodes), resultatenVan(boom));
    ASSERT_EQ(uit.size(), kVoorbeeld.size());

    const auto s = [](U u, std::optional<NietBepaaldReden> reden, std::optional<double> inKind,
                      std::optional<double> inOuder, std::optional<double> grens, std::optional<double> ik) {
        return Selectiviteit{u, reden, inKind, inOuder, grens, ik};
    };
    // For groep1, a B 16 A under C 63 A is selective up to 10 × 63 = 630 A, below its 1850 A;
    // groep2, at 500 A, stays under that limit. groep3 fails because 63 A < 1.6 × 50 A = 80 A. A
    // manual setting, on the section or on its parent, gives no rated current. An MCB under a fuse
    // needs manufacturers' data.
    const std::vector<std::optional<Selectiviteit>> verwacht = {
        std::nullopt, // a root has no parent
        s(U::nietBepaald, NietBepaaldReden::fabrikantgegevens, 63, 250, {}, 6000),
        s(U::selectiefTot, {}, 16, 63, 630, 1850),
        s(U::selectief, {}, 25, 63, 630, 500),
        s(U::nietSelectief, {}, 50, 63, {}, 400),
        s(U::geenBeveiliging, {}, {}, {}, {}, {}),
        s(U::nietBepaald, NietBepaaldReden::geenKortsluitstroom, 10, 63, 630, {}),
        s(U::selectief, {}, 100, 250, {}, 7000),
        s(U::nietBepaald, NietBepaaldReden::geenNominaleStroom, {}, {}, {}, {}),
        s(U::nietBepaald, NietBepaaldReden::geenNominaleStroom, {}, {}, {}, 900),
        std::nullopt, // orphan
        std::nullopt, // duplicate id
    };
    for (std::size_t i = 0; i < verwacht.size(); ++i)
        EXPECT_EQ(uit[i], verwacht[i]) << kVoorbeeld[i].id;

    // Only selectiefTot and nietSelectief count as failing; undetermined outcomes and missing
    // devices do not.
    EXPECT_TRUE(faaltSelectiviteit(*uit[2]));
    EXPECT_TRUE(faaltSelectiviteit(*uit[4]));
    for (std::size_t i : {1, 3, 5, 6, 7, 8})
        EXPECT_FALSE(faaltSelectiviteit(*uit[i])) << kVoorbeeld[i].id;
}

TEST(Selectiviteit, OverloadRatioBoundaryAndDeviceKinds) {
    struct Geval {
        BeveiligingType ouder;
        double inOuder;
        BeveiligingType kind;
        double inKind;
        double ik;
        U uitkomst;
    };
    // The overload ratio of 1.6 is inclusive. A short-circuit current equal to the parent's I_s (5
    // × I_n for B, 20 × I_n for D) is still selective. A fuse above an MCB stays undetermined.
    const Geval gevallen[] = {
        {gg1, 40, gg1, 25, 5000, U::selectief},       // exactly 1.6 ×
        {gg1, 39.9, gg1, 25, 5000, U::nietSelectief}, // just under
        {mcbB, 40, mcbB, 25, 200, U::selectief},      // I_s = 5 × 40 A
        {mcbB, 40, mcbB, 25, 200.1, U::selectiefTot},
        {mcbD, 40, gg02, 25, 800, U::selectief}, // I_s = 20 × 40 A
        {gg02, 40, mcbC, 25, 800, U::nietBepaald},
    };
    for (const auto& g : gevallen) {
        Invoer ouder, kind;
        ouder.beveiligingType = g.ouder;
        ouder.beveiligingWaarde = g.inOuder;
        kind.beveiligingType = g.kind;
        kind.beveiligingWaarde = g.inKind;
        Resultaten r;
        r.ik3fBronA = g.ik;
        EXPECT_EQ(selectiviteit(ouder, kind, &r).uitkomst, g.uitkomst)
            << identifier(g.ouder) << " " << g.inOuder << " / " << identifier(g.kind) << " " << g.inKind;
    }
}

} // namespace
} // namespace veltrano
