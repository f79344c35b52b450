/*
 * Builds the dialogs for the cable catalogue. KabelVeld is one labelled entry row: a caption on
 * the left, an outlined box with the line edit and its unit, and below it an error line and a hint
 * that moves there when it no longer fits in the box. KabelToevoegenDialog stacks these rows with
 * three dropdowns into a scrolling form, fills them from a cable when one is edited, and keeps a
 * generated name in step with the choices and the cross-section. vraag runs it modally; opslaan
 * checks every shown field through regels and valideer and accepts only with a complete KabelSpec.
 * KabelImportVerslag reports an import's count and lists the skipped elements.
 */
#include "screens/catalogus_dialogs.h"

#include "data/catalogus.h"
#include "qt_tekst.h"
#include "thema.h"
#include "util/getal_format.h"
#include "util/getal_invoer.h"
#include "util/naam_lengte.h"
#include "widgets/dialogen.h"
#include "widgets/dropdown_rij.h"
#include "widgets/omlijnd_kader.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace veltrano {

namespace {

// The form's fixed width, scaled by the theme; the caption width and the dialog widths are derived
// from it.
int formBreedte() {
    return thema::geschaald(420);
}
int captionBreedte() {
    return thema::geschaald(160);
}

// Only the characters a decimal number is typed with: digits, point and comma.
QString alleenDecimaleTekens(const QString& tekst) {
    QString uit;
    uit.reserve(tekst.size());
    for (QChar c : tekst) {
        // Anything else is dropped, so typing "12,5a" leaves "12,5"; whether the result is a valid
        // number is left to validation.
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u',') uit.append(c);
    }
    return uit;
}

// Half the height of a line in the small body font. The caption's top margin adds this to match
// where the outline of the field's box begins.
int halveLabelHoogte() {
    return QFontMetrics(thema::font(thema::letter::bodyKlein())).height() / 2;
}

// The caption on the left of a field, as high as the field's box and centred on its outline, which
// starts half a caption line below the box's top. `marge` is the room the field keeps above and below.
QLabel* maakCaption(const QString& tekst, int marge = 0) {
    auto* caption = new QLabel(tekst);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setFixedWidth(captionBreedte());
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The extra top margin lowers the centred text by a quarter caption line, to the middle of the
    // outline, which runs from half a line below the top down to the bottom.
    caption->setContentsMargins(0, marge + halveLabelHoogte(), 0, marge);
    thema::zetTekstKleur(caption, thema::kleur::opOppervlakVariant);
    return caption;
}

QWidget* keuzeRij(const QString& caption, DropdownRij* keuze, const char* naam) {
    auto* rij = new QWidget;
    keuze->setObjectName(QString::fromLatin1(naam));
    // The caption stands beside the list, not on its outline: a screen reader names the list by it.
    keuze->keuzeLijst()->setAccessibleName(caption);
    auto* l = new QHBoxLayout(rij);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(thema::maat::eenheid * 2);
    // The dropdown keeps one unit above and below, and the caption is given the same margin so it
    // stays centred on the list's outline.
    l->addWidget(maakCaption(caption, thema::maat::eenheid));
    l->addWidget(keuze, 1);
    return rij;
}

QLabel* sectieTitel(std::string_view tekst) {
    auto* titel = new QLabel(qs(tekst));
    titel->setObjectName(QStringLiteral("sectieTitel"));
    titel->setFont(thema::font(thema::letter::titelKlein(), QFont::Bold));
    titel->setContentsMargins(0, thema::maat::eenheid * 2, 0, 0);
    thema::zetTekstKleur(titel, thema::kleur::primair);
    return titel;
}

// Maps a field error to its translated message. A value outside the four cases gives an empty
// text, which toonFout treats as no error.
QString foutTekst(const AppLocalizations& t, Veldfout fout) {
    switch (fout) {
    case Veldfout::verplicht: return qs(t.valideerVerplicht());
    case Veldfout::ongeldigGetal: return qs(t.valideerOngeldigGetal());
    case Veldfout::nietPositief: return qs(t.valideerGroterDanNul());
    case Veldfout::negatief: return qs(t.valideerNietNegatief());
    }
    return {};
}

// Empty or unreadable text counts as 0. The dialog only reads a field this way after that field
// has passed its check.
double getal(const KabelVeld* veld) {
    return leesGetal(ss(veld->tekst())).value_or(0);
}

} // namespace

