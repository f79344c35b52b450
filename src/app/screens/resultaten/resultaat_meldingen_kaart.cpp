/*
 * One class builds both the error card and the warning card. Each factory passes a member pointer
 * into Resultaten for the message list, a member pointer into AppLocalizations for the title, plus
 * colours, an icon and a line prefix. A card shows while its list is non-empty. teken keeps a pool
 * of line labels, shows one per message and hides the rest.
 */
#include "screens/resultaten/resultaat_meldingen_kaart.h"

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

// The member pointers chosen here decide which list the card watches and which title it uses.
MeldingenKaart* MeldingenKaart::fouten() {
    return new MeldingenKaart("foutKaart", "foutTitel", "error", thema::kleur::faalt,
                              thema::kleur::faaltAchtergrond, &Resultaten::fouten,
                              &AppLocalizations::lblFouten, QStringLiteral("• "));
}

MeldingenKaart* MeldingenKaart::waarschuwingen() {
    return new MeldingenKaart("waarschuwingKaart", "waarschuwingTitel", "warning", thema::kleur::waarschuwing,
                              thema::kleur::waarschuwingAchtergrond, &Resultaten::waarschuwingen,
                              &AppLocalizations::lblWaarschuwingen, QStringLiteral("⚠ "));
}

// The icon is drawn once at 18 pixels in the kind's colour. Only the title text and the message
// lines change on redraw.
MeldingenKaart::MeldingenKaart(const char* objectNaam, const char* titelNaam, const char* icoon,
                               const QColor& kleur, const QColor& achtergrond, Lijst lijst, Titel titel,
                               QString teken)
    : lijst_(lijst), titelTekst_(titel), teken_(std::move(teken)),
      vlak_(new GevuldVlak(achtergrond, {12, 12, 12, 12})),
      titel_(resultaathulp::maakLabel(titelNaam, thema::letter::body(), QFont::Bold)) {
    vlak_->setObjectName(QString::fromLatin1(objectNaam));
    vlak_->kolom()->setSpacing(6);
    auto* kop = new QHBoxLayout;
    kop->setSpacing(8);
    auto* beeld = new QLabel;
    beeld->setPixmap(iconen::icoon(QString::fromLatin1(icoon), kleur).pixmap(18, 18));
    beeld->setFixedSize(18, 18);
    thema::zetTekstKleur(titel_, kleur);
    kop->addWidget(beeld, 0, Qt::AlignVCenter);
    kop->addWidget(titel_, 1);
    vlak_->kolom()->addLayout(kop);
    voegToe(vlak_);
}

bool MeldingenKaart::geldtVoor(const Invoer&, const Resultaten& resultaat) const {
    // The list is read through the member pointer, so the same test serves both errors and
    // warnings.
    return !(resultaat.*lijst_).empty();
}

void MeldingenKaart::teken(const AppLocalizations& t, const Invoer&, const Resultaten& resultaat) {
    const std::vector<std::string>& meldingen = resultaat.*lijst_;
    titel_->setText(qs((t.*titelTekst_)()));
    // Labels are only ever added to the pool, never removed. A pool of 5 with 2 messages keeps 3
    // hidden for later reuse.
    while (regels_.size() < meldingen.size()) {
        auto* regel = new QLabel;
        regel->setObjectName(QStringLiteral("melding"));
        regel->setFont(thema::font(thema::geschaald(13)));
        regel->setWordWrap(true);
        regel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        thema::zetTekstKleur(regel, thema::kleur::opOppervlak);
        vlak_->kolom()->addWidget(regel);
        regels_.push_back(regel);
    }
    for (std::size_t i = 0; i < regels_.size(); ++i) {
        const bool getoond = i < meldingen.size();
        // Only shown lines get new text; hidden ones keep their old text.
        if (getoond) regels_[i]->setText(teken_ + qs(meldingen[i]));
        // Visibility is only touched when it differs from the wanted state.
        if (regels_[i]->isHidden() == getoond) regels_[i]->setVisible(getoond);
    }
}

} // namespace veltrano
