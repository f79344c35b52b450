/*
 * Builds the bar shown over outdated results: a panel filled with the warning background and 12
 * pixels of padding, holding one row with a 20 by 20 update icon and a text label. The constructor
 * gives the label no text. vertaal sets it from the current language, so the bar reads empty until
 * vertaal has been called.
 */
#include "screens/resultaten/resultaat_verouderd_balk.h"

#include "iconen.h"
#include "l10n/app_localizations.h"
#include "qt_tekst.h"
#include "screens/resultaten/resultaat_hulp.h"
#include "thema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace veltrano {

VerouderdBalk::VerouderdBalk()
    : GevuldVlak(thema::kleur::waarschuwingAchtergrond, {12, 12, 12, 12}),
      tekst_(resultaathulp::maakLabel("verouderdTekst", thema::letter::body(), QFont::DemiBold)) {
    setObjectName(QStringLiteral("verouderdBalk"));
    auto* rij = new QHBoxLayout;
    rij->setSpacing(8);
    auto* icoon = new QLabel;
    icoon->setPixmap(iconen::icoon(QStringLiteral("update"), thema::kleur::waarschuwing).pixmap(20, 20));
    icoon->setFixedSize(20, 20);
    thema::zetTekstKleur(tekst_, thema::kleur::opOppervlak);
    rij->addWidget(icoon, 0, Qt::AlignVCenter);
    // Stretch 1 gives the text all the width the fixed-size icon leaves over.
    rij->addWidget(tekst_, 1);
    kolom()->addLayout(rij);
}

void VerouderdBalk::vertaal(const AppLocalizations& t) {
    tekst_->setText(qs(t.invoerGewijzigd()));
}

} // namespace veltrano
