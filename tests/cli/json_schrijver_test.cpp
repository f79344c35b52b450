/*
 * Checks that JsonSchrijver writes JSON text byte for byte as Json::dump does, for strings
 * (including invalid UTF-8), for doubles and integers, and for nested objects and arrays. Each
 * value is written both ways: by dump with the replace error handler, and by a fresh JsonSchrijver
 * appending to a string, for the indents -1, 0, 2 and 4. A writer is built with its output string,
 * an indent and an optional starting level, then given one value through waarde or reeel.
 */
#include "json_schrijver.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

using namespace veltrano;
using veltrano::cli::JsonSchrijver;

namespace {

// Passing error_handler_t::replace makes dump write invalid UTF-8 as U+FFFD instead of throwing,
// so the broken texts in kTeksten can be compared at all. Passing false for ensure_ascii keeps
// valid non-ASCII bytes as they are.
std::string dump(const Json& j, int inspringing) {
    return j.dump(inspringing, ' ', false, Json::error_handler_t::replace);
}

// niveau is the nesting depth the writer starts at; 0 writes a top-level value.
std::string geschreven(const Json& j, int inspringing, int niveau = 0) {
    std::string uit;
    JsonSchrijver s(uit, inspringing, niveau);
    s.waarde(j);
    return uit;
}

// An indent of -1 gives compact output on one line; 0 gives newlines but no leading spaces.
void verwachtZoalsDump(const Json& j) {
    for (int inspringing : {-1, 0, 2, 4})
        EXPECT_EQ(geschreven(j, inspringing), dump(j, inspringing)) << "indent " << inspringing;
}

// Texts that Json::dump escapes, replaces (invalid UTF-8: overlong forms, surrogates, cut-off and
// stray bytes) or writes as they are.
const std::string kTeksten[] = {
    "",
    "gewoon",
    "4 mm\xC2\xB2 Cu PVC 5\xC3\x97",
    "\"quote\" \\backslash\\ /slash",
    "\b\f\n\r\t",
    std::string("\0\x01\x1f\x7f", 4),
    "\xF0\x9F\x98\x80 \xEF\xBF\xBF \xE2\x82\xAC",
    "\xC0\xAF",
    "\xE0\x80\xAF",
    "\xED\xA0\x80",
    "\xF4\x90\x80\x80",
    "\xF5",
    "cut \xC3",
    "cut \xE2\x82",
    "\x80 stray",
    "mixed \xC3\xA9 \xFF \"q\" \n",
};

TEST(JsonSchrijver, WritesTextsAsJsonDump) {
    for (const auto& t : kTeksten) {
        SCOPED_TRACE(dump(Json(t), -1));
        verwachtZoalsDump(Json(t));
        // Each text is also used as an object key, because keys go through the same escaping as
        // values.
        verwachtZoalsDump(Json{{t, t}});
    }
}

TEST(JsonSchrijver, WritesNumbersAsJsonDump) {
    std::vector<double> getallen{0.0,
                                 -0.0,
                                 1.0,
                                 -1.0,
                                 400.0,
                                 0.1,
                                 1e15,
                                 -1e15,
                                 999999999999999.0,
                                 1e16,
                                 123456789012345.0,
                                 1e-5,
                                 1e-4,
                                 1e21,
                                 5e-324,
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::min(),
                                 9007199254740993.0,
                                 0.30000000000000004};
    // The fixed seed makes every run test the same values. A failure prints the value's bits, so
    // it can be reproduced.
    std::mt19937_64 toeval(3);
    for (int i = 0; i < 200000; ++i) {
        // Random 64-bit patterns reach every exponent, subnormals included. NaN and the infinities
        // are left out here because they write null, which is checked separately below.
        const double w = std::bit_cast<double>(toeval());
        if (std::isfinite(w)) getallen.push_back(w);
        // Whole numbers of every size below and around 10^15, which take a shorter way.
        getallen.push_back(static_cast<double>(static_cast<std::int64_t>(toeval() % 2'000'000'000'000'000) -
                                               1'000'000'000'000'000));
        // i % 50 keeps the magnitude below 2^49, and odd i flips the sign, so whole numbers of
        // every bit width are covered.
        getallen.push_back(static_cast<double>(toeval() % (1u << (i % 50))) * (i % 2 ? 1 : -1));
        getallen.push_back(static_cast<double>(toeval() % 100000) / 100);
    }
    for (int i = 0; i < 100000; ++i)
        getallen.push_back(i);
    for (double w : getallen) {
        std::string uit;
        // ASSERT stops at the first mismatch, so a wrong formatter cannot flood the log across
        // hundreds of thousands of values.
        JsonSchrijver(uit, -1).reeel(w);
        ASSERT_EQ(uit, dump(Json(w), -1)) << std::bit_cast<std::uint64_t>(w);
    }
    for (double w : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        std::string uit;
        JsonSchrijver(uit, -1).reeel(w);
        // Non-finite doubles are written as null, as dump writes them.
        EXPECT_EQ(uit, "null");
    }
    // Integer extremes take the integer paths, not reeel. uint64 max does not fit in int64, so it
    // checks the unsigned path.
    verwachtZoalsDump(
        Json::array({std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                     std::numeric_limits<std::uint64_t>::max(), 0, -1, true, false, nullptr}));
}

TEST(JsonSchrijver, WritesNestingAsJsonDump) {
    const Json gevallen[] = {
        Json::object(),
        Json::array(),
        Json::parse(R"({"a": {}, "b": [], "c": [{}, [], [[]], {"d": {}}], "e": [1, [2, [3, {"f": null}]]]})"),
        Json::parse(R"([[{"a": [1, 2], "b": {"c": "d"}}], {}, "x", 1.5])"),
        Json::parse(
            R"({"kabel": {"naam": "4 mm² Cu PVC 5×", "doorsnedemm2": 4.0}, "maatgevendePositie": [1, 2],
                        "fouten": [], "waarschuwingen": ["a", "b"]})"),
    };
    for (const Json& j : gevallen) {
        SCOPED_TRACE(dump(j, -1));
        verwachtZoalsDump(j);
    }
    // An element of an indented array begins at its level: the element as that array writes it.
    const Json element = gevallen[2];
    const std::string lijst = dump(Json::array({element}), 2);
    EXPECT_EQ("[\n  " + geschreven(element, 2, 1) + "\n]", lijst);
}

} // namespace
