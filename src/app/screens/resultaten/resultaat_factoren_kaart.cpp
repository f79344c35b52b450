/*
 * Fills the correction-factor section with the effective temperature, each factor to four
 * decimals, a rule and the bold product. Rows for a decisive bundle position, cyclic loading and
 * neutral current only appear when the result carries them. The number of rows can therefore
 * change between redraws, and ResultaatRegels reuses or hides rows to match.
 */
#include "screens/resultaten/resultaat_factoren_kaart.h"

#include "l10n/app_localizations.h"
#include "models/invoer.h"
#include "models/resultaten.h"
#include "qt_tekst.h"
#include "screens/resultaten/resultaat_hulp.h"
#include "screens/resultaten/resultaat_regels.h"
#include "weergave.h"

namespace veltrano {

using resultaathulp::ampere;
using weergave::getal;

CorrectiefactorenKaart::CorrectiefactorenKaart() : RegelsKaart("sectCorrectiefactoren", "tune") {}

std::string_view CorrectiefactorenKaart::titel(const AppLocalizations& t) const {
    return t.sectCorrectiefactoren();
}

void CorrectiefactorenKaart::vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer& in,
                                 const Resultaten& r) const {
    QString theta = getal(r.thetaEff, 1) + QStringLiteral(" °C");
    // Above 30 °C the inclZonlicht text is appended to the temperature. For example, 35.2 shows as
    // "35.2 °C" followed by that text, while exactly 30.0 gets no suffix.
    if (r.thetaEff > 30) theta += qs(t.inclZonlicht());
    rij.rij("rijThetaEff", qs(t.lblThetaEff()), theta);
    rij.rij("rijFTemperatuur", qs(t.rijFTemperatuur()), getal(r.fTemperatuur, 4), std::nullopt, true);
    rij.rij("rijFLegging", qs(t.rijFLegging(ss(weergave::leggingCode(in.legging)))), getal(r.fLegging, 4));
    rij.rij("rijFBundel", qs(t.rijFBundel()), getal(r.fBundel, 4));
    // The horizontal and vertical factors and the decisive cable only appear when the result names
    // a decisive position, given as column and layer.
    if (r.maatgevendePositie) {
        rij.rij("rijFH", qs(t.rijFH(r.fH)), qs(t.rijFHWaarde()));
        rij.rij("rijFV", qs(t.rijFV(r.fV)), qs(t.rijFVWaarde()));
        auto [kolom, laag] = *r.maatgevendePositie;
        rij.rij("rijMaatgevendeKabel", qs(t.lblMaatgevendeKabel()), qs(t.maatgevendePositie(kolom, laag)));
    }
    rij.rij("rijFGrond", qs(t.rijFGrond()), getal(r.fGrond, 4));
    // A cyclic factor of exactly 1 is left out.
    if (r.mCyclisch != 1)
        rij.rij("rijMCyclisch", qs(t.rijMCyclisch()), getal(r.mCyclisch, 4), std::nullopt, true);
    // The neutral-current rows appear only for a positive neutral current. The basis row then says
    // whether the neutral or the phase current decides.
    if (r.iNulpunt > 0) {
        rij.rij("rijFHarm", qs(t.rijFHarm()), getal(r.fHarm, 4), std::nullopt, true);
        rij.rij("rijINulpunt", qs(t.rijINulpunt()), ampere(r.iNulpunt, 1));
        rij.rij("rijGrondslag", qs(t.rijGrondslag()),
                qs(r.nulpuntsstroomMaatgevend ? t.grondslagNulpuntsstroom() : t.grondslagFasestroom()));
    }
    rij.lijn();
    rij.rij("rijFTotaal", qs(t.rijFTotaal()), getal(r.fTotaal, 4), std::nullopt, true);
}

} // namespace veltrano
