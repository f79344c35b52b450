#pragma once

#include <span>

namespace veltrano {

// Cyclic rating factor M ≥ 1 of a buried cable that is not fully loaded all day (IEC 60853-1 method,
// cited as NEN IEC 60583-1:2002): the transient response of the soil over the six hours ending with the
// daily peak, weighted with the squared load. Every degenerate input gives 1.
namespace CyclischeFactor {

// nKringen circuits, touching or spaced; 24 hourly values I/Imax; depth L (m); loss W (W/m) at maximum
// temperature; outer diameter De (m); circuit spacing s (m); soil temperature, maximum conductor
// temperature (°C) and soil thermal resistivity ξ (K·m/W).
double bereken(int nKringen, bool aanliggend, std::span<const double> profiel, double diepteM,
               double verliesWPerM, double buitendiameterM, double hartOpHartM, double grondtempC,
               double tMaxC, double xi);

// Exponential integral −Ei(−x) = E1(x) (Abramowitz and Stegun 5.1.53 and 5.1.56).
double _negEi(double x);
// Soil thermal diffusivity (m²/s) from the thermal resistivity.
double _diffusiviteit(double xi);
// Normalised transient response of the soil at time t (s).
double _gamma(int nKringen, double t, double buitendiameterM, double fictieveDiameterM, double diffusiviteit,
              double diepteM, double beeldFactor, double hartOpHartM);

} // namespace CyclischeFactor

} // namespace veltrano
