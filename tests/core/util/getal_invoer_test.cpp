/*
 * Tests leesGetal, which reads a number written with a point or a comma as decimal mark, and the
 * two validators that turn a text into a Veldfout or none. The first test checks a table of
 * accepted and refused spellings. The second compares every result bit for bit with
 * std::from_chars, over fixed cases and 50,000 random plain decimals. The third checks which
 * Veldfout each validator gives for empty, unreadable, zero and negative input.
 */
#include "util/getal_invoer.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace veltrano;

// Spaces around the number are accepted, but a plus sign, a separator for thousands, a sign
// anywhere but the front, two marks, inf, nan and 1e400 (out of range for a double) give nullopt.
// "-0" expects 0.0 but passes whatever its sign, since == on doubles finds -0.0 equal to 0.0.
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

// Every plain decimal reads as from_chars reads it, to the last bit: around 15 digits, with leading
// and trailing zeros, a point at every place or none, a sign, and the halves between two doubles.
TEST(GetalInvoer, KorteDecimalenAlsFromChars) {
    // A fixed seed makes a failing text come back on every run.
    std::mt19937_64 toeval(20261216);
    std::vector<std::string> teksten = {"-.5",
                                        ".5",
                                        "5.",
                                        "-5.",
                                        "-0",
                                        "-.0",
                                        "0.",
                                        "00.50",
                                        "9007199254740993",
                                        "900719925474099.3",
                                        "90071992547409.93",
                                        "0.000000000000001",
                                        "999999999999999",
                                        "9999999999999999",
                                        "0.1",
                                        "0.3",
                                        "123456789012.345",
                                        "1234567890123.4567"};
    for (int i = 0; i < 50'000; ++i) {
        std::string cijfers;
        // The length is 1 to 17 digits, since toeval() % 17 gives 0 to 16.
        for (std::size_t n = 1 + toeval() % 17; cijfers.size() < n;)
            cijfers += static_cast<char>('0' + toeval() % 10);
        // plek runs from 0 to size + 1, and only size + 1 leaves the text without a point. For
        // "123", 0 gives ".123", 3 gives "123." and 4 gives "123".
        const std::size_t plek = toeval() % (cijfers.size() + 2);
        if (plek <= cijfers.size()) cijfers.insert(plek, 1, '.');
        // Every third text gets a minus sign, the first one (i == 0) included.
        if (i % 3 == 0) cijfers.insert(0, 1, '-');
        teksten.push_back(cijfers);
    }
    for (const auto& t : teksten) {
        double verwacht = 0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), verwacht);
        // Only texts that from_chars reads whole can serve as the measure, so a text it refuses or
        // reads in part stops the test.
        ASSERT_TRUE(r.ec == std::errc{} && r.ptr == t.data() + t.size()) << t;
        const auto gelezen = leesGetal(t);
        ASSERT_TRUE(gelezen) << t;
        // Comparing the bits, not the values, catches a wrong sign of zero and a result one bit
        // off in rounding.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*gelezen), std::bit_cast<std::uint64_t>(verwacht)) << t;
    }
}

// nullopt means accepted. Only valideerPositief refuses zero, and a negative number gives a
// different Veldfout from each validator.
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
