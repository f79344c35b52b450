// Names of an imported file longer than the limit are cut and counted; the rest stay as they are.

#include "models/namen_inkorten.h"
#include "util/naam_lengte.h"

#include <gtest/gtest.h>
#include <string>

namespace veltrano {
namespace {

const std::string kort = "Hal 3";
// Exactly kMaxNaamTekens one-byte characters: a name at the limit must be kept and not counted.
const std::string precies(kMaxNaamTekens, 'a');
// 201 characters of two bytes each: cut after 200 characters, at byte 400.
std::string lang() {
    std::string s;
    // The <= runs kMaxNaamTekens + 1 times, so the result is one character over the limit.
    for (std::size_t i = 0; i <= kMaxNaamTekens; ++i)
        s += "é";
    return s;
}
// Cutting at twice the limit in bytes keeps whole two-byte characters, so no "é" is split.
const std::string gekort = lang().substr(0, 2 * kMaxNaamTekens);

TEST(NamenInkorten, ProjectAndItsCalculations) {
    Project p;
    p.naam = lang();
    for (const std::string& naam : {kort, lang(), precies}) {
        OpgeslaanBerekening b;
        b.naam = naam;
        p.berekeningen.push_back(b);
    }
    // The return value counts the names that were cut. Here that is the project name and the
    // second calculation; kort and precies are not counted.
    EXPECT_EQ(kortNamenIn(p), 2u);
    EXPECT_EQ(p.naam, gekort);
    EXPECT_EQ(p.berekeningen[0].naam, kort);
    EXPECT_EQ(p.berekeningen[1].naam, gekort);
    EXPECT_EQ(p.berekeningen[2].naam, precies);
    // Every name now fits, so a second pass changes nothing and returns 0.
    EXPECT_EQ(kortNamenIn(p), 0u) << "cut once";
}

TEST(NamenInkorten, NetworkAndItsSections) {
    KabelBoom boom;
    boom.naam = precies;
    for (const std::string& naam : {lang(), kort, lang()}) {
        LeidingNode n;
        n.naam = naam;
        boom.nodes.push_back(n);
    }
    // The network name is at the limit and is not counted; the two long sections are.
    EXPECT_EQ(kortNamenIn(boom), 2u);
    EXPECT_EQ(boom.naam, precies);
    EXPECT_EQ(boom.nodes[0].naam, gekort);
    EXPECT_EQ(boom.nodes[1].naam, kort);
    EXPECT_EQ(boom.nodes[2].naam, gekort);
}

TEST(NamenInkorten, Cables) {
    std::vector<KabelSpec> kabels(3);
    kabels[0].naam = kort;
    kabels[1].naam = lang();
    // An empty name stays empty, without a default put in its place, and it does not add to the
    // count.
    kabels[2].naam = "";
    EXPECT_EQ(kortNamenIn(kabels), 1u);
    EXPECT_EQ(kabels[0].naam, kort);
    EXPECT_EQ(kabels[1].naam, gekort);
    EXPECT_EQ(kabels[2].naam, "");
}

} // namespace
} // namespace veltrano
