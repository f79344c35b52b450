#pragma once

#include <QListView>

namespace veltrano {

// The view of the network tree. Up and Down move the keyboard through the rows; Enter or Space
// chooses the row it is on, Insert adds a section below it and Delete asks to delete it. The row the keyboard
// is on and the scroll position survive a new order of rows.
class BoomLijst final : public QListView {
    Q_OBJECT
public:
    explicit BoomLijst(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

signals:
    void kiesHuidige();
    void verwijderHuidige();
    void voegKindToeHuidige();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString huidigId_;
    bool huidigToevoegen_ = false;
    int scrollWaarde_ = 0;
};

} // namespace veltrano
