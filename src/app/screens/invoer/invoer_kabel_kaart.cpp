/*
 * Builds the cable card: dropdowns for conductor and insulation material, installation method,
 * cores, conductors per circuit and a forced cross-section, plus the parallel count. Each choice
 * goes back through wijzig as an edited copy, and teken rebuilds every option list from the
 * record. The card subscribes to the custom cable store, since the insulation and cross-section
 * options depend on it, and redraws when the store changes.
 */
#include "screens/invoer/invoer_kabel_kaart.h"

#include "custom_catalogus_provider.h"
#include "data/catalogus.h"
#include "models/invoer_regels.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/invoer/invoer_hulp.h"
#include "util/getal_format.h"
#include "widgets/dropdown_rij.h"
#include "widgets/getal_veld.h"
#include "widgets/schakelaar_rij.h"
#include "widgets/sectie_card.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace veltrano {

using namespace invoerhulp;

KabelKaart::KabelKaart(Verbinding verbinding) : InvoerKaart(std::move(verbinding)) {
    sectie_ = voegSectieToe("sectKabel", "cable");
    keuzeGeleider_ = voegKeuzeToe(sectie_, "keuzeGeleider");
    keuzeIsolatie_ = voegKeuzeToe(sectie_, "keuzeIsolatie");
    keuzeLegging_ = voegKeuzeToe(sectie_, "keuzeLegging");
    keuzeAders_ = voegKeuzeToe(sectie_, "keuzeAders");
    keuzeGeleidersPerKring_ = voegKeuzeToe(sectie_, "keuzeGeleidersPerKring");
    tekstSingelTotaal_ = voegKleineTekstToe(sectie_, "tekstSingelTotaal");
    schakelForceer_ = voegSchakelaarToe(sectie_, "schakelForceer");
    keuzeDoorsnede_ = voegKeuzeToe(sectie_, "keuzeDoorsnede");
    veldParallel_ = voegVeldToe(sectie_, "veldParallel");
    tekstParallelTotaal_ = voegKleineTekstToe(sectie_, "tekstParallelTotaal");

    connect(schakelForceer_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        if (aan) {
            // Switching on forces the first standard cross-section of the conductor material;
            // switching off clears the forced value.
            wijzig(inv().copyWith({.forceerDoorsnedemm2 = standaardDoorsnedes(inv().geleider).front()}));
        } else {
            wijzig(inv().copyWith({.clearForceer = true}));
        }
    });
    connect(veldParallel_, &GetalVeld::gewijzigd, this, [this](double v) {
        // The count is rounded and kept in 1..20: 2.4 becomes 2 and 0 becomes 1.
        const int n = std::clamp(static_cast<int>(std::lround(v)), 1, 20);
        wijzig(inv().copyWith({.nParallel = n}));
    });
    // The subscription is held in customAbo_; each store change redraws with the last record and
    // the current texts.
    customAbo_ = omg().custom.luister([this] { tekenOpnieuw(); });
}

void KabelKaart::teken(const Invoer& i, const AppLocalizations& t) {
    const bool ac = isAc(i.systeem);
    sectie_->zetTitel(qs(t.sectKabel()));
    keuzeGeleider_->stel<Geleidermateriaal>(
        qs(t.lblGeleidermateriaal()), {Geleidermateriaal::koper, Geleidermateriaal::aluminium}, i.geleider,
        [](const Geleidermateriaal& g) { return qs(omschrijving(g)); },
        [this](const Geleidermateriaal& g) { wijzig(inv().copyWith({.geleider = g})); });
    keuzeIsolatie_->stel<Isolatiemateriaal>(
        qs(t.lblIsolatiemateriaal()), isolatieOpties(i.isolatie, omg().custom.customKabels()), i.isolatie,
        [](const Isolatiemateriaal& m) { return qs(omschrijving(m)); },
        [this](const Isolatiemateriaal& m) { wijzig(inv().copyWith({.isolatie = m})); });
    keuzeLegging_->stel<Leggingswijze>(
        qs(t.lblLeggingswijze()), alleLeggingswijzen(), i.legging,
        [&t](const Leggingswijze& l) { return leggingLabel(t, l); },
        [this](const Leggingswijze& l) { wijzig(inv().copyWith({.legging = l})); });
    keuzeAders_->stel<int>(
        qs(t.lblAantalAders()), adersOpties(i.systeem), i.aantalAders,
        [](const int& n) { return qs(adersLabel(n)); },
        [this](const int& n) { wijzig(metAantalAders(inv(), n)); });

    // The conductors-per-circuit choice and its total only apply to single-core cables on AC.
    const bool singel = i.aantalAders == 1 && ac;
    keuzeGeleidersPerKring_->setVisible(singel);
    tekstSingelTotaal_->setVisible(singel);
    if (singel) {
        keuzeGeleidersPerKring_->stel<int>(
            qs(t.lblGeleidersPerKring()), geleidersPerKringOpties(i.systeem),
            geleidersPerKringVoor(i.systeem, i.geleidersPerKring),
            [s = i.systeem](const int& g) { return QString::number(g) + qs(geleidersSuffix(s, g)); },
            [this](const int& g) { wijzig(inv().copyWith({.geleidersPerKring = g})); });
        // The total line uses the stored geleidersPerKring, while the dropdown shows the value
        // from geleidersPerKringVoor.
        tekstSingelTotaal_->setText(qs(t.singelTotaalLabel(i.nParallel, i.geleidersPerKring)));
    }

    const bool geforceerd = i.forceerDoorsnedemm2.has_value();
    schakelForceer_->stel(qs(t.lblDoorsnedeForce()), geforceerd);
    keuzeDoorsnede_->setVisible(geforceerd);
    if (geforceerd) {
        const std::vector<double> keuzes = doorsnedeOpties(i.geleider, omg().custom.customKabels());
        // A forced value not among the options, as after a change of material, shows the first
        // option; the record keeps its value until one is chosen.
        const double getoond =
            bevat(keuzes, *i.forceerDoorsnedemm2) ? *i.forceerDoorsnedemm2 : keuzes.front();
        keuzeDoorsnede_->stel<double>(
            qs(t.lblDoorsnede()), keuzes, getoond,
            [](const double& mm2) { return qs(doorsnedeLabel(mm2)) + QStringLiteral(" mm²"); },
            [this](const double& mm2) { wijzig(inv().copyWith({.forceerDoorsnedemm2 = mm2})); });
    }

    // The field hides on DC, but stel still runs so it holds the record's value when shown again.
    veldParallel_->setVisible(ac);
    veldParallel_->stel(qs(t.lblParallelKabels()), qs(t.eenheidStuks()), i.nParallel, 1, 20, 0);
    tekstParallelTotaal_->setVisible(i.nParallel > 1);
    if (i.nParallel > 1) {
        const double stroom = i.effectieveStroom();
        // The current is split evenly: 300 A over 3 cables shows 100 A per cable.
        tekstParallelTotaal_->setText(qs(t.parallelTotaalLabel(stroom, stroom / i.nParallel)));
    }
}

} // namespace veltrano
