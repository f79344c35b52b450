/*
 * Fills the temperature card with five rows from the results: the I²R loss per metre, the
 * temperature rise, the conductor temperature in bold, the maximum temperature and the margin
 * between those two. The input is not read.
 */
#include "screens/resultaten/resultaat_temperatuur_kaart.h"

#include "l10n/app_localizations.h"
#include "models/resultaten.h"
#include "qt_tekst.h"
#include "screens/resultaten/resultaat_regels.h"
#include "thema.h"
#include "weergave.h"

namespace veltrano {

using weergave::getal;

TemperatuurKaart::TemperatuurKaart() : RegelsKaart("sectTemperatuur", "thermostat") {}

std::string_view TemperatuurKaart::titel(const AppLocalizations& t) const {
    return t.sectTemperatuur();
}

void TemperatuurKaart::vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer&,
                           const Resultaten& r) const {
    rij.rij("rijVerlies", qs(t.lblI2RVerlies()), getal(r.verliesWPerM, 4) + QStringLiteral(" W/m"));
    rij.rij("rijDeltaT", qs(t.lblTempStijging()), getal(r.deltaT, 2) + QStringLiteral(" K"));
    rij.rij("rijTGeleider", qs(t.lblGeleidertemp()), getal(r.tGeleider, 1) + QStringLiteral(" °C"),
            std::nullopt, true);
    // The maximum has no decimals and the conductor temperature has one. The margin row below
    // computes tMax minus tGeleider itself, to one decimal: a maximum of 70 and a conductor at
    // 54.36 give 15.64, shown as 15.6 K.
    rij.rij("rijTMax", qs(t.lblMaximum()), getal(r.tMax, 0) + QStringLiteral(" °C"));
    // The colour follows the check, not the sign of the margin.
    rij.rij("rijMarge", qs(t.rowMarge()), weergave::metTeken(r.tMax - r.tGeleider, 1) + QStringLiteral(" K"),
            r.temperatuurOk ? thema::kleur::voldoet : thema::kleur::margeWaarschuwing);
}

} // namespace veltrano
