/*
 * Shared helpers for the result cards: verdict colours, ampere texts and word-wrapped labels.
 */
#include "screens/resultaten/resultaat_hulp.h"

#include "thema.h"
#include "weergave.h"

#include <QLabel>

namespace veltrano::resultaathulp {

const QColor& voldoetKleur(bool voldoet) {
    return voldoet ? thema::kleur::voldoet : thema::kleur::faalt;
}

// A margin of zero counts as passing: 0.0 gives the pass colour and -0.1 gives the fail colour.
const QColor& margeKleur(double marge) {
    return voldoetKleur(marge >= 0);
}

QString ampere(double waarde, int decimalen) {
    return weergave::getal(waarde, decimalen) + QStringLiteral(" A");
}

QLabel* maakLabel(const char* objectNaam, int pixels, int gewicht) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(objectNaam));
    label->setFont(thema::font(pixels, gewicht));
    label->setWordWrap(true);
    return label;
}

} // namespace veltrano::resultaathulp
