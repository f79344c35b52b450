/*
 * Builds small dialogs from shared pieces. kolom makes the titled column. naamVeld and knoppen add
 * a field and a button row to it. begrensNaam ties the confirm button and an error line to the
 * field's length. volgHoofdletters rewrites letters as they are typed. Order matters: begrensNaam
 * finds the field's frame in the column, so naamVeld must have added it first, and enterBevestigt
 * sets the Enter defaults that knoppen leaves off. NaamDialoog and BevestigDialoog assemble these
 * pieces, and their static vraag runs them modally.
 */
#include "widgets/dialogen.h"

#include "qt_tekst.h"
#include "thema.h"
#include "util/naam_lengte.h"
#include "util/veilige_tekst.h"
#include "widgets/omlijnd_kader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrano {

namespace {

bool isZinseinde(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
}

// `nieuw` is `oud` with one character typed before `positie`: inserted, or put in the place of a
// selection (the name the rename dialog shows selected, typed over).
bool isEenGetyptTeken(const QString& oud, const QString& nieuw, int positie) {
    // A cursor before the first character cannot follow a typed character.
    if (positie < 1 || positie > nieuw.size()) return false;
    const qsizetype voor = positie - 1;
    const qsizetype na = nieuw.size() - positie;
    // The text before the typed character and the text after it must both be unchanged, and
    // together no longer than the old text. "ab" to "abc" at 3 gives voor 2, na 0, and passes.
    // Typing "p" over a fully selected "Jan" gives voor 0, na 0, and passes. Pasting "xy" to get
    // "abxy" at 4 gives voor 3 > 2, and fails, so pastes are left as they are.
    return voor + na <= oud.size() && nieuw.left(voor) == oud.left(voor) && nieuw.right(na) == oud.right(na);
}

QLabel* dialoogTitel(const QString& tekst) {
    auto* titel = new QLabel(tekst);
    titel->setObjectName(QStringLiteral("dialoogTitel"));
    titel->setFont(thema::font(thema::geschaald(22)));
    titel->setWordWrap(true);
    return titel;
}

} // namespace

QString metHoofdletterBijWoordbegin(const QString& oud, const QString& nieuw, int positie) {
    if (!isEenGetyptTeken(oud, nieuw, positie)) return nieuw;
    int i = positie - 1; // the typed character
    QChar c = nieuw.at(i);
    // Only white space before the letter counts as a word start, so in "o'b" the b after the
    // apostrophe stays lower case.
    bool woordbegin = i == 0 || nieuw.at(i - 1).isSpace();
    if (!woordbegin || !c.isLower()) return nieuw;
    QString uit = nieuw;
    uit[i] = c.toUpper();
    return uit;
}

QString metHoofdletterBijZinsbegin(const QString& oud, const QString& nieuw, int positie) {
    if (!isEenGetyptTeken(oud, nieuw, positie)) return nieuw;
    int i = positie - 1; // the typed character
    QChar c = nieuw.at(i);
    if (!c.isLower()) return nieuw;
    // Back over the blanks before it; a sentence starts at the beginning of the text or after an end
    // mark followed by at least one blank.
    int j = i;
    while (j > 0 && nieuw.at(j - 1).isSpace())
        --j;
    // In "Klaar. n" with n typed last, i is 7, j stops at 6, and the character at 5 is '.', so it
    // becomes "Klaar. N". In "Klaar.n", j equals i: no blank follows the mark, so nothing changes.
    bool zinsbegin = j == 0 || (j < i && isZinseinde(nieuw.at(j - 1)));
    if (!zinsbegin) return nieuw;
    QString uit = nieuw;
    uit[i] = c.toUpper();
    return uit;
}

