#pragma once

#include "models/invoer.h"
#include "models/resultaten.h"
#include "util/json.h"

#include <optional>
#include <string>

namespace veltrano {

struct LeidingNodeWijziging {
    std::optional<Invoer> invoer;
    std::optional<Resultaten> resultaten;
    bool clearResultaten = false; // removes the result, also when one is given
};

// One cable section of the network. Its id, name and parent never change: a section cannot be moved
// or renamed. The result lives in memory only and is never written.
struct LeidingNode {
    std::string id; // creation time in microseconds since the epoch, decimal; unique in its network
    std::string naam;
    std::optional<std::string> parentId; // none for a section fed by the transformer
    Invoer invoer;                       // stored without source or upstream impedance
    std::optional<Resultaten> resultaten;

    bool operator==(const LeidingNode&) const = default;

    LeidingNode copyWith(LeidingNodeWijziging w) const;

    Json toJson() const;
    static LeidingNode fromJson(const Json& json); // without result; throws JsonLeesFout
};

} // namespace veltrano
