/*
 * Fills the network card for the section selected in tree mode. It shows the voltage drop summed
 * from the source against the network's limit, then the selectivity of the section's device
 * against its parent's. It reads the tree, its index and the calculation through the shared
 * Omgeving. It also listens to tree changes, so the card redraws when the network changes under an
 * unchanged result.
 */
#include "screens/resultaten/resultaat_netwerk_kaart.h"

#include "berekening/netwerk_controle.h"
#include "berekening_provider.h"
#include "boom_provider.h"
#include "l10n/app_localizations.h"
#include "models/resultaten.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/resultaten/resultaat_hulp.h"
#include "screens/resultaten/resultaat_regels.h"
#include "thema.h"
#include "weergave.h"

namespace veltrano {

using resultaathulp::voldoetKleur;
using weergave::getal;

namespace {

// This dash is shown when no drop from the source can be given.
const QString geenWaarde = QStringLiteral("—");

// The selected section in the network, when network mode shows one.
std::optional<std::size_t> getoondeSectie(const Omgeving& omg) {
    const auto& boom = omg.boom.boom();
    const auto& id = omg.boom.geselecteerdeNodeId();
    // There is no section outside tree mode, without a tree, or with nothing selected. Even with a
    // selection, positie may still find no position for the id.
    if (!omg.berekening.isBoomModus() || !boom || !id) return std::nullopt;
    return omg.boom.index().positie(*id);
}

// Failing selectivity gets the fail colour and a fully selective outcome the pass colour. Any
// other outcome keeps the row's default colour.
std::optional<QColor> selectiviteitKleur(const Selectiviteit& s) {
    if (faaltSelectiviteit(s)) return thema::kleur::faalt;
    if (s.uitkomst == SelectiviteitUitkomst::selectief) return thema::kleur::voldoet;
    return std::nullopt;
}

} // namespace

NetwerkKaart::NetwerkKaart(Omgeving& omgeving) : RegelsKaart("sectNetwerk", "account_tree"), omg_(omgeving) {
    // A parent calculated again, or a new limit, changes what the card shows of the same result.
    boomAbo_ = omg_.boom.luister([this] {
        const auto& resultaat = omg_.berekening.resultaten();
        // Without a result there is nothing to redraw. Otherwise the call goes through toon, which
        // also checks again whether the card applies.
        if (resultaat) toon(omg_.t(), omg_.berekening.invoer(), *resultaat);
    });
}

bool NetwerkKaart::geldtVoor(const Invoer&, const Resultaten& resultaat) const {
    return resultaat.kabel && getoondeSectie(omg_);
}

std::string_view NetwerkKaart::titel(const AppLocalizations& t) const {
    return t.netwerkKaartTitel();
}

void NetwerkKaart::vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer& invoer,
                       const Resultaten& resultaat) const {
    // geldtVoor has already found a position for the selection, so the optional holds a value
    // here.
    const std::size_t positie = *getoondeSectie(omg_);
    const KabelBoom& boom = *omg_.boom.boom();
    const BoomIndex& index = omg_.boom.index();

    // The shown result in the place of the section's stored one.
    auto resultaten = resultatenVan(boom);
    // The entry at positie now points at the shown result. The section's drop therefore uses the
    // result on screen, while the sections above count with their stored results.
    resultaten[positie] = &resultaat;
    // One optional drop per node comes back; only this section's entry is read.
    const std::optional<double> deltaU = spanningsvalVanafBron(boom, index, resultaten)[positie];
    const QString grens = getal(boom.maxSpanningsvalTotaalPct, 1) + QLatin1Char('%');
    // Without a drop, only the dash and the limit are written and no status row appears.
    if (deltaU) {
        const bool binnen = binnenSpanningsvalGrens(boom, *deltaU);
        rij.rij("rijDeltaUTotaal", qs(t.netwerkSpanningsvalVanafBron()), getal(*deltaU, 3) + QLatin1Char('%'),
                voldoetKleur(binnen), true);
        rij.rij("rijMaxDeltaUTotaal", qs(t.bronMaxSpanningsvalTotaal()), grens);
        rij.rij("rijDeltaUTotaalStatus", qs(t.lblStatus()),
                qs(binnen ? t.statusVoldoet() : t.statusOverschreden()), voldoetKleur(binnen), true);
    } else {
        rij.rij("rijDeltaUTotaal", qs(t.netwerkSpanningsvalVanafBron()), geenWaarde, std::nullopt, true);
        rij.rij("rijMaxDeltaUTotaal", qs(t.bronMaxSpanningsvalTotaal()), grens);
    }
    rij.lijn();

    const LeidingNode& node = boom.nodes[positie];
    // A node without a parent id, or whose parent id is not found, gets only the no-parent row.
    const LeidingNode* ouder = node.parentId ? omg_.boom.nodeById(*node.parentId) : nullptr;
    if (!ouder) {
        rij.rij("rijSelectiviteit", qs(t.netwerkSelectiviteit()), qs(t.netwerkGeenOuder()));
        // Returning here skips the figures and the screening note. einde then hides any such rows
        // left from an earlier drawing.
        return;
    }
    // The parent's stored input is weighed against the current input and the shown result.
    const Selectiviteit s = selectiviteit(ouder->invoer, invoer, &resultaat);
    rij.rij("rijSelectiviteit", qs(t.netwerkSelectiviteit()), qs(t.selectiviteitTekst(s)),
            selectiviteitKleur(s), true);
    // Each figure row appears only when the selectivity check supplied that figure.
    if (s.inOuderA) rij.rij("rijInOuder", qs(t.netwerkInOuder()), weergave::stroom(*s.inOuderA));
    if (s.inKindA) rij.rij("rijInLeiding", qs(t.netwerkInLeiding()), weergave::stroom(*s.inKindA));
    if (s.grensA) rij.rij("rijGrensstroom", qs(t.netwerkGrensstroom()), weergave::stroom(*s.grensA));
    if (s.ikBronA) rij.rij("rijIkBegin", qs(t.netwerkIkBegin()), weergave::stroom(*s.ikBronA));
    rij.noot("selectiviteitScreening", qs(t.netwerkSelectiviteitScreening()),
             thema::kleur::opOppervlakVariant, thema::letter::bodyKlein(), 8);
}

} // namespace veltrano
