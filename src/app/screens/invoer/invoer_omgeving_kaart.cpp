/*
 * Edits the environment part of the working input. Each field or switch change builds a new Invoer
 * from the current one with copyWith and passes it to wijzig. teken sets every label, value and
 * visibility from the input it is given, so the constructor only creates and connects the widgets.
 * The soil fields and the cyclic switch appear only for buried layings, and the sunlight field
 * only while its supplement is above zero. The bundle and cyclic switches set or clear whole
 * optional blocks of the input rather than single values.
 */
#include "screens/invoer/invoer_omgeving_kaart.h"

#include "berekening/cyclisch.h"
#include "berekening_provider.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/invoer/invoer_hulp.h"
#include "widgets/getal_veld.h"
#include "widgets/schakelaar_rij.h"
#include "widgets/sectie_card.h"

#include <cmath>

namespace veltrano {

using namespace invoerhulp;

OmgevingKaart::OmgevingKaart(Verbinding verbinding) : InvoerKaart(std::move(verbinding)) {
    sectie_ = voegSectieToe("sectOmgeving", "thermostat");
    veldOmgevingstemp_ = voegVeldToe(sectie_, "veldOmgevingstemp");
    veldDiepte_ = voegVeldToe(sectie_, "veldDiepte");
    veldGrondtemp_ = voegVeldToe(sectie_, "veldGrondtemp");
    veldLambda_ = voegVeldToe(sectie_, "veldLambda");
    schakelCyclisch_ = voegSchakelaarToe(sectie_, "schakelCyclisch");
    schakelZonlicht_ = voegSchakelaarToe(sectie_, "schakelZonlicht");
    veldZonlicht_ = voegVeldToe(sectie_, "veldZonlicht");
    schakelBundel_ = voegSchakelaarToe(sectie_, "schakelBundel");

    connect(veldOmgevingstemp_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzig(inv().copyWith({.omgevingstempC = v})); });
    connect(veldDiepte_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzig(inv().copyWith({.diepteM = v})); });
    connect(veldGrondtemp_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzig(inv().copyWith({.grondtempC = v})); });
    connect(veldLambda_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzig(inv().copyWith({.lambdaGrond = v})); });
    connect(schakelZonlicht_, &SchakelaarRij::omgezet, this,
            [this](bool aan) { wijzig(inv().copyWith({.zonlichtToeslagK = aan ? 15.0 : 0.0})); });
    connect(veldZonlicht_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzig(inv().copyWith({.zonlichtToeslagK = v})); });
    connect(schakelBundel_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        if (!aan) {
            wijzig(inv().copyWith({.clearBundel = true}));
            return;
        }
        // Centre to centre: the outer diameter of the last chosen cable, else 60 mm.
        double afstand = 60;
        const auto& resultaat = omg().berekening.resultaten();
        // Rounded to whole millimetres, so an outer diameter of 23.6 mm gives a spacing of 24.
        // Without a result, or with a result without a chosen cable, the 60 stays.
        if (resultaat && resultaat->kabel) afstand = std::round(resultaat->kabel->buitendiameter);
        // Switching on always starts a fresh bundle from these values; an earlier bundle is not
        // restored, because switching off cleared it.
        wijzig(inv().copyWith({.bundel = BundelConfig{2, 1, afstand}}));
    });
    connect(schakelCyclisch_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        if (aan) {
            // The preset shown in the cyclic section is set before wijzig, so the redraw started
            // by wijzig already shows the day/night preset matching the stored profile.
            weergave().profielKeuze = CyclischeFactor::Voorkeuze::dagNacht;
            wijzig(inv().copyWith({.cyclischProfiel = CyclischeFactor::dagNachtProfiel(),
                                   .cyclischNKringen = 1,
                                   .cyclischAanliggend = true,
                                   .cyclischHartOpHartMm = 0}));
        } else {
            // Clearing drops the profile, so teken shows the switch off, because it reads the
            // state from cyclischProfiel.has_value().
            wijzig(inv().copyWith({.clearCyclisch = true}));
        }
    });
}

void OmgevingKaart::teken(const Invoer& i, const AppLocalizations& t) {
    // Whether the cable is buried decides whether the soil depth, soil temperature, soil lambda
    // and the cyclic switch are shown at all.
    const bool grond = isIngegraven(i.legging);
    const bool zonlicht = i.zonlichtToeslagK > 0;
    sectie_->zetTitel(qs(t.sectOmgeving()));
    veldOmgevingstemp_->stel(qs(t.lblOmgevingstemp()), QStringLiteral("°C"), i.omgevingstempC, -30, 70, 0);
    // Hidden widgets still get their values below, so they are current once a change of laying
    // shows them.
    for (QWidget* w :
         std::initializer_list<QWidget*>{veldDiepte_, veldGrondtemp_, veldLambda_, schakelCyclisch_})
        w->setVisible(grond);
    veldDiepte_->stel(qs(t.lblLegdiepte()), QStringLiteral("m"), i.diepteM, 0.3, 3.0, 2);
    veldGrondtemp_->stel(qs(t.lblGrondtemp()), QStringLiteral("°C"), i.grondtempC, 0, 40, 0);
    veldLambda_->stel(qs(t.lblLambdaGrond()), QStringLiteral("K·m/W"), i.lambdaGrond, 0.3, 3.0, 2);
    schakelCyclisch_->stel(qs(t.lblCyclisch()), i.cyclischProfiel.has_value());
    schakelZonlicht_->stel(qs(t.lblZonlicht()), zonlicht);
    veldZonlicht_->setVisible(zonlicht);
    // Set even while hidden, so the field already holds the stored supplement when the switch
    // turns it on.
    veldZonlicht_->stel(qs(t.lblZonlichtToeslag()), QStringLiteral("K"), i.zonlichtToeslagK, 1, 40, 0);
    schakelBundel_->stel(qs(t.lblBundel()), i.bundel.has_value());
}

} // namespace veltrano
