#include "models/invoer.h"
#include "util/json_snel.h"
#include "util/json_tekst.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace veltrano {
namespace {

// Equal down to the kind of every number and the bits of every double (0.0 and -0.0 differ), which
// Json's own == does not look at.
::testing::AssertionResult zelfde(const Json& a, const Json& b) {
    if (a.type() != b.type())
        return ::testing::AssertionFailure()
               << "kind " << a.type_name() << " against " << b.type_name() << " at " << a.dump();
    switch (a.type()) {
    case Json::value_t::object: {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "size at " << a.dump();
        auto j = b.begin();
        for (auto i = a.begin(); i != a.end(); ++i, ++j) {
            if (i.key() != j.key())
                return ::testing::AssertionFailure() << "key " << i.key() << " against " << j.key();
            if (auto r = zelfde(*i, *j); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    case Json::value_t::array:
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "size at " << a.dump();
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto r = zelfde(a[i], b[i]); !r) return r;
        return ::testing::AssertionSuccess();
    case Json::value_t::number_float:
        if (std::bit_cast<std::uint64_t>(a.get<double>()) != std::bit_cast<std::uint64_t>(b.get<double>()))
            return ::testing::AssertionFailure() << a.dump() << " against " << b.dump();
        return ::testing::AssertionSuccess();
    default:
        if (a != b) return ::testing::AssertionFailure() << a.dump() << " against " << b.dump();
        return ::testing::AssertionSuccess();
    }
}

// The value every text is read into in turn, so that reading into what an earlier text left is
// tested on every shape.
Json& hergebruikt() {
    static Json j;
    return j;
}

// The fast reader either declines the text or gives exactly what Json::parse gives, also when it
// reads into a value that holds an earlier text; and leesTekst gives that too. Returns whether the
// fast reader took the text on.
bool vergelijk(const std::string& tekst) {
    const std::optional<Json> snel = json::leesSnel(tekst);
    const Json voor = hergebruikt();
    const bool ook = json::leesSnel(tekst, hergebruikt());
    EXPECT_EQ(ook, snel.has_value()) << "into " << voor.dump() << ": " << tekst.substr(0, 200);
    if (!snel) return false;
    EXPECT_TRUE(zelfde(hergebruikt(), *snel)) << "into " << voor.dump() << ": " << tekst.substr(0, 200);
    Json traag;
    try {
        traag = Json::parse(tekst);
    } catch (const Json::exception& e) {
        ADD_FAILURE() << "taken on, but not JSON (" << e.what() << "): " << tekst.substr(0, 200);
        return true;
    }
    EXPECT_TRUE(zelfde(*snel, traag)) << tekst.substr(0, 200);
    EXPECT_TRUE(zelfde(json::leesTekst(tekst), traag)) << tekst.substr(0, 200);
    return true;
}

TEST(JsonSnel, GivesWhatJsonParseGives) {
    const std::string gevallen[] = {
        Invoer{}.toJson().dump(),
        Invoer{}.toJson().dump(4),
        "  \r\n\t[1, -1, 0, -0, 0.0, -0.0, 1e2, 1E+2, 1e-2, 12.5e-1, 400, 400.0, 4e2]\n ",
        // The edges of the 64-bit integers: beyond them a double.
        "[9223372036854775807, -9223372036854775808, -9223372036854775809, 18446744073709551615, "
        "18446744073709551616, 123456789012345678901234567890, -123456789012345678901234567890]",
        "[1.7976931348623157e308, 2.2250738585072014e-308, 4.9406564584124654e-324, 5e-324, "
        "0.1, 0.30000000000000004, 9007199254740993, 9007199254740993.0, 1.00000000000000011102230246251565]",
        R"(["", "a", "\"\\\/\b\f\n\r\t", "\u0000\u001f\u0041\u00e9\u20ac\uFFFF", "\ud83d\ude00", "\uD834\uDD1E"])",
        "[\"raw \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBF \x7F\"]",
        R"({"a": 1, "b": 2, "a": 3})",                       // the later value in the first place
        R"({"a": {"x": 1}, "b": [], "a": [1, 2], "c": {}})", // also when the kinds differ
        R"({"a": 1, "a": 2, "a": {"a": 1, "a": null}})",
        R"({"izC": 1, "izE": 2, "iz": 3, "Izc": 4, "izC": 5})",
        "true",
        "false",
        "null",
        "\"x\"",
        "0",
        "[[[[[[[[[[]]]]]]]]]]",
        std::string(json::kMaxDiepte, '[') + std::string(json::kMaxDiepte, ']'),
        "{}",
        "[]",
        "[{}, [], {\"\": \"\"}]",
        "\xEF\xBB\xBF{\"a\": 1}", // a byte order mark is skipped, as Json::parse skips it
        // Too small for a double: a zero of its sign.
        "[1e-400, -1e-400, 0.0000001e-320, -2e-324, 4.9e-324, 1e-310]",
    };
    for (const auto& tekst : gevallen) {
        SCOPED_TRACE(tekst.substr(0, 80));
        EXPECT_TRUE(vergelijk(tekst)) << "declined";
    }

    // Objects of many keys, each given twice (the later value in the first place), up to the limit;
    // read fresh and into a value that holds other keys in another order.
    for (const std::size_t sleutels : {std::size_t{300}, json::kMaxSleutels / 2}) {
        for (const bool omgekeerd : {false, true}) {
            std::string veel = "{";
            for (std::size_t ronde = 0; ronde < 2; ++ronde)
                for (std::size_t k = 0; k < sleutels; ++k) {
                    const std::size_t i = omgekeerd ? sleutels - 1 - k : k;
                    veel += "\"k" + std::to_string(i) + "\": " + std::to_string(i * (ronde + 1)) + ",";
                }
            veel.back() = '}';
            EXPECT_TRUE(vergelijk(veel)) << sleutels;
        }
    }
}

TEST(JsonSnel, DeclinesWhatLeesTekstRefusesOrReadsOtherwise) {
    const std::string gevallen[] = {
        "",
        " ",
        "{} {}",
        "[1,]",
        "[,1]",
        "{\"a\" 1}",
        "{\"a\": 1,}",
        "{a: 1}",
        "[01]",
        "[1.]",
        "[.5]",
        "[1e]",
        "[+1]",
        "[-]",
        "[0x10]",
        "[NaN]",
        "[Infinity]",
        "[tru]",
        "[nul]",
        "[\"a]",
        "['a']",
        "[\"tab\tin string\"]",
        std::string("[\"nul \0 in string\"]", 20),
        std::string("[1]\0", 4),
        R"(["\x"])",
        R"(["\u12"])",
        R"(["\u12G4"])",
        R"(["\ud800"])",
        R"(["\ud800\u0041"])",
        R"(["\udc00"])",
        "[\"\xC0\xAF\"]",         // overlong
        "[\"\xE0\x80\xAF\"]",     // overlong
        "[\"\xED\xA0\x80\"]",     // a surrogate
        "[\"\xF4\x90\x80\x80\"]", // beyond U+10FFFF
        "[\"\xF5\x80\x80\x80\"]",
        "[\"\x80\"]",
        "[\"\xC3\"]",
        "\xEF\xBB\xBF", // a byte order mark alone, or cut short
        "\xEF\xBB{}",
        "[1e309]",
        "[-1e400]",
        "[0.001e312]",
        "[1000000e308]",
        std::string(json::kMaxDiepte + 1, '[') + std::string(json::kMaxDiepte + 1, ']'),
        "[1] x",
        "[1]]",
    };
    for (const auto& tekst : gevallen) {
        SCOPED_TRACE(tekst.substr(0, 80));
        EXPECT_FALSE(json::leesSnel(tekst));
        bool elementen = false;
        EXPECT_FALSE(json::leesElementenSnel(tekst, [&](const Json&) { elementen = true; }));
    }
    // An object of more keys than kMaxSleutels, also as an element or read into a used value.
    std::string groot = "{";
    for (std::size_t i = 0; i <= json::kMaxSleutels; ++i)
        groot += "\"k" + std::to_string(i) + "\":1,";
    groot.back() = '}';
    for (const std::string& tekst : {groot, "[1, " + groot + "]"}) {
        EXPECT_FALSE(json::leesSnel(tekst));
        Json doel = Json::object();
        EXPECT_FALSE(json::leesSnel(tekst, doel));
    }
}

// Texts whose shapes differ from the one before in every way: members gone, added, moved, given
// twice, of another kind; read one after the other into the same value.
TEST(JsonSnel, ReadsIntoWhatAnEarlierTextLeft) {
    const std::string gevallen[] = {
        R"({"a": 1, "b": "x", "c": {"d": [1, 2, 3]}, "e": null})",
        R"({"a": 2, "b": "langer dan vijftien tekens", "c": {"d": [4]}, "e": null})",
        R"({"a": 3, "c": {"d": []}, "b": "y"})",
        R"({"a": 4, "b": "z", "c": {"d": [5, 6, 7, 8], "f": true}, "e": 1, "g": 2})",
        R"({"a": 5, "b": "z", "a": 6, "c": 7})",
        R"({"b": "z", "a": 6, "b": {"x": 1}, "c": [1]})",
        R"({"b\u0041": 1, "b": [[1], {"a": "b"}], "c": "d", "bA": 2})",
        R"({})",
        R"({"a": [1, {"b": 2}, "c"]})",
        R"({"a": [{"b": 3}, 1, "d", null]})",
        R"([{"a": 1}, {"a": 1}])",
        R"("tekst")",
        R"({"a": "\"escaped\"", "b\n": 2})",
        R"({"a": "plain", "b\n": 3, "b\n": 4})",
    };
    for (int ronde = 0; ronde < 2; ++ronde)
        for (const auto& tekst : gevallen) {
            SCOPED_TRACE(tekst);
            EXPECT_TRUE(vergelijk(tekst)) << "declined";
        }
}

