#include "berekening/boom_berekening.h"
#include "berekening/netwerk_controle.h"
#include "berekening/netwerk_rapport.h"
#include "boom_provider.h"
#include "cli_test_hulp.h"
#include "custom_catalogus_provider.h"
#include "gedeeld.h"
#include "models/kabel_boom.h"
#include "netwerk_corpus.h"
#include "netwerk_voorbeeld.h"
#include "resultaat_json.h"
#include "util/naam_lengte.h"
#include "voorkeur_opslag.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

using namespace veltrano;
using namespace veltrano::cli::test;

namespace {

LeidingNode sectie(const char* id, const char* naam, std::optional<std::string> ouder,
                   Invoer invoer = Invoer{}) {
    LeidingNode n;
    n.id = id;
    n.naam = naam;
    n.parentId = std::move(ouder);
    n.invoer = std::move(invoer);
    return n;
}

// A transformer feeding a main cable, a sub-distribution behind it and a final circuit, plus a
// second 230 V root.
KabelBoom voorbeeldNet() {
    KabelBoom boom;
    boom.id = "1700000000000000";
    boom.naam = "Hal 3";
    boom.bron.aardingsstelsel = Aardingsstelsel::tt;
    boom.nodes = {
        sectie("1", "Hoofdkabel", std::nullopt, Invoer{}.copyWith({.stroomA = 160, .lengteM = 40})),
        sectie("2", "Verdeler", std::string("1"), Invoer{}.copyWith({.stroomA = 63, .lengteM = 30})),
        sectie("3", "Eindgroep", std::string("2"),
               Invoer{}.copyWith(
                   {.systeem = Systeemtype::ac1Fase, .spanningV = 230, .stroomA = 16, .aantalAders = 3})),
        sectie("4", "Tweede voeding", std::nullopt,
               Invoer{}.copyWith({.systeem = Systeemtype::ac1Fase, .spanningV = 230, .aantalAders = 3})),
    };
    return boom;
}

// What the command writes for a network text, made the plain way: the whole document read by
// nlohmann, the network made of it and the output built as one Json value and dumped. Only stdout and
// the status, or the message of a refused text.
struct Verwacht {
    int status = 0;
    std::string uit;
    std::string fout; // for a refused text only
};
Verwacht verwachtVoor(const std::string& tekst) {
    const std::string bron = "standard input";
    try {
        const Json document = cli::leesJson(tekst, bron);
        KabelBoom boom;
        try {
            if (document.is_object()) {
                if (!document.contains("nodes")) json::fout("nodes", "is missing");
                if (!document["nodes"].is_array()) json::fout("nodes", "must be a list");
            }
            boom = KabelBoom::fromJson(document);
        } catch (const JsonLeesFout& e) {
            throw cli::GebruiksFout(bron + ": the network cannot be read: " + e.what());
        }
        for (LeidingNode& n : boom.nodes)
            kortNaamIn(n.naam);
        const BoomIndex index(boom.nodes);
        const auto berekend = herberekenAlles(boom, index, standaardCatalogus());
        auto getal = [](std::optional<double> w) {
            return w && std::isfinite(*w) ? Json(*w) : Json(nullptr);
        };
        // The checks of the network as a whole, written after the result.
        const auto resultaten = resultatenVan(berekend);
        const auto vanafBron = spanningsvalVanafBron(boom, index, resultaten);
        const auto selectiviteiten = selectiviteitPerSectie(boom, index, resultaten);
        const std::map<NietBepaaldReden, std::string> redenen = {
            {NietBepaaldReden::geenNominaleStroom, "geenNominaleStroom"},
            {NietBepaaldReden::fabrikantgegevens, "fabrikantgegevens"},
            {NietBepaaldReden::geenKortsluitstroom, "geenKortsluitstroom"}};
        Json nodes = Json::array();
        for (std::size_t i = 0; i < boom.nodes.size(); ++i) {
            const LeidingNode& node = boom.nodes[i];
            Json n = Json::object();
            n["id"] = node.id;
            n["naam"] = node.naam;
            n["parentId"] = node.parentId ? Json(*node.parentId) : Json(nullptr);
            n["upstreamMohm"] = getal(berekend[i] ? berekend[i]->upstreamMohm : std::nullopt);
            n["resultaten"] = berekend[i] ? cli::resultaatNaarJson(berekend[i]->resultaten) : Json(nullptr);
            n["deltaUTotaalPct"] = getal(vanafBron[i]);
            n["selectiviteit"] = nullptr;
            if (const auto& sel = selectiviteiten[i]) {
                n["selectiviteit"] = Json::object();
                n["selectiviteit"]["uitkomst"] = std::string(identifier(sel->uitkomst));
                n["selectiviteit"]["grensA"] = getal(sel->grensA);
                n["selectiviteit"]["reden"] = sel->reden ? Json(redenen.at(*sel->reden)) : Json(nullptr);
            }
            nodes.push_back(std::move(n));
        }
        Json uit = Json::object();
        uit["ik3fBronA"] = getal(ik3fBron(boom));
        uit["nodes"] = std::move(nodes);
        return {0, uit.dump(2, ' ', false, Json::error_handler_t::replace) + '\n', ""};
    } catch (const cli::GebruiksFout& e) {
        return {2, "", std::string("veltrano-cli: ") + e.what() + "\n"};
    }
}

// A generated network with what stored data may hold: sections below a missing parent, repeated
// ids, loops of parents, names with escapes, control and non-ASCII characters or past the length
// limit, and a section
// with a forced size that is too small.
KabelBoom gemengdNet(int n) {
    KabelBoom boom = bench::maakNetwerk(n, 3, [](int i) { return (i - 3) / 3; });
    for (int i = 3; i < n; ++i) {
        LeidingNode& node = boom.nodes[static_cast<std::size_t>(i)];
        switch (i % 11) {
        case 1: node.parentId = "ontbreekt-" + std::to_string(i); break;
        case 2: node.id = boom.nodes[static_cast<std::size_t>(i / 2)].id; break;
        case 3: node.naam = "Groep \"" + std::to_string(i) + "\"\t\\ \u00e9 \x7F"; break;
        case 4: node.naam = std::string(250, 'x'); break;
        case 5: node.invoer = node.invoer.copyWith({.forceerDoorsnedemm2 = 1.5}); break;
        default: break;
        }
    }
    // Three sections that are each other's ancestors, and one below them.
    for (int k = 0; k < 3 && n > 10; ++k) {
        LeidingNode& lid = boom.nodes[static_cast<std::size_t>(n - 4 + k)];
        lid.id = "lus-" + std::to_string(k);
        lid.parentId = "lus-" + std::to_string((k + 2) % 3);
    }
    if (n > 10) boom.nodes.back().parentId = "lus-0";
    return boom;
}

} // namespace

