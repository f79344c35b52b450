/*
 * Tests BoomProvider, which keeps every cable network under a key of its own plus a list of
 * summaries. The tests cover moving a network stored by an earlier version under oudeSleutel,
 * keeping unreadable text aside, writing only what changed, importing, deleting, and opening
 * networks that cannot be read. gestart() builds a provider on the shared store and clock and
 * calls laad(), so each call acts as an application start. Restarts check both the list and,
 * through the read counter, that networks are read only when opened.
 */
#include "boom_provider.h"
#include "data/catalogus.h"
#include "hulp.h"
#include "reservekopie.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

using test::FalendeOpslag;
using test::NepKlok;

// A network as an earlier version of the application kept it: one, under "kabel_boom_v1".
KabelBoom oudNet() {
    KabelBoom boom;
    // Fixed ids, so the moved network can be found again by its id and compared whole.
    boom.id = "1700000000000000";
    boom.naam = "Hal Noord";
    boom.bron.transformatorKva = 630;
    boom.bron.transformatorUccPct = 6;
    boom.bron.aardingsstelsel = Aardingsstelsel::tnCS;
    LeidingNode hoofd{"1700000000000001", "Hoofdvoeding", std::nullopt, Invoer{}, std::nullopt};
    // Designated initialisers name the changed fields, and copyWith leaves the rest at their
    // defaults.
    hoofd.invoer = hoofd.invoer.copyWith({.stroomA = 160, .lengteM = 40});
    // Its parent is hoofd, so the network has two nodes in a parent–child pair.
    LeidingNode groep{"1700000000000002", "Groep 1", hoofd.id, Invoer{}, std::nullopt};
    boom.nodes = {hoofd, groep};
    return boom;
}

class KabelnettenTest : public ::testing::Test {
protected:
    FalendeOpslag opslag;
    NepKlok klok;

    std::unique_ptr<BoomProvider> gestart() {
        // Built on the fixture's own store and clock, so repeated calls see what earlier starts
        // left.
        auto p = std::make_unique<BoomProvider>(opslag, standaardCatalogus(), klok.klok());
        p->laad();
        return p;
    }
    static std::vector<std::string> ids(const BoomProvider& p) {
        // Ids in list order, which the tests use to check that the newest network comes first.
        std::vector<std::string> uit;
        for (const auto& n : p.netten())
            uit.push_back(n.id);
        return uit;
    }
};

TEST_F(KabelnettenTest, TheNetworkOfAnEarlierVersionMovesIntoTheListWholeOnce) {
    const KabelBoom oud = oudNet();
    const std::string tekst = jsonTekst(oud.toJson());
    opslag.schrijf(BoomProvider::oudeSleutel, tekst);

    // The second start must find the same single network and move nothing again.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        auto p = gestart();
        ASSERT_EQ(p->netten().size(), 1u);
        // The last field is the node count, 2 for oudNet.
        EXPECT_EQ(p->netten()[0], (KabelnetOverzicht{oud.id, "Hal Noord", oud.bron, 2}));
        EXPECT_FALSE(p->boom().has_value()) << "nothing is open at the start";
        EXPECT_EQ(opslag.lees(BoomProvider::oudeSleutel), std::nullopt);
        // The text as it was stored, under the network's own key.
        EXPECT_EQ(opslag.lees(BoomProvider::sleutelVoor(oud.id)), tekst);
        p->open(oud.id);
        EXPECT_EQ(*p->boom(), oud);
    }
}

TEST_F(KabelnettenTest, AMoveStoppedHalfwayIsFinishedAtTheNextStart) {
    const std::string tekst = jsonTekst(oudNet().toJson());
    opslag.schrijf(BoomProvider::oudeSleutel, tekst);
    // The first start moves the network; the snapshot records the store after that move.
    gestart();
    const auto inhoudNa = opslag.inhoud();
    // Stopped after the list was written, before the old key went: the same network once.
    opslag.schrijf(BoomProvider::oudeSleutel, tekst);
    auto p = gestart();
    EXPECT_EQ(ids(*p), (std::vector<std::string>{oudNet().id}));
    // The identical old text is recognised as already moved: the old key goes and nothing else
    // changes.
    EXPECT_EQ(opslag.inhoud(), inhoudNa);

    // An earlier version started since changed the network under the old key: it comes in beside it,
    // under an id of its own, and the one moved before stays as it is.
    KabelBoom veranderd = oudNet();
    veranderd.nodes.pop_back();
    const std::string veranderdeTekst = jsonTekst(veranderd.toJson());
    opslag.schrijf(BoomProvider::oudeSleutel, veranderdeTekst);
    // The next clock reading gives the id under which the changed network comes in.
    const Tijdstip nu = klok.volgende();
    p = gestart();
    ASSERT_EQ(p->netten().size(), 2u);
    const std::string nieuwId = std::to_string(nu.epochMicros);
    EXPECT_EQ(ids(*p), (std::vector<std::string>{nieuwId, oudNet().id}));
    // The newest network is listed first and has one node left after pop_back.
    EXPECT_EQ(p->netten()[0].leidingen, 1);
    EXPECT_EQ(opslag.lees(BoomProvider::sleutelVoor(oudNet().id)), tekst);
    p->open(nieuwId);
    EXPECT_EQ(p->boom()->nodes, veranderd.nodes);
    EXPECT_EQ(opslag.lees(BoomProvider::oudeSleutel), std::nullopt);
}

