#pragma once

#include "screens/resultaten/resultaat_kaart.h"

namespace veltrano {

// The chosen cable: its type, the single-core configuration, cross-section, materials, diameter
// (with the spacing of a bundle) and its resistance and reactance.
class GeselecteerdeKabelKaart final : public RegelsKaart {
public:
    GeselecteerdeKabelKaart();

private:
    std::string_view titel(const AppLocalizations& t) const override;
    void vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer& invoer,
             const Resultaten& resultaat) const override;
};

} // namespace veltrano