class NetworkCommand : public CliTest {};

// The sections are read one by one and the output written as it is made; what comes out is what the
// whole document gives, byte for byte, and a text at fault gets the same message: the network's own
// keys before its sections, the first section at fault, a fault of the text wherever it lies.
TEST_F(NetworkCommand, DezelfdeUitvoerAlsHetHeleDocument) {
    const KabelBoom net = gemengdNet(80);
    const std::string ingesprongen = net.toJson().dump(2);
    Json zonderImpedantie = net.toJson();
    zonderImpedantie["transformatorUccPct"] = 0.0;
    // The list of sections first, the network's own keys after it.
    const Json netJson = net.toJson();
    Json eerstNodes = Json::object();
    eerstNodes["nodes"] = netJson["nodes"];
    for (const auto& [k, v] : netJson.items()) {
        if (k != "nodes") eerstNodes[k] = v;
    }
    Json slechteSecties = net.toJson();
    slechteSecties["nodes"][5]["invoer"].erase("stroomA");
    slechteSecties["nodes"][9]["invoer"]["legging"] = "x9";
    Json slechtBeide = slechteSecties;
    slechtBeide.erase("naam");
    Json eerstNodesSlecht = eerstNodes;
    eerstNodesSlecht["nodes"][7]["naam"] = 3;
    eerstNodesSlecht["id"] = 1;
    const std::string compact = net.toJson().dump();
    const std::string tweemaalNodes = compact.substr(0, compact.size() - 1) + ", \"nodes\": []}";
    std::string diepOnbekend = compact;
    diepOnbekend.insert(diepOnbekend.find("\"invoer\""),
                        "\"extra\": " + std::string(600, '[') + std::string(600, ']') + ", ");
    const std::string teksten[] = {
        ingesprongen,
        compact,
        "\xEF\xBB\xBF \n" + ingesprongen + "\n\n",
        zonderImpedantie.dump(1),
        eerstNodes.dump(),
        gemengdNet(2).toJson().dump(),
        R"({"id": "1", "naam": "Leeg", "nodes": []})",
        slechteSecties.dump(2),
        slechtBeide.dump(2),
        eerstNodesSlecht.dump(2),
        tweemaalNodes,
        diepOnbekend,
        ingesprongen + " x",
        ingesprongen.substr(0, ingesprongen.size() / 2),
        R"({"id": "1", "naam": "Geen lijst", "nodes": {"a": 1}})",
        R"({"id": "1", "naam": "Geen lijst"})",
        "[" + compact + "]",
    };
    for (const std::string& tekst : teksten) {
        SCOPED_TRACE(tekst.substr(0, 80));
        const Verwacht verwacht = verwachtVoor(tekst);
        const Uitvoer u = draai({"network"}, tekst);
        EXPECT_EQ(u.status, verwacht.status) << u.fout;
        EXPECT_TRUE(u.uit == verwacht.uit) << "the output differs";
        if (verwacht.status != 0) {
            EXPECT_EQ(u.fout, verwacht.fout);
        }
    }
    // The generated network keeps its faults: some sections are calculated, some not, with notes.
    const Uitvoer u = draai({"network"}, ingesprongen);
    EXPECT_NE(u.uit.find("\"resultaten\": null"), std::string::npos);
    EXPECT_NE(u.fout.find("hangs in a loop"), std::string::npos);
    EXPECT_NE(u.fout.find("has the id"), std::string::npos);
    EXPECT_NE(u.fout.find("the name is longer than"), std::string::npos) << u.fout;
}

