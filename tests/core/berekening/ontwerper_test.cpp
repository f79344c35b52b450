/*
 * Runs the whole cable designer on the standard catalogue and checks its results against figures
 * worked out by hand. Cases cover the default input, the short-circuit minimum in the size walk,
 * forced sizes, no cable found, parallel cables on AC only, third harmonics, early stops, the
 * voltage-drop limit, fault and length failures, source impedance with earthing notes, bundles,
 * the temperature warning, cyclic loading and single cores. bereken builds a new designer for each
 * input. w3Voor spells out the warnings the walk gives for sizes it skips for the short-circuit
 * minimum.
 */
#include "berekening/ontwerper.h"
#include "berekening/spanningsval.h"
#include "data/catalogus.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace veltrano;

namespace {

Resultaten bereken(const Invoer& i) {
    // Each call gets a fresh standard catalogue, so no case can affect another.
    return KabelOntwerper(i, standaardCatalogus()).bereken();
}

std::vector<std::string> w3Voor(std::initializer_list<const char*> maten, const char* aMin) {
    std::vector<std::string> uit;
    for (const char* s : maten) {
        // aMin is passed as text exactly as the designer prints it, with two decimals.
        uit.push_back(std::string(s) + " mm² voldoet aan stroomeis maar niet aan kortsluit-eis (min. " +
                      aMin + " mm²).");
    }
    return uit;
}

} // namespace

TEST(Ontwerper, StandaardInvoerKiest4mm2BijGelijkeStroom) {
    // The default 32 A is carried by 4 mm² at exactly 32 A, so the margin is 0. A capacity equal
    // to the current passes.
    const Resultaten r = bereken(Invoer{});
    ASSERT_TRUE(r.kabel);
    EXPECT_EQ(r.kabel->naam, "4 mm² Cu PVC 5×");
    EXPECT_EQ(r.iz0, 32);
    EXPECT_EQ(r.iz, 32);
    EXPECT_EQ(r.margePct, 0);
    EXPECT_TRUE(r.voldoet);
    EXPECT_TRUE(r.fouten.empty());
    EXPECT_TRUE(r.waarschuwingen.empty());
    EXPECT_EQ(r.fTotaal, 1);
    EXPECT_EQ(r.stroomTotaal, 32);
    EXPECT_EQ(r.iPerKabel, 32);
    EXPECT_EQ(r.nParallel, 1);
    EXPECT_EQ(r.tMax, 70);
    EXPECT_TRUE(r.spanningsvalOk);
    EXPECT_NEAR(r.deltaUPct, 1.958, 0.001);
    // The loss per metre scales with I² and inversely with the 4 mm² section.
    EXPECT_NEAR(r.verliesWPerM, 32.0 * 32 * 0.017241 * 1.1965 / 4, 1e-12);
    EXPECT_NEAR(r.deltaT, r.verliesWPerM / (M_PI * 0.0132 * 10), 1e-12);
    // The conductor temperature is the default 30 °C ambient plus the rise.
    EXPECT_DOUBLE_EQ(r.tGeleider, 30 + r.deltaT);
    EXPECT_TRUE(r.temperatuurOk);
    // With no fault current, protective device, source impedance or bundle, these optional results
    // stay empty.
    EXPECT_FALSE(r.kortsluitOk);
    EXPECT_FALSE(r.maxLengteOk);
    EXPECT_FALSE(r.zbOhm);
    EXPECT_FALSE(r.maatgevendePositie);
    // Without a bundle the corner equals the centre.
    EXPECT_EQ(r.izHoek, r.iz);
    EXPECT_EQ(r.tGeleiderHoek, r.tGeleider);
    EXPECT_EQ(r.tGeleiderCentrum, r.tGeleider);
}

