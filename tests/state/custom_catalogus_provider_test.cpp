/*
 * Tests for CustomCatalogusProvider, which keeps a list of user-defined cables, saves it as a JSON
 * array under "custom_kabels" and lays it over the built-in catalogue through catalogue(). Cables
 * are matched by catalogusSleutel, that is conductor, insulation, cross-section and cores. A cable
 * with a built-in key takes that entry's place until it is deleted, and a new key adds an entry.
 * The fixture keeps a reference to the catalogue and counts notifications; the tests cover
 * replacing in place, edit order, save before notify, lenient loading with the raw text set aside,
 * one-save imports and the designer picking up a custom cable.
 */
#include "berekening/ontwerper.h"
#include "custom_catalogus_provider.h"
#include "data/catalogus.h"
#include "hulp.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

using test::FalendeOpslag;
using test::invoerMet;

// Builds a copper PVC cable with fixed electrical values; izE is 1.25 times izC, so izC 40 gives
// izE 50.
KabelSpec kabel(std::string naam, double mm2, int aders, double izC,
                Geleidermateriaal geleider = Geleidermateriaal::koper) {
    KabelSpec k;
    k.naam = std::move(naam);
    k.doorsnedemm2 = mm2;
    k.aantalAders = aders;
    k.geleider = geleider;
    k.isolatie = Isolatiemateriaal::pvc;
    k.buitendiameter = 10;
    k.rAcPerKm20C = 7.5;
    k.xAcPerKm = 0.08;
    k.izC = izC;
    k.izE = izC * 1.25;
    return k;
}

class CustomCatalogusTest : public ::testing::Test {
protected:
    FalendeOpslag opslag;
    CustomCatalogusProvider provider{opslag};
    // This reference is taken once and read throughout, so every change the provider makes must
    // show through the same catalogue object.
    const KabelCatalogus& catalogus = provider.catalogus();
    int meldingen = 0;
    Abonnement abonnement = provider.luister([this] { ++meldingen; });
    // Dereferences the lookup, so it may only be used for keys the built-in catalogue has.
    const KabelSpec& ingebouwd(double mm2, int aders) {
        return *catalogus.zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, mm2, aders});
    }
    std::vector<std::string> namen() const {
        std::vector<std::string> uit;
        for (const auto& k : provider.customKabels())
            uit.push_back(k.naam);
        return uit;
    }
    Json opgeslagen() { return Json::parse(opslag.lees("custom_kabels").value()); }
};

// A custom cable with a built-in key replaces that entry, so the count stays the same; sleutels()
// lists the keys of custom cables only.
TEST_F(CustomCatalogusTest, ACustomCableTakesTheBuiltInPlaceUntilItIsDeleted) {
    const KabelSpec origineel = ingebouwd(2.5, 3);
    const std::size_t aantal = catalogus.size();
    const KabelSpec eigen = kabel("Eigen 2.5", 2.50, 3, 30);
    provider.voegToe(eigen);
    EXPECT_EQ(*catalogus.zoek(catalogusSleutel(eigen)), eigen);
    EXPECT_EQ(catalogus.size(), aantal);
    EXPECT_TRUE(provider.sleutels().contains(catalogusSleutel(origineel)));

    provider.verwijder(eigen);
    EXPECT_EQ(ingebouwd(2.5, 3), origineel);
    EXPECT_TRUE(provider.customKabels().empty());
    EXPECT_FALSE(provider.sleutels().contains(catalogusSleutel(origineel)));
    EXPECT_EQ(opgeslagen(), Json::array());
}

// A key the built-in catalogue lacks (7 mm²) adds one entry and goes away again on delete.
TEST_F(CustomCatalogusTest, ANewKeyAppearsAndDisappearsAgain) {
    const KabelSpec eigen = kabel("7 mm²", 7, 3, 40);
    const std::size_t aantal = catalogus.size();
    provider.voegToe(eigen);
    EXPECT_EQ(catalogus.size(), aantal + 1);
    EXPECT_EQ(*catalogus.zoek(catalogusSleutel(eigen)), eigen);
    provider.verwijder(eigen);
    EXPECT_EQ(catalogus.size(), aantal);
    EXPECT_FALSE(catalogus.bevat(catalogusSleutel(eigen)));
}

// Tweede has the same key as Eerste and takes its first place, giving Tweede, Ander. Deleting goes
// by key only, so a cable with another name and zero current removes it.
TEST_F(CustomCatalogusTest, ASecondCableWithTheSameKeyReplacesTheFirstInPlaceAndDeletingRestoresTheBuiltIn) {
    const KabelSpec origineel = ingebouwd(4, 3);
    provider.voegToe(kabel("Eerste", 4, 3, 30));
    provider.voegToe(kabel("Ander", 6, 3, 50));
    provider.voegToe(kabel("Tweede", 4, 3, 35));
    EXPECT_EQ(namen(), (std::vector<std::string>{"Tweede", "Ander"}));
    EXPECT_EQ(catalogus.zoek(catalogusSleutel(origineel))->naam, "Tweede");
    provider.verwijder(kabel("wat dan ook", 4, 3, 0));
    EXPECT_EQ(ingebouwd(4, 3), origineel);
    EXPECT_EQ(namen(), std::vector<std::string>{"Ander"});
}

