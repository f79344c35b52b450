// The limits of the readers: an input that is merely large (a huge line, cell, object, file or name)
// ends with a clear usage error naming where, or with a note, never with all memory or time taken.

#include "berekening/ontwerper.h"
#include "cli_test_hulp.h"
#include "data/catalogus.h"
#include "invoer_lezer.h"
#include "models/kabel_boom.h"
#include "models/project_bestand.h"
#include "resultaat_json.h"
#include "util/json_tekst.h"
#include "util/naam_lengte.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace veltrano;
using namespace veltrano::cli::test;

namespace {

const std::string kInvoer = Invoer{}.toJson().dump();

std::string ndjsonRegel(const Invoer& i) {
    return cli::resultaatNaarJson(KabelOntwerper(i, standaardCatalogus()).bereken()).dump() + "\n";
}

// The line of a circuit of a cable schedule with a naam column.
std::string ndjsonRegel(const Invoer& i, const std::string& naam) {
    Json r = cli::resultaatNaarJson(KabelOntwerper(i, standaardCatalogus()).bereken());
    r["naam"] = naam;
    return r.dump() + "\n";
}

// An object with n keys beyond those of the default input.
std::string metSleutels(std::size_t n) {
    std::string t = kInvoer;
    t.pop_back();
    for (std::size_t i = 0; i < n; ++i)
        t += ",\"extra" + std::to_string(i) + "\":0";
    return t + "}";
}

KabelBoom netwerk(const std::vector<std::string>& namen) {
    KabelBoom boom;
    boom.id = "1";
    boom.naam = "Net";
    for (std::size_t i = 0; i < namen.size(); ++i) {
        LeidingNode n;
        n.id = std::to_string(i + 1);
        n.naam = namen[i];
        boom.nodes.push_back(n);
    }
    return boom;
}

Project project(const std::string& naam, const std::vector<std::string>& berekeningen) {
    Project p;
    p.id = "1";
    p.naam = naam;
    for (const std::string& b : berekeningen) {
        OpgeslaanBerekening o;
        o.id = std::to_string(p.berekeningen.size() + 1);
        o.naam = b;
        o.invoerData = Invoer{}.toJson();
        p.berekeningen.push_back(o);
    }
    return p;
}

void verwachtGebruiksfout(const Uitvoer& u, const std::string& melding) {
    EXPECT_EQ(u.status, 2);
    EXPECT_NE(u.fout.find(melding), std::string::npos) << u.fout.substr(0, 300);
    EXPECT_EQ(u.fout.find('\n'), u.fout.size() - 1) << "one line: " << u.fout.substr(0, 300);
    EXPECT_LT(u.fout.size(), 300u);
}

} // namespace

class Grenzen : public CliTest {};

