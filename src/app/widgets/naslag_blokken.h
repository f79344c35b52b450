#pragma once

#include <QFrame>
#include <QLabel>

namespace veltrano {

// The building blocks of the reference pages (correction factor tables, calculation method, privacy
// statement). Every text in them can be selected with the mouse and copied.

// A word-wrapped plain text.
QLabel* maakNaslagTekst(const QString& tekst, int pixels, const QColor& kleur, int gewicht = QFont::Normal);

// A text in a column of the given width: it keeps that width when there is room and gives way, down
// to what its text needs, in a window too narrow for it.
QLabel* maakKolomTekst(const QString& tekst, int breedte, int pixels, const QColor& kleur,
                       int gewicht = QFont::Normal);

// A formula line in a monospaced font.
QLabel* maakFormuleRegel(const QString& formule, const QColor& kleur);

// A formula in a monospaced font on a tinted box across the full width, with its explanation in small
// muted text under it when one is given.
class FormuleVak : public QWidget {
    Q_OBJECT
public:
    explicit FormuleVak(const QString& formule, const QString& uitleg = {}, QWidget* parent = nullptr);

    QString formule() const;
    // Empty when the formula has no explanation.
    QString uitleg() const;

private:
    QLabel* formule_;
    QLabel* uitleg_ = nullptr;
};

// A note in a box with a thin border and rounded corners: a warning in the error-container colours,
// other notes in the primary-container colours.
class NootVak : public QFrame {
    Q_OBJECT
public:
    NootVak(const QString& tekst, bool waarschuwing, QWidget* parent = nullptr);

    QString tekst() const;
    bool isWaarschuwing() const { return waarschuwing_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* tekst_;
    bool waarschuwing_;
};

// A label in small muted text in a column of fixed width and a value in small text beside it, both
// top-aligned.
class LabelWaardeRij : public QWidget {
    Q_OBJECT
public:
    LabelWaardeRij(const QString& label, const QString& waarde, int labelBreedte, QWidget* parent = nullptr);

    QString label() const;
    QString waarde() const;

private:
    QLabel* label_;
    QLabel* waarde_;
};

} // namespace veltrano
