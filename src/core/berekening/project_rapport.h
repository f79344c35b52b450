#pragma once

#include "berekening/rapport.h"
#include "data/catalogus.h"
#include "l10n/app_localizations.h"
#include "models/invoer.h"
#include "models/project.h"
#include "models/resultaten.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// A saved calculation read back from its stored input and calculated anew. A record whose input can
// no longer be read (saved by an older version, or damaged) has neither input nor result, and
// `reden` says what is wrong with it.
struct HerberekendeBerekening {
    std::optional<Invoer> invoer;
    std::optional<Resultaten> resultaten;
    std::string reden;

    bool leesbaar() const { return resultaten.has_value(); }
};

// Reads the stored input and runs the designer on it with the given catalogue. Never throws.
HerberekendeBerekening herbereken(const OpgeslaanBerekening& berekening, const KabelCatalogus& catalogus);

// The project report: a header, a summary table with one line per saved calculation, then the full
// calculation report of each, every calculation made afresh from its stored input. A calculation
// whose input cannot be read is named with the reason and the report goes on with the next.
// `moment` is the date printed in the headers.
std::string projectRapportTekst(const Project& project, const KabelCatalogus& catalogus,
                                const AppLocalizations& teksten, LokaleTijd moment);
// The same for saved calculations already read, one for each of the project's in its order.
std::string projectRapportTekst(const Project& project,
                                const std::vector<HerberekendeBerekening>& herberekend,
                                const AppLocalizations& teksten, LokaleTijd moment);

} // namespace veltrano
