#pragma once

#include "screens/resultaten/resultaat_kaart.h"

namespace veltrano {

// The correction factors, each with what it stands for, and their product.
class CorrectiefactorenKaart final : public RegelsKaart {
public:
    CorrectiefactorenKaart();

private:
    std::string_view titel(const AppLocalizations& t) const override;
    void vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer& invoer,
             const Resultaten& resultaat) const override;
};

} // namespace veltrano
