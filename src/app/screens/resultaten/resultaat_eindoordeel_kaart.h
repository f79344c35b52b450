#pragma once

#include "screens/resultaten/resultaat_kaart.h"

class QLabel;

namespace veltrano {

class GevuldVlak;

// The verdict on a surface in the pass or fail colour: an icon, the verdict, the chosen cable and,
// for cables in parallel, the current per cable. Shown for every result.
class EindoordeelKaart final : public ResultaatKaart {
public:
    EindoordeelKaart();

private:
    bool geldtVoor(const Invoer& invoer, const Resultaten& resultaat) const override;
    void teken(const AppLocalizations& t, const Invoer& invoer, const Resultaten& resultaat) override;

    GevuldVlak* vlak_;
    QLabel* icoon_;
    QLabel* titel_;
    QLabel* kabel_;
    QLabel* perKabel_;
};

} // namespace veltrano