TEST_F(NetworkCommand, HerberekentVanDeBronNaarBeneden) {
    const Uitvoer u = draai({"network"}, voorbeeldNet().toJson().dump());
    ASSERT_EQ(u.status, 0) << u.fout;
    EXPECT_EQ(u.fout, "");
    const Json j = Json::parse(u.uit);
    EXPECT_NEAR(j["ik3fBronA"].get<double>(), 400 / (std::sqrt(3.0) * 0.0256), 1e-6);
    const Json& nodes = j["nodes"];
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[2]["id"], "3");
    EXPECT_EQ(nodes[2]["naam"], "Eindgroep");
    EXPECT_EQ(nodes[2]["parentId"], "2");
    EXPECT_TRUE(nodes[0]["parentId"].is_null());
    std::vector<std::string> sleutels;
    for (const auto& [k, v] : nodes[0].items())
        sleutels.push_back(k);
    EXPECT_EQ(sleutels, (std::vector<std::string>{"id", "naam", "parentId", "upstreamMohm", "resultaten",
                                                  "deltaUTotaalPct", "selectiviteit"}));

    // Roots get the transformer loop impedance at their own voltage.
    EXPECT_NEAR(nodes[0]["upstreamMohm"].get<double>(), 51.2, 1e-9);
    EXPECT_NEAR(nodes[3]["upstreamMohm"].get<double>(), 2 * 0.04 * 230 * 230 / 250000 * 1000, 1e-9);
    // Children get the loop impedance at their parent's far end.
    for (int kind : {1, 2}) {
        const Json& ouder = nodes[kind - 1];
        EXPECT_NEAR(nodes[kind]["upstreamMohm"].get<double>(),
                    400 / std::sqrt(3.0) / ouder["resultaten"]["ik1fEindA"].get<double>() * 1000, 1e-9);
    }
    // The fault level falls down the tree, and every section carries the network's earthing note.
    EXPECT_GT(nodes[0]["resultaten"]["ik1fEindA"].get<double>(),
              nodes[1]["resultaten"]["ik1fEindA"].get<double>());
    EXPECT_GT(nodes[1]["resultaten"]["ik1fEindA"].get<double>(),
              nodes[2]["resultaten"]["ik1fEindA"].get<double>());
    for (const Json& n : nodes) {
        EXPECT_EQ(n["resultaten"]["waarschuwingen"].back().get<std::string>().rfind("TT-stelsel", 0), 0u);
    }
}

