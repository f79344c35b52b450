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
    setFixedHeight(48);
    setMinimumWidth(200);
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
    const bool gekozen = menuActie_ && menu && menu->activeAction() == menuActie_;
    if (!underMouse() && !gekozen) return;
    QPainter p(this);
    p.fillRect(rect(), thema::kleur::oppervlakVariant);
}

void MenuRegel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    voerUit();
}

void MenuRegel::voerUit() {
    // Close the menu first; the action may open a dialog.
    if (auto* menu = qobject_cast<QMenu*>(parentWidget())) menu->close();
    actie_();
}

QToolButton* maakMenuKnop() {
    auto* knop = new QToolButton;
    knop->setObjectName(QStringLiteral("menuKnop"));
    knop->setIcon(iconen::icoon(QStringLiteral("more_vert"), thema::kleur::opOppervlakVariant));
    knop->setIconSize({24, 24});
    return knop;
}

void zetRijMenu(QWidget* rij, QToolButton* knop, const QString& menuNaam, const QString& hernoemTekst,
                std::function<void()> hernoem, const QString& verwijderTekst,
                std::function<void()> verwijder) {
    auto* menu = new QMenu(rij);
    menu->setObjectName(menuNaam);
    auto* hernoemActie = new QWidgetAction(menu);
    auto* hernoemRegel = new MenuRegel(QStringLiteral("drive_file_rename_outline"), hernoemTekst,
                                       thema::kleur::opOppervlak, std::move(hernoem));
    hernoemRegel->setObjectName(QStringLiteral("menuHernoemen"));
    hernoemActie->setDefaultWidget(hernoemRegel);
    auto* verwijderActie = new QWidgetAction(menu);
    auto* verwijderRegel =
        new MenuRegel(QStringLiteral("delete"), verwijderTekst, thema::kleur::fout, std::move(verwijder));
    verwijderRegel->setObjectName(QStringLiteral("menuVerwijderen"));
    verwijderActie->setDefaultWidget(verwijderRegel);
    menu->addAction(hernoemActie);
    menu->addAction(verwijderActie);
    // The keyboard: the arrow keys make an entry the active one, Enter triggers it. A click goes to the
    // line itself and triggers nothing.
    for (auto [actie, regel] :
         {std::pair{hernoemActie, hernoemRegel}, std::pair{verwijderActie, verwijderRegel}}) {
        regel->zetMenuActie(actie);
        QObject::connect(actie, &QAction::triggered, regel, [regel] { regel->voerUit(); });
    }
    QObject::connect(menu, &QMenu::hovered, menu, [hernoemRegel, verwijderRegel] {
        hernoemRegel->update();
        verwijderRegel->update();
    });
    QObject::connect(knop, &QToolButton::clicked, rij, [knop, menu] {
        menu->popup(knop->mapToGlobal(QPoint(knop->width() - menu->sizeHint().width(), knop->height())));
    });
}

} // namespace veltrano
