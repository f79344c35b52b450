/*
 * Builds a three-column table for a cable bundle that compares the centre position with the corner
 * position. It has a header row, a divider spanning all columns, and four data rows: the bundle
 * factor, Iz, the margin and the conductor temperature. The constructor creates every label once
 * and keeps them in kop_ and rijen_, and teken sets their texts, fonts and colours. Of the two
 * notes below the table, one shows only when the centre and corner factors match within 0.001, and
 * the other always shows.
 */
#include "screens/resultaten/resultaat_bundel_kaart.h"

#include "l10n/app_localizations.h"
#include "models/resultaten.h"
#include "qt_tekst.h"
#include "screens/resultaten/resultaat_hulp.h"
#include "thema.h"
#include "weergave.h"
#include "widgets/sectie_card.h"

#include <QGridLayout>
#include <QLabel>
#include <cmath>

namespace veltrano {

using namespace resultaathulp;
using weergave::getal;
using weergave::metTeken;

namespace {

// Narrow enough for the results column at its smallest; a longer caption wraps.
int labelBreedte() {
    return thema::geschaald(76);
}

} // namespace

BundelPositiesKaart::BundelPositiesKaart() : sectie_(voegSectieToe("sectBundelPosities", "grid_on")) {
    auto* tabel = new QWidget;
    tabel->setObjectName(QStringLiteral("bundelTabel"));
    auto* rooster = new QGridLayout(tabel);
    rooster->setContentsMargins(0, 0, 0, 0);
    rooster->setHorizontalSpacing(4);
    rooster->setVerticalSpacing(6);
    // Column 0 keeps at least the label width, and columns 1 and 2 split the remaining width
    // equally through their stretch of 1.
    rooster->setColumnMinimumWidth(0, labelBreedte());
    rooster->setColumnStretch(1, 1);
    rooster->setColumnStretch(2, 1);

    const char* kopNamen[] = {"bundelKopCentrum", "bundelKopHoek"};
    for (int k = 0; k < 2; ++k) {
        kop_[k] = maakLabel(kopNamen[k], thema::letter::bodyKlein(), QFont::Bold);
        kop_[k]->setAlignment(Qt::AlignCenter);
        thema::zetTekstKleur(kop_[k], thema::kleur::opOppervlakVariant);
        rooster->addWidget(kop_[k], 0, k + 1);
    }
    // This placeholder keeps the top-left cell at the label width, since the header row has no
    // caption there.
    auto* leeg = new QWidget;
    leeg->setFixedWidth(labelBreedte());
    rooster->addWidget(leeg, 0, 0);
    // The divider takes grid row 1 across all three columns, which is why the data rows start at r
    // + 2.
    rooster->addWidget(maakScheidingslijn(), 1, 0, 1, 3);

    const char* rijNamen[] = {"fBundel", "iz", "marge", "tGeleider"};
    const QString kolomNamen[] = {QStringLiteral("bundelLabel_"), QStringLiteral("bundelCentrum_"),
                                  QStringLiteral("bundelHoek_")};
    for (int r = 0; r < 4; ++r) {
        for (int k = 0; k < 3; ++k) {
            auto* label = new QLabel;
            // The object name combines column and row, for example "bundelCentrum_iz" or
            // "bundelLabel_marge".
            label->setObjectName(kolomNamen[k] + QString::fromLatin1(rijNamen[r]));
            label->setAlignment(k == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            if (k == 0) {
                label->setFixedWidth(labelBreedte());
                label->setWordWrap(true);
            }
            rooster->addWidget(label, r + 2, k);
            rijen_[r][k] = label;
        }
    }
    sectie_->voegToe(tabel);

    gelijkwaardig_ = maakLabel("bundelGelijkwaardig", thema::letter::bodyKlein());
    indicatief_ = maakLabel("bundelTempIndicatief", thema::letter::bodyKlein());
    for (QLabel* noot : {gelijkwaardig_, indicatief_}) {
        thema::zetTekstKleur(noot, thema::kleur::omlijning);
        sectie_->voegToe(noot);
    }
}

bool BundelPositiesKaart::geldtVoor(const Invoer&, const Resultaten& r) const {
    return r.kabel && r.maatgevendePositie.has_value();
}

void BundelPositiesKaart::teken(const AppLocalizations& t, const Invoer&, const Resultaten& r) {
    sectie_->zetTitel(qs(t.sectBundelPosities()));
    kop_[0]->setText(qs(t.colCentrum()));
    kop_[1]->setText(qs(t.colHoek()));

    struct Rij {
        QString label, centrum, hoek;
        QColor kleurWarm, kleurKoud;
        bool vet;
    };
    const QColor& gewoon = thema::kleur::opOppervlak;
    const Rij rijen[] = {
        {qs(t.rijFBundel()), getal(r.fBundel, 3), getal(r.fBundelHoek, 3), gewoon, gewoon, false},
        {qs(t.rijIzBundel()), getal(r.iz, 1), getal(r.izHoek, 1), gewoon, gewoon, true},
        {qs(t.rowMarge()), metTeken(r.margePct, 1) + QStringLiteral(" %"),
         metTeken(r.margeHoekPct, 1) + QStringLiteral(" %"), margeKleur(r.margePct),
         margeKleur(r.margeHoekPct), true},
        {qs(t.rowTGeleider()), getal(r.tGeleiderCentrum, 1), getal(r.tGeleiderHoek, 1),
         r.tGeleiderCentrum > r.tMax ? thema::kleur::faalt : gewoon,
         r.tGeleiderHoek > r.tMax ? thema::kleur::faalt : gewoon, false},
    };
    // The rows of rijen follow the order of rijNamen, so index i fills the labels built for the
    // same row in the constructor.
    for (std::size_t i = 0; i < std::size(rijen); ++i) {
        const Rij& rij = rijen[i];
        const QString teksten[] = {rij.label, rij.centrum, rij.hoek};
        const QColor kleuren[] = {thema::kleur::opOppervlakVariant, rij.kleurWarm, rij.kleurKoud};
        for (std::size_t k = 0; k < 3; ++k) {
            QLabel* label = rijen_[i][k];
            label->setText(teksten[k]);
            label->setFont(thema::font(thema::geschaald(13), rij.vet ? QFont::Bold : QFont::Normal));
            thema::zetTekstKleur(label, kleuren[k]);
        }
    }
    // For example, factors 0.700 and 0.7005 differ by 0.0005, so the note is shown. Factors 0.700
    // and 0.702 differ by 0.002, so it is hidden.
    gelijkwaardig_->setVisible(std::abs(r.fBundelHoek - r.fBundel) <= 0.001);
    gelijkwaardig_->setText(qs(t.bundelGelijkwaardig()));
    indicatief_->setText(qs(t.bundelTempIndicatief()));
}

} // namespace veltrano
