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

double transformatorNetImpedantieOhm(double spanningV, double kva, double uccPct, bool netOneindig,
                                     double netMva) {
    const double u2 = spanningV * spanningV;
    double z = (uccPct / 100) * u2 / (kva * 1000);
    if (!netOneindig && netMva > 0) z += u2 / (netMva * 1e6);
    return z;
}

} // namespace veltrano
