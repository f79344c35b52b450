/*
 * Builds the requirements card: the permitted voltage drop and switches for the protective device,
 * the short-circuit test and the harmonics. Each switch reads the record, except that the view
 * flags keep the short-circuit and harmonics switches on while their value is still 0. Turning a
 * switch writes the record through wijzig, or only redraws through ververs when the record need
 * not change.
 */
#include "screens/invoer/invoer_eisen_kaart.h"

#include "berekening/correctiefactoren.h"
#include "qt_tekst.h"
#include "screens/invoer/invoer_hulp.h"
#include "widgets/getal_veld.h"
#include "widgets/schakelaar_rij.h"
#include "widgets/sectie_card.h"

namespace veltrano {

using namespace invoerhulp;

EisenKaart::EisenKaart(Verbinding verbinding) : InvoerKaart(std::move(verbinding)) {
    sectie_ = voegSectieToe("sectEisen", "rule");
    veldMaxSpanningsval_ = voegVeldToe(sectie_, "veldMaxSpanningsval");
    schakelMaxLengte_ = voegSchakelaarToe(sectie_, "schakelMaxLengte");
    schakelKortsluit_ = voegSchakelaarToe(sectie_, "schakelKortsluit");
    schakelHarmonischen_ = voegSchakelaarToe(sectie_, "schakelHarmonischen");

    connect(veldMaxSpanningsval_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzig(inv().copyWith({.maxSpanningsvalPct = v})); });
    connect(schakelMaxLengte_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        if (!aan) {
            // Switching off clears both the device type and its value.
            wijzig(inv().copyWith({.clearBeveiligingType = true, .clearBeveiligingWaarde = true}));
            return;
        }
        // Switching on starts with an MCB C of 16 A and goes through wijzigMetBeveiliging, so the
        // short-circuit data that follow from the device are filled in.
        wijzigMetBeveiliging(
            inv().copyWith({.beveiligingType = BeveiligingType::mcbC, .beveiligingWaarde = 16}));
    });
    // On, the section shows the current the input holds (0 after a switch-off) until one is typed.
    connect(schakelKortsluit_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        // The flag is set before wijzig or ververs so the redraw reads it through toonKortsluit.
        weergave().kortsluitAangezet = aan;
        if (aan) {
            ververs();
        } else {
            // Switching off zeroes the current; with the flag cleared too, toonKortsluit turns
            // false and the section hides.
            wijzig(inv().copyWith({.kortsluitstroomA = 0}));
        }
    });
    connect(schakelHarmonischen_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        weergave().harmonischenAangezet = aan;
        // On sets 15 %, off sets 0 %; the flag keeps the switch on if the content is later typed
        // down to 0.
        wijzig(inv().copyWith({.derdeHarmonischePct = aan ? 15.0 : 0.0}));
    });
}

void EisenKaart::teken(const Invoer& i, const AppLocalizations& t) {
    sectie_->zetTitel(qs(t.sectEisen()));
    // The voltage drop is kept in 0.1..20 % with one decimal.
    veldMaxSpanningsval_->stel(qs(t.lblMaxSpanningsval()), QStringLiteral("%"), i.maxSpanningsvalPct, 0.1, 20,
                               1);
    schakelMaxLengte_->stel(qs(t.lblMaxLengte()), i.beveiligingType.has_value());
    schakelKortsluit_->stel(qs(t.lblKortsluitToets()), weergave().toonKortsluit(i));
    // Hidden when the harmonic rule does not apply to the system and core count.
    schakelHarmonischen_->setVisible(harmonischeRegelMogelijk(i.systeem, i.aantalAders));
    schakelHarmonischen_->stel(qs(t.lblHarmonischen()), weergave().toonHarmonischen(i));
}

} // namespace veltrano
