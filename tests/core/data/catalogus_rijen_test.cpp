/*
 * Tests how catalogue table rows are built for a filter of conductor, insulation and core count,
 * and how their cells are formatted. The helper eigen makes a custom cable with fixed electrical
 * values, and met writes such cables over the standard catalogue. catalogusRijen receives both
 * that merged catalogue and the custom list, and returns rows sorted by cross-section, with custom
 * rows marked. doorsnedes reduces the rows to their cross-sections so that a whole ordering can be
 * checked in one assertion.
 */
#include "data/catalogus_rijen.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {

using enum Geleidermateriaal;
using enum Isolatiemateriaal;

// Only the name and the filter fields vary; the diameter, impedances and currents are the same for
// every custom cable a test builds.
KabelSpec eigen(std::string naam, Geleidermateriaal g, Isolatiemateriaal i, double mm2, int aders) {
    KabelSpec k;
    k.naam = std::move(naam);
    k.geleider = g;
    k.isolatie = i;
    k.doorsnedemm2 = mm2;
    k.aantalAders = aders;
    k.buitendiameter = 12;
    k.rAcPerKm20C = 5.5;
    k.xAcPerKm = 0.08;
    k.izC = 30;
    k.izE = 37;
    return k;
}

// The catalogue as the custom cable store keeps it: the built-in types with the custom ones written in.
KabelCatalogus met(const std::vector<KabelSpec>& kabels) {
    // A custom cable whose key matches a built-in one, such as the 16 mm² Cu PVC 5× used below,
    // replaces that entry instead of being added beside it.
    KabelCatalogus c = standaardCatalogus();
    for (const KabelSpec& k : kabels)
        c.zet(catalogusSleutel(k), k);
    return c;
}

std::vector<double> doorsnedes(const std::vector<CatalogusRij>& rijen) {
    std::vector<double> uit;
    for (const auto& r : rijen)
        uit.push_back(r.kabel.doorsnedemm2);
    return uit;
}

} // namespace

// The copper PVC 5-core filter yields one unmarked row for each of the 17 standard copper sizes,
// from 1.5 to 400 mm². Aluminium XLPE single-core yields 12 rows starting at 16 mm², and an EPR
// filter yields none.
TEST(CatalogusRijen, IngebouwdEenRijPerStandaardDoorsnede) {
    const auto cu = catalogusRijen(standaardCatalogus(), {}, {koper, pvc, 5});
    ASSERT_EQ(cu.size(), 17u);
    EXPECT_EQ(cu.front().kabel.naam, "1.5 mm² Cu PVC 5×");
    EXPECT_EQ(cu.back().kabel.naam, "400 mm² Cu PVC 5×");
    for (const auto& r : cu)
        EXPECT_FALSE(r.eigen);

    const auto al = catalogusRijen(standaardCatalogus(), {}, {aluminium, xlpe, 1});
    ASSERT_EQ(al.size(), 12u);
    EXPECT_EQ(al.front().kabel.naam, "16 mm² Al XLPE 1×");
    // No built-in EPR types.
    EXPECT_TRUE(catalogusRijen(standaardCatalogus(), {}, {koper, epr, 3}).empty());
}

TEST(CatalogusRijen, EigenKabelsOpHunPlaats) {
    const std::vector<KabelSpec> kabels{
        eigen("Cu 3.5", koper, pvc, 3.5, 5),         eigen("Cu 16 eigen", koper, pvc, 16, 5),
        eigen("Cu 500", koper, pvc, 500, 5),         eigen("Cu 0.75", koper, pvc, 0.75, 5),
        eigen("andere aders", koper, pvc, 7, 4),     eigen("andere isolatie", koper, xlpe, 7, 5),
        eigen("ander metaal", aluminium, pvc, 7, 5),
    };
    // Of the seven custom cables, the four that match the filter join the 17 built-in rows, and
    // one of them replaces the built-in 16 mm² row, giving 17 + 4 − 1 = 20 rows. The three that
    // differ in cores, insulation or metal are dropped.
    const auto rijen = catalogusRijen(met(kabels), kabels, {koper, pvc, 5});
    EXPECT_EQ(doorsnedes(rijen), (std::vector<double>{0.75, 1.5, 2.5, 3.5, 4,   6,   10,  16,  25,  35,
                                                      50,   70,  95,  120, 150, 185, 240, 300, 400, 500}));
    // 3.5 mm² between 2.5 and 4; the custom 16 mm² in place of the built-in one, marked.
    EXPECT_EQ(rijen[3], (CatalogusRij{kabels[0], true}));
    EXPECT_EQ(rijen[7], (CatalogusRij{kabels[1], true}));
    // 0.75 mm² is below the smallest standard size and sorts first; 500 mm² is above the largest
    // and sorts last.
    EXPECT_EQ(rijen[0], (CatalogusRij{kabels[3], true}));
    EXPECT_EQ(rijen.back(), (CatalogusRij{kabels[2], true}));
    // A built-in neighbour keeps its generated name and stays unmarked.
    EXPECT_EQ(rijen[2].kabel.naam, "2.5 mm² Cu PVC 5×");
    EXPECT_FALSE(rijen[2].eigen);
}

