#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace veltrano {

class WoordLabel;

// One line of a result: what it is (five parts of the width, muted) and its formatted value (four
// parts, monospaced, bold when asked, in a colour when one is given). A long value wraps at its blanks
// only.
class ResultaatRij : public QWidget {
    Q_OBJECT
public:
    explicit ResultaatRij(QWidget* parent = nullptr);

    void stel(const QString& label, const QString& waarde, std::optional<QColor> kleur = std::nullopt,
              bool vet = false);
    QString label() const;
    QString waarde() const;

private:
    WoordLabel* label_;
    WoordLabel* waarde_;
};

} // namespace veltrano
