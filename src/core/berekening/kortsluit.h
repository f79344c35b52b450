#pragma once

#include "models/invoer.h"
#include "models/kabel_spec.h"

#include <optional>

namespace veltrano {

namespace Kortsluit {

// Adiabatic material constant k; 115 for a pair without an entry.
double kWaarde(Geleidermateriaal geleider, Isolatiemateriaal isolatie);
// Minimum cross-section (mm²) that withstands I for t seconds: I·√t / k.
double minDoorsnede(Geleidermateriaal geleider, Isolatiemateriaal isolatie, double stroomA, double tijdS);
// Adiabatic temperature rise (K): I²·t / (k²·S²).
double tempStijging(Geleidermateriaal geleider, Isolatiemateriaal isolatie, double stroomA, double tijdS,
                    double doorsnedeMm2);

// Reactance allowance on the loop resistance for large cross-sections.
double reactantieToeslag(double doorsnedeMm2);

// Loop resistance per metre (Ω/m) of outgoing and return conductor at the mean of operating and
// short-circuit temperature, shared by the parallel cables.
double lusweerstandPerM(const Invoer& invoer, const KabelSpec& kabel, int nParallel);

struct MaxLengte {
    double maxLengteM = 0;
    double ikEindA = 0;
    bool ok = false;
};

// Maximum length at which the protective device still trips in time; nothing when there is no
// tripping current or no positive loop resistance.
std::optional<MaxLengte> maxLengte(const Invoer& invoer, const KabelSpec& kabel, int nParallel);

} // namespace Kortsluit

} // namespace veltrano