namespace dialoog {

QVBoxLayout* kolom(QDialog* dialoog, const QString& titel, int minBreedte) {
    dialoog->setWindowTitle(titel);
    dialoog->setMinimumWidth(minBreedte);
    auto* kolom = new QVBoxLayout(dialoog);
    kolom->setContentsMargins(24, 24, 24, 16);
    kolom->setSpacing(16);
    kolom->addWidget(dialoogTitel(titel));
    return kolom;
}

QLineEdit* naamVeld(QVBoxLayout* kolom, const QString& label, const QString& begin, const QString& hint) {
    auto* kader = new OmlijndKader;
    kader->zetLabel(label);
    auto* veld = new QLineEdit;
    veld->setObjectName(QStringLiteral("naamVeld"));
    veld->setAccessibleName(label);
    veld->setFrame(false);
    veld->setText(begin);
    veld->setPlaceholderText(hint);
    thema::zetRol(veld, "kaderInvoer");
    kader->voegToe(veld, 1);
    kolom->addWidget(kader);
    return veld;
}

void begrensNaam(QVBoxLayout* kolom, QLineEdit* veld, QPushButton* bevestigen, const QString& teLang,
                 bool nietLeeg) {
    auto* fout = new QLabel(teLang);
    fout->setObjectName(QStringLiteral("naamFout"));
    fout->setFont(thema::font(thema::letter::bodyKlein()));
    fout->setWordWrap(true);
    thema::zetTekstKleur(fout, thema::kleur::fout);
    fout->hide();
    // Right under the field's frame.
    QWidget* kader = veld;
    // The field sits inside its outlined frame, so the walk climbs parents until it meets the
    // widget the column holds. If none is found, the error line goes at the end of the column.
    while (kader && kolom->indexOf(kader) < 0)
        kader = kader->parentWidget();
    kolom->insertWidget(kader ? kolom->indexOf(kader) + 1 : kolom->count(), fout);
    auto bijwerken = [veld, bevestigen, fout, nietLeeg] {
        const bool teLangNu = aantalTekens(ss(veld->text())) > kMaxNaamTekens;
        fout->setVisible(teLangNu);
        bevestigen->setEnabled(!teLangNu && (!nietLeeg || !veld->text().trimmed().isEmpty()));
    };
    QObject::connect(veld, &QLineEdit::textChanged, fout, bijwerken);
    // Run once now, so a starting name that is already too long, or empty with nietLeeg, disables
    // confirm before any typing.
    bijwerken();
}

void volgHoofdletters(QLineEdit* veld, Hoofdletters regel) {
    if (regel == Hoofdletters::geen) return;
    QObject::connect(veld, &QLineEdit::textEdited, veld,
                     [veld, regel, vorige = veld->text()](const QString& tekst) mutable {
                         int cursor = veld->cursorPosition();
                         QString aangepast = regel == Hoofdletters::woordbegin
                                                 ? metHoofdletterBijWoordbegin(vorige, tekst, cursor)
                                                 : metHoofdletterBijZinsbegin(vorige, tekst, cursor);
                         if (aangepast != tekst) {
                             veld->setText(aangepast);
                             // setText moves the cursor to the end, so the position is restored to
                             // keep typing in place mid-text. setText does not emit textEdited, so
                             // this handler does not run again.
                             veld->setCursorPosition(cursor);
                         }
                         vorige = aangepast;
                     });
}

Knoppen knoppen(QVBoxLayout* kolom, QDialog* dialoog, const QString& annuleren, const QString& bevestigen,
                const char* rolBevestigen) {
    auto* rij = new QHBoxLayout;
    rij->setSpacing(8);
    rij->addStretch(1);
    auto* nee = new QPushButton(annuleren);
    nee->setObjectName(QStringLiteral("knopAnnuleren"));
    thema::zetRol(nee, "tekst");
    nee->setAutoDefault(false);
    auto* ja = new QPushButton(bevestigen);
    ja->setObjectName(QStringLiteral("knopBevestigen"));
    thema::zetRol(ja, rolBevestigen);
    ja->setAutoDefault(false);
    rij->addWidget(nee);
    rij->addWidget(ja);
    QObject::connect(nee, &QPushButton::clicked, dialoog, &QDialog::reject);
    kolom->addLayout(rij);
    return {nee, ja};
}

void enterBevestigt(const Knoppen& knoppen) {
    knoppen.annuleren->setAutoDefault(true);
    knoppen.bevestigen->setAutoDefault(true);
    knoppen.bevestigen->setDefault(true);
}

} // namespace dialoog

