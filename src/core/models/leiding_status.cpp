/*
 * Sorts a section by its result: not calculated, passing with a known end fault current of at
 * least 100 A, or needing attention.
 */
#include "models/leiding_status.h"

namespace veltrano {

bool isLageFoutstroom(double ampere) {
    return ampere < 100;
}

LeidingStatus leidingStatus(const std::optional<Resultaten>& resultaten) {
    if (!resultaten) return LeidingStatus::nietBerekend;
    const auto& ik = resultaten->ik1fEindA;
    // A passing section needs attention when its single-phase end fault current is unknown or
    // below 100 A, for example 80 A.
    if (resultaten->voldoet && ik && !isLageFoutstroom(*ik)) return LeidingStatus::inOrde;
    return LeidingStatus::aandacht;
}

} // namespace veltrano
