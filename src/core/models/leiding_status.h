#pragma once

#include "models/resultaten.h"

#include <optional>

namespace veltrano {

// A fault current at the cable end below 100 A may not trip the protective device in time.
bool isLageFoutstroom(double ampere);

// How a section of the network stands: not calculated, calculated and in order (it passes and its
// fault current at the far end trips a device), or calculated with something to look at.
enum class LeidingStatus { nietBerekend, inOrde, aandacht };

LeidingStatus leidingStatus(const std::optional<Resultaten>& resultaten);

} // namespace veltrano
