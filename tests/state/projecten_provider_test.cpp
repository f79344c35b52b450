/*
 * Tests ProjectenProvider over a store whose reads or writes can be made to fail, and over a fake
 * clock. Each test fetches klok.volgende() before a call to know the moment that call stamps.
 * SetUp chooses profile "100", so projects are written under "projecten_100", and a subscription
 * counts notifications. Tests compare the in-memory list with the JSON written. They cover
 * ordering, dating, unknown ids, emptying, switching profile and failed saves. They also cover
 * partly unreadable text saved aside under a ".onleesbaar" key before it is overwritten, reading
 * at first use, and importing projects whose ids clash.
 */
#include "hulp.h"
#include "projecten_provider.h"

#include <gtest/gtest.h>
#include <set>

namespace veltrano {
namespace {

using namespace std::chrono;
using test::FalendeOpslag;
using test::invoerMet;
using test::NepKlok;

class ProjectenProviderTest : public ::testing::Test {
protected:
    FalendeOpslag opslag;
    NepKlok klok;
    // Declared after the store and the clock, so both exist when the provider is built on them.
    ProjectenProvider projecten{opslag, klok.klok()};
    int meldingen = 0;
    // Counts every notification, including the load in SetUp (the failed-save test expects 2).
    // Tests that care only about later changes reset it first.
    Abonnement abonnement = projecten.luister([this] { ++meldingen; });

