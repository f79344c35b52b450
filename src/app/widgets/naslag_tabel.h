#pragma once

#include <QTableWidget>
#include <vector>

namespace veltrano {

// A read-only table of reference values: a tinted header row whose captions may hold a line break,
// numeric columns right-aligned, as high as its rows, and scrolling sideways when it is narrower than
// its content. Cells can be selected; Ctrl+C copies the selection as text (a tab between cells, a line
// per row), so a value can be taken into a note.
class NaslagTabel : public QTableWidget {
    Q_OBJECT
public:
    struct Kolom {
        QString titel;
        bool numeriek = false;
        QString tip; // shown when the pointer rests on the caption; empty for none
    };

    explicit NaslagTabel(const std::vector<Kolom>& kolommen, QWidget* parent = nullptr);

    // Adds a row of cells in column order; returns its index.
    int voegRijToe(const QStringList& cellen);
    // Colours one cell's text; bold when asked.
    void kleurCel(int rij, int kolom, const QColor& kleur, bool vet = false);
    // Colours a whole row's text; bold when asked.
    void kleurRij(int rij, const QColor& kleur, bool vet = false);
    // The reference row of a table: bold in the primary colour.
    void benadrukRij(int rij);
    QString tekst(int rij, int kolom) const;

    // The selected cells as text, cells of a row separated by a tab and rows by a line break; without a
    // selection the current cell.
    QString selectieAlsTekst() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void verdeelKolommen();
    // The width each column needs for its widest text, measured once after every change, since layouts
    // ask for the size hint many times.
    const std::vector<int>& inhoudBreedtes() const;

    std::vector<Kolom> kolommen_;
    mutable std::vector<int> inhoudBreedtes_;
};

} // namespace veltrano
