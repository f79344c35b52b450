#pragma once

#include "screens/invoer/invoer_kaart.h"

class QLabel;

namespace veltrano {

class GetalVeld;
class SectieCard;

// Bundle configuration, shown while the input holds a bundle: cables side by side, layers and their
// distance, with the chosen cable's diameter and the governing position.
class BundelKaart final : public InvoerKaart {
public:
    explicit BundelKaart(Verbinding verbinding);

private:
    void teken(const Invoer& invoer, const AppLocalizations& t) override;
    // Replaces one field of the bundle shown.
    void wijzigBundel(const std::function<void(BundelConfig&)>& wijziging);

    SectieCard* sectie_;
    GetalVeld* veldKabelsNaast_;
    GetalVeld* veldLagen_;
    GetalVeld* veldHartOpHart_;
    QLabel* tekstKabeldiameter_;
    QLabel* tekstBundelTotaal_;
};

} // namespace veltrano
