#include "util/bestandsnaam.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

TEST(VeiligeBestandsnaam, KeepsWhatAnySystemTakesAndReplacesTheRest) {
    struct Geval {
        std::string naam;
        std::string verwacht;
    };
    const Geval gevallen[] = {
        {"Hal 3", "Hal 3"},
        {"Keuken & bijkeuken (2e)", "Keuken & bijkeuken (2e)"},
        {"Café Noordzijde — fase 2", "Café Noordzijde — fase 2"},
        {"A/B\\C:D*E?F\"G<H>I|J", "A-B-C-D-E-F-G-H-I-J"},
        {"regel\neen\t\ttab", "regel een tab"},
        {"  a\t\tb\nc\x01 ", "a b c-"},
        {"  .verborgen. ", "verborgen"},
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
