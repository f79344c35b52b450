#include "models/kabel_boom.h"

#include "data/transformatoren.h"

#include <cmath>

namespace veltrano {

KabelBoom KabelBoom::copyWith(KabelBoomWijziging w) const {
    KabelBoom b = *this;
    if (w.transformatorHandmatig) b.transformatorHandmatig = *w.transformatorHandmatig;
    if (w.transformatorKva) b.transformatorKva = *w.transformatorKva;
    if (w.transformatorUccPct) b.transformatorUccPct = *w.transformatorUccPct;
    if (w.aardingsstelsel) b.aardingsstelsel = *w.aardingsstelsel;
    if (w.skNetOneindig) b.skNetOneindig = *w.skNetOneindig;
    if (w.skNetMva) b.skNetMva = *w.skNetMva;
    if (w.nodes) b.nodes = std::move(*w.nodes);
    return b;
}

double KabelBoom::bronImpedantieOhm(double spanningV) const {
    return transformatorNetImpedantieOhm(spanningV, transformatorKva, transformatorUccPct, skNetOneindig,
                                         skNetMva);
}

double KabelBoom::ik3fBron() const {
    double zb = bronImpedantieOhm(400);
    if (!(zb > 0)) return 0;
    return 400 / (std::sqrt(3.0) * zb);
}

Json KabelBoom::toJson() const {
    using json::reeel;
    Json j = Json::object();
    j["id"] = id;
    j["naam"] = naam;
    j["transformatorHandmatig"] = transformatorHandmatig;
    j["transformatorKva"] = reeel(transformatorKva);
    j["transformatorUccPct"] = reeel(transformatorUccPct);
    j["aardingsstelsel"] = identifier(aardingsstelsel);
    j["skNetOneindig"] = skNetOneindig;
    j["skNetMva"] = reeel(skNetMva);
    Json lijst = Json::array();
    for (const auto& n : nodes)
        lijst.push_back(n.toJson());
    j["nodes"] = std::move(lijst);
    return j;
}

KabelBoom KabelBoom::fromJson(const Json& j) {
    using namespace json;
    object(j, "the network");
    KabelBoom b;
    b.id = tekst(j, "id");
    b.naam = tekst(j, "naam");
    b.transformatorHandmatig = optioneleWaarheid(j, "transformatorHandmatig").value_or(false);
    b.transformatorKva = optioneelGetal(j, "transformatorKva").value_or(250);
    b.transformatorUccPct = optioneelGetal(j, "transformatorUccPct").value_or(4);
    b.aardingsstelsel = optioneleEnum<Aardingsstelsel>(j, "aardingsstelsel").value_or(Aardingsstelsel::tnS);
    b.skNetOneindig = optioneleWaarheid(j, "skNetOneindig").value_or(true);
    b.skNetMva = optioneelGetal(j, "skNetMva").value_or(100);
    if (const Json* lijst = veld(j, "nodes")) {
        if (!lijst->is_array()) fout("nodes", "must be a list");
        b.nodes.reserve(lijst->size());
        for (std::size_t i = 0; i < lijst->size(); ++i) {
            try {
                b.nodes.push_back(LeidingNode::fromJson((*lijst)[i]));
            } catch (const JsonLeesFout& e) {
                throw JsonLeesFout("in \"nodes\" element " + std::to_string(i) + ": " + e.what());
            }
        }
    }
    return b;
}

} // namespace veltrano
