#pragma once

#include "models/bron_config.h"
#include "screens/invoer/invoer_kaart.h"

class QFrame;
class QLabel;

namespace veltrano {

class DropdownRij;
class GetalVeld;
class Kaart;
class ResultaatRij;
class SchakelaarRij;
class SectieCard;

// The source at the top of the form. On its own: the switch that turns the source impedance on and,
// while it is on, the transformer, grid and earthing system (or a given upstream impedance). In
// network mode the network supplies the source: the upstream impedance it gave is shown, not edited.
class BronKaart final : public InvoerKaart {
public:
    explicit BronKaart(Verbinding verbinding);

private:
    void teken(const Invoer& invoer, const AppLocalizations& t) override;
    void tekenBron(const Invoer& invoer, const AppLocalizations& t);
    void tekenBoom(const Invoer& invoer, const AppLocalizations& t);
    void wijzigBron(const BronConfigWijziging& wijziging);

    Kaart* kaartSchakelaar_;
    SchakelaarRij* schakelBron_;

    SectieCard* sectBron_;
    SchakelaarRij* schakelZUpstream_;
    SchakelaarRij* schakelTrafoHandmatig_;
    GetalVeld* veldTrafoKva_;
    GetalVeld* veldTrafoUcc_;
    DropdownRij* keuzeTransformator_;
    GetalVeld* veldZUpstream_;
    DropdownRij* keuzeAarding_;
    QLabel* hintAarding_;
    SchakelaarRij* schakelSkOneindig_;
    GetalVeld* veldSkNet_;
    QFrame* lijnInfo_;
    QLabel* infoImpedantie_;
    QLabel* infoIkBron_;

    SectieCard* sectBoom_;
    ResultaatRij* rijBoomZ_;
    ResultaatRij* rijBoomIk_;
    QLabel* hintBoom_;
};

} // namespace veltrano
