#pragma once

#include "boom_provider.h"
#include "custom_catalogus_provider.h"
#include "gebruikers_provider.h"
#include "language_provider.h"
#include "projecten_provider.h"
#include "voorkeur_opslag.h"

#include <memory>

namespace veltrano {

// The five long-lived stores of the application over one preference store, created in this order:
// custom cables, language ("nl"), projects, profiles (given the projects), cable network.
struct Voorzieningen {
    explicit Voorzieningen(std::unique_ptr<VoorkeurOpslag> eigenOpslag);

    // Runs the four loads (custom cables, language, profiles with the active profile's projects,
    // cable network); all have completed when it returns. A failed read throws OpslagFout.
    void laadAlles();

    // What the stores set aside as unreadable, until the window tells the user. Declared before the
    // stores, which report into it.
    ApartGezetMeldingen apartGezet;
    std::unique_ptr<VoorkeurOpslag> opslag;
    CustomCatalogusProvider custom;
    LanguageProvider taal;
    ProjectenProvider projecten;
    GebruikersProvider gebruikers;
    BoomProvider boom;
};

} // namespace veltrano
