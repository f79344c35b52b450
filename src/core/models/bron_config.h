#pragma once

#include "models/enums.h"
#include "util/json.h"

namespace veltrano {

struct BronConfigWijziging;

// The source behind a circuit or a network: the transformer (a standard rating or typed by hand), the
// grid behind it and the earthing system. Held by the calculation input and by the cable network;
// stored as six keys of their JSON objects.
struct BronConfig {
    bool transformatorHandmatig = false;
    double transformatorKva = 250;
    double transformatorUccPct = 4;
    Aardingsstelsel aardingsstelsel = Aardingsstelsel::tnS;
    bool skNetOneindig = true;
    double skNetMva = 100;

    bool operator==(const BronConfig&) const = default;

    BronConfig copyWith(const BronConfigWijziging& w) const;

    // Source impedance per phase (Ω) of transformer and grid at line voltage U: u_cc·U²/S_n, plus
    // U²/S_k of the grid when it is not infinitely stiff and has a positive short-circuit power.
    double impedantieOhm(double spanningV) const;

    // Writes the six keys into a JSON object, in their stored order.
    void schrijfJson(Json& obj) const;
    // Reads the six keys; each may be missing (records of older versions) and then has its default.
    static BronConfig leesJson(const Json& obj);
};

struct BronConfigWijziging {
    std::optional<bool> transformatorHandmatig;
    std::optional<double> transformatorKva;
    std::optional<double> transformatorUccPct;
    std::optional<Aardingsstelsel> aardingsstelsel;
    std::optional<bool> skNetOneindig;
    std::optional<double> skNetMva;
};

} // namespace veltrano
