#pragma once

#include "util/datum_tijd.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace veltrano::cli {

// Adds --lang (the report's language, "nl" or "en") and --at (the local date and time printed in the
// report, YYYY-MM-DDTHH:MM) to a command that prints reports; parsing fills `taal` and `moment`, which
// must outlive the parse.
void voegRapportOptiesToe(CLI::App& commando, std::string& taal, std::optional<LokaleTijd>& moment);

} // namespace veltrano::cli
