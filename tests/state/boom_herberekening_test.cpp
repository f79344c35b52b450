/*
 * Tests the recalculation of a cable network in BoomProvider. A root's upstream impedance comes
 * from the source at its own voltage, and a child's comes from its parent's far-end fault current.
 * Sections are calculated parents first, and a section without a usable upstream impedance gets no
 * result. upstreamUitLijst and naiefHerberekend redo this with plain list scans and a queue, and a
 * random 300-section network must give exactly their results. The fixture stores through a
 * FalendeOpslag that can be made to fail and counts writes.
 */
#include "berekening/ontwerper.h"
#include "boom_provider.h"
#include "data/catalogus.h"
#include "hulp.h"
#include "util/grote_paginas.h"

#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <random>

namespace veltrano {
namespace {

// The upstream impedance written the straightforward way: the section and its parent found by
// scanning the list.
std::optional<double> upstreamUitLijst(const KabelBoom& boom, const std::string& id,
                                       const std::vector<LeidingNode>& nodes) {
    // zoek returns the first section with the given id, or nullptr when none has it.
    auto zoek = [&](const std::string& gezocht) -> const LeidingNode* {
        for (const auto& n : nodes)
            if (n.id == gezocht) return &n;
        return nullptr;
    };
    const LeidingNode* node = zoek(id);
    if (!node) return std::nullopt;
    // A root takes the source impedance at its own voltage, doubled and turned from Ω into mΩ. A
    // value that is not positive, as with a transformer at 0 % ucc on an infinite grid, gives no
    // impedance.
    if (!node->parentId) {
        const double z = boom.bron.impedantieOhm(node->invoer.spanningV);
        return z > 0 ? std::optional(2 * z * 1000) : std::nullopt;
    }
    const LeidingNode* ouder = zoek(*node->parentId);
    // A child needs a parent that exists, has results and has a positive far-end fault current
    // ik1fEindA, or it has no upstream impedance.
    if (!ouder || !ouder->resultaten || !ouder->resultaten->ik1fEindA || !(*ouder->resultaten->ik1fEindA > 0))
        return std::nullopt;
    // The parent's phase voltage over its fault current, in mΩ: a 230 V single-phase parent with
    // 1000 A gives 230 mΩ.
    return ouder->invoer.faseSpanningV() / *ouder->resultaten->ik1fEindA * 1000;
}

using test::FalendeOpslag;
using test::invoerMet;
using test::NepKlok;

class HerberekeningTest : public ::testing::Test {
protected:
    FalendeOpslag opslag;
    NepKlok klok;
    // The provider stores through opslag and takes its time from klok, both declared before it so
    // they exist when it is built.
    BoomProvider boom{opslag, standaardCatalogus(), klok.klok()};

    // Each test starts from a new network named "Hal" and adds sections with voegNodeToe, which
    // returns the new section's id.
    void SetUp() override { boom.maakNieuweBoom("Hal"); }

