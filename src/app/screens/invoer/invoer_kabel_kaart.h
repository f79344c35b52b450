#pragma once

#include "screens/invoer/invoer_kaart.h"
#include "waarneembaar.h"

class QLabel;

namespace veltrano {

class DropdownRij;
class GetalVeld;
class SchakelaarRij;
class SectieCard;

// Cable and installation: materials, installation method, cores (and conductors per circuit of
// single-core cables), a forced cross-section and parallel cables. The forced cross-sections include
// those of the custom cables, and EPR is offered when a custom cable has it, so the card follows that
// store.
class KabelKaart final : public InvoerKaart {
public:
    explicit KabelKaart(Verbinding verbinding);

private:
    void teken(const Invoer& invoer, const AppLocalizations& t) override;

    SectieCard* sectie_;
    DropdownRij* keuzeGeleider_;
    DropdownRij* keuzeIsolatie_;
    DropdownRij* keuzeLegging_;
    DropdownRij* keuzeAders_;
    DropdownRij* keuzeGeleidersPerKring_;
    QLabel* tekstSingelTotaal_;
    SchakelaarRij* schakelForceer_;
    DropdownRij* keuzeDoorsnede_;
    GetalVeld* veldParallel_;
    QLabel* tekstParallelTotaal_;
    Abonnement customAbo_;
};

} // namespace veltrano
