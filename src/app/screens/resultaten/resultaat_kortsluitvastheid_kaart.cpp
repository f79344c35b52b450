/*
 * Fills the short-circuit section when the result holds a verdict on it. It shows the minimum
 * cross-section, the temperature rise, the end temperature, the insulation's short-circuit limit
 * and a status in the pass or fail colour.
 */
#include "screens/resultaten/resultaat_kortsluitvastheid_kaart.h"

#include "data/materiaal_data.h"
#include "l10n/app_localizations.h"
#include "models/resultaten.h"
#include "qt_tekst.h"
#include "screens/resultaten/resultaat_hulp.h"
#include "screens/resultaten/resultaat_regels.h"
#include "weergave.h"

namespace veltrano {

using resultaathulp::voldoetKleur;
using weergave::getal;

KortsluitvastheidKaart::KortsluitvastheidKaart() : RegelsKaart("sectKortsluitvastheid", "flash_on") {}

// Both a cable and a verdict are needed, because vul reads the cable's insulation for the limit
// without a check.
bool KortsluitvastheidKaart::geldtVoor(const Invoer&, const Resultaten& r) const {
    return r.kabel && r.kortsluitOk.has_value();
}

std::string_view KortsluitvastheidKaart::titel(const AppLocalizations& t) const {
    return t.sectKortsluitvastheid();
}

void KortsluitvastheidKaart::vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer&,
                                 const Resultaten& r) const {
    // geldtVoor has already made sure a verdict is present when this runs through toon.
    const bool ok = r.kortsluitOk.value_or(false);
    rij.rij("rijAMin", qs(t.rijAMin()), getal(r.aMinKortsluit, 2) + QStringLiteral(" mm²"));
    rij.rij("rijKortsluitDeltaT", qs(t.lblTempStijging()),
            getal(r.kortsluitDeltaT, 1) + QStringLiteral(" K"));
    rij.rij("rijEindtemperatuur", qs(t.lblEindtemperatuur()),
            getal(r.kortsluitEindtemp, 1) + QStringLiteral(" °C"), std::nullopt, true);
    // The limit is looked up from the cable's insulation and shown with no decimals.
    rij.rij("rijMaxToegestaan", qs(t.lblMaxToegestaan()),
            getal(isolatieProps(r.kabel->isolatie).tMaxKortsluit, 0) + QStringLiteral(" °C"));
    rij.rij("rijStatus", qs(t.lblStatus()), qs(ok ? t.statusVoldoet() : t.statusFaalt()), voldoetKleur(ok),
            true);
}

} // namespace veltrano
