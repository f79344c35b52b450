#pragma once

#include "berekening/netwerk_controle.h"
#include "l10n/app_localizations.h"
#include "models/leiding_status.h"
#include "models/resultaten.h"

#include <QAbstractListModel>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

class BoomProvider;
struct LeidingNode;

// The sections of the network as the tree shows them, one row each: every root in network order, each
// followed by its sections below, depth first. A last row holds the button that adds a root. The
// model reads the store; it keeps only the order and the depth of the rows, and follows the store
// when told (ververs).
class BoomModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Rol {
        DiepteRol = Qt::UserRole + 1,
        StatusRol,     // LeidingStatus as int
        OndertitelRol, // "I_k1f einde = … A" or "Niet berekend"
        MetStroomRol,  // the subtitle is the fault current at the far end
        GeselecteerdRol,
        ToevoegRol, // the row with the add button
        IdRol,
        NetwerkFoutRol, // NetwerkFout flags as int: the network checks the section fails
        NetwerkTipRol,  // what they are, one line each, in the language of the interface
    };

    // The checks of the network as a whole a section can fail.
    enum NetwerkFout : int {
        foutSpanningsval = 1,  // ΔU from the source above the network's limit
        foutSelectiviteit = 2, // not selective with its parent, or only up to a lower current
    };

    BoomModel(const BoomProvider& boom, std::function<AppLocalizations()> taal, QObject* parent = nullptr);

    // Follows the store: a new order of rows resets the model; the same order only redraws the rows.
    void ververs();

    int rowCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The section of a row; none for the add row.
    const LeidingNode* node(const QModelIndex& index) const;
    QModelIndex indexVan(const std::string& id) const;
    int aantalLeidingen() const { return static_cast<int>(rijen_.size()); }
    bool isToevoegRij(const QModelIndex& index) const;

private:
    struct Rij {
        std::uint32_t positie; // in the network's node list
        std::uint32_t diepte;
        bool operator==(const Rij&) const = default;
    };

    std::vector<Rij> volgorde() const;
    void controleerNetwerk();

    const BoomProvider& boom_;
    std::function<AppLocalizations()> taal_;
    std::vector<Rij> rijen_;
    std::vector<int> rijVanPositie_;
    bool metToevoegRij_ = false;
    // By position in the network's node list, as of the last ververs.
    std::vector<std::optional<double>> deltaUTotaal_;
    std::vector<std::optional<Selectiviteit>> selectiviteit_;
    std::vector<int> netwerkFout_;
};

} // namespace veltrano
