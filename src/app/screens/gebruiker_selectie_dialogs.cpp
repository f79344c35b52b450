/*
 * Small wrappers that ask about user profiles through the shared dialogs. They open a name dialog
 * or a delete confirmation, run it modally, and turn the outcome into a name or a yes/no answer.
 */
#include "screens/gebruiker_selectie_dialogs.h"

#include "widgets/dialogen.h"

#include <QPushButton>

namespace veltrano {

// The profile dialogs keep the ordinary arrow over their confirm button.

std::optional<QString> vraagProfielNaam(QWidget* ouder, const QString& titel, const QString& label,
                                        const QString& begin, const QString& annuleren,
                                        const QString& bevestigen, const QString& teLang) {
    NaamDialoog dialoog(ouder, Hoofdletters::woordbegin, titel, label, begin, annuleren, bevestigen, teLang);
    dialoog.knopBevestigen()->unsetCursor();
    // exec blocks until the dialog closes; any outcome other than Accepted, such as Cancel or
    // closing the window, yields no name.
    if (dialoog.exec() != QDialog::Accepted) return std::nullopt;
    return dialoog.naam();
}

bool vraagProfielVerwijderen(QWidget* ouder, const QString& titel, const QString& vraag,
                             const QString& annuleren, const QString& verwijderen) {
    BevestigDialoog dialoog(ouder, titel, vraag, annuleren, verwijderen, BevestigDialoog::Soort::verwijderen);
    dialoog.setObjectName(QStringLiteral("verwijderDialoog"));
    dialoog.knopBevestigen()->unsetCursor();
    // Any way of closing the dialog other than confirming counts as no.
    return dialoog.exec() == QDialog::Accepted;
}

} // namespace veltrano
