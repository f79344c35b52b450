// Which check set the cross-section, as the designer reports it with its result: the first check
// that the next smaller cross-section fails, or the user's forced choice.

#include "berekening/ontwerper.h"
#include "data/catalogus.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace veltrano;

namespace {

Resultaten bereken(const Invoer& i) {
    return KabelOntwerper(i, standaardCatalogus()).bereken();
}

// A day of low nights and full afternoons, for a buried cable rated with the cyclic factor.
const std::vector<double> dagprofiel{0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.5, 0.8, 1,   1,   1,   1,
                                     1,   1,   1,   1,   0.8, 0.6, 0.5, 0.4, 0.3, 0.3, 0.3, 0.3};

// 150 A in the ground with that profile: 25 mm² carries it (cyclic factor) but reaches 70.5 °C over
// the 70 °C of PVC; 35 mm² stays at 56.9 °C.
const Invoer ingegraven = Invoer{}.copyWith({.stroomA = 150,
                                             .legging = Leggingswijze::d1,
                                             .grondtempC = 25,
                                             .lambdaGrond = 2.5,
                                             .maxSpanningsvalPct = 20,
                                             .diepteM = 1.5,
                                             .cyclischProfiel = dagprofiel});

// 70 m behind an MCB C32 (I_a 320 A): 4 mm² reaches 57.0 m, 6 mm² 85 m; the voltage drop may be 10 %.
const Invoer achterAutomaat = Invoer{}.copyWith({.lengteM = 70,
                                                 .maxSpanningsvalPct = 10,
                                                 .beveiligingType = BeveiligingType::mcbC,
                                                 .beveiligingWaarde = 32});

struct Geval {
    const char* naam;
    Invoer invoer;
    std::string kabel;
    Criterium maatgevend;
};

} // namespace

TEST(MaatgevendCriterium, DeCheckDieDeDoorsnedeBepaalde) {
    const Invoer standaard; // 32 A, 25 m, Cu PVC 5 cores, method C
    const Geval gevallen[] = {
        // 2.5 mm² carries 25 A: the current sets 4 mm².
        {"capacity", standaard, "4 mm² Cu PVC 5×", Criterium::belastbaarheid},
        {"capacity, nothing smaller in the catalogue", standaard.copyWith({.stroomA = 10}),
         "1.5 mm² Cu PVC 5×", Criterium::belastbaarheid},
        // 6 kA for 0.5 s needs 36.9 mm²: 4 to 35 mm² carry the current but are passed over.
        {"short-circuit minimum", standaard.copyWith({.kortsluitstroomA = 6000}), "50 mm² Cu PVC 5×",
         Criterium::kortsluit},
        {"short-circuit minimum, forced",
         standaard.copyWith({.kortsluitstroomA = 6000, .forceerDoorsnedemm2 = 50}), "50 mm² Cu PVC 5×",
         Criterium::kortsluit},
        // At 50 m, 4 mm² drops 3.92 % (over 3 %), 6 mm² 2.62 %.
        {"voltage drop", standaard.copyWith({.lengteM = 50, .forceerDoorsnedemm2 = 6}), "6 mm² Cu PVC 5×",
         Criterium::spanningsval},
        {"maximum length", achterAutomaat.copyWith({.forceerDoorsnedemm2 = 6}), "6 mm² Cu PVC 5×",
         Criterium::maxLengte},
        {"conductor temperature", ingegraven.copyWith({.forceerDoorsnedemm2 = 35}), "35 mm² Cu PVC 5×",
         Criterium::temperatuur},
        // A forced size that the designer would have chosen itself is set by the current.
        {"forced, as the current sets it", standaard.copyWith({.forceerDoorsnedemm2 = 4}), "4 mm² Cu PVC 5×",
         Criterium::belastbaarheid},
        // 6 mm² would pass every check at 50 m: 10 mm² is more than any check needs.
        {"forced, larger than needed", standaard.copyWith({.lengteM = 50, .forceerDoorsnedemm2 = 10}),
         "10 mm² Cu PVC 5×", Criterium::geforceerd},
        {"forced, too small for the current", standaard.copyWith({.forceerDoorsnedemm2 = 1.5}),
         "1.5 mm² Cu PVC 5×", Criterium::geforceerd},
        // 4 mm² at 50 m fails its own voltage drop: whatever the smaller size does, the user chose it.
        {"forced, failing a check itself", standaard.copyWith({.lengteM = 50, .forceerDoorsnedemm2 = 4}),
         "4 mm² Cu PVC 5×", Criterium::geforceerd},
        {"forced, failing only its temperature", ingegraven.copyWith({.forceerDoorsnedemm2 = 25}),
         "25 mm² Cu PVC 5×", Criterium::geforceerd},
        // Chosen by the designer, the cable itself may fail a check: the current still set it.
        {"chosen, failing its voltage drop", standaard.copyWith({.lengteM = 50}), "4 mm² Cu PVC 5×",
         Criterium::belastbaarheid},
        {"chosen, failing its temperature", ingegraven, "25 mm² Cu PVC 5×", Criterium::belastbaarheid},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Resultaten r = bereken(g.invoer);
        ASSERT_TRUE(r.kabel);
        EXPECT_EQ(r.kabel->naam, g.kabel);
        EXPECT_EQ(r.maatgevend, g.maatgevend);
    }
}

// The premises of the table above, so that a change in the figures shows here and not as a puzzle.
TEST(MaatgevendCriterium, DeKleinereDoorsnedeFaaltOpDieCheck) {
    const Resultaten spanningsval = bereken(Invoer{}.copyWith({.lengteM = 50, .forceerDoorsnedemm2 = 4}));
    EXPECT_FALSE(spanningsval.spanningsvalOk);
    EXPECT_TRUE(spanningsval.temperatuurOk);

    const Resultaten lengte = bereken(achterAutomaat.copyWith({.forceerDoorsnedemm2 = 4}));
    ASSERT_TRUE(lengte.maxLengteOk);
    EXPECT_FALSE(*lengte.maxLengteOk);
    EXPECT_TRUE(lengte.spanningsvalOk);

    const Resultaten warm = bereken(ingegraven);
    ASSERT_TRUE(warm.kabel);
    EXPECT_EQ(warm.kabel->doorsnedemm2, 25);
    EXPECT_FALSE(warm.temperatuurOk);
    EXPECT_TRUE(warm.spanningsvalOk);
    EXPECT_TRUE(warm.fouten.empty());
    const Resultaten koeler = bereken(ingegraven.copyWith({.forceerDoorsnedemm2 = 35}));
    EXPECT_TRUE(koeler.voldoet);
    EXPECT_TRUE(koeler.temperatuurOk);
}

TEST(MaatgevendCriterium, ZonderKabelNiets) {
    // EPR without custom EPR cables: no cable at all.
    EXPECT_FALSE(bereken(Invoer{}.copyWith({.isolatie = Isolatiemateriaal::epr})).maatgevend);
    EXPECT_FALSE(bereken(Invoer{}.copyWith({.forceerDoorsnedemm2 = 2.0})).maatgevend);
    EXPECT_FALSE(bereken(Invoer{}.copyWith({.lengteM = 0})).maatgevend);
}
