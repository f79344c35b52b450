#pragma once

#include <QFrame>

class QVBoxLayout;

namespace veltrano {

class WoordLabel;

// A plain card: a rounded, lightly outlined surface holding a column of controls.
class Kaart : public QFrame {
    Q_OBJECT
public:
    explicit Kaart(QWidget* parent = nullptr);

    QVBoxLayout* kolom() const { return kolom_; }
    void voegToe(QWidget* kind);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* kolom_;
};

// A titled card: the icon and the bold title in the primary colour, a divider, then the section's
// controls in order.
class SectieCard : public Kaart {
    Q_OBJECT
public:
    explicit SectieCard(const QString& icoonNaam, QWidget* parent = nullptr);

    void zetTitel(const QString& titel);
    QString titel() const;
    // The column that holds the section's controls, 4 units apart.
    QVBoxLayout* inhoud() const { return inhoud_; }
    void voegToe(QWidget* kind);

private:
    WoordLabel* titel_;
    QVBoxLayout* inhoud_;
};

// A thin line across the width (or, vertical, across the height).
QFrame* maakScheidingslijn(Qt::Orientation richting = Qt::Horizontal, QWidget* parent = nullptr);

} // namespace veltrano
