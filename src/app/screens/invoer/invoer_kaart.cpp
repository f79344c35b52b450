/*
 * Implements the base of every input card: it keeps the form's connection, the record it was last
 * shown and the column its sections stack in. toon stores the record before calling the subclass's
 * teken, so handlers that later read inv() start from that record. tekenOpnieuw repeats the
 * drawing with the environment's current texts, for changes from outside the record.
 */
#include "screens/invoer/invoer_kaart.h"

#include "models/invoer_regels.h"
#include "omgeving.h"
#include "screens/invoer/invoer_hulp.h"
#include "thema.h"
#include "widgets/sectie_card.h"

#include <QVBoxLayout>

namespace veltrano {

InvoerKaart::InvoerKaart(Verbinding verbinding)
    : verbinding_(std::move(verbinding)), kolom_(new QVBoxLayout(this)) {
    // The parts stand apart as the cards of the form do.
    kolom_->setContentsMargins(0, 0, 0, 0);
    kolom_->setSpacing(thema::maat::kaartMarge * 2);
}

void InvoerKaart::toon(std::shared_ptr<const Invoer> invoer, const AppLocalizations& t) {
    // Stored before teken so inv() inside teken, and in handlers that run later, reads this
    // record.
    inv_ = std::move(invoer);
    teken(*inv_, t);
}

void InvoerKaart::wijzigMetBeveiliging(Invoer kopie) const {
    // When the device yields short-circuit data, the flag is set so the short-circuit section
    // shows; otherwise the copy is stored as it is.
    if (std::optional<Invoer> gevuld = metKortsluitVanBeveiliging(kopie)) {
        weergave().kortsluitAangezet = true;
        wijzig(std::move(*gevuld));
    } else {
        wijzig(std::move(kopie));
    }
}

void InvoerKaart::tekenOpnieuw() {
    // Does nothing until toon has given a record.
    if (inv_) teken(*inv_, omg().t());
}

SectieCard* InvoerKaart::voegSectieToe(const char* objectNaam, const char* icoon) {
    SectieCard* sectie = invoerhulp::maakSectie(objectNaam, icoon);
    voegToe(sectie);
    return sectie;
}

void InvoerKaart::voegToe(QWidget* widget) {
    kolom_->addWidget(widget);
}

void InvoerKaart::toonAlsIetsZichtbaar() {
    bool zichtbaar = false;
    for (int i = 0; i < kolom_->count(); ++i) {
        // isHidden is used rather than isVisible, since isVisible is false for every child while
        // this card itself is hidden, and the card would then never show again.
        if (QWidget* w = kolom_->itemAt(i)->widget(); w && !w->isHidden()) zichtbaar = true;
    }
    setVisible(zichtbaar);
}

} // namespace veltrano
