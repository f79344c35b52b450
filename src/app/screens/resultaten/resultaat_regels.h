#pragma once

#include <QColor>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

class QVBoxLayout;
class QWidget;

namespace veltrano {

// The lines of one section of the results, drawn anew on every redraw between begin() and einde().
// Lines of the same kind at the same place are reused, so a redraw of a result with the same shape
// creates no widgets; lines that are no longer drawn are hidden and lose their name.
class ResultaatRegels {
public:
    explicit ResultaatRegels(QVBoxLayout* doel) : doel_(doel) {}

    void begin() { pos_ = 0; }

    // A label with its value; `naam` is the line's object name.
    void rij(const char* naam, const QString& label, const QString& waarde,
             std::optional<QColor> kleur = std::nullopt, bool vet = false);
    // A thin line across the section.
    void lijn();
    // A word-wrapped note across the section, `ruimteBoven` pixels under the line above it.
    void noot(const char* naam, const QString& tekst, const QColor& kleur, int pixels, int ruimteBoven);

    void einde();

private:
    enum class Soort { rij, lijn, noot };
    struct Item {
        Soort soort;
        QWidget* widget;
    };

    QWidget* volgende(Soort soort);

    QVBoxLayout* doel_;
    std::vector<Item> items_;
    std::size_t pos_ = 0;
};

} // namespace veltrano
