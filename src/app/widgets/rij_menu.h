#pragma once

#include <QWidget>
#include <functional>
#include <vector>

class QAction;
class QToolButton;

namespace veltrano {

// One entry of a row's menu: an icon and a text ("tekst"), 48 pixels high, in the given colour.
// Releasing the mouse on it closes the menu, then runs the action; it is highlighted under the mouse
// and while the keyboard is on it.
class MenuRegel : public QWidget {
public:
    MenuRegel(const QString& icoonNaam, const QString& tekst, const QColor& kleur,
              std::function<void()> actie);

    // The menu entry that shows this line: the keyboard reaches the line through it.
    void zetMenuActie(QAction* actie) { menuActie_ = actie; }
    void voerUit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> actie_;
    QAction* menuActie_ = nullptr;
};

// The menu button at the end of a list row ("menuKnop", three dots), with its tooltip, which is also
// its accessible name.
QToolButton* maakMenuKnop(const QString& tip);

// One entry of a row's menu: its object name, icon and text, whether it is shown in the error colour
// (an entry that deletes), and what it does.
struct RijMenuKeuze {
    QString objectNaam;
    QString icoon;
    QString tekst;
    bool fout = false;
    std::function<void()> actie;
};

// Gives `knop` of `rij` its menu, named `menuNaam`, with these entries in order. The menu opens below
// the button, right-aligned with it; the arrow keys go through its entries and Enter chooses one.
void zetRijMenu(QWidget* rij, QToolButton* knop, const QString& menuNaam, std::vector<RijMenuKeuze> keuzes);
// The usual menu: rename ("menuHernoemen") and delete ("menuVerwijderen", in the error colour).
void zetRijMenu(QWidget* rij, QToolButton* knop, const QString& menuNaam, const QString& hernoemTekst,
                std::function<void()> hernoem, const QString& verwijderTekst,
                std::function<void()> verwijder);

} // namespace veltrano