// Names are not part of the key, so both cables stay.
TEST_F(CustomCatalogusTest, SameNamesWithDifferentKeysBothExist) {
    provider.voegToe(kabel("Zelfde", 7, 3, 40));
    provider.voegToe(kabel("Zelfde", 7, 4, 40));
    EXPECT_EQ(provider.customKabels().size(), 2u);
}

// Deleting and adding again, which is how an edit is made, puts the cable at the end of the list
// and of the saved array.
TEST_F(CustomCatalogusTest, EditingMovesTheCableToTheEndAndReleasesAnOldKey) {
    const KabelSpec origineel = ingebouwd(2.5, 3);
    const KabelSpec a = kabel("A", 2.5, 3, 30);
    provider.voegToe(a);
    provider.voegToe(kabel("B", 7, 3, 40));
    provider.verwijder(a);
    provider.voegToe(kabel("A'", 2.5, 3, 31));
    EXPECT_EQ(namen(), (std::vector<std::string>{"B", "A'"}));
    EXPECT_EQ(opgeslagen()[1]["naam"], "A'");

    provider.verwijder(provider.customKabels()[1]);
    provider.voegToe(kabel("A''", 8, 3, 45));
    EXPECT_EQ(ingebouwd(2.5, 3), origineel);
    EXPECT_TRUE(catalogus.bevat({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 8, 3}));
}

// On the second add the listener already sees two saved entries, so the list is written before
// listeners are called.
TEST_F(CustomCatalogusTest, SavesTheWholeListBeforeNotifying) {
    std::optional<std::size_t> gezien;
    Abonnement s = provider.luister([&] { gezien = opgeslagen().size(); });
    provider.voegToe(kabel("A", 7, 3, 40));
    provider.voegToe(kabel("B", 8, 3, 40));
    EXPECT_EQ(gezien, 2u);
    EXPECT_EQ(meldingen, 2);
    EXPECT_EQ(opgeslagen()[0], provider.customKabels()[0].toJson());
}

// The stored array holds a cable without izC3 and izE3, which loads with 0 for both, a cable with
// an unknown conductor and a plain string; the last two are skipped. Loading does not notify or
// rewrite the store, and the first save copies the original text to ".onleesbaar" before writing
// the two loaded cables plus the new one.
TEST_F(CustomCatalogusTest, LoadingSkipsWhatCannotBeReadAndSavesTheTextAsideBeforeItIsOverwritten) {
    Json zonderDrie = kabel("Zonder izC3", 7, 1, 40).toJson();
    zonderDrie.erase("izC3");
    zonderDrie.erase("izE3");
    Json goed = kabel("Goed", 9, 3, 50).toJson();
    Json fout = kabel("Fout", 11, 3, 50).toJson();
    fout["geleider"] = "goud";
    const std::string tekst = Json::array({zonderDrie, fout, "tekst", goed}).dump();
    opslag.schrijf("custom_kabels", tekst);
    provider.laad();
    EXPECT_EQ(meldingen, 0);
    EXPECT_EQ(namen(), (std::vector<std::string>{"Zonder izC3", "Goed"}));
    EXPECT_EQ(provider.customKabels()[0].izC3, 0);
    EXPECT_EQ(provider.customKabels()[0].izE3, 0);
    EXPECT_TRUE(catalogus.bevat({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 9, 3}));
    EXPECT_EQ(opslag.lees("custom_kabels"), tekst);

    provider.voegToe(kabel("Nieuw", 12, 3, 60));
    EXPECT_EQ(opslag.lees("custom_kabels.onleesbaar"), tekst);
    EXPECT_EQ(opgeslagen().size(), 3u);
}

// Text that is not a JSON array, or not JSON at all, loads no cables, yet it is still set aside
// before the first save.
TEST_F(CustomCatalogusTest, TextThatIsNoListLoadsNothingAndIsKept) {
    for (const std::string tekst : {"{}", "kapot", R"({"naam":"A"})"}) {
        FalendeOpslag eigen;
        eigen.schrijf("custom_kabels", tekst);
        CustomCatalogusProvider p(eigen);
        p.laad();
        EXPECT_TRUE(p.customKabels().empty());
        p.voegToe(kabel("Nieuw", 12, 3, 60));
        EXPECT_EQ(eigen.lees("custom_kabels.onleesbaar"), tekst);
        p.verwijder(kabel("Nieuw", 12, 3, 60));
    }
}

