#pragma once

#include "models/bron_config.h"
#include "models/bundel_config.h"
#include "models/enums.h"
#include "util/json.h"

#include <optional>
#include <vector>

namespace veltrano {

struct InvoerWijziging;

// The complete description of one cable sizing job. A value: edits make a new record with copyWith.
struct Invoer {
    Systeemtype systeem = Systeemtype::ac3Fase;
    double spanningV = 400;
    double stroomA = 32;
    std::optional<double> vermogenW;
    double cosPhi = 0.95;
    double frequentieHz = 50;
    double lengteM = 25;
    Leggingswijze legging = Leggingswijze::c;
    Geleidermateriaal geleider = Geleidermateriaal::koper;
    Isolatiemateriaal isolatie = Isolatiemateriaal::pvc;
    double omgevingstempC = 30;
    double grondtempC = 20;
    double lambdaGrond = 1.0;
    std::optional<BundelConfig> bundel;
    double maxSpanningsvalPct = 3.0;
    double kortsluitstroomA = 0;
    double kortsluitduurMs = 500;
    std::optional<BeveiligingType> beveiligingType;
    std::optional<double> beveiligingWaarde;
    double zonlichtToeslagK = 0;
    double derdeHarmonischePct = 0;
    std::optional<double> forceerDoorsnedemm2;
    int nParallel = 1;
    int aantalAders = 5;
    int geleidersPerKring = 2;
    double diepteM = 0.7;
    std::optional<std::vector<double>> cyclischProfiel;
    int cyclischNKringen = 1;
    bool cyclischAanliggend = true;
    double cyclischHartOpHartMm = 0;
    bool bronimpedantieActief = false;
    BronConfig bron; // transformer, grid and earthing system
    std::optional<double> zUpstreamHandmatigMohm;

    bool operator==(const Invoer&) const = default;

    // A new record with the given fields replaced and the flagged optional fields emptied:
    //   invoer.copyWith({.stroomA = 40, .clearVermogen = true})
    Invoer copyWith(const InvoerWijziging& w) const;

    Json toJson() const;
    static Invoer fromJson(const Json& json); // throws JsonLeesFout naming the key at fault

    // Design current of the whole circuit (A): from the power when one is given, else stroomA.
    double effectieveStroom() const;
    // Tripping current of the protective device (A), when device and value are both given.
    std::optional<double> beveiligingIa() const;
    // Source impedance per phase Z_b (Ω); 0 without source impedance.
    double bronImpedantieOhm() const;
    // Single-phase loop fault current at the source, U0 / (2 Z_b); 0 without a source impedance.
    double ikBronBerekendA() const;
    // Fault current for the short-circuit withstand: from the source when it gives one, else typed.
    double effectieveKortsluitstroomA() const;
    // Phase-to-earth voltage U0: U / √3 for three-phase AC, U otherwise.
    double faseSpanningV() const;
};

// The arguments of Invoer::copyWith, in field order; every field not given keeps its value.
// frequentieHz cannot be changed. A clear flag empties its field even when a value is given too.
struct InvoerWijziging {
    std::optional<Systeemtype> systeem;
    std::optional<double> spanningV;
    std::optional<double> stroomA;
    std::optional<double> vermogenW;
    std::optional<double> cosPhi;
    std::optional<double> lengteM;
    std::optional<Leggingswijze> legging;
    std::optional<Geleidermateriaal> geleider;
    std::optional<Isolatiemateriaal> isolatie;
    std::optional<double> omgevingstempC;
    std::optional<double> grondtempC;
    std::optional<double> lambdaGrond;
    std::optional<BundelConfig> bundel;
    std::optional<double> maxSpanningsvalPct;
    std::optional<double> kortsluitstroomA;
    std::optional<double> kortsluitduurMs;
    std::optional<BeveiligingType> beveiligingType;
    std::optional<double> beveiligingWaarde;
    std::optional<double> zonlichtToeslagK;
    std::optional<double> derdeHarmonischePct;
    std::optional<double> forceerDoorsnedemm2;
    std::optional<int> nParallel;
    std::optional<int> aantalAders;
    std::optional<int> geleidersPerKring;
    std::optional<double> diepteM;
    std::optional<std::vector<double>> cyclischProfiel;
    std::optional<int> cyclischNKringen;
    std::optional<bool> cyclischAanliggend;
    std::optional<double> cyclischHartOpHartMm;
    std::optional<bool> bronimpedantieActief;
    std::optional<BronConfig> bron;
    std::optional<double> zUpstreamHandmatigMohm;

    bool clearVermogen = false;
    bool clearBundel = false;
    bool clearBeveiligingType = false;
    bool clearBeveiligingWaarde = false;
    bool clearForceer = false;
    bool clearCyclisch = false;
    bool clearZUpstream = false;
};

} // namespace veltrano
