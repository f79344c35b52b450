#pragma once

#include "klok.h"
#include "models/kabel_boom.h"
#include "reservekopie.h"
#include "voorkeur_opslag.h"
#include "waarneembaar.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace veltrano {

// An operation on the cable network that cannot be carried out; nothing was changed. The message is
// shown to the user as it is.
class BoomFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one cable network of the application, shared by all profiles, with the section selected on
// the network screen. The network is written as JSON under "kabel_boom_v1" after every change
// (results are never written) and removed with it. Each change replaces the network and the
// selection, notifies, then saves; a failed save throws OpslagFout after the change has been made and
// notified.
//
// Lookups by id and by parent go through an index that follows every addition and removal of
// sections, so the queries and the recalculation do not scan the section list: a recalculation is
// linear in the number of sections.
class BoomProvider final : public Waarneembaar {
public:
    static constexpr const char* sleutel = "kabel_boom_v1";

    explicit BoomProvider(VoorkeurOpslag& opslag, Klok klok = systeemTijd);

    // Reads the stored network. A text that cannot be read loads as no network; it is saved aside
    // before the first save overwrites or removes it. Always notifies.
    void laad();
    void maakNieuweBoom(std::string naam);
    void verwijderBoom();
    // Adds a section under the given parent (a root without one), selects it and returns its id.
    // Throws BoomFout "Geen boom actief" without a network and "Ouder niet gevonden" for a parent
    // that is not in the network.
    std::string voegNodeToe(std::string_view naam, std::optional<std::string> parentId = std::nullopt);
    // Deletes the section with all its descendants. Throws BoomFout without a network.
    void verwijderNode(const std::string& id);
    // Takes a network whose source settings were edited; every result is dropped.
    void updateBoomConfig(KabelBoom boom);
    // Stores a section's edited input (without source and upstream impedance) and its new result, and
    // drops the results of everything downstream of it. Unknown ids do nothing.
    void opslaanNodeResultaten(const std::string& nodeId, const Invoer& invoer, Resultaten resultaten);

    const std::optional<KabelBoom>& boom() const { return boom_; }
    const std::optional<std::string>& geselecteerdeNodeId() const { return geselecteerdeNodeId_; }
    // Notifies only when the value changes; never saved.
    void setGeselecteerdeNodeId(std::optional<std::string> id);

    // Queries; the pointers are valid until the network changes.
    const LeidingNode* nodeById(const std::string& id) const;
    std::vector<const LeidingNode*> childrenVan(const std::string& id) const;
    std::vector<const LeidingNode*> rootNodes() const;
    int _nodeIdx(const std::string& id) const;
    std::unordered_set<std::string> _alleNakomelingsIds(const std::string& id) const;

    // Upstream loop impedance (mΩ) of a section: from transformer and grid for a root, from the
    // parent's fault current at its far end otherwise; nothing when there is none. Throws BoomFout
    // "Node … niet gevonden" or "Ouder niet gevonden" for an inconsistent list, and "Geen boom
    // actief" without a network.
    std::optional<double> _upstreamMohmFromList(const std::string& nodeId,
                                                const std::vector<LeidingNode>& nodes) const;
    std::optional<double> _upstreamMohm(const std::string& nodeId) const;
    // The section's stored input with the network's source applied.
    Invoer invoerVoorNode(const std::string& nodeId) const;
    // Recalculates every section, parents before children, in one linear pass. A failed lookup
    // throws BoomFout and changes nothing. Only results change, and they are never written, so the
    // network is written only when the stored text is out of date (an earlier save failed).
    void herberekenAlles();

private:
    struct Index {
        std::unordered_map<std::string, std::size_t> eerste;                // id -> first position
        std::unordered_map<std::string, std::vector<std::size_t>> kinderen; // parent id -> positions
        std::vector<std::size_t> wortels;
        void voegToe(const LeidingNode& node, std::size_t positie);
    };

    void herindexeer();
    const std::vector<std::size_t>* kinderenVan(const std::string& id) const;
    KabelBoom& vereisBoom();
    const KabelBoom& vereisBoom() const;
    void slaOp();

    VoorkeurOpslag& opslag_;
    Reservekopie reserve_;
    Klok klok_;
    std::optional<KabelBoom> boom_;
    std::optional<std::string> geselecteerdeNodeId_;
    Index index_;
    bool opgeslagen_ = true; // the stored text holds the current network
};

} // namespace veltrano
