/*
 * Checks Invoer, the input record of one calculation, and its BronConfig: the defaults, the
 * derived design current, source impedance and short-circuit current, editing through copyWith,
 * and the JSON form. copyWith takes an InvoerWijziging written with designated initialisers; named
 * fields replace values, the clear flags empty optional fields, and everything else is carried
 * over. The JSON tests fix the key order and number format, a lossless round trip, the defaults
 * for keys missing from older records, and read errors that name the offending key.
 */
#include "models/invoer.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace veltrano;

// With no power given, the current is the default stroomA of 32 A; with no device there is no
// tripping current, and since the source impedance is off by default, impedance, computed and
// effective short-circuit current are all 0.
TEST(Invoer, StandaardRecordEnAfgeleideGrootheden) {
    const Invoer i;
    EXPECT_EQ(i.effectieveStroom(), 32);
    EXPECT_EQ(i.beveiligingIa(), std::nullopt);
    EXPECT_EQ(i.ikBronBerekendA(), 0);
    EXPECT_EQ(i.effectieveKortsluitstroomA(), 0);
    EXPECT_EQ(i.bronImpedantieOhm(), 0);
}

// Three-phase: I = P/(√3·U·cos φ) = 22000/(1.732·400·0.95) ≈ 33.43 A; one phase: 22000/(230·0.95)
// ≈ 100.69 A. Zero or negative power falls back to stroomA, and a cos φ of 0 yields an infinite
// current rather than an exception.
TEST(Invoer, OntwerpstroomUitVermogen) {
    const Invoer drieFase = Invoer{}.copyWith({.vermogenW = 22000});
    EXPECT_NEAR(drieFase.effectieveStroom(), 22000 / (std::sqrt(3.0) * 400 * 0.95), 1e-12);
    EXPECT_NEAR(drieFase.effectieveStroom(), 33.43, 0.005);
    const Invoer eenFase = drieFase.copyWith({.systeem = Systeemtype::ac1Fase, .spanningV = 230});
    EXPECT_NEAR(eenFase.effectieveStroom(), 100.69, 0.005);
    const Invoer dc = drieFase.copyWith({.systeem = Systeemtype::dc2Draad, .spanningV = 230});
    EXPECT_DOUBLE_EQ(dc.effectieveStroom(), 22000 / (230 * 0.95)); // DC also divides by cos φ
    EXPECT_EQ(drieFase.copyWith({.vermogenW = 0}).effectieveStroom(), 32);
    EXPECT_EQ(drieFase.copyWith({.vermogenW = -5}).effectieveStroom(), 32);
    EXPECT_TRUE(std::isinf(drieFase.copyWith({.cosPhi = 0}).effectieveStroom()));
}

TEST(Invoer, Bronimpedantie) {
    // The default transformer, 250 kVA at 4 %, gives Z = 0.04·400²/250000 = 0.0256 Ω, and Ik =
    // (400/√3)/(2·0.0256) ≈ 4510 A. While active, the computed value is the effective
    // short-circuit current.
    const Invoer bron = Invoer{}.copyWith({.bronimpedantieActief = true});
    EXPECT_NEAR(bron.bronImpedantieOhm(), 0.0256, 1e-15);
    EXPECT_NEAR(bron.ikBronBerekendA(), 400 / std::sqrt(3.0) / 0.0512, 1e-9);
    EXPECT_NEAR(bron.ikBronBerekendA(), 4510, 1);
    EXPECT_DOUBLE_EQ(bron.effectieveKortsluitstroomA(), bron.ikBronBerekendA());

    // A finite 100 MVA grid adds 400²/100e6 = 0.0016 Ω; a grid of 0 MVA adds nothing.
    const Invoer net = bron.copyWith({.bron = BronConfig{.skNetOneindig = false}});
    EXPECT_NEAR(net.bronImpedantieOhm() - bron.bronImpedantieOhm(), 0.0016, 1e-15);
    EXPECT_DOUBLE_EQ(
        bron.copyWith({.bron = BronConfig{.skNetOneindig = false, .skNetMva = 0}}).bronImpedantieOhm(),
        0.0256);

    // A manual upstream value of 50 mΩ gives 0.025 Ω, half of it, and replaces the transformer's
    // value; set to 0 it falls back to the 1000 kVA transformer, 0.04·160000/1e6 = 0.0064 Ω.
    const Invoer handmatig =
        bron.copyWith({.bron = BronConfig{.transformatorKva = 1000}, .zUpstreamHandmatigMohm = 50});
    EXPECT_DOUBLE_EQ(handmatig.bronImpedantieOhm(), 0.025);
    EXPECT_DOUBLE_EQ(handmatig.copyWith({.zUpstreamHandmatigMohm = 0}).bronImpedantieOhm(),
                     0.04 * 160000 / 1e6);
    // Switched off, the impedance is 0 and the typed 3000 A becomes the effective current.
    const Invoer uit = handmatig.copyWith({.kortsluitstroomA = 3000, .bronimpedantieActief = false});
    EXPECT_EQ(uit.bronImpedantieOhm(), 0);
    EXPECT_EQ(uit.effectieveKortsluitstroomA(), 3000);

    // Single-phase: U0 is the full voltage.
    const Invoer eenFase = bron.copyWith({.systeem = Systeemtype::ac1Fase, .spanningV = 230});
    EXPECT_NEAR(eenFase.ikBronBerekendA(), 230 / (2 * eenFase.bronImpedantieOhm()), 1e-9);
}

