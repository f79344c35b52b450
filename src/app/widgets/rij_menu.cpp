/*
 * Builds the three-dot button at the end of a list row and the menu it opens, whose entries are
 * MenuRegel widgets placed in the menu through QWidgetAction. zetRijMenu hooks the button's click
 * to a lambda that builds the menu with maakMenu on the first click, keeps it in its captured
 * pointer and pops it up. Each MenuRegel holds its callback; a left mouse release and the
 * keyboard's triggered signal both reach it through voerUit, which closes the menu before running
 * the callback. A line paints its own highlight, and the menu's hovered signal makes every line
 * repaint so the old highlight goes away.
 */
#include "widgets/rij_menu.h"

#include "iconen.h"
#include "thema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWidgetAction>
#include <utility>

namespace veltrano {

MenuRegel::MenuRegel(const QString& icoonNaam, const QString& tekst, const QColor& kleur,
                     std::function<void()> actie)
    : actie_(std::move(actie)) {
    setFixedHeight(thema::maat::rijHoogte());
    setMinimumWidth(thema::geschaald(200));
    setAttribute(Qt::WA_Hover);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(12, 0, 24, 0);
    rij->setSpacing(12);
    auto* icoon = new QLabel;
    icoon->setPixmap(iconen::icoon(icoonNaam, kleur).pixmap(24, 24));
    auto* label = new QLabel(tekst);
    label->setObjectName(QStringLiteral("tekst"));
    thema::zetTekstKleur(label, kleur);
    rij->addWidget(icoon);
    rij->addWidget(label, 1);
}

void MenuRegel::paintEvent(QPaintEvent*) {
    auto* menu = qobject_cast<QMenu*>(parentWidget());
    // Highlighted for the keyboard when the menu's active action is this line's action; until
    // zetMenuActie is called menuActie_ is null and only the mouse highlights.
    const bool gekozen = menuActie_ && menu && menu->activeAction() == menuActie_;
    // Painting nothing lets the menu's own background show through.
    if (!underMouse() && !gekozen) return;
    QPainter p(this);
    p.fillRect(rect(), thema::kleur::oppervlakVariant);
}

void MenuRegel::mouseReleaseEvent(QMouseEvent* event) {
    // A right or middle release does nothing.
    if (event->button() != Qt::LeftButton) return;
    voerUit();
}

void MenuRegel::voerUit() {
    // Close the menu first; the action may open a dialog.
    if (auto* menu = qobject_cast<QMenu*>(parentWidget())) menu->close();
    actie_();
}

QToolButton* maakMenuKnop(const QString& tip) {
    auto* knop = new QToolButton;
    knop->setToolTip(tip);
    knop->setAccessibleName(tip);
    knop->setObjectName(QStringLiteral("menuKnop"));
    knop->setIcon(iconen::icoon(QStringLiteral("more_vert"), thema::kleur::opOppervlakVariant));
    knop->setIconSize({thema::geschaald(24), thema::geschaald(24)});
    return knop;
}

namespace {

QMenu* maakMenu(QWidget* rij, const QString& menuNaam, std::vector<RijMenuKeuze> keuzes) {
    auto* menu = new QMenu(rij);
    menu->setObjectName(menuNaam);
    std::vector<MenuRegel*> regels;
    for (RijMenuKeuze& keuze : keuzes) {
        auto* actie = new QWidgetAction(menu);
        auto* regel = new MenuRegel(keuze.icoon, keuze.tekst,
                                    keuze.fout ? thema::kleur::fout : thema::kleur::opOppervlak,
                                    std::move(keuze.actie));
        regel->setObjectName(keuze.objectNaam);
        // The line draws the text; the action carries it too, for assistive technology.
        actie->setText(keuze.tekst);
        actie->setDefaultWidget(regel);
        menu->addAction(actie);
        // The keyboard: the arrow keys make an entry the active one, Enter triggers it. A click goes to
        // the line itself and triggers nothing.
        regel->zetMenuActie(actie);
        // The line is the receiver, so the connection ends when the line is destroyed.
        QObject::connect(actie, &QAction::triggered, regel, [regel] { regel->voerUit(); });
        regels.push_back(regel);
    }
    // hovered fires when the active entry changes; every line repaints, so the one that was
    // highlighted clears and the new one draws.
    QObject::connect(menu, &QMenu::hovered, menu, [regels] {
        for (MenuRegel* regel : regels)
            regel->update();
    });
    return menu;
}

} // namespace

void zetRijMenu(QWidget* rij, QToolButton* knop, const QString& menuNaam, std::vector<RijMenuKeuze> keuzes) {
    // Made when first opened: a long list then does not build a menu for every row up front.
    QObject::connect(
        knop, &QToolButton::clicked, rij,
        [rij, knop, menuNaam, keuzes = std::move(keuzes), menu = static_cast<QMenu*>(nullptr)]() mutable {
            // The menu's parent is the row, so it goes with the row; keuzes is moved out only on
            // this first call, and later clicks reuse the same menu.
            if (!menu) menu = maakMenu(rij, menuNaam, std::move(keuzes));
            // The menu's right edge lines up with the button's and its top with the button's
            // bottom: for a 40 px button and a 220 px menu, x is 40 - 220 = -180 relative to the
            // button.
            menu->popup(knop->mapToGlobal(QPoint(knop->width() - menu->sizeHint().width(), knop->height())));
        });
}

void zetRijMenu(QWidget* rij, QToolButton* knop, const QString& menuNaam, const QString& hernoemTekst,
                std::function<void()> hernoem, const QString& verwijderTekst,
                std::function<void()> verwijder) {
    // Second entry is the one drawn in the error colour.
    zetRijMenu(rij, knop, menuNaam,
               {{QStringLiteral("menuHernoemen"), QStringLiteral("drive_file_rename_outline"), hernoemTekst,
                 false, std::move(hernoem)},
                {QStringLiteral("menuVerwijderen"), QStringLiteral("delete"), verwijderTekst, true,
                 std::move(verwijder)}});
}

} // namespace veltrano
