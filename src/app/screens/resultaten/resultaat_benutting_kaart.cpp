/*
 * Shows how much of each limit the cable uses. A header names the governing check, and five fixed
 * rows follow in the order of toetsen. The constructor builds the rows once, and teken only fills
 * them. teken asks benutting() for the bars, matches each row to the bar for its check, and hides
 * rows that have no bar. It colours the share and the bar with kleurVan and sets the governing
 * check's name in bold.
 */
#include "screens/resultaten/resultaat_benutting_kaart.h"

#include "berekening/benutting.h"
#include "l10n/app_localizations.h"
#include "qt_tekst.h"
#include "thema.h"
#include "weergave.h"
#include "widgets/benutting_balk.h"
#include "widgets/sectie_card.h"
#include "widgets/woord_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace veltrano {

namespace {

// The checks in the order of their bars, each with the row's object name.
constexpr std::array<std::pair<Criterium, const char*>, 5> toetsen{{
    {Criterium::belastbaarheid, "benutBelastbaarheid"},
    {Criterium::spanningsval, "benutSpanningsval"},
    {Criterium::temperatuur, "benutTemperatuur"},
    {Criterium::kortsluit, "benutKortsluit"},
    {Criterium::maxLengte, "benutMaxLengte"},
}};

// geforceerd has no row in toetsen, so teken never asks for its name and the empty view is only a
// fallback.
std::string_view naamVan(const AppLocalizations& t, Criterium c) {
    switch (c) {
    case Criterium::belastbaarheid: return t.benutBelastbaarheid();
    case Criterium::spanningsval: return t.benutSpanningsval();
    case Criterium::temperatuur: return t.benutTemperatuur();
    case Criterium::kortsluit: return t.benutKortsluit();
    case Criterium::maxLengte: return t.benutMaxLengte();
    case Criterium::geforceerd: break;
    }
    return {};
}

std::string_view formuleVan(const AppLocalizations& t, Criterium c) {
    switch (c) {
    case Criterium::belastbaarheid: return t.ttBenutBelastbaarheid();
    case Criterium::spanningsval: return t.ttBenutSpanningsval();
    case Criterium::temperatuur: return t.ttBenutTemperatuur();
    case Criterium::kortsluit: return t.ttBenutKortsluit();
    case Criterium::maxLengte: return t.ttBenutMaxLengte();
    case Criterium::geforceerd: break;
    }
    return {};
}

// Unlike naamVan and formuleVan, this covers geforceerd, because teken uses it as the header text
// when the results name no governing check.
std::string_view maatgevendTekst(const AppLocalizations& t, Criterium c) {
    switch (c) {
    case Criterium::belastbaarheid: return t.maatgevendBelastbaarheid();
    case Criterium::spanningsval: return t.maatgevendSpanningsval();
    case Criterium::temperatuur: return t.maatgevendTemperatuur();
    case Criterium::kortsluit: return t.maatgevendKortsluit();
    case Criterium::maxLengte: return t.maatgevendMaxLengte();
    case Criterium::geforceerd: return t.maatgevendGeforceerd();
    }
    return {};
}

// The pass colour, or the colour the check's own section fails in: a conductor temperature over its
// maximum is a warning, as in the temperature section.
const QColor& kleurVan(const Benutting& b) {
    // For example, a temperature bar over its limit gets the warning colour, while a failing
    // voltage-drop bar gets faalt.
    if (b.ok) return thema::kleur::voldoet;
    return b.toets == Criterium::temperatuur ? thema::kleur::margeWaarschuwing : thema::kleur::faalt;
}

} // namespace

