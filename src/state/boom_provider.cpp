#include "boom_provider.h"

#include "berekening/ontwerper.h"
#include "naam.h"

namespace veltrano {

namespace {

// Upstream loop impedance (mΩ) of a section fed by the given parent: the phase-to-neutral voltage of
// the parent divided by the parent's single-phase fault current at its far end, which is the whole
// loop impedance there.
std::optional<double> upstreamVanOuder(const LeidingNode& ouder,
                                       const std::optional<Resultaten>& resultaten) {
    if (!resultaten || !resultaten->ik1fEindA || !(*resultaten->ik1fEindA > 0)) return std::nullopt;
    return ouder.invoer.faseSpanningV() / *resultaten->ik1fEindA * 1000;
}

// Upstream loop impedance (mΩ) of a root: transformer and grid at the section's own voltage, counted
// for both conductors of the loop.
std::optional<double> upstreamVanBron(const KabelBoom& boom, const LeidingNode& wortel) {
    double z = boom.bronImpedantieOhm(wortel.invoer.spanningV);
    if (z > 0) return 2 * z * 1000;
    return std::nullopt;
}

std::optional<double> upstreamUit(const KabelBoom& boom, const LeidingNode& node, const LeidingNode* ouder) {
    if (!node.parentId) return upstreamVanBron(boom, node);
    if (!ouder) throw BoomFout("Ouder niet gevonden");
    return upstreamVanOuder(*ouder, ouder->resultaten);
}

// The stored input of a section with the network's source applied. Without an upstream value the
// designer takes the source from the section's own transformer fields.
Invoer metBron(const KabelBoom& boom, const Invoer& opgeslagen, std::optional<double> upstream) {
    InvoerWijziging w;
    w.bronimpedantieActief = true;
    w.aardingsstelsel = boom.aardingsstelsel;
    if (upstream) w.zUpstreamHandmatigMohm = upstream;
    return opgeslagen.copyWith(w);
}

} // namespace

BoomProvider::BoomProvider(VoorkeurOpslag& opslag, Klok klok)
    : opslag_(opslag), reserve_(opslag), klok_(std::move(klok)) {}

void BoomProvider::laad() {
    boom_.reset();
    geselecteerdeNodeId_.reset();
    reserve_.vergeet(sleutel);
    if (auto tekst = opslag_.lees(sleutel)) {
        try {
            boom_ = KabelBoom::fromJson(Json::parse(*tekst));
        } catch (const JsonLeesFout&) {
            reserve_.markeer(sleutel, std::move(*tekst));
        } catch (const Json::exception&) {
            reserve_.markeer(sleutel, std::move(*tekst));
        }
    }
    opgeslagen_ = true;
    herindexeer();
    meldWijziging();
}

void BoomProvider::maakNieuweBoom(std::string naam) {
    KabelBoom boom;
    boom.id = std::to_string(klok_().epochMicros);
    boom.naam = std::move(naam);
    boom_ = std::move(boom);
    geselecteerdeNodeId_.reset();
    herindexeer();
    meldWijziging();
    slaOp();
}

void BoomProvider::verwijderBoom() {
    boom_.reset();
    geselecteerdeNodeId_.reset();
    herindexeer();
    meldWijziging();
    slaOp();
}

std::string BoomProvider::voegNodeToe(std::string_view naam, std::optional<std::string> parentId) {
    KabelBoom& boom = vereisBoom();
    // A section under a parent that does not exist could never be shown, calculated or deleted.
    if (parentId && !index_.eerste.contains(*parentId)) throw BoomFout("Ouder niet gevonden");
    Tijdstip nu = klok_();
    LeidingNode node;
    node.id = vrijId(nu.epochMicros, [this](const std::string& id) { return index_.eerste.contains(id); });
    node.naam = zonderWitruimte(naam);
    node.parentId = std::move(parentId);
    std::string id = node.id;
    boom.nodes.push_back(std::move(node));
    index_.voegToe(boom.nodes.back(), boom.nodes.size() - 1);
    geselecteerdeNodeId_ = id;
    meldWijziging();
    slaOp();
    return id;
}

void BoomProvider::verwijderNode(const std::string& id) {
    KabelBoom& boom = vereisBoom();
    auto weg = _alleNakomelingsIds(id);
    weg.insert(id);
    std::erase_if(boom.nodes, [&](const LeidingNode& n) { return weg.contains(n.id); });
    if (geselecteerdeNodeId_ && weg.contains(*geselecteerdeNodeId_)) geselecteerdeNodeId_.reset();
    herindexeer();
    meldWijziging();
    slaOp();
}

void BoomProvider::updateBoomConfig(KabelBoom boom) {
    for (auto& node : boom.nodes)
        node.resultaten.reset();
    boom_ = std::move(boom);
    herindexeer();
    meldWijziging();
    slaOp();
}

void BoomProvider::opslaanNodeResultaten(const std::string& nodeId, const Invoer& invoer,
                                         Resultaten resultaten) {
    int i = _nodeIdx(nodeId);
    if (i < 0) return;
    auto& nodes = boom_->nodes;
    // The network supplies source and upstream impedance afresh at every calculation.
    InvoerWijziging zonderBron;
    zonderBron.bronimpedantieActief = false;
    zonderBron.clearZUpstream = true;
    nodes[i].invoer = invoer.copyWith(zonderBron);
    nodes[i].resultaten = std::move(resultaten);
    // A change upstream makes every result downstream stale.
    for (const auto& id : _alleNakomelingsIds(nodeId)) {
        int j = _nodeIdx(id);
        if (j >= 0) nodes[j].resultaten.reset();
    }
    meldWijziging();
    slaOp();
}

void BoomProvider::setGeselecteerdeNodeId(std::optional<std::string> id) {
    if (id == geselecteerdeNodeId_) return;
    geselecteerdeNodeId_ = std::move(id);
    meldWijziging();
}

const LeidingNode* BoomProvider::nodeById(const std::string& id) const {
    auto it = index_.eerste.find(id);
    if (!boom_ || it == index_.eerste.end()) return nullptr;
    return &boom_->nodes[it->second];
}

std::vector<const LeidingNode*> BoomProvider::childrenVan(const std::string& id) const {
    std::vector<const LeidingNode*> uit;
    if (const auto* kinderen = kinderenVan(id)) {
        uit.reserve(kinderen->size());
        for (auto k : *kinderen)
            uit.push_back(&boom_->nodes[k]);
    }
    return uit;
}

std::vector<const LeidingNode*> BoomProvider::rootNodes() const {
    std::vector<const LeidingNode*> uit;
    uit.reserve(index_.wortels.size());
    for (auto w : index_.wortels)
        uit.push_back(&boom_->nodes[w]);
    return uit;
}

int BoomProvider::_nodeIdx(const std::string& id) const {
    auto it = index_.eerste.find(id);
    return it == index_.eerste.end() ? -1 : static_cast<int>(it->second);
}

std::unordered_set<std::string> BoomProvider::_alleNakomelingsIds(const std::string& id) const {
    std::unordered_set<std::string> uit;
    std::vector<const std::string*> werk{&id};
    while (!werk.empty()) {
        const std::string* ouder = werk.back();
        werk.pop_back();
        const auto* kinderen = kinderenVan(*ouder);
        if (!kinderen) continue;
        for (auto k : *kinderen) {
            const std::string& kind = boom_->nodes[k].id;
            // Each id is followed once, so stored data with a cycle cannot make this run forever.
            if (uit.insert(kind).second) werk.push_back(&kind);
        }
    }
    return uit;
}

std::optional<double> BoomProvider::_upstreamMohmFromList(const std::string& nodeId,
                                                          const std::vector<LeidingNode>& nodes) const {
    const KabelBoom& boom = vereisBoom();
    auto zoek = [&](const std::string& id) -> const LeidingNode* {
        for (const auto& n : nodes) {
            if (n.id == id) return &n;
        }
        return nullptr;
    };
    const LeidingNode* node = zoek(nodeId);
    if (!node) throw BoomFout("Node " + nodeId + " niet gevonden");
    return upstreamUit(boom, *node, node->parentId ? zoek(*node->parentId) : nullptr);
}

std::optional<double> BoomProvider::_upstreamMohm(const std::string& nodeId) const {
    const KabelBoom& boom = vereisBoom();
    const LeidingNode* node = nodeById(nodeId);
    if (!node) throw BoomFout("Node " + nodeId + " niet gevonden");
    return upstreamUit(boom, *node, node->parentId ? nodeById(*node->parentId) : nullptr);
}

Invoer BoomProvider::invoerVoorNode(const std::string& nodeId) const {
    const KabelBoom& boom = vereisBoom();
    auto upstream = _upstreamMohm(nodeId);
    return metBron(boom, nodeById(nodeId)->invoer, upstream);
}

void BoomProvider::herberekenAlles() {
    if (!boom_) return;
    const KabelBoom& boom = *boom_;
    const auto& nodes = boom.nodes;
    const std::size_t n = nodes.size();

    // Breadth-first from the roots, so every parent is calculated before its children. The new
    // results are gathered apart and only taken over when the whole pass has succeeded.
    std::vector<std::optional<Resultaten>> nieuw(n);
    std::vector<char> berekend(n, 0);
    std::vector<std::size_t> rij = index_.wortels;
    rij.reserve(n);
    for (std::size_t k = 0; k < rij.size(); ++k) {
        const std::size_t pos = rij[k];
        if (berekend[pos]) continue; // only with duplicate ids in stored data
        const LeidingNode& node = nodes[pos];
        std::optional<double> upstream;
        if (!node.parentId) {
            upstream = upstreamVanBron(boom, node);
        } else {
            auto ouder = index_.eerste.find(*node.parentId);
            if (ouder == index_.eerste.end()) throw BoomFout("Ouder niet gevonden");
            const std::size_t p = ouder->second;
            upstream = upstreamVanOuder(nodes[p], berekend[p] ? nieuw[p] : nodes[p].resultaten);
        }
        nieuw[pos] = KabelOntwerper(metBron(boom, node.invoer, upstream)).bereken();
        berekend[pos] = 1;
        if (const auto* kinderen = kinderenVan(node.id))
            rij.insert(rij.end(), kinderen->begin(), kinderen->end());
    }

    auto& doel = boom_->nodes;
    for (std::size_t i = 0; i < n; ++i) {
        if (berekend[i]) doel[i].resultaten = std::move(nieuw[i]);
    }
    meldWijziging();
    if (!opgeslagen_) slaOp();
}

void BoomProvider::Index::voegToe(const LeidingNode& node, std::size_t positie) {
    eerste.emplace(node.id, positie);
    if (node.parentId) {
        kinderen[*node.parentId].push_back(positie);
    } else {
        wortels.push_back(positie);
    }
}

void BoomProvider::herindexeer() {
    index_ = Index{};
    if (!boom_) return;
    const auto& nodes = boom_->nodes;
    index_.eerste.reserve(nodes.size());
    index_.kinderen.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        index_.voegToe(nodes[i], i);
}

const std::vector<std::size_t>* BoomProvider::kinderenVan(const std::string& id) const {
    auto it = index_.kinderen.find(id);
    return it == index_.kinderen.end() ? nullptr : &it->second;
}

KabelBoom& BoomProvider::vereisBoom() {
    if (!boom_) throw BoomFout("Geen boom actief");
    return *boom_;
}

const KabelBoom& BoomProvider::vereisBoom() const {
    if (!boom_) throw BoomFout("Geen boom actief");
    return *boom_;
}

void BoomProvider::slaOp() {
    opgeslagen_ = false;
    if (boom_) {
        reserve_.schrijf(sleutel, jsonTekst(boom_->toJson()));
    } else {
        reserve_.verwijder(sleutel);
    }
    opgeslagen_ = true;
}

} // namespace veltrano
