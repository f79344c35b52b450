#pragma once

#include "screens/invoer/invoer_kaart.h"

namespace veltrano {

class GetalVeld;
class SchakelaarRij;
class SectieCard;

// Environment and bundle: the ambient temperature, the soil of buried cables with the switch of the
// cyclic load, the sunlight supplement and the switch of the bundle section.
class OmgevingKaart final : public InvoerKaart {
public:
    explicit OmgevingKaart(Verbinding verbinding);

private:
    void teken(const Invoer& invoer, const AppLocalizations& t) override;

    SectieCard* sectie_;
    GetalVeld* veldOmgevingstemp_;
    GetalVeld* veldDiepte_;
    GetalVeld* veldGrondtemp_;
    GetalVeld* veldLambda_;
    SchakelaarRij* schakelCyclisch_;
    SchakelaarRij* schakelZonlicht_;
    GetalVeld* veldZonlicht_;
    SchakelaarRij* schakelBundel_;
};

} // namespace veltrano
