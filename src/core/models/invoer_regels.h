#pragma once

#include "models/enums.h"
#include "models/invoer.h"

#include <optional>

namespace veltrano {

// What the input becomes when the user changes one choice in it: the fields that depend on that
// choice follow it, so that the input stays one the form offers.

// Conductors per circuit of single-core cables: the count itself when the system offers it, the
// system's default otherwise.
int geleidersPerKringVoor(Systeemtype systeem, int geleiders);

// Another system: its nominal voltage (DC keeps the voltage), the core count kept when the system
// offers it and the system's default otherwise, and for single-core AC cables the conductors per
// circuit as geleidersPerKringVoor gives them.
Invoer metSysteem(const Invoer& invoer, Systeemtype systeem);

// Another core count; for single-core cables the conductors per circuit as geleidersPerKringVoor
// gives them.
Invoer metAantalAders(const Invoer& invoer, int aders);

// The short-circuit data that follow from the protective device, once both the device and its rating
// are given: the device's clearing time (a tripping current typed by hand keeps the duration) and its
// tripping current, when it has one, as the short-circuit current. Nothing without device or rating.
std::optional<Invoer> metKortsluitVanBeveiliging(const Invoer& invoer);

} // namespace veltrano
