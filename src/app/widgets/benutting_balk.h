#pragma once

#include <QColor>
#include <QWidget>

namespace veltrano {

// A thin horizontal bar filled in proportion to how much of a limit is used: empty at 0, full at the
// limit and beyond it (the colour then tells).
class BenuttingBalk : public QWidget {
    Q_OBJECT
public:
    explicit BenuttingBalk(QWidget* parent = nullptr);

    void zet(double fractie, const QColor& kleur);
    double fractie() const { return fractie_; }
    const QColor& kleur() const { return kleur_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double fractie_ = 0;
    QColor kleur_;
};

} // namespace veltrano
