/*
 * Fills the voltage-drop card with three rows from the calculation results: the absolute drop in
 * volts and the drop in percent, both to three decimals, then a status text. The input is not
 * read.
 */
#include "screens/resultaten/resultaat_spanningsval_kaart.h"

#include "l10n/app_localizations.h"
#include "models/resultaten.h"
#include "qt_tekst.h"
#include "screens/resultaten/resultaat_hulp.h"
#include "screens/resultaten/resultaat_regels.h"
#include "weergave.h"

namespace veltrano {

using resultaathulp::voldoetKleur;
using weergave::getal;

SpanningsvalKaart::SpanningsvalKaart() : RegelsKaart("sectSpanningsval", "show_chart") {}

std::string_view SpanningsvalKaart::titel(const AppLocalizations& t) const {
    return t.sectSpanningsval();
}

void SpanningsvalKaart::vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer&,
                            const Resultaten& r) const {
    rij.rij("rijDeltaUAbs", qs(t.lblDeltaUAbs()), getal(r.deltaUV, 3) + QStringLiteral(" V"));
    // No colour is given, only bold, so the percentage is set apart from the absolute value above
    // it.
    rij.rij("rijDeltaUPct", qs(t.lblDeltaUPct()), getal(r.deltaUPct, 3) + QLatin1Char('%'), std::nullopt,
            true);
    // The text and the colour are both picked by spanningsvalOk, so a status and its colour always
    // agree.
    rij.rij("rijStatus", qs(t.lblStatus()), qs(r.spanningsvalOk ? t.statusVoldoet() : t.statusOverschreden()),
            voldoetKleur(r.spanningsvalOk), true);
}

} // namespace veltrano