TEST(CatalogusRijen, EprFilterToontAlleenEigenKabels) {
    const std::vector<KabelSpec> kabels{eigen("EPR 25", koper, epr, 25, 3),
                                        eigen("EPR 3.5", koper, epr, 3.5, 3)};
    // With no built-in EPR entries only the two custom cables remain. They come out sorted by
    // cross-section rather than in input order, so 3.5 comes before 25.
    const auto rijen = catalogusRijen(met(kabels), kabels, {koper, epr, 3});
    ASSERT_EQ(rijen.size(), 2u);
    EXPECT_EQ(rijen[0].kabel.naam, "EPR 3.5");
    EXPECT_EQ(rijen[1].kabel.naam, "EPR 25");
    EXPECT_TRUE(rijen[0].eigen && rijen[1].eigen);
}

TEST(CatalogusRijen, Cellen) {
    // Each dereference assumes the built-in key exists.
    const KabelSpec& cu15 = *standaardCatalogus().zoek({koper, pvc, 1.5, 1});
    const KabelSpec& cu400 = *standaardCatalogus().zoek({koper, xlpe, 400, 5});
    const KabelSpec& al25 = *standaardCatalogus().zoek({aluminium, pvc, 25, 3});
    struct Geval {
        const KabelSpec* kabel;
        CatalogusKolom kolom;
        const char* tekst;
    };
    // The cases show the formats: rAc to three significant digits (13.3, 0.0494, 1.20), x to three
    // decimals, currents as whole numbers, and the outer diameter to one decimal, with 4.96 shown
    // as 5.0.
    const Geval gevallen[] = {
        {&cu15, CatalogusKolom::doorsnede, "1.5"},
        {&cu15, CatalogusKolom::aders, "1×"},
        {&cu15, CatalogusKolom::rAc, "13.3"},
        {&cu15, CatalogusKolom::x, "0.090"},
        {&cu15, CatalogusKolom::izC, "20"},
        {&cu15, CatalogusKolom::izE, "26"},
        {&cu15, CatalogusKolom::buitendiameter, "5.0"}, // 4.96
        {&cu400, CatalogusKolom::doorsnede, "400"},
        {&cu400, CatalogusKolom::rAc, "0.0494"}, // 0.04935 lies just above the tie
        {&cu400, CatalogusKolom::izE, "878"},
        {&cu400, CatalogusKolom::buitendiameter, "86.9"},
        {&al25, CatalogusKolom::rAc, "1.20"},
        {&al25, CatalogusKolom::x, "0.071"},
        {&al25, CatalogusKolom::aders, "3×"},
    };
    // The column is streamed as its enum number so that a failure names the case.
    for (const Geval& g : gevallen)
        EXPECT_EQ(catalogusCel(*g.kabel, g.kolom), g.tekst)
            << g.kabel->naam << " " << static_cast<int>(g.kolom);
    // catalogusWaarde returns the raw number, so al25's rAc compares equal to 1.2 while its cell
    // text reads "1.20".
    EXPECT_EQ(catalogusWaarde(cu400, CatalogusKolom::izE), 878);
    EXPECT_EQ(catalogusWaarde(cu15, CatalogusKolom::doorsnede), 1.5);
    EXPECT_EQ(catalogusWaarde(al25, CatalogusKolom::rAc), 1.2);
}

TEST(CatalogusRijen, DoorsnedeHeelOfMetEenDecimaal) {
    EXPECT_EQ(catalogusDoorsnede(25), "25");
    EXPECT_EQ(catalogusDoorsnede(1.5), "1.5");
    EXPECT_EQ(catalogusDoorsnede(3.25), "3.3");
    EXPECT_EQ(catalogusDoorsnede(0.75), "0.8");
    EXPECT_EQ(catalogusDoorsnede(500), "500");
}
