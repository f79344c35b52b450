#pragma once

#include <QLabel>

namespace veltrano {

// A word-wrapped label that breaks its text at blanks only: never inside a token such as "B.52.20"
// or between a number and its unit (weergave::afbrekenBijSpaties), and inside a word only when that
// word alone is wider than the label, so that nothing is cut off.
class WoordLabel : public QLabel {
    Q_OBJECT
public:
    explicit WoordLabel(QWidget* parent = nullptr);

    void zetTekst(const QString& tekst);
    // The text as given; text() is what is drawn, with its break rules.
    const QString& tekst() const { return tekst_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void schikOpnieuw();

    QString tekst_;
};

} // namespace veltrano
