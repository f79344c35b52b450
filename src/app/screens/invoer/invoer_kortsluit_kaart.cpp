/*
 * Builds the short-circuit card with fields for the current and its duration. It shows while
 * toonKortsluit holds, that is while the switch was turned on or the record holds a current above
 * 0. Each field edit is stored in the record as it is typed.
 */
#include "screens/invoer/invoer_kortsluit_kaart.h"

#include "qt_tekst.h"
#include "screens/invoer/invoer_hulp.h"
#include "widgets/getal_veld.h"
#include "widgets/sectie_card.h"

namespace veltrano {

using namespace invoerhulp;

KortsluitKaart::KortsluitKaart(Verbinding verbinding) : InvoerKaart(std::move(verbinding)) {
    sectie_ = voegSectieToe("sectKortsluit", "flash_on");
    veldKortsluitstroom_ = voegVeldToe(sectie_, "veldKortsluitstroom");
    veldKortsluitduur_ = voegVeldToe(sectie_, "veldKortsluitduur");
    connect(veldKortsluitstroom_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzig(inv().copyWith({.kortsluitstroomA = v})); });
    connect(veldKortsluitduur_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzig(inv().copyWith({.kortsluitduurMs = v})); });
}

void KortsluitKaart::teken(const Invoer& i, const AppLocalizations& t) {
    setVisible(weergave().toonKortsluit(i));
    sectie_->zetTitel(qs(t.sectKortsluit()));
    // The current field spans 100..200000 A with no decimals.
    veldKortsluitstroom_->stel(qs(t.lblKortsluitstroom()), QStringLiteral("A"), i.kortsluitstroomA, 100,
                               200000, 0);
    // The duration field spans 1..60000 ms with no decimals.
    veldKortsluitduur_->stel(qs(t.lblKortsluitduur()), QStringLiteral("ms"), i.kortsluitduurMs, 1, 60000, 0);
}

} // namespace veltrano
