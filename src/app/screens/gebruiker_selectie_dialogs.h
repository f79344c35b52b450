#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace veltrano {

// Asks for a profile's name in the shared name dialog, capitalising the first letter of each word as
// it is typed, and refusing a name too long with `teLang`. Enter confirms. Returns the text as typed,
// or nothing when cancelled.
std::optional<QString> vraagProfielNaam(QWidget* ouder, const QString& titel, const QString& label,
                                        const QString& begin, const QString& annuleren,
                                        const QString& bevestigen, const QString& teLang);

// Asks whether a profile may be deleted; true only for the delete button.
bool vraagProfielVerwijderen(QWidget* ouder, const QString& titel, const QString& vraag,
                             const QString& annuleren, const QString& verwijderen);

} // namespace veltrano