// A grid with two columns. Row 0 holds the caption and the box, row 1 the error, and row 2 the
// hint shown under the box. Column 1 stretches, so the box takes the remaining width.
KabelVeld::KabelVeld(const QString& caption, const QString& eenheid, const QString& hint, bool numeriek,
                     QWidget* parent)
    : QWidget(parent), kader_(new OmlijndKader), invoer_(new QLineEdit), fout_(new QLabel),
      hintOnder_(new QLabel), hint_(hint), numeriek_(numeriek) {
    auto* rooster = new QGridLayout(this);
    rooster->setContentsMargins(0, 0, 0, 0);
    rooster->setHorizontalSpacing(thema::maat::eenheid * 2);
    rooster->setVerticalSpacing(2);
    rooster->setColumnStretch(1, 1);
    rooster->addWidget(maakCaption(caption), 0, 0);

    invoer_->setObjectName(QStringLiteral("tekst"));
    invoer_->setAccessibleName(caption);
    invoer_->setAccessibleDescription(eenheid);
    invoer_->setFrame(false);
    invoer_->setPlaceholderText(hint);
    // The filter sees the line edit's resizes, and each resize decides again whether the hint fits
    // inside the box.
    invoer_->installEventFilter(this);
    thema::zetRol(invoer_, "kaderInvoer");
    invoer_->setAttribute(Qt::WA_MacShowFocusRect, false);
    if (numeriek) invoer_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    kader_->voegToe(invoer_, 1);
    if (!eenheid.isEmpty()) {
        auto* eenheidLabel = new QLabel(eenheid);
        eenheidLabel->setObjectName(QStringLiteral("eenheid"));
        thema::zetTekstKleur(eenheidLabel, thema::kleur::opOppervlakVariant);
        kader_->voegToe(eenheidLabel);
    }
    // Both proxies pass focus to the line edit, so setFocus on the row or on its box puts the
    // cursor in the text.
    kader_->setFocusProxy(invoer_);
    setFocusProxy(invoer_);
    rooster->addWidget(kader_, 0, 1);

    fout_->setObjectName(QStringLiteral("fout"));
    fout_->setFont(thema::font(thema::letter::bodyKlein()));
    fout_->setContentsMargins(thema::maat::veldBinnenH, 0, 0, 0);
    fout_->setWordWrap(true);
    thema::zetTekstKleur(fout_, thema::kleur::fout);
    fout_->hide();
    rooster->addWidget(fout_, 1, 1);

    hintOnder_->setObjectName(QStringLiteral("hintOnder"));
    hintOnder_->setFont(thema::font(thema::letter::bodyKlein()));
    hintOnder_->setContentsMargins(thema::maat::veldBinnenH, 0, 0, 0);
    hintOnder_->setWordWrap(true);
    thema::zetTekstKleur(hintOnder_, thema::kleur::opOppervlakVariant);
    hintOnder_->hide();
    rooster->addWidget(hintOnder_, 2, 1);

    // textEdited fires only for the user's typing, not for setText, so text filled in by zetTekst
    // is never filtered.
    connect(invoer_, &QLineEdit::textEdited, this, &KabelVeld::bijBewerking);
}

QString KabelVeld::hintOnder() const {
    // Empty while no hint is shown below the box, even if the label still holds text.
    return hintOnder_->isHidden() ? QString() : hintOnder_->text();
}

bool KabelVeld::eventFilter(QObject* object, QEvent* event) {
    // The event is passed on unchanged; the filter only watches it.
    if (object == invoer_ && event->type() == QEvent::Resize) plaatsHint();
    return QWidget::eventFilter(object, event);
}

void KabelVeld::plaatsHint() {
    // Room for the text in the box: its width less the line edit's own margins around the text.
    const int ruimte = invoer_->contentsRect().width() - 4;
    // With a 180-pixel hint and 150 pixels of room the hint does not fit. The placeholder is then
    // cleared and the hint moves below, where it is shown only while no error is shown.
    const bool past = hint_.isEmpty() || invoer_->fontMetrics().horizontalAdvance(hint_) <= ruimte;
    invoer_->setPlaceholderText(past ? hint_ : QString());
    hintOnder_->setText(past ? QString() : hint_);
    const bool onder = !past && fout_->isHidden();
    if (hintOnder_->isHidden() == onder) hintOnder_->setVisible(onder);
}