TEST_F(NetworkCommand, OnleesbaarDocumentIsEenGebruiksfout) {
    Json zonderId = voorbeeldNet().toJson();
    zonderId.erase("id");
    Json slechteSectie = voorbeeldNet().toJson();
    slechteSectie["nodes"][1]["invoer"].erase("diepteM");
    const std::vector<std::pair<std::string, std::string>> gevallen = {
        {"geen json", "{"},
        {"geen object", "[1, 2]"},
        {"geen id", zonderId.dump()},
        {"diepteM", slechteSectie.dump()},
    };
    for (const auto& [wat, tekst] : gevallen) {
        const Uitvoer u = draai({"network"}, tekst);
        EXPECT_EQ(u.status, 2) << wat;
        EXPECT_EQ(u.uit, "") << wat;
        EXPECT_EQ(u.fout.find('\n'), u.fout.size() - 1) << wat << ": " << u.fout;
    }
    const Uitvoer metSleutel = draai({"network"}, slechteSectie.dump());
    EXPECT_NE(metSleutel.fout.find("diepteM"), std::string::npos) << metSleutel.fout;
    EXPECT_EQ(draai({"network", "/nonexistent/net.json"}).status, 2);

    // Nested too deep under a key that is not read (it would overflow the stack when written out),
    // and a number no double holds: named with where they are.
    Json onbekend = voorbeeldNet().toJson();
    onbekend["extra"] = 0;
    std::string diep = onbekend.dump();
    diep.replace(diep.find("\"extra\":0") + 8, 1, std::string(100000, '[') + std::string(100000, ']'));
    std::string groot = voorbeeldNet().toJson().dump();
    groot.replace(groot.find("\"stroomA\":160.0") + 10, 5, "1e309");
    const std::string map = std::filesystem::temp_directory_path().string();
    const std::vector<std::pair<std::vector<std::string>, std::string>> benoemd = {
        {{"network"}, "nested deeper than 512 levels at line 1, column "},
        {{"network"}, "number too large (1e309) at line 1, column "},
        {{"network", map}, "cannot read " + map + ": Is a directory"},
    };
    const std::string teksten[] = {diep, groot, ""};
    for (std::size_t i = 0; i < benoemd.size(); ++i) {
        const Uitvoer u = draai(benoemd[i].first, teksten[i]);
        EXPECT_EQ(u.status, 2) << benoemd[i].second;
        EXPECT_EQ(u.uit, "");
        EXPECT_NE(u.fout.find(benoemd[i].second), std::string::npos) << u.fout.substr(0, 200);
        EXPECT_EQ(u.fout.find('\n'), u.fout.size() - 1) << u.fout.substr(0, 200);
    }
}

// Ids are unique; when stored data repeats one, the first section holds it: the later ones are not
// calculated, are no parent, and each is named on stderr. The status stays 0.
TEST_F(NetworkCommand, BijGedeeldeIdsTeltDeEersteEnWordenDeAnderenGemeld) {
    KabelBoom boom = voorbeeldNet();
    boom.nodes.push_back(
        sectie("2", "Tweede verdeler", std::string("1"), Invoer{}.copyWith({.stroomA = 10})));
    boom.nodes.push_back(sectie("1", "Tweede hoofdkabel", std::nullopt));
    const Uitvoer u = draai({"network"}, boom.toJson().dump());
    ASSERT_EQ(u.status, 0) << u.fout;
    const Json nodes = Json::parse(u.uit)["nodes"];
    ASSERT_EQ(nodes.size(), 6u);
    for (std::size_t i : {0u, 1u, 2u, 3u}) {
        EXPECT_FALSE(nodes[i]["resultaten"].is_null()) << i;
    }
    for (std::size_t i : {4u, 5u}) {
        EXPECT_TRUE(nodes[i]["upstreamMohm"].is_null()) << i;
        EXPECT_TRUE(nodes[i]["resultaten"].is_null()) << i;
    }
    // The child of "2" hangs under the first section with that id: its result is the one of the
    // original network.
    const Json alleen = Json::parse(draai({"network"}, voorbeeldNet().toJson().dump()).uit)["nodes"];
    EXPECT_EQ(nodes[2], alleen[2]);
    EXPECT_EQ(regels(u.fout),
              (std::vector<std::string>{
                  "veltrano-cli: note: section 4 has the id \"2\" of section 1 and is not calculated",
                  "veltrano-cli: note: section 5 has the id \"1\" of section 0 and is not calculated"}));
}

TEST_F(NetworkCommand, EenSectieZonderBestaandeOuderHeeftGeenBovenstroomEnGeenResultaat) {
    KabelBoom boom = voorbeeldNet();
    boom.nodes.push_back(sectie("5", "Wees", std::string("0")));
    const Uitvoer u = draai({"network"}, boom.toJson().dump());
    ASSERT_EQ(u.status, 0) << u.fout;
    const Json document = Json::parse(u.uit);
    const Json& nodes = document["nodes"];
    ASSERT_EQ(nodes.size(), 5u);
    EXPECT_NEAR(nodes[0]["upstreamMohm"].get<double>(), 51.2, 1e-9);
    EXPECT_TRUE(nodes[4]["upstreamMohm"].is_null());
    EXPECT_TRUE(nodes[4]["resultaten"].is_null());
}

