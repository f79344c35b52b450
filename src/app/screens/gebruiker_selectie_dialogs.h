#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

namespace veltrano {

// The dialog that asks for a profile's name: one outlined field, focused at once, that capitalises
// the first letter of each word as it is typed. Enter confirms. Returns the text as typed, or
// nothing when cancelled.
class GebruikerNaamDialoog : public QDialog {
    Q_OBJECT
public:
    GebruikerNaamDialoog(QWidget* ouder, const QString& titel, const QString& label, const QString& begin,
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

// Asks whether a profile may be deleted; true only for the delete button.
class GebruikerVerwijderDialoog : public QDialog {
    Q_OBJECT
public:
    GebruikerVerwijderDialoog(QWidget* ouder, const QString& titel, const QString& vraag,
                              const QString& annuleren, const QString& verwijderen);

    static bool vraag(QWidget* ouder, const QString& titel, const QString& vraag, const QString& annuleren,
                      const QString& verwijderen);
};

// Capitalises a letter typed at the start of a word: `nieuw` is `oud` with one character inserted at
// `positie`.
QString metHoofdletterBijWoordbegin(const QString& oud, const QString& nieuw, int positie);

} // namespace veltrano
