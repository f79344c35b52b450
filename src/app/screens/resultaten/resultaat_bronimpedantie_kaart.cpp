/*
 * Fills the source impedance card, which appears only for a result with a cable and a source
 * impedance. The first part shows either the transformer or the typed upstream impedance, plus the
 * earthing system. A divider follows, then the per-phase and network impedances (transformer mode
 * only) and the source loop. After another divider come the source fault currents, then the cable
 * and total loop and the fault current at the cable's end. A formula note matching the input mode
 * closes the card.
 */
#include "screens/resultaten/resultaat_bronimpedantie_kaart.h"

#include "l10n/app_localizations.h"
#include "models/invoer.h"
#include "models/leiding_status.h"
#include "models/resultaten.h"
#include "qt_tekst.h"
#include "screens/resultaten/resultaat_regels.h"
#include "thema.h"
#include "weergave.h"

namespace veltrano {

using weergave::impedantie;
using weergave::stroom;

BronimpedantieKaart::BronimpedantieKaart() : RegelsKaart("sectBronimpedantie", "electrical_services") {}

bool BronimpedantieKaart::geldtVoor(const Invoer&, const Resultaten& r) const {
    return r.kabel && r.zbOhm.has_value();
}

std::string_view BronimpedantieKaart::titel(const AppLocalizations& t) const {
    return t.sectBronimpedantieResultaat();
}

void BronimpedantieKaart::vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer& in,
                              const Resultaten& r) const {
    const double zb = *r.zbOhm;
    // A typed upstream impedance replaces the transformer row and drops the per-phase rows, but
    // the loop rows still use zb.
    const bool handmatig = in.zUpstreamHandmatigMohm.has_value();
    if (!handmatig) {
        rij.rij("rijTransformator", qs(t.lblTransformatorKva()),
                qs(t.transformatorRij(in.bron.transformatorKva, in.bron.transformatorUccPct)));
    } else {
        rij.rij("rijZUpstream", qs(t.lblZUpstreamResultaat()),
                weergave::getal(*in.zUpstreamHandmatigMohm, 2) + QStringLiteral(" mΩ"), std::nullopt, true);
    }
    // An earthing system for which foutbeschermingApart holds is shown bold and in the warning
    // colour.
    const bool apart = foutbeschermingApart(in.bron.aardingsstelsel);
    rij.rij("rijAardingsstelsel", qs(t.lblAardingsstelsel()), qs(code(in.bron.aardingsstelsel)),
            apart ? std::optional<QColor>(thema::kleur::waarschuwing) : std::nullopt, apart);
    rij.lijn();
    if (!handmatig) {
        rij.rij("rijZbPerFase", qs(t.lblZbPerFase()), impedantie(zb), std::nullopt, true);
        if (r.zNetOhm) {
            rij.rij("rijZNet", qs(t.lblZbNet()), impedantie(*r.zNetOhm));
            // This row shows the same zb as rijZbPerFase, labelled as the total, and appears only
            // when a network impedance exists.
            rij.rij("rijZbTotaal", qs(t.lblZbTotaal()), impedantie(zb), std::nullopt, true);
        }
    }
    // The source loop is twice zb. For example, zb 0.010 Ω gives 0.020 Ω.
    rij.rij("rijZBronLus", qs(t.rijZBronLus()), impedantie(2 * zb));
    rij.lijn();
    if (r.ik3fBronA) rij.rij("rijIk3fBron", qs(t.lblIk3fBron()), stroom(*r.ik3fBronA));
    if (r.ik1fBronA) rij.rij("rijIk1fBron", qs(t.lblIk1fBron()), stroom(*r.ik1fBronA), std::nullopt, true);
    rij.lijn();
    if (r.zKabelLusOhm) {
        rij.rij("rijZKabelLus", qs(t.lblZKabelLus()), impedantie(*r.zKabelLusOhm));
        // The total loop is the source loop plus the cable loop. For example, 0.020 + 0.150 =
        // 0.170 Ω.
        rij.rij("rijZTotaalLus", qs(t.lblZTotaalLus()), impedantie(2 * zb + *r.zKabelLusOhm), std::nullopt,
                true);
    }
    if (r.ik1fEindA) {
        // A fault current this low may not trip the device in time: warning colour and a warning line.
        const bool laag = isLageFoutstroom(*r.ik1fEindA);
        rij.rij("rijIk1fEind", qs(t.lblIk1fEind()), stroom(*r.ik1fEindA),
                laag ? std::optional<QColor>(thema::kleur::waarschuwing) : std::nullopt, true);
        if (laag)
            rij.noot("ikLaagWaarschuwing", qs(t.ikLaagWaarschuwing()), thema::kleur::waarschuwing,
                     thema::geschaald(12), 0);
    }
    // There are three formulas: one for a typed impedance, and in transformer mode one for an
    // infinite network and one for a finite network.
    const QString formule = handmatig               ? qs(t.zUpstreamFormule())
                            : in.bron.skNetOneindig ? qs(t.bronimpedantieFormule())
                                                    : qs(t.bronimpedantieFormuleNet());
    rij.noot("bronFormule", formule, thema::kleur::opOppervlakVariant, thema::letter::bodyKlein(), 8);
}

} // namespace veltrano