BenuttingKaart::BenuttingKaart()
    : sectie_(voegSectieToe("sectBenutting", "speed")), maatgevendLabel_(new QLabel),
      maatgevend_(new WoordLabel) {
    auto* kop = new QHBoxLayout;
    kop->setContentsMargins(0, 0, 0, thema::maat::eenheid);
    kop->setSpacing(thema::maat::eenheid * 2);
    maatgevendLabel_->setObjectName(QStringLiteral("maatgevendLabel"));
    thema::zetTekstKleur(maatgevendLabel_, thema::kleur::opOppervlakVariant);
    maatgevend_->setObjectName(QStringLiteral("maatgevend"));
    maatgevend_->setFont(thema::font(thema::letter::body(), QFont::Bold));
    // The Ignored horizontal policy lets the label narrow below its text width, so a long name
    // wraps instead of widening the card.
    maatgevend_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    kop->addWidget(maatgevendLabel_, 0, Qt::AlignTop);
    kop->addWidget(maatgevend_, 1, Qt::AlignTop);
    sectie_->inhoud()->addLayout(kop);

    // regels_ and toetsen share their index and both hold five entries, so a check added to one
    // must be added to the other.
    for (std::size_t i = 0; i < toetsen.size(); ++i) {
        Regel& r = regels_[i];
        r.vak = new QWidget;
        r.vak->setObjectName(QString::fromLatin1(toetsen[i].second));
        auto* kolom = new QVBoxLayout(r.vak);
        kolom->setContentsMargins(0, thema::maat::eenheid / 2, 0, thema::maat::eenheid / 2);
        kolom->setSpacing(thema::maat::eenheid);
        auto* regel = new QHBoxLayout;
        regel->setSpacing(thema::maat::eenheid * 2);
        // The name wraps at its blanks and takes what the share leaves, so that the card never asks
        // for more than the column's width.
        r.naam = new WoordLabel;
        r.naam->setObjectName(QStringLiteral("naam"));
        r.naam->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        thema::zetTekstKleur(r.naam, thema::kleur::opOppervlakVariant);
        r.procent = new QLabel;
        r.procent->setObjectName(QStringLiteral("procent"));
        r.procent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r.procent->setFont(thema::monoFont(thema::letter::body() - 1, QFont::Bold));
        regel->addWidget(r.naam, 1);
        regel->addWidget(r.procent);
        kolom->addLayout(regel);
        r.balk = new BenuttingBalk;
        r.balk->setObjectName(QStringLiteral("balk"));
        kolom->addWidget(r.balk);
        sectie_->inhoud()->addWidget(r.vak);
    }
}

void BenuttingKaart::teken(const AppLocalizations& t, const Invoer& invoer, const Resultaten& resultaat) {
    sectie_->zetTitel(qs(t.sectBenutting()));
    maatgevendLabel_->setText(qs(t.lblMaatgevend()));
    // When no check governs, geforceerd is shown in the header. No row turns bold then, since no
    // entry of toetsen equals geforceerd.
    const Criterium maatgevend = resultaat.maatgevend.value_or(Criterium::geforceerd);
    maatgevend_->zetTekst(qs(maatgevendTekst(t, maatgevend)));

    const std::vector<Benutting> balken = benutting(invoer, resultaat);
    for (std::size_t i = 0; i < toetsen.size(); ++i) {
        Regel& r = regels_[i];
        const Criterium toets = toetsen[i].first;
        const auto b =
            std::find_if(balken.begin(), balken.end(), [&](const Benutting& x) { return x.toets == toets; });
        const bool getoond = b != balken.end();
        // isHidden() equal to getoond means the row's visibility is wrong. Visibility is changed
        // only in that case, which avoids needless relayouts.
        if (r.vak->isHidden() == getoond) r.vak->setVisible(getoond);
        if (!getoond) continue;
        r.naam->zetTekst(qs(naamVan(t, toets)));
        r.naam->setFont(
            thema::font(thema::letter::body(), toets == maatgevend ? QFont::Bold : QFont::Normal));
        r.vak->setToolTip(qs(formuleVan(t, toets)));
        const QColor& kleur = kleurVan(*b);
        // The same fraction and colour go to both the percentage and the bar, so the two always
        // agree.
        r.procent->setText(weergave::benutting(b->fractie));
        thema::zetTekstKleur(r.procent, kleur);
        r.balk->zet(b->fractie, kleur);
    }
}

} // namespace veltrano
