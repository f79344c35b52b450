/*
 * Tests the built-in cable catalogue and its helpers. The checks cover the order and count of
 * generated entries, values derived from base data, and lookup by a value-compared key. They also
 * cover an insertion-ordered store in which zet replaces entries in place or appends them and
 * verwijder closes gaps. Further tests cover option lists and defaults per system type, a JSON
 * round trip with strict key validation, and generated names. The helper kabel fetches a built-in
 * spec and records a failure when the key is absent.
 */
#include "data/catalogus.h"

#include <gtest/gtest.h>
#include <set>

using namespace veltrano;

namespace {
// When the key is absent, this still returns a reference, to a static default spec, so the test
// records the failure and continues, and later checks then fail on its values instead of crashing.
const KabelSpec& kabel(Geleidermateriaal g, Isolatiemateriaal i, double s, int n) {
    const KabelSpec* k = standaardCatalogus().zoek({g, i, s, n});
    EXPECT_NE(k, nullptr);
    static KabelSpec leeg;
    return k ? *k : leeg;
}
} // namespace

TEST(Catalogus, VolgordeEnAantal) {
    const auto kabels = bouwCatalogus();
    // 290 = copper 17 sizes × 2 insulations × 5 core counts (170), plus aluminium 12 × 2 × 5
    // (120). Within a size, the core count is the outer loop and PVC/XLPE alternate inside it, so
    // each size takes 10 slots. Copper occupies indices 0–169 and aluminium starts at 170.
    ASSERT_EQ(kabels.size(), 290u);
    EXPECT_EQ(kabels[0].naam, "1.5 mm² Cu PVC 1×");
    EXPECT_EQ(kabels[1].naam, "1.5 mm² Cu XLPE 1×");
    EXPECT_EQ(kabels[2].naam, "1.5 mm² Cu PVC 2×");
    EXPECT_EQ(kabels[9].naam, "1.5 mm² Cu XLPE 5×");
    EXPECT_EQ(kabels[10].naam, "2.5 mm² Cu PVC 1×");
    EXPECT_EQ(kabels[169].naam, "400 mm² Cu XLPE 5×");
    EXPECT_EQ(kabels[170].naam, "16 mm² Al PVC 1×");
    EXPECT_EQ(kabels[289].naam, "400 mm² Al XLPE 5×");
    // Every generated name is distinct.
    std::set<std::string> namen;
    for (const auto& k : kabels)
        namen.insert(k.naam);
    EXPECT_EQ(namen.size(), 290u);
    EXPECT_EQ(standaardCatalogus().size(), 290u);
}

// Derived values are kept unrounded. The 1.5 mm² diameter is exactly 8.0 × 0.62 = 4.96, and the
// 400 mm² XLPE resistance is 0.047 × 1.05 = 0.04935, which only the cell text rounds.
TEST(Catalogus, AfgeleideWaardenRondenPasAanHetEinde) {
    const KabelSpec& cu15 = kabel(Geleidermateriaal::koper, Isolatiemateriaal::pvc, 1.5, 1);
    EXPECT_EQ(cu15.izC, 20);
    EXPECT_EQ(cu15.izE, 26);
    EXPECT_EQ(cu15.izC3, 18);
    EXPECT_EQ(cu15.izE3, 22);
    EXPECT_DOUBLE_EQ(cu15.buitendiameter, 8.0 * 0.62);
    EXPECT_DOUBLE_EQ(cu15.rAcPerKm20C, 13.3);
    EXPECT_DOUBLE_EQ(cu15.xAcPerKm, 0.09);

    const KabelSpec& cu400 = kabel(Geleidermateriaal::koper, Isolatiemateriaal::xlpe, 400, 5);
    EXPECT_EQ(cu400.izC, 675);
    EXPECT_EQ(cu400.izE, 878);
    // For this cable the two 3-suffixed currents are 0.
    EXPECT_EQ(cu400.izC3, 0);
    EXPECT_EQ(cu400.izE3, 0);
    EXPECT_DOUBLE_EQ(cu400.buitendiameter, 69 * 1.05 * 1.2);
    EXPECT_DOUBLE_EQ(cu400.rAcPerKm20C, 0.047 * 1.05);

    const KabelSpec& al16 = kabel(Geleidermateriaal::aluminium, Isolatiemateriaal::xlpe, 16, 2);
    EXPECT_EQ(al16.izC, 86);
    EXPECT_EQ(al16.izE, 112);
    EXPECT_DOUBLE_EQ(al16.rAcPerKm20C, 1.91);
    EXPECT_EQ(al16.naam, "16 mm² Al XLPE 2×");

    const KabelSpec& cu4 = kabel(Geleidermateriaal::koper, Isolatiemateriaal::pvc, 4, 5);
    EXPECT_EQ(cu4.izC, 32); // three loaded conductors
    EXPECT_EQ(cu4.izE, 40);
    // The two-core counterpart is rated higher, 36 against 32.
    EXPECT_EQ(kabel(Geleidermateriaal::koper, Isolatiemateriaal::pvc, 4, 2).izC, 36);
}