TEST(Invoer, CopyWithNeemtOverBehoudtEnWist) {
    // Every optional field is filled, so each clear case below can count what remains; MCB C at 16
    // A gives a tripping current of 160 A.
    const Invoer basis = Invoer{}.copyWith({
        .vermogenW = 5000,
        .bundel = BundelConfig{3, 2, 40},
        .beveiligingType = BeveiligingType::mcbC,
        .beveiligingWaarde = 16,
        .forceerDoorsnedemm2 = 10,
        .cyclischProfiel = std::vector<double>(24, 0.8),
        .cyclischNKringen = 3,
        .zUpstreamHandmatigMohm = 12,
    });
    EXPECT_EQ(basis.beveiligingIa(), 160);
    EXPECT_EQ(basis.stroomA, 32); // untouched fields keep their value
    EXPECT_EQ(basis.bundel, (BundelConfig{3, 2, 40}));

    struct Geval {
        const char* naam;
        InvoerWijziging wijziging;
        // A plain function pointer; the captureless lambdas below convert to it.
        bool (*leeg)(const Invoer&);
    };
    const Geval gevallen[] = {
        {"vermogen", {.clearVermogen = true}, [](const Invoer& i) { return !i.vermogenW; }},
        {"bundel", {.clearBundel = true}, [](const Invoer& i) { return !i.bundel; }},
        {"type", {.clearBeveiligingType = true}, [](const Invoer& i) { return !i.beveiligingType; }},
        {"waarde", {.clearBeveiligingWaarde = true}, [](const Invoer& i) { return !i.beveiligingWaarde; }},
        {"forceer", {.clearForceer = true}, [](const Invoer& i) { return !i.forceerDoorsnedemm2; }},
        {"cyclisch", {.clearCyclisch = true}, [](const Invoer& i) { return !i.cyclischProfiel; }},
        {"zUpstream", {.clearZUpstream = true}, [](const Invoer& i) { return !i.zUpstreamHandmatigMohm; }},
    };
    for (const auto& g : gevallen) {
        const Invoer na = basis.copyWith(g.wijziging);
        EXPECT_TRUE(g.leeg(na)) << g.naam;
        // Only the flagged field is emptied.
        int nogGevuld = !!na.vermogenW + !!na.bundel + !!na.beveiligingType + !!na.beveiligingWaarde +
                        !!na.forceerDoorsnedemm2 + !!na.cyclischProfiel + !!na.zUpstreamHandmatigMohm;
        EXPECT_EQ(nogGevuld, 6) << g.naam;
    }
    // A clear flag wins over a value given in the same call.
    EXPECT_FALSE(basis.copyWith({.vermogenW = 5000, .clearVermogen = true}).vermogenW);
    // Clearing the profile keeps the other cyclic fields.
    EXPECT_EQ(basis.copyWith({.clearCyclisch = true}).cyclischNKringen, 3);
    // The frequency keeps its default of 50 Hz, as no edit touches it.
    EXPECT_EQ(basis.frequentieHz, 50);
}

