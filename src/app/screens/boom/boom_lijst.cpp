/*
 * Sets up the list that shows the network tree and carries its keyboard row and scroll position
 * across a model reset. Just before a reset it notes whether the current row was the add row, the
 * id of its section and the scroll value. Just after the reset it finds that row again and puts
 * the scroll back. Enter, Space, Delete and Insert become signals about the current row, and mouse
 * moves repaint the row under the pointer.
 */
#include "screens/boom/boom_lijst.h"

#include "screens/boom/boom_model.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace veltrano {

BoomLijst::BoomLijst(QWidget* parent) : QListView(parent) {
    setUniformItemSizes(true);
    // The view keeps no selection of its own; only the current index, the row the keyboard is on,
    // is used here.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void BoomLijst::setModel(QAbstractItemModel* model) {
    QListView::setModel(model);
    if (!model) return;
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        const QModelIndex huidig = currentIndex();
        // Read before the rows change, while the old index still points at the old row.
        huidigToevoegen_ = huidig.data(BoomModel::ToevoegRol).toBool();
        huidigId_ = huidig.data(BoomModel::IdRol).toString();
        scrollWaarde_ = verticalScrollBar()->value();
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        auto* boom = static_cast<BoomModel*>(this->model());
        QModelIndex terug;
        if (huidigToevoegen_) {
            // The add row is always the last row, so it is found again by count rather than by id.
            terug = boom->index(boom->rowCount() - 1);
        } else if (!huidigId_.isEmpty()) {
            terug = boom->indexVan(huidigId_.toStdString());
        }
        // NoUpdate moves only the current index; when the section left the tree, nothing is set
        // here.
        if (terug.isValid()) selectionModel()->setCurrentIndex(terug, QItemSelectionModel::NoUpdate);
        // The scroll range follows at the next layout; the position is put back after it.
        updateGeometries();
        verticalScrollBar()->setValue(scrollWaarde_);
    });
}

void BoomLijst::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Any modifier other than the keypad, such as Shift+Space, passes the key on to the list;
        // Enter from the keypad still chooses.
        if (event->modifiers() & ~Qt::KeypadModifier) break;
        if (currentIndex().isValid()) emit kiesHuidige();
        event->accept();
        return;
    case Qt::Key_Delete:
        if (currentIndex().isValid()) emit verwijderHuidige();
        event->accept();
        return;
    case Qt::Key_Insert:
        if (currentIndex().isValid()) emit voegKindToeHuidige();
        event->accept();
        return;
    default: break;
    }
    QListView::keyPressEvent(event);
}

void BoomLijst::mouseMoveEvent(QMouseEvent* event) {
    QListView::mouseMoveEvent(event);
    // The buttons of a row light up under the mouse.
    const QModelIndex onder = indexAt(event->position().toPoint());
    if (onder.isValid()) viewport()->update(visualRect(onder));
}

} // namespace veltrano
