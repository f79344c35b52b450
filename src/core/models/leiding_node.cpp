/*
 * Copies, writes and reads one cable section. toJson writes id, naam, parentId (null for a root)
 * and the input, and leaves the result out. fromJson demands the parentId key even when it is
 * null, so a missing key is refused and not taken for a root. It prefixes errors in the input with
 * "in invoer".
 */
#include "models/leiding_node.h"

namespace veltrano {

LeidingNode LeidingNode::copyWith(LeidingNodeWijziging w) const {
    LeidingNode n = *this;
    if (w.invoer) n.invoer = std::move(*w.invoer);
    // clearResultaten wins over a given result; with neither, the copy keeps the old result.
    if (w.clearResultaten) {
        n.resultaten.reset();
    } else if (w.resultaten) {
        n.resultaten = std::move(w.resultaten);
    }
    return n;
}

Json LeidingNode::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["naam"] = naam;
    j["parentId"] = parentId ? Json(*parentId) : Json(nullptr);
    j["invoer"] = invoer.toJson();
    return j;
}

LeidingNode LeidingNode::fromJson(const Json& j) {
    using namespace json;
    object(j, "a section");
    LeidingNode n;
    n.id = tekst(j, "id");
    n.naam = tekst(j, "naam");
    if (!j.contains("parentId")) fout("parentId", "is missing");
    n.parentId = optioneleTekst(j, "parentId");
    const Json* invoer = veld(j, "invoer");
    if (!invoer || !invoer->is_object()) fout("invoer", "must be an object");
    try {
        n.invoer = Invoer::fromJson(*invoer);
    } catch (const JsonLeesFout& e) {
        throw JsonLeesFout(std::string("in \"invoer\": ") + e.what());
    }
    return n;
}

} // namespace veltrano
