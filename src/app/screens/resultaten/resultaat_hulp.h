#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;

namespace veltrano {

// Small rules and building blocks shared by the cards of the results screen.
namespace resultaathulp {

// The pass or fail colour of a check, and of a margin by its sign.
const QColor& voldoetKleur(bool voldoet);
const QColor& margeKleur(double marge);

// A current in amperes with the given decimals: "32.0 A".
QString ampere(double waarde, int decimalen);

// A word-wrapped label in the given size and weight.
QLabel* maakLabel(const char* objectNaam, int pixels, int gewicht = QFont::Normal);

} // namespace resultaathulp
} // namespace veltrano
