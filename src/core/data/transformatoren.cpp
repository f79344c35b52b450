#include "data/transformatoren.h"

#include "util/getal_format.h"

#include <cmath>

namespace veltrano {

std::string TransformatorSpec::naam() const {
    double heel = std::trunc(kva);
    std::string kvaTekst = std::isfinite(heel) && std::fabs(heel) < 1e18
                               ? std::to_string(static_cast<long long>(heel))
                               : vast(heel, 0);
    return kvaTekst + " kVA  —  Ucc = " + vast(uccPct, 0) + "%";
}

} // namespace veltrano
