/*
 * Tests GebruikersProvider together with a ProjectenProvider that shares its store and fake clock.
 * Each test checks what a profile operation leaves in memory, under the "gebruikers" and
 * "actieve_gebruiker" keys, and under each profile's project key. Restarts are simulated by
 * building second providers on the same store and calling laad() on them. FalendeOpslag's faalt
 * flag and its read and write counters let tests force failed saves and confirm that nothing was
 * written.
 */
#include "gebruikers_provider.h"
#include "hulp.h"
#include "projecten_provider.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

using test::FalendeOpslag;
using test::NepKlok;

class GebruikersProviderTest : public ::testing::Test {
protected:
    FalendeOpslag opslag;
    NepKlok klok;
    // Members initialise in declaration order, so the store and clock exist before either provider
    // takes them. Each copy of klok.klok() moves the same shared time, so both providers draw from
    // one sequence of readings.
    ProjectenProvider projecten{opslag, klok.klok()};
    GebruikersProvider gebruikers{opslag, projecten, klok.klok()};
    int meldingen = 0;
    // Counts every notification from gebruikers. Tests set it back to zero just before the step
    // whose notifications they want to count.
    Abonnement abonnement = gebruikers.luister([this] { ++meldingen; });

    // value() throws if the key was never written, and that fails the test instead of comparing
    // against nothing.
    Json opgeslagenGebruikers() { return Json::parse(opslag.lees("gebruikers").value()); }
};

TEST_F(GebruikersProviderTest, TheFirstProfileIsStoredActiveWithAnEmptyProjectList) {
    // Read before creating: the next clock reading is the one maakGebruiker takes. The id must
    // therefore be that reading's epoch microseconds, and the creation time its local time.
    const Tijdstip nu = klok.volgende();
    // The stored name must come out without the leading spaces and the tab, as the comparison
    // below checks.
    std::string id = gebruikers.maakGebruiker("  Anna de Vries \t");
    EXPECT_EQ(id, std::to_string(nu.epochMicros));
    EXPECT_EQ(meldingen, 1);
    ASSERT_EQ(gebruikers.gebruikers().size(), 1u);
    EXPECT_EQ(gebruikers.gebruikers()[0], (Gebruiker{id, "Anna de Vries", nu.lokaal}));
    EXPECT_EQ(gebruikers.actieveGebruiker(), gebruikers.gebruikers()[0]);

    EXPECT_EQ(opgeslagenGebruikers(), Json::array({gebruikers.gebruikers()[0].toJson()}));
    EXPECT_EQ(opslag.lees("actieve_gebruiker"), id);
    EXPECT_EQ(projecten.gebruikerId(), id);
    EXPECT_TRUE(projecten.projecten().empty());
}

TEST_F(GebruikersProviderTest, TheActiveProfileAndItsProjectsSurviveARestart) {
    std::string anna = gebruikers.maakGebruiker("Anna");
    // Creating Bram makes Bram active, so Schuur goes to Bram and Woning to Anna. Selecting Bram
    // last means a restart must load only Schuur.
    std::string bram = gebruikers.maakGebruiker("Bram");
    projecten.maakProject("Schuur");
    gebruikers.selecteerGebruiker(anna);
    projecten.maakProject("Woning");
    gebruikers.selecteerGebruiker(bram);

    // Built without a clock because only loading is exercised. Nothing is read from the store
    // until laad() runs.
    ProjectenProvider projecten2(opslag);
    GebruikersProvider gebruikers2(opslag, projecten2);
    int meldingen2 = 0;
    Abonnement a = gebruikers2.luister([&] { ++meldingen2; });
    gebruikers2.laad();
    EXPECT_EQ(meldingen2, 1);
    EXPECT_EQ(gebruikers2.gebruikers(), gebruikers.gebruikers());
    EXPECT_EQ(gebruikers2.actieveGebruikerId(), bram);
    ASSERT_EQ(projecten2.projecten().size(), 1u);
    EXPECT_EQ(projecten2.projecten()[0].naam, "Schuur");
}

