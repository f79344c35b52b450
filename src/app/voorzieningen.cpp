#include "voorzieningen.h"

namespace veltrano {

Voorzieningen::Voorzieningen(std::unique_ptr<VoorkeurOpslag> eigenOpslag)
    : opslag(std::move(eigenOpslag)), custom(*opslag), taal(*opslag), projecten(*opslag),
      gebruikers(*opslag, projecten), boom(*opslag, custom.catalogus()) {
    custom.meldApartGezet(apartGezet.melder());
    projecten.meldApartGezet(apartGezet.melder());
    gebruikers.meldApartGezet(apartGezet.melder());
    boom.meldApartGezet(apartGezet.melder());
}

void Voorzieningen::laadAlles() {
    // The loads share nothing but the projects store, which only the profiles load fills; each has
    // finished when its call returns.
    custom.laad();
    taal.laad();
    gebruikers.laad();
    boom.laad();
}

} // namespace veltrano
