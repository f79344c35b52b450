/*
 * Edits the system type, nominal voltage and power factor of the working input. Voltage and cos φ
 * edits replace one value through copyWith, while a new system type goes through metSysteem, which
 * builds the whole next input from the current one. teken rebuilds the dropdown on every redraw,
 * and the power factor field is shown only for AC systems.
 */
#include "screens/invoer/invoer_systeem_kaart.h"

#include "models/invoer_regels.h"
#include "qt_tekst.h"
#include "screens/invoer/invoer_hulp.h"
#include "widgets/dropdown_rij.h"
#include "widgets/getal_veld.h"
#include "widgets/sectie_card.h"

namespace veltrano {

using namespace invoerhulp;

SysteemKaart::SysteemKaart(Verbinding verbinding) : InvoerKaart(std::move(verbinding)) {
    sectie_ = voegSectieToe("sectSysteem", "electrical_services");
    keuzeSysteem_ = voegKeuzeToe(sectie_, "keuzeSysteem");
    veldSpanning_ = voegVeldToe(sectie_, "veldSpanning");
    veldCosPhi_ = voegVeldToe(sectie_, "veldCosPhi");
    connect(veldSpanning_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzig(inv().copyWith({.spanningV = v})); });
    connect(veldCosPhi_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzig(inv().copyWith({.cosPhi = v})); });
}

void SysteemKaart::teken(const Invoer& i, const AppLocalizations& t) {
    sectie_->zetTitel(qs(t.sectSysteem()));
    keuzeSysteem_->stel<Systeemtype>(
        qs(t.lblSysteemtype()), alleSystemen(), i.systeem,
        [&t](const Systeemtype& s) {
            // dcAarde takes its label from the translations; every other type shows its
            // omschrijving text.
            return s == Systeemtype::dcAarde ? qs(t.systDcAarde()) : qs(omschrijving(s));
        },
        [this](const Systeemtype& s) { wijzig(metSysteem(inv(), s)); });
    // std::nullopt leaves the voltage without an upper bound, with 1 V as the lowest value.
    veldSpanning_->stel(qs(t.lblSpanning()), QStringLiteral("V"), i.spanningV, 1, std::nullopt, 0);
    veldCosPhi_->setVisible(isAc(i.systeem));
    veldCosPhi_->stel(qs(t.lblCosPhi()), QString(), i.cosPhi, 0.1, 1.0, 3);
}

} // namespace veltrano
