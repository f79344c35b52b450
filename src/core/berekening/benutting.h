#pragma once

#include "models/invoer.h"
#include "models/resultaten.h"

#include <vector>

namespace veltrano {

// How much of its limit one check of a result uses: 1 is exactly at the limit, above 1 fails.
struct Benutting {
    Criterium toets;
    double fractie = 0;
    bool ok = true; // the check's own verdict
    bool operator==(const Benutting&) const = default;
};

// One entry per check that applies to a result with a cable, in the order of its sections:
// current-carrying capacity (design current per cable / I_z), voltage drop (ΔU / ΔU max), conductor
// temperature (rise over the ambient / room up to the maximum), short-circuit withstand (the larger of
// the minimum cross-section / the cable's and the rise during the fault / the room up to the
// short-circuit limit; only when the fault was checked) and maximum length (L / L_max; only when
// checked). Empty without a cable. Against a limit of zero or less, a figure over it is infinitely far
// over and one within it uses none of it.
std::vector<Benutting> benutting(const Invoer& invoer, const Resultaten& resultaat);

} // namespace veltrano