TEST(JsonSnel, HandsOverTheElementsOfAnArray) {
    const std::string tekst =
        R"( [ {"a": 1, "b": {"c": 2}}, {"a": 3}, {"b": {"c": [4]}, "a": 5, "a": 6}, 2 , "drie", [4], null, {"a": "x"} ] )";
    std::vector<Json> gelezen;
    ASSERT_TRUE(json::leesElementenSnel(tekst, [&](const Json& j) { gelezen.push_back(j); }));
    const Json verwacht = Json::parse(tekst);
    ASSERT_EQ(gelezen.size(), verwacht.size());
    for (std::size_t i = 0; i < gelezen.size(); ++i)
        EXPECT_TRUE(zelfde(gelezen[i], verwacht[i])) << i;

    gelezen.clear();
    EXPECT_TRUE(json::leesElementenSnel(" [ ] ", [&](const Json& j) { gelezen.push_back(j); }));
    EXPECT_TRUE(gelezen.empty());
    EXPECT_FALSE(json::leesElementenSnel(R"({"a": [1]})", [&](const Json& j) { gelezen.push_back(j); }));
    // Elements before a fault may have been handed over; the answer says they do not count.
    EXPECT_FALSE(json::leesElementenSnel("[1, 2, x]", [&](const Json& j) { gelezen.push_back(j); }));
}

