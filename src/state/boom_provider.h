#pragma once

#include "berekening/boom_berekening.h"
#include "data/catalogus.h"
#include "klok.h"
#include "models/kabel_boom.h"
#include "reservekopie.h"
#include "voorkeur_opslag.h"
#include "waarneembaar.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace veltrano {

class AppLocalizations;

// An operation on the cable network that cannot be carried out; nothing was changed. what() is the
// message in Dutch; bericht() gives it in the language of the interface.
class BoomFout : public std::runtime_error {
public:
    enum class Soort {
        geenBoom,          // "Geen boom actief"
        ouderNietGevonden, // "Ouder niet gevonden"
        nodeNietGevonden,  // "Node {id} niet gevonden"
    };

    explicit BoomFout(Soort soort, std::string nodeId = {});

    Soort soort() const { return soort_; }
    std::string bericht(const AppLocalizations& t) const;

private:
    Soort soort_;
    std::string nodeId_;
};

// The one cable network of the application, shared by all profiles, with the section selected on
// the network screen. The network is written as JSON under "kabel_boom_v1" after every change
// (results are never written) and removed with it. Each change replaces the network and the
// selection, notifies, then saves; a failed save throws OpslagFout after the change has been made and
// notified. Sections are calculated with the catalogue the store is given.
//
// Lookups by id and by parent go through an index that follows every addition and removal of
// sections, so the queries and the recalculation do not scan the section list.
class BoomProvider final : public Waarneembaar {
public:
    static constexpr const char* sleutel = "kabel_boom_v1";

    BoomProvider(VoorkeurOpslag& opslag, const KabelCatalogus& catalogus, Klok klok = systeemTijd);

    // Reads the stored network. A text that cannot be read loads as no network; it is saved aside at
    // once. Always notifies.
    void laad();
    // Told when a stored text is set aside as unreadable.
    void meldApartGezet(ApartGezetMelder melder) { reserve_.zetMelder(std::move(melder)); }
    void maakNieuweBoom(std::string naam);
    void verwijderBoom();
    // Adds a section under the given parent (a root without one), selects it and returns its id.
    // Throws BoomFout "Geen boom actief" without a network and "Ouder niet gevonden" for a parent
    // that is not in the network.
    std::string voegNodeToe(std::string_view naam, std::optional<std::string> parentId = std::nullopt);
    // Deletes the section with all its descendants. Throws BoomFout without a network.
    void verwijderNode(const std::string& id);
    // Puts a network read from a file in the place of the current one (or of none): no section is
    // selected, none has a result, and their inputs leave source and upstream impedance to the network.
    void vervangBoom(KabelBoom boom);
    // Takes a network whose source settings were edited; every result is dropped.
    void updateBoomConfig(KabelBoom boom);
    // Saves the source dialog: the source and the limit on the voltage drop from the source. A new
    // source drops every result, as updateBoomConfig; the same source keeps them (no section's own
    // calculation depends on the limit), and nothing is written when nothing changed. Throws BoomFout
    // without a network.
    void updateBron(const BronConfig& bron, double maxSpanningsvalTotaalPct);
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
    // Ids of every section below the given one.
    std::unordered_set<std::string> alleNakomelingsIds(const std::string& id) const;
    // Where each section sits; follows every change of the network.
    const BoomIndex& index() const { return index_; }

    // Upstream loop impedance (mΩ) of a section with the results held now; nothing when there is
    // none. Throws BoomFout "Geen boom actief" without a network and "Node … niet gevonden" for an
    // unknown id.
    std::optional<double> upstreamMohm(const std::string& nodeId) const;
    // The section's stored input with the network's source applied; throws as upstreamMohm.
    Invoer invoerVoorNode(const std::string& nodeId) const;
    // The input to calculate the section with now: `invoer` (its stored input, or an edited copy of
    // it) with the network's source applied; nothing when the network gives the section no source
    // (its parent has no usable fault current), and then it is not calculated. Throws as upstreamMohm.
    std::optional<Invoer> teBerekenenInvoer(const std::string& nodeId, const Invoer& invoer) const;
    // Recalculates every section reachable from a root, parents before children, in one linear pass;
    // a section the network gives no source, and everything below it, is left without a result.
    // Only results change, and they are never written, so the network is written only when the
    // stored text is out of date (an earlier save failed).
    void herberekenAlles();

private:
    std::optional<std::size_t> positie(const std::string& id) const;
    std::size_t vereisPositie(const std::string& nodeId) const;
    void herindexeer();
    KabelBoom& vereisBoom();
    const KabelBoom& vereisBoom() const;
    void slaOp();

    VoorkeurOpslag& opslag_;
    const KabelCatalogus& catalogus_;
    Reservekopie reserve_;
    Klok klok_;
    std::optional<KabelBoom> boom_;
    std::optional<std::string> geselecteerdeNodeId_;
    BoomIndex index_;
    bool opgeslagen_ = true; // the stored text holds the current network
};

} // namespace veltrano
