#include "data/transformatoren.h"

#include "util/getal_format.h"

#include <cmath>

namespace veltrano {

std::string TransformatorSpec::naam() const {
    return geheelDeel(kva) + " kVA  —  Ucc = " + vast(uccPct, 0) + "%";
}

} // namespace veltrano
