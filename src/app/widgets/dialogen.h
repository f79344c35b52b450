#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace veltrano {

// How a name field capitalises as it is typed.
enum class Hoofdletters {
    woordbegin, // the first letter of each word
    zinsbegin,  // the first letter of each sentence
    geen,       // as typed
};

// Capitalises a letter typed at the start of a word: `nieuw` is `oud` with one character typed before
// `positie`, inserted or in the place of a selection.
QString metHoofdletterBijWoordbegin(const QString& oud, const QString& nieuw, int positie);

// Capitalises a letter typed at the start of a sentence (at the start of the text, or after a full
// stop, question or exclamation mark and a blank): `nieuw` is `oud` with one character typed before
// `positie`, inserted or in the place of a selection.
QString metHoofdletterBijZinsbegin(const QString& oud, const QString& nieuw, int positie);

// The pieces the small dialogs are built from, so that they all look alike.
namespace dialoog {

// Gives the dialog its window title, minimum width and column: margins, spacing and the title in
// large type at the top. The content and the buttons go below it.
QVBoxLayout* kolom(QDialog* dialoog, const QString& titel, int minBreedte = 360);

// An outlined text field with a caption, added to `kolom`; the field is returned.
QLineEdit* naamVeld(QVBoxLayout* kolom, const QString& label, const QString& begin = {},
                    const QString& hint = {});

// Refuses a name longer than kMaxNaamTekens characters as it is typed: `teLang` shows in the error
// colour under the field (which `kolom` holds) and `bevestigen` waits until the name fits; with
// `nietLeeg`, also while the field holds no more than blanks.
void begrensNaam(QVBoxLayout* kolom, QLineEdit* veld, QPushButton* bevestigen, const QString& teLang,
                 bool nietLeeg = false);

// Applies `regel` to the field as it is typed. The field's text at this call is the starting point.
void volgHoofdletters(QLineEdit* veld, Hoofdletters regel);

struct Knoppen {
    QPushButton* annuleren;
    QPushButton* bevestigen;
};

// Cancel (a text button that rejects the dialog) and confirm, in the look `rolBevestigen`, on the
// right of a row added to `kolom`. Neither reacts to Enter by itself; what confirm does is up to
// the dialog.
Knoppen knoppen(QVBoxLayout* kolom, QDialog* dialoog, const QString& annuleren, const QString& bevestigen,
                const char* rolBevestigen);

// Enter presses confirm (while it is enabled), or the button that has the keyboard focus; Escape
// cancels any dialog.
void enterBevestigt(const Knoppen& knoppen);

} // namespace dialoog

// Asks for a name: one outlined field, focused at once with the name it starts with selected, that
// capitalises by `regel` as it is typed, and refuses a name too long with `teLang`. Enter confirms.
// Returns the text as typed, or nothing when cancelled.
class NaamDialoog : public QDialog {
    Q_OBJECT
public:
    NaamDialoog(QWidget* ouder, Hoofdletters regel, const QString& titel, const QString& label,
                const QString& begin, const QString& annuleren, const QString& bevestigen,
                const QString& teLang);

    static std::optional<QString> vraag(QWidget* ouder, Hoofdletters regel, const QString& titel,
                                        const QString& label, const QString& begin, const QString& annuleren,
                                        const QString& bevestigen, const QString& teLang);

    QString naam() const;
    QPushButton* knopBevestigen() const { return bevestigen_; }

private:
    QLineEdit* veld_;
    QPushButton* bevestigen_;
};

// Asks to confirm a step: a title, the question and two buttons; true only for the second, a filled
// button, in the error colour when the step deletes something. Enter confirms, Escape cancels.
class BevestigDialoog : public QDialog {
    Q_OBJECT
public:
    enum class Soort { gewoon, verwijderen };

    BevestigDialoog(QWidget* ouder, const QString& titel, const QString& vraag, const QString& annuleren,
                    const QString& bevestigen, Soort soort);

    static bool vraag(QWidget* ouder, const QString& titel, const QString& vraag, const QString& annuleren,
                      const QString& bevestigen, Soort soort);

    QPushButton* knopBevestigen() const { return bevestigen_; }

private:
    QPushButton* bevestigen_;
};

} // namespace veltrano
