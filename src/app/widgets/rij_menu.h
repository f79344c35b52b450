#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

namespace veltrano {

// One entry of a row's menu: an icon and a text ("tekst"), 48 pixels high, in the given colour.
// Releasing the mouse on it closes the menu, then runs the action.
class MenuRegel : public QWidget {
public:
    MenuRegel(const QString& icoonNaam, const QString& tekst, const QColor& kleur,
              std::function<void()> actie);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> actie_;
};

// The menu button at the end of a list row ("menuKnop", three dots).
QToolButton* maakMenuKnop();

// Gives `knop` of `rij` its menu, named `menuNaam`: rename ("menuHernoemen") and delete
// ("menuVerwijderen", in the error colour). The menu opens below the button, right-aligned with it.
void zetRijMenu(QWidget* rij, QToolButton* knop, const QString& menuNaam, const QString& hernoemTekst,
                std::function<void()> hernoem, const QString& verwijderTekst,
                std::function<void()> verwijder);

} // namespace veltrano
