/*
 * Tests for BoomProvider, which keeps a list of stored networks and one open network, a flat list
 * of sections linked through parentId, together with a selected section. Each network is saved as
 * JSON under the key from sleutelVoor in a test store that can be told to fail. The fixture builds
 * the provider on that store, the default catalogue and a fake clock, and counts every
 * notification through a subscription. The tests cover ids taken from clock microseconds, subtree
 * deletion, clearing results downstream, import, reload, setting aside unreadable stored text,
 * stored parent cycles and the rule that listeners are notified before the save.
 */
#include "berekening/ontwerper.h"
#include "boom_provider.h"
#include "data/catalogus.h"
#include "hulp.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

using test::FalendeOpslag;
using test::invoerMet;
using test::NepKlok;

// Members are built in declaration order, so opslag and klok must stay above boom, which is
// constructed from them, and meldingen must stay above the subscription that counts into it.
class BoomProviderTest : public ::testing::Test {
protected:
    FalendeOpslag opslag;
    NepKlok klok;
    // The provider takes its time from klok; the tests check that new network and section ids are
    // the clock's next epochMicros written as a string.
    BoomProvider boom{opslag, standaardCatalogus(), klok.klok()};
    int meldingen = 0;
    // Held for the whole test so that every notification from boom, including those from bouwBoom,
    // increments meldingen.
    Abonnement abonnement = boom.luister([this] { ++meldingen; });

    // R1 ─┬─ A ─┬─ A1
    //     │     └─ A2
    //     └─ B
    // R2
    std::string r1, a, a1, a2, b, r2;
    // A call without a parent adds a root; the resulting list order is R1, A, A1, A2, B, R2, and
    // later tests rely on it, for example the position of B being 4.
    void bouwBoom() {
        boom.maakNieuweBoom("Hal");
        r1 = boom.voegNodeToe("R1");
        a = boom.voegNodeToe("A", r1);
        a1 = boom.voegNodeToe("A1", a);
        a2 = boom.voegNodeToe("A2", a);
        b = boom.voegNodeToe("B", r1);
        r2 = boom.voegNodeToe("R2");
    }
    std::vector<std::string> namen() const {
        std::vector<std::string> uit;
        for (const auto& n : boom.boom()->nodes)
            uit.push_back(n.naam);
        return uit;
    }
    static std::vector<std::string> namen(const std::vector<const LeidingNode*>& nodes) {
        std::vector<std::string> uit;
        for (const auto* n : nodes)
            uit.push_back(n->naam);
        return uit;
    }
    // value() throws when nothing is stored under the open network's key, so a missing save fails
    // the test instead of parsing nothing.
    Json opgeslagen() { return Json::parse(opslag.lees(BoomProvider::sleutelVoor(boom.boom()->id)).value()); }
    // Gives every section a result, as after calculating each one.
    void berekenAlles() {
        // This loops over a copy because each call rewrites the open network's nodes. Parents come
        // before children in the list, so when storing R1 clears the results of A to B, the later
        // calls give them results again, and every section ends with one.
        for (const auto& n : std::vector<LeidingNode>(boom.boom()->nodes)) {
            boom.opslaanNodeResultaten(n.id, n.invoer, Resultaten{});
        }
    }
    // nodeById returns a pointer, so this may only be called with an id that exists.
    bool heeftResultaat(const std::string& id) const { return boom.nodeById(id)->resultaten.has_value(); }
};

// The network name is stored as given, spaces included, and creating it notifies once and saves at
// once.
TEST_F(BoomProviderTest, ANewNetworkHasTheDefaultSourceAndIsStored) {
    const Tijdstip nu = klok.volgende();
    boom.maakNieuweBoom(" Hal 3 ");
    ASSERT_TRUE(boom.boom().has_value());
    KabelBoom verwacht;
    verwacht.id = std::to_string(nu.epochMicros);
    verwacht.naam = " Hal 3 ";
    EXPECT_EQ(*boom.boom(), verwacht);
    EXPECT_EQ(meldingen, 1);
    EXPECT_EQ(opgeslagen(), verwacht.toJson());
}