TEST(Invoer, CopyWithVeranderdtAlleenWatGegevenIs) {
    // A record in which every field differs from the default, and for each field an edit of that field
    // alone: the edit changes exactly that field and carries every other one over.
    const Invoer vol = Invoer{}.copyWith({
        .systeem = Systeemtype::ac1Fase,
        .spanningV = 230,
        .stroomA = 20,
        .vermogenW = 4000,
        .cosPhi = 0.9,
        .lengteM = 40,
        .legging = Leggingswijze::d1,
        .geleider = Geleidermateriaal::aluminium,
        .isolatie = Isolatiemateriaal::xlpe,
        .omgevingstempC = 35,
        .grondtempC = 15,
        .lambdaGrond = 1.5,
        .bundel = BundelConfig{2, 2, 50},
        .maxSpanningsvalPct = 4,
        .kortsluitstroomA = 6000,
        .kortsluitduurMs = 100,
        .beveiligingType = BeveiligingType::gg1,
        .beveiligingWaarde = 25,
        .zonlichtToeslagK = 10,
        .derdeHarmonischePct = 20,
        .forceerDoorsnedemm2 = 16,
        .nParallel = 2,
        .aantalAders = 1,
        .geleidersPerKring = 3,
        .diepteM = 1.1,
        .cyclischProfiel = std::vector<double>(24, 0.6),
        .cyclischNKringen = 2,
        .cyclischAanliggend = false,
        .cyclischHartOpHartMm = 120,
        .bronimpedantieActief = true,
        .bron = BronConfig{.transformatorHandmatig = true, .transformatorKva = 400},
        .zUpstreamHandmatigMohm = 30,
    });
    // verwacht applies the same change by plain assignment to a copy, so copyWith is checked
    // against the field itself.
    struct Veld {
        const char* naam;
        InvoerWijziging wijziging;
        void (*verwacht)(Invoer&);
    };
    // Each value differs from vol's, for example koper against vol's aluminium and
    // cyclischAanliggend true against false.
    const Veld velden[] = {
        {"systeem", {.systeem = Systeemtype::dcAarde}, [](Invoer& i) { i.systeem = Systeemtype::dcAarde; }},
        {"spanningV", {.spanningV = 110}, [](Invoer& i) { i.spanningV = 110; }},
        {"stroomA", {.stroomA = 7}, [](Invoer& i) { i.stroomA = 7; }},
        {"vermogenW", {.vermogenW = 9}, [](Invoer& i) { i.vermogenW = 9; }},
        {"cosPhi", {.cosPhi = 0.7}, [](Invoer& i) { i.cosPhi = 0.7; }},
        {"lengteM", {.lengteM = 3}, [](Invoer& i) { i.lengteM = 3; }},
        {"legging", {.legging = Leggingswijze::e}, [](Invoer& i) { i.legging = Leggingswijze::e; }},
        {"geleider",
         {.geleider = Geleidermateriaal::koper},
         [](Invoer& i) { i.geleider = Geleidermateriaal::koper; }},
        {"isolatie",
         {.isolatie = Isolatiemateriaal::epr},
         [](Invoer& i) { i.isolatie = Isolatiemateriaal::epr; }},
        {"omgevingstempC", {.omgevingstempC = 50}, [](Invoer& i) { i.omgevingstempC = 50; }},
        {"grondtempC", {.grondtempC = 25}, [](Invoer& i) { i.grondtempC = 25; }},
        {"lambdaGrond", {.lambdaGrond = 2}, [](Invoer& i) { i.lambdaGrond = 2; }},
        {"bundel",
         {.bundel = BundelConfig{5, 1, 0}},
         [](Invoer& i) {
             i.bundel = BundelConfig{5, 1, 0};
         }},
        {"maxSpanningsvalPct", {.maxSpanningsvalPct = 5}, [](Invoer& i) { i.maxSpanningsvalPct = 5; }},
        {"kortsluitstroomA", {.kortsluitstroomA = 1}, [](Invoer& i) { i.kortsluitstroomA = 1; }},
        {"kortsluitduurMs", {.kortsluitduurMs = 2}, [](Invoer& i) { i.kortsluitduurMs = 2; }},
        {"beveiligingType",
         {.beveiligingType = BeveiligingType::mcbB},
         [](Invoer& i) { i.beveiligingType = BeveiligingType::mcbB; }},
        {"beveiligingWaarde", {.beveiligingWaarde = 6}, [](Invoer& i) { i.beveiligingWaarde = 6; }},
        {"zonlichtToeslagK", {.zonlichtToeslagK = 20}, [](Invoer& i) { i.zonlichtToeslagK = 20; }},
        {"derdeHarmonischePct", {.derdeHarmonischePct = 40}, [](Invoer& i) { i.derdeHarmonischePct = 40; }},
        {"forceerDoorsnedemm2", {.forceerDoorsnedemm2 = 25}, [](Invoer& i) { i.forceerDoorsnedemm2 = 25; }},
        {"nParallel", {.nParallel = 4}, [](Invoer& i) { i.nParallel = 4; }},
        {"aantalAders", {.aantalAders = 3}, [](Invoer& i) { i.aantalAders = 3; }},
        {"geleidersPerKring", {.geleidersPerKring = 2}, [](Invoer& i) { i.geleidersPerKring = 2; }},
        {"diepteM", {.diepteM = 0.5}, [](Invoer& i) { i.diepteM = 0.5; }},
        {"cyclischProfiel",
         {.cyclischProfiel = std::vector<double>(24, 1.0)},
         [](Invoer& i) { i.cyclischProfiel = std::vector<double>(24, 1.0); }},
        {"cyclischNKringen", {.cyclischNKringen = 6}, [](Invoer& i) { i.cyclischNKringen = 6; }},
        {"cyclischAanliggend", {.cyclischAanliggend = true}, [](Invoer& i) { i.cyclischAanliggend = true; }},
        {"cyclischHartOpHartMm",
         {.cyclischHartOpHartMm = 80},
         [](Invoer& i) { i.cyclischHartOpHartMm = 80; }},
        {"bronimpedantieActief",
         {.bronimpedantieActief = false},
         [](Invoer& i) { i.bronimpedantieActief = false; }},
        {"bron",
         {.bron = BronConfig{.aardingsstelsel = Aardingsstelsel::it}},
         [](Invoer& i) { i.bron = BronConfig{.aardingsstelsel = Aardingsstelsel::it}; }},
        {"zUpstreamHandmatigMohm",
         {.zUpstreamHandmatigMohm = 70},
         [](Invoer& i) { i.zUpstreamHandmatigMohm = 70; }},
    };
    for (const Veld& v : velden) {
        Invoer verwacht = vol;
        v.verwacht(verwacht);
        // ASSERT ends the test if an edit matches vol's value, since such a case could not show
        // that the field is carried over.
        ASSERT_NE(verwacht, vol) << v.naam << ": the edit must change the field";
        EXPECT_EQ(vol.copyWith(v.wijziging), verwacht) << v.naam;
    }
    // An empty edit is a copy; the frequency cannot be edited.
    EXPECT_EQ(vol.copyWith({}), vol);
    EXPECT_EQ(vol.frequentieHz, 50);
}

