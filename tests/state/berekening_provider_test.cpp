/*
 * BerekeningProvider holds one Invoer and the optional Resultaten computed from it, and calls its
 * listeners after each change. berekenMet stores the input together with KabelOntwerper's result
 * for it. updateInvoer replaces the input and drops the result. setIsBoomModus notifies only when
 * the flag actually changes.
 */
#include "berekening/ontwerper.h"
#include "berekening_provider.h"
#include "data/catalogus.h"
#include "hulp.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

using test::invoerMet;

// meldingen counts notifications. The Abonnement is declared last, so provider and meldingen
// already exist when luister runs in its initializer.
class BerekeningProviderTest : public ::testing::Test {
protected:
    BerekeningProvider provider{standaardCatalogus()};
    int meldingen = 0;
    Abonnement abonnement = provider.luister([this] { ++meldingen; });
};

TEST_F(BerekeningProviderTest, StartsWithTheDefaultInputAndNoResult) {
    EXPECT_EQ(provider.invoer(), Invoer{});
    EXPECT_FALSE(provider.resultaten().has_value());
    EXPECT_FALSE(provider.isBoomModus());
}

TEST_F(BerekeningProviderTest, NetworkModeNotifiesOnlyOnAChange) {
    provider.setIsBoomModus(false);
    EXPECT_EQ(meldingen, 0);
    provider.setIsBoomModus(true);
    provider.setIsBoomModus(true);
    EXPECT_EQ(meldingen, 1);
    EXPECT_TRUE(provider.isBoomModus());
    provider.setIsBoomModus(false);
    EXPECT_EQ(meldingen, 2);
}

TEST_F(BerekeningProviderTest, CalculatingStoresTheResultOfThatInputAndReplacingTheInputDropsIt) {
    const Invoer invoer = invoerMet([](InvoerWijziging& w) {
        w.stroomA = 63;
        w.lengteM = 80;
    });
    provider.berekenMet(invoer);
    EXPECT_EQ(meldingen, 1);
    EXPECT_EQ(provider.invoer(), invoer);
    ASSERT_TRUE(provider.resultaten().has_value());
    EXPECT_EQ(*provider.resultaten(), KabelOntwerper(invoer, standaardCatalogus()).bereken());

    const Invoer geladen = invoerMet([](InvoerWijziging& w) { w.stroomA = 10; });
    provider.updateInvoer(geladen);
    EXPECT_EQ(meldingen, 2);
    EXPECT_EQ(provider.invoer(), geladen);
    EXPECT_FALSE(provider.resultaten().has_value());
}

// stroomA 0 is an input the designer rejects. berekenMet still stores a result, with voldoet false
// and its errors listed.
TEST_F(BerekeningProviderTest, AnInputTheDesignerRejectsStillGivesAResultWithItsError) {
    provider.berekenMet(invoerMet([](InvoerWijziging& w) { w.stroomA = 0; }));
    EXPECT_EQ(meldingen, 1);
    ASSERT_TRUE(provider.resultaten().has_value());
    EXPECT_FALSE(provider.resultaten()->voldoet);
    EXPECT_FALSE(provider.resultaten()->fouten.empty());
}

// invoerRecord is dereferenced like a pointer. updateInvoer with an equal value still gives a new
// record, so anything comparing records by identity sees a change.
TEST_F(BerekeningProviderTest, AnEqualInputIsStillANewRecord) {
    auto voor = provider.invoerRecord();
    provider.updateInvoer(Invoer{});
    EXPECT_NE(provider.invoerRecord(), voor);
    EXPECT_EQ(*provider.invoerRecord(), *voor);
}

} // namespace
} // namespace veltrano
