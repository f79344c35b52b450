/*
 * Gives a conductor's DC resistance at its insulation's maximum continuous temperature, and the
 * steady temperature rise that a loss per metre causes. The rise uses a soil formula when the
 * laying is buried and free convection otherwise.
 */
#include "berekening/thermisch.h"

#include "data/materiaal_data.h"

#include <cmath>
#include <numbers>

namespace veltrano {

double Thermisch::rDcOpTemp(const KabelSpec& kabel) {
    return geleiderProps(kabel.geleider).rDc(kabel.doorsnedemm2, isolatieProps(kabel.isolatie).tMaxBedrijf);
}

double Thermisch::temperatuurStijging(const Invoer& invoer, double verliesWPerM, double buitendiameterMm) {
    constexpr double hConvectie = 10; // W/(m²·K)
    const double d = buitendiameterMm / 1000;
    // Non-positive or NaN diameters give no rise.
    if (!(d > 0)) return 0;
    if (isIngegraven(invoer.legging)) {
        if (!(invoer.diepteM > 0)) return 0;
        const double u = 2 * invoer.diepteM;
        return verliesWPerM * (invoer.lambdaGrond / (2 * std::numbers::pi)) * std::log(4 * u / d);
    }
    return verliesWPerM / (std::numbers::pi * d * hConvectie);
}

} // namespace veltrano
