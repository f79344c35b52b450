/*
 * Short-circuit checks of a cable. It gives the adiabatic withstand from the material constant k,
 * and the longest run at which the end fault current still reaches the device's tripping current
 * I_a. That run depends on the loop resistance and, when it is active, the source impedance.
 */
#include "berekening/kortsluit.h"

#include "data/materiaal_data.h"

#include <cmath>
#include <limits>

namespace veltrano {

double Kortsluit::kWaarde(Geleidermateriaal geleider, Isolatiemateriaal isolatie) {
    return kWaarden(geleider, isolatie);
}

// Example: 10 kA for 0.1 s with k = 115 gives 10000·0.316/115 ≈ 27.5 mm². Without a positive k the
// result is infinity, which no cross-section meets.
double Kortsluit::minDoorsnede(Geleidermateriaal geleider, Isolatiemateriaal isolatie, double stroomA,
                               double tijdS) {
    const double k = kWaarde(geleider, isolatie);
    if (!(k > 0)) return std::numeric_limits<double>::infinity();
    return stroomA * std::sqrt(tijdS) / k;
}

double Kortsluit::tempStijging(Geleidermateriaal geleider, Isolatiemateriaal isolatie, double stroomA,
                               double tijdS, double doorsnedeMm2) {
    const double k = kWaarde(geleider, isolatie);
    if (!(doorsnedeMm2 > 0) || !(k > 0)) return std::numeric_limits<double>::infinity();
    return stroomA * stroomA * tijdS / (k * k * doorsnedeMm2 * doorsnedeMm2);
}

double Kortsluit::reactantieToeslag(double s) {
    if (s >= 300) return 1.3;
    if (s >= 240) return 1.25;
    if (s >= 185) return 1.2;
    if (s >= 150) return 1.15;
    return 1.0;
}

// Doubles one conductor's R20 for the outgoing and return path, corrects it to the mean
// temperature, and divides it over nParallel, which must be at least 1.
double Kortsluit::lusweerstandPerM(const Invoer& invoer, const KabelSpec& kabel, int nParallel) {
    const IsolatieProp& iso = isolatieProps(invoer.isolatie);
    const double s = kabel.doorsnedemm2;
    const double gemiddeldeTemp = (iso.tMaxKortsluit + iso.tMaxBedrijf) / 2;
    return iec60228R20PerM(invoer.geleider, s) * 2 *
           (1 + geleiderProps(invoer.geleider).alpha20 * (gemiddeldeTemp - 20)) * reactantieToeslag(s) /
           nParallel;
}

std::optional<Kortsluit::MaxLengte> Kortsluit::maxLengte(const Invoer& invoer, const KabelSpec& kabel,
                                                         int nParallel) {
    const std::optional<double> ia = invoer.beveiligingIa();
    if (!ia || !(*ia > 0)) return std::nullopt;
    const double r = lusweerstandPerM(invoer, kabel, nParallel);
    if (!(r > 0)) return std::nullopt;

    const double u0 = invoer.faseSpanningV();
    const double l = invoer.lengteM;
    const double zb = invoer.bronImpedantieOhm();
    // The source's loop counts 2·Z_b. A value of 0 leaves the source out.
    const double iBron = invoer.bronimpedantieActief && zb > 0 ? u0 / (2 * zb) : 0;

    MaxLengte m;
    if (iBron > 0) {
        // Solving U0/(U0/I_bron + r·l) = I_a for l gives the length below.
        m.ikEindA = u0 / (u0 / iBron + r * l);
        // The length at which the end fault current falls to I_a; none when even the source is too weak.
        m.maxLengteM = *ia < iBron ? (iBron - *ia) * u0 / (*ia * iBron * r) : 0;
    } else {
        // Example: U0 = 230 V, I_a = 500 A and r = 0.001 Ω/m allow 460 m.
        m.ikEindA = u0 / (r * l);
        m.maxLengteM = u0 / (*ia * r);
    }
    m.ok = l <= m.maxLengteM;
    return m;
}

} // namespace veltrano