TEST_F(GebruikersProviderTest, AStoredActiveIdWithoutProfileIsDroppedButKeptUntilTheNextSave) {
    gebruikers.maakGebruiker("Anna");
    // Written straight to the store, so the active id points at a profile that does not exist.
    opslag.schrijf("actieve_gebruiker", "999");
    GebruikersProvider opnieuw(opslag, projecten);
    opnieuw.laad();
    EXPECT_EQ(opnieuw.actieveGebruikerId(), std::nullopt);
    EXPECT_EQ(opslag.lees("actieve_gebruiker"), "999");
    opnieuw.hernoemGebruiker(opnieuw.gebruikers()[0].id, "Anne");
    // Renaming saves the profile list, and that save also removes the stale active key.
    EXPECT_EQ(opslag.lees("actieve_gebruiker"), std::nullopt);
}

TEST_F(GebruikersProviderTest, DeletingAnInactiveProfileKeepsTheActiveOneAndItsProjects) {
    std::string anna = gebruikers.maakGebruiker("Anna");
    std::string bram = gebruikers.maakGebruiker("Bram");
    projecten.maakProject("Werkplaats");
    // Reset so that only notifications from the deletion are counted.
    meldingen = 0;
    gebruikers.verwijderGebruiker(anna);
    EXPECT_EQ(meldingen, 1);
    EXPECT_EQ(gebruikers.actieveGebruikerId(), bram);
    EXPECT_EQ(projecten.projecten().size(), 1u);
    EXPECT_EQ(opgeslagenGebruikers().size(), 1u);
    EXPECT_EQ(opslag.lees("actieve_gebruiker"), bram);
}

TEST_F(GebruikersProviderTest, DeletingTheActiveProfileLeavesNoneActiveAndRemovesItsProjects) {
    std::string anna = gebruikers.maakGebruiker("Anna");
    projecten.maakProject("Woning");
    // Precondition: the project list really is stored before deletion, so the later nullopt proves
    // it was removed.
    ASSERT_TRUE(opslag.lees(ProjectenProvider::sleutelVoor(anna)));
    gebruikers.verwijderGebruiker(anna);
    EXPECT_EQ(gebruikers.actieveGebruiker(), std::nullopt);
    EXPECT_TRUE(gebruikers.gebruikers().empty());
    EXPECT_EQ(projecten.gebruikerId(), "");
    EXPECT_TRUE(projecten.projecten().empty());
    EXPECT_EQ(opslag.lees("actieve_gebruiker"), std::nullopt);
    EXPECT_EQ(opslag.lees(ProjectenProvider::sleutelVoor(anna)), std::nullopt);
    EXPECT_EQ(opgeslagenGebruikers(), Json::array());
}

TEST_F(GebruikersProviderTest, DeletingAProfileKeepsProjectsThatCouldNotBeReadAside) {
    std::string anna = gebruikers.maakGebruiker("Anna");
    // Makes Anna inactive, so deletion does not go through the active-profile path.
    gebruikers.wisselGebruiker();
    const std::string kapot = R"([{"id":"1","naam":"Kapot"}])";
    opslag.schrijf(ProjectenProvider::sleutelVoor(anna), kapot);
    // The project text cannot be read, so deleting the profile moves it to the ".onleesbaar" key
    // instead of discarding it.
    gebruikers.verwijderGebruiker(anna);
    EXPECT_EQ(opslag.lees(ProjectenProvider::sleutelVoor(anna)), std::nullopt);
    EXPECT_EQ(opslag.lees(ProjectenProvider::sleutelVoor(anna) + ".onleesbaar"), kapot);
}

