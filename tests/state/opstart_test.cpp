#include "boom_provider.h"
#include "custom_catalogus_provider.h"
#include "gebruikers_provider.h"
#include "hulp.h"
#include "language_provider.h"
#include "projecten_provider.h"
#include "sqlite_opslag.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

// The stores of one run of the application, created and loaded as at start-up.
struct Toepassing {
    explicit Toepassing(const std::filesystem::path& map)
        : opslag(openVoorkeurOpslag(map)), kabels(*opslag), taal(*opslag), projecten(*opslag),
          gebruikers(*opslag, projecten), boom(*opslag, kabels.catalogus()) {
        kabels.laad();
        taal.laad();
        gebruikers.laad();
        boom.laad();
    }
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
    ASSERT_TRUE(app.boom.boom().has_value());
    EXPECT_EQ(app.boom.boom()->nodes.size(), 2u);
    EXPECT_EQ(app.boom.childrenVan(app.boom.rootNodes().at(0)->id).at(0)->naam, "Groep 1");
}

} // namespace
} // namespace veltrano
