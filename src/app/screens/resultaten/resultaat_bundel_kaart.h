#pragma once

#include "screens/resultaten/resultaat_kaart.h"

#include <array>

class QLabel;

namespace veltrano {

// The positions of a bundle compared, shown when the input has a bundle: the factor, the capacity,
// the margin and the conductor temperature at the centre (the warmest) and at a corner (the coolest).
class BundelPositiesKaart final : public ResultaatKaart {
public:
    BundelPositiesKaart();

private:
    bool geldtVoor(const Invoer& invoer, const Resultaten& resultaat) const override;
    void teken(const AppLocalizations& t, const Invoer& invoer, const Resultaten& resultaat) override;

    SectieCard* sectie_;
    // The header texts, then per row its label, centre and corner value.
    std::array<QLabel*, 2> kop_{};
    std::array<std::array<QLabel*, 3>, 4> rijen_{};
    QLabel* gelijkwaardig_;
    QLabel* indicatief_;
};

} // namespace veltrano