QString KabelVeld::tekst() const {
    return invoer_->text();
}

void KabelVeld::zetTekst(const QString& tekst) {
    invoer_->setText(tekst);
}

void KabelVeld::toonFout(const QString& fout) {
    // An empty message hides the error line.
    fout_->setText(fout);
    fout_->setVisible(!fout.isEmpty());
    // The message takes the place of a hint under the box.
    plaatsHint();
}

QString KabelVeld::fout() const {
    return fout_->isHidden() ? QString() : fout_->text();
}

void KabelVeld::bijBewerking(const QString& tekst) {
    // Text fields such as the name keep every character typed.
    if (!numeriek_) return;
    const QString gefilterd = alleenDecimaleTekens(tekst);
    if (gefilterd == tekst) return;
    // The cursor stays where it was, less the characters dropped before it.
    const int cursor = invoer_->cursorPosition();
    // Example: "1a2b3" with the cursor at 4, after the "b". Two characters are dropped before the
    // cursor, so the cursor moves to 2 in "123", still after the "2".
    const int weg =
        static_cast<int>(tekst.left(cursor).size() - alleenDecimaleTekens(tekst.left(cursor)).size());
    invoer_->setText(gefilterd);
    invoer_->setCursorPosition(cursor - weg);
}

// A new cable starts as copper, PVC and three cores. An edited one takes these three from its
// spec.
KabelToevoegenDialog::KabelToevoegenDialog(QWidget* ouder, const AppLocalizations& t,
                                           const std::optional<KabelSpec>& teBewerken)
    : QDialog(ouder), t_(t), geleider_(teBewerken ? teBewerken->geleider : Geleidermateriaal::koper),
      isolatie_(teBewerken ? teBewerken->isolatie : Isolatiemateriaal::pvc),
      aantalAders_(teBewerken ? teBewerken->aantalAders : 3), keuzeGeleider_(new DropdownRij),
      keuzeIsolatie_(new DropdownRij), keuzeAders_(new DropdownRij) {
    setObjectName(QStringLiteral("kabelDialoog"));
    const bool bewerken = teBewerken.has_value();
    auto* kolom = dialoog::kolom(this, qs(bewerken ? t.dlgKabelBewerken() : t.ttKabelToevoegen()),
                                 formBreedte() + 2 * 24);

    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("kabelForm"));
    form->setFixedWidth(formBreedte());
    auto* velden = new QVBoxLayout(form);
    velden->setContentsMargins(0, 0, 0, 0);
    velden->setSpacing(thema::maat::eenheid * 2);

    const QString ohmPerKm = QStringLiteral("Ω/km");
    const QString ampere = QStringLiteral("A");
    doorsnede_ = new KabelVeld(qs(t.lblDoorsnede()), QStringLiteral("mm²"), qs(t.dlgHintDoorsnede()), true);
    naam_ = new KabelVeld(qs(t.dlgLblNaam()), {}, qs(t.dlgHintNaam()), false);
    rAc_ = new KabelVeld(qs(t.dlgLblRac()), ohmPerKm, qs(t.dlgHintRac()), true);
    x_ = new KabelVeld(qs(t.dlgLblX()), ohmPerKm, qs(t.dlgHintX()), true);
    izC_ = new KabelVeld(qs(t.dlgLblIzC()), ampere, qs(t.dlgHintIzC()), true);
    izE_ = new KabelVeld(qs(t.dlgLblIzE()), ampere, qs(t.dlgHintIzE()), true);
    izC3_ = new KabelVeld(qs(t.dlgIzC3Fase()), ampere, qs(t.dlgHintIz3Fase()), true);
    izE3_ = new KabelVeld(qs(t.dlgIzE3Fase()), ampere, qs(t.dlgHintIz3Fase()), true);
    buitendiameter_ = new KabelVeld(qs(t.dlgLblBuiten()), QStringLiteral("mm"), qs(t.dlgHintBuiten()), true);
    const std::pair<KabelVeld*, const char*> namen[] = {
        {doorsnede_, "veldDoorsnede"},
        {naam_, "veldNaam"},
        {rAc_, "veldRac"},
        {x_, "veldX"},
        {izC_, "veldIzC"},
        {izE_, "veldIzE"},
        {izC3_, "veldIzC3"},
        {izE3_, "veldIzE3"},
        {buitendiameter_, "veldBuitendiameter"},
    };
    for (const auto& [veld, naam] : namen)
        veld->setObjectName(QString::fromLatin1(naam));

    velden->addWidget(sectieTitel(t.dlgSectIdentificatie()));
    velden->addWidget(keuzeRij(qs(t.lblGeleider()), keuzeGeleider_, "keuzeGeleider"));
    velden->addWidget(keuzeRij(qs(t.lblIsolatie()), keuzeIsolatie_, "keuzeIsolatie"));
    velden->addWidget(keuzeRij(qs(t.lblAantalAders()), keuzeAders_, "keuzeAders"));
    velden->addWidget(doorsnede_);
    velden->addWidget(naam_);
    velden->addWidget(sectieTitel(t.dlgSectElektrisch()));
    velden->addWidget(rAc_);
    velden->addWidget(x_);
    velden->addWidget(sectieTitel(t.dlgSectStroom()));
    velden->addWidget(izC_);
    velden->addWidget(izE_);
    velden->addWidget(izC3_);
    velden->addWidget(izE3_);
    velden->addWidget(sectieTitel(t.dlgSectGeometrie()));
    velden->addWidget(buitendiameter_);
    velden->addStretch(1);

    // The name counts as generated only when it equals what kabelNaam gives for the spec's own
    // values. Only then do later changes to the choices or the cross-section rename it; a name of
    // the user's own stays as it is.
    if (teBewerken) {
        const KabelSpec& k = *teBewerken;
        doorsnede_->zetTekst(qs(kortste(k.doorsnedemm2)));
        naam_->zetTekst(qs(k.naam));
        if (k.naam == kabelNaam(k.doorsnedemm2, k.geleider, k.isolatie, k.aantalAders))
            gegenereerdeNaam_ = qs(k.naam);
        rAc_->zetTekst(qs(kaal(k.rAcPerKm20C)));
        x_->zetTekst(qs(kaal(k.xAcPerKm)));
        izC_->zetTekst(qs(kortste(k.izC)));
        izE_->zetTekst(qs(kortste(k.izE)));
        izC3_->zetTekst(qs(kortste(k.izC3)));
        izE3_->zetTekst(qs(kortste(k.izE3)));
        buitendiameter_->zetTekst(qs(kortste(k.buitendiameter)));
    } else {
        // These starting values already pass their non-negative checks. With no generated name a
        // new cable is never renamed while typing; an empty name is filled in when saving.
        x_->zetTekst(QStringLiteral("0.075"));
        izC3_->zetTekst(QStringLiteral("0"));
        izE3_->zetTekst(QStringLiteral("0"));
    }

    auto* vak = new QScrollArea;
    vak->setObjectName(QStringLiteral("kabelFormVak"));
    vak->setWidgetResizable(true);
    vak->setFrameShape(QFrame::NoFrame);
    vak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vak->setWidget(form);
    kolom->addWidget(vak, 1);

    dialoog::Knoppen knoppen = dialoog::knoppen(kolom, this, qs(t.btnAnnuleren()),
                                                qs(bewerken ? t.btnOpslaan() : t.btnToevoegen()), "gevuld");
    knoppen.annuleren->setCursor(Qt::PointingHandCursor);
    bevestigen_ = knoppen.bevestigen;
    bevestigen_->setCursor(Qt::PointingHandCursor);
    // Enter in a field confirms.
    bevestigen_->setDefault(true);
    connect(bevestigen_, &QPushButton::clicked, this, &KabelToevoegenDialog::opslaan);

    // A message shown for a field follows what is typed from then on.
    for (const auto& [veld, positief] : regels()) {
        // Until a field shows a message, typing in it checks nothing. Once a message is shown,
        // each edit checks again, and the message clears when the text becomes valid.
        connect(veld->tekstVeld(), &QLineEdit::textEdited, this, [this, veld, positief] {
            if (!veld->fout().isEmpty()) valideer(veld, positief);
        });
    }
    // Each change of the cross-section can rename the cable; see werkNaamBij.
    connect(doorsnede_->tekstVeld(), &QLineEdit::textEdited, this, [this] { werkNaamBij(); });

    toonKeuzes();
    // As tall as the form where the screen allows it, room left for the dialog's title, its buttons and
    // the window frame; the form scrolls beyond that.
    const int schermHoogte = screen() ? screen()->availableGeometry().height() : 900;
    // The dialog's height apart from the scrolling area, plus room for two title bars.
    const int omVak = sizeHint().height() - vak->sizeHint().height() + 2 * thema::maat::titelBalkHoogte();
    // Example: a 1000-pixel screen with 300 around the area gives max(600, 700) = 700. A 900-pixel
    // form is then limited to 700 and scrolls, while a 500-pixel form gets 500.
    vak->setMinimumHeight(
        std::min(form->sizeHint().height(), std::max(schermHoogte * 3 / 5, schermHoogte - omVak)));
    // The horizontal scroll bar is off, so room for the vertical bar is reserved to keep the form
    // from being cut off when it scrolls.
    vak->setMinimumWidth(formBreedte() + vak->verticalScrollBar()->sizeHint().width());
    doorsnede_->setFocus();
}

