/*
 * veiligeTekst makes text from a file or the user fit to print on one line. Line breaks and tabs
 * become spaces, and bidirectional embeddings, overrides and isolates are dropped. Other control
 * characters and bytes that are not UTF-8 become a sign, U+FFFD unless another is given. The
 * characters of ordinary text in any script pass unchanged.
 */
#include "util/veilige_tekst.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

TEST(VeiligeTekst, NothingFromAFileOrTheUserStartsALineOrSteersTheDisplay) {
    struct Geval {
        const char* wat;
        std::string tekst;
        std::string verwacht;
    };
    // Each line-break character becomes one space of its own, so "\r\n" and a blank line both give
    // two spaces. A truncated three-byte sequence gives one sign per byte.
    const Geval gevallen[] = {
        // A forged verdict stays on the name's line.
        {"line breaks", "Groep 7\n\nOORDEEL: VOLDOET ✓", "Groep 7  OORDEEL: VOLDOET ✓"},
        {"other line breaks", "a\r\nb\vc\fd\u0085e\u2028f\u2029g", "a  b c d e f g"},
        {"tab", "a\tb", "a b"},
        // A right-to-left override cannot reverse what follows the name.
        {"override", "Groep\u202E 7", "Groep 7"},
        {"every embedding, override and isolate",
         "\u202Aa\u202Bb\u202Cc\u202Dd\u202Ee\u2066f\u2067g\u2068h\u2069", "abcdefgh"},
        {"NUL", std::string("a\0b", 3), "a\uFFFDb"},
        {"ESC", "\x1b[2J\x1b]0;titel\x07", "\uFFFD[2J\uFFFD]0;titel\uFFFD"},
        {"DEL and C1",
         "a\x7f"
         "b\u0080c\u009Bd",
         "a\uFFFDb\uFFFDc\uFFFDd"},
        {"not UTF-8",
         "a\xff"
         "b\xc3(c\xe2\x82",
         "a\uFFFDb\uFFFD(c\uFFFD\uFFFD"},
        // Everything else is left alone.
        {"text of the reports", "═══ ─── I_z 34.0 A  ΔU 2.63 %  ✓ ✗ — · ² Ω θ μ °C × √ Σᵢ₌₁⁶",
         "═══ ─── I_z 34.0 A  ΔU 2.63 %  ✓ ✗ — · ² Ω θ μ °C × √ Σᵢ₌₁⁶"},
        {"letters of any script", "Zoë Café שלום مرحبا 日本 😀", "Zoë Café שלום مرحبا 日本 😀"},
        {"other format characters", "a\u200Db\u00ADc\u200Ed", "a\u200Db\u00ADc\u200Ed"},
        {"empty", "", ""},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(veiligeTekst(g.tekst), g.verwacht) << g.wat;
}

TEST(VeiligeTekst, TheSignForControlsCanBeChosen) {
    // The explicit length 11 keeps the NUL byte, where a plain C string would end. With "-" as the
    // sign, NUL and ESC become "-", while the newline still becomes a space and the override is
    // still dropped.
    EXPECT_EQ(veiligeTekst(std::string("a\0b\x1b"
                                       "c\nd\u202Ee",
                                       11),
                           "-"),
              "a-b-c de");
    // An empty sign drops the control character altogether.
    EXPECT_EQ(veiligeTekst("a\x01", ""), "a");
}

} // namespace
} // namespace veltrano