// What is wrong with a document is named with the file it came from, as for the other commands; a
// network without its list of sections is not a network.
TEST_F(NetworkCommand, EenFoutNoemtHetBestand) {
    Json zonderNodes = voorbeeldNet().toJson();
    zonderNodes.erase("nodes");
    Json nodesNull = voorbeeldNet().toJson();
    nodesNull["nodes"] = nullptr;
    Json nodesObject = voorbeeldNet().toJson();
    nodesObject["nodes"] = Json::object();
    Json zonderId = voorbeeldNet().toJson();
    zonderId.erase("id");
    Json slechteSectie = voorbeeldNet().toJson();
    slechteSectie["nodes"][2]["invoer"]["legging"] = "x9";
    struct Geval {
        Json document;
        std::string reden;
    };
    const Geval gevallen[] = {
        {zonderNodes, "the network cannot be read: key \"nodes\" is missing"},
        {nodesNull, "the network cannot be read: key \"nodes\" must be a list"},
        {nodesObject, "the network cannot be read: key \"nodes\" must be a list"},
        {zonderId, "the network cannot be read: key \"id\" is missing"},
        {slechteSectie,
         "the network cannot be read: in \"nodes\" element 2: in \"invoer\": key \"legging\" has no "
         "value named \"x9\""},
        {Json::array(), "the network cannot be read: the network must be a JSON object"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.reden);
        const TijdelijkBestand bestand(g.document.dump());
        const Uitvoer uitBestand = draai({"network", bestand.pad()});
        EXPECT_EQ(uitBestand.status, 2);
        EXPECT_EQ(uitBestand.uit, "");
        EXPECT_EQ(uitBestand.fout, "veltrano-cli: " + bestand.pad() + ": " + g.reden + "\n");
        const Uitvoer uitInvoer = draai({"network"}, g.document.dump());
        EXPECT_EQ(uitInvoer.fout, "veltrano-cli: standard input: " + g.reden + "\n");
    }
    // An empty list is a network without sections.
    Json leeg = voorbeeldNet().toJson();
    leeg["nodes"] = Json::array();
    const Uitvoer u = draai({"network"}, leeg.dump());
    EXPECT_EQ(u.status, 0) << u.fout;
    EXPECT_EQ(Json::parse(u.uit)["nodes"], Json::array());
}

// A section that is its own ancestor, or hangs below such a loop, is reached from no root: it is not
// calculated, and each is named on stderr in the network's order, among the duplicates. A section
// below a missing parent is not calculated either, but has no fault of its own to note.
TEST_F(NetworkCommand, SectiesInEenLusVanOudersWordenGemeld) {
    KabelBoom boom = voorbeeldNet();
    boom.nodes.push_back(sectie("10", "Lus A", std::string("11")));         // 4
    boom.nodes.push_back(sectie("11", "Lus B", std::string("10")));         // 5
    boom.nodes.push_back(sectie("12", "Onder de lus", std::string("11")));  // 6
    boom.nodes.push_back(sectie("2", "Dubbel", std::string("1")));          // 7: a duplicate
    boom.nodes.push_back(sectie("13", "Eigen ouder", std::string("13")));   // 8
    boom.nodes.push_back(sectie("14", "Wees", std::string("99")));          // 9: an orphan
    boom.nodes.push_back(sectie("15", "Onder de wees", std::string("14"))); // 10
    const Uitvoer u = draai({"network"}, boom.toJson().dump());
    ASSERT_EQ(u.status, 0) << u.fout;
    const Json nodes = Json::parse(u.uit)["nodes"];
    ASSERT_EQ(nodes.size(), 11u);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]["resultaten"].is_null(), i >= 4) << i;
    }
    EXPECT_EQ(regels(u.fout),
              (std::vector<std::string>{
                  "veltrano-cli: note: section 4 hangs in a loop of parents and is not calculated",
                  "veltrano-cli: note: section 5 hangs in a loop of parents and is not calculated",
                  "veltrano-cli: note: section 6 hangs in a loop of parents and is not calculated",
                  "veltrano-cli: note: section 7 has the id \"2\" of section 1 and is not calculated",
                  "veltrano-cli: note: section 8 hangs in a loop of parents and is not calculated"}));
}

