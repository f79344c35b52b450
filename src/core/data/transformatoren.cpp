/*
 * Names distribution transformer ratings and finds them in the standard list by exact comparison
 * of kVA and u_cc, falling back to the 250 kVA entry.
 */
#include "data/transformatoren.h"

#include "util/getal_format.h"

#include <cmath>

namespace veltrano {

std::string TransformatorSpec::naam() const {
    return geheelDeel(kva) + " kVA  —  Ucc = " + vast(uccPct, 0) + "%";
}

std::size_t transformatorIndex(double kva, double uccPct) {
    for (std::size_t i = 0; i < standaardTransformatoren.size(); ++i) {
        // Exact equality: 250 matches, 249.9 falls back.
        if (standaardTransformatoren[i].kva == kva && standaardTransformatoren[i].uccPct == uccPct) return i;
    }
    return standaardTransformatorIndex;
}

const TransformatorSpec& transformatorMetVermogen(double kva) {
    for (const TransformatorSpec& trafo : standaardTransformatoren) {
        if (trafo.kva == kva) return trafo;
    }
    return standaardTransformatoren[standaardTransformatorIndex];
}

} // namespace veltrano
