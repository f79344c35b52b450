#include "boom_provider.h"

#include "l10n/app_localizations.h"
#include "naam.h"
#include "util/json_tekst.h"

namespace veltrano {

namespace {

std::string boomBericht(BoomFout::Soort soort, std::string_view nodeId, const AppLocalizations& t) {
    switch (soort) {
    case BoomFout::Soort::geenBoom: return std::string(t.boomGeenBoomActief());
    case BoomFout::Soort::ouderNietGevonden: return std::string(t.boomOuderNietGevonden());
    case BoomFout::Soort::nodeNietGevonden: break;
    }
    return t.boomNodeNietGevonden(nodeId);
}

} // namespace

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
    boom_.reset();
    geselecteerdeNodeId_.reset();
    reserve_.vergeet(sleutel);
    if (auto tekst = opslag_.lees(sleutel)) {
        try {
            boom_ = KabelBoom::fromJson(json::leesTekst(*tekst));
        } catch (const JsonLeesFout&) {
            reserve_.zetApart(sleutel, std::move(*tekst));
        } catch (const Json::exception&) {
            reserve_.zetApart(sleutel, std::move(*tekst));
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
    if (parentId && !index_.bevat(*parentId)) throw BoomFout(BoomFout::Soort::ouderNietGevonden);
    Tijdstip nu = klok_();
    LeidingNode node;
    node.id = vrijId(nu.epochMicros, [this](const std::string& id) { return index_.bevat(id); });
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
    auto weg = alleNakomelingsIds(id);
    weg.insert(id);
    std::erase_if(boom.nodes, [&](const LeidingNode& n) { return weg.contains(n.id); });
    if (geselecteerdeNodeId_ && weg.contains(*geselecteerdeNodeId_)) geselecteerdeNodeId_.reset();
    herindexeer();
    meldWijziging();
    slaOp();
}

void BoomProvider::vervangBoom(KabelBoom boom) {
    for (auto& node : boom.nodes) {
        // The network supplies source and upstream impedance, as for every stored section.
        node.invoer = node.invoer.copyWith({.bronimpedantieActief = false, .clearZUpstream = true});
        node.resultaten.reset();
    }
    boom_ = std::move(boom);
    geselecteerdeNodeId_.reset();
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

void BoomProvider::updateBron(const BronConfig& bron, double maxSpanningsvalTotaalPct) {
    KabelBoom& boom = vereisBoom();
    if (bron == boom.bron) {
        if (maxSpanningsvalTotaalPct == boom.maxSpanningsvalTotaalPct) return;
        boom.maxSpanningsvalTotaalPct = maxSpanningsvalTotaalPct;
        meldWijziging();
        slaOp();
        return;
    }
    updateBoomConfig(boom.copyWith({.bron = bron, .maxSpanningsvalTotaalPct = maxSpanningsvalTotaalPct}));
}

void BoomProvider::opslaanNodeResultaten(const std::string& nodeId, const Invoer& invoer,
                                         Resultaten resultaten) {
    const auto i = positie(nodeId);
    if (!i) return;
    auto& nodes = boom_->nodes;
    // The network supplies source and upstream impedance afresh at every calculation.
    nodes[*i].invoer = invoer.copyWith({.bronimpedantieActief = false, .clearZUpstream = true});
    nodes[*i].resultaten = std::move(resultaten);
    // A change upstream makes every result downstream stale.
    for (const auto& id : alleNakomelingsIds(nodeId)) {
        if (const auto j = positie(id)) nodes[*j].resultaten.reset();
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
    const auto i = positie(id);
    return i ? &boom_->nodes[*i] : nullptr;
}

std::vector<const LeidingNode*> BoomProvider::childrenVan(const std::string& id) const {
    std::vector<const LeidingNode*> uit;
    if (!boom_) return uit;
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
        nodes[i].resultaten = berekend[i] ? std::optional(std::move(berekend[i]->resultaten)) : std::nullopt;
    }
    meldWijziging();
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
