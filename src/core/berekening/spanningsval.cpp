/*
 * Computes the voltage drop over a cable route. impedanties derives resistance, reactance and sin
 * φ at the insulation's maximum operating temperature. bereken applies the formula for the system
 * type and expresses the drop as a percentage of the supply voltage.
 */
#include "berekening/spanningsval.h"

#include "data/materiaal_data.h"

#include <cmath>

namespace veltrano {

double Spanningsval::_rOpTemp(Geleidermateriaal geleider, double rAcPerKm20C, double temperatuurC) {
    // Applies a linear correction from 20 °C, then divides by 1000 to go from Ω/km to Ω/m.
    // Example: 0.5 Ω/km with α 0.004 at 70 °C gives 0.5 × 1.2 / 1000 = 0.0006 Ω/m.
    return rAcPerKm20C * (1 + geleiderProps(geleider).alpha20 * (temperatuurC - 20)) / 1000;
}

Spanningsval::Impedanties Spanningsval::impedanties(const Invoer& invoer, const KabelSpec& kabel) {
    const double theta = isolatieProps(kabel.isolatie).tMaxBedrijf;
    Impedanties z;
    z.r = _rOpTemp(kabel.geleider, kabel.rAcPerKm20C, theta);
    z.x = kabel.xAcPerKm / 1000;
    z.rDc = geleiderProps(kabel.geleider).rDc(kabel.doorsnedemm2, theta);
    const double sin2 = 1 - invoer.cosPhi * invoer.cosPhi;
    // sin φ is derived from cos φ. When sin² is not above 0 (cos φ of 1 or more), sin φ is 0, so
    // no square root of a negative number is taken.
    z.sinPhi = sin2 > 0 ? std::sqrt(sin2) : 0;
    return z;
}

Spanningsval::Uitkomst Spanningsval::bereken(const Invoer& invoer, const KabelSpec& kabel, double stroomA) {
    const Impedanties z = impedanties(invoer, kabel);
    const double l = invoer.lengteM;
    const double ac = z.r * invoer.cosPhi + z.x * z.sinPhi;
    Uitkomst u;
    switch (invoer.systeem) {
    case Systeemtype::ac1Fase: u.deltaUV = 2 * stroomA * l * ac; break;
    case Systeemtype::ac3Fase: u.deltaUV = std::sqrt(3.0) * stroomA * l * ac; break;
    case Systeemtype::dc2Draad: u.deltaUV = 2 * stroomA * l * z.rDc; break;
    case Systeemtype::dcAarde: u.deltaUV = stroomA * l * z.rDc; break; // return through earth
    }
    // The percentage is 0 when the voltage is not positive, which avoids dividing by zero.
    // Example: 6.9 V on 230 V gives 3 %.
    u.deltaUPct = invoer.spanningV > 0 ? 100 * u.deltaUV / invoer.spanningV : 0;
    return u;
}

} // namespace veltrano
