#pragma once

#include "l10n/app_localizations.h"
#include "models/invoer.h"
#include "models/resultaten.h"

#include <string>

namespace veltrano {

// A local date and time as shown in the report header.
struct LokaalMoment {
    int jaar = 1970;
    int maand = 1;
    int dag = 1;
    int uur = 0;
    int minuut = 0;
};

// The current local date and time from the system clock.
LokaalMoment lokaalMomentNu();

// The plain-text report of one calculation: the input, the chosen cable, every factor and check with
// its formula and figures, the verdict and the messages. Section titles and status words follow the
// language of the texts; row labels and formulas are Dutch in both. Every line ends with a line break.
std::string berekeningRapportTekst(const Invoer& invoer, const Resultaten& resultaten,
                                   const AppLocalizations& teksten, const LokaalMoment& moment);

// The same, dated with the local clock.
std::string berekeningRapportTekst(const Invoer& invoer, const Resultaten& resultaten,
                                   const AppLocalizations& teksten);

} // namespace veltrano
