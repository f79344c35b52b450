/*
 * Builds the list entry of a network from the network itself, and writes and reads that entry as
 * JSON.
 */
#include "models/kabelnet_overzicht.h"

namespace veltrano {

KabelnetOverzicht KabelnetOverzicht::van(const KabelBoom& boom) {
    // The number of sections is narrowed to int.
    return {boom.id, boom.naam, boom.bron, static_cast<int>(boom.nodes.size())};
}

Json KabelnetOverzicht::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["naam"] = naam;
    bron.schrijfJson(j);
    j["leidingen"] = leidingen;
    return j;
}

KabelnetOverzicht KabelnetOverzicht::fromJson(const Json& j) {
    using namespace json;
    object(j, "the network overview");
    KabelnetOverzicht o;
    o.id = tekst(j, "id");
    o.naam = tekst(j, "naam");
    o.bron = BronConfig::leesJson(j);
    // An entry stored without leidingen reads as zero sections.
    o.leidingen = optioneelGeheel(j, "leidingen").value_or(0);
    return o;
}

} // namespace veltrano
