#pragma once

#include "screens/invoer/invoer_kaart.h"

class QLabel;

namespace veltrano {

class GetalVeld;
class SectieCard;

// Higher harmonics of three-phase cables with a neutral, shown while its switch is on: the third
// harmonic content, its zone and the neutral current it gives.
class HarmonischenKaart final : public InvoerKaart {
public:
    explicit HarmonischenKaart(Verbinding verbinding);

private:
    void teken(const Invoer& invoer, const AppLocalizations& t) override;

    SectieCard* sectie_;
    GetalVeld* veldDerdeHarm_;
    QLabel* tekstZone_;
    QLabel* tekstGrondslag_;
    QLabel* tekstNulpunt_;
};

} // namespace veltrano
