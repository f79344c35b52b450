#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace veltrano::iconen {

// Loads the embedded Material Icons font; safe to call more than once. False when it is absent.
bool laadFont();
bool fontBeschikbaar();

// An icon from the Material Icons font by its ligature name ("bolt", "cable", "calculate", ...), in the
// given colour; a plain drawn fallback when the font is absent.
QIcon icoon(const QString& naam, const QColor& kleur);
QIcon icoon(const QString& naam);

} // namespace veltrano::iconen