TEST(Ontwerper, KortsluitMinimumSlaatKleinereDoorsnedesOver) {
    const Resultaten r = bereken(Invoer{}.copyWith({.kortsluitstroomA = 6000, .kortsluitduurMs = 500}));
    // A_min = 6000 × √0.5 / 115 = 36.89 mm². The walk names 4 to 35 mm² as passed over and settles
    // on 50 mm².
    EXPECT_NEAR(r.aMinKortsluit, 6000 * std::sqrt(0.5) / 115, 1e-12);
    ASSERT_TRUE(r.kabel);
    EXPECT_EQ(r.kabel->doorsnedemm2, 50);
    EXPECT_EQ(r.waarschuwingen, w3Voor({"4.0", "6.0", "10.0", "16.0", "25.0", "35.0"}, "36.89"));
    EXPECT_TRUE(r.voldoet);
    ASSERT_TRUE(r.kortsluitOk);
    EXPECT_TRUE(*r.kortsluitOk);
    // The rise is I²t over 115² × A²: 6000² × 0.5 / (115² × 50²). It starts from tMax, 70 °C.
    EXPECT_NEAR(r.kortsluitDeltaT, 36e6 * 0.5 / (115.0 * 115 * 2500), 1e-12);
    EXPECT_DOUBLE_EQ(r.kortsluitEindtemp, 70 + r.kortsluitDeltaT);
    // Two parallel cables share the fault current.
    const Resultaten p = bereken(Invoer{}.copyWith({.kortsluitstroomA = 6000, .nParallel = 2}));
    // Two parallel cables halve A_min, because each carries half the fault current.
    EXPECT_NEAR(p.aMinKortsluit, r.aMinKortsluit / 2, 1e-12);
}

TEST(Ontwerper, GeforceerdeDoorsnede) {
    const Resultaten klein = bereken(Invoer{}.copyWith({.forceerDoorsnedemm2 = 1.5}));
    ASSERT_TRUE(klein.kabel);
    EXPECT_EQ(klein.kabel->doorsnedemm2, 1.5);
    // 1.5 mm² carries 18 A against 32 A, and the drop fails as well, so both errors appear in that
    // order.
    EXPECT_EQ(klein.fouten, (std::vector<std::string>{
                                "Geforceerde doorsnede onderdimensioneerd: I_z=18.0 A < I_per_kabel=32.0 A.",
                                "Spanningsval 5.25% > 3.00%."}));
    EXPECT_FALSE(klein.voldoet);
    EXPECT_GT(klein.deltaUPct, 0); // the checks still run on the forced cable
    // (18 / 32 − 1) × 100 = −43.75%: a forced cable can have a negative margin.
    EXPECT_NEAR(klein.margePct, (18.0 / 32 - 1) * 100, 1e-12);

    const Resultaten parallel =
        bereken(Invoer{}.copyWith({.stroomA = 100, .forceerDoorsnedemm2 = 4, .nParallel = 3}));
    // 100 A over 3 is 33.3 A per cable, above the 32 A of 4 mm².
    EXPECT_EQ(parallel.fouten,
              std::vector<std::string>{"Geforceerde doorsnede onderdimensioneerd: I_z=32.0 A < "
                                       "I_per_kabel=33.3 A (I_totaal=100.0 A / 3)."});

    const Resultaten kortsluit =
        bereken(Invoer{}.copyWith({.kortsluitstroomA = 6000, .forceerDoorsnedemm2 = 25}));
    EXPECT_EQ(kortsluit.fouten,
              std::vector<std::string>{"Geforceerde doorsnede 25.0 mm² < kortsluit-minimum 36.89 mm²."});
    EXPECT_TRUE(kortsluit.waarschuwingen.empty()); // no walk, so no W3

    // The second copyWith adds the fault current on top of the first change. The missing size ends
    // the run early with defaults, stroomTotaal 0 and nParallel 1 despite the four cables asked
    // for. A_min is still computed per cable: 5000 / 4 × √0.5 / 115.
    const Resultaten onbekend = bereken(
        Invoer{}.copyWith({.forceerDoorsnedemm2 = 2.0, .nParallel = 4}).copyWith({.kortsluitstroomA = 5000}));
    EXPECT_FALSE(onbekend.kabel);
    EXPECT_EQ(onbekend.fouten, std::vector<std::string>{"Doorsnede 2.0 mm² niet beschikbaar voor Cu PVC."});
    EXPECT_TRUE(onbekend.waarschuwingen.empty());
    EXPECT_EQ(onbekend.stroomTotaal, 0);
    EXPECT_EQ(onbekend.nParallel, 1);
    EXPECT_EQ(onbekend.tMax, 70);
    EXPECT_NEAR(onbekend.aMinKortsluit, 5000.0 / 4 * std::sqrt(0.5) / 115, 1e-12);
}

