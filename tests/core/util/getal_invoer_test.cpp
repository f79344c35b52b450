#include "util/getal_invoer.h"

#include <gtest/gtest.h>

using namespace veltrano;

TEST(GetalInvoer, LeestPuntOfKomma) {
    struct Geval {
        const char* tekst;
        std::optional<double> waarde;
    };
    const Geval gevallen[] = {
        {"2,5", 2.5},
        {"2.5", 2.5},
        {" 25 ", 25.0},
        {"0.075", 0.075},
        {".5", 0.5},
        {"5.", 5.0},
        {"0", 0.0},
        {"1e3", 1000.0},
        {"-5", -5.0},
        {"-2,5", -2.5},
        {"-.5", -0.5},
        {"0,", 0.0},
        {",5", 0.5},
        {"-0", 0.0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {".", std::nullopt},
        {",", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,000.5", std::nullopt},
        {"2,5a", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"-", std::nullopt},
        {"--5", std::nullopt},
        {"5-", std::nullopt},
        {"1-2", std::nullopt},
        {"+5", std::nullopt},
        {"2 5", std::nullopt},
        {"2,,5", std::nullopt},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(leesGetal(g.tekst), g.waarde) << '"' << g.tekst << '"';
}

TEST(GetalInvoer, Validatie) {
    struct Geval {
        const char* tekst;
        std::optional<Veldfout> positief;
        std::optional<Veldfout> nietNegatief;
    };
    const Geval gevallen[] = {
        {"", Veldfout::verplicht, Veldfout::verplicht},
        {"   ", Veldfout::verplicht, Veldfout::verplicht},
        {"1..2", Veldfout::ongeldigGetal, Veldfout::ongeldigGetal},
        {",", Veldfout::ongeldigGetal, Veldfout::ongeldigGetal},
        {"0", Veldfout::nietPositief, std::nullopt},
        {"0,0", Veldfout::nietPositief, std::nullopt},
        {"-1", Veldfout::nietPositief, Veldfout::negatief},
        {"0.001", std::nullopt, std::nullopt},
        {"2,5", std::nullopt, std::nullopt},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(valideerPositief(g.tekst), g.positief) << '"' << g.tekst << '"';
        EXPECT_EQ(valideerNietNegatief(g.tekst), g.nietNegatief) << '"' << g.tekst << '"';
    }
}
