#include "boom_provider.h"
#include "custom_catalogus_provider.h"
#include "gebruikers_provider.h"
#include "hulp.h"
#include "language_provider.h"
#include "projecten_provider.h"
#include "sqlite_opslag.h"

#include <functional>
#include <gtest/gtest.h>

namespace veltrano {
namespace {

// The stores of one run of the application, created and loaded as at start-up.
struct Toepassing {
    explicit Toepassing(const std::filesystem::path& map)
        : opslag(openVoorkeurOpslag(map)), kabels(*opslag), taal(*opslag), projecten(*opslag),
          gebruikers(*opslag, projecten), boom(*opslag, kabels.catalogus()) {
        kabels.meldApartGezet(apartGezet.melder());
        projecten.meldApartGezet(apartGezet.melder());
        gebruikers.meldApartGezet(apartGezet.melder());
        boom.meldApartGezet(apartGezet.melder());
        kabels.laad();
        taal.laad();
        gebruikers.laad();
        boom.laad();
    }
    ApartGezetMeldingen apartGezet;
    std::unique_ptr<SqliteOpslag> opslag;
    CustomCatalogusProvider kabels;
    LanguageProvider taal;
    ProjectenProvider projecten;
    GebruikersProvider gebruikers;
    BoomProvider boom;
};

TEST(Opstart, EverythingRememberedIsBackAfterARestart) {
    test::TijdelijkeMap map;
    KabelSpec eigen;
    eigen.naam = "Eigen";
    eigen.doorsnedemm2 = 7;
    eigen.aantalAders = 3;
    {
        Toepassing app(map.pad());
        app.kabels.voegToe(eigen);
        app.taal.setLocale("en");
        app.gebruikers.maakGebruiker("Anna");
        std::string project = app.projecten.maakProject("Woning");
        app.projecten.voegBerekeningToe(project, "Keuken", Invoer{});
        app.boom.maakNieuweBoom("Hal");
        std::string wortel = app.boom.voegNodeToe("Hoofd");
        app.boom.voegNodeToe("Groep 1", wortel);
    }
    Toepassing app(map.pad());
    EXPECT_EQ(app.kabels.customKabels(), std::vector<KabelSpec>{eigen});
    EXPECT_EQ(*app.kabels.catalogus().zoek(catalogusSleutel(eigen)), eigen);
    EXPECT_EQ(app.taal.locale(), "en");
    ASSERT_TRUE(app.gebruikers.actieveGebruiker().has_value());
    EXPECT_EQ(app.gebruikers.actieveGebruiker()->naam, "Anna");
    ASSERT_EQ(app.projecten.projecten().size(), 1u);
    EXPECT_EQ(app.projecten.projecten()[0].berekeningen.at(0).naam, "Keuken");
    ASSERT_EQ(app.boom.netten().size(), 1u);
    EXPECT_EQ(app.boom.netten()[0].naam, "Hal");
    app.boom.open(app.boom.netten()[0].id);
    EXPECT_EQ(app.boom.boom()->nodes.size(), 2u);
    EXPECT_EQ(app.boom.childrenVan(app.boom.rootNodes().at(0)->id).at(0)->naam, "Groep 1");
}

std::string diep(std::size_t niveaus) {
    return std::string(niveaus, '[') + std::string(niveaus, ']');
}

// A stored text that no recursive step may touch (nested 70,000 levels deep) or that holds a number
// no double can: every store starts without it, saves it aside as it loads and says so once, naming
// where it is kept, and works on.
TEST(Opstart, ATextTooDeepOrWithANumberTooLargeIsUnreadableAndKeptAside) {
    const std::string project =
        R"([{"id":"1","naam":"P","aangemaakt":"2026-03-08T14:05","gewijzigd":"2026-03-08T14:05",)"
        R"("berekeningen":[{"id":"2","naam":"B","aangemaakt":"2026-03-08T14:05","invoerData":{"x":)" +
        diep(70000) + "}}]}]";
    struct Geval {
        std::string sleutel;
        OpgeslagenGegevens wat;
        std::string tekst;
        std::function<void(Toepassing&)> schrijf;
    };
    const auto projecten = OpgeslagenGegevens::projecten;
    const auto kabelnet = OpgeslagenGegevens::kabelnet;
    const Geval gevallen[] = {
        {"projecten_1", projecten, project, [](Toepassing& a) { a.projecten.maakProject("Nieuw"); }},
        {"projecten_1", projecten, R"([{"id":1e309}])",
         [](Toepassing& a) { a.projecten.maakProject("Nieuw"); }},
        {"gebruikers", OpgeslagenGegevens::profielen, "[" + diep(70000) + "]",
         [](Toepassing& a) { a.gebruikers.maakGebruiker("Bo"); }},
        {"custom_kabels", OpgeslagenGegevens::eigenKabels, R"([{"naam":"x","doorsnedemm2":1e400}])",
         [](Toepassing& a) { a.kabels.voegToe(KabelSpec{}); }},
        {"kabel_boom_v1", kabelnet, R"({"id":"1","naam":"n","nodes":)" + diep(100000) + "}",
         [](Toepassing& a) { a.boom.maakNieuweBoom("Nieuw"); }},
        {"kabel_boom_v1", kabelnet, std::string("{}\0\0", 4),
         [](Toepassing& a) { a.boom.maakNieuweBoom("Nieuw"); }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.sleutel + ": " + g.tekst.substr(0, 60));
        test::TijdelijkeMap map;
        {
            auto opslag = openVoorkeurOpslag(map.pad());
            opslag->schrijf("gebruikers", R"([{"id":"1","naam":"Anna","aangemaakt":"2026-03-08T14:05"}])");
            opslag->schrijf("actieve_gebruiker", "1");
            opslag->schrijf(g.sleutel, g.tekst);
        }
        auto alsGelezen = [&](Toepassing& app) {
            (void)app.projecten.projecten(); // the projects are read when first needed
            return app.apartGezet.neemAlle();
        };
        {
            Toepassing app(map.pad());
            const auto gezegd = alsGelezen(app);
            ASSERT_EQ(gezegd.size(), 1u);
            EXPECT_EQ(gezegd[0].wat, g.wat);
            EXPECT_EQ(gezegd[0].sleutel, g.sleutel);
            EXPECT_EQ(gezegd[0].bewaardOnder, g.sleutel + ".onleesbaar");
            EXPECT_EQ(app.opslag->lees(g.sleutel + ".onleesbaar"), g.tekst);
            // The one network of an earlier version leaves its key as the networks move into their
            // list; every other text stays where it is until its key is written.
            if (g.wat == kabelnet) {
                EXPECT_EQ(app.opslag->lees(g.sleutel), std::nullopt);
            } else {
                EXPECT_EQ(app.opslag->lees(g.sleutel), g.tekst);
            }
        }
        // Said once: the next start finds it saved aside already.
        Toepassing app(map.pad());
        EXPECT_TRUE(alsGelezen(app).empty());
        g.schrijf(app);
        EXPECT_TRUE(app.apartGezet.neemAlle().empty());
        EXPECT_EQ(app.opslag->lees(g.sleutel + ".onleesbaar"), g.tekst);
        EXPECT_NE(app.opslag->lees(g.sleutel), g.tekst);
        EXPECT_EQ(app.opslag->lees(g.sleutel + ".onleesbaar.2"), std::nullopt);
    }
}

// When the text cannot be saved aside as it loads, that is said too; it stays where it is, and is
// saved aside before its key is first written, which is said then.
TEST(Opstart, AnUnreadableTextThatCannotBeSavedAsideAtLoadIsSaidAndKept) {
    test::FalendeOpslag opslag;
    const std::string tekst = R"([{"id":"1","naam":"Anna"},7])";
    opslag.schrijf("gebruikers", tekst);
    ApartGezetMeldingen apartGezet;
    ProjectenProvider projecten(opslag);
    GebruikersProvider gebruikers(opslag, projecten);
    gebruikers.meldApartGezet(apartGezet.melder());
    opslag.faalt = true;
    gebruikers.laad();
    auto gezegd = apartGezet.neemAlle();
    ASSERT_EQ(gezegd.size(), 1u);
    EXPECT_EQ(gezegd[0].bewaardOnder, "");
    EXPECT_EQ(gezegd[0].reden, "disk full");
    EXPECT_THROW(gebruikers.maakGebruiker("Bo"), OpslagFout);
    EXPECT_EQ(opslag.lees("gebruikers"), tekst);
    EXPECT_TRUE(apartGezet.neemAlle().empty());

    opslag.faalt = false;
    gebruikers.maakGebruiker("Cor");
    gezegd = apartGezet.neemAlle();
    ASSERT_EQ(gezegd.size(), 1u);
    EXPECT_EQ(gezegd[0].sleutel, "gebruikers");
    EXPECT_EQ(gezegd[0].bewaardOnder, "gebruikers.onleesbaar");
    EXPECT_EQ(opslag.lees("gebruikers.onleesbaar"), tekst);
}

} // namespace
} // namespace veltrano