// Each dropdown's callback stores the new value, rebuilds all three lists so they show the current
// selection, and updates the generated name. Each change of the core count also shows or hides the
// three-phase fields here.
void KabelToevoegenDialog::toonKeuzes() {
    keuzeGeleider_->stel<Geleidermateriaal>(
        {}, {Geleidermateriaal::koper, Geleidermateriaal::aluminium}, geleider_,
        [](const Geleidermateriaal& g) { return qs(omschrijving(g)); },
        [this](const Geleidermateriaal& g) {
            geleider_ = g;
            toonKeuzes();
            werkNaamBij();
        });
    keuzeIsolatie_->stel<Isolatiemateriaal>(
        {}, {Isolatiemateriaal::pvc, Isolatiemateriaal::xlpe, Isolatiemateriaal::epr}, isolatie_,
        [](const Isolatiemateriaal& i) { return qs(omschrijving(i)); },
        [this](const Isolatiemateriaal& i) {
            isolatie_ = i;
            toonKeuzes();
            werkNaamBij();
        });
    keuzeAders_->stel<int>(
        {}, {1, 2, 3, 4, 5}, aantalAders_, [](const int& n) { return qs(adersKort(n)); },
        [this](const int& n) {
            aantalAders_ = n;
            toonKeuzes();
            werkNaamBij();
        });
    // The three-phase capacities only apply to single-core cables; hidden, their texts stay as typed.
    izC3_->setVisible(aantalAders_ == 1);
    izE3_->setVisible(aantalAders_ == 1);
}

