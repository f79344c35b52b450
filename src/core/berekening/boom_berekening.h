#pragma once

#include "data/catalogus.h"
#include "models/kabel_boom.h"
#include "models/resultaten.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace veltrano {

// Where each section of a network sits, so that lookups by id and by parent do not scan the list.
// Ids should be unique; when stored data repeats one, the first section with that id holds it and
// the later ones are duplicates: they are not part of the tree (never calculated, never a parent).
class BoomIndex {
public:
    BoomIndex() = default;
    explicit BoomIndex(const std::vector<LeidingNode>& nodes);

    // Adds the section that was appended at `positie`.
    void voegToe(const LeidingNode& node, std::size_t positie);

    // Position of the section holding the id.
    std::optional<std::size_t> positie(const std::string& id) const;
    bool bevat(const std::string& id) const { return eerste_.contains(id); }
    // Positions of the sections whose parent is the id, in network order (duplicates included).
    std::span<const std::size_t> kinderen(const std::string& id) const;
    // Positions of the sections without a parent, in network order.
    const std::vector<std::size_t>& wortels() const { return wortels_; }
    // Positions of the sections whose id an earlier section already holds, ascending.
    const std::vector<std::size_t>& duplicaten() const { return duplicaten_; }

private:
    std::unordered_map<std::string, std::size_t> eerste_;
    std::unordered_map<std::string, std::vector<std::size_t>> kinderen_;
    std::vector<std::size_t> wortels_;
    std::vector<std::size_t> duplicaten_;
};

// Ids of every section below the given one, at any depth; the section itself only when stored data
// holds a cycle through it.
std::unordered_set<std::string> alleNakomelingsIds(const KabelBoom& boom, const BoomIndex& index,
                                                   const std::string& id);

// Upstream loop impedance (mΩ) of a root: transformer and grid at the root's own voltage, counted for
// both conductors of the loop; nothing without a positive source impedance.
std::optional<double> upstreamVanBron(const BronConfig& bron, const Invoer& wortel);

// Upstream loop impedance (mΩ) of a section fed by `ouder` with the given result: the parent's
// phase-to-earth voltage over its single-phase fault current at its far end, which is the whole loop
// impedance there; nothing while the parent has no positive fault current.
std::optional<double> upstreamVanOuder(const LeidingNode& ouder, const Resultaten* resultaten);

// Upstream loop impedance (mΩ) of the section at `positie` with the results the network holds now:
// from the source for a root, from the parent otherwise; nothing when the parent is not in the
// network or has no usable fault current.
std::optional<double> upstreamMohm(const KabelBoom& boom, const BoomIndex& index, std::size_t positie);

// A section's input with the network's source applied: source impedance on, the network's earthing
// system, and the upstream impedance when there is one.
Invoer invoerMetBron(const KabelBoom& boom, const Invoer& opgeslagen, std::optional<double> upstreamMohm);

// The stored input of the section at `positie` with the network's source as it is now; without an
// upstream impedance when the network gives none.
Invoer invoerVoorNode(const KabelBoom& boom, const BoomIndex& index, std::size_t positie);

// The input to calculate the section at `positie` with now: `invoer` (its stored input, or an edited
// copy of it) with the network's source applied. Nothing when the network gives the section no source
// (its parent has no usable fault current, or the transformer has no impedance): a section is never
// calculated with the source fields of its own input, which the network does not show.
std::optional<Invoer> teBerekenenInvoer(const KabelBoom& boom, const BoomIndex& index, std::size_t positie,
                                        const Invoer& invoer);

// One section as calculated by herberekenAlles.
struct NodeBerekening {
    std::optional<double> upstreamMohm;
    Resultaten resultaten;
};

// Recalculates every section reachable from a root, parents before children, siblings in network
// order, in one linear pass. A section that is not calculated has nothing at its position: the network
// gives it no source (see teBerekenenInvoer), or it is not reached (a section above it was not
// calculated, its parent is missing, it is a duplicate, or it hangs in a cycle). A section whose
// position is marked in `nietBerekenen` (one that could not be read whole) is not calculated either.
std::vector<std::optional<NodeBerekening>> herberekenAlles(const KabelBoom& boom, const BoomIndex& index,
                                                           const KabelCatalogus& catalogus,
                                                           const std::vector<bool>& nietBerekenen = {});

// Three-phase fault current at the source (A), always at 400 V; 0 without source impedance.
double ik3fBron(const KabelBoom& boom);

} // namespace veltrano
