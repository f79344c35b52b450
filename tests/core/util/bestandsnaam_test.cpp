/*
 * Tests veiligeBestandsnaam, which makes a file name from free text. Forbidden separators and
 * control characters become "-", runs of whitespace become one space, and bidirectional controls
 * are dropped. Outer spaces and dots are trimmed, an empty result takes the default, and the name
 * is capped at 120 bytes without splitting a character.
 */
#include "util/bestandsnaam.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

TEST(VeiligeBestandsnaam, KeepsWhatAnySystemTakesAndReplacesTheRest) {
    struct Geval {
        std::string naam;
        std::string verwacht;
    };
    // Some worked cases: "../../etc/passwd" becomes "..-..-etc-passwd", and trimming the leading
    // dots leaves "-..-etc-passwd". U+0085 and U+2028 count as whitespace, while U+009B and each
    // invalid byte become "-". A name of 119 "a" plus "é" is 121 bytes, so the whole "é" is
    // dropped.
    const Geval gevallen[] = {
        {"Hal 3", "Hal 3"},
        {"Keuken & bijkeuken (2e)", "Keuken & bijkeuken (2e)"},
        {"Café Noordzijde — fase 2", "Café Noordzijde — fase 2"},
        {"A/B\\C:D*E?F\"G<H>I|J", "A-B-C-D-E-F-G-H-I-J"},
        {"regel\neen\t\ttab", "regel een tab"},
        {"  a\t\tb\nc\x01 ", "a b c-"},
        {"  .verborgen. ", "verborgen"},
        // Nothing that steers a display or a terminal: bidirectional controls go, every control
        // character is a "-".
        {"Groep 7\n\nOORDEEL: VOLDOET ✓", "Groep 7 OORDEEL- VOLDOET ✓"},
        {"rapport\u202Efdp.exe", "rapportfdp.exe"},
        {"a\u2066b\u2069c\u202Ad", "abcd"},
        {std::string("nul\0esc\x1b[31m", 12), "nul-esc-[31m"},
        {"c1\u0085\u009B x\u2028y", "c1 - x y"},
        {"ongeldig \xff\xc3", "ongeldig --"},
        {"../../etc/passwd", "-..-etc-passwd"},
        {"", "project"},
        {" . .. ", "project"},
        {std::string(119, 'a') + "é", std::string(119, 'a')}, // é would be cut in two
        {std::string(200, 'b'), std::string(120, 'b')},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(veiligeBestandsnaam(g.naam, "project"), g.verwacht) << g.naam;
}

} // namespace
} // namespace veltrano
