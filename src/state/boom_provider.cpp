/*
 * Keeps the list of stored cable networks, the one network open for editing, and networks already
 * read but not open, in gelezen_. All of them are kept as keyed text in the store. laad reads the
 * list and moves an old single-network key into it. open and sluit move a network between boom_
 * and gelezen_ through parkeer. Edits end in gewijzigd, which updates the list entry, notifies and
 * writes. index_ answers every node lookup, so it is rebuilt by herindexeer whenever boom_ or its
 * nodes change.
 */
#include "boom_provider.h"

#include "l10n/app_localizations.h"
#include "naam.h"
#include "util/json_tekst.h"

namespace veltrano {

namespace {

// nodeId is only used for nodeNietGevonden; the other kinds ignore it.
std::string boomBericht(BoomFout::Soort soort, std::string_view nodeId, const AppLocalizations& t) {
    switch (soort) {
    case BoomFout::Soort::geenBoom: return std::string(t.boomGeenBoomActief());
    case BoomFout::Soort::ouderNietGevonden: return std::string(t.boomOuderNietGevonden());
    case BoomFout::Soort::onleesbaar: return std::string(t.boomNetOnleesbaar());
    case BoomFout::Soort::nodeNietGevonden: break;
    }
    return t.boomNodeNietGevonden(nodeId);
}

} // namespace

// what() is always built with the "nl" texts; bericht gives the message in any language.
BoomFout::BoomFout(Soort soort, std::string nodeId)
    : std::runtime_error(boomBericht(soort, nodeId, AppLocalizations("nl"))), soort_(soort),
      nodeId_(std::move(nodeId)) {}

std::string BoomFout::bericht(const AppLocalizations& t) const {
    return boomBericht(soort_, nodeId_, t);
}

BoomProvider::BoomProvider(VoorkeurOpslag& opslag, const KabelCatalogus& catalogus, Klok klok)
    : opslag_(opslag), catalogus_(catalogus), reserve_(opslag, OpgeslagenGegevens::kabelnet),
      klok_(std::move(klok)) {}

void BoomProvider::laad() {
    // Everything in memory goes first, so a second laad replaces what the first one read.
    boom_.reset();
    geselecteerdeNodeId_.reset();
    gelezen_.clear();
    netten_.clear();
    lijstGewijzigd_ = false;
    reserve_.vergeet(lijstSleutel);
    if (auto tekst = opslag_.lees(lijstSleutel)) {
        auto gelezen = leesLijst<KabelnetOverzicht>(
            *tekst, [](const Json& j, bool&) { return KabelnetOverzicht::fromJson(j); });
        netten_ = std::move(gelezen.waarden);
        // When not every entry could be read, the readable ones are kept and the whole stored text
        // is set aside.
        if (!gelezen.volledig) reserve_.zetApart(lijstSleutel, std::move(*tekst));
    }
    // After the list is read, because the move checks ids against netten_ and inserts into it.
    verhuisOudeBoom();
    opgeslagen_ = true;
    herindexeer();
    meldWijziging();
}

void BoomProvider::verhuisOudeBoom() {
    auto tekst = opslag_.lees(oudeSleutel);
    if (!tekst) return;
    KabelBoom boom;
    try {
        // An unreadable old text is set aside rather than lost, and no network is added.
        boom = KabelBoom::fromJson(json::leesTekst(*tekst));
    } catch (const JsonLeesFout&) {
        zetOudeBoomApart(std::move(*tekst));
        return;
    } catch (const Json::exception&) {
        zetOudeBoomApart(std::move(*tekst));
        return;
    }
    // Started before and stopped before the old key was removed: the network is in the list already.
    // A network under that id that differs (an earlier version wrote it since) comes in under an id
    // of its own.
    if (lijstPositie(boom.id)) {
        // Same stored text: an earlier move finished writing it, so only the old key is left to
        // remove.
        if (opslag_.lees(sleutelVoor(boom.id)) == tekst) {
            reserve_.verwijder(oudeSleutel);
            return;
        }
        boom.id = vrijId(klok_().epochMicros,
                         [this](const std::string& id) { return lijstPositie(id).has_value(); });
        *tekst = jsonTekst(boom.toJson());
    }
    // The text as stored, under its own key before it enters the list; the old key goes last, so a
    // start stopped anywhere in between leaves all of it for the next one.
    reserve_.schrijf(sleutelVoor(boom.id), *tekst);
    // A moved network comes first in the list.
    netten_.insert(netten_.begin(), KabelnetOverzicht::van(boom));
    slaLijstOp();
    reserve_.verwijder(oudeSleutel);
}

void BoomProvider::zetOudeBoomApart(std::string tekst) {
    reserve_.zetApart(oudeSleutel, std::move(tekst));
    // Saved aside: it no longer needs its old place. When it could not be, it stays there.
    if (!reserve_.gemarkeerd(oudeSleutel)) opslag_.verwijder(oudeSleutel);
}

// A linear search over the list; it is also the uniqueness check for new network ids.
std::optional<std::size_t> BoomProvider::lijstPositie(const std::string& id) const {
    for (std::size_t i = 0; i < netten_.size(); ++i)
        if (netten_[i].id == id) return i;
    return std::nullopt;
}

BoomProvider::Gelezen& BoomProvider::lees(const std::string& id) {
    // A cached entry is used first, so a parked network keeps its unsaved state and its selection.
    if (auto it = gelezen_.find(id); it != gelezen_.end()) return it->second;
    // An id the list does not name, a missing text and an unreadable text all throw onleesbaar.
    if (!lijstPositie(id)) throw BoomFout(BoomFout::Soort::onleesbaar);
    const std::string sleutel = sleutelVoor(id);
    auto tekst = opslag_.lees(sleutel);
    if (!tekst) throw BoomFout(BoomFout::Soort::onleesbaar);
    try {
        KabelBoom boom = KabelBoom::fromJson(json::leesTekst(*tekst));
        // The list says which network this is.
        boom.id = id;
        return gelezen_.emplace(id, Gelezen{std::move(boom), std::nullopt}).first->second;
    } catch (const JsonLeesFout&) {
    } catch (const Json::exception&) {
    }
    // Reached only after a parse failure; the text is set aside before throwing.
    reserve_.zetApart(sleutel, std::move(*tekst));
    throw BoomFout(BoomFout::Soort::onleesbaar);
}

void BoomProvider::parkeer() {
    if (!boom_) return;
    std::string id = boom_->id;
    // The open network and its selection go into the cache, so reopening restores both.
    // insert_or_assign replaces an older cached copy.
    gelezen_.insert_or_assign(std::move(id), Gelezen{std::move(*boom_), std::move(geselecteerdeNodeId_)});
    boom_.reset();
    geselecteerdeNodeId_.reset();
    herindexeer();
}

void BoomProvider::open(const std::string& id) {
    if (boom_ && boom_->id == id) return;
    // lees runs before parkeer, so if it throws, the current network stays open. The entry is
    // moved out of the cache before it is erased.
    Gelezen gelezen = std::move(lees(id));
    gelezen_.erase(id);
    parkeer();
    boom_ = std::move(gelezen.boom);
    geselecteerdeNodeId_ = std::move(gelezen.selectie);
    // Just read, or taken from the cache, so nothing is waiting to be written.
    opgeslagen_ = true;
    herindexeer();
    meldWijziging();
}

void BoomProvider::sluit() {
    if (!boom_) return;
    parkeer();
    meldWijziging();
}

// Returns the open network without touching the store; any other id goes through lees and can
// throw.
const KabelBoom& BoomProvider::net(const std::string& id) {
    if (boom_ && boom_->id == id) return *boom_;
    return lees(id).boom;
}

std::string BoomProvider::vrijNetId() const {
    return vrijId(klok_().epochMicros,
                  [this](const std::string& id) { return lijstPositie(id).has_value(); });
}

void BoomProvider::maakNieuweBoom(std::string naam) {
    // The current network is parked, so its edits stay in the cache. gewijzigd then adds the new
    // network to the front of the list and writes it.
    parkeer();
    KabelBoom boom;
    boom.id = vrijNetId();
    boom.naam = std::move(naam);
    boom_ = std::move(boom);
    geselecteerdeNodeId_.reset();
    herindexeer();
    gewijzigd();
}

void BoomProvider::verwijderBoom() {
    if (!boom_) return;
    const std::string id = boom_->id; // boom_ goes
    verwijderNet(id);
}

void BoomProvider::verwijderNet(const std::string& id) {
    const auto i = lijstPositie(id);
    if (!i) return;
    if (boom_ && boom_->id == id) {
        boom_.reset();
        geselecteerdeNodeId_.reset();
        herindexeer();
    }
    gelezen_.erase(id);
    // A cast from a position to an iterator offset.
    netten_.erase(netten_.begin() + static_cast<std::ptrdiff_t>(*i));
    meldWijziging();
    // Out of the list first: a network in the list is never without its text.
    slaLijstOp();
    // The text is removed only after the list no longer names it.
    reserve_.verwijder(sleutelVoor(id));
}

std::string BoomProvider::importeerBoom(KabelBoom boom) {
    for (auto& node : boom.nodes) {
        // The network supplies source and upstream impedance, as for every stored section.
        node.invoer = node.invoer.copyWith({.bronimpedantieActief = false, .clearZUpstream = true});
        node.resultaten.reset();
    }
    // An empty or taken id gets a new one, so an imported network never overwrites a stored one.
    if (boom.id.empty() || lijstPositie(boom.id)) boom.id = vrijNetId();
    const std::string id = boom.id;
    const std::string tekst = jsonTekst(boom.toJson());
    netten_.insert(netten_.begin(), KabelnetOverzicht::van(boom));
    // The import goes into the cache, not into boom_, so the open network stays open.
    gelezen_.insert_or_assign(id, Gelezen{std::move(boom), std::nullopt});
    meldWijziging();
    // Its text before the list that names it.
    reserve_.schrijf(sleutelVoor(id), tekst);
    slaLijstOp();
    // The id may differ from the one the imported network had.
    return id;
}

std::string BoomProvider::voegNodeToe(std::string_view naam, std::optional<std::string> parentId) {
    KabelBoom& boom = vereisBoom();
    // A section under a parent that does not exist could never be shown, calculated or deleted.
    if (parentId && !index_.bevat(*parentId)) throw BoomFout(BoomFout::Soort::ouderNietGevonden);
    Tijdstip nu = klok_();
    LeidingNode node;
    // The id comes from the clock and is made unique among the open network's nodes through
    // index_.
    node.id = vrijId(nu.epochMicros, [this](const std::string& id) { return index_.bevat(id); });
    node.naam = zonderWitruimte(naam);
    node.parentId = std::move(parentId);
    std::string id = node.id;
    boom.nodes.push_back(std::move(node));
    // Only one node is appended, so index_ is extended rather than rebuilt. The new node becomes
    // the selection.
    index_.voegToe(boom.nodes.back(), boom.nodes.size() - 1);
    geselecteerdeNodeId_ = id;
    gewijzigd();
    return id;
}

void BoomProvider::verwijderNode(const std::string& id) {
    KabelBoom& boom = vereisBoom();
    // The node and all its descendants go together, so no section is left under a removed parent.
    auto weg = alleNakomelingsIds(id);
    weg.insert(id);
    std::erase_if(boom.nodes, [&](const LeidingNode& n) { return weg.contains(n.id); });
    // A selection inside the removed part is cleared.
    if (geselecteerdeNodeId_ && weg.contains(*geselecteerdeNodeId_)) geselecteerdeNodeId_.reset();
    herindexeer();
    gewijzigd();
}

// Replaces boom_ even when no network is open, and drops every result, because a changed
// configuration makes them stale.
void BoomProvider::updateBoomConfig(KabelBoom boom) {
    for (auto& node : boom.nodes)
        node.resultaten.reset();
    boom_ = std::move(boom);
    herindexeer();
    gewijzigd();
}

void BoomProvider::updateBron(const BronConfig& bron, double maxSpanningsvalTotaalPct) {
    KabelBoom& boom = vereisBoom();
    // With the same source, only the voltage-drop limit can change, and results are kept; a new
    // source clears them all through updateBoomConfig.
    if (bron == boom.bron) {
        if (maxSpanningsvalTotaalPct == boom.maxSpanningsvalTotaalPct) return;
        boom.maxSpanningsvalTotaalPct = maxSpanningsvalTotaalPct;
        gewijzigd();
        return;
    }
    updateBoomConfig(boom.copyWith({.bron = bron, .maxSpanningsvalTotaalPct = maxSpanningsvalTotaalPct}));
}

void BoomProvider::opslaanNodeResultaten(const std::string& nodeId, const Invoer& invoer,
                                         Resultaten resultaten) {
    const auto i = positie(nodeId);
    // An unknown node, or no open network, is ignored without an error.
    if (!i) return;
    auto& nodes = boom_->nodes;
    // The network supplies source and upstream impedance afresh at every calculation.
    nodes[*i].invoer = invoer.copyWith({.bronimpedantieActief = false, .clearZUpstream = true});
    nodes[*i].resultaten = std::move(resultaten);
    // A change upstream makes every result downstream stale.
    for (const auto& id : alleNakomelingsIds(nodeId)) {
        if (const auto j = positie(id)) nodes[*j].resultaten.reset();
    }
    gewijzigd();
}

void BoomProvider::setGeselecteerdeNodeId(std::optional<std::string> id) {
    // Only a change notifies. The selection is not written to the store here; it survives only in
    // the cache through parkeer.
    if (id == geselecteerdeNodeId_) return;
    geselecteerdeNodeId_ = std::move(id);
    meldWijziging();
}

const LeidingNode* BoomProvider::nodeById(const std::string& id) const {
    const auto i = positie(id);
    return i ? &boom_->nodes[*i] : nullptr;
}

std::vector<const LeidingNode*> BoomProvider::childrenVan(const std::string& id) const {
    std::vector<const LeidingNode*> uit;
    if (!boom_) return uit;
    // index_ gives positions in boom_->nodes, which hold only until the nodes change.
    const auto kinderen = index_.kinderen(id);
    uit.reserve(kinderen.size());
    for (std::size_t k : kinderen)
        uit.push_back(&boom_->nodes[k]);
    return uit;
}

std::vector<const LeidingNode*> BoomProvider::rootNodes() const {
    std::vector<const LeidingNode*> uit;
    if (!boom_) return uit;
    uit.reserve(index_.wortels().size());
    for (std::size_t w : index_.wortels())
        uit.push_back(&boom_->nodes[w]);
    return uit;
}

std::unordered_set<std::string> BoomProvider::alleNakomelingsIds(const std::string& id) const {
    if (!boom_) return {};
    return veltrano::alleNakomelingsIds(*boom_, index_, id);
}

std::optional<double> BoomProvider::upstreamMohm(const std::string& nodeId) const {
    // vereisPositie throws geenBoom or nodeNietGevonden before the calculation is asked.
    return veltrano::upstreamMohm(vereisBoom(), index_, vereisPositie(nodeId));
}

Invoer BoomProvider::invoerVoorNode(const std::string& nodeId) const {
    return veltrano::invoerVoorNode(vereisBoom(), index_, vereisPositie(nodeId));
}

std::optional<Invoer> BoomProvider::teBerekenenInvoer(const std::string& nodeId, const Invoer& invoer) const {
    return veltrano::teBerekenenInvoer(vereisBoom(), index_, vereisPositie(nodeId), invoer);
}

void BoomProvider::herberekenAlles() {
    if (!boom_) return;
    auto berekend = veltrano::herberekenAlles(*boom_, index_, catalogus_);
    auto& nodes = boom_->nodes;
    // A section not calculated now keeps no result from an earlier source.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // berekend holds one optional per node, by position.
        nodes[i].resultaten = berekend[i] ? std::optional(std::move(berekend[i]->resultaten)) : std::nullopt;
    }
    meldWijziging();
    // Writes only when an earlier slaOp left opgeslagen_ false because a write threw.
    if (!opgeslagen_) slaOp();
}

