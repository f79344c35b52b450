#pragma once

#include "screens/resultaten/resultaat_kaart.h"

namespace veltrano {

// The source impedance, shown when it is active: the transformer (or the impedance typed), the
// earthing system, the impedances of source and cable and the fault currents at both ends.
class BronimpedantieKaart final : public RegelsKaart {
public:
    BronimpedantieKaart();

private:
    bool geldtVoor(const Invoer& invoer, const Resultaten& resultaat) const override;
    std::string_view titel(const AppLocalizations& t) const override;
    void vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer& invoer,
             const Resultaten& resultaat) const override;
};

} // namespace veltrano