// Failed calls throw BoomFout with a readable message, leave the network unchanged and never
// notify; meldingen is reset because maakNieuweBoom itself notifies.
TEST_F(BoomProviderTest, AddingASectionNeedsANetworkAndAnExistingParent) {
    try {
        boom.voegNodeToe("A");
        ADD_FAILURE();
    } catch (const BoomFout& e) {
        EXPECT_STREQ(e.what(), "Geen boom actief");
    }
    EXPECT_THROW(boom.verwijderNode("1"), BoomFout);
    EXPECT_EQ(meldingen, 0);
    boom.maakNieuweBoom("Hal");
    meldingen = 0;
    try {
        boom.voegNodeToe("A", "404");
        ADD_FAILURE();
    } catch (const BoomFout& e) {
        EXPECT_STREQ(e.what(), "Ouder niet gevonden");
    }
    EXPECT_TRUE(boom.boom()->nodes.empty());
    EXPECT_EQ(meldingen, 0);
}

// Unlike network names, section names are trimmed ("  Hoofdkabel " becomes "Hoofdkabel"). A new
// section becomes the selection, and blank names are accepted as the empty name.
TEST_F(BoomProviderTest, ANewSectionHasTheDefaultInputIsSelectedAndStored) {
    boom.maakNieuweBoom("Hal");
    const Tijdstip nu = klok.volgende();
    std::string id = boom.voegNodeToe("  Hoofdkabel ");
    EXPECT_EQ(id, std::to_string(nu.epochMicros));
    const LeidingNode& n = boom.boom()->nodes.back();
    EXPECT_EQ(n, (LeidingNode{id, "Hoofdkabel", std::nullopt, Invoer{}, std::nullopt}));
    EXPECT_EQ(boom.geselecteerdeNodeId(), id);
    EXPECT_EQ(opgeslagen()["nodes"], Json::array({n.toJson()}));

    // Two children with the same empty name still get distinct ids, because the clock moves on
    // between calls.
    std::string kind1 = boom.voegNodeToe("", id);
    std::string kind2 = boom.voegNodeToe(" ", id);
    EXPECT_NE(kind1, kind2);
    EXPECT_EQ(namen(boom.childrenVan(id)), (std::vector<std::string>{"", ""}));
}

// With a step of zero the clock stands still, so the provider makes the second id unique by adding
// one to the first.
TEST_F(BoomProviderTest, SectionsAddedWithinOneMicrosecondGetDifferentIds) {
    boom.maakNieuweBoom("Hal");
    klok.zetStap(std::chrono::microseconds{0});
    std::string x = boom.voegNodeToe("X");
    std::string y = boom.voegNodeToe("Y", x);
    EXPECT_EQ(std::stoll(y), std::stoll(x) + 1);
    EXPECT_EQ(boom.nodeById(y)->parentId, x);
}

