#pragma once

#include "screens/resultaten/resultaat_kaart.h"

namespace veltrano {

// The current-carrying capacity against the current asked for, per cable, and the safety margin.
class BelastbaarheidKaart final : public RegelsKaart {
public:
    BelastbaarheidKaart();

private:
    std::string_view titel(const AppLocalizations& t) const override;
    void vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer& invoer,
             const Resultaten& resultaat) const override;
};

} // namespace veltrano