    // Sets the stored input of a section (and drops the results below it).
    void zetInvoer(const std::string& id, const Invoer& invoer) {
        // The result stored here is computed from the input alone, without the network's source. A
        // later herberekenAlles computes it again.
        boom.opslaanNodeResultaten(id, invoer, KabelOntwerper(invoer, standaardCatalogus()).bereken());
    }
    // Only the source configuration is replaced, through copyWith; the sections stay as they are.
    void zetBron(double kva, double ucc, bool oneindig, double mva) {
        KabelBoomWijziging w;
        w.bron = BronConfig{
            .transformatorKva = kva, .transformatorUccPct = ucc, .skNetOneindig = oneindig, .skNetMva = mva};
        boom.updateBoomConfig(boom.boom()->copyWith(w));
    }
    // value() throws std::bad_optional_access when the section has no result, which fails the test
    // at that point.
    const Resultaten& resultaat(const std::string& id) const { return boom.nodeById(id)->resultaten.value(); }
};

TEST_F(HerberekeningTest, RootsTakeTheSourceImpedanceAtTheirOwnVoltage) {
    struct Geval {
        double kva, ucc;
        bool oneindig;
        double mva, volt;
        std::optional<double> mohm;
    };
    // At 250 kVA and 4 % on an infinite grid at 400 V the transformer gives 0.04·400²/250000 =
    // 0.0256 Ω, doubled 51.2 mΩ. A 100 MVA grid adds 400²/100e6 = 0.0016 Ω, giving 54.4 mΩ. A
    // finite grid of 0 MVA counts as infinite. At 0 % only the grid remains, 3.2 mΩ, and with an
    // infinite grid nothing remains.
    const Geval gevallen[] = {
        {250, 4, true, 100, 400, 51.2},
        {250, 4, false, 100, 400, 54.4},
        {250, 4, true, 100, 230, 2 * 0.04 * 230 * 230 / 250000 * 1000},
        {250, 4, false, 0, 400, 51.2},
        {250, 0, true, 100, 400, std::nullopt},
        {250, 0, false, 100, 400, 3.2},
    };
    const std::string wortel = boom.voegNodeToe("R");
    for (const auto& g : gevallen) {
        zetBron(g.kva, g.ucc, g.oneindig, g.mva);
        zetInvoer(wortel, invoerMet([&](InvoerWijziging& w) { w.spanningV = g.volt; }));
        auto mohm = boom.upstreamMohm(wortel);
        // Presence is asserted first, so values are compared only when both exist.
        ASSERT_EQ(mohm.has_value(), g.mohm.has_value()) << g.ucc << " " << g.volt;
        if (mohm) {
            EXPECT_NEAR(*mohm, *g.mohm, 1e-9) << g.ucc << " " << g.volt;
        }
        // The list-scanning version must agree in every case, including when there is no
        // impedance.
        EXPECT_EQ(upstreamUitLijst(*boom.boom(), wortel, boom.boom()->nodes), mohm);
        // A transformer without impedance gives no source: the root is not calculated.
        boom.herberekenAlles();
        EXPECT_EQ(boom.nodeById(wortel)->resultaten.has_value(), g.mohm.has_value()) << g.ucc;
        // teBerekenenInvoer gives no input when there is no upstream impedance, matching the
        // missing result after herberekenAlles.
        EXPECT_EQ(boom.teBerekenenInvoer(wortel, boom.nodeById(wortel)->invoer).has_value(),
                  g.mohm.has_value());
    }
}

TEST_F(HerberekeningTest, AChildTakesTheLoopImpedanceAtItsParentsFarEnd) {
    const std::string ouder = boom.voegNodeToe("Ouder");
    const std::string kind = boom.voegNodeToe("Kind", ouder);
    struct Geval {
        Systeemtype systeem;
        double volt;
        std::optional<double> ik1f;
        std::optional<double> mohm;
    };
    // A three-phase parent at 400 V uses 400/√3 ≈ 230.9 V. A two-wire DC parent at 110 V and 500 A
    // gives 220 mΩ. A zero, negative or absent fault current gives no impedance.
    const Geval gevallen[] = {
        {Systeemtype::ac3Fase, 400, 2000, 400 / std::sqrt(3.0) / 2000 * 1000}, // about 115.5 mΩ
        {Systeemtype::ac1Fase, 230, 1000, 230},
        {Systeemtype::dc2Draad, 110, 500, 220},
        {Systeemtype::ac3Fase, 400, 0, std::nullopt},
        {Systeemtype::ac3Fase, 400, -3, std::nullopt},
        {Systeemtype::ac3Fase, 400, std::nullopt, std::nullopt},
    };
    for (const auto& g : gevallen) {
        Resultaten r;
        r.ik1fEindA = g.ik1f;
        const Invoer invoer = invoerMet([&](InvoerWijziging& w) {
            w.systeem = g.systeem;
            w.spanningV = g.volt;
        });
        // Only the parent's stored result changes between cases; the child is not touched.
        boom.opslaanNodeResultaten(ouder, invoer, r);
        auto mohm = boom.upstreamMohm(kind);
        ASSERT_EQ(mohm.has_value(), g.mohm.has_value());
        if (mohm) {
            EXPECT_NEAR(*mohm, *g.mohm, 1e-9);
        }
    }
    // A default Resultaten has no ik1fEindA, so the child is left without an upstream impedance
    // again.
    boom.opslaanNodeResultaten(ouder, Invoer{}, Resultaten{});
    EXPECT_EQ(boom.upstreamMohm(kind), std::nullopt); // a parent without fault current
}

TEST_F(HerberekeningTest, TheInputOfASectionCarriesTheNetworksSource) {
    const std::string wortel = boom.voegNodeToe("R");
    const std::string kind = boom.voegNodeToe("K", wortel);
    KabelBoomWijziging w;
    // Only the earthing system is set. With the remaining source fields at their defaults, the
    // root's upstream impedance comes to 51.2 mΩ, as the expected input below shows.
    w.bron = BronConfig{.aardingsstelsel = Aardingsstelsel::tt};
    boom.updateBoomConfig(boom.boom()->copyWith(w));

    // invoerVoorNode returns the stored input with the network's source, bronimpedantieActief set
    // and the upstream impedance filled in.
    Invoer invoer = boom.invoerVoorNode(wortel);
    EXPECT_EQ(invoer, invoerMet([](InvoerWijziging& v) {
                  v.bronimpedantieActief = true;
                  v.bron = BronConfig{.aardingsstelsel = Aardingsstelsel::tt};
                  v.zUpstreamHandmatigMohm = 51.2;
              }));
    // Without a usable parent result the section is shown without an upstream impedance, and it is
    // not calculated.
    Invoer zonder = boom.invoerVoorNode(kind);
    EXPECT_TRUE(zonder.bronimpedantieActief);
    EXPECT_EQ(zonder.zUpstreamHandmatigMohm, std::nullopt);
    EXPECT_EQ(zonder.bron.aardingsstelsel, Aardingsstelsel::tt);
    // The child's parent has no result yet, so there is nothing to calculate it with.
    EXPECT_EQ(boom.teBerekenenInvoer(kind, boom.nodeById(kind)->invoer), std::nullopt);

    // An edited input is calculated with the source as the network gives it now, whatever source it
    // carried: the upstream impedance and the earthing system are the network's.
    const Invoer bewerkt =
        invoer.copyWith({.stroomA = 80,
                         .bron = invoer.bron.copyWith({.aardingsstelsel = Aardingsstelsel::it}),
                         .zUpstreamHandmatigMohm = 12.5});
    // The edited input keeps its stroomA 80, but its earthing system and its 12.5 mΩ are replaced
    // by the network's.
    EXPECT_EQ(boom.teBerekenenInvoer(wortel, bewerkt), invoer.copyWith({.stroomA = 80}));
    boom.herberekenAlles();
    // After the pass the root has a fault current, so the child gets 400/√3 over it in mΩ.
    // teBerekenenInvoer and invoerVoorNode then give the same input.
    const Invoer metOuder = boom.teBerekenenInvoer(kind, boom.nodeById(kind)->invoer).value();
    EXPECT_DOUBLE_EQ(metOuder.zUpstreamHandmatigMohm.value(),
                     400 / std::sqrt(3.0) / *resultaat(wortel).ik1fEindA * 1000);
    EXPECT_EQ(metOuder, boom.invoerVoorNode(kind));
}

TEST_F(HerberekeningTest, InconsistentListsAndMissingNetworksAreReported) {
    const std::string wortel = boom.voegNodeToe("R");
    const std::string kind = boom.voegNodeToe("K", wortel);
    // A section whose parent is not in the network (only stored data can hold one) is never reached:
    // it has no upstream impedance and no result.
    LeidingNode wees = *boom.nodeById(kind);
    // parentId "0" names no section in this network, and updateBoomConfig takes the list with the
    // orphan as it is.
    wees.id = "wees";
    wees.parentId = "0";
    KabelBoomWijziging metWees;
    metWees.nodes = boom.boom()->nodes;
    metWees.nodes->push_back(wees);
    boom.updateBoomConfig(boom.boom()->copyWith(metWees));
    EXPECT_EQ(boom.upstreamMohm("wees"), std::nullopt);
    boom.herberekenAlles();
    EXPECT_TRUE(boom.nodeById(kind)->resultaten.has_value());
    EXPECT_FALSE(boom.nodeById("wees")->resultaten.has_value());
    // An unknown id throws BoomFout with the id in its message; ADD_FAILURE catches the case where
    // the call returns instead.
    try {
        boom.invoerVoorNode("404");
        ADD_FAILURE();
    } catch (const BoomFout& e) {
        EXPECT_STREQ(e.what(), "Node 404 niet gevonden");
    }
    // Without a network upstreamMohm throws, while herberekenAlles does nothing and notifies no
    // listener.
    boom.verwijderBoom();
    EXPECT_THROW(boom.upstreamMohm(wortel), BoomFout);
    int gemeld = 0;
    Abonnement s = boom.luister([&] { ++gemeld; });
    boom.herberekenAlles();
    EXPECT_EQ(gemeld, 0);
}

TEST_F(HerberekeningTest, AChainIsCalculatedParentsFirstInOnePass) {
    const std::string wortel = boom.voegNodeToe("R");
    const std::string kind = boom.voegNodeToe("K", wortel);
    const std::string kleinkind = boom.voegNodeToe("KK", kind);
    zetInvoer(wortel, invoerMet([](InvoerWijziging& w) {
                  w.stroomA = 200;
                  w.lengteM = 40;
              }));
    zetInvoer(kind, invoerMet([](InvoerWijziging& w) {
                  w.stroomA = 63;
                  w.lengteM = 60;
              }));
    zetInvoer(kleinkind, invoerMet([](InvoerWijziging& w) {
                  w.systeem = Systeemtype::ac1Fase;
                  w.spanningV = 230;
                  w.stroomA = 16;
                  w.aantalAders = 3;
              }));
    const KabelBoom voor = *boom.boom();
    // The selection is set before the pass to show that herberekenAlles keeps it. The listener
    // expects one notification for the whole pass, not one per section.
    boom.setGeselecteerdeNodeId(kind);
    int gemeld = 0;
    Abonnement s = boom.luister([&] { ++gemeld; });
    boom.herberekenAlles();
    EXPECT_EQ(gemeld, 1);
    EXPECT_EQ(boom.geselecteerdeNodeId(), kind);

    // The pass writes only results; the stored inputs of all three sections stay as they were.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(boom.boom()->nodes[i].invoer, voor.nodes[i].invoer);
    const Resultaten& rk = resultaat(kind);
    ASSERT_TRUE(rk.ik1fEindA && *rk.ik1fEindA > 0);
    // The grandchild's upstream impedance comes from the child's result in this same pass, which
    // holds only if the child is calculated first.
    const double verwacht = 400 / std::sqrt(3.0) / *rk.ik1fEindA * 1000;
    Invoer invoerKk = boom.invoerVoorNode(kleinkind);
    EXPECT_DOUBLE_EQ(invoerKk.zUpstreamHandmatigMohm.value(), verwacht);
    EXPECT_EQ(resultaat(kleinkind), KabelOntwerper(invoerKk, standaardCatalogus()).bereken());
    EXPECT_EQ(resultaat(wortel), KabelOntwerper(boom.invoerVoorNode(wortel), standaardCatalogus()).bereken());
    // The impedance grows down the tree, so the fault current falls.
    EXPECT_LT(*rk.ik1fEindA, *resultaat(wortel).ik1fEindA);

    // A second pass gives an equal network, so results do not feed back into the next calculation.
    const KabelBoom eenmaal = *boom.boom();
    boom.herberekenAlles();
    EXPECT_EQ(*boom.boom(), eenmaal);
}

TEST_F(HerberekeningTest, NothingBelowAParentWithoutFaultCurrentIsCalculated) {
    const std::string wortel = boom.voegNodeToe("R");
    const std::string kind = boom.voegNodeToe("K", wortel);
    const std::string kleinkind = boom.voegNodeToe("KK", kind);
    const std::string buur = boom.voegNodeToe("B");
    // With its input rejected, the root's result has no fault current to pass down.
    zetInvoer(wortel,
              invoerMet([](InvoerWijziging& w) { w.stroomA = 0; })); // rejected: no cable, no fault current
    // Results from an earlier source, which the recalculation must not leave standing.
    boom.opslaanNodeResultaten(kind, Invoer{}, Resultaten{});
    boom.opslaanNodeResultaten(kleinkind, Invoer{}, Resultaten{});
    // The root keeps a result without fault current. The stale results of the child and grandchild
    // are gone, while the unrelated root B is calculated.
    boom.herberekenAlles();
    ASSERT_FALSE(resultaat(wortel).ik1fEindA.has_value());
    EXPECT_FALSE(boom.nodeById(kind)->resultaten.has_value());
    EXPECT_FALSE(boom.nodeById(kleinkind)->resultaten.has_value());
    EXPECT_TRUE(boom.nodeById(buur)->resultaten.has_value());
    EXPECT_EQ(boom.teBerekenenInvoer(kind, boom.nodeById(kind)->invoer), std::nullopt);
}

TEST_F(HerberekeningTest, WritesOnlyWhenTheStoredNetworkIsOutOfDate) {
    const std::string wortel = boom.voegNodeToe("R");
    // herberekenAlles writes nothing while the stored network is current, so the write count
    // stays.
    const int schrijfacties = opslag.schrijfacties;
    boom.herberekenAlles();
    EXPECT_EQ(opslag.schrijfacties, schrijfacties); // results are never written

    const Invoer nieuw = invoerMet([](InvoerWijziging& w) { w.stroomA = 99; });
    // The failed store throws OpslagFout, but the input 99 remains in the network in memory. The
    // next herberekenAlles therefore finds the stored network out of date and writes it.
    opslag.faalt = true;
    EXPECT_THROW(boom.opslaanNodeResultaten(wortel, nieuw, Resultaten{}), OpslagFout);
    opslag.faalt = false;
    boom.herberekenAlles();
    // The stored network is read back as JSON under sleutelVoor of its id, and the first section's
    // stroomA is compared as a double.
    EXPECT_EQ(Json::parse(
                  *opslag.lees(BoomProvider::sleutelVoor(boom.boom()->id)))["nodes"][0]["invoer"]["stroomA"],
              99.0);
}

// The recalculation written the straightforward way: a queue of sections, each looked up by scanning
// the list, children found by scanning the list.
std::vector<LeidingNode> naiefHerberekend(const BoomProvider& provider) {
    // Works on a copy of the sections. Roots are queued first in list order, and each processed
    // section queues its children in list order, so a parent is always processed before its
    // children.
    const KabelBoom& boom = *provider.boom();
    std::vector<LeidingNode> werk = boom.nodes;
    std::deque<LeidingNode> rij;
    for (const auto& n : werk)
        if (!n.parentId) rij.push_back(n);
    while (!rij.empty()) {
        LeidingNode n = rij.front();
        rij.pop_front();
        std::size_t pos = 0;
        // Results are written into werk, whose parent results upstreamUitLijst reads for the
        // children processed later.
        while (werk[pos].id != n.id)
            ++pos;
        auto upstream = upstreamUitLijst(boom, n.id, werk);
        // A section without upstream impedance loses its result, and its children are not queued.
        if (!upstream) {
            werk[pos].resultaten.reset();
            continue;
        }
        InvoerWijziging w;
        w.bronimpedantieActief = true;
        // The section is calculated with the network's earthing system and the upstream impedance,
        // the two fields teBerekenenInvoer takes from the network.
        w.bron = werk[pos].invoer.bron.copyWith({.aardingsstelsel = boom.bron.aardingsstelsel});
        w.zUpstreamHandmatigMohm = upstream;
        werk[pos].resultaten = KabelOntwerper(werk[pos].invoer.copyWith(w), standaardCatalogus()).bereken();
        for (const auto& k : werk)
            if (k.parentId == n.id) rij.push_back(k);
    }
    return werk;
}

TEST_F(HerberekeningTest, TheIndexedPassGivesExactlyTheResultsOfTheStraightforwardOne) {
    // A random forest over mixed systems, with rejected inputs below which nothing is calculated;
    // parents always come before their children in the list, as when built on the screen.
    std::mt19937 kans(20260308);
    KabelBoomWijziging w;
    w.bron = BronConfig{
        .transformatorKva = 400, .transformatorUccPct = 6, .skNetOneindig = false, .skNetMva = 250};
    w.nodes.emplace();
    for (int i = 0; i < 300; ++i) {
        LeidingNode n;
        n.id = "n" + std::to_string(i);
        n.naam = n.id;
        // About one section in eight becomes a root. The rest pick a parent among the sections
        // already made, so parents always come first in the list.
        if (i > 0 && kans() % 8 != 0) n.parentId = "n" + std::to_string(kans() % i);
        n.invoer = invoerMet([&](InvoerWijziging& v) {
            const bool drieFase = kans() % 3 != 0;
            v.systeem = drieFase ? Systeemtype::ac3Fase : Systeemtype::ac1Fase;
            v.spanningV = drieFase ? 400.0 : 230.0;
            v.aantalAders = drieFase ? 5 : 3;
            // One input in five has stroomA 0, which the designer rejects, so no fault current
            // passes below it.
            v.stroomA = kans() % 5 == 0 ? 0.0 : 4.0 + kans() % 250;
            v.lengteM = 5.0 + kans() % 120;
            v.geleider = kans() % 4 == 0 ? Geleidermateriaal::aluminium : Geleidermateriaal::koper;
        });
        w.nodes->push_back(std::move(n));
    }
    boom.updateBoomConfig(boom.boom()->copyWith(w));

    const auto verwacht = naiefHerberekend(boom);
    boom.herberekenAlles();
    ASSERT_EQ(boom.boom()->nodes.size(), verwacht.size());
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        // Sections are compared whole, results included, position by position.
        EXPECT_EQ(boom.boom()->nodes[i], verwacht[i]) << verwacht[i].naam;
    }
}

// The results of a large network take their room at once, in huge pages where the kernel has them:
// one page fault for 2 MB of them instead of 512.
TEST(HerberekenAlles, DeResultatenVanEenGrootNetKomenInGrotePaginas) {
    // 8000 roots with the default input and no results.
    KabelBoom net;
    for (int i = 0; i < 8000; ++i)
        net.nodes.push_back(
            LeidingNode{"w" + std::to_string(i), "Groep", std::nullopt, Invoer{}, std::nullopt});
    // herberekenAlles is called directly here, outside BoomProvider, with a BoomIndex built over
    // the same sections.
    const BoomIndex index(net.nodes);
    const auto berekend = herberekenAlles(net, index, standaardCatalogus(), {});
    ASSERT_EQ(berekend.size(), net.nodes.size());
    // The first and last entries hold a value, so the whole range was filled.
    EXPECT_TRUE(berekend.front() && berekend.back());
    // The page check runs only when huge pages are on, and it looks at an address in the middle of
    // the results.
    if (grotePaginasAan()) {
        EXPECT_TRUE(grotePaginasGevraagd(berekend.data() + berekend.size() / 2));
    }
}

} // namespace
} // namespace veltrano