// A line, a CSV row or a cell past the limit stops the run with the line or row it is in; what was
// calculated before it stays written.
TEST_F(Grenzen, EenTeLangeRegelOfRijNoemtWaar) {
    const std::string lang(cli::kMaxRegelBytes + 1, 'x');
    const std::string net(cli::kMaxRegelBytes - 2, ' '); // with "{}" exactly at the limit
    struct Geval {
        const char* naam;
        std::vector<std::string> argumenten;
        std::string invoer;
        std::string uit;
        std::string melding;
    };
    const Geval gevallen[] = {
        {"ndjson",
         {"calc", "--format", "ndjson", "--input-format", "ndjson"},
         kInvoer + "\n\n{\"naam\": \"" + lang + "\"}\n" + kInvoer + "\n",
         ndjsonRegel(Invoer{}),
         "standard input: line 3 is longer than 1 MiB"},
        {"ndjson, de laatste regel zonder regeleinde",
         {"calc", "--format", "ndjson", "--input-format", "ndjson"},
         kInvoer + "\n" + lang,
         ndjsonRegel(Invoer{}),
         "standard input: line 2 is longer than 1 MiB"},
        {"herkend als ndjson",
         {"calc", "--format", "ndjson"},
         kInvoer + "\n" + kInvoer + "\n" + lang + "\n",
         ndjsonRegel(Invoer{}) + ndjsonRegel(Invoer{}),
         "line 3 is longer than 1 MiB"},
        {"csv-rij op een regel",
         {"calc", "--format", "ndjson", "--input-format", "csv"},
         "naam,stroomA\r\nA,32\r\n\r\n" + lang + ",1\r\nB,32\r\n",
         ndjsonRegel(Invoer{}, "A"),
         "standard input: row 4 is longer than 1 MiB"},
        // A quoted cell that spans lines, each short, counts as one row.
        {"csv-cel over regels",
         {"calc", "--format", "ndjson", "--input-format", "csv"},
         [] {
             std::string t = "naam,stroomA\r\nA,32\r\n\"";
             for (int i = 0; i < 20; ++i)
                 t += std::string(cli::kMaxRegelBytes / 16, 'y') + "\n";
             return t + "\",32\r\n";
         }(),
         ndjsonRegel(Invoer{}, "A"),
         "standard input: row 3 is longer than 1 MiB"},
        {"csv-kop",
         {"calc", "--format", "ndjson", "--input-format", "csv"},
         lang + "\r\n",
         "",
         "standard input: row 1 is longer than 1 MiB"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Uitvoer u = draai(g.argumenten, g.invoer);
        verwachtGebruiksfout(u, g.melding);
        EXPECT_EQ(u.uit, g.uit);
    }

    // Up to the limit a line is read.
    const Uitvoer opDeGrens =
        draai({"calc", "--format", "ndjson", "--input-format", "ndjson"}, kInvoer + "\n{}" + net + "\n");
    EXPECT_EQ(opDeGrens.status, 1) << opDeGrens.fout;
    EXPECT_EQ(regels(opDeGrens.uit).size(), 2u);
}

// An input read whole (one JSON text: a calc object, a network, a project, a catalog) is refused
// past its limit before it is read; one that cannot be JSON from its first character is refused at
// once, so /dev/zero ends too.
TEST_F(Grenzen, EenTeGrootBestandWordtGeweigerd) {
    TijdelijkBestand groot("");
    std::filesystem::resize_file(groot.pad(), cli::kMaxGeheelBytes + 1); // sparse: no disk taken
    TijdelijkBestand invoer(kInvoer);
    struct Geval {
        std::vector<std::string> argumenten;
        std::string melding;
    };
    const std::string teGroot = groot.pad() + " is larger than 256 MiB, the most that is read at once";
    std::vector<Geval> gevallen{
        {{"calc", "--input-format", "json", groot.pad()}, teGroot},
        {{"network", groot.pad()}, teGroot},
        {{"project", groot.pad()}, teGroot},
        {{"calc", "--catalog", groot.pad(), invoer.pad()}, teGroot},
    };
    if (std::filesystem::exists("/dev/zero")) {
        gevallen.push_back({{"calc", "/dev/zero"}, "/dev/zero is not JSON: NUL byte at line 1, column 1"});
        gevallen.push_back({{"network", "/dev/zero"}, "/dev/zero is not JSON: NUL byte at line 1, column 1"});
        gevallen.push_back(
            {{"calc", "--input-format", "ndjson", "/dev/zero"}, "/dev/zero: line 1 is longer"});
        gevallen.push_back({{"calc", "--input-format", "csv", "/dev/zero"}, "/dev/zero: row 1 is longer"});
        gevallen.push_back({{"calc", "--catalog", "/dev/zero", invoer.pad()}, "/dev/zero is not JSON"});
    }
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.argumenten.front() + " " + g.argumenten[1]);
        const Uitvoer u = draai(g.argumenten);
        verwachtGebruiksfout(u, g.melding);
        EXPECT_EQ(u.uit, "");
    }
}