TEST(BronConfig, CopyWithEnImpedantie) {
    const BronConfig standaard;
    // The defaults, 250 kVA at 4 %, give 0.04·160000/250000 = 0.0256 Ω at 400 V.
    EXPECT_NEAR(standaard.impedantieOhm(400), 0.04 * 160000 / 250000, 1e-15);
    const BronConfig net = standaard.copyWith({.skNetOneindig = false});
    // A finite grid of the default 100 MVA adds 400²/100e6 = 0.0016 Ω.
    EXPECT_NEAR(net.impedantieOhm(400) - standaard.impedantieOhm(400), 160000 / 100e6, 1e-15);
    EXPECT_EQ(net.transformatorKva, 250); // the other fields stay
    EXPECT_EQ(standaard.copyWith({.skNetOneindig = false, .skNetMva = 0}).impedantieOhm(400),
              standaard.impedantieOhm(400)); // a grid without power counts as stiff
    // A ucc of 0 gives 0 Ω with the default stiff grid.
    EXPECT_EQ(standaard.copyWith({.transformatorUccPct = 0}).impedantieOhm(400), 0);
}

TEST(InvoerJson, SleutelsInVeldvolgordeMetDecimalePunt) {
    // Keys follow field order, and BronConfig's fields sit flat at the top level rather than
    // nested. Reals always carry a decimal point (400.0, 0.0) while integers do not (nParallel 1),
    // and empty optionals are written as null.
    const std::string verwacht =
        R"({"systeem":"ac3Fase","spanningV":400.0,"stroomA":32.0,"vermogenW":null,"cosPhi":0.95,)"
        R"("frequentieHz":50.0,"lengteM":25.0,"legging":"c","geleider":"koper","isolatie":"pvc",)"
        R"("omgevingstempC":30.0,"grondtempC":20.0,"lambdaGrond":1.0,"bundel":null,"maxSpanningsvalPct":3.0,)"
        R"("kortsluitstroomA":0.0,"kortsluitduurMs":500.0,"beveiligingType":null,"beveiligingWaarde":null,)"
        R"("zonlichtToeslagK":0.0,"derdeHarmonischePct":0.0,"forceerDoorsnedemm2":null,"nParallel":1,)"
        R"("aantalAders":5,"geleidersPerKring":2,"diepteM":0.7,"cyclischProfiel":null,"cyclischNKringen":1,)"
        R"("cyclischAanliggend":true,"cyclischHartOpHartMm":0.0,"bronimpedantieActief":false,)"
        R"("transformatorHandmatig":false,"transformatorKva":250.0,"transformatorUccPct":4.0,)"
        R"("aardingsstelsel":"tnS","skNetOneindig":true,"skNetMva":100.0,"zUpstreamHandmatigMohm":null})";
    EXPECT_EQ(Invoer{}.toJson().dump(), verwacht);
    // 38 keys: every Invoer field plus the flattened BronConfig fields.
    EXPECT_EQ(Invoer{}.toJson().size(), 38u);

    const Invoer vol = Invoer{}.copyWith({.vermogenW = 1000,
                                          .bundel = BundelConfig{2, 3, 25},
                                          .beveiligingType = BeveiligingType::gg1,
                                          .cyclischProfiel = std::vector<double>{1, 0.5}});
    const Json j = vol.toJson();
    // The bundle is a nested object whose spacing is written as a real, 25.0.
    EXPECT_EQ(j["bundel"].dump(), R"({"nHorizontaal":2,"nVerticaal":3,"hartOpHartMm":25.0})");
    EXPECT_EQ(j["cyclischProfiel"].dump(), "[1.0,0.5]");
    EXPECT_EQ(j["beveiligingType"], "gg1");
    EXPECT_EQ(j["vermogenW"].dump(), "1000.0");
}