TEST_F(GebruikersProviderTest, SwitchingAndSelectingAgainReloadsTheProjectsFromTheStore) {
    std::string anna = gebruikers.maakGebruiker("Anna");
    gebruikers.wisselGebruiker();
    EXPECT_EQ(gebruikers.actieveGebruikerId(), std::nullopt);
    EXPECT_EQ(opslag.lees("actieve_gebruiker"), std::nullopt);
    EXPECT_EQ(projecten.gebruikerId(), "");

    // Written straight into the store, bypassing ProjectenProvider. It can only appear after
    // selection if selection reads the store again.
    Project p{"42", "Van elders", test::startMoment(), test::startMoment(), {}};
    opslag.schrijf(ProjectenProvider::sleutelVoor(anna), Json::array({p.toJson()}).dump());
    gebruikers.selecteerGebruiker(anna);
    EXPECT_EQ(opslag.lees("actieve_gebruiker"), anna);
    EXPECT_EQ(projecten.projecten(), std::vector<Project>{p});
}

TEST_F(GebruikersProviderTest, UnknownIdsChangeNothing) {
    gebruikers.maakGebruiker("Anna");
    // Snapshot of every key and of the write count, so any write or change caused by an unknown id
    // would show.
    const auto voor = opslag.inhoud();
    const int schrijfacties = opslag.schrijfacties;
    meldingen = 0;
    gebruikers.hernoemGebruiker("404", "X");
    gebruikers.selecteerGebruiker("404");
    EXPECT_EQ(meldingen, 0);
    EXPECT_EQ(opslag.schrijfacties, schrijfacties);
    EXPECT_EQ(opslag.inhoud(), voor);
}

TEST_F(GebruikersProviderTest, RenamingKeepsThePlaceAndTrimsTheName) {
    std::string anna = gebruikers.maakGebruiker("Anna");
    gebruikers.maakGebruiker("Bram");
    gebruikers.hernoemGebruiker(anna, " Anne ");
    EXPECT_EQ(gebruikers.gebruikers()[0].naam, "Anne");
    EXPECT_EQ(gebruikers.gebruikers()[0].id, anna);
    EXPECT_EQ(opgeslagenGebruikers()[0]["naam"], "Anne");
}

TEST_F(GebruikersProviderTest, ProfilesCreatedWithinOneMicrosecondGetDifferentIds) {
    // With a zero step, every reading returns the same moment, so ids built only from the clock
    // would collide.
    klok.zetStap(std::chrono::microseconds{0});
    std::string a = gebruikers.maakGebruiker("A");
    std::string b = gebruikers.maakGebruiker("B");
    EXPECT_EQ(std::stoll(b), std::stoll(a) + 1);
    // Nor is the id of a deleted profile whose projects are still stored handed out again.
    opslag.schrijf(ProjectenProvider::sleutelVoor(std::to_string(std::stoll(b) + 1)), "[]");
    // b+1 is already taken by a stored project key, so C has to skip to b+2.
    EXPECT_EQ(std::stoll(gebruikers.maakGebruiker("C")), std::stoll(b) + 2);
}

TEST_F(GebruikersProviderTest, ReadableProfilesLoadAndTheUnreadableTextIsSavedAsideAtOnce) {
    // Of the three objects, only the first and third carry "aangemaakt", and the bare 7 is not an
    // object. Two profiles load, and the active id "3" still names a loaded one.
    const std::string tekst = R"([{"id":"1","naam":"Anna","aangemaakt":"2026-03-08T14:05:09.120"},)"
                              R"({"id":"2","naam":"Bram"},7,)"
                              R"({"id":"3","naam":"Cor","aangemaakt":"2026-03-08T14:05:09.120"}])";
    opslag.schrijf("gebruikers", tekst);
    opslag.schrijf("actieve_gebruiker", "3");
    gebruikers.laad();
    ASSERT_EQ(gebruikers.gebruikers().size(), 2u);
    EXPECT_EQ(gebruikers.gebruikers()[0].naam, "Anna");
    EXPECT_EQ(gebruikers.actieveGebruikerId(), "3");
    // Loading leaves the text where it is and saves it aside whole.
    EXPECT_EQ(opslag.lees("gebruikers"), tekst);
    EXPECT_EQ(opslag.lees("gebruikers.onleesbaar"), tekst);

    // Renames rewrite the list with the two readable profiles. The backup was written once at load
    // and is neither replaced nor removed.
    gebruikers.hernoemGebruiker("1", "Anne");
    EXPECT_EQ(opslag.lees("gebruikers.onleesbaar"), tekst);
    EXPECT_EQ(opgeslagenGebruikers().size(), 2u);
    gebruikers.hernoemGebruiker("1", "Anna");
    EXPECT_EQ(opslag.lees("gebruikers.onleesbaar"), tekst);
}

