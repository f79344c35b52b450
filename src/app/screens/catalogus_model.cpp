/*
 * Serves catalogue rows to a Qt table view. zet swaps in a whole new row list under a model reset,
 * and data, headerData and flags answer each role from that list and the stored localizations.
 * Cells show formatted text from catalogusCel, while sorteerRol hands out the raw figure from
 * catalogusWaarde, so a sorting proxy compares numbers rather than strings. Column indexes below
 * aantalCatalogusKolommen map straight onto CatalogusKolom. The extra actions column exists only
 * when metActies_ is set and carries only a background tint and an accessible header text.
 */
#include "screens/catalogus_model.h"

#include "qt_tekst.h"
#include "thema.h"

namespace veltrano {

namespace {

struct Kop {
    std::string_view titel;
    std::string_view tip;
};

// Pairs each column with its caption and tooltip; the empty return after the switch covers a value
// outside the listed enumerators and yields empty texts.
Kop kop(const AppLocalizations& t, CatalogusKolom kolom) {
    switch (kolom) {
    case CatalogusKolom::doorsnede: return {t.catKolDoorsnede(), t.ttDoorsnede()};
    case CatalogusKolom::aders: return {t.catKolAders(), t.ttAders()};
    case CatalogusKolom::rAc: return {t.catKolRAc(), t.ttRAc()};
    case CatalogusKolom::x: return {t.catKolX(), t.ttX()};
    case CatalogusKolom::izC: return {t.catKolIzC(), t.ttIzC()};
    case CatalogusKolom::izE: return {t.catKolIzE(), t.ttIzE()};
    case CatalogusKolom::buitendiameter: return {t.catKolBuiten(), t.ttBuiten()};
    }
    return {};
}

constexpr Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

CatalogusModel::CatalogusModel(QObject* parent) : QAbstractTableModel(parent) {}

void CatalogusModel::zet(std::vector<CatalogusRij> rijen, bool metActies, const AppLocalizations& t) {
    // Members change only between begin and end of the reset, so attached views and proxies drop
    // old indexes and re-read the counts, including a column count that changes when metActies
    // flips.
    beginResetModel();
    rijen_ = std::move(rijen);
    metActies_ = metActies;
    t_ = t;
    endResetModel();
}

QString CatalogusModel::kopOpEenRegel(int kolom) const {
    // A caption may hold a line break; each one becomes a space, so "A\nB" comes out as "A B".
    return headerData(kolom, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

int CatalogusModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent asks for children, and there are none.
    return parent.isValid() ? 0 : static_cast<int>(rijen_.size());
}

int CatalogusModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return aantalCatalogusKolommen + (metActies_ ? 1 : 0);
}

QVariant CatalogusModel::data(const QModelIndex& index, int rol) const {
    // Rows past the end are refused before rij is called, since rij uses at() and would throw.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const CatalogusRij& r = rij(index.row());
    // The tint is answered before the column check, so custom rows are coloured across the actions
    // column too.
    if (rol == Qt::BackgroundRole) return r.eigen ? QVariant(thema::kleur::eigenKabelRij()) : QVariant();
    // The actions column has no cell data; its buttons are index widgets placed by the screen.
    if (index.column() >= aantalCatalogusKolommen) return {};
    const auto kolom = static_cast<CatalogusKolom>(index.column());
    switch (rol) {
    case Qt::DisplayRole: return qs(catalogusCel(r.kabel, kolom));
    case Qt::TextAlignmentRole: return QVariant::fromValue(rechts);
    case sorteerRol: return catalogusWaarde(r.kabel, kolom);
    default: return {};
    }
}

QVariant CatalogusModel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    // The buttons column shows no caption; a screen reader names it by what its buttons do.
    if (richting == Qt::Horizontal && sectie == actiesKolom && metActies_ && rol == Qt::AccessibleTextRole)
        return qs(t_.ttBewerken()) + QStringLiteral(", ") + qs(t_.ttVerwijderen());
    // Vertical headers and every role of the actions column other than the accessible text get
    // nothing.
    if (richting != Qt::Horizontal || sectie < 0 || sectie >= aantalCatalogusKolommen) return {};
    const Kop k = kop(t_, static_cast<CatalogusKolom>(sectie));
    switch (rol) {
    case Qt::DisplayRole: return qs(k.titel);
    // A screen reader reads the caption as one line.
    case Qt::AccessibleTextRole: return qs(k.titel).replace(QLatin1Char('\n'), QLatin1Char(' '));
    case Qt::ToolTipRole: return qs(k.tip);
    case Qt::TextAlignmentRole: return QVariant::fromValue(rechts);
    // A first click on a caption sorts from small to large.
    case Qt::InitialSortOrderRole: return QVariant::fromValue(Qt::AscendingOrder);
    default: return {};
    }
}

Qt::ItemFlags CatalogusModel::flags(const QModelIndex& index) const {
    // Without ItemIsEditable the cells stay read-only.
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace veltrano
