#pragma once

#include "screens/invoer/invoer_kaart.h"

namespace veltrano {

class DropdownRij;
class GetalVeld;
class SectieCard;

// System and voltage: the system type, the nominal voltage and, for AC, the power factor.
class SysteemKaart final : public InvoerKaart {
public:
    explicit SysteemKaart(Verbinding verbinding);

private:
    void teken(const Invoer& invoer, const AppLocalizations& t) override;

    SectieCard* sectie_;
    DropdownRij* keuzeSysteem_;
    GetalVeld* veldSpanning_;
    GetalVeld* veldCosPhi_;
};

} // namespace veltrano
