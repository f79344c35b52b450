/*
 * Returns the application frame's messages in Dutch when the object was built with isNL true, and
 * in English otherwise; the two failure texts take a detail supplied by the caller.
 */
#include "app_teksten.h"

namespace veltrano {

QString AppTeksten::alGeopendTitel() const {
    return isNL_ ? QStringLiteral("Veltrano is al geopend") : QStringLiteral("Veltrano is already open");
}

QString AppTeksten::alGeopend() const {
    return isNL_ ? QStringLiteral("Veltrano is al geopend met dezelfde gegevens. Ga verder in dat venster; "
                                  "dit venster sluit zonder iets te wijzigen.")
                 : QStringLiteral("Veltrano is already open with the same data. Continue in that window; "
                                  "this one closes without changing anything.");
}

QString AppTeksten::startMisluktTitel() const {
    return isNL_ ? QStringLiteral("Gegevens niet beschikbaar") : QStringLiteral("Data not available");
}

// The detail follows after a blank line: the opening sentence, an empty line, then the reason.
QString AppTeksten::startMislukt(const QString& detail) const {
    return (isNL_ ? QStringLiteral("Veltrano kan zijn gegevens niet openen.\n\n%1")
                  : QStringLiteral("Veltrano cannot open its data.\n\n%1"))
        .arg(detail);
}

// Here the detail follows on the same line after a colon.
QString AppTeksten::opslaanMislukt(const QString& detail) const {
    return (isNL_ ? QStringLiteral("Opslaan mislukt: %1") : QStringLiteral("Saving failed: %1")).arg(detail);
}

} // namespace veltrano