TEST_F(KabelnettenTest, AnUnreadableNetworkOfAnEarlierVersionIsKeptAside) {
    // An unknown earthing value, a truncated object, and an array instead of an object.
    const std::string teksten[] = {
        R"({"id":"1","naam":"Hal","aardingsstelsel":"TN-Z"})",
        "{\"id\":\"1\"",
        "[]",
    };
    for (const auto& tekst : teksten) {
        SCOPED_TRACE(tekst);
        FalendeOpslag eigen;
        eigen.schrijf(BoomProvider::oudeSleutel, tekst);
        // Shared by both starts, so a count of one shows that only the first start reported the
        // backup.
        std::vector<ApartGezet> gemeld;
        for (int start = 1; start <= 2; ++start) {
            BoomProvider p(eigen, standaardCatalogus());
            p.meldApartGezet([&](const ApartGezet& a) { gemeld.push_back(a); });
            p.laad();
            EXPECT_TRUE(p.netten().empty());
            EXPECT_EQ(eigen.lees(std::string(BoomProvider::oudeSleutel) + ".onleesbaar"), tekst);
            EXPECT_EQ(eigen.lees(BoomProvider::oudeSleutel), std::nullopt);
        }
        ASSERT_EQ(gemeld.size(), 1u) << "said once";
        EXPECT_EQ(gemeld[0].bewaardOnder, "kabel_boom_v1.onleesbaar");
    }
}

TEST_F(KabelnettenTest, AChangeWritesOnlyTheNetworkItChanges) {
    auto p = gestart();
    p->maakNieuweBoom("Hal A");
    const std::string a = p->boom()->id;
    const std::string r = p->voegNodeToe("R");
    p->voegNodeToe("K", r);
    p->maakNieuweBoom("Hal B");
    const std::string b = p->boom()->id;
    // The newest network is listed first.
    EXPECT_EQ(ids(*p), (std::vector<std::string>{b, a}));
    // Snapshot of A's stored text, to compare byte for byte after every change to B.
    const std::string tekstA = *opslag.lees(BoomProvider::sleutelVoor(a));

    // Changes to B, of every kind: A stays byte for byte the same, and what the list shows follows B.
    const std::string rb = p->voegNodeToe("RB");
    p->opslaanNodeResultaten(rb, Invoer{}.copyWith({.stroomA = 40}), Resultaten{});
    p->updateBron(BronConfig{.transformatorKva = 400}, 4.0);
    p->herberekenAlles();
    EXPECT_EQ(opslag.lees(BoomProvider::sleutelVoor(a)), tekstA);
    // B's summary follows its new source and its one node; A's entry still counts two.
    EXPECT_EQ(p->netten()[0], (KabelnetOverzicht{b, "Hal B", BronConfig{.transformatorKva = 400}, 1}));
    EXPECT_EQ(p->netten()[1].leidingen, 2);

    // A result stored writes the network only, not the list.
    const std::string lijst = *opslag.lees(BoomProvider::lijstSleutel);
    const int schrijfacties = opslag.schrijfacties;
    p->opslaanNodeResultaten(rb, Invoer{}.copyWith({.stroomA = 50}), Resultaten{});
    // Exactly one write, the network itself, while the list text stays the same.
    EXPECT_EQ(opslag.schrijfacties, schrijfacties + 1);
    EXPECT_EQ(*opslag.lees(BoomProvider::lijstSleutel), lijst);

    // Back to A: as it was, with the section selected there; B keeps its selection too.
    p->open(a);
    EXPECT_EQ(p->boom()->naam, "Hal A");
    EXPECT_EQ(p->boom()->nodes.size(), 2u);
    // nodes[1] is K, the last node added to A, which stayed selected when B was made.
    EXPECT_EQ(p->geselecteerdeNodeId(), p->boom()->nodes[1].id);
    p->setGeselecteerdeNodeId(r);
    p->open(b);
    EXPECT_EQ(p->geselecteerdeNodeId(), rb);
    EXPECT_TRUE(p->nodeById(rb)->resultaten.has_value()) << "results stay in memory";
    p->open(a);
    EXPECT_EQ(p->geselecteerdeNodeId(), r);

    // After a restart: both, nothing open, each read when opened.
    auto opnieuw = gestart();
    EXPECT_EQ(ids(*opnieuw), (std::vector<std::string>{b, a}));
    // Opening after a restart reads the store exactly once, for that network alone.
    const int leesacties = opslag.leesacties;
    opnieuw->open(b);
    EXPECT_EQ(opslag.leesacties, leesacties + 1);
    EXPECT_EQ(opnieuw->boom()->bron.transformatorKva, 400);
}

