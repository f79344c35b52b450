// Input that is not UTF-8: refused per row, element or line with its place, the rest still used;
// --encoding windows-1252 reads a file saved in that encoding; no output ever holds invalid UTF-8.

#include "berekening/ontwerper.h"
#include "berekening/project_rapport.h"
#include "cli_test_hulp.h"
#include "data/catalogus.h"
#include "models/invoer.h"
#include "models/kabel_boom.h"
#include "models/project_bestand.h"
#include "resultaat_json.h"
#include "util/tekst_codering.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace veltrano;
using namespace veltrano::cli::test;

namespace {

constexpr const char* kHint = "; a file in Windows-1252 is read with --encoding windows-1252";

// A UTF-8 text as Windows-1252 saves it (for the few characters the tests use).
std::string alsWindows1252(std::string t) {
    for (const auto& [utf8, byte] : {std::pair{"°", "\xB0"}, std::pair{"€", "\x80"}, std::pair{"–", "\x96"},
                                     std::pair{"é", "\xE9"}, std::pair{"×", "\xD7"}}) {
        for (std::size_t p; (p = t.find(utf8)) != std::string::npos;)
            t.replace(p, std::string_view(utf8).size(), byte);
    }
    return t;
}

Json resultaat(const Invoer& i) {
    return cli::resultaatNaarJson(KabelOntwerper(i, standaardCatalogus()).bereken());
}

// The position of the first byte of `naald` in the line of `tekst` that holds it, as a column.
std::size_t kolomVan(const std::string& tekst, const std::string& naald) {
    const std::size_t p = tekst.find(naald);
    const std::size_t regel = tekst.rfind('\n', p);
    return p - (regel == std::string::npos ? 0 : regel + 1) + 1;
}

// The line of the byte at `positie`, counted from 1.
std::size_t regelVan(const std::string& tekst, std::size_t positie) {
    return static_cast<std::size_t>(
               std::count(tekst.begin(), tekst.begin() + static_cast<std::ptrdiff_t>(positie), '\n')) +
           1;
}

// Inserts the byte 0xB0 into `tekst` after the first `na` that follows `vanaf`, and returns its place
// as the commands name it (all text before it on its line is ASCII).
std::string zetSlechteByte(std::string& tekst, const std::string& vanaf, const std::string& na) {
    const std::size_t p = tekst.find(na, tekst.find(vanaf)) + na.size();
    tekst.insert(p, "\xB0");
    const std::size_t regelBegin = tekst.rfind('\n', p);
    return "line " + std::to_string(regelVan(tekst, p)) + ", column " +
           std::to_string(p - (regelBegin == std::string::npos ? 0 : regelBegin + 1) + 1) +
           ": not valid UTF-8 (byte 0xB0)" + kHint;
}

bool welGevormd(const std::string& t) {
    return ongeldigeUtf8(t) == std::string::npos;
}

} // namespace

class Codering : public CliTest {};