TEST(Ontwerper, GeenKabelGevonden) {
    const Resultaten epr = bereken(Invoer{}.copyWith({.isolatie = Isolatiemateriaal::epr}));
    EXPECT_FALSE(epr.kabel);
    EXPECT_FALSE(epr.voldoet);
    EXPECT_EQ(epr.fouten,
              std::vector<std::string>{
                  "Geen geschikte kabel gevonden voor I_per_kabel=32.0 A (I_totaal=32.0 A / 1) met "
                  "f_totaal=1.000."});
    // The early result keeps tMax at 70 even though EPR is asked for.
    EXPECT_EQ(epr.tMax, 70); // early result, also for EPR

    const Resultaten teVeel = bereken(Invoer{}.copyWith({.stroomA = 5000, .kortsluitstroomA = 90000}));
    EXPECT_FALSE(teVeel.kabel);
    EXPECT_EQ(teVeel.stroomTotaal, 5000);
    // The total is filled in, but the per-cable current stays 0 when nothing fits.
    EXPECT_EQ(teVeel.iPerKabel, 0);
    EXPECT_TRUE(teVeel.waarschuwingen.empty());

    // Warnings gathered before the failed walk are kept.
    const Resultaten harm = bereken(Invoer{}.copyWith({.stroomA = 600, .derdeHarmonischePct = 40}));
    EXPECT_FALSE(harm.kabel);
    EXPECT_EQ(harm.fouten,
              std::vector<std::string>{
                  "Geen geschikte kabel gevonden voor I_N=720.0 A (nulpuntsstroom) (I_totaal=600.0 A / 1) "
                  "met f_totaal=0.860."});
    EXPECT_EQ(harm.waarschuwingen.size(), 1u);
    EXPECT_EQ(harm.fTotaal, 0.86);
    EXPECT_NEAR(harm.iNulpunt, 720, 1e-9);
    EXPECT_TRUE(harm.nulpuntsstroomMaatgevend);
}

TEST(Ontwerper, ParallelAlleenBijWisselstroom) {
    const Resultaten ac = bereken(Invoer{}.copyWith({.systeem = Systeemtype::ac1Fase,
                                                     .spanningV = 230,
                                                     .stroomA = 60,
                                                     .nParallel = 2,
                                                     .aantalAders = 3}));
    EXPECT_EQ(ac.nParallel, 2);
    // 60 A over two AC cables is 30 A each. The drop equals that of one such cable at 30 A,
    // computed directly.
    EXPECT_EQ(ac.iPerKabel, 30);
    EXPECT_TRUE(ac.waarschuwingen.empty());
    ASSERT_TRUE(ac.kabel);
    EXPECT_NEAR(ac.deltaUV,
                Spanningsval::bereken(Invoer{}.copyWith({.systeem = Systeemtype::ac1Fase, .spanningV = 230}),
                                      *ac.kabel, 30)
                    .deltaUV,
                1e-12);

    const Resultaten dc = bereken(Invoer{}.copyWith({.systeem = Systeemtype::dc2Draad,
                                                     .spanningV = 230,
                                                     .stroomA = 60,
                                                     .nParallel = 2,
                                                     .aantalAders = 2}));
    // DC ignores the count: one cable takes all 60 A, and the warning comes first.
    EXPECT_EQ(dc.nParallel, 1);
    EXPECT_EQ(dc.iPerKabel, 60);
    ASSERT_FALSE(dc.waarschuwingen.empty());
    EXPECT_EQ(
        dc.waarschuwingen[0],
        "Parallel kabels is alleen van toepassing bij AC-systemen. nParallel genegeerd (n=1 gebruikt).");

    // An early stop drops warnings gathered before it.
    const Resultaten gestopt =
        bereken(Invoer{}.copyWith({.systeem = Systeemtype::dcAarde, .stroomA = 0, .nParallel = 2}));
    EXPECT_EQ(gestopt.fouten, std::vector<std::string>{"Stroom/vermogen moet > 0 zijn."});
    EXPECT_TRUE(gestopt.waarschuwingen.empty());
}

