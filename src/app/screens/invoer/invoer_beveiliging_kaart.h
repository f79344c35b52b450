#pragma once

#include "screens/invoer/invoer_kaart.h"

namespace veltrano {

class DropdownRij;
class GetalVeld;
class SectieCard;

// Protective device (maximum cable length), shown while the input names a device: its type and
// rating, which fill in the short-circuit data that go with them.
class BeveiligingKaart final : public InvoerKaart {
public:
    explicit BeveiligingKaart(Verbinding verbinding);

private:
    void teken(const Invoer& invoer, const AppLocalizations& t) override;

    SectieCard* sectie_;
    DropdownRij* keuzeBeveiliging_;
    GetalVeld* veldBeveiligingWaarde_;
};

} // namespace veltrano
