/*
 * Builds the cyclic-load card: a preset dropdown, a grid of 24 hour fields, a circuit count, how
 * the circuits lie and their spacing. Each edit goes back through wijzig as a copy of the working
 * input with one field replaced, and teken then redraws every control from that copy. The hour
 * grid reads getoondProfiel, so it shows the day-night preset while the input stores no profile.
 * While a field has focus, toonUurVeld leaves it alone; the event filter rewrites it when the
 * focus leaves.
 */
#include "screens/invoer/invoer_cyclisch_kaart.h"

#include "berekening/cyclisch.h"
#include "qt_tekst.h"
#include "screens/invoer/invoer_hulp.h"
#include "thema.h"
#include "util/getal_format.h"
#include "util/getal_invoer.h"
#include "widgets/dropdown_rij.h"
#include "widgets/getal_veld.h"
#include "widgets/sectie_card.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace veltrano {

using namespace invoerhulp;
using CyclischeFactor::alleVoorkeuzes;
using CyclischeFactor::Voorkeuze;

namespace {

// An hour value: whole values without decimals, others with two.
QString uurTekst(double waarde) {
    // Zero decimals are passed when the value equals its truncation, so 1.0 gets none and 0.75
    // gets two.
    return qs(vast(waarde, waarde == std::trunc(waarde) ? 0 : 2));
}

// Voorkeuze::eigen breaks out to the final return, as would any value not listed, so both get the
// custom label.
QString voorkeuzeLabel(const AppLocalizations& t, Voorkeuze voorkeuze) {
    switch (voorkeuze) {
    case Voorkeuze::constant: return qs(t.profielConstant());
    case Voorkeuze::dagNacht: return qs(t.profielDagNacht());
    case Voorkeuze::eigen: break;
    }
    return qs(t.profielEigen());
}

} // namespace

CyclischKaart::CyclischKaart(Verbinding verbinding) : InvoerKaart(std::move(verbinding)) {
    sectie_ = voegSectieToe("sectCyclisch", "show_chart");
    sectie_->inhoud()->setSpacing(thema::maat::eenheid * 2);
    keuzeProfiel_ = voegKeuzeToe(sectie_, "keuzeProfiel");
    tekstPerUur_ = voegKleineTekstToe(sectie_, "tekstPerUur");

    // Hour uur lands at row uur / 4 and column uur % 4; hour 13 goes to row 3, column 1, and the
    // 24 hours fill 6 rows of 4.
    auto* raster = new QWidget;
    raster->setObjectName(QStringLiteral("profielRaster"));
    auto* grid = new QGridLayout(raster);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    for (int uur = 0; uur < 24; ++uur) {
        auto* cel = new QWidget;
        auto* celKolom = new QVBoxLayout(cel);
        celKolom->setContentsMargins(0, 0, 0, 0);
        celKolom->setSpacing(1);
        auto* label = new QLabel(QString::number(uur));
        label->setFont(thema::font(thema::geschaald(10)));
        thema::zetTekstKleur(label, thema::kleur::opOppervlakVariant);
        auto* veld = new QLineEdit;
        veld->setObjectName(QStringLiteral("uur%1").arg(uur));
        thema::zetRol(veld, "uur");
        veld->setAlignment(Qt::AlignCenter);
        veld->setFont(thema::font(thema::geschaald(14)));
        veld->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        veld->setMinimumWidth(thema::geschaald(40));
        // Lets eventFilter see this field's FocusOut, where the field is rewritten from the stored
        // profile.
        veld->installEventFilter(this);
        celKolom->addWidget(label);
        celKolom->addWidget(veld);
        grid->addWidget(cel, uur / 4, uur % 4);
        uurVelden_[static_cast<std::size_t>(uur)] = veld;
        // textEdited fires only for user edits, not for setText, so the redraws in toonUurVeld and
        // wijzigUur do not feed back into wijzigUur.
        connect(veld, &QLineEdit::textEdited, this,
                [this, uur](const QString& tekst) { wijzigUur(uur, tekst); });
    }
    sectie_->voegToe(raster);

    veldKringen_ = voegVeldToe(sectie_, "veldKringen");
    keuzeLigging_ = voegKeuzeToe(sectie_, "keuzeLigging");
    veldHartOpHartKringen_ = voegVeldToe(sectie_, "veldHartOpHartKringen");
    hintHartOpHartKringen_ = voegKleineTekstToe(sectie_, "hintHartOpHartKringen");

    connect(veldKringen_, &GetalVeld::gewijzigd, this, [this](double v) {
        // The count is rounded and kept in 1..16: 2.6 becomes 3, 0 becomes 1 and 40 becomes 16.
        const int n = std::clamp(static_cast<int>(std::lround(v)), 1, 16);
        wijzig(inv().copyWith({.cyclischNKringen = n}));
    });
    connect(veldHartOpHartKringen_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzig(inv().copyWith({.cyclischHartOpHartMm = v})); });
}

const std::vector<double>& CyclischKaart::getoondProfiel() const {
    return inv().cyclischProfiel ? *inv().cyclischProfiel : CyclischeFactor::dagNachtProfiel();
}

