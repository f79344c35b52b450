/*
 * Checks how LanguageProvider reads the language stored under "app_language", stays Dutch when
 * nothing is stored, notifies listeners and writes changes. Each test gets a fresh store that can
 * be made to fail, a provider over it, and a counter that a subscription raises on every
 * notification.
 */
#include "hulp.h"
#include "language_provider.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

class LanguageProviderTest : public ::testing::Test {
protected:
    test::FalendeOpslag opslag;
    LanguageProvider taal{opslag};
    int meldingen = 0;
    // Declared after meldingen, so the counter exists before the listener that captures this. The
    // subscription is held for the whole test.
    Abonnement abonnement = taal.luister([this] { ++meldingen; });
};

TEST_F(LanguageProviderTest, WithNothingStoredItStaysDutchSilently) {
    taal.laad();
    EXPECT_EQ(taal.locale(), "nl");
    EXPECT_TRUE(taal.isNL());
    EXPECT_EQ(meldingen, 0);
    EXPECT_EQ(opslag.schrijfacties, 0);
}

TEST_F(LanguageProviderTest, AStoredCodeIsTakenAsItIs) {
    opslag.schrijf("app_language", "fr");
    taal.laad();
    EXPECT_EQ(taal.locale(), "fr");
    EXPECT_FALSE(taal.isNL());
    EXPECT_EQ(meldingen, 1);
    taal.setLocale("nl");
    EXPECT_EQ(opslag.lees("app_language"), "nl");
}

TEST_F(LanguageProviderTest, ARealChangeNotifiesBeforeItIsWrittenAndTheSameCodeDoesNothing) {
    std::optional<std::string> gezien = std::string("-");
    Abonnement s = taal.luister([&] { gezien = opslag.lees("app_language"); });
    taal.setLocale("en");
    // gezien started as "-", so nullopt proves the listener ran while nothing was stored yet.
    EXPECT_EQ(gezien, std::nullopt);
    EXPECT_EQ(opslag.lees("app_language"), "en");
    EXPECT_EQ(meldingen, 1);

    const int schrijfacties = opslag.schrijfacties;
    taal.setLocale("en");
    EXPECT_EQ(meldingen, 1);
    EXPECT_EQ(opslag.schrijfacties, schrijfacties);

    LanguageProvider opnieuw(opslag);
    opnieuw.laad();
    EXPECT_EQ(opnieuw.locale(), "en");
}

TEST_F(LanguageProviderTest, AFailedWriteIsReportedAfterTheChange) {
    opslag.faalt = true;
    EXPECT_THROW(taal.setLocale("en"), OpslagFout);
    // The new code stays in memory and listeners were told, even though the write threw.
    EXPECT_EQ(taal.locale(), "en");
    EXPECT_EQ(meldingen, 1);
}

} // namespace
} // namespace veltrano