TEST(JsonSnel, NumbersInEverySpellingAsJsonParse) {
    std::mt19937_64 toeval(17);
    std::vector<std::string> getallen;
    char buf[64];
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = toeval();
        double w = std::bit_cast<double>(bits);
        if (!std::isfinite(w)) continue;
        const char* vormen[] = {"%.17g", "%.3e", "%.0f", "%.16g", "%g", "%.20e"};
        std::snprintf(buf, sizeof buf, vormen[i % 6], w);
        getallen.emplace_back(buf);
        std::snprintf(buf, sizeof buf, "%.15g", static_cast<double>(toeval() % 100000) / 100);
        getallen.emplace_back(buf);
        getallen.push_back(std::to_string(static_cast<std::int64_t>(toeval())));
        getallen.push_back(std::to_string(toeval()));
        // Plain decimals of every length around 15 digits, with leading and trailing zeros.
        const int decimalen = static_cast<int>(toeval() % 18);
        const double grootte = std::pow(10.0, static_cast<int>(toeval() % 20) - 6);
        const double d = static_cast<double>(toeval() % 1'000'000'007) / 1e9 * grootte * (i % 2 ? -1 : 1);
        std::snprintf(buf, sizeof buf, "%.*f", decimalen, d);
        getallen.emplace_back(buf);
    }
    std::size_t genomen = 0;
    for (const auto& g : getallen) {
        // %.0f of a huge value can have more than 300 digits; those still read as a double.
        if (vergelijk("[" + g + "]")) ++genomen;
    }
    EXPECT_GT(genomen, getallen.size() * 9 / 10) << "only underflow is declined";
}

