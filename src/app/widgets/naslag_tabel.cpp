#include "widgets/naslag_tabel.h"

#include "thema.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <map>

namespace veltrano {

namespace {

Qt::Alignment uitlijning(bool numeriek) {
    return (numeriek ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// Blank space left and right of a cell's text, the same as the header's.
constexpr int celMarge = 10;
// Room to spare is given to the columns up to this much each; a wide window leaves the rest empty
// rather than pulling the figures of one row apart.
constexpr int maxExtraPerKolom = 48;

// Draws a cell: its text inset by the cell margin in its own colour, the selection across the whole
// cell, and a thin outline around the current cell while the table has the keyboard focus.
class CelWeergave final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(optie);
        initStyleOption(&opt, index);
        const bool gekozen = opt.state & QStyle::State_Selected;
        p->save();
        if (gekozen) p->fillRect(opt.rect, opt.palette.brush(QPalette::Highlight));
        p->setFont(opt.font);
        p->setPen(opt.palette.color(gekozen ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(opt.rect.adjusted(celMarge, 0, -celMarge, 0), static_cast<int>(opt.displayAlignment),
                    opt.text);
        if (opt.state & QStyle::State_HasFocus) {
            p->setPen(QPen(thema::kleur::primair, 1));
            p->setBrush(Qt::NoBrush);
            p->drawRect(QRectF(opt.rect).adjusted(0.5, 0.5, -1.5, -1.5));
        }
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(optie);
        initStyleOption(&opt, index);
        return {opt.fontMetrics.horizontalAdvance(opt.text) + 2 * celMarge, opt.fontMetrics.height()};
    }
};

} // namespace

NaslagTabel::NaslagTabel(const std::vector<Kolom>& kolommen, QWidget* parent)
    : QTableWidget(0, static_cast<int>(kolommen.size()), parent), kolommen_(kolommen) {
    thema::zetRol(this, "naslag");
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to what follows the table; the arrow keys move within it.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setItemDelegate(new CelWeergave(this));

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 12);
    QHeaderView* kop = horizontalHeader();
    kop->setSectionResizeMode(QHeaderView::Fixed);
    kop->setHighlightSections(false);
    kop->setSectionsClickable(false);
    kop->setMinimumSectionSize(24);

    for (int k = 0; k < columnCount(); ++k) {
        const Kolom& kolom = kolommen_[static_cast<std::size_t>(k)];
        auto* item = new QTableWidgetItem(kolom.titel);
        item->setTextAlignment(uitlijning(kolom.numeriek));
        if (!kolom.tip.isEmpty()) item->setToolTip(kolom.tip);
        setHorizontalHeaderItem(k, item);
    }
    // The height follows whether the sideways scroll bar is needed.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
}

int NaslagTabel::voegRijToe(const QStringList& cellen) {
    const int rij = rowCount();
    insertRow(rij);
    for (int k = 0; k < columnCount() && k < cellen.size(); ++k) {
        auto* item = new QTableWidgetItem(cellen[k]);
        item->setTextAlignment(uitlijning(kolommen_[static_cast<std::size_t>(k)].numeriek));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(rij, k, item);
    }
    inhoudBreedtes_.clear();
    // A table not yet shown gets its column widths when it is first laid out.
    if (isVisible()) verdeelKolommen();
    updateGeometry();
    return rij;
}

void NaslagTabel::kleurCel(int rij, int kolom, const QColor& kleur, bool vet) {
    QTableWidgetItem* cel = item(rij, kolom);
    if (!cel) return;
    cel->setForeground(kleur);
    QFont f = font();
    f.setBold(vet);
    cel->setFont(f);
}

void NaslagTabel::kleurRij(int rij, const QColor& kleur, bool vet) {
    for (int k = 0; k < columnCount(); ++k)
        kleurCel(rij, k, kleur, vet);
}

void NaslagTabel::benadrukRij(int rij) {
    kleurRij(rij, thema::kleur::primair, true);
}

QString NaslagTabel::tekst(int rij, int kolom) const {
    const QTableWidgetItem* cel = item(rij, kolom);
    return cel ? cel->text() : QString();
}

QString NaslagTabel::selectieAlsTekst() const {
    QModelIndexList cellen = selectedIndexes();
    // Without a selection, the cell the keyboard is on.
    if (cellen.isEmpty() && currentIndex().isValid()) cellen << currentIndex();
    std::map<int, std::map<int, QString>> rijen;
    for (const QModelIndex& index : cellen)
        rijen[index.row()][index.column()] = tekst(index.row(), index.column());
    QStringList regels;
    for (const auto& [rij, cellen] : rijen) {
        QStringList deel;
        for (const auto& [kolom, waarde] : cellen)
            deel << waarde;
        regels << deel.join(QLatin1Char('\t'));
    }
    return regels.join(QLatin1Char('\n'));
}

const std::vector<int>& NaslagTabel::inhoudBreedtes() const {
    if (inhoudBreedtes_.empty()) {
        for (int k = 0; k < columnCount(); ++k)
            inhoudBreedtes_.push_back(std::max(sizeHintForColumn(k), horizontalHeader()->sectionSizeHint(k)));
    }
    return inhoudBreedtes_;
}

void NaslagTabel::verdeelKolommen() {
    std::vector<int> breedtes = inhoudBreedtes();
    int totaal = 0;
    for (int breedte : breedtes)
        totaal += breedte;
    // Room to spare is shared evenly; without it the columns keep their content width and the table
    // scrolls sideways.
    const int over = std::min(viewport()->width() - totaal, maxExtraPerKolom * columnCount());
    if (over > 0) {
        const int deel = over / columnCount();
        for (int& breedte : breedtes)
            breedte += deel;
        breedtes.back() += over - deel * columnCount();
    }
    for (int k = 0; k < columnCount(); ++k)
        horizontalHeader()->resizeSection(k, breedtes[static_cast<std::size_t>(k)]);
}

QSize NaslagTabel::sizeHint() const {
    int breedte = 2 * frameWidth() + maxExtraPerKolom * columnCount();
    for (int inhoud : inhoudBreedtes())
        breedte += inhoud;
    int hoogte = 2 * frameWidth() + horizontalHeader()->sizeHint().height();
    for (int r = 0; r < rowCount(); ++r)
        hoogte += rowHeight(r);
    if (horizontalScrollBar()->maximum() > 0) hoogte += horizontalScrollBar()->sizeHint().height();
    return {breedte, hoogte};
}

QSize NaslagTabel::minimumSizeHint() const {
    return {std::min(sizeHint().width(), 120), sizeHint().height()};
}

void NaslagTabel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(selectieAlsTekst());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void NaslagTabel::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        inhoudBreedtes_.clear();
        verdeelKolommen();
        updateGeometry();
    }
}

void NaslagTabel::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    verdeelKolommen();
}

} // namespace veltrano