TEST_F(KabelnettenTest, ImportAddsUnderANewIdWhenItsIdIsTaken) {
    auto p = gestart();
    p->maakNieuweBoom("Hal A");
    const std::string a = p->boom()->id;
    const std::string tekstA = *opslag.lees(BoomProvider::sleutelVoor(a));
    KabelBoom bestand = oudNet();
    // Set in the file to show that importing takes the source from the network and clears this
    // flag.
    bestand.nodes[0].invoer = bestand.nodes[0].invoer.copyWith({.bronimpedantieActief = true});

    const std::string eerst = p->importeerBoom(bestand);
    EXPECT_EQ(eerst, bestand.id);
    bestand.id = a; // taken
    // A's id is taken, so the second import gets its id from this clock reading.
    const Tijdstip nu = klok.volgende();
    const std::string tweede = p->importeerBoom(bestand);
    EXPECT_EQ(tweede, std::to_string(nu.epochMicros));
    EXPECT_EQ(ids(*p), (std::vector<std::string>{tweede, eerst, a}));
    // Importing never touches the network whose id was taken.
    EXPECT_EQ(opslag.lees(BoomProvider::sleutelVoor(a)), tekstA);
    EXPECT_EQ(p->boom()->id, a) << "the open network stays open";

    p->open(tweede);
    EXPECT_EQ(p->boom()->naam, "Hal Noord");
    EXPECT_FALSE(p->boom()->nodes[0].invoer.bronimpedantieActief) << "the network supplies the source";
    auto opnieuw = gestart();
    EXPECT_EQ(ids(*opnieuw), (std::vector<std::string>{tweede, eerst, a}));
}

TEST_F(KabelnettenTest, DeletingRemovesTheNetworkAndItsEntryOnly) {
    auto p = gestart();
    p->maakNieuweBoom("Hal A");
    const std::string a = p->boom()->id;
    p->maakNieuweBoom("Hal B");
    const std::string b = p->boom()->id;
    // Deleting a network that is not open keeps the open one open.
    p->verwijderNet(a);
    EXPECT_EQ(ids(*p), (std::vector<std::string>{b}));
    EXPECT_EQ(opslag.lees(BoomProvider::sleutelVoor(a)), std::nullopt);
    EXPECT_EQ(p->boom()->id, b);
    // Deleting the open network leaves nothing open and removes its key and list entry.
    p->verwijderBoom();
    EXPECT_FALSE(p->boom().has_value());
    EXPECT_TRUE(p->netten().empty());
    EXPECT_EQ(opslag.lees(BoomProvider::sleutelVoor(b)), std::nullopt);
    EXPECT_TRUE(gestart()->netten().empty());
}

TEST_F(KabelnettenTest, ANetworkThatCannotBeReadIsKeptAsideWhenOpened) {
    auto p = gestart();
    p->maakNieuweBoom("Hal A");
    const std::string a = p->boom()->id;
    p->maakNieuweBoom("Hal B");
    // Breaks A's stored text after both networks were saved, so only opening it runs into the
    // damage.
    opslag.schrijf(BoomProvider::sleutelVoor(a), "{kapot");
    auto opnieuw = gestart();
    // The exception's kind is checked; reaching the next line means open did not throw.
    try {
        opnieuw->open(a);
        ADD_FAILURE();
    } catch (const BoomFout& e) {
        EXPECT_EQ(e.soort(), BoomFout::Soort::onleesbaar);
    }
    EXPECT_FALSE(opnieuw->boom().has_value());
    // The unreadable text is kept under A's key plus ".onleesbaar".
    EXPECT_EQ(opslag.lees(BoomProvider::sleutelVoor(a) + ".onleesbaar"), "{kapot");
    EXPECT_EQ(ids(*opnieuw).size(), 2u) << "it stays in the list";
}

} // namespace
} // namespace veltrano