TEST_F(GebruikersProviderTest, TextThatIsNoListStartsEmptyAndIsKept) {
    // Not JSON, an object instead of a list, and a truncated array. Each text gets its own store
    // so that one backup cannot hide another.
    for (const std::string tekst : {"niet eens json", R"({"id":"1"})", "[1,2"}) {
        FalendeOpslag eigen;
        eigen.schrijf("gebruikers", tekst);
        ProjectenProvider p(eigen);
        GebruikersProvider g(eigen, p);
        g.laad();
        EXPECT_TRUE(g.gebruikers().empty()) << tekst;
        g.maakGebruiker("Nieuw");
        EXPECT_EQ(eigen.lees("gebruikers.onleesbaar"), tekst);
    }
}

TEST_F(GebruikersProviderTest, AnOlderBackupIsNeverOverwritten) {
    opslag.schrijf("gebruikers.onleesbaar", "ouder");
    // A list whose only element is not an object, while an older backup already occupies the plain
    // ".onleesbaar" key.
    opslag.schrijf("gebruikers", "[8]");
    gebruikers.laad();
    gebruikers.maakGebruiker("Anna");
    EXPECT_EQ(opslag.lees("gebruikers.onleesbaar"), "ouder");
    // The new backup goes to the next free key, ".onleesbaar.2", and the older one is left as it
    // was.
    EXPECT_EQ(opslag.lees("gebruikers.onleesbaar.2"), "[8]");
}

TEST_F(GebruikersProviderTest, AFailedSaveStillCompletesTheChangeAndIsReported) {
    std::string anna = gebruikers.maakGebruiker("Anna");
    projecten.maakProject("Woning");
    meldingen = 0;
    // Only writes fail from here on; reads still work.
    opslag.faalt = true;
    // The change and its notification happen in memory first, then the failed save surfaces as
    // OpslagFout.
    EXPECT_THROW(gebruikers.wisselGebruiker(), OpslagFout);
    EXPECT_EQ(meldingen, 1);
    EXPECT_EQ(gebruikers.actieveGebruikerId(), std::nullopt);
    EXPECT_EQ(projecten.gebruikerId(), "");

    EXPECT_THROW(gebruikers.selecteerGebruiker(anna), OpslagFout);
    // Selecting still loads Anna's projects, because reads keep working while writes fail.
    EXPECT_EQ(projecten.gebruikerId(), anna);
    EXPECT_EQ(projecten.projecten().size(), 1u);

    // A profile whose removal from the list could not be saved keeps its stored projects.
    EXPECT_THROW(gebruikers.verwijderGebruiker(anna), OpslagFout);
    opslag.faalt = false;
    // Checked after writes are allowed again, since it is the stored project key that must have
    // survived the failed deletion.
    EXPECT_TRUE(opslag.lees(ProjectenProvider::sleutelVoor(anna)).has_value());
}

TEST_F(GebruikersProviderTest, SavesBeforeNotifying) {
    std::optional<std::string> gezien;
    // The listener reads the store while it is being notified, so the id it sees proves the save
    // came first.
    Abonnement a = gebruikers.luister([&] { gezien = opslag.lees("actieve_gebruiker"); });
    std::string id = gebruikers.maakGebruiker("Anna");
    EXPECT_EQ(gezien, id);
}

} // namespace
} // namespace veltrano
