#pragma once

#include "screens/resultaten/resultaat_kaart.h"

namespace veltrano {

// The conductor temperature from the losses, against the insulation's maximum.
class TemperatuurKaart final : public RegelsKaart {
public:
    TemperatuurKaart();

private:
    std::string_view titel(const AppLocalizations& t) const override;
    void vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer& invoer,
             const Resultaten& resultaat) const override;
};

} // namespace veltrano