TEST_F(BoomProviderTest, QueriesFollowTheListOrder) {
    bouwBoom();
    EXPECT_EQ(namen(boom.rootNodes()), (std::vector<std::string>{"R1", "R2"}));
    EXPECT_EQ(namen(boom.childrenVan(r1)), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(boom.childrenVan(b).empty());
    EXPECT_EQ(boom.nodeById(a2)->naam, "A2");
    EXPECT_EQ(boom.nodeById("404"), nullptr);
    // Positions are zero-based in list order: R1 0, A 1, A1 2, A2 3, B 4.
    EXPECT_EQ(boom.index().positie(b), 4u);
    EXPECT_EQ(boom.index().positie("404"), std::nullopt);
    // In a tree without cycles the descendant set excludes the start section itself.
    EXPECT_EQ(boom.alleNakomelingsIds(r1), (std::unordered_set<std::string>{a, a1, a2, b}));
    EXPECT_TRUE(boom.alleNakomelingsIds(r2).empty());

    // Once the network is gone, every query returns null or empty instead of throwing.
    boom.verwijderBoom();
    EXPECT_EQ(boom.nodeById(a), nullptr);
    EXPECT_TRUE(boom.rootNodes().empty());
    EXPECT_TRUE(boom.childrenVan(r1).empty());
    EXPECT_EQ(boom.index().positie(a), std::nullopt);
    EXPECT_TRUE(boom.alleNakomelingsIds(r1).empty());
}

TEST_F(BoomProviderTest, DeletingASectionDeletesItsSubtreeAndOnlyClearsAnAffectedSelection) {
    struct Geval {
        const char* weg;
        const char* selectie;
        std::vector<std::string> over;
        bool selectieBlijft;
    };
    // Each row names the section to delete, the selection beforehand, the names left over and
    // whether the selection survives. For example, deleting A clears a selection of A1 because A1
    // lies in A's subtree, while deleting A1 keeps a selection of A2.
    const Geval gevallen[] = {
        {"R1", "A2", {"R2"}, false},
        {"A", "A1", {"R1", "B", "R2"}, false},
        {"A1", "A1", {"R1", "A", "A2", "B", "R2"}, false},
        {"A1", "A2", {"R1", "A", "A2", "B", "R2"}, true},
        {"B", "A", {"R1", "A", "A1", "A2", "R2"}, true},
    };
    for (const auto& g : gevallen) {
        // bouwBoom starts a new network each round, so ids differ between rounds and are looked up
        // by name.
        bouwBoom();
        auto idVan = [&](const std::string& naam) {
            for (const auto& n : boom.boom()->nodes)
                if (n.naam == naam) return n.id;
            return std::string();
        };
        const std::string selectie = idVan(g.selectie);
        boom.setGeselecteerdeNodeId(selectie);
        meldingen = 0;
        boom.verwijderNode(idVan(g.weg));
        EXPECT_EQ(namen(), g.over) << g.weg;
        EXPECT_EQ(boom.geselecteerdeNodeId(), g.selectieBlijft ? std::optional(selectie) : std::nullopt)
            << g.weg;
        // Exactly one notification is expected, even when the deletion also clears the selection.
        EXPECT_EQ(meldingen, 1);
        EXPECT_EQ(opgeslagen()["nodes"].size(), g.over.size());
        // The index follows the deletion.
        for (const auto& n : boom.boom()->nodes)
            EXPECT_EQ(boom.nodeById(n.id)->naam, n.naam);
    }
}

// Storing the results of A saves its input with source impedance switched off and the manual
// upstream value cleared. Only A's descendants lose their results, and results are never written
// to the store.
TEST_F(BoomProviderTest, StoringAResultClearsTheSourceOfItsInputAndTheResultsDownstreamOnly) {
    bouwBoom();
    berekenAlles();
    const Invoer bewerkt = invoerMet([](InvoerWijziging& w) {
        w.stroomA = 125;
        w.bronimpedantieActief = true;
        w.zUpstreamHandmatigMohm = 51.2;
        w.bron = BronConfig{.aardingsstelsel = Aardingsstelsel::tt};
    });
    Resultaten r = KabelOntwerper(bewerkt, standaardCatalogus()).bereken();
    meldingen = 0;
    // Input and results for A are stored together.
    boom.opslaanNodeResultaten(a, bewerkt, r);
    EXPECT_EQ(meldingen, 1);

    const LeidingNode& node = *boom.nodeById(a);
    EXPECT_EQ(node.invoer, invoerMet(
                               [](InvoerWijziging& w) {
                                   w.bronimpedantieActief = false;
                                   w.clearZUpstream = true;
                               },
                               bewerkt));
    EXPECT_EQ(node.resultaten, r);
    EXPECT_FALSE(heeftResultaat(a1));
    EXPECT_FALSE(heeftResultaat(a2));
    for (const auto& id : {r1, b, r2})
        EXPECT_TRUE(heeftResultaat(id));
    // Index 1 in the stored list is A, by the list order from bouwBoom.
    EXPECT_EQ(opgeslagen()["nodes"][1]["invoer"], node.invoer.toJson());
    EXPECT_FALSE(opgeslagen()["nodes"][1].contains("resultaten"));

    // A snapshot of the whole store shows that an unknown id writes nothing.
    const auto voor = opslag.inhoud();
    meldingen = 0;
    boom.opslaanNodeResultaten("404", bewerkt, r);
    EXPECT_EQ(meldingen, 0);
    EXPECT_EQ(opslag.inhoud(), voor);
}

// Replacing the source configuration through copyWith and updateBoomConfig drops the results of
// every section but keeps the selection.
TEST_F(BoomProviderTest, ANewSourceDropsEveryResultAndKeepsTheSelection) {
    bouwBoom();
    berekenAlles();
    boom.setGeselecteerdeNodeId(a1);
    KabelBoomWijziging w;
    w.bron = BronConfig{.transformatorKva = 630};
    KabelBoom nieuw = boom.boom()->copyWith(w);
    boom.updateBoomConfig(nieuw);
    EXPECT_EQ(boom.boom()->bron.transformatorKva, 630);
    for (const auto& n : boom.boom()->nodes)
        EXPECT_FALSE(n.resultaten.has_value()) << n.naam;
    EXPECT_EQ(boom.geselecteerdeNodeId(), a1);
    EXPECT_EQ(opgeslagen()["transformatorKva"], 630.0);
}

// Setting the same selection again is not a change; only the two real changes, to a and to none,
// notify.
TEST_F(BoomProviderTest, SelectionNotifiesOnlyOnAChange) {
    bouwBoom();
    meldingen = 0;
    boom.setGeselecteerdeNodeId(r2);
    boom.setGeselecteerdeNodeId(r2);
    EXPECT_EQ(meldingen, 0);
    boom.setGeselecteerdeNodeId(a);
    boom.setGeselecteerdeNodeId(std::nullopt);
    EXPECT_EQ(meldingen, 2);
}

// Both replacing and deleting the network clear the selection, and deleting also removes the
// network's stored entry.
TEST_F(BoomProviderTest, ReplacingOrDeletingTheNetworkClearsTheSelection) {
    bouwBoom();
    boom.maakNieuweBoom("Tweede");
    EXPECT_EQ(boom.geselecteerdeNodeId(), std::nullopt);
    EXPECT_TRUE(boom.boom()->nodes.empty());
    boom.voegNodeToe("X");
    const std::string id = boom.boom()->id;
    boom.verwijderBoom();
    EXPECT_EQ(boom.geselecteerdeNodeId(), std::nullopt);
    EXPECT_FALSE(boom.boom().has_value());
    EXPECT_EQ(opslag.lees(BoomProvider::sleutelVoor(id)), std::nullopt);
}

// An imported network is stored beside the open one without opening it. On import its sections
// lose their results and the source-impedance input, just as when results are stored.
TEST_F(BoomProviderTest, ANetworkFromAFileIsAddedBesideWithoutResultsOrSelection) {
    bouwBoom();
    berekenAlles();
    boom.setGeselecteerdeNodeId(a1);
    KabelBoom uitBestand = *boom.boom();
    uitBestand.id = "7";
    uitBestand.bron.transformatorKva = 630;
    // Keeping the first two entries leaves R1 and A, so A keeps a parent that exists.
    uitBestand.nodes.erase(uitBestand.nodes.begin() + 2, uitBestand.nodes.end()); // R1 and A
    uitBestand.nodes[1].invoer = invoerMet([](InvoerWijziging& w) {
        w.stroomA = 20;
        w.bronimpedantieActief = true;
        w.zUpstreamHandmatigMohm = 12;
    });
    const std::string hal = boom.boom()->id;
    meldingen = 0;
    // The file's own id "7" is kept while it is free.
    EXPECT_EQ(boom.importeerBoom(uitBestand), "7");
    EXPECT_EQ(meldingen, 1);
    EXPECT_EQ(boom.boom()->id, hal) << "added, not opened";
    EXPECT_EQ(boom.netten().size(), 2u);
    EXPECT_EQ(boom.geselecteerdeNodeId(), a1);
    // Opening another network clears the selection.
    boom.open("7");
    EXPECT_EQ(namen(), (std::vector<std::string>{"R1", "A"}));
    EXPECT_EQ(boom.geselecteerdeNodeId(), std::nullopt);
    EXPECT_FALSE(heeftResultaat(r1));
    EXPECT_EQ(boom.nodeById(a1), nullptr);
    EXPECT_EQ(namen(boom.childrenVan(r1)), (std::vector<std::string>{"A"}));
    EXPECT_EQ(opgeslagen(), boom.boom()->toJson());
    const Invoer& invoer = boom.nodeById(a)->invoer;
    EXPECT_EQ(invoer.stroomA, 20);
    EXPECT_FALSE(invoer.bronimpedantieActief);
    EXPECT_EQ(invoer.zUpstreamHandmatigMohm, std::nullopt);

    // Once more: its id is taken now.
    const Tijdstip nu = klok.volgende();
    // Id "7" is taken now, so the second import gets the clock's next tick as its id.
    const std::string tweede = boom.importeerBoom(uitBestand);
    EXPECT_EQ(tweede, std::to_string(nu.epochMicros));
    boom.open(tweede);
    EXPECT_EQ(opgeslagen()["transformatorKva"], 630.0);
    EXPECT_EQ(boom.netten().size(), 3u);
}

// The listener reads the store while it is being notified and still sees 0 sections, which shows
// that notification comes before the save.
TEST_F(BoomProviderTest, NotifiesBeforeSaving) {
    boom.maakNieuweBoom("Hal");
    std::optional<size_t> gezien;
    Abonnement s = boom.luister([&] { gezien = opgeslagen()["nodes"].size(); });
    boom.voegNodeToe("A");
    EXPECT_EQ(gezien, 0u);
    EXPECT_EQ(opgeslagen()["nodes"].size(), 1u);
}

TEST_F(BoomProviderTest, ARestartGivesTheSameNetworkWithoutResultsOrSelection) {
    bouwBoom();
    berekenAlles();
    // A second provider on the same store stands for a restart; laad notifies once and fills
    // netten from the store.
    BoomProvider opnieuw(opslag, standaardCatalogus());
    int gemeld = 0;
    Abonnement s = opnieuw.luister([&] { ++gemeld; });
    opnieuw.laad();
    EXPECT_EQ(gemeld, 1);
    ASSERT_EQ(opnieuw.netten().size(), 1u);
    opnieuw.open(opnieuw.netten()[0].id);
    ASSERT_TRUE(opnieuw.boom().has_value());
    EXPECT_EQ(opnieuw.boom()->nodes.size(), 6u);
    for (const auto& n : opnieuw.boom()->nodes)
        EXPECT_FALSE(n.resultaten.has_value());
    EXPECT_EQ(opnieuw.geselecteerdeNodeId(), std::nullopt);
    EXPECT_EQ(namen(opnieuw.childrenVan(r1)), (std::vector<std::string>{"A", "B"}));
    KabelBoom zonderResultaten = *boom.boom();
    for (auto& n : zonderResultaten.nodes)
        n.resultaten.reset();
    // Apart from the results, which are not persisted, the reloaded network equals the one in
    // memory.
    EXPECT_EQ(*opnieuw.boom(), zonderResultaten);
}

TEST_F(BoomProviderTest, AStoredNetworkWithoutEarthingSystemReadsAsTnS) {
    // This network is stored under kabel_boom_v1 with transformatorKva at the top level and no
    // earthing system; loading reads it into bron and uses tnS.
    opslag.schrijf("kabel_boom_v1", R"({"id":"1","naam":"Oud","transformatorKva":400})");
    boom.laad();
    boom.open("1");
    ASSERT_TRUE(boom.boom().has_value());
    EXPECT_EQ(boom.boom()->bron.aardingsstelsel, Aardingsstelsel::tnS);
    EXPECT_EQ(boom.boom()->bron.transformatorKva, 400);
}

TEST_F(BoomProviderTest, AnUnreadableNetworkOfAnEarlierVersionIsSavedAsideAndLeftOut) {
    // None of these texts loads as a network. Each is copied to kabel_boom_v1.onleesbaar, removed
    // from its own key and left out, and a later save of a new network leaves the copy alone.
    const std::string teksten[] = {
        R"({"id":"1","naam":"Hal","aardingsstelsel":"TN-Z"})",
        R"({"id":"1","naam":"Hal","nodes":[{"id":"2","naam":"A","parentId":null,"invoer":{"systeem":"ac3Fase"}}]})",
        "{\"id\":\"1\"",
        "[]",
    };
    for (const auto& tekst : teksten) {
        // A store of its own per text keeps the rounds from seeing each other's data.
        FalendeOpslag eigen;
        eigen.schrijf("kabel_boom_v1", tekst);
        BoomProvider p(eigen, standaardCatalogus());
        int gemeld = 0;
        Abonnement s = p.luister([&] { ++gemeld; });
        p.laad();
        EXPECT_FALSE(p.boom().has_value()) << tekst;
        EXPECT_TRUE(p.netten().empty()) << tekst;
        EXPECT_EQ(gemeld, 1);
        EXPECT_EQ(eigen.lees("kabel_boom_v1.onleesbaar"), tekst);
        EXPECT_EQ(eigen.lees("kabel_boom_v1"), std::nullopt);
        p.maakNieuweBoom("Nieuw");
        EXPECT_EQ(Json::parse(*eigen.lees(BoomProvider::sleutelVoor(p.boom()->id)))["naam"], "Nieuw");
        EXPECT_EQ(eigen.lees("kabel_boom_v1.onleesbaar"), tekst);
    }
}

TEST_F(BoomProviderTest, StoredDataWithACycleCannotHangTheDescendantSearch) {
    // The same default input JSON is used for all three sections.
    const std::string invoer = Invoer{}.toJson().dump();
    // Sections x and y name each other as parent, so they form a cycle with no root.
    opslag.schrijf("kabel_boom_v1", R"({"id":"1","naam":"Hal","nodes":[)"
                                    R"({"id":"r","naam":"R","parentId":null,"invoer":)" +
                                        invoer +
                                        "},"
                                        R"({"id":"x","naam":"X","parentId":"y","invoer":)" +
                                        invoer +
                                        "},"
                                        R"({"id":"y","naam":"Y","parentId":"x","invoer":)" +
                                        invoer + "}]}");
    boom.laad();
    boom.open("1");
    // The descendant search stops and returns both members of the cycle, the start included;
    // herberekenAlles computes the root but not x, and deleting x removes y with it.
    EXPECT_EQ(boom.alleNakomelingsIds("x"), (std::unordered_set<std::string>{"x", "y"}));
    boom.herberekenAlles();
    EXPECT_TRUE(heeftResultaat("r"));
    EXPECT_FALSE(heeftResultaat("x"));
    boom.verwijderNode("x");
    EXPECT_EQ(namen(), std::vector<std::string>{"R"});
}

// When saving fails, the deletion stays in memory, listeners have already been notified once, and
// the OpslagFout reaches the caller.
TEST_F(BoomProviderTest, AFailedSaveKeepsTheNetworkInMemoryAndIsReported) {
    bouwBoom();
    opslag.faalt = true;
    meldingen = 0;
    EXPECT_THROW(boom.verwijderNode(a), OpslagFout);
    EXPECT_EQ(meldingen, 1);
    EXPECT_EQ(namen(), (std::vector<std::string>{"R1", "B", "R2"}));
}

} // namespace
} // namespace veltrano
