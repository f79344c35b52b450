/*
 * Card for the load. A switch chooses between entering the current or the power, one number field
 * edits whichever of the two is active, and a second field holds the cable length. Each edit
 * builds a new Invoer with copyWith and passes it to wijzig, and teken redraws every control from
 * the Invoer it is given. Power mode exists only as vermogenW being set.
 */
#include "screens/invoer/invoer_belasting_kaart.h"

#include "qt_tekst.h"
#include "screens/invoer/invoer_hulp.h"
#include "widgets/getal_veld.h"
#include "widgets/schakelaar_rij.h"
#include "widgets/sectie_card.h"

namespace veltrano {

using namespace invoerhulp;

namespace {

// The load is entered as a power while the input holds one.
bool gebruiktVermogen(const Invoer& invoer) {
    return invoer.vermogenW.has_value();
}

} // namespace

BelastingKaart::BelastingKaart(Verbinding verbinding) : InvoerKaart(std::move(verbinding)) {
    sectie_ = voegSectieToe("sectBelasting", "bolt");
    schakelVermogen_ = voegSchakelaarToe(sectie_, "schakelVermogen");
    veldStroom_ = voegVeldToe(sectie_, "veldStroom");
    veldLengte_ = voegVeldToe(sectie_, "veldLengte");
    connect(schakelVermogen_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        if (aan) {
            // Switching on sets the current to 0 and the power to 10000 W. Switching off clears
            // the power and restores 32 A, so the value entered before is lost either way.
            wijzig(inv().copyWith({.stroomA = 0, .vermogenW = 10000}));
        } else {
            wijzig(inv().copyWith({.stroomA = 32, .clearVermogen = true}));
        }
    });
    // One field at one place: it holds the power or the current, whichever the switch asks for.
    connect(veldStroom_, &GetalVeld::gewijzigd, this, [this](double v) {
        // The mode is read from the current input at the moment of the edit, not from the switch
        // widget.
        if (gebruiktVermogen(inv())) {
            wijzig(inv().copyWith({.vermogenW = v}));
        } else {
            wijzig(inv().copyWith({.stroomA = v}));
        }
    });
    connect(veldLengte_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzig(inv().copyWith({.lengteM = v})); });
}

void BelastingKaart::teken(const Invoer& i, const AppLocalizations& t) {
    const bool vermogen = gebruiktVermogen(i);
    sectie_->zetTitel(qs(t.sectBelasting()));
    schakelVermogen_->stel(qs(t.lblVermogenSchakelaar()), vermogen);
    if (vermogen) {
        // Power in W falls back to 10000 when absent and has no upper bound. Compared with the
        // current below, the power has a minimum of 1 instead of 0.1 and 0 decimals instead of 1.
        veldStroom_->stel(qs(t.lblVermogen()), QStringLiteral("W"), i.vermogenW.value_or(10000), 1,
                          std::nullopt, 0);
    } else {
        veldStroom_->stel(qs(t.lblStroom()), QStringLiteral("A"), i.stroomA, 0.1, std::nullopt, 1);
    }
    veldLengte_->stel(qs(t.lblKabellengte()), QStringLiteral("m"), i.lengteM, 0.1, std::nullopt, 1);
}

} // namespace veltrano
