#pragma once

#include <QLayout>
#include <QList>

namespace veltrano {

// Lays its items out in a row from left to right and wraps onto a further line where the width runs
// out, each line as high as its highest item.
class VloeiLayout : public QLayout {
public:
    explicit VloeiLayout(QWidget* parent = nullptr, int horizontaal = 16, int verticaal = 8);
    ~VloeiLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int breedte) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in `vak` (only when `plaats`) and returns the height they take.
    int legUit(const QRect& vak, bool plaats) const;

    QList<QLayoutItem*> items_;
    int horizontaal_;
    int verticaal_;
};

} // namespace veltrano
