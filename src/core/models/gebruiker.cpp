/*
 * Copies a profile under a new name and converts it to and from JSON with the keys id, naam and
 * aangemaakt, writing the creation time as ISO text.
 */
#include "models/gebruiker.h"

namespace veltrano {

Gebruiker Gebruiker::copyWith(std::string nieuweNaam) const {
    Gebruiker g = *this;
    g.naam = std::move(nieuweNaam);
    return g;
}

Json Gebruiker::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["naam"] = naam;
    j["aangemaakt"] = isoTekst(aangemaakt);
    return j;
}

Gebruiker Gebruiker::fromJson(const Json& j) {
    using namespace json;
    object(j, "a profile");
    Gebruiker g;
    g.id = tekst(j, "id");
    g.naam = tekst(j, "naam");
    g.aangemaakt = datumTijd(j, "aangemaakt");
    return g;
}

} // namespace veltrano
