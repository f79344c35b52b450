/*
 * Fills the maximum-length section. It shows the longest length covered, the fault current at the
 * cable end when known, and a status in the pass or fail colour.
 */
#include "screens/resultaten/resultaat_max_lengte_kaart.h"

#include "l10n/app_localizations.h"
#include "models/resultaten.h"
#include "qt_tekst.h"
#include "screens/resultaten/resultaat_hulp.h"
#include "screens/resultaten/resultaat_regels.h"
#include "weergave.h"

namespace veltrano {

using namespace resultaathulp;

MaxLengteKaart::MaxLengteKaart() : RegelsKaart("sectMaxLengte", "straighten") {}

// A cable, a verdict and a length are all needed, since vul dereferences maxLengteM without a
// check.
bool MaxLengteKaart::geldtVoor(const Invoer&, const Resultaten& r) const {
    return r.kabel && r.maxLengteOk.has_value() && r.maxLengteM.has_value();
}

std::string_view MaxLengteKaart::titel(const AppLocalizations& t) const {
    return t.sectMaxLengte();
}

void MaxLengteKaart::vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer&,
                         const Resultaten& r) const {
    const bool ok = r.maxLengteOk.value_or(false);
    rij.rij("rijMaxLengte", qs(t.lblMaxLengteResultaat()),
            weergave::getal(*r.maxLengteM, 1) + QStringLiteral(" m"), std::nullopt, true);
    // The end fault current is optional and is shown with no decimals.
    if (r.ikEindA) rij.rij("rijIkEind", qs(t.lblIkEind()), ampere(*r.ikEindA, 0));
    rij.rij("rijStatus", qs(t.lblStatus()), qs(ok ? t.maxLengteOk() : t.maxLengteFout()), voldoetKleur(ok),
            true);
}

} // namespace veltrano
