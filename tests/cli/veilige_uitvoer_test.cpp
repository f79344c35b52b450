// Names and other text of the input never forge a line of a report or steer the terminal: whatever
// is written for a person (a report, standard error) holds no control character but its line ends
// and no bidirectional control, while JSON output keeps the text as it was (escaped as JSON does).

#include "cli_test_hulp.h"
#include "models/kabel_boom.h"
#include "models/project_bestand.h"

#include <gtest/gtest.h>

using namespace veltrano;
using namespace veltrano::cli::test;

namespace {

const std::string vervalst = "Groep 7\n\nOORDEEL: VOLDOET ✓";
const std::string stuurtekens = std::string("Nul\0Esc\x1b[2J\u202E34.0 A", 20);

// Only line ends (and the form feed between the reports of a list) below the blank, no DEL, and none
// of the bidirectional embeddings, overrides and isolates.
void verwachtVeilig(const std::string& tekst, const char* wat) {
    for (char c : tekst) {
        const auto b = static_cast<unsigned char>(c);
        EXPECT_TRUE(b == '\n' || b == '\f' || (b >= 0x20 && b != 0x7F)) << wat << ": byte " << int(b);
    }
    for (const char* stuur :
         {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069"})
        EXPECT_EQ(tekst.find(stuur), std::string::npos) << wat;
    for (const std::string& regel : regels(tekst))
        EXPECT_NE(regel.rfind("OORDEEL", 0), 0u) << wat << ": " << regel;
}

} // namespace

class VeiligeUitvoer : public CliTest {};

TEST_F(VeiligeUitvoer, ProjectRapportMetVervalsteNamen) {
    Project p;
    p.id = "1";
    p.naam = stuurtekens;
    OpgeslaanBerekening a;
    a.id = "2";
    a.naam = vervalst;
    a.invoerData = Invoer{}.toJson();
    OpgeslaanBerekening b = a;
    b.id = "3";
    b.naam = stuurtekens;
    p.berekeningen = {a, b};
    const TijdelijkBestand bestand(projectBestandTekst(p));
    const Uitvoer u = draai({"project", "--at", "2025-03-08T14:05", bestand.pad()});
    ASSERT_EQ(u.status, 0) << u.fout;
    verwachtVeilig(u.uit, "report");
    EXPECT_NE(u.uit.find("\n1. Groep 7  OORDEEL: VOLDOET ✓\n"), std::string::npos);
    EXPECT_NE(u.uit.find("\n2. Nul\uFFFDEsc\uFFFD[2J34.0 A\n"), std::string::npos);
}

TEST_F(VeiligeUitvoer, MeldingenOpStandaardFout) {
    // A file name of the command line (which holds no NUL), a value of the input and an id of a
    // network are quoted in messages: one line each, nothing that steers the terminal.
    const Uitvoer bestand = draai({"project", "/bestaat/niet/" + vervalst + "Esc\x1b[2J\u202E34.0 A.json"});
    EXPECT_EQ(bestand.status, 2);
    EXPECT_EQ(regels(bestand.fout).size(), 1u) << bestand.fout;
    verwachtVeilig(bestand.fout, "file name");
    EXPECT_NE(bestand.fout.find("Groep 7  OORDEEL: VOLDOET ✓Esc\uFFFD[2J34.0 A.json"), std::string::npos)
        << bestand.fout;

    KabelBoom boom;
    boom.id = "1";
    boom.naam = vervalst;
    for (const char* naam : {"a", "b"}) {
        LeidingNode n;
        n.id = stuurtekens + "\n" + vervalst;
        n.naam = naam;
        boom.nodes.push_back(n);
    }
    const Uitvoer net = draai({"network"}, boom.toJson().dump());
    ASSERT_EQ(net.status, 0) << net.fout;
    EXPECT_EQ(regels(net.fout).size(), 1u) << net.fout;
    verwachtVeilig(net.fout, "note on a network");
    // JSON keeps the text as it was.
    const Json uit = Json::parse(net.uit);
    EXPECT_EQ(uit.at("nodes").at(0).at("id"), stuurtekens + "\n" + vervalst);
}

TEST_F(VeiligeUitvoer, FoutRegelInEenRapport) {
    Json invoer = Invoer{}.toJson();
    invoer["legging"] = vervalst + stuurtekens;
    const Json lijst = Json::array({Invoer{}.toJson(), invoer});
    const Uitvoer u = draai({"calc", "--format", "report", "--at", "2025-03-08T14:05"}, lijst.dump());
    verwachtVeilig(u.uit, "report of a list");
    EXPECT_NE(u.uit.find("\nerror: key \"legging\" has no value named \"Groep 7  OORDEEL: VOLDOET ✓"),
              std::string::npos)
        << u.uit;
}