TEST(Catalogus, SleutelsVergelijkenOpWaarde) {
    const auto& cat = standaardCatalogus();
    // Keys compare by value, so 16 and 16.0 find the same entry. A size outside the series, EPR,
    // aluminium below 16 mm² and a core count of 6 all find nothing.
    EXPECT_EQ(cat.zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 16, 3}),
              cat.zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 16.0, 3}));
    EXPECT_EQ(cat.zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 16.5, 3}), nullptr);
    EXPECT_EQ(cat.zoek({Geleidermateriaal::koper, Isolatiemateriaal::epr, 16, 3}), nullptr);
    EXPECT_EQ(cat.zoek({Geleidermateriaal::aluminium, Isolatiemateriaal::pvc, 10, 3}), nullptr);
    EXPECT_EQ(cat.zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 16, 6}), nullptr);
}

TEST(Catalogus, ZetEnVerwijderHoudenDeVolgorde) {
    // The specs here set only a cross-section and a name. The name does not enter
    // catalogusSleutel, so a spec with an empty name addresses the same entry as one named "x".
    KabelCatalogus cat;
    auto maak = [](double s, std::string naam) {
        KabelSpec k;
        k.doorsnedemm2 = s;
        k.naam = std::move(naam);
        return k;
    };
    for (double s : {1.0, 2.0, 3.0})
        cat.zet(catalogusSleutel(maak(s, "x")), maak(s, "x"));
    cat.zet(catalogusSleutel(maak(2.0, "")), maak(2.0, "nieuw"));
    ASSERT_EQ(cat.size(), 3u);
    EXPECT_EQ(cat.entries()[1].second.naam, "nieuw"); // a replaced entry keeps its place
    // verwijder reports true only if the key was present; repeating the call returns false.
    EXPECT_TRUE(cat.verwijder(catalogusSleutel(maak(1.0, ""))));
    EXPECT_FALSE(cat.verwijder(catalogusSleutel(maak(1.0, ""))));
    ASSERT_EQ(cat.size(), 2u);
    EXPECT_EQ(cat.zoek(catalogusSleutel(maak(3.0, "")))->doorsnedemm2, 3.0);
    // A key that was removed counts as new when added again, so it is appended after the
    // survivors.
    cat.zet(catalogusSleutel(maak(1.0, "")), maak(1.0, "terug"));
    EXPECT_EQ(cat.entries().back().second.naam, "terug"); // a new key goes to the end
    EXPECT_EQ(cat.zoek(catalogusSleutel(maak(2.0, "")))->naam, "nieuw");
}

// Removing most entries (the list is closed up on the way) keeps the others in order and findable.
TEST(Catalogus, VeelVerwijderenHoudtDeRestOpVolgorde) {
    // Ten entries are keyed 0–9. Removing seven leaves 1, 4 and 7 in their original order,
    // re-adding key 3 appends it, and the survivors must still be found by lookup after the
    // removals.
    KabelCatalogus cat;
    auto sleutel = [](int i) {
        return CatalogusSleutel{Geleidermateriaal::koper, Isolatiemateriaal::pvc, double(i), 3};
    };
    for (int i = 0; i < 10; ++i) {
        KabelSpec k;
        k.doorsnedemm2 = i;
        k.naam = std::to_string(i);
        cat.zet(sleutel(i), k);
    }
    for (int i : {0, 2, 3, 5, 6, 8, 9})
        EXPECT_TRUE(cat.verwijder(sleutel(i)));
    KabelSpec terug;
    terug.naam = "terug";
    cat.zet(sleutel(3), terug);
    std::vector<std::string> namen;
    for (const auto& [s, k] : cat.entries())
        namen.push_back(k.naam);
    EXPECT_EQ(namen, (std::vector<std::string>{"1", "4", "7", "terug"}));
    for (int i : {1, 4, 7})
        EXPECT_EQ(cat.zoek(sleutel(i))->naam, std::to_string(i));
    EXPECT_EQ(cat.zoek(sleutel(0)), nullptr);
    EXPECT_EQ(cat.size(), 4u);
}