std::optional<std::size_t> BoomProvider::positie(const std::string& id) const {
    if (!boom_) return std::nullopt;
    return index_.positie(id);
}

std::size_t BoomProvider::vereisPositie(const std::string& nodeId) const {
    vereisBoom();
    const auto i = index_.positie(nodeId);
    if (!i) throw BoomFout(BoomFout::Soort::nodeNietGevonden, nodeId);
    return *i;
}

void BoomProvider::herindexeer() {
    // Rebuilt from scratch; empty when no network is open.
    index_ = boom_ ? BoomIndex(boom_->nodes) : BoomIndex();
}

KabelBoom& BoomProvider::vereisBoom() {
    if (!boom_) throw BoomFout(BoomFout::Soort::geenBoom);
    return *boom_;
}

const KabelBoom& BoomProvider::vereisBoom() const {
    if (!boom_) throw BoomFout(BoomFout::Soort::geenBoom);
    return *boom_;
}

void BoomProvider::gewijzigd() {
    // What the list shows of the open network follows it.
    if (boom_) {
        KabelnetOverzicht overzicht = KabelnetOverzicht::van(*boom_);
        if (const auto i = lijstPositie(boom_->id)) {
            // Only a changed summary marks the list for writing.
            if (netten_[*i] != overzicht) {
                netten_[*i] = std::move(overzicht);
                lijstGewijzigd_ = true;
            }
        } else {
            netten_.insert(netten_.begin(), std::move(overzicht));
            lijstGewijzigd_ = true;
        }
    }
    meldWijziging();
    slaOp();
}

void BoomProvider::slaOp() {
    // If a write throws, opgeslagen_ stays false; herberekenAlles checks it to try again.
    opgeslagen_ = false;
    // The network's text before the list that names it.
    if (boom_) reserve_.schrijf(sleutelVoor(boom_->id), jsonTekst(boom_->toJson()));
    if (lijstGewijzigd_) slaLijstOp();
    opgeslagen_ = true;
}

void BoomProvider::slaLijstOp() {
    Json lijst = Json::array();
    for (const auto& net : netten_)
        lijst.push_back(net.toJson());
    // Marked before the write and cleared after, so a failed write leaves the list marked for the
    // next slaOp.
    lijstGewijzigd_ = true;
    reserve_.schrijf(lijstSleutel, jsonTekst(lijst));
    lijstGewijzigd_ = false;
}

} // namespace veltrano
