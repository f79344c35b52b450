/*
 * Builds the card for the third harmonic: a content field, the zone it falls in with its basis,
 * and a line on the resulting neutral current. It shows while the harmonics switch is shown on and
 * the harmonic rule applies to the system and core count. Every redraw derives the zone and
 * neutral texts from the record's percentage.
 */
#include "screens/invoer/invoer_harmonischen_kaart.h"

#include "berekening/correctiefactoren.h"
#include "qt_tekst.h"
#include "screens/invoer/invoer_hulp.h"
#include "thema.h"
#include "widgets/getal_veld.h"
#include "widgets/sectie_card.h"

#include <QLabel>
#include <algorithm>

namespace veltrano {

using namespace invoerhulp;

HarmonischenKaart::HarmonischenKaart(Verbinding verbinding) : InvoerKaart(std::move(verbinding)) {
    sectie_ = voegSectieToe("sectHarmonischen", "waves");
    veldDerdeHarm_ = voegVeldToe(sectie_, "veldDerdeHarm");
    tekstZone_ = new QLabel;
    tekstZone_->setObjectName(QStringLiteral("tekstZone"));
    tekstZone_->setFont(thema::font(thema::letter::body(), QFont::Bold));
    sectie_->voegToe(tekstZone_);
    tekstGrondslag_ = voegKleineTekstToe(sectie_, "tekstGrondslag");
    tekstNulpunt_ = voegKleineTekstToe(sectie_, "tekstNulpunt");
    connect(veldDerdeHarm_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzig(inv().copyWith({.derdeHarmonischePct = std::clamp(v, 0.0, 100.0)})); });
}

void HarmonischenKaart::teken(const Invoer& i, const AppLocalizations& t) {
    setVisible(weergave().toonHarmonischen(i) && harmonischeRegelMogelijk(i.systeem, i.aantalAders));
    sectie_->zetTitel(qs(t.sectHarmonischen()));
    const double h = i.derdeHarmonischePct;
    veldDerdeHarm_->stel(qs(t.lblDerdeHarm()), QStringLiteral("%"), h, 0, 100, 0);
    const ZoneTekst zone = harmonischeZoneTekst(t, h);
    // The zone label is followed directly by the zone name from harmonischeZoneTekst.
    tekstZone_->setText(qs(t.lblZone()) + zone.zone);
    tekstGrondslag_->setText(zone.grondslag);
    // The neutral-current line only shows for content above 0; its current comes from
    // nulpuntsstroomA with the record's effective current.
    tekstNulpunt_->setVisible(h > 0);
    if (h > 0) {
        const double stroom = i.effectieveStroom();
        tekstNulpunt_->setText(qs(t.nulpuntsstroomInfo(h, stroom, nulpuntsstroomA(h, stroom))));
    }
}

} // namespace veltrano
