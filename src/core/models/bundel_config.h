#pragma once

#include "util/json.h"

namespace veltrano {

// A bundle of cables laid side by side and stacked.
struct BundelConfig {
    int nHorizontaal = 1;    // cables side by side
    int nVerticaal = 1;      // layers stacked on top of each other
    double hartOpHartMm = 0; // centre-to-centre distance; kept for the screen, not used by the calculation

    bool operator==(const BundelConfig&) const = default;

    Json toJson() const;
    static BundelConfig fromJson(const Json& json);
};

} // namespace veltrano
