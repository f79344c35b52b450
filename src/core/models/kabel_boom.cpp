/*
 * Copies, writes and reads a cable network as JSON. copyWith starts from a copy of the whole
 * network and replaces only the fields the change carries, so id and naam come through unchanged.
 * toJson writes id, naam, the source's keys at top level, the sections in order and the limit
 * last. fromJson reads them back, names the position of a failing section and checks the limit
 * against the bounds in the header.
 */
#include "models/kabel_boom.h"

namespace veltrano {

KabelBoom KabelBoom::copyWith(KabelBoomWijziging w) const {
    KabelBoom b = *this;
    if (w.bron) b.bron = *w.bron;
    // The sections are moved out of the change, which is taken by value, so the move empties only
    // that copy.
    if (w.nodes) b.nodes = std::move(*w.nodes);
    if (w.maxSpanningsvalTotaalPct) b.maxSpanningsvalTotaalPct = *w.maxSpanningsvalTotaalPct;
    return b;
}

Json KabelBoom::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["naam"] = naam;
    bron.schrijfJson(j);
    Json lijst = Json::array();
    for (const auto& n : nodes)
        lijst.push_back(n.toJson());
    j["nodes"] = std::move(lijst);
    j["maxSpanningsvalTotaalPct"] = json::reeel(maxSpanningsvalTotaalPct);
    return j;
}

KabelBoom KabelBoom::fromJson(const Json& j) {
    using namespace json;
    object(j, "the network");
    KabelBoom b;
    b.id = tekst(j, "id");
    b.naam = tekst(j, "naam");
    b.bron = BronConfig::leesJson(j);
    if (const Json* lijst = veld(j, "nodes")) {
        if (!lijst->is_array()) fout("nodes", "must be a list");
        b.nodes.reserve(lijst->size());
        for (std::size_t i = 0; i < lijst->size(); ++i) {
            try {
                // A failing section's message gains its position, such as element 2, so the reader
                // knows which of several sections is at fault.
                b.nodes.push_back(LeidingNode::fromJson((*lijst)[i]));
            } catch (const JsonLeesFout& e) {
                throw JsonLeesFout("in \"nodes\" element " + std::to_string(i) + ": " + e.what());
            }
        }
    }
    // A network stored without the key keeps the default of 5; a value outside 0.5 to 20 is
    // refused, not clamped.
    if (const auto grens = optioneelGetal(j, "maxSpanningsvalTotaalPct")) {
        if (*grens < kMinSpanningsvalTotaalPct || *grens > kMaxSpanningsvalTotaalPct)
            fout("maxSpanningsvalTotaalPct", "must be between 0.5 and 20");
        b.maxSpanningsvalTotaalPct = *grens;
    }
    return b;
}

} // namespace veltrano
