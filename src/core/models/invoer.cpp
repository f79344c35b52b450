/*
 * Applies partial edits to a sizing input, converts it to JSON and back, and derives the figures
 * the calculation uses: design current, tripping current, source impedance and short-circuit
 * current. copyWith goes through two helpers. One replaces a field when a value is given; the
 * other also empties an optional field when its clear flag is set. The source keys sit flat in the
 * same JSON object as the other keys. bronImpedantieOhm feeds ikBronBerekendA, which in turn feeds
 * effectieveKortsluitstroomA.
 */
#include "models/invoer.h"

#include <cmath>

namespace veltrano {

namespace {

// Replaces the field only when a new value is given; an empty optional leaves the field as it is.
template <class T> void neem(T& veld, const std::optional<T>& nieuw) {
    if (nieuw) veld = *nieuw;
}

// The clear flag wins over a given value, so {.vermogenW = 5, .clearVermogen = true} leaves
// vermogenW empty.
template <class T> void neemOptioneel(std::optional<T>& veld, const std::optional<T>& nieuw, bool leeg) {
    if (leeg) {
        veld.reset();
    } else if (nieuw) {
        veld = nieuw;
    }
}

// An empty optional becomes JSON null, so the key is still written.
template <class T> Json optioneel(const std::optional<T>& w) {
    if (!w) return nullptr;
    return Json(*w);
}

// Enumerations are stored by their identifier text, not by their position.
template <class E> Json enumJson(const std::optional<E>& w) {
    if (!w) return nullptr;
    return Json(std::string(identifier(*w)));
}

} // namespace

// frequentieHz has no entry in the edit, so it always keeps this record's value.
Invoer Invoer::copyWith(const InvoerWijziging& w) const {
    Invoer n = *this;
    neem(n.systeem, w.systeem);
    neem(n.spanningV, w.spanningV);
    neem(n.stroomA, w.stroomA);
    neemOptioneel(n.vermogenW, w.vermogenW, w.clearVermogen);
    neem(n.cosPhi, w.cosPhi);
    neem(n.lengteM, w.lengteM);
    neem(n.legging, w.legging);
    neem(n.geleider, w.geleider);
    neem(n.isolatie, w.isolatie);
    neem(n.omgevingstempC, w.omgevingstempC);
    neem(n.grondtempC, w.grondtempC);
    neem(n.lambdaGrond, w.lambdaGrond);
    neemOptioneel(n.bundel, w.bundel, w.clearBundel);
    neem(n.maxSpanningsvalPct, w.maxSpanningsvalPct);
    neem(n.kortsluitstroomA, w.kortsluitstroomA);
    neem(n.kortsluitduurMs, w.kortsluitduurMs);
    neemOptioneel(n.beveiligingType, w.beveiligingType, w.clearBeveiligingType);
    neemOptioneel(n.beveiligingWaarde, w.beveiligingWaarde, w.clearBeveiligingWaarde);
    neem(n.zonlichtToeslagK, w.zonlichtToeslagK);
    neem(n.derdeHarmonischePct, w.derdeHarmonischePct);
    neemOptioneel(n.forceerDoorsnedemm2, w.forceerDoorsnedemm2, w.clearForceer);
    neem(n.nParallel, w.nParallel);
    neem(n.aantalAders, w.aantalAders);
    neem(n.geleidersPerKring, w.geleidersPerKring);
    neem(n.diepteM, w.diepteM);
    neemOptioneel(n.cyclischProfiel, w.cyclischProfiel, w.clearCyclisch);
    neem(n.cyclischNKringen, w.cyclischNKringen);
    neem(n.cyclischAanliggend, w.cyclischAanliggend);
    neem(n.cyclischHartOpHartMm, w.cyclischHartOpHartMm);
    neem(n.bronimpedantieActief, w.bronimpedantieActief);
    neem(n.bron, w.bron);
    neemOptioneel(n.zUpstreamHandmatigMohm, w.zUpstreamHandmatigMohm, w.clearZUpstream);
    return n;
}

Json Invoer::toJson() const {
    using json::reeel;
    Json j = Json::object();
    j["systeem"] = identifier(systeem);
    j["spanningV"] = reeel(spanningV);
    j["stroomA"] = reeel(stroomA);
    j["vermogenW"] = optioneel(vermogenW);
    j["cosPhi"] = reeel(cosPhi);
    j["frequentieHz"] = reeel(frequentieHz);
    j["lengteM"] = reeel(lengteM);
    j["legging"] = identifier(legging);
    j["geleider"] = identifier(geleider);
    j["isolatie"] = identifier(isolatie);
    j["omgevingstempC"] = reeel(omgevingstempC);
    j["grondtempC"] = reeel(grondtempC);
    j["lambdaGrond"] = reeel(lambdaGrond);
    j["bundel"] = bundel ? bundel->toJson() : Json(nullptr);
    j["maxSpanningsvalPct"] = reeel(maxSpanningsvalPct);
    j["kortsluitstroomA"] = reeel(kortsluitstroomA);
    j["kortsluitduurMs"] = reeel(kortsluitduurMs);
    j["beveiligingType"] = enumJson(beveiligingType);
    j["beveiligingWaarde"] = optioneel(beveiligingWaarde);
    j["zonlichtToeslagK"] = reeel(zonlichtToeslagK);
    j["derdeHarmonischePct"] = reeel(derdeHarmonischePct);
    j["forceerDoorsnedemm2"] = optioneel(forceerDoorsnedemm2);
    j["nParallel"] = nParallel;
    j["aantalAders"] = aantalAders;
    j["geleidersPerKring"] = geleidersPerKring;
    j["diepteM"] = reeel(diepteM);
    j["cyclischProfiel"] = optioneel(cyclischProfiel);
    j["cyclischNKringen"] = cyclischNKringen;
    j["cyclischAanliggend"] = cyclischAanliggend;
    j["cyclischHartOpHartMm"] = reeel(cyclischHartOpHartMm);
    j["bronimpedantieActief"] = bronimpedantieActief;
    // Adds the six source keys directly to this object, not as a nested one; BronConfig::leesJson
    // reads them back from the same level.
    bron.schrijfJson(j);
    j["zUpstreamHandmatigMohm"] = optioneel(zUpstreamHandmatigMohm);
    return j;
}

Invoer Invoer::fromJson(const Json& j) {
    using namespace json;
    object(j, "the input");
    // Starts from default values; each required key read below either sets its field or throws.
    Invoer i;
    i.systeem = enumWaarde<Systeemtype>(j, "systeem");
    i.spanningV = getal(j, "spanningV");
    i.stroomA = getal(j, "stroomA");
    i.vermogenW = optioneelGetal(j, "vermogenW");
    i.cosPhi = getal(j, "cosPhi");
    i.frequentieHz = getal(j, "frequentieHz");
    i.lengteM = getal(j, "lengteM");
    i.legging = enumWaarde<Leggingswijze>(j, "legging");
    i.geleider = enumWaarde<Geleidermateriaal>(j, "geleider");
    i.isolatie = enumWaarde<Isolatiemateriaal>(j, "isolatie");
    i.omgevingstempC = getal(j, "omgevingstempC");
    i.grondtempC = getal(j, "grondtempC");
    i.lambdaGrond = getal(j, "lambdaGrond");
    // When veld finds no bundle, the field stays empty. A bundle that is present must be an
    // object, and errors from inside it are thrown again with the prefix in "bundel": so the
    // message shows where the fault lies.
    if (const Json* b = veld(j, "bundel")) {
        if (!b->is_object()) fout("bundel", "must be an object");
        try {
            i.bundel = BundelConfig::fromJson(*b);
        } catch (const JsonLeesFout& e) {
            throw JsonLeesFout(std::string("in \"bundel\": ") + e.what());
        }
    }
    i.maxSpanningsvalPct = getal(j, "maxSpanningsvalPct");
    i.kortsluitstroomA = getal(j, "kortsluitstroomA");
    i.kortsluitduurMs = getal(j, "kortsluitduurMs");
    i.beveiligingType = optioneleEnum<BeveiligingType>(j, "beveiligingType");
    i.beveiligingWaarde = optioneelGetal(j, "beveiligingWaarde");
    i.zonlichtToeslagK = getal(j, "zonlichtToeslagK");
    i.derdeHarmonischePct = getal(j, "derdeHarmonischePct");
    i.forceerDoorsnedemm2 = optioneelGetal(j, "forceerDoorsnedemm2");
    i.nParallel = geheel(j, "nParallel");
    i.aantalAders = geheel(j, "aantalAders");
    i.geleidersPerKring = geheel(j, "geleidersPerKring");
    i.diepteM = getal(j, "diepteM");
    // Each element must be a number; the first element that is not one stops reading with an
    // error.
    if (const Json* p = veld(j, "cyclischProfiel")) {
        if (!p->is_array()) fout("cyclischProfiel", "must be a list of numbers");
        std::vector<double> profiel;
        profiel.reserve(p->size());
        for (const Json& w : *p) {
            if (!w.is_number()) fout("cyclischProfiel", "must be a list of numbers");
            profiel.push_back(w.get<double>());
        }
        i.cyclischProfiel = std::move(profiel);
    }
    i.cyclischNKringen = geheel(j, "cyclischNKringen");
    i.cyclischAanliggend = waarheid(j, "cyclischAanliggend");
    i.cyclischHartOpHartMm = getal(j, "cyclischHartOpHartMm");
    // Keys that older records may lack.
    i.bronimpedantieActief = optioneleWaarheid(j, "bronimpedantieActief").value_or(false);
    // Reads the source keys from the same flat object that schrijfJson writes into.
    i.bron = BronConfig::leesJson(j);
    i.zUpstreamHandmatigMohm = optioneelGetal(j, "zUpstreamHandmatigMohm");
    return i;
}

// A missing, zero, negative or NaN power falls back to stroomA; the negated comparison is what
// lets NaN fall back too.
double Invoer::effectieveStroom() const {
    if (!vermogenW || !(*vermogenW > 0)) return stroomA;
    // Example: 22 kW at 400 V with cos φ 0.95 gives 22000 / (1.732 · 400 · 0.95) ≈ 33.4 A.
    if (systeem == Systeemtype::ac3Fase) return *vermogenW / (std::sqrt(3.0) * spanningV * cosPhi);
    // Single-phase AC and both DC systems divide by U · cosφ alone, so DC also uses whatever
    // cosPhi holds.
    return *vermogenW / (spanningV * cosPhi);
}

std::optional<double> Invoer::beveiligingIa() const {
    // Both the device and its rating are needed; berekenIa then looks up gG tables or multiplies
    // for MCBs.
    if (!beveiligingType || !beveiligingWaarde) return std::nullopt;
    return berekenIa(*beveiligingType, *beveiligingWaarde);
}

double Invoer::bronImpedantieOhm() const {
    if (!bronimpedantieActief) return 0;
    // A positive upstream impedance typed in mΩ overrides the transformer; dividing by 2000 turns
    // it into Ω and halves it, so 54 mΩ gives 0.027 Ω.
    if (zUpstreamHandmatigMohm && *zUpstreamHandmatigMohm > 0) return *zUpstreamHandmatigMohm / 2000;
    return bron.impedantieOhm(spanningV);
}

double Invoer::faseSpanningV() const {
    return systeem == Systeemtype::ac3Fase ? spanningV / std::sqrt(3.0) : spanningV;
}

double Invoer::ikBronBerekendA() const {
    double zb = bronImpedantieOhm();
    // A zero or NaN impedance gives 0 instead of dividing by it.
    if (!(zb > 0)) return 0;
    // Example at 400 V three-phase with Z_b = 0.0272 Ω: 230.9 / 0.0544 ≈ 4245 A.
    return faseSpanningV() / (2 * zb);
}

double Invoer::effectieveKortsluitstroomA() const {
    // The typed current applies when the source impedance is off or comes out non-positive;
    // otherwise the computed source current replaces it.
    if (!bronimpedantieActief || !(bronImpedantieOhm() > 0)) return kortsluitstroomA;
    return ikBronBerekendA();
}

} // namespace veltrano
