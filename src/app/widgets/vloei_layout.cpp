/*
 * Lays out items in a row that wraps. legUit walks the items in order, placing each at the current
 * x and starting a new line when the next one would pass the right edge. setGeometry calls it to
 * place the items, and heightForWidth calls it only to measure, so both give the same height.
 * sizeHint assumes a single line, and minimumSize is the largest single item, so the widget may
 * shrink until one item fills a line.
 */
#include "widgets/vloei_layout.h"

#include <QWidget>
#include <algorithm>

namespace veltrano {

VloeiLayout::VloeiLayout(QWidget* parent, int horizontaal, int verticaal)
    : QLayout(parent), horizontaal_(horizontaal), verticaal_(verticaal) {
    // Margins start at zero; only the spacing given separates items.
    setContentsMargins(0, 0, 0, 0);
}

VloeiLayout::~VloeiLayout() {
    // The layout owns its items: each one is taken out and deleted.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void VloeiLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

int VloeiLayout::count() const {
    return static_cast<int>(items_.size());
}

QLayoutItem* VloeiLayout::itemAt(int index) const {
    // QList::value gives nullptr past the end, which is how QLayout's iteration stops.
    return items_.value(index);
}

QLayoutItem* VloeiLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.takeAt(index);
}

Qt::Orientations VloeiLayout::expandingDirections() const {
    // Expands in no direction: items keep their size hints.
    return {};
}

bool VloeiLayout::hasHeightForWidth() const {
    return true;
}

int VloeiLayout::heightForWidth(int breedte) const {
    // Measures with plaats false, so nothing moves.
    return legUit(QRect(0, 0, breedte, 0), false);
}

QSize VloeiLayout::minimumSize() const {
    QSize grootste;
    for (const QLayoutItem* item : items_)
        grootste = grootste.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return grootste + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize VloeiLayout::sizeHint() const {
    // Everything on one line.
    int breedte = 0;
    int hoogte = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        if (breedte > 0) breedte += horizontaal_;
        breedte += item->sizeHint().width();
        hoogte = std::max(hoogte, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {breedte + m.left() + m.right(), hoogte + m.top() + m.bottom()};
}

void VloeiLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    legUit(rect, true);
}

int VloeiLayout::legUit(const QRect& vak, bool plaats) const {
    const QRect binnen = vak.marginsRemoved(contentsMargins());
    int x = binnen.x();
    int y = binnen.y();
    int regelHoogte = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize maat = item->sizeHint();
        // A line breaks only when it already holds an item, so an item wider than the area gets a
        // line of its own. Example: width 100, spacing 16, items 60×30: the second item would
        // start at x 76 and end at 136, past 100, so it wraps to y = 0 + 30 + 8 = 38.
        if (x > binnen.x() && x + maat.width() > binnen.right() + 1) {
            x = binnen.x();
            y += regelHoogte + verticaal_;
            regelHoogte = 0;
        }
        if (plaats) item->setGeometry(QRect(QPoint(x, y), maat));
        x += maat.width() + horizontaal_;
        regelHoogte = std::max(regelHoogte, maat.height());
    }
    const QMargins m = contentsMargins();
    // Height measured from the top of vak: the last line's bottom plus the bottom margin; the top
    // margin is already in binnen.y().
    return y + regelHoogte - vak.y() + m.bottom();
}

} // namespace veltrano