TEST(Catalogus, DoorsnedesEnAders) {
    // There are 17 copper sizes starting at 1.5 mm² and 12 aluminium sizes starting at 16 mm².
    EXPECT_EQ(standaardDoorsnedes(Geleidermateriaal::koper).size(), 17u);
    EXPECT_EQ(standaardDoorsnedes(Geleidermateriaal::koper).front(), 1.5);
    EXPECT_EQ(standaardDoorsnedes(Geleidermateriaal::aluminium).size(), 12u);
    EXPECT_EQ(standaardDoorsnedes(Geleidermateriaal::aluminium).front(), 16);
    EXPECT_EQ(adersOpties(Systeemtype::ac1Fase), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(adersOpties(Systeemtype::ac3Fase), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(adersOpties(Systeemtype::dc2Draad), (std::vector<int>{1, 2}));
    EXPECT_EQ(adersOpties(Systeemtype::dcAarde), (std::vector<int>{1}));
    // Known core counts get a composition hint; others, such as 7, get only the count.
    EXPECT_EQ(adersLabel(1), "1-aderig  (singel)");
    EXPECT_EQ(adersLabel(3), "3-aderig  (L + N + PE  /  3L)");
    EXPECT_EQ(adersLabel(5), "5-aderig  (3L + N + PE)");
    EXPECT_EQ(adersLabel(7), "7-aderig");
}

TEST(Catalogus, StandaardwaardenPerSysteem) {
    struct Geval {
        Systeemtype systeem;
        int aders;
        int geleiders;
        std::optional<double> spanning;
    };
    // Each row lists the default core count, conductors per circuit and voltage. The DC systems
    // have no default voltage, and dcAarde pairs one core with two conductors per circuit.
    const Geval gevallen[] = {
        {Systeemtype::ac1Fase, 3, 2, 230},
        {Systeemtype::ac3Fase, 5, 5, 400},
        {Systeemtype::dc2Draad, 2, 2, std::nullopt},
        {Systeemtype::dcAarde, 1, 2, std::nullopt},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(static_cast<int>(g.systeem));
        EXPECT_EQ(standaardAders(g.systeem), g.aders);
        EXPECT_EQ(standaardGeleidersPerKring(g.systeem), g.geleiders);
        EXPECT_EQ(standaardSpanningV(g.systeem), g.spanning);
    }
}

TEST(KabelSpecJson, HeenEnTerugEnVerplichteSleutels) {
    const KabelSpec& k = kabel(Geleidermateriaal::aluminium, Isolatiemateriaal::xlpe, 16, 1);
    Json j = k.toJson();
    // The keys are written in a fixed order, and the currents appear as floating-point numbers
    // such as 90.0. The diameter is built with Json(...).dump() so that its text uses the same
    // double formatting as the serializer.
    EXPECT_EQ(
        j.dump(),
        "{\"naam\":\"16 mm² Al XLPE 1×\",\"doorsnedemm2\":16.0,\"aantalAders\":1,\"geleider\":\"aluminium\","
        "\"isolatie\":\"xlpe\",\"buitendiameter\":" +
            Json(19.0 * 1.05 * 0.62).dump() +
            ",\"rAcPerKm20C\":1.91,\"xAcPerKm\":0.073,\"izC\":90.0,"
            "\"izE\":117.0,\"izC3\":75.0,\"izE3\":98.0}");
    EXPECT_EQ(KabelSpec::fromJson(j), k);

    // izC3 and izE3 are optional: a missing key and a null value both read back as 0.
    Json zonderDrie = j;
    zonderDrie.erase("izC3");
    zonderDrie["izE3"] = nullptr;
    KabelSpec gelezen = KabelSpec::fromJson(zonderDrie);
    EXPECT_EQ(gelezen.izC3, 0);
    EXPECT_EQ(gelezen.izE3, 0);

    struct Fout {
        const char* sleutel;
        Json waarde;
    };
    // Each wrong type, or an unknown enum text such as "koperx", must throw JsonLeesFout with a
    // message naming the offending key.
    const Fout fouten[] = {
        {"naam", 5},           {"doorsnedemm2", "16"}, {"aantalAders", 1.5}, {"geleider", "koperx"},
        {"isolatie", nullptr}, {"izE", true},
    };
    for (const auto& f : fouten) {
        Json slecht = j;
        slecht[f.sleutel] = f.waarde;
        try {
            KabelSpec::fromJson(slecht);
            ADD_FAILURE() << f.sleutel << " had moeten falen";
        } catch (const JsonLeesFout& e) {
            EXPECT_NE(std::string(e.what()).find(f.sleutel), std::string::npos) << e.what();
        }
    }
    // Any other missing key, such as xAcPerKm, is an error, and so is a top-level value that is
    // not an object.
    Json mist = j;
    mist.erase("xAcPerKm");
    EXPECT_THROW(KabelSpec::fromJson(mist), JsonLeesFout);
    EXPECT_THROW(KabelSpec::fromJson(Json::array()), JsonLeesFout);
}

TEST(Catalogus, GegenereerdeNaam) {
    struct Geval {
        double mm2;
        Geleidermateriaal geleider;
        Isolatiemateriaal isolatie;
        int aders;
        const char* naam;
    };
    // Names keep the cross-section as given, dropping only a trailing .0 (16.0 becomes 16). 0.75
    // stays 0.75 here, whereas catalogusDoorsnede shows it as 0.8.
    const Geval gevallen[] = {
        {2.5, Geleidermateriaal::koper, Isolatiemateriaal::pvc, 3, "2.5 mm² Cu PVC 3×"},
        {25, Geleidermateriaal::aluminium, Isolatiemateriaal::xlpe, 4, "25 mm² Al XLPE 4×"},
        {3.5, Geleidermateriaal::koper, Isolatiemateriaal::epr, 1, "3.5 mm² Cu EPR 1×"},
        {16.0, Geleidermateriaal::aluminium, Isolatiemateriaal::pvc, 5, "16 mm² Al PVC 5×"},
        {0.75, Geleidermateriaal::koper, Isolatiemateriaal::xlpe, 2, "0.75 mm² Cu XLPE 2×"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(kabelNaam(g.mm2, g.geleider, g.isolatie, g.aders), g.naam);
    EXPECT_EQ(adersKort(5), "5×");
}

namespace {
// Sets only the fields that the option functions read, with three cores fixed.
KabelSpec eigen(Geleidermateriaal g, Isolatiemateriaal i, double mm2) {
    KabelSpec k;
    k.geleider = g;
    k.isolatie = i;
    k.doorsnedemm2 = mm2;
    k.aantalAders = 3;
    return k;
}
} // namespace

TEST(Catalogus, EprAlleenAangebodenAlsHetVoorkomt) {
    using enum Isolatiemateriaal;
    const std::vector<Isolatiemateriaal> zonder{pvc, xlpe};
    // EPR is offered when it is the current selection or when any custom cable uses it; PVC and
    // XLPE are always offered.
    const std::vector<Isolatiemateriaal> met{pvc, xlpe, epr};
    EXPECT_EQ(isolatieOpties(pvc, {}), zonder);
    EXPECT_EQ(isolatieOpties(epr, {}), met);
    const std::vector<KabelSpec> alleenXlpe{eigen(Geleidermateriaal::koper, xlpe, 3.5)};
    EXPECT_EQ(isolatieOpties(pvc, alleenXlpe), zonder);
    // Any custom EPR cable offers EPR, whatever its conductor.
    const std::vector<KabelSpec> metEpr{eigen(Geleidermateriaal::koper, xlpe, 3.5),
                                        eigen(Geleidermateriaal::aluminium, epr, 50)};
    EXPECT_EQ(isolatieOpties(xlpe, metEpr), met);
}

TEST(Catalogus, GeforceerdeDoorsnedesMetEigenKabels) {
    const std::vector<KabelSpec> kabels{
        eigen(Geleidermateriaal::koper, Isolatiemateriaal::pvc, 3.5),
        eigen(Geleidermateriaal::koper, Isolatiemateriaal::xlpe, 3.5),
        eigen(Geleidermateriaal::koper, Isolatiemateriaal::epr, 16),
        eigen(Geleidermateriaal::aluminium, Isolatiemateriaal::pvc, 10),
    };
    // Custom sizes of any insulation join their own conductor's standard list in order. Copper
    // gains 3.5 between 2.5 and 4, and the custom 16 appears only once. Aluminium gains 10 below
    // its smallest standard size, 16.
    const std::vector<double> koper = doorsnedeOpties(Geleidermateriaal::koper, kabels);
    EXPECT_EQ(koper, (std::vector<double>{1.5, 2.5, 3.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240,
                                          300, 400}));
    const std::vector<double> aluminium = doorsnedeOpties(Geleidermateriaal::aluminium, kabels);
    EXPECT_EQ(aluminium, (std::vector<double>{10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400}));
}