TEST(Ontwerper, HarmonischenMaatgevendNulpunt) {
    const Invoer vierAders = Invoer{}.copyWith({.derdeHarmonischePct = 40, .aantalAders = 4});
    const Resultaten r = bereken(vierAders);
    // The neutral carries 32 × 1.2 = 38.4 A, and that current, not the phase current, sets the
    // size and the margin.
    EXPECT_NEAR(r.iNulpunt, 38.4, 1e-12);
    EXPECT_EQ(r.fHarm, 0.86);
    EXPECT_TRUE(r.nulpuntsstroomMaatgevend);
    EXPECT_EQ(r.waarschuwingen,
              std::vector<std::string>{"3e harmonische 40% > 33%: nulpuntsstroom I_N=38.4 A is "
                                       "maatgevend (NEN 1010 Bijlage 52.E.1)."});
    ASSERT_TRUE(r.kabel);
    EXPECT_EQ(r.kabel->doorsnedemm2, 10); // 57 A × 0.86 covers 38.4 A, 41 A × 0.86 does not
    EXPECT_NEAR(r.margePct, (57 * 0.86 / 38.4 - 1) * 100, 1e-9);
    // The per-cable current stays the phase current.
    EXPECT_EQ(r.iPerKabel, 32);

    const Resultaten geforceerd = bereken(vierAders.copyWith({.forceerDoorsnedemm2 = 4}));
    // 4 mm² gives 32 × 0.86 = 27.5 A against the neutral's 38.4 A.
    EXPECT_EQ(geforceerd.fouten,
              std::vector<std::string>{"Geforceerde doorsnede onderdimensioneerd: I_z=27.5 A < I_N=38.4 A."});
}

TEST(Ontwerper, VroegeStopsEnHunVelden) {
    struct Geval {
        InvoerWijziging wijziging;
        const char* fout;
    };
    const Geval gevallen[] = {
        {{.stroomA = 0}, "Stroom/vermogen moet > 0 zijn."},
        {{.stroomA = -4, .vermogenW = 0}, "Stroom/vermogen moet > 0 zijn."},
        {{.spanningV = 0}, "Spanning moet > 0 V zijn."},
        {{.lengteM = -1}, "Kabellengte moet > 0 m zijn."},
        {{.omgevingstempC = 70},
         "Gecombineerde correctiefactor ≤ 0 (f_T=0.000). Omgevingstemperatuur te hoog?"},
        {{.omgevingstempC = 60, .zonlichtToeslagK = 15},
         "Gecombineerde correctiefactor ≤ 0 (f_T=0.000). Omgevingstemperatuur te hoog?"},
    };
    // Every early stop leaves these fields at their neutral values: factors 1, nParallel 1, no
    // A_min and no warnings.
    for (const auto& g : gevallen) {
        const Resultaten r = bereken(Invoer{}.copyWith(g.wijziging));
        EXPECT_EQ(r.fouten, std::vector<std::string>{g.fout});
        EXPECT_FALSE(r.kabel);
        EXPECT_FALSE(r.voldoet);
        EXPECT_TRUE(r.waarschuwingen.empty());
        EXPECT_EQ(r.stroomTotaal, 0);
        EXPECT_EQ(r.tMax, 70);
        EXPECT_EQ(r.mCyclisch, 1);
        EXPECT_EQ(r.nParallel, 1);
        EXPECT_EQ(r.fBundelHoek, 1);
        EXPECT_EQ(r.aMinKortsluit, 0);
    }
    // At 75 °C the temperature factor is 0. The bundle factors are still filled in, but the
    // combined factor is 0.
    const Resultaten heet =
        bereken(Invoer{}.copyWith({.omgevingstempC = 75, .bundel = BundelConfig{3, 2, 0}}));
    EXPECT_EQ(heet.thetaEff, 75);
    EXPECT_EQ(heet.fTemperatuur, 0);
    EXPECT_EQ(heet.fH, 0.7);
    EXPECT_EQ(heet.fV, 0.87);
    EXPECT_EQ(heet.fTotaal, 0);
    // A stop on the current comes before the effective temperature is set, so it keeps the default
    // 30 °C.
    EXPECT_EQ(bereken(Invoer{}.copyWith({.stroomA = 0})).thetaEff, 30);
}

