#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace veltrano {

// Paints a row of the network tree: a section indented by its depth, with its status icon and colour,
// its name, its fault current at the far end, a small marker when it fails a check of the network as
// a whole (its tooltip names the checks), and two small buttons (add a child, delete); or, in the
// last row, the outlined button that adds a root. The buttons are drawn here and answer clicks and
// tooltips here. The selected section's row is tinted; the row the keyboard is on is outlined.
class BoomDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The parts of a row a click can land on.
    enum class Deel { geen, rij, kind, verwijder, toevoegen, marker };

    static constexpr int rijHoogte = 52;

    explicit BoomDelegate(QObject* parent = nullptr);

    // The texts the delegate shows of itself: the tooltips of the two buttons.
    void zetTips(const QString& kind, const QString& verwijder);

    // Where the parts lie in a row with the given rectangle; the add button's width follows its text.
    static QRect knopVak(const QRect& rij, Deel deel);
    // Where the marker of a failed network check lies; a part of the row only when it is shown.
    static QRect markerVak(const QRect& rij);
    static QRect toevoegVak(const QRect& rij, const QString& tekst);
    static Deel deelOp(const QRect& rij, const QModelIndex& index, const QPoint& punt);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    // A click on a part, by the id of the row's section (empty for the add row).
    void gekozen(const QString& id);
    void kindToevoegen(const QString& id);
    void verwijderen(const QString& id);
    void toevoegen();

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void tekenLeiding(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void tekenToevoegen(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    const QPixmap& icoon(const QString& naam, const QColor& kleur, int maat, qreal schaal) const;

    QString tipKind_;
    QString tipVerwijder_;
    // Where the left button went down: a click is a press and a release on the same part of one row.
    QPersistentModelIndex ingedrukt_;
    Deel ingedruktDeel_ = Deel::geen;
    mutable QHash<QString, QPixmap> iconen_;
};

} // namespace veltrano
