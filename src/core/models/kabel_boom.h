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
};

// A cable network: one transformer feeding a forest of sections. The order of nodes is the display
// order of siblings and the order in which siblings are recalculated. A value: edits make a copy.
struct KabelBoom {
    std::string id; // creation time in microseconds since the epoch, decimal
    std::string naam;
    BronConfig bron; // the transformer feeding every root, the grid behind it and the earthing system
    std::vector<LeidingNode> nodes;

    bool operator==(const KabelBoom&) const = default;

    // id and naam always stay.
    KabelBoom copyWith(KabelBoomWijziging w) const;

    Json toJson() const;
    static KabelBoom fromJson(const Json& json); // throws JsonLeesFout naming the key at fault
};

} // namespace veltrano
