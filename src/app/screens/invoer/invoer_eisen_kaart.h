#pragma once

#include "screens/invoer/invoer_kaart.h"

namespace veltrano {

class GetalVeld;
class SchakelaarRij;
class SectieCard;

// Requirements and standard: the permitted voltage drop and the switches of the protective device,
// the short-circuit test and the harmonics.
class EisenKaart final : public InvoerKaart {
public:
    explicit EisenKaart(Verbinding verbinding);

private:
    void teken(const Invoer& invoer, const AppLocalizations& t) override;

    SectieCard* sectie_;
    GetalVeld* veldMaxSpanningsval_;
    SchakelaarRij* schakelMaxLengte_;
    SchakelaarRij* schakelKortsluit_;
    SchakelaarRij* schakelHarmonischen_;
};

} // namespace veltrano
