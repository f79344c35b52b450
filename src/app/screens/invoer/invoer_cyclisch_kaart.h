#pragma once

#include "screens/invoer/invoer_kaart.h"

#include <array>
#include <vector>

class QLabel;
class QLineEdit;

namespace veltrano {

class DropdownRij;
class GetalVeld;
class SectieCard;

// Cyclic load of buried cables, shown while the input holds a load profile: the preset, the 24 hourly
// values, and the circuits of the group.
class CyclischKaart final : public InvoerKaart {
public:
    explicit CyclischKaart(Verbinding verbinding);

private:
    void teken(const Invoer& invoer, const AppLocalizations& t) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void toonUurVeld(int uur, bool ookMetFocus);
    // Stores a fresh copy of a preset profile.
    void setProfiel(const std::vector<double>& profiel);
    void wijzigUur(int uur, const QString& tekst);
    // The profile the grid shows: the input's, or the day-night profile while it has none.
    const std::vector<double>& getoondProfiel() const;

    SectieCard* sectie_;
    DropdownRij* keuzeProfiel_;
    QLabel* tekstPerUur_;
    std::array<QLineEdit*, 24> uurVelden_{};
    GetalVeld* veldKringen_;
    DropdownRij* keuzeLigging_;
    GetalVeld* veldHartOpHartKringen_;
    QLabel* hintHartOpHartKringen_;
};

} // namespace veltrano
