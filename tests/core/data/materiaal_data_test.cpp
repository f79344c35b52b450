/*
 * Checks the fixed data tables behind the calculations: enumeration identifiers, positions and
 * descriptions, trip currents and fault-clearing times per protective device, conductor resistance
 * and insulation constants, and the standard transformer list with its lookups. Every test reads
 * the tables only through their free functions. The expected numbers therefore pin down the table
 * contents and the interpolation, fallback and rounding rules that any change must keep.
 */
#include "data/materiaal_data.h"
#include "data/transformatoren.h"
#include "models/enums.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace veltrano;

TEST(Enumeraties, IdentifiersLezenTerugEnPositiesVolgenDeVolgorde) {
    // Walks one enumeration's values in listed order: positions must count 0, 1, 2, … without
    // gaps, identifier followed by vanIdentifier must return the same value, and no value may have
    // an empty description.
    auto rondje = [](auto waarden) {
        int verwacht = 0;
        for (auto w : waarden) {
            EXPECT_EQ(positie(w), verwacht++);
            EXPECT_EQ(vanIdentifier<decltype(w)>(identifier(w)), w);
            EXPECT_FALSE(omschrijving(w).empty());
        }
    };
    rondje(alleWaarden<Systeemtype>());
    rondje(alleWaarden<Leggingswijze>());
    rondje(alleWaarden<Geleidermateriaal>());
    rondje(alleWaarden<Isolatiemateriaal>());
    rondje(alleWaarden<BeveiligingType>());
    rondje(alleWaarden<Aardingsstelsel>());
    EXPECT_EQ(alleWaarden<Leggingswijze>().size(), 10u);
    // The lookup is exact: the description of Leggingswijze::c begins with C, yet "C" is not
    // accepted as an identifier.
    EXPECT_EQ(vanIdentifier<Leggingswijze>("C"), std::nullopt);
    EXPECT_EQ(vanIdentifier<Systeemtype>(""), std::nullopt);
    EXPECT_EQ(omschrijving(Systeemtype::dc2Draad), "DC 2-draad (+ / −)");
    EXPECT_EQ(omschrijving(Leggingswijze::c), "C   — Aanliggend aan wand/plafond (direct op oppervlak)");
}

TEST(Enumeraties, AardingsCodeIsDeTekstVoorDeDubbeleSpatie) {
    EXPECT_EQ(code(Aardingsstelsel::tnS), "TN-S");
    EXPECT_EQ(code(Aardingsstelsel::tnC), "TN-C");
    EXPECT_EQ(code(Aardingsstelsel::tnCS), "TN-C-S");
    EXPECT_EQ(code(Aardingsstelsel::tt), "TT");
    EXPECT_EQ(code(Aardingsstelsel::it), "IT");
}

TEST(Enumeraties, FoutbeschermingApartVoorTTEnIT) {
    for (Aardingsstelsel stelsel : alleWaarden<Aardingsstelsel>()) {
        const bool apart = stelsel == Aardingsstelsel::tt || stelsel == Aardingsstelsel::it;
        EXPECT_EQ(foutbeschermingApart(stelsel), apart) << code(stelsel);
    }
}

TEST(Beveiliging, AanspreekstroomPerTypeEnTabel) {
    struct Geval {
        BeveiligingType type;
        double in;
        double ia;
    };
    // Circuit breakers trip at a fixed multiple of In (B: 80/16 = 5, C: 160/16 = 10, D: 200/10 =
    // 20), and handmatig returns In unchanged. The gg rows are table lookups. In=12 lies 2/6 of
    // the way from 10 to 16, so the expected Ia is linearly interpolated: 130 + (2/6)·45 = 145.
    // In=6 lies below the first row and keeps 130.
    const Geval gevallen[] = {
        {BeveiligingType::mcbB, 16, 80},  {BeveiligingType::mcbC, 16, 160},
        {BeveiligingType::mcbD, 10, 200}, {BeveiligingType::handmatig, 250, 250},
        {BeveiligingType::gg02, 10, 130}, {BeveiligingType::gg02, 12, 130 + (2.0 / 6) * 45},
        {BeveiligingType::gg02, 6, 130},  {BeveiligingType::gg02, 100, 1150},
        {BeveiligingType::gg04, 80, 720}, {BeveiligingType::gg1, 45, 220},
        {BeveiligingType::gg5, 80, 215},  {BeveiligingType::gg5, 63, 160},
        {BeveiligingType::gg5, 0, 22},    {BeveiligingType::gg1, -5, 46},
    };
    for (const auto& g : gevallen) {
        EXPECT_NEAR(berekenIa(g.type, g.in), g.ia, 1e-9) << identifier(g.type) << " In=" << g.in;
    }
    // A NaN rating must give NaN rather than some table row.
    EXPECT_TRUE(std::isnan(ggOpzoeken(ggData02, std::nan(""))));
}

