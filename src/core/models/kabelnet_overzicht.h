#pragma once

#include "models/bron_config.h"
#include "models/kabel_boom.h"
#include "util/json.h"

#include <string>

namespace veltrano {

// A cable network as the list of networks shows it: its name, its source and its number of sections.
// Kept beside the networks, so that the list is shown without reading any of them.
struct KabelnetOverzicht {
    std::string id;
    std::string naam;
    BronConfig bron;
    int leidingen = 0;

    bool operator==(const KabelnetOverzicht&) const = default;

    static KabelnetOverzicht van(const KabelBoom& boom);

    // {"id", "naam", the six keys of the source, "leidingen"}.
    Json toJson() const;
    static KabelnetOverzicht fromJson(const Json& json); // throws JsonLeesFout naming the key at fault
};

} // namespace veltrano
