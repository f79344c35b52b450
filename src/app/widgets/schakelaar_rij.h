#pragma once

#include <QAbstractButton>
#include <QWidget>

namespace veltrano {

class WoordLabel;

// An on/off switch that shows the position it is given. A click (or Space) asks for the other position
// through `clicked`; the switch itself does not move. It is a checkable button whose checked state is
// the position shown, so that assistive technology reads it as a check box that is on or off and is
// told when that changes.
class Schakelaar : public QAbstractButton {
    Q_OBJECT
public:
    explicit Schakelaar(QWidget* parent = nullptr);

    void zetAan(bool aan);
    bool aan() const { return isChecked(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Only the owner moves the switch.
    void nextCheckState() override {}

private:
    // The ring shows where the keyboard is; a click needs none.
    bool focusNietVanMuis_ = true;
};

// A caption filling the width with a switch at its end. Clicking the row or the switch reports the
// other position; the row shows the value it is given, not its own.
class SchakelaarRij : public QWidget {
    Q_OBJECT
public:
    explicit SchakelaarRij(QWidget* parent = nullptr);

    void stel(const QString& label, bool waarde);
    bool waarde() const;
    QString label() const;
    Schakelaar* schakelaar() const { return schakelaar_; }

signals:
    void omgezet(bool nieuw);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    WoordLabel* label_;
    Schakelaar* schakelaar_;
};

} // namespace veltrano