TEST(Ontwerper, SpanningsvalPreciesOpDeGrensVoldoet) {
    const Resultaten basis = bereken(Invoer{}.copyWith({.lengteM = 60}));
    ASSERT_TRUE(basis.kabel);
    // A limit equal to the computed drop passes, so the comparison is ≤.
    const Resultaten opGrens =
        bereken(Invoer{}.copyWith({.lengteM = 60, .maxSpanningsvalPct = basis.deltaUPct}));
    EXPECT_TRUE(opGrens.spanningsvalOk);
    EXPECT_TRUE(opGrens.voldoet);
    const Resultaten erboven = bereken(
        Invoer{}.copyWith({.lengteM = 60, .maxSpanningsvalPct = std::nextafter(basis.deltaUPct, 0.0)}));
    EXPECT_FALSE(erboven.spanningsvalOk);
    EXPECT_EQ(erboven.kabel->doorsnedemm2, 4); // a failed drop never makes the designer try a larger cable
    EXPECT_EQ(erboven.fouten.size(), 1u);
    EXPECT_EQ(erboven.fouten[0].rfind("Spanningsval 4.70% > 4.70%.", 0), 0u) << erboven.fouten[0];
}

TEST(Ontwerper, EindtemperatuurEnMaximaleLengteFalen) {
    const Resultaten ks = bereken(
        Invoer{}.copyWith({.kortsluitstroomA = 3000, .kortsluitduurMs = 5000, .forceerDoorsnedemm2 = 4}));
    // A_min is 58.3 mm²; the forced 4 mm² heats up far beyond 160 °C.
    ASSERT_TRUE(ks.kortsluitOk);
    EXPECT_FALSE(*ks.kortsluitOk);
    // 3000² × 5 / (115² × 4²) for the forced 4 mm². The end temperature is 70 °C plus this, and
    // its message is the last error.
    const double dT = 9e6 * 5 / (115.0 * 115 * 16);
    char eind[96];
    std::snprintf(eind, sizeof eind, "Kortsluittoets: eindtemp %.1f °C > max 160 °C.", 70 + dT);
    EXPECT_EQ(ks.fouten.back(), eind);

    const Resultaten lang = bereken(Invoer{}.copyWith({.systeem = Systeemtype::ac1Fase,
                                                       .spanningV = 230,
                                                       .stroomA = 10,
                                                       .lengteM = 100,
                                                       .maxSpanningsvalPct = 20,
                                                       .beveiligingType = BeveiligingType::mcbC,
                                                       .beveiligingWaarde = 16,
                                                       .aantalAders = 3}));
    ASSERT_TRUE(lang.kabel);
    EXPECT_EQ(lang.kabel->doorsnedemm2, 1.5);
    ASSERT_TRUE(lang.maxLengteOk);
    EXPECT_FALSE(*lang.maxLengteOk);
    // Loop resistance per metre of the 1.5 mm² single-phase cable. The C 16 device trips at 160 A,
    // so the longest allowed length is 230 / (160 × r), well below 100 m.
    const double r = 0.0121 * 2 * (1 + 0.00393 * 95);
    char verwacht[128];
    std::snprintf(verwacht, sizeof verwacht, "Leidinglengte 100.0 m > maximale lengte %.1f m (I_a=160.0 A).",
                  230 / (160 * r));
    EXPECT_EQ(lang.fouten, std::vector<std::string>{verwacht});
    // The end fault current uses the real 100 m: 230 / (r × 100).
    EXPECT_NEAR(*lang.ikEindA, 230 / (r * 100), 1e-9);
}