TEST(InvoerJson, HeenEnTerugBehoudtElkVeld) {
    // Every field is non-default; 0.1 + 0.2 is a double with no short decimal form, so the round
    // trip through text must keep full precision.
    Invoer i = Invoer{}.copyWith({
        .systeem = Systeemtype::dcAarde,
        .spanningV = 110.5,
        .stroomA = 12.25,
        .vermogenW = 900,
        .cosPhi = 0.8,
        .lengteM = 140,
        .legging = Leggingswijze::d2,
        .geleider = Geleidermateriaal::aluminium,
        .isolatie = Isolatiemateriaal::epr,
        .omgevingstempC = 35,
        .grondtempC = 15,
        .lambdaGrond = 1.2,
        .bundel = BundelConfig{4, 2, 0.1 + 0.2},
        .maxSpanningsvalPct = 5,
        .kortsluitstroomA = 6000,
        .kortsluitduurMs = 100,
        .beveiligingType = BeveiligingType::handmatig,
        .beveiligingWaarde = 315,
        .zonlichtToeslagK = 15,
        .derdeHarmonischePct = 40,
        .forceerDoorsnedemm2 = 2.5,
        .nParallel = 3,
        .aantalAders = 1,
        .geleidersPerKring = 3,
        .diepteM = 0.9,
        .cyclischProfiel = std::vector<double>(24, 0.7),
        .cyclischNKringen = 4,
        .cyclischAanliggend = false,
        .cyclischHartOpHartMm = 70,
        .bronimpedantieActief = true,
        .bron = BronConfig{.transformatorHandmatig = true,
                           .transformatorKva = 630,
                           .transformatorUccPct = 6,
                           .aardingsstelsel = Aardingsstelsel::it,
                           .skNetOneindig = false,
                           .skNetMva = 250},
        .zUpstreamHandmatigMohm = 33.3,
    });
    // Set directly because copyWith cannot change the frequency.
    i.frequentieHz = 60;
    EXPECT_EQ(Invoer::fromJson(i.toJson()), i);
    // Also through serialised text, not only the in-memory Json.
    EXPECT_EQ(Invoer::fromJson(Json::parse(i.toJson().dump())), i);
    EXPECT_EQ(Invoer::fromJson(Invoer{}.toJson()), Invoer{});
}

