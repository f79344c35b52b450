#pragma once

#include "models/enums.h"
#include "models/leiding_node.h"
#include "util/json.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrano {

struct KabelBoomWijziging {
    std::optional<bool> transformatorHandmatig;
    std::optional<double> transformatorKva;
    std::optional<double> transformatorUccPct;
    std::optional<Aardingsstelsel> aardingsstelsel;
    std::optional<bool> skNetOneindig;
    std::optional<double> skNetMva;
    std::optional<std::vector<LeidingNode>> nodes;
};

// A cable network: one transformer feeding a forest of sections. The order of nodes is the display
// order of siblings and the order in which siblings are recalculated. A value: edits make a copy.
struct KabelBoom {
    std::string id; // creation time in microseconds since the epoch, decimal
    std::string naam;
    bool transformatorHandmatig = false;
    double transformatorKva = 250;
    double transformatorUccPct = 4;
    Aardingsstelsel aardingsstelsel = Aardingsstelsel::tnS;
    bool skNetOneindig = true;
    double skNetMva = 100;
    std::vector<LeidingNode> nodes;

    bool operator==(const KabelBoom&) const = default;

    // id and naam always stay.
    KabelBoom copyWith(KabelBoomWijziging w) const;

    // Source impedance per phase (Ω) of transformer and grid at the given line voltage; the grid only
    // counts when it is not infinitely stiff and has a positive short-circuit power.
    double bronImpedantieOhm(double spanningV) const;

    // Three-phase fault current at the source (A), always at 400 V; 0 without source impedance.
    double ik3fBron() const;

    Json toJson() const;
    static KabelBoom fromJson(const Json& json); // throws JsonLeesFout naming the key at fault
};

} // namespace veltrano