TEST(Ontwerper, BronimpedantieEnAardingsnotities) {
    const Invoer bron = Invoer{}.copyWith({.bronimpedantieActief = true});
    const Resultaten r = bereken(bron);
    ASSERT_TRUE(r.zbOhm);
    // With source impedance on, the default source gives 0.0256 Ω and no network impedance, since
    // the network is infinite by default.
    EXPECT_NEAR(*r.zbOhm, 0.0256, 1e-15);
    EXPECT_FALSE(r.zNetOhm);
    EXPECT_NEAR(*r.ik3fBronA, 400 / (std::sqrt(3.0) * 0.0256), 1e-9);
    EXPECT_NEAR(*r.ik1fBronA, bron.ikBronBerekendA(), 1e-9);
    ASSERT_TRUE(r.zKabelLusOhm);
    // The cable loop over 25 m. The single-phase end current adds two source impedances to it.
    EXPECT_NEAR(*r.zKabelLusOhm, 0.00461 * 2 * (1 + 0.00393 * 95) * 25, 1e-12);
    EXPECT_NEAR(*r.ik1fEindA, 400 / std::sqrt(3.0) / (2 * 0.0256 + *r.zKabelLusOhm), 1e-9);
    // The source fault current drives the withstand check.
    ASSERT_TRUE(r.kortsluitOk);
    // A_min comes only from a typed fault current, so it stays 0 even though a source fault
    // current exists.
    EXPECT_EQ(r.aMinKortsluit, 0); // A_min only from a typed current
    EXPECT_TRUE(r.waarschuwingen.empty());

    const Resultaten net = bereken(
        bron.copyWith({.bron = bron.bron.copyWith({.skNetOneindig = false}), .zUpstreamHandmatigMohm = 40}));
    // A finite network adds 400² / 100e6 Ω, and with the 40 mΩ upstream figure the source
    // impedance changes to 0.02 Ω.
    EXPECT_NEAR(*net.zNetOhm, 160000 / 100e6, 1e-15);
    EXPECT_NEAR(*net.zbOhm, 0.02, 1e-15);

    struct Notitie {
        Aardingsstelsel stelsel;
        const char* tekst;
    };
    const Notitie notities[] = {
        {Aardingsstelsel::tnS, nullptr},
        {Aardingsstelsel::tnCS, nullptr},
        {Aardingsstelsel::tnC,
         "TN-C: PEN-geleider niet toegestaan bij A < 10 mm² Cu of A < 16 mm² Al (NEN 1010 §5.4.2)."},
        {Aardingsstelsel::tt,
         "TT-stelsel: foutbescherming via RCD (aardlekschakelaar) vereist (NEN 1010 §4.1.2.2). "
         "I_k-berekening is indicatief."},
        {Aardingsstelsel::it,
         "IT-stelsel: aardfoutdetectie/-bewaking vereist (NEN 1010 §2.4.7). De I_k waarden "
         "gelden voor de tweede aardingsfout."},
    };
    // Only TN-C, TT and IT give a note, and only with source impedance on. Without it no system
    // gives one.
    for (const auto& n : notities) {
        const Resultaten met =
            bereken(bron.copyWith({.bron = BronConfig{}.copyWith({.aardingsstelsel = n.stelsel})}));
        EXPECT_EQ(met.waarschuwingen,
                  n.tekst ? std::vector<std::string>{n.tekst} : std::vector<std::string>{});
        EXPECT_TRUE(
            bereken(Invoer{}.copyWith({.bron = BronConfig{}.copyWith({.aardingsstelsel = n.stelsel})}))
                .waarschuwingen.empty());
    }
    // A source impedance of zero gives no figures, but the note stays.
    const Resultaten nul = bereken(bron.copyWith(
        {.bron = BronConfig{}.copyWith({.transformatorUccPct = 0, .aardingsstelsel = Aardingsstelsel::tt})}));
    // Ucc 0 leaves no source impedance, so no fault currents follow, but the TT note is still
    // added.
    EXPECT_FALSE(nul.zbOhm);
    EXPECT_FALSE(nul.ik1fEindA);
    EXPECT_EQ(nul.waarschuwingen.size(), 1u);
}

