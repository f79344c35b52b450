#pragma once

#include "klok.h"
#include "l10n/app_localizations.h"

#include <functional>

class QWidget;

namespace veltrano {

class BerekeningProvider;
class BoomProvider;
class CustomCatalogusProvider;
class GebruikersProvider;
class LanguageProvider;
class ProjectenProvider;
class MeldingBalk;
class Navigator;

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

    // The interface texts of the current language.
    AppLocalizations t() const;
    bool isNL() const;

    // Runs a store operation. When its write fails, the change has still been made in memory; the
    // user is told in the message bar.
    void metOpslag(const std::function<void()>& actie) const;
};

} // namespace veltrano
