#pragma once

#include "screens/resultaten/resultaat_kaart.h"

namespace veltrano {

// The longest cable the protective device covers, shown when a device is given, with the fault
// current at the cable end.
class MaxLengteKaart final : public RegelsKaart {
public:
    MaxLengteKaart();

private:
    bool geldtVoor(const Invoer& invoer, const Resultaten& resultaat) const override;
    std::string_view titel(const AppLocalizations& t) const override;
    void vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer& invoer,
             const Resultaten& resultaat) const override;
};

} // namespace veltrano
