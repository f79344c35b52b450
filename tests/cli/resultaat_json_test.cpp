/*
 * Tests `resultaatNaarJson`, which turns the `Resultaten` of a `KabelOntwerper` design into a JSON
 * object. The keys must follow the field order, and optional fields must be null exactly when the
 * input leaves them empty. Reals must read back bit for bit, and a non-finite real must become
 * null. Every case builds an `Invoer` from defaults plus a change, designs it with the standard
 * catalogue through `bereken`, and inspects the object or its dumped text.
 */
#include "berekening/ontwerper.h"
#include "data/catalogus.h"
#include "resultaat_json.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace veltrano;
using veltrano::cli::resultaatNaarJson;

namespace {
// Every result here is designed with the standard catalogue.
Resultaten bereken(const Invoer& i) {
    return KabelOntwerper(i, standaardCatalogus()).bereken();
}
} // namespace

// Reading `items()` in this order only matches if the `Json` type keeps keys in insertion order,
// so the serializer must emit the fields in declaration order.
TEST(ResultaatJson, SleutelsZijnDeVeldnamenInDeclaratievolgorde) {
    const std::vector<std::string> verwacht{"kabel",
                                            "aMinKortsluit",
                                            "stroomTotaal",
                                            "thetaEff",
                                            "fTemperatuur",
                                            "fLegging",
                                            "fBundel",
                                            "fGrond",
                                            "mCyclisch",
                                            "fHarm",
                                            "nulpuntsstroomMaatgevend",
                                            "iNulpunt",
                                            "fTotaal",
                                            "nParallel",
                                            "iPerKabel",
                                            "iz0",
                                            "iz",
                                            "margePct",
                                            "maatgevendePositie",
                                            "fH",
                                            "fV",
                                            "fBundelHoek",
                                            "izHoek",
                                            "margeHoekPct",
                                            "tGeleiderCentrum",
                                            "tGeleiderHoek",
                                            "deltaUV",
                                            "deltaUPct",
                                            "spanningsvalOk",
                                            "verliesWPerM",
                                            "deltaT",
                                            "tGeleider",
                                            "tMax",
                                            "temperatuurOk",
                                            "kortsluitDeltaT",
                                            "kortsluitEindtemp",
                                            "kortsluitOk",
                                            "maxLengteM",
                                            "ikEindA",
                                            "maxLengteOk",
                                            "zbOhm",
                                            "zNetOhm",
                                            "ik3fBronA",
                                            "ik1fBronA",
                                            "zKabelLusOhm",
                                            "ik1fEindA",
                                            "voldoet",
                                            "fouten",
                                            "waarschuwingen"};
    // The default input fills every key. Optional ones may be null, but they are present.
    const Json j = resultaatNaarJson(bereken(Invoer{}));
    std::vector<std::string> sleutels;
    for (const auto& [sleutel, waarde] : j.items())
        sleutels.push_back(sleutel);
    EXPECT_EQ(sleutels, verwacht);
}