// A schedule with bad bytes: each row that holds one is refused naming its row and column, the other
// rows are calculated, a refused row keeps its name with the bad bytes replaced, and no format
// writes a bad byte.
TEST_F(Codering, KabelstaatWeigertDeRijMetOngeldigeUtf8) {
    const std::string schema = "naam,stroomA,legging\n"
                               "A,40,e\n"
                               "Keuken 20\xB0"
                               "C,16,\n"
                               "B,16,c\xE9\n"
                               "C,16,e,\xFF\n";
    const std::string a = "A";
    const Json goed = resultaat(Invoer{}.copyWith({.stroomA = 40, .legging = Leggingswijze::e}));
    const std::string fout3 = "row 3: column \"naam\": not valid UTF-8 (byte 0xB0)" + std::string(kHint);
    const std::string fout4 = "row 4: column \"legging\": not valid UTF-8 (byte 0xE9)" + std::string(kHint);
    const std::string fout5 = "row 5: cell 4: not valid UTF-8 (byte 0xFF)" + std::string(kHint);
    auto metNaam = [](Json j, const std::string& naam) {
        j["naam"] = naam;
        return j;
    };
    const Uitvoer ndjson = draai({"calc", "--input-format", "csv", "--format", "ndjson"}, schema);
    EXPECT_EQ(ndjson.status, 1);
    EXPECT_EQ(ndjson.fout, "");
    EXPECT_EQ(ndjson.uit, metNaam(goed, "A").dump() + "\n" +
                              metNaam(Json{{"error", fout3}}, "Keuken 20\uFFFDC").dump() + "\n" +
                              metNaam(Json{{"error", fout4}}, "B").dump() + "\n" +
                              metNaam(Json{{"error", fout5}}, "C").dump() + "\n");
    for (const char* formaat : {"json", "csv", "report"}) {
        SCOPED_TRACE(formaat);
        const Uitvoer u = draai({"calc", "--input-format", "csv", "--format", formaat}, schema);
        EXPECT_EQ(u.status, 1);
        EXPECT_TRUE(welGevormd(u.uit));
        EXPECT_NE(u.uit.find("row 4: column "), std::string::npos);
        EXPECT_NE(u.uit.find("Keuken 20\uFFFDC"), std::string::npos);
    }
    const Uitvoer kop = draai({"calc", "--input-format", "csv"}, "naam;stroomA;l\xE9ngte\n");
    EXPECT_EQ(kop.status, 2);
    EXPECT_EQ(kop.uit, "");
    EXPECT_EQ(kop.fout,
              "veltrano-cli: standard input: column 3 of the header row is not valid UTF-8 (byte 0xE9)" +
                  std::string(kHint) + "; the header row was read with the semicolon as separator\n");
}

// --encoding windows-1252 reads what a legacy spreadsheet saved exactly as the same text in UTF-8, in
// every input form, from standard input and from a file.
TEST_F(Codering, Windows1252LeestAlsDezelfdeTekstInUtf8) {
    const std::string regel = Invoer{}.toJson().dump();
    const std::string metLegging = Invoer{}.copyWith({.stroomA = 25}).toJson().dump();
    std::string foutLegging = regel;
    foutLegging.replace(foutLegging.find("\"legging\":\"c\""), 13, "\"legging\":\"c°\"");
    struct Geval {
        const char* naam;
        std::vector<std::string> argumenten;
        std::string utf8;
    };
    const Geval gevallen[] = {
        {"CSV",
         {"--input-format", "csv"},
         "naam;stroomA;legging\r\nKeuken 20°C – €;16;\r\nB × 2;25;é\r\n\"Hal; oost\";;\r\n"},
        {"NDJSON", {"--input-format", "ndjson"}, regel + "\n" + foutLegging + "\n" + metLegging + "\n"},
        {"JSON array", {"--input-format", "json"}, "[" + regel + ",\n" + foutLegging + "]"},
    };
    for (const Geval& g : gevallen) {
        for (const char* formaat : {"ndjson", "csv"}) {
            SCOPED_TRACE(std::string(g.naam) + " " + formaat);
            std::vector<std::string> a{"calc", "--format", formaat};
            a.insert(a.end(), g.argumenten.begin(), g.argumenten.end());
            const Uitvoer utf8 = draai(a, g.utf8);
            std::vector<std::string> metOptie = a;
            metOptie.insert(metOptie.end(), {"--encoding", "windows-1252"});
            const Uitvoer oud = draai(metOptie, alsWindows1252(g.utf8));
            EXPECT_EQ(oud.status, utf8.status);
            EXPECT_EQ(oud.fout, utf8.fout);
            EXPECT_EQ(oud.uit, utf8.uit);
            EXPECT_NE(utf8.uit.find("°"), std::string::npos) << "the text reached the output";
            TijdelijkBestand bestand(alsWindows1252(g.utf8), ".txt");
            metOptie.push_back(bestand.pad());
            EXPECT_EQ(draai(metOptie, "").uit, utf8.uit);
            // Without the option the legacy text is refused, never copied.
            const Uitvoer zonder = draai(a, alsWindows1252(g.utf8));
            EXPECT_EQ(zonder.status, 1);
            EXPECT_TRUE(welGevormd(zonder.uit));
            EXPECT_NE(zonder.uit.find("not valid UTF-8"), std::string::npos);
        }
    }
    const Uitvoer onbekend = draai({"calc", "--encoding", "latin-9"}, regel);
    EXPECT_EQ(onbekend.status, 2);
    EXPECT_NE(onbekend.fout.find("--encoding"), std::string::npos) << onbekend.fout;
}

