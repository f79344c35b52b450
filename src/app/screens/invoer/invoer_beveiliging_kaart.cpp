/*
 * Card for the protective device: a dropdown of all device types and a rating field. Both edits go
 * through wijzigMetBeveiliging rather than plain wijzig.
 */
#include "screens/invoer/invoer_beveiliging_kaart.h"

#include "qt_tekst.h"
#include "screens/invoer/invoer_hulp.h"
#include "widgets/dropdown_rij.h"
#include "widgets/getal_veld.h"
#include "widgets/sectie_card.h"

namespace veltrano {

using namespace invoerhulp;

BeveiligingKaart::BeveiligingKaart(Verbinding verbinding) : InvoerKaart(std::move(verbinding)) {
    sectie_ = voegSectieToe("sectBeveiliging", "straighten");
    keuzeBeveiliging_ = voegKeuzeToe(sectie_, "keuzeBeveiliging");
    veldBeveiligingWaarde_ = voegVeldToe(sectie_, "veldBeveiligingWaarde");
    connect(veldBeveiligingWaarde_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzigMetBeveiliging(inv().copyWith({.beveiligingWaarde = v})); });
}

void BeveiligingKaart::teken(const Invoer& i, const AppLocalizations& t) {
    // The card is hidden while no type is set, but its controls are still filled, with mcbC and 16
    // A as fallbacks.
    setVisible(i.beveiligingType.has_value());
    sectie_->zetTitel(qs(t.sectMaxLengte()));
    // Each entry's label comes from omschrijving. Choosing one writes that type into the input.
    keuzeBeveiliging_->stel<BeveiligingType>(
        qs(t.lblBeveiligingType()), alleBeveiligingen(), i.beveiligingType.value_or(BeveiligingType::mcbC),
        [](const BeveiligingType& b) { return qs(omschrijving(b)); },
        [this](const BeveiligingType& b) { wijzigMetBeveiliging(inv().copyWith({.beveiligingType = b})); });
    veldBeveiligingWaarde_->stel(qs(t.lblBeveiligingWaarde()), QStringLiteral("A"),
                                 i.beveiligingWaarde.value_or(16), 0.5, 10000, 1);
}

} // namespace veltrano
