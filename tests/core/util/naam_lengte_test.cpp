#include "util/naam_lengte.h"

#include <gtest/gtest.h>
#include <string>

namespace veltrano {
namespace {

TEST(NaamLengte, CutsAtTheLimitInCharactersNeverInsideOne) {
    const std::string ascii(kMaxNaamTekens, 'a');
    const std::string euro = "\xE2\x82\xAC"; // three bytes, one character
    std::string euros;
    for (std::size_t i = 0; i < kMaxNaamTekens; ++i)
        euros += euro;
    struct Geval {
        std::string naam;
        std::string verwacht;
        bool gekort;
    };
    const Geval gevallen[] = {
        {"", "", false},
        {"Groep 7", "Groep 7", false},
        {ascii, ascii, false},
        {ascii + "b", ascii, true},
        {ascii + std::string(5'000'000, 'x'), ascii, true},
        // 200 characters of three bytes each stay whole; the 201st goes, whatever its size.
        {euros, euros, false},
        {euros + "a", euros, true},
        {std::string(kMaxNaamTekens - 1, 'a') + euro + euro, std::string(kMaxNaamTekens - 1, 'a') + euro,
         true},
        // A stray continuation byte is no character of its own: it stays with the one before.
        {std::string(kMaxNaamTekens, 'a') + "\x80" + "b", std::string(kMaxNaamTekens, 'a') + "\x80", true},
    };
    for (const Geval& g : gevallen) {
        std::string naam = g.naam;
        EXPECT_EQ(kortNaamIn(naam), g.gekort) << g.naam.substr(0, 20) << " (" << g.naam.size() << " bytes)";
        EXPECT_EQ(naam, g.verwacht) << g.naam.substr(0, 20);
        EXPECT_LE(aantalTekens(naam), kMaxNaamTekens);
    }
    EXPECT_EQ(aantalTekens(euros), kMaxNaamTekens);
    EXPECT_EQ(aantalTekens("Δ°ab"), 4u);
}

} // namespace
} // namespace veltrano
