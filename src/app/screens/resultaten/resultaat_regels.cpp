/*
 * Keeps the rows of one section as a list of reusable widgets of three kinds, with a cursor pos_.
 * Each call takes the widget at the cursor if its kind matches, or inserts a new one there. einde
 * hides whatever lies past the cursor. Redraws that write the same sequence therefore reuse every
 * widget instead of creating new ones.
 */
#include "screens/resultaten/resultaat_regels.h"

#include "thema.h"
#include "widgets/resultaat_rij.h"
#include "widgets/sectie_card.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace veltrano {

void ResultaatRegels::rij(const char* naam, const QString& label, const QString& waarde,
                          std::optional<QColor> kleur, bool vet) {
    // volgende only hands back a rij-kind widget for Soort::rij, so the cast matches the widget it
    // created.
    auto* rij = static_cast<ResultaatRij*>(volgende(Soort::rij));
    rij->setObjectName(QString::fromLatin1(naam));
    rij->stel(label, waarde, kleur, vet);
}

void ResultaatRegels::lijn() {
    volgende(Soort::lijn);
}

void ResultaatRegels::noot(const char* naam, const QString& tekst, const QColor& kleur, int pixels,
                           int ruimteBoven) {
    auto* label = static_cast<QLabel*>(volgende(Soort::noot));
    label->setObjectName(QString::fromLatin1(naam));
    if (label->text() != tekst) label->setText(tekst);
    label->setFont(thema::font(pixels));
    thema::zetTekstKleur(label, kleur);
    // The column already puts its own spacing between lines.
    label->setContentsMargins(0, std::max(0, ruimteBoven - doel_->spacing()), 0, 0);
}

void ResultaatRegels::einde() {
    for (std::size_t i = pos_; i < items_.size(); ++i) {
        if (!items_[i].widget->isHidden()) items_[i].widget->hide();
        // Leftover widgets lose their object name, so only the rows written in this drawing carry
        // one.
        items_[i].widget->setObjectName(QString());
    }
}

QWidget* ResultaatRegels::volgende(Soort soort) {
    // On a kind mismatch, a new widget is inserted at the cursor instead of replacing the old one,
    // and the old one moves down a place. For example, items rij, lijn with a noot asked at
    // position 1 become rij, noot, lijn.
    if (pos_ >= items_.size() || items_[pos_].soort != soort) {
        QWidget* nieuw = nullptr;
        switch (soort) {
        case Soort::rij: nieuw = new ResultaatRij; break;
        case Soort::lijn: nieuw = maakScheidingslijn(); break;
        case Soort::noot: {
            auto* label = new QLabel;
            label->setWordWrap(true);
            nieuw = label;
            break;
        }
        }
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(pos_), Item{soort, nieuw});
        // Inserting at pos_ in both the list and the column keeps their order in step.
        doel_->insertWidget(static_cast<int>(pos_), nieuw);
    }
    QWidget* widget = items_[pos_++].widget;
    // A widget that einde hid in an earlier drawing is shown again when it is reused.
    if (widget->isHidden()) widget->show();
    return widget;
}

} // namespace veltrano
