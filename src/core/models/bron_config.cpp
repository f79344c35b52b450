/*
 * Merges partial edits into a source configuration, computes the per-phase impedance of
 * transformer plus grid, and moves the six source keys in and out of a JSON object that other
 * records share.
 */
#include "models/bron_config.h"

namespace veltrano {

// Starts from a copy, so each field the edit leaves empty keeps its current value.
BronConfig BronConfig::copyWith(const BronConfigWijziging& w) const {
    BronConfig b = *this;
    if (w.transformatorHandmatig) b.transformatorHandmatig = *w.transformatorHandmatig;
    if (w.transformatorKva) b.transformatorKva = *w.transformatorKva;
    if (w.transformatorUccPct) b.transformatorUccPct = *w.transformatorUccPct;
    if (w.aardingsstelsel) b.aardingsstelsel = *w.aardingsstelsel;
    if (w.skNetOneindig) b.skNetOneindig = *w.skNetOneindig;
    if (w.skNetMva) b.skNetMva = *w.skNetMva;
    return b;
}

// Example at 400 V, 250 kVA and 4 %: U² = 160000, so the transformer gives 0.04 · 160000 / 250000
// = 0.0256 Ω.
double BronConfig::impedantieOhm(double spanningV) const {
    const double u2 = spanningV * spanningV;
    double z = (transformatorUccPct / 100) * u2 / (transformatorKva * 1000);
    // An infinite grid or a non-positive short-circuit power adds nothing; 100 MVA at 400 V adds
    // 160000 / 1e8 = 0.0016 Ω, for 0.0272 Ω in total.
    if (!skNetOneindig && skNetMva > 0) z += u2 / (skNetMva * 1e6);
    return z;
}

// Writes into the caller's object instead of a new one, so the keys sit flat beside the record's
// other keys.
void BronConfig::schrijfJson(Json& j) const {
    using json::reeel;
    j["transformatorHandmatig"] = transformatorHandmatig;
    j["transformatorKva"] = reeel(transformatorKva);
    j["transformatorUccPct"] = reeel(transformatorUccPct);
    j["aardingsstelsel"] = identifier(aardingsstelsel);
    j["skNetOneindig"] = skNetOneindig;
    j["skNetMva"] = reeel(skNetMva);
}

// Missing keys take the same values as the member initialisers, so a record without them reads
// back as a default source.
BronConfig BronConfig::leesJson(const Json& j) {
    using namespace json;
    BronConfig b;
    b.transformatorHandmatig = optioneleWaarheid(j, "transformatorHandmatig").value_or(false);
    b.transformatorKva = optioneelGetal(j, "transformatorKva").value_or(250);
    b.transformatorUccPct = optioneelGetal(j, "transformatorUccPct").value_or(4);
    b.aardingsstelsel = optioneleEnum<Aardingsstelsel>(j, "aardingsstelsel").value_or(Aardingsstelsel::tnS);
    b.skNetOneindig = optioneleWaarheid(j, "skNetOneindig").value_or(true);
    b.skNetMva = optioneelGetal(j, "skNetMva").value_or(100);
    return b;
}

} // namespace veltrano
