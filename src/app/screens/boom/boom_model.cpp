/*
 * Builds the rows of the network tree from the store and answers the delegate's and the list's
 * questions about each row. ververs runs the checks of the network as a whole (voltage drop from
 * the source and selectivity, kept by node position). It then walks the tree into a list of
 * positions and depths, and either resets the model when that list or the add row changed, or only
 * signals that the data changed. rijVanPositie_ maps a node position back to its row so that
 * indexVan can find a section by id. data reads the node through rijen_ on each call, so names and
 * results come from the store as it is then.
 */
#include "screens/boom/boom_model.h"

#include "boom_provider.h"
#include "qt_tekst.h"
#include "weergave.h"

#include <QStringList>

namespace veltrano {

BoomModel::BoomModel(const BoomProvider& boom, std::function<AppLocalizations()> taal, QObject* parent)
    : QAbstractListModel(parent), boom_(boom), taal_(std::move(taal)) {
    // The first ververs fills the rows and the checks before any view reads the model.
    ververs();
}

std::vector<BoomModel::Rij> BoomModel::volgorde() const {
    std::vector<Rij> uit;
    const auto& boom = boom_.boom();
    if (!boom) return uit;
    const auto& nodes = boom->nodes;
    const BoomIndex& index = boom_.index();
    uit.reserve(nodes.size());

    // A section whose id an earlier one holds is not part of the tree; each section is shown once,
    // so that stored data with a cycle cannot make this run forever.
    std::vector<char> gezien(nodes.size(), 0);
    for (std::size_t d : index.duplicaten())
        gezien[d] = 1;

    std::vector<Rij> stapel;
    const auto& wortels = index.wortels();
    // Roots are pushed in reverse so that the first root is popped first; children are pushed the
    // same way, which keeps network order in the depth-first walk. Example: roots A and B, with A
    // having child A1, give rows A (0), A1 (1), B (0).
    for (auto it = wortels.rbegin(); it != wortels.rend(); ++it)
        stapel.push_back({static_cast<std::uint32_t>(*it), 0});
    while (!stapel.empty()) {
        const Rij rij = stapel.back();
        stapel.pop_back();
        // A node can be pushed twice before it is shown, when it is reachable from two places;
        // this check at the pop keeps only the first.
        if (gezien[rij.positie]) continue;
        gezien[rij.positie] = 1;
        uit.push_back(rij);
        const auto kinderen = index.kinderen(nodes[rij.positie].id);
        for (auto it = kinderen.rbegin(); it != kinderen.rend(); ++it)
            if (!gezien[*it]) stapel.push_back({static_cast<std::uint32_t>(*it), rij.diepte + 1});
    }
    return uit;
}

void BoomModel::controleerNetwerk() {
    const auto& boom = boom_.boom();
    const std::size_t n = boom ? boom->nodes.size() : 0;
    // The flags are cleared for every node first, so a tree without results still has one zero per
    // node.
    netwerkFout_.assign(n, 0);
    if (!boom) {
        deltaUTotaal_.clear();
        selectiviteit_.clear();
        return;
    }
    const auto resultaten = resultatenVan(*boom);
    deltaUTotaal_ = spanningsvalVanafBron(*boom, boom_.index(), resultaten);
    selectiviteit_ = selectiviteitPerSectie(*boom, boom_.index(), resultaten);
    for (std::size_t i = 0; i < n; ++i) {
        // Each check sets its own bit, so a section that fails both carries 3.
        if (deltaUTotaal_[i] && !binnenSpanningsvalGrens(*boom, *deltaUTotaal_[i]))
            netwerkFout_[i] |= foutSpanningsval;
        if (selectiviteit_[i] && faaltSelectiviteit(*selectiviteit_[i])) netwerkFout_[i] |= foutSelectiviteit;
    }
}

void BoomModel::ververs() {
    controleerNetwerk();
    std::vector<Rij> nieuw = volgorde();
    const bool metToevoegRij = boom_.boom().has_value();
    // With the same order and the same add row, the row count and indexes stay valid, so only a
    // redraw of every row is sent; the current row and the scroll stay as they are.
    if (nieuw == rijen_ && metToevoegRij == metToevoegRij_) {
        if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    beginResetModel();
    rijen_ = std::move(nieuw);
    metToevoegRij_ = metToevoegRij;
    // Positions that have no row (duplicates and nodes the walk never reaches) keep -1, which
    // indexVan reads as no row.
    rijVanPositie_.assign(boom_.boom() ? boom_.boom()->nodes.size() : 0, -1);
    for (std::size_t r = 0; r < rijen_.size(); ++r)
        rijVanPositie_[rijen_[r].positie] = static_cast<int>(r);
    endResetModel();
}

int BoomModel::rowCount(const QModelIndex& ouder) const {
    if (ouder.isValid()) return 0;
    return static_cast<int>(rijen_.size()) + (metToevoegRij_ ? 1 : 0);
}

Qt::ItemFlags BoomModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool BoomModel::isToevoegRij(const QModelIndex& index) const {
    // The add row sits just after the last section row, e.g. row 5 when there are five sections.
    return index.isValid() && metToevoegRij_ && index.row() == static_cast<int>(rijen_.size());
}

const LeidingNode* BoomModel::node(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rijen_.size()) || !boom_.boom()) return nullptr;
    return &boom_.boom()->nodes[rijen_[static_cast<std::size_t>(index.row())].positie];
}

