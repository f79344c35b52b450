// Text that is not UTF-8 found in one pass, repaired, and Windows-1252 converted to UTF-8.

#include "util/tekst_codering.h"

#include <gtest/gtest.h>
#include <string>

using namespace veltrano;

namespace {
// ongeldigeUtf8 returns npos when every byte belongs to a well-formed sequence, and the table and
// the byte loop below expect it for valid text.
constexpr auto npos = std::string_view::npos;
} // namespace

// ongeldigeUtf8 gives the byte offset of the first byte that neither starts nor continues a valid
// sequence. The eight-byte runs put the bad byte at the end of one run (offset 7) or at the start
// of the next (offset 8), so a scan that skips runs of ASCII must still report the exact byte.
TEST(TekstCodering, EersteOngeldigeByte) {
    struct Geval {
        const char* naam;
        std::string tekst;
        std::size_t positie;
    };
    const std::string acht = "abcdefgh";
    const Geval gevallen[] = {
        {"empty", "", npos},
        {"ASCII", "stroomA, 16 A", npos},
        {"two, three and four bytes", "° Δ € 😀 Ω/m", npos},
        {"a Windows-1252 degree sign",
         "20\xB0"
         "C",
         2},
        {"after whole words of ASCII", acht + acht + "x\xB0", 17},
        {"the last byte of a word", "abcdefg\xE9" + acht, 7},
        {"the first byte of the second word", acht + "\xE9" + acht, 8},
        {"a lone continuation byte", "a\x80", 1},
        {"an overlong slash", "a\xC0\xAF", 1},
        {"a surrogate", "\xED\xA0\x80", 0},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"cut off at the end", "ok \xE2\x82", 3},
        {"a bad byte after a good sequence", "°\xFF", 2},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Overlong forms, surrogates and code points past U+10FFFF count as invalid at their lead
        // byte, which is why those cases expect 1 or 0 and not the offset of a later byte.
        EXPECT_EQ(ongeldigeUtf8(g.tekst), g.positie);
    }
}

// geldigeUtf8 puts one U+FFFD in place of each bad byte. A sequence cut off after two bytes
// therefore gives two replacement characters, not one, as the second case shows.
TEST(TekstCodering, GeldigeUtf8VervangtElkeSlechteByte) {
    EXPECT_EQ(geldigeUtf8("Keuken 20\xB0"
                          "C"),
              "Keuken 20\uFFFDC");
    EXPECT_EQ(geldigeUtf8("\xE2\x82"
                          "a\xFF\xFE"),
              "\uFFFD\uFFFDa\uFFFD\uFFFD");
    EXPECT_EQ(geldigeUtf8("° Δ € ok"), "° Δ € ok");
    EXPECT_EQ(geldigeUtf8(""), "");
}

TEST(TekstCodering, Windows1252NaarUtf8) {
    struct Geval {
        std::string byte;
        std::string utf8;
    };
    const Geval gevallen[] = {
        {"\x80", "€"},
        {"\x82", "‚"},
        {"\x85", "…"},
        {"\x8A", "Š"},
        {"\x91", "‘"},
        {"\x93", "“"},
        {"\x96", "–"},
        {"\x97", "—"},
        {"\x99", "™"},
        {"\x9C", "œ"},
        {"\x9F", "Ÿ"},
        {"\xA0", "\u00A0"},
        {"\xB0", "°"},
        {"\xB5", "µ"},
        {"\xD7", "×"},
        {"\xE9", "é"},
        {"\xFF", "ÿ"},
        // Undefined in Windows-1252: the control characters of the same number.
        {"\x81", "\u0081"},
        {"\x8D", "\u008D"},
        {"\x8F", "\u008F"},
        {"\x90", "\u0090"},
        {"\x9D", "\u009D"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.utf8);
        EXPECT_EQ(vanWindows1252(g.byte), g.utf8);
    }
    EXPECT_EQ(vanWindows1252("Keuken 20\xB0"
                             "C, 2\xD7 16 A\r\n"),
              "Keuken 20°C, 2× 16 A\r\n");
    // Every byte becomes one character of well-formed UTF-8; ASCII stays as it is.
    for (int b = 0; b < 256; ++b) {
        // Each byte is converted on its own, so a failure names the byte value b.
        const std::string uit = vanWindows1252(std::string(1, static_cast<char>(b)));
        // No byte value may produce a malformed sequence, so every output must also pass
        // ongeldigeUtf8.
        EXPECT_EQ(ongeldigeUtf8(uit), npos) << b;
        // From 0xA0 up the result is U+00A0–U+00FF in two bytes: 0xC0|(b>>6) then 0x80|(b&0x3F).
        // For 0xE9 that is 0xC3 0xA9.
        if (b < 0x80) {
            EXPECT_EQ(uit, std::string(1, static_cast<char>(b)));
        } else if (b >= 0xA0) {
            // Latin-1: U+00A0-U+00FF.
            EXPECT_EQ(
                uit, (std::string{static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))}));
        } else {
            // Bytes 0x80–0x9F map either to a C1 control, which takes two bytes, or to a character
            // above U+07FF such as the euro sign, which takes three, so only the length is
            // checked.
            EXPECT_TRUE(uit.size() == 2 || uit.size() == 3) << b;
        }
    }
}

TEST(TekstCodering, PlekInRegelsEnTekens) {
    const std::string tekst = "ab\nc°\xB0"
                              "d\n\nx";
    PlekZoeker zoeker(tekst);
    struct Geval {
        std::size_t positie;
        std::size_t regel, kolom;
    };
    // "°" is two bytes and one character; the bad byte counts as one.
    for (const Geval& g : {Geval{0, 1, 1}, Geval{1, 1, 2}, Geval{3, 2, 1}, Geval{6, 2, 3}, Geval{7, 2, 4},
                           Geval{9, 3, 1}, Geval{10, 4, 1}}) {
        SCOPED_TRACE(g.positie);
        // An offset on a newline byte, such as 9, belongs to the line that newline ends, at the
        // column after that line's last character.
        const TekstPlek p = zoeker.plek(g.positie);
        EXPECT_EQ(p.regel, g.regel);
        EXPECT_EQ(p.kolom, g.kolom);
    }
}
