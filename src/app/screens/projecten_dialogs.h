#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

namespace veltrano {

// Asks for a project's name: one outlined field, focused at once, that capitalises the first letter
// of each sentence as it is typed. Enter confirms. Returns the text as typed, or nothing when
// cancelled.
class ProjectNaamDialoog : public QDialog {
    Q_OBJECT
public:
    ProjectNaamDialoog(QWidget* ouder, const QString& titel, const QString& label, const QString& begin,
                       const QString& annuleren, const QString& bevestigen);

    static std::optional<QString> vraag(QWidget* ouder, const QString& titel, const QString& label,
                                        const QString& begin, const QString& annuleren,
                                        const QString& bevestigen);

    QString naam() const;

private:
    void bijBewerking(const QString& tekst);

    QLineEdit* veld_;
    QString vorige_;
};

// Asks to confirm a step: a title, the question and two buttons; true only for the second, a filled
// button, in the error colour when the step deletes something.
class BevestigDialoog : public QDialog {
    Q_OBJECT
public:
    enum class Soort { gewoon, verwijderen };

    BevestigDialoog(QWidget* ouder, const QString& titel, const QString& vraag, const QString& annuleren,
                    const QString& bevestigen, Soort soort);

    static bool vraag(QWidget* ouder, const QString& titel, const QString& vraag, const QString& annuleren,
                      const QString& bevestigen, Soort soort);
};

// Capitalises a letter typed at the start of a sentence (at the start of the text, or after a full
// stop, question or exclamation mark and a blank): `nieuw` is `oud` with one character inserted at
// `positie`.
QString metHoofdletterBijZinsbegin(const QString& oud, const QString& nieuw, int positie);

} // namespace veltrano
