/*
 * Tests json::leesTekst and json::leesRegel, which read JSON but throw a JsonTekstFout carrying a
 * kind and a message. A text is refused when it is nested too deep, has too many keys in one
 * object, holds a number too large for a double, contains a NUL byte or has a syntax error. The
 * messages give the place as a line and column, with leesRegel counting lines from a given number.
 * The shortening of long values in messages is tested through Invoer::fromJson and json::ingekort.
 */
#include "models/invoer.h"
#include "util/json_tekst.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

// Gives a depth of exactly niveaus: genest(2) is "[[]]".
std::string genest(std::size_t niveaus) {
    return std::string(niveaus, '[') + std::string(niveaus, ']');
}

// An object of n keys, each given twice, with a value nested one level.
std::string veleSleutels(std::size_t n) {
    std::string uit = "{";
    // There are n / 2 + n % 2 distinct keys and each is written twice. For n = 5 that is 3 keys
    // and 6 members, so an odd n yields one member more than n.
    for (int ronde = 0; ronde < 2; ++ronde)
        for (std::size_t i = 0; i < n / 2 + n % 2; ++i)
            uit += "\"sleutel" + std::to_string(i) + "\": [" + std::to_string(ronde) + "],";
    // Turns the trailing comma into the closing brace.
    uit.back() = '}';
    return uit;
}

// Each text sits right at a limit or only looks as if it passes one. Brackets inside a string or a
// key do not count as nesting, a leading byte order mark is allowed, and integers too long for 64
// bits are read.
TEST(JsonTekst, AcceptsWhatStaysWithinTheLimits) {
    const std::string gevallen[] = {
        genest(json::kMaxDiepte),
        veleSleutels(json::kMaxSleutels),
        "\xEF\xBB\xBF[" + veleSleutels(json::kMaxSleutels) + ", 1e-400]",
        R"({"a": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})" +
            std::string(3000, ' '),
        "\"" + std::string(json::kMaxDiepte + 5, '{') + "\"",
        "[1.7976931348623157e308, -1.7976931348623157e308, 1e-400, 123456789012345678901234567890]",
        R"({"k\"[": 1e308})",
    };
    for (const auto& tekst : gevallen) {
        EXPECT_NO_THROW(json::leesTekst(tekst)) << tekst.substr(0, 80);
    }
    // Underflow is no error: a number too small for a double reads as zero, while overflow is
    // refused.
    EXPECT_EQ(json::leesTekst("1e-400").get<double>(), 0.0);
}

TEST(JsonTekst, RefusesNamingWhatAndWhere) {
    using Soort = JsonTekstFout::Soort;
    struct Geval {
        std::string tekst;
        Soort soort;
        std::string melding;
    };
    // A depth fault is placed at the bracket that first goes too deep. In the second text the
    // object is level 1, so the brackets from column 3 reach level 513 at column 514. A long
    // number or excerpt is cut to 40 characters and an ellipsis.
    const Geval gevallen[] = {
        {genest(json::kMaxDiepte + 1), Soort::buitenGrens,
         "nested deeper than 512 levels at line 1, column 513"},
        {"{\"a\":\n  " + genest(70000), Soort::buitenGrens,
         "nested deeper than 512 levels at line 2, column 514"},
        {"1e309", Soort::buitenGrens, "number too large (1e309) at line 1, column 1"},
        {"{\"stroomA\":\n [0, -2e400]}", Soort::buitenGrens, "number too large (-2e400) at line 2, column 6"},
        {"1" + std::string(400, '0'), Soort::buitenGrens,
         "number too large (1000000000000000000000000000000000000000…) at line 1, column 1"},
        {std::string("{}\0\0", 4), Soort::geenJson, "NUL byte at line 1, column 3"},
        {std::string("[\"a\0\"]", 6), Soort::geenJson, "NUL byte at line 1, column 4"},
        {"{\"a\": [1,\n  " + veleSleutels(json::kMaxSleutels + 1) + "]}", Soort::buitenGrens,
         "more than 10000 keys in one object at line 2, column 3"},
        {"{} {}", Soort::geenJson,
         "syntax error while parsing value - unexpected '{'; expected end of input"},
        {"", Soort::geenJson, "unexpected end of input"},
        {"[\"" + std::string(1'000'000, 'a') + "\\q\"]", Soort::geenJson,
         "last read: '\"" + std::string(39, 'a') + "…'"},
    };
    for (const auto& g : gevallen) {
        try {
            json::leesTekst(g.tekst);
            ADD_FAILURE() << "accepted: " << g.tekst.substr(0, 80);
        } catch (const JsonTekstFout& e) {
            EXPECT_EQ(e.soort(), g.soort) << g.melding;
            EXPECT_NE(std::string(e.what()).find(g.melding), std::string::npos) << e.what();
            // Even the text of a million characters gives a message under 200 bytes.
            EXPECT_LT(std::string(e.what()).size(), 200u) << "a message of readable length";
        }
    }
}

// One line of many (NDJSON): the positions in the messages count in the whole text.
TEST(JsonTekst, ALineIsPlacedInTheWhole) {
    struct Geval {
        std::string regel;
        std::size_t nummer;
        std::string melding;
    };
    // The line number passed in stands for the line, while the column counts within the line: in
    // "[1] [2]" column 5 is where the second value starts.
    const Geval gevallen[] = {
        {"{x", 7, "parse error at line 7, column 2: syntax error while parsing object key"},
        {"[1,", 1, "parse error at line 1, column 4"},
        {"[1] [2]", 1234, "parse error at line 1234, column 5"},
        {std::string("{\0}", 3), 12, "NUL byte at line 12, column 2"},
        {"[1e999]", 3, "number too large (1e999) at line 3, column 2"},
        {genest(json::kMaxDiepte + 1), 40, "nested deeper than 512 levels at line 40, column 513"},
    };
    for (const auto& g : gevallen) {
        try {
            json::leesRegel(g.regel, g.nummer);
            ADD_FAILURE() << "accepted: " << g.regel;
        } catch (const JsonTekstFout& e) {
            EXPECT_NE(std::string(e.what()).find(g.melding), std::string::npos) << e.what();
        }
    }
    // A line that is valid reads as Json::parse reads it.
    EXPECT_EQ(json::leesRegel("[1, {\"a\": 2}]", 99), Json::parse("[1, {\"a\": 2}]"));
}

// An unknown value is named, but never echoed whole.
TEST(JsonTekst, AnUnknownEnumerationValueIsShortened) {
    Json invoer = Invoer{}.toJson();
    // A value of 50 million characters shows up in the message as its first 40 and an ellipsis.
    invoer["systeem"] = std::string(50'000'000, 'x');
    try {
        Invoer::fromJson(invoer);
        FAIL() << "accepted";
    } catch (const JsonLeesFout& e) {
        EXPECT_EQ(std::string(e.what()),
                  "key \"systeem\" has no value named \"" + std::string(40, 'x') + "…\"");
    }
    // A limit of 5 falls inside the third two-byte é, which is dropped whole rather than split.
    EXPECT_EQ(json::ingekort("ééééé", 5), "éé…"); // never half a character
}

} // namespace
} // namespace veltrano