QModelIndex BoomModel::indexVan(const std::string& id) const {
    const auto positie = boom_.boom() ? boom_.index().positie(id) : std::nullopt;
    // An id unknown to the index, a position past the map, or a section without a row each give an
    // invalid index.
    if (!positie || *positie >= rijVanPositie_.size() || rijVanPositie_[*positie] < 0) return {};
    return index(rijVanPositie_[*positie]);
}

QVariant BoomModel::data(const QModelIndex& index, int rol) const {
    if (isToevoegRij(index)) {
        if (rol == ToevoegRol) return true;
        if (rol == Qt::DisplayRole) return qs(taal_().btnVoegLeidingToe());
        return {};
    }
    const LeidingNode* n = node(index);
    if (!n) return {};
    switch (rol) {
    case Qt::DisplayRole: return n->naam.empty() ? qs(taal_().leidingZonderNaam()) : qs(n->naam);
    case Qt::AccessibleTextRole: {
        // The name and the status the icon shows: "Verdeler, Niet berekend".
        const AppLocalizations t = taal_();
        const QString naam = n->naam.empty() ? qs(t.leidingZonderNaam()) : qs(n->naam);
        switch (leidingStatus(n->resultaten)) {
        case LeidingStatus::nietBerekend: return naam + QStringLiteral(", ") + qs(t.lblNietBerekend());
        case LeidingStatus::inOrde: return naam + QStringLiteral(", ") + qs(t.leidingInOrde());
        case LeidingStatus::aandacht: return naam + QStringLiteral(", ") + qs(t.leidingAandacht());
        }
        return naam;
    }
    case Qt::AccessibleDescriptionRole: {
        // The line under the name, when it says more than the status, and the failed network checks.
        QStringList delen;
        // The subtitle is added only when it is a fault current; otherwise it would repeat the
        // "not computed" status already in the accessible text.
        if (n->resultaten && n->resultaten->ik1fEindA) delen << data(index, OndertitelRol).toString();
        if (QString tip = data(index, NetwerkTipRol).toString(); !tip.isEmpty()) delen << tip;
        return delen.join(QLatin1Char('\n'));
    }
    case DiepteRol: return static_cast<int>(rijen_[static_cast<std::size_t>(index.row())].diepte);
    case StatusRol: return static_cast<int>(leidingStatus(n->resultaten));
    case OndertitelRol: {
        const AppLocalizations t = taal_();
        if (n->resultaten && n->resultaten->ik1fEindA) return qs(t.ikEindInfo(*n->resultaten->ik1fEindA));
        return qs(t.lblNietBerekend());
    }
    case MetStroomRol: return n->resultaten && n->resultaten->ik1fEindA;
    case GeselecteerdRol: return boom_.geselecteerdeNodeId() == n->id;
    case ToevoegRol: return false;
    case IdRol: return QString::fromStdString(n->id);
    case NetwerkFoutRol: {
        const std::size_t positie = rijen_[static_cast<std::size_t>(index.row())].positie;
        // A position beyond the flags gives 0, meaning no failed check.
        return positie < netwerkFout_.size() ? netwerkFout_[positie] : 0;
    }
    case NetwerkTipRol: {
        const std::size_t positie = rijen_[static_cast<std::size_t>(index.row())].positie;
        if (positie >= netwerkFout_.size() || netwerkFout_[positie] == 0) return QString();
        const AppLocalizations t = taal_();
        QStringList regels;
        // This bit is set only where the optional holds a value, so dereferencing it here relies
        // on controleerNetwerk having run for the same tree.
        if (netwerkFout_[positie] & foutSpanningsval)
            regels << qs(
                t.netwerkSpanningsvalTeHoog(*deltaUTotaal_[positie], boom_.boom()->maxSpanningsvalTotaalPct));
        if (netwerkFout_[positie] & foutSelectiviteit)
            regels << qs(t.netwerkSelectiviteitFaalt(*selectiviteit_[positie]));
        return regels.join(QLatin1Char('\n'));
    }
    default: return {};
    }
}

} // namespace veltrano
