/*
 * Builds the name in one pass that collapses white space and replaces refused characters, then
 * caps its length, and only then trims blanks and dots from both ends.
 */
#include "widgets/bestandsnaam.h"

namespace veltrano::bestand {

namespace {

// Far below the 255 bytes most file systems allow, leaving room for a date and an extension.
constexpr int kLangsteNaam = 120;

bool geweigerd(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c);
}

bool randTeken(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('.');
}

} // namespace

QString veiligeNaam(const QString& naam) {
    QString uit;
    uit.reserve(naam.size());
    for (QChar c : naam) {
        if (c.isSpace()) {
            if (!uit.endsWith(QLatin1Char(' '))) uit += QLatin1Char(' ');
        } else {
            uit += geweigerd(c) ? QLatin1Char('-') : c;
        }
    }
    if (uit.size() > kLangsteNaam) {
        int lengte = kLangsteNaam;
        // The cut must not split a surrogate pair: when the 120th unit starts one, only 119 are
        // kept.
        if (uit[lengte - 1].isHighSurrogate()) --lengte;
        uit.truncate(lengte);
    }
    // Trimming after the cut also removes a blank or dot that the cut left at the end.
    while (!uit.isEmpty() && randTeken(uit.front()))
        uit.remove(0, 1);
    while (!uit.isEmpty() && randTeken(uit.back()))
        uit.chop(1);
    return uit;
}

} // namespace veltrano::bestand
