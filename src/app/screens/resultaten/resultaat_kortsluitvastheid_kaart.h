#pragma once

#include "screens/resultaten/resultaat_kaart.h"

namespace veltrano {

// The short-circuit withstand, shown when a short-circuit current is given: the minimum
// cross-section and the end temperature against the insulation's limit.
class KortsluitvastheidKaart final : public RegelsKaart {
public:
    KortsluitvastheidKaart();

private:
    bool geldtVoor(const Invoer& invoer, const Resultaten& resultaat) const override;
    std::string_view titel(const AppLocalizations& t) const override;
    void vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer& invoer,
             const Resultaten& resultaat) const override;
};

} // namespace veltrano
