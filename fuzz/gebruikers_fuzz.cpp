// The stored profiles: the list loads what it can read, and each profile read, written and read
// again is the same.

#include "fuzz_hulp.h"
#include "gebruikers_provider.h"
#include "models/gebruiker.h"
#include "projecten_provider.h"
#include "voorkeur_opslag.h"

using namespace veltrano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    GeheugenOpslag opslag;
    opslag.schrijf(GebruikersProvider::sleutelGebruikers, std::string(fuzz::tekst(data, grootte)));
    ProjectenProvider projecten(opslag);
    GebruikersProvider gebruikers(opslag, projecten);
    gebruikers.laad();
    for (const Gebruiker& g : gebruikers.gebruikers())
        fuzz::heenEnWeer(g, [](const Json& w) { return Gebruiker::fromJson(w); });
    return 0;
}