// Positive fields must be above zero; the others may also be zero. The message is shown or
// cleared, and the result is true when the field is valid.
bool KabelToevoegenDialog::valideer(KabelVeld* veld, bool positief) const {
    const std::string tekst = ss(veld->tekst());
    const std::optional<Veldfout> fout = positief ? valideerPositief(tekst) : valideerNietNegatief(tekst);
    veld->toonFout(fout ? foutTekst(t_, *fout) : QString());
    return !fout;
}

// Each number field with whether it must be positive, in the form's order, so the first failure
// found is the topmost one. The name is not listed, since it is checked separately in opslaan.
std::vector<std::pair<KabelVeld*, bool>> KabelToevoegenDialog::regels() const {
    return {
        {doorsnede_, true}, {rAc_, true},   {x_, false},    {izC_, true},
        {izE_, true},       {izC3_, false}, {izE3_, false}, {buitendiameter_, true},
    };
}

void KabelToevoegenDialog::werkNaamBij() {
    // The name follows only while the field, trimmed, still holds exactly the last generated name.
    // After the user types a different name, following stops for good, even if the old text is
    // typed back.
    if (gegenereerdeNaam_.isEmpty() || naam_->tekst().trimmed() != gegenereerdeNaam_) {
        gegenereerdeNaam_.clear();
        return;
    }
    // Only a valid cross-section names a cable; until then the name waits.
    if (valideerPositief(ss(doorsnede_->tekst()))) return;
    gegenereerdeNaam_ = qs(kabelNaam(getal(doorsnede_), geleider_, isolatie_, aantalAders_));
    naam_->zetTekst(gegenereerdeNaam_);
}

