#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

class QGridLayout;

namespace veltrano {

class WoordLabel;

// One line of a result: what it is (muted) and its formatted value (monospaced, bold when asked, in a
// colour when one is given). The label takes five parts of the width and the value four, unless that
// would break a word of either that fits whole: then the line is shared so that both keep their words.
// A long text wraps at its blanks only. Assistive technology reads the value under the label's text as
// its name, with the value (without the joiners of its layout) as its description.
class ResultaatRij : public QWidget {
    Q_OBJECT
public:
    explicit ResultaatRij(QWidget* parent = nullptr);

    void stel(const QString& label, const QString& waarde, std::optional<QColor> kleur = std::nullopt,
              bool vet = false);
    QString label() const;
    QString waarde() const;

    // The width of the label's column for a line of `breedte` pixels (the spacing taken off) whose
    // longest unbreakable part of the label is `labelWoord` wide and of the value `waardeWoord`.
    static int labelBreedte(int breedte, int labelWoord, int waardeWoord);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void verdeel();

    WoordLabel* label_;
    WoordLabel* waarde_;
    QGridLayout* rij_;
};

} // namespace veltrano
