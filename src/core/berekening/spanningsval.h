#pragma once

#include "models/invoer.h"
#include "models/kabel_spec.h"

namespace veltrano {

namespace Spanningsval {

struct Uitkomst {
    double deltaUV = 0;
    double deltaUPct = 0;
};

// AC resistance per metre (Ω/m) at temperature θ from the catalogue value at 20 °C.
double _rOpTemp(Geleidermateriaal geleider, double rAcPerKm20C, double temperatuurC);

// The three resistances and the reactance a drop is computed from, for the chosen cable at its
// maximum conductor temperature.
struct Impedanties {
    double r = 0;   // AC resistance, Ω/m
    double x = 0;   // reactance, Ω/m
    double rDc = 0; // DC resistance, Ω/m
    double sinPhi = 0;
};
Impedanties impedanties(const Invoer& invoer, const KabelSpec& kabel);

// Voltage drop over the route for current I through one cable.
Uitkomst bereken(const Invoer& invoer, const KabelSpec& kabel, double stroomA);

} // namespace Spanningsval

} // namespace veltrano
