#include "screens/catalogus_tabel.h"

#include "iconen.h"
#include "screens/catalogus_model.h"
#include "thema.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <algorithm>

namespace veltrano {

namespace {

// Room to spare is given to the columns up to this much each; a wide window leaves the rest empty
// rather than pulling the figures of one row apart.
constexpr int maxExtraPerKolom = 40;
constexpr int actiesBreedte = 80;
constexpr int pijlMaat = 16;
// The caption's distance from the section's right edge: the padding of the style sheet.
constexpr int tekstRand = 10;

// The captions, with the sort arrow just before the sorted column's caption: the captions are
// right-aligned, and the style's own arrow would stand over the text, or at the section's left edge
// beside the caption of the column before it.
class KopRegel final : public QHeaderView {
public:
    explicit KopRegel(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* optie, int sectie) const override {
        QHeaderView::initStyleOptionForIndex(optie, sectie);
        optie->sortIndicator = QStyleOptionHeader::None;
    }

    void paintSection(QPainter* p, const QRect& vak, int sectie) const override {
        // The style leaves the painter clipped to nothing.
        p->save();
        QHeaderView::paintSection(p, vak, sectie);
        p->restore();
        if (!isSortIndicatorShown() || sortIndicatorSection() != sectie) return;
        const QString pijl = sortIndicatorOrder() == Qt::AscendingOrder ? QStringLiteral("arrow_upward")
                                                                        : QStringLiteral("arrow_downward");
        const int links =
            std::max(vak.left() + 2, vak.right() - tekstRand - captionBreedte(sectie) - 4 - pijlMaat);
        const QRect plek(links, vak.center().y() - pijlMaat / 2 + 1, pijlMaat, pijlMaat);
        iconen::icoon(pijl, thema::kleur::opPrimairContainer).paint(p, plek);
    }

    // The width of the caption's widest line, in the weight the style sheet gives the captions.
    int captionBreedte(int sectie) const {
        QFont vet = font();
        vet.setWeight(QFont::DemiBold);
        const QFontMetrics maat(vet);
        int breedste = 0;
        const QString caption = model() ? model()->headerData(sectie, orientation()).toString() : QString();
        for (const QString& regel : caption.split(QLatin1Char('\n')))
            breedste = std::max(breedste, maat.horizontalAdvance(regel));
        return breedste;
    }

    QSize sectionSizeFromContents(int sectie) const override {
        QSize maat = QHeaderView::sectionSizeFromContents(sectie);
        // Room for the arrow beside the caption.
        maat.rwidth() += pijlMaat + 4;
        return maat;
    }
};

} // namespace

CatalogusTabel::CatalogusTabel(CatalogusModel* model, QWidget* parent)
    : QTableView(parent), model_(model), sortering_(new QSortFilterProxyModel(this)) {
    setObjectName(QStringLiteral("catalogusTabel"));
    thema::zetRol(this, "catalogus");
    sortering_->setSourceModel(model_);
    sortering_->setSortRole(CatalogusModel::sorteerRol);
    setModel(sortering_);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to what follows the table; the arrow keys move within it.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(std::max(fontMetrics().height() + 14, 34));
    setHorizontalHeader(new KopRegel(this));
    QHeaderView* kop = horizontalHeader();
    kop->setSectionsClickable(true);
    kop->setSectionResizeMode(QHeaderView::Fixed);
    kop->setHighlightSections(false);
    kop->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kop->setMinimumSectionSize(24);

    sortByColumn(0, Qt::AscendingOrder);
    setSortingEnabled(true);
    // The buttons column has nothing to sort by: a click on it keeps the order as it was.
    connect(kop, &QHeaderView::sortIndicatorChanged, this, [this](int kolom, Qt::SortOrder volgorde) {
        if (kolom == CatalogusModel::actiesKolom) {
            horizontalHeader()->setSortIndicator(sorteerKolom_, sorteerVolgorde_);
            return;
        }
        sorteerKolom_ = kolom;
        sorteerVolgorde_ = volgorde;
    });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        verdeelKolommen();
        updateGeometry();
    });
    // The height follows whether the sideways scroll bar is needed.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
}

int CatalogusTabel::bronRij(int rij) const {
    return sortering_->mapToSource(sortering_->index(rij, 0)).row();
}

QString CatalogusTabel::selectieAlsTekst() const {
    QModelIndexList rijen = selectionModel()->selectedRows();
    if (rijen.isEmpty()) return {};
    std::sort(rijen.begin(), rijen.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList regels;
    QStringList koppen;
    for (int k = 0; k < aantalCatalogusKolommen; ++k)
        koppen << model_->kopOpEenRegel(k);
    regels << koppen.join(QLatin1Char('\t'));
    for (const QModelIndex& index : rijen) {
        QStringList cellen;
        for (int k = 0; k < aantalCatalogusKolommen; ++k)
            cellen << sortering_->index(index.row(), k).data().toString();
        regels << cellen.join(QLatin1Char('\t'));
    }
    return regels.join(QLatin1Char('\n'));
}

void CatalogusTabel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        const QString tekst = selectieAlsTekst();
        if (!tekst.isEmpty()) QApplication::clipboard()->setText(tekst);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

std::vector<int> CatalogusTabel::inhoudBreedtes() const {
    std::vector<int> breedtes;
    for (int k = 0; k < model_->columnCount(); ++k) {
        if (k == CatalogusModel::actiesKolom) {
            breedtes.push_back(actiesBreedte);
            continue;
        }
        breedtes.push_back(std::max(sizeHintForColumn(k), horizontalHeader()->sectionSizeHint(k)));
    }
    return breedtes;
}

void CatalogusTabel::verdeelKolommen() {
    std::vector<int> breedtes = inhoudBreedtes();
    if (breedtes.empty()) return;
    int totaal = 0;
    for (int b : breedtes)
        totaal += b;
    const int aantal = static_cast<int>(breedtes.size());
    const int over = std::min(viewport()->width() - totaal, maxExtraPerKolom * aantal);
    if (over > 0) {
        const int deel = over / aantal;
        for (int& b : breedtes)
            b += deel;
    }
    for (int k = 0; k < aantal; ++k)
        horizontalHeader()->resizeSection(k, breedtes[static_cast<std::size_t>(k)]);
}

QSize CatalogusTabel::sizeHint() const {
    // As large as the rows with their figures and a little room; a smaller window scrolls, and the
    // room absorbs the vertical scroll bar then.
    int breedte = 2 * frameWidth();
    for (int b : inhoudBreedtes())
        breedte += b + maxExtraPerKolom;
    int hoogte = 2 * frameWidth() + horizontalHeader()->sizeHint().height() +
                 verticalHeader()->defaultSectionSize() * model()->rowCount();
    if (horizontalScrollBar()->maximum() > 0) hoogte += horizontalScrollBar()->sizeHint().height();
    return {breedte, hoogte};
}

void CatalogusTabel::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    verdeelKolommen();
}

} // namespace veltrano