// Which optional fields hold a value depends on the input; each must be null exactly when it has none.
TEST(ResultaatJson, OptioneleVeldenEnHunVorm) {
    // `positie` is the expected `maatgevendePositie`. `bron` says whether the source-impedance
    // fields hold numbers, and `kortsluit` whether the short-circuit verdict does. `metKabel` says
    // whether the design finds a cable.
    struct Geval {
        const char* naam;
        InvoerWijziging wijziging;
        Json positie;   // expected maatgevendePositie
        bool bron;      // source impedance fields filled
        bool kortsluit; // short-circuit verdict filled
        bool metKabel;
    };
    // A bundle 4 across and 1 high gives the governing position `[3, 1]`, and 3 across by 2 high
    // gives `[2, 2]`. An active source impedance fills both the source fields and the
    // short-circuit verdict, while a typed fault current fills only the verdict. A load of 5000 A
    // finds no cable.
    const std::vector<Geval> gevallen{
        {"standaard", {}, nullptr, false, false, true},
        {"bundel 4 naast 1 hoog", {.bundel = BundelConfig{4, 1, 0}}, Json::array({3, 1}), false, false, true},
        {"bundel 3 naast 2 hoog", {.bundel = BundelConfig{3, 2, 0}}, Json::array({2, 2}), false, false, true},
        {"bronimpedantie", {.bronimpedantieActief = true}, nullptr, true, true, true},
        {"getypte kortsluitstroom", {.kortsluitstroomA = 3000}, nullptr, false, true, true},
        {"geen kabel te groot", {.stroomA = 5000}, nullptr, false, false, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Resultaten r = bereken(Invoer{}.copyWith(g.wijziging));
        const Json j = resultaatNaarJson(r);
        EXPECT_EQ(j["maatgevendePositie"], g.positie);
        // Each source field must be either a real or null, never another type.
        for (const char* k : {"zbOhm", "ik3fBronA", "ik1fBronA"}) {
            EXPECT_EQ(j[k].is_number_float(), g.bron) << k;
            EXPECT_EQ(j[k].is_null(), !g.bron) << k;
        }
        EXPECT_EQ(j["kortsluitOk"].is_boolean(), g.kortsluit);
        EXPECT_EQ(j["kortsluitOk"].is_null(), !g.kortsluit);
        ASSERT_EQ(r.kabel.has_value(), g.metKabel);
        if (g.metKabel) {
            // With a cable, the `kabel` key holds exactly the cable's own JSON.
            EXPECT_EQ(j["kabel"], r.kabel->toJson());
        } else {
            EXPECT_TRUE(j["kabel"].is_null());
            // Without a cable, the result does not comply and carries at least one error.
            EXPECT_FALSE(j["voldoet"].get<bool>());
            EXPECT_FALSE(j["fouten"].empty());
        }
        EXPECT_TRUE(j["fouten"].is_array());
        EXPECT_TRUE(j["waarschuwingen"].is_array());
        EXPECT_TRUE(j["nParallel"].is_number_integer());
    }
    // 250 kVA, 4 %, infinite grid, 400 V: Z_b = 0.04 · 400² / 250 000.
    EXPECT_DOUBLE_EQ(
        resultaatNaarJson(bereken(Invoer{}.copyWith({.bronimpedantieActief = true})))["zbOhm"].get<double>(),
        0.0256);
}

// Reals must survive `dump` and `parse` bit for bit, which is why these checks use `EXPECT_EQ`
// rather than a tolerance.
TEST(ResultaatJson, GetallenLezenExactTerugEnHoudenHunPunt) {
    // Awkward values: a non-standard ambient, an odd length and a bundle give long fractions.
    const Resultaten r = bereken(Invoer{}.copyWith(
        {.lengteM = 37.3, .omgevingstempC = 37, .bundel = BundelConfig{3, 2, 0}, .kortsluitstroomA = 2500}));
    // The `kabel` fields below are read from `r.kabel`, so the design must find a cable.
    ASSERT_TRUE(r.kabel);
    const std::string tekst = resultaatNaarJson(r).dump();
    const Json terug = Json::parse(tekst);
    EXPECT_EQ(terug["deltaUPct"].get<double>(), r.deltaUPct);
    EXPECT_EQ(terug["fTemperatuur"].get<double>(), r.fTemperatuur);
    EXPECT_EQ(terug["fBundel"].get<double>(), r.fBundel);
    EXPECT_EQ(terug["tGeleider"].get<double>(), r.tGeleider);
    EXPECT_EQ(terug["aMinKortsluit"].get<double>(), r.aMinKortsluit);
    EXPECT_EQ(terug["kabel"]["rAcPerKm20C"].get<double>(), r.kabel->rAcPerKm20C);

    // Whole-valued reals stay reals, integers stay integers.
    const std::string standaard = resultaatNaarJson(bereken(Invoer{})).dump();
    // `iz0` is whole-valued but stays a real (`32.0`), while `nParallel` and the nested cable's
    // `aantalAders` are written as integers.
    EXPECT_NE(standaard.find("\"iz0\":32.0,"), std::string::npos) << standaard;
    EXPECT_NE(standaard.find("\"nParallel\":1,"), std::string::npos) << standaard;
    EXPECT_NE(standaard.find("\"aantalAders\":5,"), std::string::npos) << standaard;
}

TEST(ResultaatJson, NietEindigGetalWordtNull) {
    // A power with cos φ 0 gives an infinite design current.
    const Resultaten r = bereken(Invoer{}.copyWith({.vermogenW = 10000, .cosPhi = 0}));
    // This guards that the input really gives an infinite current. Otherwise the null check below
    // would prove nothing.
    ASSERT_TRUE(std::isinf(r.stroomTotaal));
    const Json j = resultaatNaarJson(r);
    EXPECT_TRUE(j["stroomTotaal"].is_null());
    // Every other real is a finite number or null, so the text is valid JSON that reads back the same.
    for (const auto& [sleutel, waarde] : j.items()) {
        // Only reals are inspected. Nulls, integers, booleans and arrays are skipped.
        if (waarde.is_number_float()) {
            EXPECT_TRUE(std::isfinite(waarde.get<double>())) << sleutel;
        }
    }
    // Dumping and parsing back must give an equal object, so the text holds no value that reads
    // back differently.
    EXPECT_EQ(Json::parse(j.dump()), j);
}
