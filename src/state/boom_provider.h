#pragma once

#include "berekening/boom_berekening.h"
#include "data/catalogus.h"
#include "klok.h"
#include "models/kabel_boom.h"
#include "models/kabelnet_overzicht.h"
#include "reservekopie.h"
#include "voorkeur_opslag.h"
#include "waarneembaar.h"

#include <map>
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
        onleesbaar,        // a stored network that cannot be read (it has been saved aside)
    };

    explicit BoomFout(Soort soort, std::string nodeId = {});

    Soort soort() const { return soort_; }
    std::string bericht(const AppLocalizations& t) const;

private:
    Soort soort_;
    std::string nodeId_;
};

// The cable networks of the application, shared by all profiles, and the one open on the network
// screen with its selected section. Each network is written as JSON under a key of its own
// (sleutelVoor) after every change of it (results are never written), beside the list of networks
// (lijstSleutel: an overview of each, newest first), which is written when what it shows of a network
// changes. Networks are read when first opened; the selection is kept per network while the
// application runs. Each change replaces the open network and its selection, notifies, then saves; a
// failed save throws OpslagFout after the change has been made and notified. Sections are calculated
// with the catalogue the store is given.
//
// Lookups by id and by parent go through an index that follows every addition and removal of
// sections, so the queries and the recalculation do not scan the section list.
class BoomProvider final : public Waarneembaar {
public:
    // Where an earlier version kept its one network; moved into the list at the first start.
    static constexpr const char* oudeSleutel = "kabel_boom_v1";
    static constexpr const char* lijstSleutel = "kabelnetten_v1";
    static std::string sleutelVoor(std::string_view id) { return "kabelnet_v1_" + std::string(id); }

    BoomProvider(VoorkeurOpslag& opslag, const KabelCatalogus& catalogus, Klok klok = systeemTijd);

    // Reads the list of networks; none is open. A network stored by an earlier version is moved into
    // the list first (an unreadable one is saved aside and left out). Always notifies.
    void laad();
    // Told when a stored text is set aside as unreadable.
    void meldApartGezet(ApartGezetMelder melder) { reserve_.zetMelder(std::move(melder)); }

    // The networks, newest first.
    const std::vector<KabelnetOverzicht>& netten() const { return netten_; }
    // Opens a network of the list, read now when it has not been: it becomes boom(), with the
    // selection it had. Throws BoomFout for an id not in the list, and for a network that cannot be
    // read (saved aside; nothing changes).
    void open(const std::string& id);
    // Closes the open network; it stays in the list, its results and selection kept in memory.
    void sluit();
    // A network of the list as stored (or as open), for export; throws as open.
    const KabelBoom& net(const std::string& id);

    // Adds a new network at the front of the list and opens it.
    void maakNieuweBoom(std::string naam);
    // Deletes the open network.
    void verwijderBoom();
    // Deletes a network of the list, open or not. Unknown ids do nothing.
    void verwijderNet(const std::string& id);
    // Adds a network read from a file at the front of the list, under a new id when its id is taken,
    // and returns its id; it is not opened. No section has a result, and their inputs leave source
    // and upstream impedance to the network.
    std::string importeerBoom(KabelBoom boom);

    // Adds a section under the given parent (a root without one), selects it and returns its id.
    // Throws BoomFout "Geen boom actief" without a network and "Ouder niet gevonden" for a parent
    // that is not in the network.
    std::string voegNodeToe(std::string_view naam, std::optional<std::string> parentId = std::nullopt);
    // Deletes the section with all its descendants. Throws BoomFout without a network.
    void verwijderNode(const std::string& id);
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

    // The open network, if any.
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
    // A network read before and not open now, with the selection it had.
    struct Gelezen {
        KabelBoom boom;
        std::optional<std::string> selectie;
    };

    void verhuisOudeBoom();
    void zetOudeBoomApart(std::string tekst);
    std::string vrijNetId() const;
    std::optional<std::size_t> lijstPositie(const std::string& id) const;
    // Reads a network of the list into gelezen_ when it is not there (or open); throws as open.
    Gelezen& lees(const std::string& id);
    void parkeer();
    std::optional<std::size_t> positie(const std::string& id) const;
    std::size_t vereisPositie(const std::string& nodeId) const;
    void herindexeer();
    KabelBoom& vereisBoom();
    const KabelBoom& vereisBoom() const;
    // Notifies, then saves the open network, and the list when what it shows has changed.
    void gewijzigd();
    void slaOp();
    void slaLijstOp();

    VoorkeurOpslag& opslag_;
    const KabelCatalogus& catalogus_;
    Reservekopie reserve_;
    Klok klok_;
    std::vector<KabelnetOverzicht> netten_;
    std::map<std::string, Gelezen> gelezen_;
    std::optional<KabelBoom> boom_;
    std::optional<std::string> geselecteerdeNodeId_;
    BoomIndex index_;
    bool opgeslagen_ = true;      // the stored text holds the open network
    bool lijstGewijzigd_ = false; // the stored list is behind netten_
};

} // namespace veltrano