NaamDialoog::NaamDialoog(QWidget* ouder, Hoofdletters regel, const QString& titel, const QString& label,
                         const QString& begin, const QString& annuleren, const QString& bevestigen,
                         const QString& teLang)
    : QDialog(ouder) {
    setObjectName(QStringLiteral("naamDialoog"));
    auto* kolom = dialoog::kolom(this, titel);
    veld_ = dialoog::naamVeld(kolom, label, begin);
    dialoog::Knoppen knoppen = dialoog::knoppen(kolom, this, annuleren, bevestigen, "tekst");
    dialoog::enterBevestigt(knoppen);
    bevestigen_ = knoppen.bevestigen;
    bevestigen_->setCursor(Qt::PointingHandCursor);
    connect(bevestigen_, &QPushButton::clicked, this, &QDialog::accept);
    // Comes after knoppen because it needs the confirm button, and it places the error line
    // directly under the field, above the button row.
    dialoog::begrensNaam(kolom, veld_, bevestigen_, teLang);
    dialoog::volgHoofdletters(veld_, regel);
    // A name shown to be changed is selected: typing replaces it.
    veld_->selectAll();
    veld_->setFocus();
}

QString NaamDialoog::naam() const {
    return veld_->text();
}

std::optional<QString> NaamDialoog::vraag(QWidget* ouder, Hoofdletters regel, const QString& titel,
                                          const QString& label, const QString& begin,
                                          const QString& annuleren, const QString& bevestigen,
                                          const QString& teLang) {
    NaamDialoog dialoog(ouder, regel, titel, label, begin, annuleren, bevestigen, teLang);
    // The dialog lives on the stack, so naam is read after exec returns and before the dialog is
    // destroyed.
    if (dialoog.exec() != QDialog::Accepted) return std::nullopt;
    return dialoog.naam();
}

BevestigDialoog::BevestigDialoog(QWidget* ouder, const QString& titel, const QString& vraag,
                                 const QString& annuleren, const QString& bevestigen, Soort soort)
    : QDialog(ouder) {
    setObjectName(QStringLiteral("bevestigDialoog"));
    setMaximumWidth(560);
    auto* kolom = dialoog::kolom(this, titel);
    // The question quotes names the user typed or a file held: one paragraph, steered by nothing of theirs.
    auto* inhoud = new QLabel(qs(veiligeTekst(ss(vraag))));
    inhoud->setObjectName(QStringLiteral("dialoogInhoud"));
    inhoud->setWordWrap(true);
    thema::zetTekstKleur(inhoud, thema::kleur::opOppervlakVariant);
    kolom->addWidget(inhoud);
    dialoog::Knoppen knoppen = dialoog::knoppen(kolom, this, annuleren, bevestigen,
                                                soort == Soort::verwijderen ? "gevuldFout" : "gevuld");
    dialoog::enterBevestigt(knoppen);
    bevestigen_ = knoppen.bevestigen;
    bevestigen_->setCursor(Qt::PointingHandCursor);
    connect(bevestigen_, &QPushButton::clicked, this, &QDialog::accept);
}

bool BevestigDialoog::vraag(QWidget* ouder, const QString& titel, const QString& vraag,
                            const QString& annuleren, const QString& bevestigen, Soort soort) {
    BevestigDialoog dialoog(ouder, titel, vraag, annuleren, bevestigen, soort);
    return dialoog.exec() == QDialog::Accepted;
}

} // namespace veltrano
