#pragma once

#include "klok.h"
#include "l10n/app_localizations.h"

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace veltrano {

namespace bestand {
enum class Richting;
} // namespace bestand

class BerekeningProvider;
class BoomProvider;
class CustomCatalogusProvider;
class GebruikersProvider;
class LanguageProvider;
class ProjectenProvider;
class MeldingBalk;
class Navigator;
class VoorkeurOpslag;

// What every screen borrows from the application root: the stores, the calculation state, the
// navigation stack and the message bar.
struct Omgeving {
    CustomCatalogusProvider& custom;
    LanguageProvider& taal;
    ProjectenProvider& projecten;
    GebruikersProvider& gebruikers;
    BoomProvider& boom;
    BerekeningProvider& berekening;
    Navigator& navigator;
    MeldingBalk& melding;
    // The clock for dates shown and printed; tests set their own.
    Klok klok = systeemTijd;
    // For tests, beside the clock: answers in place of the platform's dialogs, which an empty function
    // leaves in use. The file dialog's replacement gets the direction and the path the dialog would
    // propose (the folder and, when saving, the proposed name) and returns the chosen path, or empty
    // for a cancel; the print dialog's gets the printer (to point it at a file, for instance) and
    // returns whether to print.
    std::function<QString(bestand::Richting, const QString& voorstel)> bestandKeuze;
    std::function<bool(QPrinter&)> printerKeuze;
    // The preference store under the stores, for small settings of the screens (the folder of the
    // last file dialog); may be absent in tests.
    VoorkeurOpslag* opslag = nullptr;

    // The interface texts of the current language.
    AppLocalizations t() const;

    // The one way from a slot into the stores and the core: runs `actie` and catches whatever it
    // throws, so that no error unwinds through the event loop. The user is told in the message bar:
    // a failed write (the change itself has been made in memory), a network step that cannot be
    // carried out, unreadable data, or any other error. Returns true when `actie` ran to its end.
    bool veilig(const std::function<void()>& actie) const;
};

} // namespace veltrano