// With the custom cables of --catalog a network gives, section for section, the figures the
// application gives when its catalogue holds those cables; without them, the sections that need
// them find no cable. An element that is no cable is skipped with a note.
TEST_F(NetworkCommand, MetEigenKabelsDezelfdeUitkomstAlsDeApplicatie) {
    auto eprKabel = [](double doorsnede, double izC) {
        KabelSpec k;
        k.naam = "EPR " + std::to_string(static_cast<int>(doorsnede)) + " mm²";
        k.doorsnedemm2 = doorsnede;
        k.aantalAders = 5;
        k.geleider = Geleidermateriaal::koper;
        k.isolatie = Isolatiemateriaal::epr;
        k.buitendiameter = 10 + doorsnede / 4;
        k.rAcPerKm20C = 18.1 / doorsnede;
        k.xAcPerKm = 0.08;
        k.izC = izC;
        k.izE = izC * 1.2;
        return k;
    };
    const std::vector<KabelSpec> kabels{eprKabel(16, 80), eprKabel(50, 160), eprKabel(120, 290)};
    KabelBoom boom = voorbeeldNet();
    const Invoer epr = Invoer{}.copyWith({.isolatie = Isolatiemateriaal::epr});
    boom.nodes[0].invoer = epr.copyWith({.stroomA = 160, .lengteM = 40});
    boom.nodes[1].invoer = epr.copyWith({.stroomA = 63, .lengteM = 30});
    Json catalogus = Json::array({Json("geen kabel")});
    for (const KabelSpec& k : kabels)
        catalogus.push_back(k.toJson());
    const TijdelijkBestand catalogusBestand(catalogus.dump());

    // The application: its custom cables in the catalogue, the network loaded from its store.
    GeheugenOpslag opslag;
    CustomCatalogusProvider eigen(opslag);
    eigen.importeer(kabels);
    opslag.schrijf(BoomProvider::oudeSleutel, boom.toJson().dump());
    BoomProvider app(opslag, eigen.catalogus());
    app.laad();
    app.open(boom.id);
    app.herberekenAlles();

    const Uitvoer u = draai({"network", "--catalog", catalogusBestand.pad()}, boom.toJson().dump());
    ASSERT_EQ(u.status, 0) << u.fout;
    EXPECT_EQ(u.fout, "veltrano-cli: note: catalog element 0 skipped: a cable must be a JSON object\n");
    const Json nodes = Json::parse(u.uit)["nodes"];
    ASSERT_EQ(nodes.size(), app.boom()->nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& resultaten = app.boom()->nodes[i].resultaten;
        ASSERT_TRUE(resultaten);
        EXPECT_EQ(nodes[i]["resultaten"], cli::resultaatNaarJson(*resultaten));
        EXPECT_EQ(nodes[i]["upstreamMohm"], Json(*app.upstreamMohm(app.boom()->nodes[i].id)));
    }
    for (std::size_t i : {0u, 1u})
        EXPECT_EQ(nodes[i]["resultaten"]["kabel"]["isolatie"], "epr") << "a custom cable was chosen";

    const Json zonder = Json::parse(draai({"network"}, boom.toJson().dump()).uit)["nodes"];
    EXPECT_TRUE(zonder[0]["resultaten"]["kabel"].is_null());
    EXPECT_EQ(zonder[3], nodes[3]) << "a section without custom cables is as before";
}

