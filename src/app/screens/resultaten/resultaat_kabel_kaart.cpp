/*
 * Fills the chosen-cable section from the result's cable spec and the input. Type, cross-section,
 * materials and diameter always appear. The single-core rows appear only for single-core AC, and
 * the spacing rows only for a bundle of more than one cable. Resistance and reactance come last.
 */
#include "screens/resultaten/resultaat_kabel_kaart.h"

#include "data/materiaal_data.h"
#include "l10n/app_localizations.h"
#include "models/invoer.h"
#include "models/resultaten.h"
#include "qt_tekst.h"
#include "screens/resultaten/resultaat_regels.h"
#include "weergave.h"

namespace veltrano {

using weergave::getal;

GeselecteerdeKabelKaart::GeselecteerdeKabelKaart() : RegelsKaart("sectGeselecteerdeKabel", "cable") {}

std::string_view GeselecteerdeKabelKaart::titel(const AppLocalizations& t) const {
    return t.sectGeselecteerdeKabel();
}

void GeselecteerdeKabelKaart::vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer& in,
                                  const Resultaten& r) const {
    // This is dereferenced without a check because the inherited geldtVoor only shows the card
    // when a cable was chosen.
    const KabelSpec& k = *r.kabel;
    rij.rij("rijType", qs(t.lblType()), qs(k.naam), std::nullopt, true);
    if (in.aantalAders == 1 && isAc(in.systeem)) {
        rij.rij("rijSingelConfig", qs(t.lblSingelConfig()),
                weergave::singelConfiguratie(t, in.systeem, in.geleidersPerKring), std::nullopt, true);
        // The total number of singles is the parallel count times the conductors per circuit,
        // widened to long long before multiplying. For example, 3 in parallel with 4 conductors
        // gives 12.
        rij.rij("rijTotaalSingels", qs(t.lblTotaalSingels()),
                qs(t.totaalSingels(static_cast<long long>(r.nParallel) * in.geleidersPerKring, r.nParallel)));
    }
    rij.rij("rijDoorsnede", qs(t.lblDoorsnede()), weergave::doorsnede(k.doorsnedemm2));
    rij.rij("rijGeleider", qs(t.lblGeleider()), qs(omschrijving(k.geleider)));
    rij.rij("rijIsolatie", qs(t.lblIsolatie()),
            qs(t.isolatieMetMaximum(omschrijving(k.isolatie), isolatieProps(k.isolatie).tMaxBedrijf)));
    rij.rij("rijBuitendiameter", qs(t.lblBuitendiameter()),
            getal(k.buitendiameter, 1) + QStringLiteral(" mm"));
    // The bundle's grid is multiplied in long long. A 1 by 1 bundle is a single cable and gets no
    // spacing rows.
    if (in.bundel && static_cast<long long>(in.bundel->nHorizontaal) * in.bundel->nVerticaal > 1) {
        rij.rij("rijHartOpHartAanliggend", qs(t.rijHartOpHartAanliggend()),
                qs(t.hartOpHartAanliggend(k.buitendiameter)));
        // The second spacing is twice the outer diameter, so 20.0 mm is passed as 40.0.
        rij.rij("rijHartOpHart2xd", qs(t.rijHartOpHart2xd()), qs(t.hartOpHart2xd(k.buitendiameter * 2)));
    }
    rij.rij("rijRAc", qs(t.rijRAc()), getal(k.rAcPerKm20C, 4) + QStringLiteral(" Ω/km"));
    rij.rij("rijX", qs(t.rijX()), getal(k.xAcPerKm, 4) + QStringLiteral(" Ω/km"));
}

} // namespace veltrano
