// The texts of exporting and importing files, in both languages.

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

// Each case pairs the text a method builds with the exact string the screen must show, so one
// table checks wording, punctuation and plural forms in both languages. A count of 1 selects the
// singular noun, and 0, 2 and 3 select the plural: "1 kabel" against "3 kabels", "0 calculations",
// "1 cable".
TEST(BestandTeksten, NamesTheFileAndCountsInBothLanguages) {
    // Both objects are const, so every method called on them below must be a const member.
    const AppLocalizations nl("nl");
    const AppLocalizations en("en");
    // tekst holds the built std::string and verwacht a string literal; EXPECT_EQ compares them by
    // content through std::string's operator== with const char*.
    struct Geval {
        std::string tekst;
        const char* verwacht;
    };
    // In kabelsGeimporteerd only the first count chooses a noun and the replaced count stands
    // bare. Dutch network texts count "leiding"/"leidingen" where English says "cable"/"cables".
    // metNamenIngekort appends "; N naam/namen ingekort tot 200 tekens" to whatever message it
    // receives, so it can follow a project, cable or network message alike.
    const Geval gevallen[] = {
        {nl.bestandOpgeslagen("/tmp/Hal 3.json"), "Opgeslagen: /tmp/Hal 3.json"},
        {en.bestandOpgeslagen("/tmp/Hal 3.json"), "Saved: /tmp/Hal 3.json"},
        {nl.exporterenMislukt("/x/a.json: Permission denied"),
         "Exporteren mislukt: /x/a.json: Permission denied"},
        {en.exporterenMislukt("/x/a.json: Permission denied"), "Export failed: /x/a.json: Permission denied"},
        {nl.importerenMislukt("/tmp/a.json", "not JSON: x"), "/tmp/a.json is niet geïmporteerd: not JSON: x"},
        {en.importerenMislukt("/tmp/a.json", "not JSON: x"), "/tmp/a.json was not imported: not JSON: x"},
        {nl.projectGeimporteerd("Hal 3", 1), "Project \"Hal 3\" geïmporteerd (1 berekening)"},
        {en.projectGeimporteerd("Hal 3", 0), "Project \"Hal 3\" imported (0 calculations)"},
        {nl.kabelsGeimporteerd(1, 0), "1 kabel toegevoegd, 0 vervangen"},
        {nl.kabelsGeimporteerd(3, 2), "3 kabels toegevoegd, 2 vervangen"},
        {en.kabelsGeimporteerd(1, 1), "1 cable added, 1 replaced"},
        {en.kabelsGeimporteerd(0, 2), "0 cables added, 2 replaced"},
        {nl.kabelsOvergeslagen(1), "1 element overgeslagen:"},
        {nl.kabelsOvergeslagen(2), "2 elementen overgeslagen:"},
        {en.kabelsOvergeslagen(2), "2 elements skipped:"},
        {nl.kabelElementOvergeslagen(3, 5, "key \"izC\" is missing"),
         "Element 3 van 5: key \"izC\" is missing"},
        {en.kabelElementOvergeslagen(1, 1, "r"), "Element 1 of 1: r"},
        {nl.kabelnetVervangenVraag("Oud", "Nieuw", 1),
         "Kabelnet \"Oud\" wordt vervangen door \"Nieuw\" met 1 leiding. Doorgaan?"},
        {en.kabelnetVervangenVraag("Oud", "Nieuw", 4),
         "Cable network \"Oud\" will be replaced by \"Nieuw\" with 4 cables. Continue?"},
        {nl.kabelnetGeimporteerd("Hal", 4), "Kabelnet \"Hal\" geïmporteerd (4 leidingen)"},
        {en.kabelnetGeimporteerd("Hal", 1), "Cable network \"Hal\" imported (1 cable)"},
        {nl.naamTeLang(), "Naam te lang: hoogstens 200 tekens"},
        {en.naamTeLang(), "Name too long: at most 200 characters"},
        {nl.metNamenIngekort("Project \"Hal\" geïmporteerd (1 berekening)", 1),
         "Project \"Hal\" geïmporteerd (1 berekening); 1 naam ingekort tot 200 tekens"},
        {nl.metNamenIngekort("3 kabels toegevoegd, 0 vervangen", 2),
         "3 kabels toegevoegd, 0 vervangen; 2 namen ingekort tot 200 tekens"},
        {en.metNamenIngekort("Cable network \"Hal\" imported (4 cables)", 1),
         "Cable network \"Hal\" imported (4 cables); 1 name cut to 200 characters"},
        {en.metNamenIngekort("1 cable added, 0 replaced", 3),
         "1 cable added, 0 replaced; 3 names cut to 200 characters"},
    };
    // EXPECT_EQ does not end the loop, so every case is checked even after a failure; the message
    // shows both strings but not which case failed.
    for (const Geval& g : gevallen)
        EXPECT_EQ(g.tekst, g.verwacht);
}

} // namespace
} // namespace veltrano