// The three-level example: the voltage drop added up from the source, and every outcome of the
// selectivity screening with the parent MCB's tripping current where it limits.
TEST_F(NetworkCommand, ChecksOfTheNetworkAsAWhole) {
    const Uitvoer u = draai({"network"}, veltrano::test::drieNiveausNet().toJson().dump());
    ASSERT_EQ(u.status, 0) << u.fout;
    const Json nodes = Json::parse(u.uit)["nodes"];
    ASSERT_EQ(nodes.size(), 7u);
    auto deltaU = [&](std::size_t i) { return nodes[i]["resultaten"]["deltaUPct"].get<double>(); };
    // Hoofdkabel; Verdeler and Onderverdeler below it; Groep 1, Laadpaal below Verdeler; Motor,
    // Verlichting below Onderverdeler.
    const double verwacht[] = {deltaU(0),
                               deltaU(0) + deltaU(1),
                               deltaU(0) + deltaU(1) + deltaU(2),
                               deltaU(0) + deltaU(1) + deltaU(3),
                               deltaU(0) + deltaU(4),
                               deltaU(0) + deltaU(4) + deltaU(5),
                               deltaU(0) + deltaU(4) + deltaU(6)};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(nodes[i]["deltaUTotaalPct"].get<double>(), verwacht[i]) << i;

    // Groep 1 (B 16 A) under an MCB C 63 A, which trips instantly from 10 × 63 A: the fault current at
    // Groep 1's origin is well beyond that.
    EXPECT_GT(nodes[2]["resultaten"]["ik3fBronA"].get<double>(), 630);
    EXPECT_TRUE(nodes[0]["selectiviteit"].is_null());
    const std::vector<Json> selectiviteit = {
        {{"uitkomst", "nietBepaald"}, {"grensA", nullptr}, {"reden", "fabrikantgegevens"}},
        {{"uitkomst", "selectiefTot"}, {"grensA", 630.0}, {"reden", nullptr}},
        {{"uitkomst", "nietBepaald"}, {"grensA", nullptr}, {"reden", "geenNominaleStroom"}},
        {{"uitkomst", "selectief"}, {"grensA", nullptr}, {"reden", nullptr}},
        {{"uitkomst", "nietSelectief"}, {"grensA", nullptr}, {"reden", nullptr}},
        {{"uitkomst", "geenBeveiliging"}, {"grensA", nullptr}, {"reden", nullptr}},
    };
    for (std::size_t i = 1; i < 7; ++i)
        EXPECT_EQ(nodes[i]["selectiviteit"].dump(), selectiviteit[i - 1].dump()) << i;
    // The keys in their order, as written straight as text.
    EXPECT_NE(u.uit.find("\"selectiviteit\": {\n        \"uitkomst\": \"selectiefTot\",\n        \"grensA\": "
                         "630.0,\n        \"reden\": null\n      }"),
              std::string::npos);
    EXPECT_EQ(draai({"network", "--format", "json"}, veltrano::test::drieNiveausNet().toJson().dump()).uit,
              u.uit);
}

