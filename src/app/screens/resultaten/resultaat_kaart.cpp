/*
 * Base behaviour of every result card. toon decides visibility through geldtVoor and only then
 * calls teken. RegelsKaart turns teken into a fixed sequence on a reusable set of rows: title,
 * begin, vul, einde.
 */
#include "screens/resultaten/resultaat_kaart.h"

#include "models/resultaten.h"
#include "qt_tekst.h"
#include "screens/resultaten/resultaat_regels.h"
#include "widgets/sectie_card.h"

#include <QVBoxLayout>

namespace veltrano {

// With zero margins and spacing, the content widget fills the card exactly.
ResultaatKaart::ResultaatKaart() : kolom_(new QVBoxLayout(this)) {
    kolom_->setContentsMargins(0, 0, 0, 0);
    kolom_->setSpacing(0);
}

void ResultaatKaart::toon(const AppLocalizations& t, const Invoer& invoer, const Resultaten& resultaat) {
    const bool getoond = geldtVoor(invoer, resultaat);
    // setVisible is only called when visibility really changes. A card that does not apply is
    // hidden and not drawn, so its old text is never refreshed or seen.
    if (isHidden() == getoond) setVisible(getoond);
    if (getoond) teken(t, invoer, resultaat);
}

bool ResultaatKaart::geldtVoor(const Invoer&, const Resultaten& resultaat) const {
    return resultaat.kabel.has_value();
}

void ResultaatKaart::voegToe(QWidget* widget) {
    kolom_->addWidget(widget);
}

SectieCard* ResultaatKaart::voegSectieToe(const char* objectNaam, const char* icoon) {
    auto* sectie = new SectieCard(QString::fromLatin1(icoon));
    sectie->setObjectName(QString::fromLatin1(objectNaam));
    voegToe(sectie);
    return sectie;
}

// sectie_ is declared before regels_, so the section already exists when its inhoud is handed to
// the rows.
RegelsKaart::RegelsKaart(const char* objectNaam, const char* icoon)
    : sectie_(voegSectieToe(objectNaam, icoon)),
      regels_(std::make_unique<ResultaatRegels>(sectie_->inhoud())) {}

RegelsKaart::~RegelsKaart() = default;

void RegelsKaart::teken(const AppLocalizations& t, const Invoer& invoer, const Resultaten& resultaat) {
    sectie_->zetTitel(qs(titel(t)));
    // begin, vul and einde must run in this order. einde hides the rows left over from the
    // previous drawing that vul did not reuse.
    regels_->begin();
    vul(*regels_, t, invoer, resultaat);
    regels_->einde();
}

} // namespace veltrano
