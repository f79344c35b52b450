#pragma once

#include <span>
#include <vector>

namespace veltrano {

// Cyclic rating factor M ≥ 1 of a buried cable that is not fully loaded all day (IEC 60853-1 method,
// cited as NEN IEC 60583-1:2002): the transient response of the soil over the six hours ending with the
// daily peak, weighted with the squared load. Every degenerate input gives 1.
namespace CyclischeFactor {

struct Parameters {
    int nKringen = 1;                // circuits in the group
    bool aanliggend = true;          // circuits touching (trefoil) rather than spaced
    std::span<const double> profiel; // 24 hourly values I/Imax
    double diepteM = 0;              // laying depth L (m)
    double verliesWPerM = 0;         // loss W at maximum conductor temperature (W/m)
    double buitendiameterM = 0;      // outer diameter De (m)
    double hartOpHartM = 0;          // circuit spacing s (m)
    double grondtempC = 20;          // undisturbed soil temperature (°C)
    double tMaxC = 70;               // maximum conductor temperature (°C)
    double xi = 1;                   // soil thermal resistivity ξ (K·m/W)
};

double bereken(const Parameters& p);

// The preset profiles offered for the daily load: an office-like day with a night at rest, and a
// constant full load.
const std::vector<double>& dagNachtProfiel();
const std::vector<double>& constantProfiel();

// The presets of the daily load as the form offers them, in this order: a constant full load, the
// day–night profile, and hours of the user's own.
enum class Voorkeuze { constant, dagNacht, eigen };
inline constexpr Voorkeuze alleVoorkeuzes[] = {Voorkeuze::constant, Voorkeuze::dagNacht, Voorkeuze::eigen};
// The hours a preset sets; none for the user's own, which keeps the hours there are.
const std::vector<double>* profielVan(Voorkeuze voorkeuze);

namespace detail {
// Exponential integral −Ei(−x) = E1(x) (Abramowitz and Stegun 5.1.53 and 5.1.56).
double negEi(double x);
// Soil thermal diffusivity (m²/s) from the thermal resistivity.
double diffusiviteit(double xi);
// Normalised transient response of the soil at time t (s).
double gamma(int nKringen, double t, double buitendiameterM, double fictieveDiameterM, double diffusiviteit,
             double diepteM, double beeldFactor, double hartOpHartM);
} // namespace detail

} // namespace CyclischeFactor

} // namespace veltrano