    void SetUp() override { projecten.laadVoorGebruiker("100"); }
    // value() throws if nothing is stored under the key, so calling this before the first write
    // ends the test with an error.
    Json opgeslagen() { return Json::parse(opslag.lees("projecten_100").value()); }
    std::vector<std::string> namen() {
        std::vector<std::string> uit;
        for (const auto& p : projecten.projecten())
            uit.push_back(p.naam);
        return uit;
    }
};

TEST_F(ProjectenProviderTest, NewProjectsGoOnTopAndKeepTheirPlaceWhenRenamed) {
    // This is the moment maakProject stamps: the id is its epoch microseconds as text, and both
    // dates are its local time.
    const Tijdstip eerste = klok.volgende();
    // Leading and trailing spaces are dropped. The newer "Schuur" then takes index 0 and this
    // project index 1.
    std::string a = projecten.maakProject("  Woning ");
    projecten.maakProject("Schuur");
    EXPECT_EQ(namen(), (std::vector<std::string>{"Schuur", "Woning"}));
    const Project& nieuw = projecten.projecten()[1];
    EXPECT_EQ(nieuw.id, std::to_string(eerste.epochMicros));
    EXPECT_EQ(nieuw.aangemaakt, eerste.lokaal);
    EXPECT_EQ(nieuw.gewijzigd, eerste.lokaal);

    const Tijdstip hernoemd = klok.volgende();
    // Renaming trims too and moves gewijzigd to the new moment, but keeps aangemaakt and the
    // project's position.
    projecten.hernoemProject(a, "Woonhuis ");
    EXPECT_EQ(namen(), (std::vector<std::string>{"Schuur", "Woonhuis"}));
    EXPECT_EQ(projecten.projecten()[1].gewijzigd, hernoemd.lokaal);
    EXPECT_EQ(projecten.projecten()[1].aangemaakt, eerste.lokaal);

    Json verwacht = Json::array();
    for (const auto& p : projecten.projecten())
        verwacht.push_back(p.toJson());
    // What is stored is exactly the array of every project's toJson, in the list's order.
    EXPECT_EQ(opgeslagen(), verwacht);
}

TEST_F(ProjectenProviderTest, ASavedCalculationCarriesTheInputAndDatesTheProject) {
    std::string p = projecten.maakProject("Woning");
    const Invoer invoer = invoerMet([](InvoerWijziging& w) {
        w.stroomA = 40;
        w.cyclischProfiel = std::vector<double>(24, 0.5);
    });
    const Tijdstip nu = klok.volgende();
    auto id = projecten.voegBerekeningToe(p, " Keuken ", invoer);
    // The calculation id also comes from the clock, and the name is trimmed to "Keuken".
    ASSERT_EQ(id, std::to_string(nu.epochMicros));
    const Project& project = projecten.projecten()[0];
    ASSERT_EQ(project.berekeningen.size(), 1u);
    const OpgeslaanBerekening& b = project.berekeningen[0];
    EXPECT_EQ(b.naam, "Keuken");
    EXPECT_EQ(b.aangemaakt, nu.lokaal);
    EXPECT_EQ(project.gewijzigd, b.aangemaakt);
    // The input survives a round trip, both through the in-memory invoerData and in the stored
    // JSON.
    EXPECT_EQ(Invoer::fromJson(b.invoerData.json()), invoer);
    EXPECT_EQ(opgeslagen()[0]["berekeningen"][0]["invoerData"], invoer.toJson());

    projecten.voegBerekeningToe(p, "Zolder", Invoer{});
    // Calculations are appended at the end, unlike projects, which go first.
    EXPECT_EQ(projecten.projecten()[0].berekeningen.back().naam, "Zolder");
}

TEST_F(ProjectenProviderTest, DeletingACalculationKeepsTheOthersInOrderAndAlwaysDatesTheProject) {
    std::string p = projecten.maakProject("Woning");
    auto a = projecten.voegBerekeningToe(p, "A", Invoer{});
    projecten.voegBerekeningToe(p, "B", Invoer{});
    projecten.voegBerekeningToe(p, "C", Invoer{});
    // a holds a value here because p exists. Removing the first of A, B and C leaves B then C.
    projecten.verwijderBerekening(p, *a);
    ASSERT_EQ(projecten.projecten()[0].berekeningen.size(), 2u);
    EXPECT_EQ(projecten.projecten()[0].berekeningen[0].naam, "B");

    const Tijdstip nu = klok.volgende();
    // An unknown calculation id removes nothing, yet the project is still dated with this moment
    // and written.
    projecten.verwijderBerekening(p, "bestaat-niet");
    EXPECT_EQ(projecten.projecten()[0].berekeningen.size(), 2u);
    EXPECT_EQ(projecten.projecten()[0].gewijzigd, nu.lokaal);
    EXPECT_EQ(opgeslagen()[0]["gewijzigd"], isoTekst(nu.lokaal));
}

TEST_F(ProjectenProviderTest, UnknownProjectsChangeNothing) {
    projecten.maakProject("Woning");
    const auto voor = opslag.inhoud();
    // Reset so that only the three calls on the unknown project "404" are counted.
    meldingen = 0;
    EXPECT_EQ(projecten.voegBerekeningToe("404", "X", Invoer{}), std::nullopt);
    projecten.hernoemProject("404", "X");
    projecten.verwijderBerekening("404", "1");
    EXPECT_EQ(meldingen, 0);
    // Not a byte of the store changed.
    EXPECT_EQ(opslag.inhoud(), voor);
}

TEST_F(ProjectenProviderTest, DeletingAProjectRemovesItWithItsCalculations) {
    std::string a = projecten.maakProject("A");
    projecten.voegBerekeningToe(a, "x", Invoer{});
    projecten.maakProject("B");
    // Removing A takes its calculation with it; only B is left, both in memory and in the stored
    // array.
    projecten.verwijderProject(a);
    EXPECT_EQ(namen(), std::vector<std::string>{"B"});
    EXPECT_EQ(opgeslagen().size(), 1u);
}

TEST_F(ProjectenProviderTest, NotifiesBeforeSaving) {
    std::optional<std::string> gezien = std::string("-");
    Abonnement a = projecten.luister([&] { gezien = opslag.lees("projecten_100"); });
    projecten.maakProject("Woning");
    // gezien began as "-"; nullopt shows the listener ran before anything was stored.
    EXPECT_EQ(gezien, std::nullopt);
    EXPECT_TRUE(opslag.lees("projecten_100").has_value());
}

TEST_F(ProjectenProviderTest, AfterEmptyingNothingIsWritten) {
    projecten.maakProject("Woning");
    const auto voor = opslag.inhoud();
    projecten.leegmaak();
    // leegmaak drops the profile id and the list. With no profile, maakProject writes nothing.
    EXPECT_EQ(projecten.gebruikerId(), "");
    EXPECT_TRUE(projecten.projecten().empty());
    projecten.maakProject("Los");
    EXPECT_EQ(opslag.inhoud(), voor);
}

TEST_F(ProjectenProviderTest, AProfileWithoutSavedProjectsHasNone) {
    projecten.maakProject("Woning");
    // Profile "200" has no stored key, so its list starts empty. Switching back reads "Woning"
    // again from "projecten_100".
    projecten.laadVoorGebruiker("200");
    EXPECT_EQ(projecten.gebruikerId(), "200");
    EXPECT_TRUE(projecten.projecten().empty());
    projecten.laadVoorGebruiker("100");
    EXPECT_EQ(namen(), std::vector<std::string>{"Woning"});
}

TEST_F(ProjectenProviderTest, AFailedSaveKeepsTheChangeInMemoryAndIsReported) {
    opslag.faalt = true;
    // The save throws OpslagFout, but the project stays in the list and listeners were told.
    EXPECT_THROW(projecten.maakProject("Woning"), OpslagFout);
    EXPECT_EQ(meldingen, 2); // the load and the change
    EXPECT_EQ(namen(), std::vector<std::string>{"Woning"});
    opslag.faalt = false;
    projecten.maakProject("Schuur");
    // The next successful save writes both projects, including the one whose save failed.
    EXPECT_EQ(opgeslagen().size(), 2u);
}

// One project that cannot be read, one with an unreadable calculation, one intact.
const std::string deelsLeesbaar =
    R"([{"id":"1","naam":"Kapot","aangemaakt":"gisteren","gewijzigd":"2026-03-08T14:05:09.120","berekeningen":[]},)"
    R"({"id":"2","naam":"Half","aangemaakt":"2026-03-08T14:05:09.120","gewijzigd":"2026-03-08T14:05:09.120",)"
    R"("berekeningen":[{"id":"21","naam":"goed","aangemaakt":"2026-03-08T14:05:09.120","invoerData":{}},)"
    R"({"id":"22","naam":"fout","aangemaakt":"2026-03-08T14:05:09.120","invoerData":"{}"}]},)"
    R"({"id":"3","naam":"Heel","aangemaakt":"2026-03-08T14:05:09.120","gewijzigd":"2026-03-08T14:05:09.120",)"
    R"("berekeningen":[]}])";

TEST_F(ProjectenProviderTest,
       ReadableProjectsAndCalculationsLoadAndTheTextIsSavedAsideBeforeItIsOverwritten) {
    struct Geval {
        std::string tekst;
        std::vector<std::string> namen;
    };
    // Three texts: the partly readable one, text that is not JSON, and a JSON object where an
    // array is expected. Only readable projects load, and the stored text stays as it is until the
    // first write.
    const Geval gevallen[] = {
        {deelsLeesbaar, {"Half", "Heel"}},
        {"geen json", {}},
        {R"({"id":"3"})", {}},
    };
    for (const auto& g : gevallen) {
        opslag.schrijf("projecten_300", g.tekst);
        // Removes the aside copy of the previous case, so each case's ".onleesbaar" check sees
        // only its own text.
        opslag.verwijder("projecten_300.onleesbaar");
        projecten.laadVoorGebruiker("300");
        EXPECT_EQ(namen(), g.namen) << g.tekst;
        EXPECT_EQ(opslag.lees("projecten_300"), g.tekst);

        projecten.maakProject("Nieuw");
        // The first write saves the original text aside, then writes the readable projects plus
        // the new one.
        EXPECT_EQ(opslag.lees("projecten_300.onleesbaar"), g.tekst);
        EXPECT_EQ(Json::parse(*opslag.lees("projecten_300")).size(), g.namen.size() + 1);
    }
    opslag.schrijf("projecten_300", deelsLeesbaar);
    projecten.laadVoorGebruiker("300");
    // "Kapot", whose aangemaakt is not a time, was dropped, so "Half" comes first. Its calculation
    // "fout", whose invoerData is a string, was dropped and "goed" was kept.
    const Project& half = projecten.projecten()[0];
    ASSERT_EQ(half.naam, "Half");
    ASSERT_EQ(half.berekeningen.size(), 1u);
    EXPECT_EQ(half.berekeningen[0].naam, "goed");
}

TEST_F(ProjectenProviderTest, AnUnreadableTextOfAnotherProfileIsNeverTouched) {
    opslag.schrijf("projecten_300", deelsLeesbaar);
    projecten.laadVoorGebruiker("300");
    projecten.laadVoorGebruiker("100");
    // Writing profile 100 must neither save aside nor overwrite profile 300's unreadable text,
    // which was loaded but never written.
    projecten.maakProject("Woning");
    EXPECT_EQ(opslag.lees("projecten_300"), deelsLeesbaar);
    EXPECT_EQ(opslag.lees("projecten_300.onleesbaar"), std::nullopt);
    EXPECT_EQ(opslag.lees("projecten_100.onleesbaar"), std::nullopt);
}

TEST_F(ProjectenProviderTest, StoredProjectsAreReadAtFirstUseAndAFailedReadOverwritesNothing) {
    projecten.maakProject("Woning");
    const std::string opgeslagenTekst = opslag.lees("projecten_100").value();

    ProjectenProvider later(opslag, klok.klok());
    const int leesVoor = opslag.leesacties;
    later.laadVoorGebruiker("100");
    // Choosing a profile only remembers it. isGelezen turns true at the first call to projecten(),
    // which reads exactly once.
    EXPECT_FALSE(later.isGelezen());
    EXPECT_EQ(opslag.leesacties, leesVoor); // choosing the profile reads nothing yet
    ASSERT_EQ(later.projecten().size(), 1u);
    EXPECT_EQ(later.projecten()[0].naam, "Woning");
    EXPECT_TRUE(later.isGelezen());
    EXPECT_EQ(opslag.leesacties, leesVoor + 1);

    ProjectenProvider kapot(opslag, klok.klok());
    kapot.laadVoorGebruiker("100");
    opslag.leesFaalt = true;
    // A failed read leaves the list empty rather than throwing.
    EXPECT_TRUE(kapot.projecten().empty());
    opslag.leesFaalt = false;
    // After a failed read, writes are refused with OpslagFout, so the empty list cannot replace
    // the stored text.
    EXPECT_THROW(kapot.maakProject("Nieuw"), OpslagFout);
    EXPECT_EQ(opslag.lees("projecten_100"), opgeslagenTekst);
    // Choosing the profile again reads again.
    kapot.laadVoorGebruiker("100");
    EXPECT_EQ(kapot.projecten().size(), 1u);
}

// A project read from a file comes in whole, with one write; its ids stay unless they are taken.
TEST_F(ProjectenProviderTest, AnImportedProjectKeepsItsIdsUnlessTheyAreTaken) {
    const std::string bestaand = projecten.maakProject("Woning");
    const std::string bezetteBerekening = projecten.voegBerekeningToe(bestaand, "Keuken", Invoer{}).value();

    Project vrij;
    vrij.id = "42";
    vrij.naam = " Schuur ";
    vrij.aangemaakt = test::startMoment() - std::chrono::days{30};
    vrij.gewijzigd = vrij.aangemaakt;
    OpgeslaanBerekening b;
    b.id = "43";
    b.naam = "Licht ";
    b.aangemaakt = test::startMoment() - std::chrono::days{29};
    b.invoerData = Json{{"onbekend", true}}; // kept as it is, like any saved input
    vrij.berekeningen = {b};

    const int schrijfVoor = opslag.schrijfacties;
    meldingen = 0;
    const Tijdstip nu = klok.volgende();
    // The id "42" is free, so it is kept. The import costs one write and one notification.
    EXPECT_EQ(projecten.importeerProject(vrij), "42");
    EXPECT_EQ(opslag.schrijfacties, schrijfVoor + 1);
    EXPECT_EQ(meldingen, 1);
    const Project& ingelezen = projecten.projecten()[0];
    EXPECT_EQ(ingelezen.naam, "Schuur");
    EXPECT_EQ(ingelezen.aangemaakt, vrij.aangemaakt);
    // The name is trimmed and aangemaakt is kept, but gewijzigd is the import's moment. The
    // calculation keeps its id, its date and its input as given.
    EXPECT_EQ(ingelezen.gewijzigd, nu.lokaal);
    ASSERT_EQ(ingelezen.berekeningen.size(), 1u);
    EXPECT_EQ(ingelezen.berekeningen[0].id, "43");
    EXPECT_EQ(ingelezen.berekeningen[0].naam, "Licht");
    EXPECT_EQ(ingelezen.berekeningen[0].aangemaakt, b.aangemaakt);
    EXPECT_EQ(ingelezen.berekeningen[0].invoerData, b.invoerData);

    // The same file again, and a project whose ids are taken by the existing one or repeat.
    const std::string tweede = projecten.importeerProject(vrij);
    Project botsend = vrij;
    botsend.id = bestaand;
    OpgeslaanBerekening herhaald = b;
    herhaald.naam = "Herhaald";
    botsend.berekeningen = {b, herhaald};
    botsend.berekeningen[0].id = bezetteBerekening;
    // botsend's project id is taken by "Woning", and its first calculation id by "Keuken". Its
    // second calculation repeats "43", already taken by the first import.
    const std::string derde = projecten.importeerProject(botsend);

    std::set<std::string> projectIds, berekeningIds;
    std::size_t berekeningen = 0;
    for (const Project& p : projecten.projecten()) {
        projectIds.insert(p.id);
        for (const auto& x : p.berekeningen) {
            berekeningIds.insert(x.id);
            ++berekeningen;
        }
    }
    // Four projects and five calculations (1 + 1 + 1 + 2), all with distinct ids. Imports go
    // first, newest first.
    EXPECT_EQ(projectIds.size(), 4u);
    EXPECT_EQ(berekeningIds.size(), berekeningen);
    EXPECT_EQ(berekeningen, 5u);
    EXPECT_NE(tweede, "42");
    EXPECT_NE(derde, bestaand);
    EXPECT_EQ(namen(), (std::vector<std::string>{"Schuur", "Schuur", "Schuur", "Woning"}));
    EXPECT_EQ(projecten.projecten()[0].berekeningen[1].naam, "Herhaald");
    // Nothing of the existing project changed.
    EXPECT_EQ(projecten.projecten()[3].id, bestaand);
    EXPECT_EQ(projecten.projecten()[3].berekeningen[0].id, bezetteBerekening);

    ProjectenProvider opnieuw(opslag, klok.klok());
    opnieuw.laadVoorGebruiker("100");
    // A fresh provider reads back the same list, so the replaced ids were written too.
    EXPECT_EQ(opnieuw.projecten(), projecten.projecten());
}

} // namespace
} // namespace veltrano
