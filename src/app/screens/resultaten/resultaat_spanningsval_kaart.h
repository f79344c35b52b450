#pragma once

#include "screens/resultaten/resultaat_kaart.h"

namespace veltrano {

// The voltage drop, absolute and in percent, and whether it stays within the limit.
class SpanningsvalKaart final : public RegelsKaart {
public:
    SpanningsvalKaart();

private:
    std::string_view titel(const AppLocalizations& t) const override;
    void vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer& invoer,
             const Resultaten& resultaat) const override;
};

} // namespace veltrano
