#pragma once

#include "screens/invoer/invoer_kaart.h"

namespace veltrano {

class GetalVeld;
class SchakelaarRij;
class SectieCard;

// Load: the current, or the power when the switch asks for it, and the cable length.
class BelastingKaart final : public InvoerKaart {
public:
    explicit BelastingKaart(Verbinding verbinding);

private:
    void teken(const Invoer& invoer, const AppLocalizations& t) override;

    SectieCard* sectie_;
    SchakelaarRij* schakelVermogen_;
    GetalVeld* veldStroom_;
    GetalVeld* veldLengte_;
};

} // namespace veltrano