// A string is looked at eight bytes at a time: a quote, backslash, control character or multi-byte
// character is found at every place in such a block, and after it.
TEST(JsonSnel, EveryByteOfALongStringIsLookedAt) {
    const std::string bijzonder[] = {"\\\"", "\\\\", "\\u00e9", "\xC3\xA9", "\xF0\x9F\x98\x80",
                                     "\x7F", "~",    " "};
    const std::string fout[] = {"\x01", "\x1F", "\n", "\xFF", "\xC3", "\xED\xA0\x80", "\\x"};
    for (std::size_t plek = 0; plek < 20; ++plek) {
        for (const std::size_t lengte : {plek, plek + 1, plek + 9, std::size_t{40}}) {
            const std::string voor(plek, 'a');
            const std::string na(lengte - plek, 'b');
            for (const auto& b : bijzonder) {
                const std::string tekst = "[\"" + voor + b + na + "\", \"" + voor + "\"]";
                EXPECT_TRUE(vergelijk(tekst)) << "declined: " << tekst;
            }
            for (const auto& f : fout) {
                const std::string tekst = "[\"" + voor + f + na + "\"]";
                EXPECT_FALSE(json::leesSnel(tekst)) << "taken on: " << tekst;
            }
        }
    }
}

// Random edits of a real input: whatever the fast reader takes on, Json::parse reads alike.
TEST(JsonSnel, EditedTextsAreReadAlikeOrDeclined) {
    Invoer invoer;
    invoer.bundel = BundelConfig{2, 3, 40};
    invoer.cyclischProfiel = std::vector<double>{0.5, 1, 0.25};
    Json basis = invoer.toJson();
    basis["naam"] = "Groep \"A\" \u00b2 \u2713";
    const std::string bron = basis.dump(1);
    static constexpr char kTekens[] = "{}[]\",:\\ \t\n0123456789-+.eEtrufalsn\xC3\xA9\x80\xFF\0u";
    const std::string tekens(kTekens, sizeof kTekens - 1);
    std::mt19937_64 toeval(5);
    int genomen = 0, geweigerd = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string t = bron;
        const int bewerkingen = 1 + static_cast<int>(toeval() % 3);
        for (int b = 0; b < bewerkingen; ++b) {
            const std::size_t plek = toeval() % t.size();
            const char teken = tekens[toeval() % tekens.size()];
            switch (toeval() % 3) {
            case 0: t[plek] = teken; break;
            case 1: t.insert(t.begin() + static_cast<std::ptrdiff_t>(plek), teken); break;
            default: t.erase(plek, 1 + toeval() % 3); break;
            }
        }
        if (vergelijk(t)) {
            ++genomen;
        } else {
            ++geweigerd;
        }
    }
    // Both ways happen, or the test would test nothing.
    EXPECT_GT(genomen, 100);
    EXPECT_GT(geweigerd, 100);
}

} // namespace
} // namespace veltrano
