#pragma once

#include <QTableView>

class QSortFilterProxyModel;

namespace veltrano {

class CatalogusModel;

// The view of the catalogue table. A click on the caption of a figure sorts by it (by cross-section
// at first); rows are selected whole, and Ctrl+C puts the selected rows on the clipboard as
// tab-separated text under a line of the captions, ready to paste into a spreadsheet. The columns take
// the width of their content, with a little of the room to spare; a narrow window scrolls sideways.
class CatalogusTabel final : public QTableView {
    Q_OBJECT
public:
    explicit CatalogusTabel(CatalogusModel* model, QWidget* parent = nullptr);

    CatalogusModel* bron() const { return model_; }
    QSortFilterProxyModel* sortering() const { return sortering_; }
    // The model row shown in a row of the view.
    int bronRij(int rij) const;

    // The selected rows in the order shown, the figures separated by tabs, under the captions.
    // Empty when nothing is selected.
    QString selectieAlsTekst() const;

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void verdeelKolommen();
    std::vector<int> inhoudBreedtes() const;

    CatalogusModel* model_;
    QSortFilterProxyModel* sortering_;
    int sorteerKolom_ = 0;
    Qt::SortOrder sorteerVolgorde_ = Qt::AscendingOrder;
};

} // namespace veltrano
