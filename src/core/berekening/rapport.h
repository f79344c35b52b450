#pragma once

#include "l10n/app_localizations.h"
#include "models/invoer.h"
#include "models/resultaten.h"
#include "util/datum_tijd.h"

#include <string>

namespace veltrano {

// The plain-text report of one calculation: the input, the chosen cable, every factor and check with
// its formula and figures, the verdict and the messages. Section titles and status words follow the
// language of the texts; row labels and formulas are Dutch in both. Every line ends with a line break.
// `moment` is the date printed in the header.
std::string berekeningRapportTekst(const Invoer& invoer, const Resultaten& resultaten,
                                   const AppLocalizations& teksten, LokaleTijd moment);

} // namespace veltrano