TEST(Beveiliging, KortsluitduurPerType) {
    const std::pair<BeveiligingType, std::optional<double>> tabel[] = {
        {BeveiligingType::mcbB, 100}, {BeveiligingType::mcbC, 100},
        {BeveiligingType::mcbD, 100}, {BeveiligingType::gg02, 200},
        {BeveiligingType::gg04, 400}, {BeveiligingType::gg1, 1000},
        {BeveiligingType::gg5, 5000}, {BeveiligingType::handmatig, std::nullopt},
    };
    // Keeps the table complete: a protection type added to the enumeration without a duration here
    // makes this assert fail.
    ASSERT_EQ(std::size(tabel), alleWaarden<BeveiligingType>().size());
    for (const auto& [type, duur] : tabel)
        EXPECT_EQ(kortsluitduurMs(type), duur) << identifier(type);
}

TEST(Materiaal, WeerstandEnConstanten) {
    // Copper 2.5 mm² and aluminium 300 mm² expect fixed table values, while copper 400 mm² and
    // aluminium 10 mm² expect the resistivity divided by the cross-section.
    EXPECT_DOUBLE_EQ(iec60228R20PerM(Geleidermateriaal::koper, 2.5), 0.00741);
    EXPECT_DOUBLE_EQ(iec60228R20PerM(Geleidermateriaal::koper, 400), 0.017241 / 400);
    EXPECT_DOUBLE_EQ(iec60228R20PerM(Geleidermateriaal::aluminium, 10), 0.028264 / 10);
    EXPECT_DOUBLE_EQ(iec60228R20PerM(Geleidermateriaal::aluminium, 300), 0.0001);
    // At 70 °C the expected resistance is the 20 °C resistivity times 1.1965, divided by the area.
    // A zero or negative area yields infinity instead of a finite value.
    EXPECT_NEAR(geleiderProps(Geleidermateriaal::koper).rDc(1.5, 70), 0.017241 * 1.1965 / 1.5, 1e-15);
    EXPECT_TRUE(std::isinf(geleiderProps(Geleidermateriaal::koper).rDc(0, 70)));
    EXPECT_TRUE(std::isinf(geleiderProps(Geleidermateriaal::aluminium).rDc(-1, 70)));
    EXPECT_EQ(kWaarden(Geleidermateriaal::aluminium, Isolatiemateriaal::epr), 94);
    EXPECT_EQ(kWaarden(Geleidermateriaal::koper, Isolatiemateriaal::pvc), 115);
    EXPECT_EQ(isolatieProps(Isolatiemateriaal::epr).tMaxKortsluit, 250);
    EXPECT_EQ(isolatieProps(Isolatiemateriaal::pvc).tMaxBedrijf, 70);
}

TEST(Transformatoren, LijstEnNaam) {
    ASSERT_EQ(standaardTransformatoren.size(), 11u);
    EXPECT_EQ(standaardTransformatoren.front(), (TransformatorSpec{50, 4}));
    EXPECT_EQ(standaardTransformatoren[5], (TransformatorSpec{630, 6}));
    EXPECT_EQ(standaardTransformatoren.back(), (TransformatorSpec{2000, 6}));
    // Names truncate the rating and round u_cc with ties away from zero: 312.9 kVA shows 312 and
    // 4.5% shows 5%. Two spaces stand on each side of the dash.
    EXPECT_EQ(standaardTransformatoren[3].naam(), "250 kVA  —  Ucc = 4%");
    EXPECT_EQ((TransformatorSpec{312.9, 4.5}).naam(), "312 kVA  —  Ucc = 5%");
}

TEST(Transformatoren, KeuzeUitDeLijst) {
    EXPECT_EQ(standaardTransformatoren[standaardTransformatorIndex], (TransformatorSpec{250, 4}));
    // Rating and u_cc must both match; otherwise the 250 kVA entry.
    EXPECT_EQ(transformatorIndex(630, 6), 5u);
    EXPECT_EQ(transformatorIndex(50, 4), 0u);
    // 630 kVA exists only with 6%, so 630 with 5% falls back to index 3, the 250 kVA entry. 300
    // kVA is not in the list and does the same.
    EXPECT_EQ(transformatorIndex(630, 5), 3u);
    EXPECT_EQ(transformatorIndex(300, 4), 3u);
    // By rating alone: the entry's own u_cc comes with it.
    EXPECT_EQ(transformatorMetVermogen(630), (TransformatorSpec{630, 6}));
    EXPECT_EQ(transformatorMetVermogen(2000), (TransformatorSpec{2000, 6}));
    // A rating missing from the list falls back to the same 250 kVA, 4% entry.
    EXPECT_EQ(transformatorMetVermogen(300), (TransformatorSpec{250, 4}));
}
