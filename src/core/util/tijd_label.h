#pragma once

#include "l10n/app_localizations.h"
#include "util/datum_tijd.h"

#include <string>

namespace veltrano {

// Whole days from `moment` to `nu`: the elapsed time divided by 24 hours, the remainder dropped
// (toward zero, so a moment less than a day in the future also gives 0).
long long heleDagenTussen(LokaleTijd moment, LokaleTijd nu);

// "09:05": hours and minutes with two digits each.
std::string tijdLabel(LokaleTijd moment);
// "5-3-2024": day, month and year without leading zeros.
std::string datumLabel(LokaleTijd moment);

// How long ago something changed: its time on the same day (less than 24 hours ago), "1 dag
// geleden" / "1 day ago" up to "6 dagen geleden" / "6 days ago", its date when longer ago. A moment
// a day or more in the future (a clock set back) shows its date.
std::string leeftijdLabel(LokaleTijd moment, LokaleTijd nu, const AppLocalizations& teksten);

// When something was saved: its time when that was less than 24 hours ago, its date otherwise.
std::string opgeslagenLabel(LokaleTijd moment, LokaleTijd nu);

} // namespace veltrano
