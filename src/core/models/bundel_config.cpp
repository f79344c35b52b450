/*
 * Converts a cable bundle to and from a three-key JSON object; when reading, all three keys are
 * required.
 */
#include "models/bundel_config.h"

namespace veltrano {

Json BundelConfig::toJson() const {
    Json j = Json::object();
    j["nHorizontaal"] = nHorizontaal;
    j["nVerticaal"] = nVerticaal;
    j["hartOpHartMm"] = json::reeel(hartOpHartMm);
    return j;
}

BundelConfig BundelConfig::fromJson(const Json& j) {
    // Checks that the value is an object before any key is read from it.
    json::object(j, "\"bundel\"");
    BundelConfig b;
    b.nHorizontaal = json::geheel(j, "nHorizontaal");
    b.nVerticaal = json::geheel(j, "nVerticaal");
    b.hartOpHartMm = json::getal(j, "hartOpHartMm");
    return b;
}

} // namespace veltrano