// When stored entries share a key, the later one takes the earlier one's place in the list.
TEST_F(CustomCatalogusTest, ALaterStoredCableWithTheSameKeyWinsInThePlaceOfTheFirst) {
    const KabelSpec origineel = ingebouwd(2.5, 3);
    opslag.schrijf("custom_kabels",
                   Json::array({kabel("Eerst", 2.5, 3, 30).toJson(), kabel("Ander", 7, 3, 40).toJson(),
                                kabel("Later", 2.5, 3, 33).toJson()})
                       .dump());
    provider.laad();
    EXPECT_EQ(namen(), (std::vector<std::string>{"Later", "Ander"}));
    provider.verwijder(origineel);
    EXPECT_EQ(ingebouwd(2.5, 3), origineel);
}

// A failing store throws OpslagFout, but the catalogue change stays and listeners are notified
// once.
TEST_F(CustomCatalogusTest, AFailedSaveKeepsTheCatalogueChangeAndIsReported) {
    opslag.faalt = true;
    const KabelSpec eigen = kabel("Eigen", 7, 3, 40);
    EXPECT_THROW(provider.voegToe(eigen), OpslagFout);
    EXPECT_EQ(meldingen, 1);
    EXPECT_EQ(*catalogus.zoek(catalogusSleutel(eigen)), eigen);
}

// The import below replaces A in place (7.0 gives the same key as 7), adds a cable over the
// built-in 2.5 mm² entry, which counts as added because it is not yet a custom key, and adds C. It
// reaches the store in a single write and notifies once.
TEST_F(CustomCatalogusTest, AnImportAddsAndReplacesByKeyInOneSave) {
    const KabelSpec origineel = ingebouwd(2.5, 3);
    provider.voegToe(kabel("A", 7, 3, 40));
    provider.voegToe(kabel("B", 8, 3, 45));
    const int schrijfVoor = opslag.schrijfacties;
    meldingen = 0;

    // Replaces A in its place, takes the place of a built-in type, adds a new key.
    const auto telling =
        provider.importeer({kabel("A'", 7.0, 3, 41), kabel("Eigen 2.5", 2.5, 3, 30), kabel("C", 9, 3, 50)});
    EXPECT_EQ(telling.toegevoegd, 2u);
    EXPECT_EQ(telling.vervangen, 1u);
    EXPECT_EQ(meldingen, 1);
    EXPECT_EQ(opslag.schrijfacties, schrijfVoor + 1);
    EXPECT_EQ(namen(), (std::vector<std::string>{"A'", "B", "Eigen 2.5", "C"}));
    EXPECT_EQ(opgeslagen().size(), 4u);
    EXPECT_EQ(catalogus.zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 2.5, 3})->naam, "Eigen 2.5");

    provider.verwijder(kabel("", 2.5, 3, 0));
    EXPECT_EQ(ingebouwd(2.5, 3), origineel);
}

// The store's catalogue, as the designer sees it.
TEST(CustomCatalogusGedeeld, TheDesignerUsesACustomCableInsteadOfTheBuiltInOne) {
    // A forced 2.5 mm² cable at 16 A single-phase is designed twice. A custom copy with doubled
    // rAcPerKm20C must be chosen and must give a larger voltage drop, while the standard catalogue
    // stays as it was; once the copy is deleted, the design equals the first.
    FalendeOpslag opslag;
    CustomCatalogusProvider provider(opslag);
    const Invoer invoer = invoerMet([](InvoerWijziging& w) {
        w.systeem = Systeemtype::ac1Fase;
        w.spanningV = 230;
        w.stroomA = 16;
        w.aantalAders = 3;
        w.forceerDoorsnedemm2 = 2.5;
    });
    const Resultaten voor = KabelOntwerper(invoer, provider.catalogus()).bereken();
    ASSERT_TRUE(voor.kabel.has_value());
    const KabelSpec ingebouwd = *voor.kabel;

    KabelSpec eigen = ingebouwd;
    eigen.naam = "Eigen 2.5";
    eigen.rAcPerKm20C = ingebouwd.rAcPerKm20C * 2;
    provider.voegToe(eigen);
    const Resultaten met = KabelOntwerper(invoer, provider.catalogus()).bereken();
    EXPECT_EQ(KabelOntwerper(invoer, standaardCatalogus()).bereken(), voor); // the built-in stays as it is
    provider.verwijder(eigen);

    ASSERT_TRUE(met.kabel.has_value());
    EXPECT_EQ(*met.kabel, eigen);
    EXPECT_GT(met.deltaUV, voor.deltaUV);
    EXPECT_EQ(*provider.catalogus().zoek(catalogusSleutel(ingebouwd)), ingebouwd);
    EXPECT_EQ(KabelOntwerper(invoer, provider.catalogus()).bereken(), voor);
}

} // namespace
} // namespace veltrano
