#pragma once

#include "models/kabel_boom.h"
#include "models/kabel_spec.h"
#include "models/project.h"

#include <cstddef>
#include <vector>

namespace veltrano {

// The names an imported file gives cut to kMaxNaamTekens characters (see util/naam_lengte.h); each
// returns how many names were cut, for the note that says so.

// The project's name and those of its calculations.
std::size_t kortNamenIn(Project& project);
// The network's name and those of its sections.
std::size_t kortNamenIn(KabelBoom& boom);
// The cables' names.
std::size_t kortNamenIn(std::vector<KabelSpec>& kabels);

} // namespace veltrano
