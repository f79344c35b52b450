/*
 * Builds and redraws the verdict card that heads every result. The card is a filled surface with
 * an icon beside a column of three labels. The constructor lays the widgets out once. teken then
 * recolours the surface and the icon and rewrites the texts from the result, so each redraw reuses
 * the same labels.
 */
#include "screens/resultaten/resultaat_eindoordeel_kaart.h"

#include "iconen.h"
#include "l10n/app_localizations.h"
#include "models/resultaten.h"
#include "qt_tekst.h"
#include "screens/resultaten/resultaat_hulp.h"
#include "thema.h"
#include "widgets/gevuld_vlak.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace veltrano {

using namespace resultaathulp;

// The surface gets a padding of 16 on every side. Its colour starts empty because teken sets it
// from the verdict on each redraw.
EindoordeelKaart::EindoordeelKaart()
    : vlak_(new GevuldVlak(QColor(), {16, 16, 16, 16})), icoon_(new QLabel),
      titel_(maakLabel("eindTitel", thema::geschaald(15), QFont::Bold)),
      kabel_(maakLabel("eindKabel", thema::geschaald(13))),
      perKabel_(maakLabel("eindPerKabel", thema::geschaald(12))) {
    vlak_->setObjectName(QStringLiteral("eindoordeel"));
    auto* rij = new QHBoxLayout;
    rij->setSpacing(12);
    icoon_->setObjectName(QStringLiteral("eindIcoon"));
    icoon_->setFixedSize(thema::geschaald(32), thema::geschaald(32));
    rij->addWidget(icoon_, 0, Qt::AlignVCenter);
    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(2);
    thema::zetTekstKleur(perKabel_, thema::kleur::gedempteTekst());
    kolom->addWidget(titel_);
    kolom->addWidget(kabel_);
    kolom->addWidget(perKabel_);
    rij->addLayout(kolom, 1);
    vlak_->kolom()->addLayout(rij);
    voegToe(vlak_);
}

// This overrides the default, which needs a chosen cable, so the verdict also appears when no
// cable was found.
bool EindoordeelKaart::geldtVoor(const Invoer&, const Resultaten&) const {
    return true;
}

void EindoordeelKaart::teken(const AppLocalizations& t, const Invoer&, const Resultaten& r) {
    const QColor& kleur = voldoetKleur(r.voldoet);
    vlak_->zetKleur(r.voldoet ? thema::kleur::voldoetAchtergrond : thema::kleur::faaltAchtergrond);
    icoon_->setPixmap(
        iconen::icoon(r.voldoet ? QStringLiteral("check_circle") : QStringLiteral("cancel"), kleur)
            .pixmap(thema::geschaald(32), thema::geschaald(32)));
    titel_->setText(qs(r.voldoet ? t.eindVoldoet() : t.eindGefaald()));
    thema::zetTekstKleur(titel_, kleur);

    // A result without a cable hides this line; the text of an earlier result stays in the label,
    // unseen.
    kabel_->setVisible(r.kabel.has_value());
    if (r.kabel) {
        kabel_->setText(r.nParallel >= 2 ? qs(t.parallelKabelNaam(r.nParallel, r.kabel->naam))
                                         : qs(r.kabel->naam));
    }
    // The per-cable current only shows when the current is split over more than one cable; a
    // single cable hides the line.
    perKabel_->setVisible(r.nParallel > 1);
    if (r.nParallel > 1) perKabel_->setText(qs(t.iPerKabelLabel(r.iPerKabel)));
}

} // namespace veltrano
