/*
 * Tests the saved records and their helpers. These cover local timestamps as ISO text, the JSON
 * form of users, projects and cable networks, the copyWith rules and the source fault current from
 * ik3fBron. Writing is compared with exact dump text, so key order and number form are part of
 * what is checked. Reading must throw JsonLeesFout on a missing or mistyped key, and saved
 * calculation input must come back as its original text. startMoment gives every test the same
 * fixed moment.
 */
#include "berekening/boom_berekening.h"
#include "models/gebruiker.h"
#include "models/invoer.h"
#include "models/kabel_boom.h"
#include "models/project.h"
#include "util/datum_tijd.h"

#include <cmath>
#include <gtest/gtest.h>

namespace veltrano {
namespace {

using namespace std::chrono;
// 2026-03-08T14:05:09.120 local time.
LokaleTijd startMoment() {
    // The 120 ms part makes the written fraction non-zero, while the microseconds stay zero.
    return local_days{year{2026} / March / 8} + hours{14} + minutes{5} + seconds{9} + milliseconds{120};
}

TEST(DatumTijd, WritesMillisecondsAndMicrosecondsOnlyWhenNotZero) {
    struct Geval {
        LokaleTijd moment;
        const char* tekst;
    };
    const LokaleTijd dag = local_days{year{2026} / January / 5};
    // The fraction has three digits, even when zero. It grows to six only when the microsecond
    // part is non-zero, as in .120045 and .000007. Year 987 is padded to four digits.
    const Geval gevallen[] = {
        {dag, "2026-01-05T00:00:00.000"},
        {startMoment(), "2026-03-08T14:05:09.120"},
        {startMoment() + microseconds{45}, "2026-03-08T14:05:09.120045"},
        {dag + hours{23} + minutes{59} + seconds{59} + microseconds{7}, "2026-01-05T23:59:59.000007"},
        {local_days{year{987} / December / 31}, "0987-12-31T00:00:00.000"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(isoTekst(g.moment), g.tekst);
        // Each written text must read back to the same moment, so writing and reading are checked
        // as a pair.
        EXPECT_EQ(leesIsoTekst(g.tekst), g.moment) << g.tekst;
    }
}

TEST(DatumTijd, ReadsShortFractionsAndRefusesWhatIsNotALocalDateTime) {
    const LokaleTijd basis = local_days{year{2026} / March / 8} + hours{14} + minutes{5} + seconds{9};
    EXPECT_EQ(leesIsoTekst("2026-03-08T14:05:09"), basis);
    // A one-digit fraction is read as tenths: ".5" gives 500 ms.
    EXPECT_EQ(leesIsoTekst("2026-03-08T14:05:09.5"), basis + milliseconds{500});
    EXPECT_EQ(leesIsoTekst("2024-02-29T00:00:00.000"), local_days{year{2024} / February / 29});

    // Rejected inputs include an empty string, a date only, a space for the T, 29 February in the
    // non-leap year 2026, month 13, hour 24 and minute 60. Also rejected are a dot with no digits,
    // seven fraction digits, any zone suffix, an unpadded month and a non-digit.
    for (const char* fout :
         {"", "2026-03-08", "2026-03-08 14:05:09.000", "2026-02-29T10:00:00.000", "2026-13-01T10:00:00.000",
          "2026-03-08T24:00:00.000", "2026-03-08T14:60:00.000", "2026-03-08T14:05:09.",
          "2026-03-08T14:05:09.1234567", "2026-03-08T14:05:09.120Z", "2026-03-08T14:05:09+01:00",
          "2026-3-08T14:05:09.000", "2026-03-08T14:05:0x.000"}) {
        // Bad text gives an empty optional, not an exception.
        EXPECT_FALSE(leesIsoTekst(fout).has_value()) << fout;
    }
}

TEST(GebruikerJson, WritesKeysInOrderAndReadsBack) {
    Gebruiker g{"1772975109120000", "Anna", startMoment()};
    // Keys come out in the order id, naam, aangemaakt, not sorted, and the timestamp uses the ISO
    // text form.
    EXPECT_EQ(g.toJson().dump(),
              R"({"id":"1772975109120000","naam":"Anna","aangemaakt":"2026-03-08T14:05:09.120"})");
    EXPECT_EQ(Gebruiker::fromJson(g.toJson()), g);
    // copyWith with a name changes only naam; id and aangemaakt are carried over.
    EXPECT_EQ(g.copyWith("Bram"), (Gebruiker{g.id, "Bram", g.aangemaakt}));
}

TEST(GebruikerJson, ReadingFailsNamingTheKey) {
    struct Geval {
        const char* json;
        const char* sleutel;
    };
    const Geval gevallen[] = {
        {R"({"naam":"A","aangemaakt":"2026-03-08T14:05:09.120"})", "\"id\""},
        {R"({"id":1,"naam":"A","aangemaakt":"2026-03-08T14:05:09.120"})", "\"id\""},
        {R"({"id":"1","naam":null,"aangemaakt":"2026-03-08T14:05:09.120"})", "\"naam\""},
        {R"({"id":"1","naam":"A","aangemaakt":"gisteren"})", "\"aangemaakt\""},
    };
    for (const auto& g : gevallen) {
        try {
            Gebruiker::fromJson(Json::parse(g.json));
            ADD_FAILURE() << g.json << " was read";
        } catch (const JsonLeesFout& e) {
            // The message must contain the quoted key. This holds whether the key is missing, a
            // number where a string is expected, null, or an unreadable date.
            EXPECT_NE(std::string(e.what()).find(g.sleutel), std::string::npos) << e.what();
        }
    }
    // A top level that is not an object also throws, rather than reading defaults.
    EXPECT_THROW(Gebruiker::fromJson(Json::array()), JsonLeesFout);
}

TEST(ProjectJson, KeepsTheSavedInputExactlyAsWritten) {
    // An input from an older version: without the later keys, with a key no longer known.
    const char* invoer = R"({"systeem":"ac1Fase","zz":[1,2],"spanningV":230,"oud":null})";
    const char* tekst =
        R"({"id":"2","naam":"Woning","aangemaakt":"2026-03-08T14:05:09.120",)"
        R"("gewijzigd":"2026-03-08T14:05:10.000001","berekeningen":[{"id":"3","naam":"Keuken",)"
        R"("aangemaakt":"2026-03-08T14:05:10.000001","invoerData":)";
    // The input object is spliced in as raw text, so the test controls its exact bytes and key
    // order.
    std::string volledig = std::string(tekst) + invoer + "}]}";
    Project p = Project::fromJson(Json::parse(volledig));
    ASSERT_EQ(p.berekeningen.size(), 1u);
    // tekst() gives back the input as written. That includes the unknown keys "zz" and "oud", the
    // null value and the original order.
    EXPECT_EQ(p.berekeningen[0].invoerData.tekst(), invoer);
    // The whole project is written back byte for byte, including the six-digit fraction in
    // gewijzigd.
    EXPECT_EQ(p.toJson().dump(), volledig);
    // The list is written back as the same text, without unfolding the input.
    EXPECT_EQ(projectenTekst({p}), "[" + volledig + "]");
}

TEST(ProjectJson, TheListTextIsTheCompactDumpOfTheProjects) {
    // A quote and a non-ASCII character in the name test escaping in the list text.
    Project a{"1", "Wo\"ning ✓", {}, {}, {}};
    a.aangemaakt = a.gewijzigd = startMoment();
    OpgeslaanBerekening b{"2", "Keu\\ken", startMoment() + microseconds{7}, Invoer{}.toJson()};
    // The designated fields replace naam with invalid UTF-8 and the calculations with two copies
    // of b; the first argument becomes gewijzigd.
    Project c = a.copyWith(startMoment() + hours{1},
                           {.naam = std::string("\xff ongeldig"), .berekeningen = {{b, b}}});
    const std::vector<Project> lijst{a, c, Project{}};
    Json verwacht = Json::array();
    for (const Project& p : lijst)
        verwacht.push_back(p.toJson());
    // The list text must equal the compact dump with the replace error handler. With that handler,
    // invalid UTF-8 such as "\xff" is written as a replacement character instead of throwing.
    EXPECT_EQ(projectenTekst(lijst), verwacht.dump(-1, ' ', false, Json::error_handler_t::replace));
    EXPECT_EQ(projectenTekst({}), "[]");
}

TEST(ProjectJson, ReadingFailsOnMissingOrMistypedKeys) {
    const Json goed =
        Json::parse(R"({"id":"2","naam":"W","aangemaakt":"2026-03-08T14:05:09.120",)"
                    R"("gewijzigd":"2026-03-08T14:05:09.120","berekeningen":[{"id":"3","naam":"K",)"
                    R"("aangemaakt":"2026-03-08T14:05:09.120","invoerData":{}}]})");
    // The base document must read, so each failure below comes only from the one changed value.
    ASSERT_NO_THROW(Project::fromJson(goed));
    struct Geval {
        const char* pad;
        Json waarde;
    };
    const Geval gevallen[] = {
        {"/gewijzigd", nullptr},
        {"/berekeningen", Json::object()},
        {"/berekeningen/0/invoerData", Json::array()},
        {"/berekeningen/0/aangemaakt", "2026-03-08"},
        {"/berekeningen/0/id", 3},
    };
    for (const auto& g : gevallen) {
        Json fout = goed;
        // The pointer overwrites one key per case: a null timestamp, an object for the list, an
        // array for invoerData, a date without time, and a numeric id.
        fout[Json::json_pointer(g.pad)] = g.waarde;
        EXPECT_THROW(Project::fromJson(fout), JsonLeesFout) << g.pad;
    }
}

TEST(ProjectRecord, EveryCopyTakesTheNewMomentAndKeepsIdAndCreation) {
    Project p{"2", "W", startMoment(), startMoment(), {}};
    const LokaleTijd later = startMoment() + hours{1};
    ProjectWijziging w;
    w.naam = "Nieuw";
    // copyWith takes the given moment as gewijzigd and keeps id and aangemaakt from the original.
    Project q = p.copyWith(later, w);
    EXPECT_EQ(q.naam, "Nieuw");
    EXPECT_EQ(q.gewijzigd, later);
    EXPECT_EQ(q.aangemaakt, p.aangemaakt);
    EXPECT_EQ(q.id, p.id);
    // Without a change set, copyWith still sets gewijzigd.
    EXPECT_EQ(p.copyWith(later).gewijzigd, later);
}

TEST(KabelBoomJson, WritesKeysInOrderWithDecimalPointsAndNoResults) {
    KabelBoom b;
    b.id = "5";
    b.naam = "Hal";
    // The fields in order are id, naam, parentId (none for the root), invoer and resultaten.
    LeidingNode wortel{"6", "Hoofd", std::nullopt, Invoer{}, Resultaten{}};
    LeidingNode kind{"7", "", "6", Invoer{}, std::nullopt};
    b.nodes = {wortel, kind};
    Json j = b.toJson();
    std::string tekst = j.dump();
    // The default source settings are written after naam. Whole numbers keep ".0", as in 250.0 and
    // 4.0.
    EXPECT_EQ(tekst.substr(0, tekst.find(R"(,"nodes")")),
              R"({"id":"5","naam":"Hal","transformatorHandmatig":false,"transformatorKva":250.0,)"
              R"("transformatorUccPct":4.0,"aardingsstelsel":"tnS","skNetOneindig":true,"skNetMva":100.0)");
    // No resultaten key is written, even though the root has a result: results are not saved.
    EXPECT_EQ(j["nodes"][0].dump(),
              R"({"id":"6","naam":"Hoofd","parentId":null,"invoer":)" + Invoer{}.toJson().dump() + "}");
    EXPECT_EQ(j["nodes"][1]["parentId"], "6");
    // maxSpanningsvalTotaalPct comes last, after the nodes array.
    EXPECT_EQ(tekst.substr(tekst.rfind(R"(],")")), R"(],"maxSpanningsvalTotaalPct":5.0})");

    KabelBoom terug = KabelBoom::fromJson(j);
    ASSERT_EQ(terug.nodes.size(), 2u);
    EXPECT_FALSE(terug.nodes[0].resultaten.has_value());
    // Reading cannot restore a result, so the root is compared after clearing its own.
    wortel.resultaten.reset();
    EXPECT_EQ(terug.nodes[0], wortel);
    EXPECT_EQ(terug.nodes[1], kind);
}

TEST(KabelBoomJson, MissingOrNullSourceSettingsTakeTheirDefaults) {
    for (const char* tekst :
         {R"({"id":"5","naam":"Hal"})",
          R"({"id":"5","naam":"Hal","transformatorHandmatig":null,"transformatorKva":null,)"
          R"("transformatorUccPct":null,"aardingsstelsel":null,"skNetOneindig":null,)"
          R"("skNetMva":null,"nodes":null})"}) {
        // Absent keys and explicit nulls, nodes included, both give a default KabelBoom with only
        // id and naam set.
        KabelBoom b = KabelBoom::fromJson(Json::parse(tekst));
        KabelBoom verwacht;
        verwacht.id = "5";
        verwacht.naam = "Hal";
        EXPECT_EQ(b, verwacht) << tekst;
    }
    KabelBoom b = KabelBoom::fromJson(Json::parse(
        R"({"id":"5","naam":"Hal","transformatorKva":630,"transformatorUccPct":6,"aardingsstelsel":"tt","skNetMva":250})"));
    EXPECT_EQ(b.bron.transformatorKva, 630);
    EXPECT_EQ(b.bron.transformatorUccPct, 6);
    EXPECT_EQ(b.bron.aardingsstelsel, Aardingsstelsel::tt);
    EXPECT_EQ(b.bron.skNetMva, 250);
}

TEST(KabelBoomJson, VoltageDropLimitReadsBackAndStaysInItsBounds) {
    const std::string kop = R"({"id":"5","naam":"Hal","nodes":[],"maxSpanningsvalTotaalPct":)";
    // The limits 0.5 and 20 themselves are accepted, and null falls back to 5.0.
    for (const auto& [tekst, grens] : std::vector<std::pair<std::string, double>>{
             {"0.5", 0.5}, {"7.5", 7.5}, {"20", 20.0}, {"null", 5.0}}) {
        EXPECT_EQ(KabelBoom::fromJson(Json::parse(kop + tekst + "}")).maxSpanningsvalTotaalPct, grens)
            << tekst;
    }
    // A value below 0.5 or above 20, a negative one, or a string all throw instead of being
    // clamped.
    for (const char* tekst : {"0.4", "20.1", "-5", "\"5\""})
        EXPECT_THROW(KabelBoom::fromJson(Json::parse(kop + tekst + "}")), JsonLeesFout) << tekst;

    KabelBoom b;
    b.id = "5";
    b.maxSpanningsvalTotaalPct = 3.5;
    EXPECT_EQ(KabelBoom::fromJson(b.toJson()), b);
    // A set field in the change replaces the limit; an empty change keeps 3.5.
    EXPECT_EQ(b.copyWith({.maxSpanningsvalTotaalPct = 8.0}).maxSpanningsvalTotaalPct, 8.0);
    EXPECT_EQ(b.copyWith({}).maxSpanningsvalTotaalPct, 3.5);
}

TEST(KabelBoomJson, ReadingFailsOnWrongValues) {
    const std::string sectie =
        R"({"id":"6","naam":"A","parentId":null,"invoer":)" + Invoer{}.toJson().dump() + "}";
    const std::string kop = R"({"id":"5","naam":"Hal",)";
    // The cases are: a misspelled or numeric earthing system, a bool or number given as a string,
    // and nodes as an object. Then come a numeric id, a non-object node, an empty invoer, a
    // missing parentId and a numeric parentId.
    for (const std::string& tekst : std::vector<std::string>{
             kop + R"("aardingsstelsel":"TN-S"})",
             kop + R"("aardingsstelsel":3})",
             kop + R"("skNetOneindig":"ja"})",
             kop + R"("transformatorKva":"250"})",
             kop + R"("nodes":{}})",
             R"({"id":5,"naam":"Hal"})",
             kop + R"("nodes":[)" + sectie + ",7]}",
             kop + R"("nodes":[{"id":"6","naam":"A","invoer":{}}]})",
             kop + R"("nodes":[{"id":"6","naam":"A","parentId":null,"invoer":{}}]})",
             kop + R"("nodes":[{"id":"6","naam":"A","invoer":)" + Invoer{}.toJson().dump() + "}]}",
             kop + R"("nodes":[{"id":"6","naam":"A","parentId":6,"invoer":)" + Invoer{}.toJson().dump() +
                 "}]}",
         }) {
        EXPECT_THROW(KabelBoom::fromJson(Json::parse(tekst)), JsonLeesFout) << tekst;
    }
    // The same base with a well-formed section reads, so each case above fails on its own
    // difference.
    EXPECT_NO_THROW(KabelBoom::fromJson(Json::parse(kop + R"("nodes":[)" + sectie + "]}")));
}

TEST(KabelBoom, SourceFaultCurrentAt400Volt) {
    struct Geval {
        double kva, ucc;
        bool oneindig;
        double mva, ampere;
    };
    // The transformer impedance is Ucc/100 · 400² / (kVA·1000): 0.04 · 160000 / 250000 = 0.0256 Ω.
    // A 100 MVA grid adds 160000 / 1e8 = 0.0016 Ω, for 0.0272 Ω. With Ucc 0 and an infinite grid
    // the impedance is zero, and the expected current is 0, not infinity.
    const Geval gevallen[] = {
        {250, 4, true, 100, 400 / (std::sqrt(3.0) * 0.0256)}, // about 9021 A
        {250, 4, false, 100, 400 / (std::sqrt(3.0) * 0.0272)},
        {250, 4, false, 0, 400 / (std::sqrt(3.0) * 0.0256)}, // a grid without power is ignored
        {250, 4, false, -5, 400 / (std::sqrt(3.0) * 0.0256)},
        {250, 0, true, 100, 0},
        {250, 0, false, 100, 400 / (std::sqrt(3.0) * 0.0016)},
    };
    for (const auto& g : gevallen) {
        KabelBoom b;
        b.bron.transformatorKva = g.kva;
        b.bron.transformatorUccPct = g.ucc;
        b.bron.skNetOneindig = g.oneindig;
        b.bron.skNetMva = g.mva;
        // The tolerance is relative, so the zero case must match exactly.
        EXPECT_NEAR(ik3fBron(b), g.ampere, 1e-9 * g.ampere) << g.kva << " " << g.ucc << " " << g.mva;
    }
    KabelBoom standaard;
    // The default settings are 250 kVA, 4 % and an infinite grid, which give about 9021 A.
    EXPECT_NEAR(ik3fBron(standaard), 9021, 1);
}

TEST(LeidingNode, ClearingTheResultWinsOverAGivenOne) {
    LeidingNode n{"1", "A", std::nullopt, Invoer{}, Resultaten{}};
    LeidingNodeWijziging w;
    w.resultaten = Resultaten{};
    w.clearResultaten = true;
    // clearResultaten removes the result even though the same change also supplies one.
    EXPECT_FALSE(n.copyWith(w).resultaten.has_value());
    Invoer anders = Invoer{}.copyWith({.stroomA = 80});
    LeidingNodeWijziging v;
    v.invoer = anders;
    // Changing only invoer keeps the old result, since copyWith does not clear it on its own.
    LeidingNode m = n.copyWith(v);
    EXPECT_EQ(m.invoer, anders);
    EXPECT_TRUE(m.resultaten.has_value());
    EXPECT_EQ(m.id, n.id);
}

} // namespace
} // namespace veltrano
