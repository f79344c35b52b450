#pragma once

#include "models/invoer.h"
#include "models/kabel_spec.h"

namespace veltrano {

namespace Thermisch {

// DC resistance of one conductor (Ω/m) at the maximum continuous temperature of the insulation,
// from the material resistivity (not the catalogue resistance).
double rDcOpTemp(const KabelSpec& kabel);

// Steady-state temperature rise (K) of a conductor losing verliesWPerM: buried, ΔT = P·(λ/2π)·ln(4u/D)
// with u twice the depth; in air, free convection ΔT = P / (π·D·h) with h = 10 W/(m²·K).
double temperatuurStijging(const Invoer& invoer, double verliesWPerM, double buitendiameterMm);

} // namespace Thermisch

} // namespace veltrano