// JSON and NDJSON: the element or line with a bad byte is refused with its line and column, the
// others are calculated; a single object with one is a usage error naming the place.
TEST_F(Codering, JsonEnNdjsonWeigerenHetElementMetOngeldigeUtf8) {
    const std::string goed = Invoer{}.toJson().dump();
    std::string slecht = goed;
    slecht.replace(slecht.find("\"legging\":\"c\""), 13, "\"legging\":\"c\xB0\"");
    const std::size_t kolom = kolomVan(slecht, "\xB0");
    const Json r = resultaat(Invoer{});
    const std::string plek =
        "line 3, column " + std::to_string(kolom) + ": not valid UTF-8 (byte 0xB0)" + kHint;

    const Uitvoer ndjson = draai({"calc", "--format", "ndjson"}, goed + "\n\n" + slecht + "\n" + goed + "\n");
    EXPECT_EQ(ndjson.status, 1);
    EXPECT_EQ(ndjson.uit, r.dump() + "\n" + (Json{{"error", plek}}).dump() + "\n" + r.dump() + "\n");

    const std::string array = "[\n  " + goed + ",\n  " + slecht + "\n, " + goed + "]";
    const std::string plekArray =
        "line 3, column " + std::to_string(kolom + 2) + ": not valid UTF-8 (byte 0xB0)" + kHint;
    const Uitvoer json = draai({"calc", "--format", "ndjson", "--input-format", "json"}, array);
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.uit, r.dump() + "\n" + (Json{{"error", plekArray}}).dump() + "\n" + r.dump() + "\n");

    // Far into a streamed array, past the blocks read before it, on a line with an element before it.
    std::string lang = "[";
    std::string verwachtLang;
    for (int i = 0; i < 400; ++i) {
        lang += goed + ",\n";
        verwachtLang += r.dump() + "\n";
    }
    lang += goed + ", " + slecht + ",\n" + goed + "]";
    const std::string plekLang = "line 401, column " + std::to_string(goed.size() + 2 + kolom) +
                                 ": not valid UTF-8 (byte 0xB0)" + kHint;
    const Uitvoer stroom = draai({"calc", "--format", "ndjson"}, lang);
    EXPECT_EQ(stroom.status, 1);
    EXPECT_EQ(stroom.uit,
              verwachtLang + r.dump() + "\n" + (Json{{"error", plekLang}}).dump() + "\n" + r.dump() + "\n");

    const Uitvoer object = draai({"calc"}, "\n" + slecht);
    EXPECT_EQ(object.status, 2);
    EXPECT_EQ(object.uit, "");
    EXPECT_EQ(object.fout, "veltrano-cli: standard input: line 2, column " + std::to_string(kolom) +
                               ": not valid UTF-8 (byte 0xB0)" + kHint + "\n");

    // Text that is not JSON as well keeps its own message, without a bad byte in it.
    const Uitvoer geenJson = draai({"calc"}, "[" + goed + ", {\xB0}]");
    EXPECT_EQ(geenJson.status, 2);
    EXPECT_EQ(geenJson.fout.rfind("veltrano-cli: standard input is not JSON: ", 0), 0u) << geenJson.fout;
    EXPECT_TRUE(welGevormd(geenJson.fout));
}

