/*
 * Calculates a network of cable sections laid out as a tree. BoomIndex maps ids to positions and
 * parents to their children. The upstream functions derive the loop impedance feeding each
 * section: from the source's impedance for a root, from the parent's far-end single-phase fault
 * current otherwise. invoerMetBron puts that impedance and the network's earthing system into a
 * copy of a section's input. herberekenAlles walks the tree breadth-first, so each parent's result
 * exists before its children read it.
 */
#include "berekening/boom_berekening.h"

#include "berekening/ontwerper.h"
#include "util/grote_paginas.h"

#include <cmath>

namespace veltrano {

BoomIndex::BoomIndex(const std::vector<LeidingNode>& nodes) {
    // One slot per section avoids rehashing while ids and parent keys are added.
    eerste_.reserve(nodes.size());
    kinderen_.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        voegToe(nodes[i], i);
}

void BoomIndex::voegToe(const LeidingNode& node, std::size_t positie) {
    // emplace keeps the first position for an id, and a repeat is only recorded as a duplicate.
    // The repeat still lands among the children or roots below, so walkers compare positie(id)
    // with the position to skip it.
    if (!eerste_.emplace(node.id, positie).second) duplicaten_.push_back(positie);
    if (node.parentId) {
        // Children are keyed by the parent id as stored, even when no section holds that id; such
        // entries are never reached from a root.
        kinderen_[*node.parentId].push_back(positie);
    } else {
        wortels_.push_back(positie);
    }
}

std::optional<std::size_t> BoomIndex::positie(const std::string& id) const {
    auto it = eerste_.find(id);
    if (it == eerste_.end()) return std::nullopt;
    return it->second;
}

std::span<const std::size_t> BoomIndex::kinderen(const std::string& id) const {
    auto it = kinderen_.find(id);
    if (it == kinderen_.end()) return {};
    return it->second;
}

std::unordered_set<std::string> alleNakomelingsIds(const KabelBoom& boom, const BoomIndex& index,
                                                   const std::string& id) {
    std::unordered_set<std::string> uit;
    // Holds pointers to ids inside boom.nodes, which this function only reads, so they stay valid
    // for the whole walk.
    std::vector<const std::string*> werk{&id};
    while (!werk.empty()) {
        const std::string* ouder = werk.back();
        werk.pop_back();
        for (std::size_t k : index.kinderen(*ouder)) {
            const std::string& kind = boom.nodes[k].id;
            // Each id is followed once, so stored data with a cycle cannot make this run forever.
            if (uit.insert(kind).second) werk.push_back(&kind);
        }
    }
    return uit;
}

std::optional<double> upstreamVanBron(const BronConfig& bron, const Invoer& wortel) {
    const double z = bron.impedantieOhm(wortel.spanningV);
    // Example: a source impedance of 0.01 Ω gives 2 × 0.01 × 1000 = 20 mΩ for the two conductors
    // of the loop. A zero, negative or NaN impedance fails the test and gives nothing.
    if (z > 0) return 2 * z * 1000;
    return std::nullopt;
}

std::optional<double> upstreamVanOuder(const LeidingNode& ouder, const Resultaten* resultaten) {
    // The negated comparison also rejects a NaN current, so only a positive fault current gives a
    // value.
    if (!resultaten || !resultaten->ik1fEindA || !(*resultaten->ik1fEindA > 0)) return std::nullopt;
    // Example: 230 V over 1150 A is 0.2 Ω, returned as 200 mΩ.
    return ouder.invoer.faseSpanningV() / *resultaten->ik1fEindA * 1000;
}

std::optional<double> upstreamMohm(const KabelBoom& boom, const BoomIndex& index, std::size_t positie) {
    const LeidingNode& node = boom.nodes[positie];
    if (!node.parentId) return upstreamVanBron(boom.bron, node.invoer);
    const auto ouder = index.positie(*node.parentId);
    // A parent id that no section holds leaves the section without an upstream impedance.
    if (!ouder) return std::nullopt;
    const LeidingNode& o = boom.nodes[*ouder];
    return upstreamVanOuder(o, o.resultaten ? &*o.resultaten : nullptr);
}

Invoer invoerMetBron(const KabelBoom& boom, const Invoer& opgeslagen, std::optional<double> upstreamMohm) {
    InvoerWijziging w;
    w.bronimpedantieActief = true;
    // Only the earthing system is taken from the network's source; the rest of the section's own
    // bron is kept.
    w.bron = opgeslagen.bron.copyWith({.aardingsstelsel = boom.bron.aardingsstelsel});
    // Without an upstream value, the manual upstream field of the change is left unset.
    if (upstreamMohm) w.zUpstreamHandmatigMohm = upstreamMohm;
    return opgeslagen.copyWith(w);
}

Invoer invoerVoorNode(const KabelBoom& boom, const BoomIndex& index, std::size_t positie) {
    return invoerMetBron(boom, boom.nodes[positie].invoer, upstreamMohm(boom, index, positie));
}

std::optional<Invoer> teBerekenenInvoer(const KabelBoom& boom, const BoomIndex& index, std::size_t positie,
                                        const Invoer& invoer) {
    const auto upstream = upstreamMohm(boom, index, positie);
    if (!upstream) return std::nullopt;
    return invoerMetBron(boom, invoer, upstream);
}

std::vector<std::optional<NodeBerekening>> herberekenAlles(const KabelBoom& boom, const BoomIndex& index,
                                                           const KabelCatalogus& catalogus,
                                                           const std::vector<bool>& nietBerekenen) {
    const auto& nodes = boom.nodes;
    std::vector<std::optional<NodeBerekening>> uit;
    reserveerInGrotePaginas(uit, nodes.size());
    // One empty slot per section lets results be stored by position and leaves uncalculated
    // sections empty.
    uit.resize(nodes.size());

    // Breadth-first from the roots. Only the section that holds an id is followed, and each once, so
    // duplicates and cycles in stored data cannot repeat or prolong the pass.
    std::vector<std::size_t> rij(index.wortels().begin(), index.wortels().end());
    // The queue grows while it is walked by index, which stays valid when push_back reallocates.
    // No position is queued twice, so this reserve covers the whole pass.
    rij.reserve(nodes.size());
    for (std::size_t k = 0; k < rij.size(); ++k) {
        const std::size_t pos = rij[k];
        const LeidingNode& node = nodes[pos];
        // A duplicate is skipped, so its children are never queued through it.
        if (index.positie(node.id) != pos) continue;
        // A marked section stays empty, and its children are not queued.
        if (pos < nietBerekenen.size() && nietBerekenen[pos]) continue;
        std::optional<double> upstream;
        if (!node.parentId) {
            upstream = upstreamVanBron(boom.bron, node.invoer);
        } else {
            // Reached through its parent, which was calculated before it.
            const std::size_t ouder = *index.positie(*node.parentId);
            upstream = upstreamVanOuder(nodes[ouder], &uit[ouder]->resultaten);
        }
        // Only with a source from the network; nothing below it is reached then.
        if (!upstream) continue;
        // The children are queued only after this result is stored, so each of them reads its
        // parent's fault current.
        uit[pos] = NodeBerekening{
            upstream, KabelOntwerper(invoerMetBron(boom, node.invoer, upstream), catalogus).bereken()};
        for (std::size_t kind : index.kinderen(node.id))
            rij.push_back(kind);
    }
    return uit;
}

double ik3fBron(const KabelBoom& boom) {
    // Example: 0.01 Ω at 400 V gives 400 / (1.732 × 0.01) ≈ 23 094 A. The negated test also
    // returns 0 for a NaN impedance.
    const double zb = boom.bron.impedantieOhm(400);
    if (!(zb > 0)) return 0;
    return 400 / (std::sqrt(3.0) * zb);
}

} // namespace veltrano