TEST(Ontwerper, BundelVergelijking) {
    const Resultaten r = bereken(Invoer{}.copyWith({.bundel = BundelConfig{3, 2, 0}}));
    ASSERT_TRUE(r.kabel);
    // In a 3 × 2 bundle the governing position is (2, 2), and the corner factor 0.696 is above the
    // centre's 0.609.
    EXPECT_EQ(r.maatgevendePositie, std::make_pair(2, 2));
    EXPECT_NEAR(r.fBundel, 0.609, 1e-12);
    EXPECT_NEAR(r.fBundelHoek, 0.696, 1e-12);
    EXPECT_EQ(r.kabel->doorsnedemm2, 10); // 57 × 0.609 = 34.7 A ≥ 32 A
    EXPECT_NEAR(r.izHoek, 57 * 0.696, 1e-9);
    EXPECT_NEAR(r.margeHoekPct, (57 * 0.696 / 32 - 1) * 100, 1e-9);
    // Both temperatures start from 70 − 40 × f² for their own factor and add the same rise.
    EXPECT_NEAR(r.tGeleiderCentrum, 70 - 40 * 0.609 * 0.609 + r.deltaT, 1e-9);
    EXPECT_NEAR(r.tGeleiderHoek, 70 - 40 * 0.696 * 0.696 + r.deltaT, 1e-9);
    // A 1 × 1 bundle gives no governing position.
    EXPECT_FALSE(bereken(Invoer{}.copyWith({.bundel = BundelConfig{1, 1, 0}})).maatgevendePositie);
}

TEST(Ontwerper, TemperatuurWaarschuwingBlijftEenWaarschuwing) {
    // A thin single-core cable in warm free air: hot, but the verdict holds.
    const Resultaten r = bereken(Invoer{}.copyWith({.systeem = Systeemtype::ac1Fase,
                                                    .spanningV = 230,
                                                    .stroomA = 20,
                                                    .legging = Leggingswijze::e,
                                                    .omgevingstempC = 40,
                                                    .maxSpanningsvalPct = 10,
                                                    .aantalAders = 1}));
    ASSERT_TRUE(r.kabel);
    // The temperature check fails, yet the verdict holds: the failure only adds a warning.
    EXPECT_FALSE(r.temperatuurOk);
    EXPECT_TRUE(r.voldoet);
    ASSERT_EQ(r.waarschuwingen.size(), 1u);
    EXPECT_EQ(r.waarschuwingen[0].rfind("Geleidertemp. ", 0), 0u);
    EXPECT_NE(r.waarschuwingen[0].find(" °C > max 70 °C (vereenvoudigd model)."), std::string::npos);
}

TEST(Ontwerper, CyclischeBelastingAlleenIngegraven) {
    // The profile is 0.3 all day and 1.0 for hours 16 to 19.
    std::vector<double> profiel(24, 0.3);
    for (int h = 16; h <= 19; ++h)
        profiel[static_cast<std::size_t>(h)] = 1.0;
    const Invoer grond = Invoer{}.copyWith(
        {.stroomA = 120, .legging = Leggingswijze::d1, .cyclischProfiel = profiel, .cyclischNKringen = 3});
    const Resultaten met = bereken(grond);
    const Resultaten zonder = bereken(grond.copyWith({.clearCyclisch = true}));
    ASSERT_TRUE(met.kabel && zonder.kabel);
    EXPECT_GT(met.mCyclisch, 1.0);
    EXPECT_EQ(zonder.mCyclisch, 1.0);
    // A cyclic factor above 1 raises the capacity, so the cable can only shrink or stay the same.
    EXPECT_LE(met.kabel->doorsnedemm2, zonder.kabel->doorsnedemm2);
    // Here the combined factor is the temperature, ground and cyclic factors multiplied together.
    EXPECT_NEAR(met.fTotaal, met.fTemperatuur * met.fGrond * met.mCyclisch, 1e-12);
    EXPECT_NEAR(met.iz, met.iz0 * met.fTotaal, 1e-9);
    // In air the profile is ignored.
    EXPECT_EQ(bereken(grond.copyWith({.legging = Leggingswijze::c})).mCyclisch, 1.0);
}

TEST(Ontwerper, EnkeleAdersInDrieFaseGebruikenDrieBelasteWaarde) {
    const Resultaten r = bereken(Invoer{}.copyWith({.stroomA = 18, .aantalAders = 1}));
    ASSERT_TRUE(r.kabel);
    EXPECT_EQ(r.kabel->naam, "1.5 mm² Cu PVC 1×");
    // 18 A is exactly izC3 for 1.5 mm². Single-phase uses izC, 20 A, for the same cable.
    EXPECT_EQ(r.iz0, 18); // izC3, not izC (20)
    const Resultaten eenFase =
        bereken(Invoer{}.copyWith({.systeem = Systeemtype::ac1Fase, .stroomA = 18, .aantalAders = 1}));
    EXPECT_EQ(eenFase.iz0, 20);
}
