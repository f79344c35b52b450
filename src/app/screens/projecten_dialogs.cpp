/*
 * Builds the two modal dialogs on shared helpers: a column that starts with a heading, and a
 * cancel/confirm button row wired to reject and accept. ProjectNaamDialoog asks for a name, and
 * capitalises a lowercase letter typed at the start of a sentence by comparing each user edit with
 * the previous text kept in vorige_. BevestigDialoog asks a yes/no question, and its confirm
 * button takes the error style for deletions. Each dialog has a static vraag that runs it modally
 * and returns the answer.
 */
#include "screens/projecten_dialogs.h"

#include "thema.h"
#include "widgets/omlijnd_kader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrano {

namespace {

QLabel* dialoogTitel(const QString& tekst) {
    auto* titel = new QLabel(tekst);
    titel->setObjectName(QStringLiteral("dialoogTitel"));
    titel->setFont(thema::font(22));
    titel->setWordWrap(true);
    return titel;
}

// The window title and the visible heading share one text. The column is returned so callers can
// add content below the heading.
QVBoxLayout* dialoogKolom(QDialog* dialoog, const QString& titel) {
    dialoog->setWindowTitle(titel);
    dialoog->setMinimumWidth(360);
    auto* kolom = new QVBoxLayout(dialoog);
    kolom->setContentsMargins(24, 24, 24, 16);
    kolom->setSpacing(16);
    kolom->addWidget(dialoogTitel(titel));
    return kolom;
}

// Neither button is autoDefault, so Return does not press either of them; in the name dialog,
// Return accepts through the field's returnPressed signal instead.
QHBoxLayout* knoppenRij(QDialog* dialoog, const QString& annuleren, const QString& bevestigen,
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
    ja->setCursor(Qt::PointingHandCursor);
    rij->addWidget(nee);
    rij->addWidget(ja);
    QObject::connect(nee, &QPushButton::clicked, dialoog, &QDialog::reject);
    QObject::connect(ja, &QPushButton::clicked, dialoog, &QDialog::accept);
    return rij;
}

bool isZinseinde(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
}

} // namespace

// Capitalises a lowercase letter just typed at a sentence start. For example, with oud "Kabel. ",
// nieuw "Kabel. a" and positie 8: i is 7, the prefixes match, j backs over the blank to 6, and
// nieuw[5] is a full stop, so the result is "Kabel. A".
QString metHoofdletterBijZinsbegin(const QString& oud, const QString& nieuw, int positie) {
    // Only a one-character insertion with the cursor right after it qualifies; a deletion or a
    // longer paste comes back unchanged.
    if (nieuw.size() != oud.size() + 1 || positie < 1 || positie > nieuw.size()) return nieuw;
    int i = positie - 1; // the inserted character
    // The text before the new character must be unchanged, which fixes the insertion at index i.
    if (nieuw.left(i) != oud.left(i)) return nieuw;
    QChar c = nieuw.at(i);
    if (!c.isLower()) return nieuw;
    // Back over the blanks before it; a sentence starts at the beginning of the text or after an end
    // mark followed by at least one blank.
    int j = i;
    while (j > 0 && nieuw.at(j - 1).isSpace())
        --j;
    // j == i means no blank separated the letter from the previous character, so in "a.b" the b
    // stays lowercase. j == 0 covers the first word of the text, including after leading blanks.
    bool zinsbegin = j == 0 || (j < i && isZinseinde(nieuw.at(j - 1)));
    if (!zinsbegin) return nieuw;
    QString uit = nieuw;
    uit[i] = c.toUpper();
    return uit;
}

ProjectNaamDialoog::ProjectNaamDialoog(QWidget* ouder, const QString& titel, const QString& label,
                                       const QString& begin, const QString& annuleren,
                                       const QString& bevestigen)
    : QDialog(ouder), veld_(new QLineEdit), vorige_(begin) {
    setObjectName(QStringLiteral("naamDialoog"));
    auto* kolom = dialoogKolom(this, titel);
    auto* kader = new OmlijndKader;
    kader->zetLabel(label);
    veld_->setObjectName(QStringLiteral("naamVeld"));
    veld_->setFrame(false);
    veld_->setText(begin);
    thema::zetRol(veld_, "kaderInvoer");
    kader->voegToe(veld_, 1);
    kolom->addWidget(kader);
    kolom->addLayout(knoppenRij(this, annuleren, bevestigen, "tekst"));

    // textEdited fires only for user edits, not for setText, so the correction in bijBewerking
    // does not trigger itself again.
    connect(veld_, &QLineEdit::textEdited, this, &ProjectNaamDialoog::bijBewerking);
    connect(veld_, &QLineEdit::returnPressed, this, &QDialog::accept);
    veld_->setFocus();
}

void ProjectNaamDialoog::bijBewerking(const QString& tekst) {
    // The cursor is read before setText, which can move it, and is put back afterwards.
    int cursor = veld_->cursorPosition();
    QString aangepast = metHoofdletterBijZinsbegin(vorige_, tekst, cursor);
    if (aangepast != tekst) {
        veld_->setText(aangepast);
        veld_->setCursorPosition(cursor);
    }
    // Stored whether or not a capital was made, so the next edit is compared with what the field
    // now shows.
    vorige_ = aangepast;
}

QString ProjectNaamDialoog::naam() const {
    return veld_->text();
}

std::optional<QString> ProjectNaamDialoog::vraag(QWidget* ouder, const QString& titel, const QString& label,
                                                 const QString& begin, const QString& annuleren,
                                                 const QString& bevestigen) {
    ProjectNaamDialoog dialoog(ouder, titel, label, begin, annuleren, bevestigen);
    // Cancel, Escape or closing the window gives nullopt; an accepted name comes back as typed,
    // untrimmed and possibly empty.
    if (dialoog.exec() != QDialog::Accepted) return std::nullopt;
    return dialoog.naam();
}

BevestigDialoog::BevestigDialoog(QWidget* ouder, const QString& titel, const QString& vraag,
                                 const QString& annuleren, const QString& bevestigen, Soort soort)
    : QDialog(ouder) {
    setObjectName(QStringLiteral("bevestigDialoog"));
    setMaximumWidth(560);
    auto* kolom = dialoogKolom(this, titel);
    auto* inhoud = new QLabel(vraag);
    inhoud->setObjectName(QStringLiteral("dialoogInhoud"));
    inhoud->setWordWrap(true);
    thema::zetTekstKleur(inhoud, thema::kleur::opOppervlakVariant);
    kolom->addWidget(inhoud);
    // Deletions get the gevuldFout role for the confirm button, and other questions get gevuld.
    kolom->addLayout(
        knoppenRij(this, annuleren, bevestigen, soort == Soort::verwijderen ? "gevuldFout" : "gevuld"));
}

bool BevestigDialoog::vraag(QWidget* ouder, const QString& titel, const QString& vraag,
                            const QString& annuleren, const QString& bevestigen, Soort soort) {
    BevestigDialoog dialoog(ouder, titel, vraag, annuleren, bevestigen, soort);
    return dialoog.exec() == QDialog::Accepted;
}

} // namespace veltrano
