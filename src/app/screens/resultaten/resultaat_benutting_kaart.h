#pragma once

#include "screens/resultaten/resultaat_kaart.h"

#include <array>

class QLabel;

namespace veltrano {

class BenuttingBalk;
class WoordLabel;

// How close the cable is to each limit, at a glance: the check that set its cross-section, then one
// bar per check that applies with the share of its limit in use, in the check's colours. Shown for a
// result with a cable.
class BenuttingKaart final : public ResultaatKaart {
public:
    BenuttingKaart();

private:
    void teken(const AppLocalizations& t, const Invoer& invoer, const Resultaten& resultaat) override;

    // One check: its name and share on a line, the bar under them.
    struct Regel {
        QWidget* vak;
        WoordLabel* naam;
        QLabel* procent;
        BenuttingBalk* balk;
    };

    SectieCard* sectie_;
    QLabel* maatgevendLabel_;
    WoordLabel* maatgevend_;
    std::array<Regel, 5> regels_;
};

} // namespace veltrano