// The cable schedule as CSV: a header in the language asked for, one row per section in tree order,
// the numbers as the JSON output has them and an empty cell where a value is absent.
TEST_F(NetworkCommand, ScheduleAsCsv) {
    KabelBoom boom = veltrano::test::drieNiveausNet();
    // Laadpaal's input cannot be calculated: no result, and empty cells for its figures.
    boom.nodes[3].invoer = boom.nodes[3].invoer.copyWith({.stroomA = 5000});
    const std::string tekst = boom.toJson().dump();
    const Json nodes = Json::parse(draai({"network"}, tekst).uit)["nodes"];
    const Uitvoer u = draai({"network", "--format", "csv", "--lang", "en"}, tekst);
    ASSERT_EQ(u.status, 0) << u.fout;
    std::vector<std::vector<std::string>> rijen;
    std::size_t begin = 0;
    while (begin < u.uit.size()) {
        const std::size_t eind = u.uit.find("\r\n", begin);
        ASSERT_NE(eind, std::string::npos);
        std::vector<std::string> cellen;
        std::stringstream rij(u.uit.substr(begin, eind - begin));
        for (std::string c; std::getline(rij, c, ',');)
            cellen.push_back(c);
        if (u.uit[eind - 1] == ',') cellen.emplace_back();
        rijen.push_back(cellen);
        begin = eind + 2;
    }
    ASSERT_EQ(rijen.size(), 8u) << u.uit;
    EXPECT_EQ(rijen[0],
              (std::vector<std::string>{"Name", "Fed from", "Cable", "L (m)", "I_b (A)", "I_z per cable (A)",
                                        "ΔU (%)", "ΔU from the source (%)", "I_k3f origin (A)",
                                        "I_k1f end (A)", "Device", "Selectivity", "Verdict"}));
    const char* namen[] = {"Hoofdkabel",    "Verdeler", "Groep 1",    "Laadpaal",
                           "Onderverdeler", "Motor",    "Verlichting"};
    const char* ouders[] = {"",           "Hoofdkabel",    "Verdeler",     "Verdeler",
                            "Hoofdkabel", "Onderverdeler", "Onderverdeler"};
    const char* beveiliging[] = {"gG 250 A", "C 63 A", "B 16 A", "I_a 300 A", "gG 100 A", "gG 63 A", ""};
    const char* selectiviteit[] = {"",
                                   "not determined: needs manufacturers' data (I²t)",
                                   "selective up to 0.6 kA",
                                   "not determined (no rated current)",
                                   "selective",
                                   "not selective (overload)",
                                   "no protective device given"};
    auto getal = [](const Json& w) { return w.is_null() ? std::string() : w.dump(); };
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(namen[i]);
        const auto& rij = rijen[i + 1];
        ASSERT_EQ(rij.size(), 13u);
        const Json& r = nodes[i]["resultaten"];
        EXPECT_EQ(rij[0], namen[i]);
        EXPECT_EQ(rij[1], ouders[i]);
        const std::string kabel = r["kabel"].is_null() ? "" : r["kabel"]["naam"].get<std::string>();
        EXPECT_EQ(rij[2], r["nParallel"] >= 2 ? r["nParallel"].dump() + " × " + kabel : kabel);
        EXPECT_EQ(rij[3], Json(boom.nodes[i].invoer.lengteM).dump());
        EXPECT_EQ(rij[4], Json(boom.nodes[i].invoer.stroomA).dump());
        EXPECT_EQ(rij[5], r["kabel"].is_null() ? "" : getal(r["iz"]));
        EXPECT_EQ(rij[6], r["kabel"].is_null() ? "" : getal(r["deltaUPct"]));
        EXPECT_EQ(rij[7], getal(nodes[i]["deltaUTotaalPct"]));
        EXPECT_EQ(rij[8], getal(r.is_null() ? Json() : r["ik3fBronA"]));
        EXPECT_EQ(rij[9], getal(r.is_null() ? Json() : r["ik1fEindA"]));
        EXPECT_EQ(rij[10], beveiliging[i]);
        EXPECT_EQ(rij[11], selectiviteit[i]);
        EXPECT_EQ(rij[12], r.is_null() ? "" : r["voldoet"].get<bool>() ? "PASSES" : "FAILS");
    }
    EXPECT_TRUE(nodes[3]["resultaten"].is_null() || nodes[3]["resultaten"]["kabel"].is_null());

    // For a spreadsheet set to Dutch: a byte order mark, semicolons and decimal commas.
    const Uitvoer nl = draai({"network", "--format", "csv", "--csv-locale", "nl"}, tekst);
    ASSERT_EQ(nl.status, 0);
    EXPECT_TRUE(nl.uit.starts_with("\xEF\xBB\xBFNaam;Gevoed uit;Kabel;L (m);I_b (A);I_z per kabel (A);ΔU (%);"
                                   "ΔU vanaf de bron (%);I_k3f begin (A);I_k1f eind (A);Beveiliging;"
                                   "Selectiviteit;Oordeel\r\nHoofdkabel;;"))
        << nl.uit.substr(0, 300);
    EXPECT_NE(nl.uit.find(";40,0;160,0;"), std::string::npos);
}

// The network report: the text the core makes of this recalculation, in the language and with the
// date asked for.
TEST_F(NetworkCommand, NetworkReport) {
    const KabelBoom boom = veltrano::test::drieNiveausNet();
    const BoomIndex index(boom.nodes);
    const auto berekend = herberekenAlles(boom, index, standaardCatalogus());
    const LokaleTijd moment = std::chrono::local_days{std::chrono::year{2025} / 3 / 8} +
                              std::chrono::hours{14} + std::chrono::minutes{5};
    for (const char* taal : {"nl", "en"}) {
        const Uitvoer u = draai({"network", "--format", "report", "--lang", taal, "--at", "2025-03-08T14:05"},
                                boom.toJson().dump());
        ASSERT_EQ(u.status, 0) << u.fout;
        EXPECT_EQ(u.uit,
                  netwerkRapport(boom, resultatenVan(berekend), AppLocalizations(taal), moment).tekst());
    }
    const Uitvoer nl =
        draai({"network", "--format", "report", "--at", "2025-03-08T14:05"}, boom.toJson().dump());
    EXPECT_TRUE(nl.uit.starts_with("KABELNET RAPPORT\nKabelnet                : Hal 3\n"))
        << nl.uit.substr(0, 200);
    EXPECT_NE(nl.uit.find("\nDatum                   : 08-03-2025  14:05\n"), std::string::npos);
    EXPECT_NE(nl.uit.find(
                  "\n  • Selectiviteit met Onderverdeler: niet selectief (overbelasting)  (I_n 63 A / 100 A, "
                  "I_k3f "),
              std::string::npos);
    EXPECT_EQ(draai({"network", "--format", "pdf"}, boom.toJson().dump()).status, 2);
}
