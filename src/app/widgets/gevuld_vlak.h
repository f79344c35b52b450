#pragma once

#include <QColor>
#include <QFrame>
#include <QMargins>

class QVBoxLayout;

namespace veltrano {

// A surface filled with one colour, with the rounded corners of a card, behind a column: the verdict
// and the message cards of the results, the formula boxes of the reference pages.
class GevuldVlak : public QFrame {
    Q_OBJECT
public:
    GevuldVlak(const QColor& kleur, const QMargins& binnen, QWidget* parent = nullptr);

    // The column on the surface, its items without spacing unless set.
    QVBoxLayout* kolom() const { return kolom_; }

    void zetKleur(const QColor& kleur);
    const QColor& kleur() const { return kleur_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* kolom_;
    QColor kleur_;
};

} // namespace veltrano