void CyclischKaart::teken(const Invoer& i, const AppLocalizations& t) {
    // Shown only while the input holds a profile and the installation method is buried.
    setVisible(i.cyclischProfiel.has_value() && isIngegraven(i.legging));
    sectie_->zetTitel(qs(t.sectCyclisch()));
    keuzeProfiel_->stel<Voorkeuze>(
        qs(t.lblBelastingsprofiel()), {std::begin(alleVoorkeuzes), std::end(alleVoorkeuzes)},
        weergave().profielKeuze, [&t](const Voorkeuze& k) { return voorkeuzeLabel(t, k); },
        [this](const Voorkeuze& k) {
            weergave().profielKeuze = k;
            // A preset with a profile stores a fresh copy of it. When profielVan gives none, the
            // stored hours stay and only the view redraws with the new choice.
            if (const std::vector<double>* profiel = CyclischeFactor::profielVan(k)) {
                setProfiel(*profiel);
            } else {
                ververs();
            }
        });
    tekstPerUur_->setText(qs(t.lblIMaxPerUur()));
    // Passing false skips the field being typed in, so a redraw caused by its own edit does not
    // rewrite half-typed text.
    for (int uur = 0; uur < 24; ++uur)
        toonUurVeld(uur, false);

    veldKringen_->stel(qs(t.lblAantalKringen()), qs(t.eenheidStuks()), i.cyclischNKringen, 1, 16, 0);
    keuzeLigging_->stel<bool>(
        qs(t.lblLiggingKringen()), {true, false}, i.cyclischAanliggend,
        [&t](const bool& aanliggend) { return aanliggend ? qs(t.optAanliggend()) : qs(t.optGespreid()); },
        [this](const bool& aanliggend) { wijzig(inv().copyWith({.cyclischAanliggend = aanliggend})); });
    // The spacing field and its hint only make sense between circuits, so they show from two
    // circuits up.
    const bool meerKringen = i.cyclischNKringen > 1;
    veldHartOpHartKringen_->setVisible(meerKringen);
    hintHartOpHartKringen_->setVisible(meerKringen);
    // A stored spacing of 0 or less is shown as 100; the range is 0..2000 mm with no decimals.
    veldHartOpHartKringen_->stel(qs(t.lblHartOpHartKringen()), QStringLiteral("mm"),
                                 i.cyclischHartOpHartMm > 0 ? i.cyclischHartOpHartMm : 100, 0, 2000, 0);
    hintHartOpHartKringen_->setText(qs(t.hint0mmAanliggend()));
}

void CyclischKaart::toonUurVeld(int uur, bool ookMetFocus) {
    QLineEdit* veld = uurVelden_[static_cast<std::size_t>(uur)];
    // The cell being typed in keeps its text; it is written anew when the focus leaves it.
    if (veld->hasFocus() && !ookMetFocus) return;
    const std::vector<double>& profiel = getoondProfiel();
    // A profile shorter than 24 values leaves the later hours empty instead of reading past its
    // end.
    const QString tekst = static_cast<std::size_t>(uur) < profiel.size()
                              ? uurTekst(profiel[static_cast<std::size_t>(uur)])
                              : QString();
    // Text is set only when it differs, so an unchanged field keeps its cursor and selection.
    if (veld->text() != tekst) veld->setText(tekst);
}

void CyclischKaart::setProfiel(const std::vector<double>& profiel) {
    wijzig(inv().copyWith({.cyclischProfiel = std::vector<double>(profiel.begin(), profiel.end())}));
}

void CyclischKaart::wijzigUur(int uur, const QString& tekst) {
    QLineEdit* veld = uurVelden_[static_cast<std::size_t>(uur)];
    const QString gefilterd = alleenGetalTekens(tekst);
    // After stripping characters the cursor is put back, but no further than the new length: at 5
    // in text cut to 3, it goes to 3.
    if (gefilterd != tekst) {
        const int cursor = veld->cursorPosition();
        veld->setText(gefilterd);
        veld->setCursorPosition(std::min(cursor, static_cast<int>(gefilterd.size())));
    }
    const std::optional<double> waarde = leesGetal(ss(gefilterd));
    // Text that does not read as a number, such as an empty field, leaves the record unchanged.
    if (!waarde) return;
    std::vector<double> profiel = getoondProfiel();
    const auto index = static_cast<std::size_t>(uur);
    // A shorter profile is padded with zeros up to the edited hour, so editing hour 20 of a
    // 10-value profile gives 21 values.
    if (profiel.size() <= index) profiel.resize(index + 1, 0.0);
    // Hour values are kept in 0..1; 1.4 is stored as 1.
    profiel[index] = std::clamp(*waarde, 0.0, 1.0);
    // Set before wijzig so the redraw shows the custom preset in the dropdown.
    weergave().profielKeuze = Voorkeuze::eigen;
    wijzig(inv().copyWith({.cyclischProfiel = std::move(profiel)}));
}

bool CyclischKaart::eventFilter(QObject* object, QEvent* event) {
    // On leaving a field it is redrawn even though it still reports focus, turning the typed text
    // into the stored, formatted value.
    if (event->type() == QEvent::FocusOut) {
        for (int uur = 0; uur < 24; ++uur) {
            if (object == uurVelden_[static_cast<std::size_t>(uur)]) toonUurVeld(uur, true);
        }
    }
    // The event is passed on to the base class, so the focus change itself still takes place.
    return InvoerKaart::eventFilter(object, event);
}

} // namespace veltrano
