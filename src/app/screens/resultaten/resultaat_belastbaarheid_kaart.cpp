/*
 * Fills the current-carrying capacity card from the results and ignores the input. With more than
 * one parallel cable it first shows the configuration, the total current and the current per
 * cable, then a divider. It then shows Iz0 and Iz per cable, followed by either the neutral
 * current, when that governs, or the requested current for a single cable. The signed safety
 * margin comes last, in the colour margeKleur gives it.
 */
#include "screens/resultaten/resultaat_belastbaarheid_kaart.h"

#include "l10n/app_localizations.h"
#include "models/resultaten.h"
#include "qt_tekst.h"
#include "screens/resultaten/resultaat_hulp.h"
#include "screens/resultaten/resultaat_regels.h"
#include "weergave.h"

namespace veltrano {

using namespace resultaathulp;

BelastbaarheidKaart::BelastbaarheidKaart() : RegelsKaart("sectBelastbaarheid", "bolt") {}

std::string_view BelastbaarheidKaart::titel(const AppLocalizations& t) const {
    return t.sectBelastbaarheid();
}

void BelastbaarheidKaart::vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer&,
                              const Resultaten& r) const {
    const int n = r.nParallel;
    const QString perKabel = qs(t.perKabelSuffix());
    if (n > 1) {
        rij.rij("rijConfiguratie", qs(t.lblConfiguratie()), qs(t.kabelsParallel(n)), std::nullopt, true);
        rij.rij("rijITotaal", qs(t.lblITotaal()), ampere(r.stroomTotaal, 1));
        rij.rij("rijIPerKabel", qs(t.rijIPerKabel()), ampere(r.iPerKabel, 2));
        rij.lijn();
    }
    rij.rij("rijIz0", qs(t.rijIz0()), ampere(r.iz0, 1) + perKabel);
    rij.rij("rijIz", qs(t.rijIz()), ampere(r.iz, 1) + perKabel, std::nullopt, true);
    if (r.nulpuntsstroomMaatgevend) {
        rij.rij("rijINMaatgevend", qs(t.lblINMaatgevend()), ampere(r.iNulpunt, 1) + perKabel, std::nullopt,
                true);
        // With parallel cables the per-cable current already appears above as rijIPerKabel, so
        // only a single cable repeats it here as the phase current.
        if (n == 1) rij.rij("rijIFase", qs(t.lblIFase()), ampere(r.iPerKabel, 2));
    } else if (n == 1) {
        rij.rij("rijIGevraagd", qs(t.lblIGevraagd()), ampere(r.stroomTotaal, 2));
    }
    rij.rij("rijVeiligheidsmarge", qs(t.lblVeiligheidsmarge()),
            weergave::metTeken(r.margePct, 1) + QLatin1Char('%'), margeKleur(r.margePct), true);
}

} // namespace veltrano
