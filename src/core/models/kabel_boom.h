#pragma once

#include "models/bron_config.h"
#include "models/leiding_node.h"
#include "util/json.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrano {

struct KabelBoomWijziging {
    std::optional<BronConfig> bron;
    std::optional<std::vector<LeidingNode>> nodes;
    std::optional<double> maxSpanningsvalTotaalPct;
};

// Bounds and default of the limit on the voltage drop from the source to any point (%).
inline constexpr double kMinSpanningsvalTotaalPct = 0.5;
inline constexpr double kMaxSpanningsvalTotaalPct = 20.0;
inline constexpr double kStandaardSpanningsvalTotaalPct = 5.0;

// A cable network: one transformer feeding a forest of sections. The order of nodes is the display
// order of siblings and the order in which siblings are recalculated. A value: edits make a copy.
struct KabelBoom {
    std::string id; // creation time in microseconds since the epoch, decimal
    std::string naam;
    BronConfig bron; // the transformer feeding every root, the grid behind it and the earthing system
    std::vector<LeidingNode> nodes;
    // Limit on the sum of the sections' voltage drops from a root down to any section (%). Stored as
    // the last key; a network stored without it has the default.
    double maxSpanningsvalTotaalPct = kStandaardSpanningsvalTotaalPct;

    bool operator==(const KabelBoom&) const = default;

    // id and naam always stay.
    KabelBoom copyWith(KabelBoomWijziging w) const;

    Json toJson() const;
    static KabelBoom fromJson(const Json& json); // throws JsonLeesFout naming the key at fault
};

} // namespace veltrano
