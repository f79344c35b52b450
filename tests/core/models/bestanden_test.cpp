// The files the user exports and imports: a project, the custom cables, the cable network.

#include "data/eigen_kabels.h"
#include "models/invoer.h"
#include "models/kabel_boom_bestand.h"
#include "models/project_bestand.h"
#include "util/json_tekst.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace veltrano {
namespace {

using namespace std::chrono;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Every moment carries non-zero minutes, seconds and milliseconds, so the equality checks after a
// round trip also require sub-second precision to survive.
LokaleTijd moment(int dag, int uur) {
    return local_days{year{2026} / March / dag} + hours{uur} + minutes{5} + seconds{9} + milliseconds{120};
}

// The project name mixes an em dash and curly quotes to test non-ASCII text. Calculation a stores
// the JSON of a real Invoer, b stores raw JSON with an unknown key and a mixed array. Each call
// builds an equal project, which the tests rely on when they compare a read result with a fresh
// call.
Project voorbeeldProject() {
    Project p;
    p.id = "1772975109120000";
    p.naam = "Hal 3 — “noord”";
    p.aangemaakt = moment(1, 9);
    p.gewijzigd = moment(8, 14);
    OpgeslaanBerekening a;
    a.id = "1772975109120001";
    a.naam = "Aanvoer verdieping 1";
    a.aangemaakt = moment(2, 10);
    a.invoerData = Invoer{}.copyWith({.stroomA = 40, .lengteM = 55.5}).toJson();
    OpgeslaanBerekening b;
    b.id = "1772975109120002";
    b.naam = "Oud record";
    b.aangemaakt = moment(3, 11);
    // Kept as written: a saved input is not interpreted until it is shown.
    b.invoerData = Json{{"spanningV", 400}, {"onbekend", Json::array({1, 2.5, "x"})}};
    p.berekeningen = {a, b};
    return p;
}

// The reason a reader gives for a text, or "" when it reads it.
template <class Lees> std::string redenVan(Lees lees, std::string_view tekst) {
    try {
        lees(tekst);
    } catch (const JsonLeesFout& e) {
        return e.what();
    }
    // No expected reason is empty, so a read that succeeds where it should refuse fails the
    // comparison.
    return "";
}

TEST(ProjectBestand, WritesHeaderAndStoredProjectAndReadsItBack) {
    const Project p = voorbeeldProject();
    const std::string tekst = projectBestandTekst(p);
    // The header is pretty-printed with a two-space indent and its keys come in the order formaat,
    // versie, project.
    EXPECT_THAT(tekst,
                StartsWith("{\n  \"formaat\": \"veltrano-project\",\n  \"versie\": 1,\n  \"project\": {\n"));
    EXPECT_EQ(tekst.back(), '\n');
    const Json document = Json::parse(tekst);
    EXPECT_EQ(document["project"], p.toJson());
    // Exactly three top-level keys are written, with nothing beyond the header and the project.
    EXPECT_EQ(document.size(), 3u);

    const Project gelezen = leesProjectBestand(tekst);
    EXPECT_EQ(gelezen, p);
    // Writing the read project again yields the same bytes, so the written form is stable across a
    // round trip.
    EXPECT_EQ(projectBestandTekst(gelezen), tekst);
}

TEST(ProjectBestand, AnEmptyProjectAndUnknownKeysAreRead) {
    Project leeg = voorbeeldProject();
    leeg.berekeningen.clear();
    EXPECT_EQ(leesProjectBestand(projectBestandTekst(leeg)), leeg);

    Json document = Json::parse(projectBestandTekst(voorbeeldProject()));
    // An unknown top-level key is ignored rather than refused; the result is compared with a
    // fresh, equal sample project.
    document["gemaaktDoor"] = "een later programma";
    EXPECT_EQ(leesProjectBestand(document.dump()), voorbeeldProject());
}

TEST(ProjectBestand, RefusesWithAReasonThatSaysWhatIsWrong) {
    const Json goed = Json::parse(projectBestandTekst(voorbeeldProject()));
    // met copies the good document, removes the key when waarde is discarded and sets it
    // otherwise, then serialises it compactly; the discarded value serves only as a "remove"
    // marker.
    auto met = [&goed](const char* sleutel, Json waarde) {
        Json d = goed;
        if (waarde.is_discarded()) {
            d.erase(sleutel);
        } else {
            d[sleutel] = std::move(waarde);
        }
        return d.dump();
    };
    const Json weg = Json::value_t::discarded;
    Json zonderNaam = goed;
    zonderNaam["project"].erase("naam");
    Json slechteBerekening = goed;
    // Index 1 is calculation b; a string where an object is required must fail.
    slechteBerekening["project"]["berekeningen"][1]["invoerData"] = "tekst";

    struct Geval {
        std::string tekst;
        std::string reden;
    };
    // A reason ending in ": " is only a prefix, because the parser supplies the rest. The cases
    // show the order of checks: parsing first, then formaat (a non-object or a non-string formaat
    // counts as absent, another string is named), then versie as a whole number of at least 1 (0,
    // -1, 1.5 and "1" are refused, 2 is newer), then the project key and its contents. Errors
    // inside the project are prefixed, and the calculations add 'in "berekeningen": '.
    const Geval gevallen[] = {
        {"", "not JSON: "},
        {"{\"formaat\": \"veltrano-project\",", "not JSON: "},
        {std::string(600, '[') + std::string(600, ']'), "cannot be read: "},
        {"[]", "not a Veltrano project file (it has no \"formaat\": \"veltrano-project\")"},
        {met("formaat", weg), "not a Veltrano project file (it has no \"formaat\": \"veltrano-project\")"},
        {met("formaat", 1), "not a Veltrano project file (it has no \"formaat\": \"veltrano-project\")"},
        {met("formaat", "veltrano-netwerk"),
         "not a Veltrano project file (its \"formaat\" is \"veltrano-netwerk\")"},
        // A network or a list of cables is no project either.
        {"{\"id\": \"1\", \"naam\": \"Net\", \"nodes\": []}",
         "not a Veltrano project file (it has no \"formaat\": \"veltrano-project\")"},
        {met("versie", weg), "key \"versie\" must be a whole number from 1"},
        {met("versie", 0), "key \"versie\" must be a whole number from 1"},
        {met("versie", -1), "key \"versie\" must be a whole number from 1"},
        {met("versie", 1.5), "key \"versie\" must be a whole number from 1"},
        {met("versie", "1"), "key \"versie\" must be a whole number from 1"},
        {met("versie", 2),
         "written by a newer version of Veltrano (file version 2; this version reads version 1)"},
        {met("project", weg), "key \"project\" is missing"},
        {met("project", Json::array()), "the project cannot be read: a project must be a JSON object"},
        {zonderNaam.dump(), "the project cannot be read: key \"naam\" is missing"},
        {slechteBerekening.dump(),
         "the project cannot be read: in \"berekeningen\": key \"invoerData\" must be an object"},
    };
    for (const Geval& g : gevallen) {
        const std::string reden = redenVan(leesProjectBestand, g.tekst);
        if (g.reden.ends_with(": ")) {
            // Only the first 80 characters go into the message, so the 1200-character nested case
            // stays readable.
            EXPECT_THAT(reden, StartsWith(g.reden)) << g.tekst.substr(0, 80);
        } else {
            EXPECT_EQ(reden, g.reden) << g.tekst.substr(0, 80);
        }
    }
}

TEST(ProjectBestand, TextThatIsNotJsonKeepsItsKind) {
    try {
        leesProjectBestand("{\"formaat\": ");
        // FAIL() records a fatal failure and returns, so it runs only if the truncated text was
        // read without an error.
        FAIL() << "read";
    } catch (const JsonTekstFout& e) {
        // The error keeps its kind, so callers can tell text that is not JSON from JSON that is
        // wrong; the message carries the parser's position.
        EXPECT_EQ(e.soort(), JsonTekstFout::Soort::geenJson);
        EXPECT_THAT(e.what(), HasSubstr("line 1"));
    }
}

// Only the name, cross-section, core count and conductor vary; the electrical values are fixed so
// that cables differ just where a case needs them to.
KabelSpec kabel(const char* naam, double doorsnede, int aders,
                Geleidermateriaal g = Geleidermateriaal::koper) {
    KabelSpec k;
    k.naam = naam;
    k.doorsnedemm2 = doorsnede;
    k.aantalAders = aders;
    k.geleider = g;
    k.buitendiameter = 12.5;
    k.rAcPerKm20C = 1.21;
    k.xAcPerKm = 0.075;
    k.izC = 33;
    k.izE = 36;
    return k;
}

TEST(EigenKabels, TheFileIsTheArrayOfStoredCablesAndReadsBack) {
    const std::vector<KabelSpec> kabels{kabel("Eigen 3.5", 3.5, 3),
                                        kabel("Alu 25", 25, 4, Geleidermateriaal::aluminium)};
    const std::string tekst = eigenKabelsBestandTekst(kabels);
    // Each cable's keys begin with naam and then doorsnedemm2, at a four-space indent inside the
    // array.
    EXPECT_THAT(tekst, StartsWith("[\n  {\n    \"naam\": \"Eigen 3.5\",\n    \"doorsnedemm2\": 3.5,"));
    EXPECT_EQ(tekst.back(), '\n');
    const GelezenKabels gelezen = leesEigenKabelsBestand(tekst);
    EXPECT_EQ(gelezen.kabels, kabels);
    EXPECT_TRUE(gelezen.overgeslagen.empty());
    // An empty list still writes a valid array and a trailing newline.
    EXPECT_EQ(eigenKabelsBestandTekst({}), "[]\n");
}

TEST(EigenKabels, SkipsWhatIsNoCableAndALaterCableWithTheSameKeyTakesThePlace) {
    Json lijst = Json::array();
    lijst.push_back(kabel("Eerste", 2.5, 3).toJson());
    lijst.push_back(kabel("Andere", 4, 3).toJson());
    Json zonderIz = kabel("Kapot", 6, 3).toJson();
    zonderIz.erase("izC");
    lijst.push_back(zonderIz);
    lijst.push_back("geen kabel");
    // Eerste and Tweede differ only in name yet collide, so the name is not part of the key.
    lijst.push_back(kabel("Tweede", 2.50, 3).toJson()); // the key of the first: 2.5 equals 2.50
    Json epr = kabel("Onbekend", 10, 3).toJson();
    epr["isolatie"] = "rubber";
    lijst.push_back(epr);

    const GelezenKabels gelezen = leesEigenKabels(lijst);
    // elementen counts every array entry read, skipped ones included.
    EXPECT_EQ(gelezen.elementen, 6u);
    ASSERT_EQ(gelezen.kabels.size(), 2u);
    // The later duplicate keeps the first one's position 0, and Andere stays second.
    EXPECT_EQ(gelezen.kabels[0].naam, "Tweede");
    EXPECT_EQ(gelezen.kabels[1].naam, "Andere");
    // Indices are zero-based positions in the array: 2 is the cable without izC, 3 the string, 5
    // the cable with an unknown insulation; position 4 replaced a cable and is not listed.
    EXPECT_EQ(gelezen.overgeslagen, (std::vector<OvergeslagenKabel>{
                                        {2, "key \"izC\" is missing"},
                                        {3, "a cable must be a JSON object"},
                                        {5, "key \"isolatie\" has no value named \"rubber\""},
                                    }));
}

TEST(EigenKabels, RefusesATextThatIsNotAnArray) {
    EXPECT_THAT(redenVan(leesEigenKabelsBestand, "[{"), StartsWith("not JSON: "));
    // An object is refused, even a complete project file, because only an array of cables is
    // accepted.
    EXPECT_EQ(redenVan(leesEigenKabelsBestand, "{\"naam\": \"x\"}"), "not a JSON array of cables");
    EXPECT_EQ(redenVan(leesEigenKabelsBestand, projectBestandTekst(voorbeeldProject())),
              "not a JSON array of cables");
}

// A nullopt parent makes the section a top-level one; every section gets stroomA 25.
LeidingNode sectie(const char* id, const char* naam, std::optional<std::string> ouder) {
    LeidingNode n;
    n.id = id;
    n.naam = naam;
    n.parentId = std::move(ouder);
    n.invoer = Invoer{}.copyWith({.stroomA = 25});
    return n;
}

// Two top-level sections, 1 and 4, with the chain 1 → 2 → 3 below the first.
KabelBoom voorbeeldNet() {
    KabelBoom b;
    b.id = "1772975109120000";
    b.naam = "Hal 3";
    b.bron.transformatorKva = 400;
    b.bron.aardingsstelsel = Aardingsstelsel::tt;
    b.nodes = {sectie("1", "Hoofdkabel", std::nullopt), sectie("2", "Verdeler", std::string("1")),
               sectie("3", "Eindgroep", std::string("2")), sectie("4", "Tweede", std::nullopt)};
    return b;
}

TEST(KabelBoomBestand, TheFileIsTheStoredNetworkAndReadsBack) {
    const KabelBoom net = voorbeeldNet();
    const std::string tekst = kabelBoomBestandTekst(net);
    // The file is exactly the network's toJson, with no header around it, unlike the project file.
    EXPECT_EQ(Json::parse(tekst), net.toJson());
    EXPECT_THAT(tekst, StartsWith("{\n  \"id\": \"1772975109120000\",\n"));
    EXPECT_EQ(leesKabelBoomBestand(tekst), net);

    KabelBoom leeg = net;
    leeg.nodes.clear();
    // A network without sections is still read back.
    EXPECT_EQ(leesKabelBoomBestand(kabelBoomBestandTekst(leeg)), leeg);
}

TEST(KabelBoomBestand, RefusesWhatCouldNotBeShownWhole) {
    KabelBoom dubbel = voorbeeldNet();
    // nodes[3] is Tweede; giving it id "2" makes it collide with Verdeler, and the reason names
    // both sections.
    dubbel.nodes[3].id = "2";
    KabelBoom wees = voorbeeldNet();
    // nodes[2] is Eindgroep, given a parent id that no section has.
    wees.nodes[2].parentId = "9";
    KabelBoom lus = voorbeeldNet();
    // Verdeler's parent becomes Eindgroep, whose parent is Verdeler, so neither reaches a
    // top-level section.
    lus.nodes[1].parentId = "3";
    Json slechtStelsel = voorbeeldNet().toJson();
    // Only the spellings that toJson writes are named values, so "TN" is refused.
    slechtStelsel["aardingsstelsel"] = "TN";

    struct Geval {
        std::string tekst;
        std::string reden;
    };
    // Errors in the JSON shape carry the prefix "not a cable network: "; errors in the tree
    // (duplicate id, missing parent, loop) are reported without it. A project file fails because
    // it has no "id" key.
    const Geval gevallen[] = {
        {"[", "not JSON: "},
        {"[]", "not a cable network: the network must be a JSON object"},
        {projectBestandTekst(voorbeeldProject()), "not a cable network: key \"id\" is missing"},
        {slechtStelsel.dump(), "not a cable network: key \"aardingsstelsel\" has no value named \"TN\""},
        {kabelBoomBestandTekst(dubbel), "the sections \"Verdeler\" and \"Tweede\" have the same id \"2\""},
        {kabelBoomBestandTekst(wees),
         "the parent \"9\" of section \"Eindgroep\" (id \"3\") is not in the network"},
        {kabelBoomBestandTekst(lus),
         "section \"Verdeler\" (id \"2\") is not reached from the transformer: its parents form a loop"},
    };
    for (const Geval& g : gevallen) {
        const std::string reden = redenVan(leesKabelBoomBestand, g.tekst);
        if (g.reden.ends_with(": ")) {
            EXPECT_THAT(reden, StartsWith(g.reden));
        } else {
            EXPECT_EQ(reden, g.reden);
        }
    }
}

} // namespace
} // namespace veltrano