TEST(InvoerJson, OudereRecordsEnOnbekendeSleutels) {
    // Drops the source keys, the power and the bundle, as a record written before those fields
    // would lack them; all of them must take their defaults.
    Json oud = Invoer{}.toJson();
    for (const char* k :
         {"bronimpedantieActief", "transformatorHandmatig", "transformatorKva", "transformatorUccPct",
          "aardingsstelsel", "skNetOneindig", "skNetMva", "zUpstreamHandmatigMohm", "vermogenW", "bundel"}) {
        oud.erase(k);
    }
    // null for a real takes the default instead of failing.
    oud["skNetMva"] = nullptr;
    oud["spanningV"] = 230; // an integer is accepted for a real
    // An unknown key is ignored.
    oud["nieuwInEenLatereVersie"] = "x";
    const Invoer i = Invoer::fromJson(oud);
    EXPECT_EQ(i.bron, BronConfig{});
    EXPECT_FALSE(i.bronimpedantieActief);
    EXPECT_EQ(i.spanningV, 230);
}

// Each case breaks one key, and the error message must name it. The cases refuse a missing key,
// null for an enum, unknown or wrongly cased enum names ("C", "TN-S"), text for a number, a real
// for an integer even when whole (1.0), 1 for a bool, integers too large for an int, a non-number
// in the profile, a bundle lacking hartOpHartMm and a bundle that is a number.
TEST(InvoerJson, LeesfoutenNoemenDeSleutel) {
    struct Geval {
        const char* sleutel;
        Json waarde; // a discarded Json means: remove the key
        bool verwijder;
    };
    const Geval gevallen[] = {
        {"diepteM", nullptr, true},
        {"systeem", nullptr, false},
        {"systeem", "ac2Fase", false},
        {"legging", "C", false},
        {"spanningV", "400", false},
        {"nParallel", 1.0, false},
        {"aantalAders", 2.5, false},
        {"cyclischAanliggend", 1, false},
        {"cyclischNKringen", 1e12, false},
        {"aardingsstelsel", "TN-S", false},
        {"beveiligingType", "mcbE", false},
        {"cyclischProfiel", Json::array({1, "a"}), false},
        {"bundel", Json{{"nHorizontaal", 2}, {"nVerticaal", 1}}, false},
        {"bundel", 3, false},
        {"geleidersPerKring", 5000000000LL, false},
        {"skNetOneindig", "ja", false},
    };
    for (const auto& g : gevallen) {
        Json j = Invoer{}.toJson();
        if (g.verwijder) {
            j.erase(g.sleutel);
        } else {
            j[g.sleutel] = g.waarde;
        }
        try {
            Invoer::fromJson(j);
            ADD_FAILURE() << g.sleutel << " = " << g.waarde.dump() << " had moeten falen";
        } catch (const JsonLeesFout& e) {
            EXPECT_NE(std::string(e.what()).find(g.sleutel), std::string::npos) << e.what();
        }
    }
    // A record that is not a JSON object is refused as a whole.
    EXPECT_THROW(Invoer::fromJson(Json::array()), JsonLeesFout);
    Json bundelMetGeheel = Invoer{}.toJson();
    bundelMetGeheel["bundel"] = Json{{"nHorizontaal", 2}, {"nVerticaal", 1}, {"hartOpHartMm", 30}};
    // Unlike a real for an integer, an integer for a real is accepted inside the bundle too: 30 is
    // read as 30.0 mm.
    EXPECT_EQ(Invoer::fromJson(bundelMetGeheel).bundel, (BundelConfig{2, 1, 30}));
}