void KabelToevoegenDialog::opslaan() {
    const bool enkel = aantalAders_ == 1;
    KabelVeld* eersteFout = nullptr;
    for (const auto& [veld, positief] : regels()) {
        // Only the fields shown are checked: the three-phase ones of a multi-core cable are not.
        if (veld->isHidden()) {
            veld->toonFout({});
            continue;
        }
        if (!valideer(veld, positief) && !eersteFout) eersteFout = veld;
    }
    // A name longer than the limit is refused like a wrong number.
    const bool naamTeLang = aantalTekens(ss(naam_->tekst().trimmed())) > kMaxNaamTekens;
    naam_->toonFout(naamTeLang ? qs(t_.naamTeLang()) : QString());
    if (naamTeLang) eersteFout = naam_;
    if (eersteFout) {
        eersteFout->setFocus();
        return;
    }

    KabelSpec k;
    k.doorsnedemm2 = getal(doorsnede_);
    const QString naam = naam_->tekst().trimmed();
    // A blank name is replaced by the one kabelNaam gives for the entered values.
    k.naam = naam.isEmpty() ? kabelNaam(k.doorsnedemm2, geleider_, isolatie_, aantalAders_) : ss(naam);
    k.aantalAders = aantalAders_;
    k.geleider = geleider_;
    k.isolatie = isolatie_;
    k.buitendiameter = getal(buitendiameter_);
    k.rAcPerKm20C = getal(rAc_);
    k.xAcPerKm = getal(x_);
    k.izC = getal(izC_);
    k.izE = getal(izE_);
    // A multi-core cable gets zero three-phase capacities, whatever text its hidden fields still
    // hold.
    k.izC3 = enkel ? getal(izC3_) : 0;
    k.izE3 = enkel ? getal(izE3_) : 0;
    resultaat_ = k;
    accept();
}

// Modal. Returns nothing when the dialog is cancelled or closed, otherwise the spec built by
// opslaan.
std::optional<KabelSpec> KabelToevoegenDialog::vraag(QWidget* ouder, const AppLocalizations& t,
                                                     const std::optional<KabelSpec>& teBewerken) {
    KabelToevoegenDialog dialoog(ouder, t, teBewerken);
    if (dialoog.exec() != QDialog::Accepted) return std::nullopt;
    return dialoog.resultaat();
}

// A summary line and, only when elements were skipped, a heading with their count and a read-only
// list of the reasons.
KabelImportVerslag::KabelImportVerslag(QWidget* ouder, const AppLocalizations& t, const QString& samenvatting,
                                       const QStringList& overgeslagen)
    : QDialog(ouder) {
    setObjectName(QStringLiteral("kabelImportVerslag"));
    auto* kolom = dialoog::kolom(this, qs(t.kabelsImportTitel()), formBreedte());
    auto* telling = new QLabel(samenvatting);
    telling->setObjectName(QStringLiteral("importTelling"));
    telling->setWordWrap(true);
    kolom->addWidget(telling);
    if (!overgeslagen.isEmpty()) {
        auto* kop = new QLabel(qs(t.kabelsOvergeslagen(static_cast<int>(overgeslagen.size()))));
        kop->setObjectName(QStringLiteral("overgeslagenKop"));
        thema::zetTekstKleur(kop, thema::kleur::opOppervlakVariant);
        kolom->addWidget(kop);
        // One line per element; the reasons name keys and values, so they can be selected and copied.
        auto* lijst = new QPlainTextEdit(overgeslagen.join(QLatin1Char('\n')));
        lijst->setObjectName(QStringLiteral("overgeslagenLijst"));
        lijst->setReadOnly(true);
        lijst->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        lijst->setFont(thema::font(thema::letter::bodyKlein()));
        // As high as the lines, up to ten; more scroll.
        const int regels = std::min<int>(static_cast<int>(overgeslagen.size()), 10);
        const int rand = 2 * (lijst->frameWidth() + static_cast<int>(lijst->document()->documentMargin()));
        lijst->setFixedHeight(QFontMetrics(lijst->font()).lineSpacing() * regels + rand + 2);
        kolom->addWidget(lijst);
    }
    auto* rij = new QHBoxLayout;
    rij->addStretch(1);
    auto* ok = new QPushButton(qs(t.btnOk()));
    ok->setObjectName(QStringLiteral("knopBevestigen"));
    thema::zetRol(ok, "gevuld");
    ok->setCursor(Qt::PointingHandCursor);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    rij->addWidget(ok);
    kolom->addLayout(rij);
    ok->setFocus();
}

// Modal. Returns once the report is confirmed or closed; its result is not used.
void KabelImportVerslag::toon(QWidget* ouder, const AppLocalizations& t, const QString& samenvatting,
                              const QStringList& overgeslagen) {
    KabelImportVerslag verslag(ouder, t, samenvatting, overgeslagen);
    verslag.exec();
}

} // namespace veltrano