// An object of more keys than a record can have is refused with where it starts, wherever the
// reader meets it; up to the limit it is read (the unknown keys ignored).
TEST_F(Grenzen, EenObjectMetTeVeelSleutels) {
    const std::string teVeel = metSleutels(json::kMaxSleutels);
    const std::string melding = "more than 10000 keys in one object at ";
    TijdelijkBestand catalogus("[" + teVeel + "]");
    KabelBoom boom = netwerk({"A"});
    std::string netwerkTekst = boom.toJson().dump();
    const std::size_t invoerPlek = netwerkTekst.find("{\"systeem\"");
    netwerkTekst.replace(invoerPlek, kInvoer.size(), teVeel);
    struct Geval {
        std::vector<std::string> argumenten;
        std::string invoer;
        std::string melding;
    };
    const Geval gevallen[] = {
        {{"calc"}, teVeel, "standard input cannot be read: " + melding + "line 1, column 1"},
        {{"calc"}, "[\n" + kInvoer + ",\n  " + teVeel + "]", melding + "line 3, column 3"},
        {{"calc", "--format", "ndjson", "--input-format", "ndjson"}, kInvoer + "\n" + teVeel + "\n", ""},
        {{"calc", "--catalog", catalogus.pad()},
         kInvoer,
         catalogus.pad() + " cannot be read: " + melding + "line 1, column 2"},
        {{"network"}, netwerkTekst, melding + "line 1, column " + std::to_string(invoerPlek + 1)},
        {{"project"},
         "{\"formaat\":\"veltrano-project\",\"versie\":1,\"project\":" + teVeel + "}",
         melding + "line 1, column 52"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.argumenten.back());
        const Uitvoer u = draai(g.argumenten, g.invoer);
        if (g.melding.empty()) {
            // NDJSON: that line alone is an error entry.
            EXPECT_EQ(u.status, 1);
            const auto lijnen = regels(u.uit);
            ASSERT_EQ(lijnen.size(), 2u);
            EXPECT_NE(lijnen[1].find(melding + "line 2, column 1"), std::string::npos) << lijnen[1];
            continue;
        }
        verwachtGebruiksfout(u, g.melding);
    }
    const Uitvoer opDeGrens =
        draai({"calc", "--format", "ndjson"}, metSleutels(json::kMaxSleutels - Invoer{}.toJson().size()));
    EXPECT_EQ(opDeGrens.status, 0) << opDeGrens.fout.substr(0, 200);
    EXPECT_EQ(opDeGrens.uit, ndjsonRegel(Invoer{}));
}

// A name longer than a name may be is cut to its first 200 characters, with a note naming where it
// was; shorter names pass untouched and without a note.
TEST_F(Grenzen, EenTeLangeNaamWordtIngekortMetEenNotitie) {
    const std::string lang = std::string(kMaxNaamTekens - 1, 'a') + "é" + std::string(5000, 'z');
    const std::string kort = std::string(kMaxNaamTekens - 1, 'a') + "é";
    const std::string note = " the name is longer than 200 characters; its first 200 are kept";

    // A schedule: the name column in CSV output.
    const Uitvoer csv = draai({"calc", "--input-format", "csv", "--format", "csv"},
                              "naam,stroomA\n" + kort + ",32\n" + lang + ",32\n");
    EXPECT_EQ(csv.status, 0);
    const auto rijen = regels(csv.uit);
    ASSERT_EQ(rijen.size(), 3u);
    EXPECT_EQ(rijen[1].substr(0, kort.size() + 1), kort + ",");
    EXPECT_EQ(rijen[2].substr(0, kort.size() + 1), kort + ",");
    EXPECT_EQ(csv.fout, "veltrano-cli: note: row 3:" + note + "\n");

    // A network: the sections' names in the output.
    const Uitvoer net = draai({"network"}, netwerk({"kort", lang, kort}).toJson().dump());
    EXPECT_EQ(net.status, 0);
    const Json nodes = Json::parse(net.uit)["nodes"];
    EXPECT_EQ(nodes[0]["naam"], "kort");
    EXPECT_EQ(nodes[1]["naam"], kort);
    EXPECT_EQ(nodes[2]["naam"], kort);
    EXPECT_EQ(net.fout, "veltrano-cli: note: section 1:" + note + "\n");

    // A project: its own name and its calculations' in the report.
    const Uitvoer pr = draai({"project", "--at", "2025-03-08T14:05"},
                             projectBestandTekst(project(lang, {"kort", kort, lang})));
    EXPECT_EQ(pr.status, 0);
    EXPECT_EQ(pr.uit.find(std::string(kMaxNaamTekens, 'z')), std::string::npos) << "not cut";
    EXPECT_NE(pr.uit.find("Project   : " + kort + "\n"), std::string::npos);
    EXPECT_NE(pr.uit.find("\n3. " + kort + "\n"), std::string::npos);
    EXPECT_EQ(pr.fout, "veltrano-cli: note: the project:" + note +
                           "\nveltrano-cli: note: calculation 3:" + note + "\n");

    // A catalog: the cable's name in the result.
    KabelSpec kabel = *standaardCatalogus().zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 4, 5});
    kabel.naam = lang;
    TijdelijkBestand catalogus(Json::array({kabel.toJson()}).dump());
    const Uitvoer k = draai({"calc", "--catalog", catalogus.pad()}, kInvoer);
    EXPECT_EQ(k.status, 0);
    EXPECT_EQ(Json::parse(k.uit)["kabel"]["naam"], kort);
    EXPECT_EQ(k.fout, "veltrano-cli: note: catalog element 0:" + note + "\n");
}
