#pragma once

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;

namespace veltrano {

class OmlijndKader;

// Only the characters a number can be typed with: digits, point, comma and minus. What is left is
// read with leesGetal.
QString alleenGetalTekens(const QString& tekst);

// A labelled numeric field with its unit, limits and number of decimals. It passes on every typed
// value that reads as a number within the limits (both inclusive) and ignores all others, leaving
// the text as typed. The owner hands it its value on every redraw; a changed value replaces the
// text only while the field does not have the keyboard focus. A text that is not passed on is shown
// as such: the outline in the error colour and the limits under it, until the text reads as a value
// within them again. When the focus leaves it in that state, the value from before the edit began is
// passed on again (not what was passed on while typing towards the refused text) and shown.
class GetalVeld : public QWidget {
    Q_OBJECT
public:
    explicit GetalVeld(QWidget* parent = nullptr);

    void stel(const QString& label, const QString& eenheid, double waarde, double min,
              std::optional<double> max, int decimalen);

    QLineEdit* tekstVeld() const { return invoer_; }
    QString tekst() const;
    QString label() const;
    QString eenheid() const;
    // The text is not taken over: the error state is shown.
    bool toontFout() const;

signals:
    void gewijzigd(double waarde);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void bijBewerking(const QString& tekst);
    void toonFout(bool fout);

    OmlijndKader* kader_;
    QLineEdit* invoer_;
    QLabel* eenheid_;
    QLabel* hulp_;
    double min_ = 0;
    std::optional<double> max_;
    int decimalen_ = 0;
    // The value last given by the owner.
    std::optional<double> getoond_;
    // The value the owner holds: the last one given or passed on.
    std::optional<double> inGebruik_;
    // The value in use when the current edit began (the first keystroke since the focus came).
    std::optional<double> voorBewerking_;
};

} // namespace veltrano
