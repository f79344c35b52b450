/*
 * Card for cable bundling, visible only while the input has a bundle. It has fields for the cables
 * side by side, the layers and the centre-to-centre distance, plus info lines for the cable
 * diameter from the last result and for the bundle totals. Every edit goes through wijzigBundel,
 * which starts from the input's bundle or standaardBundel, applies the change and writes the whole
 * bundle back.
 */
#include "screens/invoer/invoer_bundel_kaart.h"

#include "berekening/correctiefactoren.h"
#include "berekening_provider.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/invoer/invoer_hulp.h"
#include "widgets/getal_veld.h"
#include "widgets/sectie_card.h"

#include <QLabel>
#include <cmath>

namespace veltrano {

using namespace invoerhulp;

namespace {

// Shown while the input has no bundle.
const BundelConfig standaardBundel{2, 1, 60};

} // namespace

BundelKaart::BundelKaart(Verbinding verbinding) : InvoerKaart(std::move(verbinding)) {
    sectie_ = voegSectieToe("sectBundel", "grid_on");
    veldKabelsNaast_ = voegVeldToe(sectie_, "veldKabelsNaast");
    veldLagen_ = voegVeldToe(sectie_, "veldLagen");
    veldHartOpHart_ = voegVeldToe(sectie_, "veldHartOpHart");
    tekstKabeldiameter_ = voegKleineTekstToe(sectie_, "tekstKabeldiameter");
    tekstBundelTotaal_ = voegKleineTekstToe(sectie_, "tekstBundelTotaal");

    connect(veldKabelsNaast_, &GetalVeld::gewijzigd, this, [this](double v) {
        // Counts are rounded to the nearest integer, so 2.6 becomes 3.
        wijzigBundel([v](BundelConfig& b) { b.nHorizontaal = static_cast<int>(std::lround(v)); });
    });
    connect(veldLagen_, &GetalVeld::gewijzigd, this, [this](double v) {
        wijzigBundel([v](BundelConfig& b) { b.nVerticaal = static_cast<int>(std::lround(v)); });
    });
    connect(veldHartOpHart_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzigBundel([v](BundelConfig& b) { b.hartOpHartMm = v; }); });
}

void BundelKaart::wijzigBundel(const std::function<void(BundelConfig&)>& wijziging) {
    // Without a bundle in the input, the edit starts from the defaults of 2 side by side, 1 layer
    // and 60 mm.
    BundelConfig bundel = inv().bundel.value_or(standaardBundel);
    wijziging(bundel);
    wijzig(inv().copyWith({.bundel = bundel}));
}

void BundelKaart::teken(const Invoer& i, const AppLocalizations& t) {
    setVisible(i.bundel.has_value());
    sectie_->zetTitel(qs(t.sectBundel()));
    const BundelConfig b = i.bundel.value_or(standaardBundel);
    veldKabelsNaast_->stel(qs(t.lblKabelsNaast()), qs(t.eenheidStuks()), b.nHorizontaal, 1, 100, 0);
    veldLagen_->stel(qs(t.lblLagenHoog()), qs(t.eenheidLagen()), b.nVerticaal, 1, 50, 0);
    veldHartOpHart_->stel(qs(t.lblHartOpHart()), QStringLiteral("mm"), b.hartOpHartMm, 10, 500, 0);
    const auto& resultaat = omg().berekening.resultaten();
    // The diameter line needs a result that includes a cable; otherwise it is hidden.
    const bool diameter = resultaat && resultaat->kabel;
    tekstKabeldiameter_->setVisible(diameter);
    if (diameter) tekstKabeldiameter_->setText(qs(t.kabeldiameterInfo(resultaat->kabel->buitendiameter)));
    // The totals line gets the product of the two counts, for example 3 side by side and 2 layers
    // give 6, together with the column and layer of the position maatgevendePositie returns.
    const BundelPositie positie = maatgevendePositie(b);
    tekstBundelTotaal_->setText(
        qs(t.bundelTotaalInfo(b.nHorizontaal * b.nVerticaal, positie.kolom, positie.laag)));
}

} // namespace veltrano