// A --catalog cable with a bad byte is skipped with a note naming its place; a network or project
// file with one is refused naming the place, and read with --encoding windows-1252.
TEST_F(Codering, CatalogusNetwerkEnProject) {
    KabelSpec eigen = *standaardCatalogus().zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 4, 5});
    eigen.naam = "Eigen";
    std::string kabel = eigen.toJson().dump();
    std::string slecht = kabel;
    slecht.replace(slecht.find("\"Eigen\""), 7, "\"Eigen \xB0\"");
    TijdelijkBestand catalogus("[" + slecht + ",\n" + kabel + "]");
    const Uitvoer c =
        draai({"calc", "--format", "csv", "--catalog", catalogus.pad()}, Invoer{}.toJson().dump());
    EXPECT_EQ(c.status, 0);
    EXPECT_NE(c.uit.find(",Eigen,"), std::string::npos) << c.uit;
    EXPECT_EQ(c.fout, "veltrano-cli: note: catalog element 0 skipped: line 1, column " +
                          std::to_string(kolomVan(slecht, "\xB0") + 1) + ": not valid UTF-8 (byte 0xB0)\n");

    KabelBoom boom;
    boom.id = "1";
    boom.naam = "Hal 3 – 20°C";
    LeidingNode n;
    n.id = "1";
    n.naam = "Hoofdkabel é";
    n.invoer = Invoer{};
    boom.nodes = {n};
    const std::string net = boom.toJson().dump(2);
    const Uitvoer utf8 = draai({"network"}, net);
    ASSERT_EQ(utf8.status, 0) << utf8.fout;
    const Uitvoer oud = draai({"network", "--encoding", "windows-1252"}, alsWindows1252(net));
    EXPECT_EQ(oud.status, 0);
    EXPECT_EQ(oud.uit, utf8.uit);
    const Uitvoer zonder = draai({"network"}, alsWindows1252(net));
    EXPECT_EQ(zonder.status, 2);
    EXPECT_EQ(zonder.uit, "");
    const std::string oudNet = alsWindows1252(net);
    EXPECT_EQ(zonder.fout,
              "veltrano-cli: standard input: line " +
                  std::to_string(std::count(oudNet.begin(), oudNet.begin() + oudNet.find('\x96'), '\n') + 1) +
                  ", column " + std::to_string(kolomVan(oudNet, "\x96")) + ": not valid UTF-8 (byte 0x96)" +
                  kHint + "\n");

    const Uitvoer project = draai({"project", "--encoding", "windows-1252"}, "{\"naam\": \"\xB0\"}");
    EXPECT_EQ(project.status, 2);
    EXPECT_TRUE(welGevormd(project.fout));
    const Uitvoer projectZonder = draai({"project"}, "{\"naam\": \"\xB0\"}");
    EXPECT_EQ(projectZonder.status, 2);
    EXPECT_EQ(projectZonder.fout,
              "veltrano-cli: standard input: line 1, column 11: not valid UTF-8 (byte 0xB0)" +
                  std::string(kHint) + "\n");
}

