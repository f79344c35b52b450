#pragma once

#include <QLabel>
#include <QWidget>
#include <vector>

class QHBoxLayout;
class QToolButton;
class QAbstractButton;

namespace veltrano {

// A one-line label that cuts its text off with an ellipsis instead of growing.
class AfgekaptLabel : public QLabel {
    Q_OBJECT
public:
    explicit AfgekaptLabel(QWidget* parent = nullptr);
    void zetTekst(const QString& tekst);
    const QString& volledigeTekst() const { return tekst_; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void kapAf();
    QString tekst_;
};

// The bar at the top of a screen: an optional back button, the title (not centred) and the screen's
// buttons on the right, each with an icon, a tooltip and the same text as its accessible name. In a
// very narrow window the buttons draw closer together, so that the title keeps room.
class TitelBalk : public QWidget {
    Q_OBJECT
public:
    explicit TitelBalk(bool metTerugKnop, QWidget* parent = nullptr);

    void zetTitel(const QString& titel);
    QString titel() const;
    QToolButton* terugKnop() const { return terug_; }
    // The back button's tooltip and accessible name.
    void zetTerugTip(const QString& tip);

    QToolButton* voegKnopToe(const QString& objectNaam, const QString& icoonNaam);
    void voegWidgetToe(QWidget* widget);
    // Its widgets from left to right, for the order of Tab.
    std::vector<QWidget*> widgets() const;

    static void zetTip(QAbstractButton* knop, const QString& tip);

signals:
    void terug();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void zetCompact(bool compact);

    QHBoxLayout* rij_;
    bool compact_ = false;
    bool metTerugKnop_;
    QToolButton* terug_ = nullptr;
    AfgekaptLabel* titel_;
};

} // namespace veltrano
