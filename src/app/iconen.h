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

// The file buttons of every screen: an arrow down into the tray for what comes into the application,
// an arrow up out of it for what leaves.
inline const QString importeren = QStringLiteral("file_download");
inline const QString exporteren = QStringLiteral("file_upload");

} // namespace veltrano::iconen
