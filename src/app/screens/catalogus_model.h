#pragma once

#include "data/catalogus_rijen.h"
#include "l10n/app_localizations.h"

#include <QAbstractTableModel>
#include <vector>

namespace veltrano {

// The catalogue table for one filter: a row per cable type, the seven figures as right-aligned
// columns, and an eighth column for the edit and delete buttons while custom cables exist. Custom
// rows are tinted. The figure behind each cell is given under `sorteerRol`, so that a proxy sorts by
// value rather than by text.
class CatalogusModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int sorteerRol = Qt::UserRole;
    static constexpr int actiesKolom = aantalCatalogusKolommen;

    explicit CatalogusModel(QObject* parent = nullptr);

    // Replaces every row; `metActies` adds the actions column.
    void zet(std::vector<CatalogusRij> rijen, bool metActies, const AppLocalizations& t);

    const CatalogusRij& rij(int index) const { return rijen_.at(static_cast<std::size_t>(index)); }
    bool metActies() const { return metActies_; }
    // A column's caption on one line, as a copy of the table writes it.
    QString kopOpEenRegel(int kolom) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<CatalogusRij> rijen_;
    bool metActies_ = false;
    AppLocalizations t_{"nl"};
};

} // namespace veltrano