// A bad byte inside one section of a network or one saved calculation of a project refuses that part
// only: the section is not calculated (nor what hangs below it) with a note naming its position and
// the byte's place, the saved calculation is reported as an input that cannot be read; the rest is
// as for the same file without the byte, and the run succeeds. A bad byte in the file's own keys
// still refuses it whole.
TEST_F(Codering, SectieOfBerekeningMetOngeldigeUtf8) {
    KabelBoom boom;
    boom.id = "1";
    boom.naam = "Hal 3";
    for (const auto& [id, ouder] :
         {std::pair<std::string, std::string>{"a", ""}, {"b", "a"}, {"c", "b"}, {"d", "a"}}) {
        LeidingNode n;
        n.id = id;
        n.naam = "Sectie " + id;
        if (!ouder.empty()) n.parentId = ouder;
        boom.nodes.push_back(n);
    }
    const std::string net = boom.toJson().dump(2);
    const Uitvoer goed = draai({"network"}, net);
    ASSERT_EQ(goed.status, 0) << goed.fout;
    const Json goedJson = Json::parse(goed.uit);
    for (const Json& n : goedJson["nodes"])
        ASSERT_FALSE(n["resultaten"].is_null()) << goed.uit;

    struct SlechteSectie {
        std::size_t positie;
        bool inNaam; // else in its input
    };
    const std::vector<std::vector<SlechteSectie>> netwerken = {
        {{1, true}},            // b and c below it are not calculated
        {{1, false}},           // in the input: the same, the name kept
        {{2, false}, {3, true}} // two sections, each with its note, in order
    };
    for (const auto& slechte : netwerken) {
        std::string tekst = net;
        Json verwacht = goedJson;
        std::string notities;
        // From the last section back, so that the places before it do not move.
        for (auto s = slechte.rbegin(); s != slechte.rend(); ++s) {
            const std::string id = boom.nodes[s->positie].id;
            const std::string plek =
                zetSlechteByte(tekst, "\"id\": \"" + id + "\"", s->inNaam ? "\"Sectie " : "\"legging\": \"");
            notities = "veltrano-cli: note: section " + std::to_string(s->positie) +
                       " is not calculated: " + plek + "\n" + notities;
            if (s->inNaam) verwacht["nodes"][s->positie]["naam"] = "Sectie \uFFFD" + id;
        }
        for (std::size_t i = 0; i < boom.nodes.size(); ++i) {
            const bool onder = std::any_of(slechte.begin(), slechte.end(), [&](const SlechteSectie& s) {
                return s.positie == i || (s.positie == 1 && i == 2);
            });
            // Without a result there is no voltage drop from the source either.
            if (onder)
                verwacht["nodes"][i]["upstreamMohm"] = verwacht["nodes"][i]["resultaten"] =
                    verwacht["nodes"][i]["deltaUTotaalPct"] = nullptr;
        }
        const Uitvoer u = draai({"network"}, tekst);
        EXPECT_EQ(u.status, 0) << u.fout;
        EXPECT_EQ(u.fout, notities);
        EXPECT_TRUE(welGevormd(u.uit));
        EXPECT_EQ(Json::parse(u.uit), verwacht) << u.uit;
    }
    // In the network's own name, before a section's bad byte: that one refuses the file.
    std::string eigen = net;
    zetSlechteByte(eigen, "\"id\": \"b\"", "\"Sectie ");
    const std::string eigenPlek = zetSlechteByte(eigen, "\"naam\"", "\"Hal ");
    const Uitvoer geheel = draai({"network"}, eigen);
    EXPECT_EQ(geheel.status, 2);
    EXPECT_EQ(geheel.uit, "");
    EXPECT_EQ(geheel.fout, "veltrano-cli: standard input: " + eigenPlek + "\n");

    Project project;
    project.id = "1";
    project.naam = "Hal 3";
    for (const char* naam : {"Hoofdkabel", "Verlichting", "Pomp"}) {
        OpgeslaanBerekening b;
        b.id = std::to_string(project.berekeningen.size() + 1);
        b.naam = naam;
        b.invoerData = Invoer{}.toJson();
        project.berekeningen.push_back(b);
    }
    const std::string bestand = projectBestandTekst(project);
    const LokaleTijd moment =
        std::chrono::local_days{std::chrono::year{2025} / 3 / 8} + std::chrono::hours{14};
    struct Geval {
        const char* na;   // the bad byte follows this text in the second calculation
        const char* naam; // that calculation's name as reported
    };
    for (const Geval& g :
         {Geval{"\"naam\": \"Verl", "Verl\uFFFDichting"}, Geval{"\"legging\": \"", "Verlichting"}}) {
        std::string tekst = bestand;
        const std::string plek = zetSlechteByte(tekst, "\"id\": \"2\"", g.na);
        Project zoals = project;
        zoals.berekeningen[1].naam = g.naam;
        std::vector<HerberekendeBerekening> herberekend;
        for (const OpgeslaanBerekening& b : project.berekeningen)
            herberekend.push_back(herbereken(b, standaardCatalogus()));
        herberekend[1] = {.reden = plek};
        const Uitvoer u = draai({"project", "--lang", "en", "--at", "2025-03-08T14:00"}, tekst);
        EXPECT_EQ(u.status, 0) << u.fout;
        EXPECT_EQ(u.fout, "");
        EXPECT_NE(u.uit.find("Stored input unreadable: " + plek + "\n"), std::string::npos) << u.uit;
        EXPECT_EQ(u.uit, projectRapportTekst(zoals, herberekend, AppLocalizations("en"), moment));
    }
    // In the project's own name: refused whole, naming that byte.
    std::string eigenProject = bestand;
    zetSlechteByte(eigenProject, "\"Verlichting\"", "\"legging\": \"");
    const std::string projectPlek = zetSlechteByte(eigenProject, "\"Hal", "\"Hal");
    const Uitvoer projectGeheel = draai({"project"}, eigenProject);
    EXPECT_EQ(projectGeheel.status, 2);
    EXPECT_EQ(projectGeheel.uit, "");
    EXPECT_EQ(projectGeheel.fout, "veltrano-cli: standard input: " + projectPlek + "\n");
}
