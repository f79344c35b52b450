#pragma once

#include <optional>
#include <string_view>

namespace veltrano {

// A typed number, the one reader of the application's form fields, of the cells of a cable schedule
// and of a figure written in a text: blanks around it are ignored and a comma is read as a decimal
// point; the rest must read as one finite real ("2,5", "-0.075", ".5", "25", "1e3"). Nothing
// otherwise: no sign "+", no second separator, no group separators, no infinity.
std::optional<double> leesGetal(std::string_view tekst);

// Why a form field's text is refused.
enum class Veldfout {
    verplicht,     // empty or blank
    ongeldigGetal, // not a number
    nietPositief,  // zero or less where more than zero is asked
    negatief,      // below zero
};

// A value that must be greater than zero.
std::optional<Veldfout> valideerPositief(std::string_view tekst);
// A value that may be zero but not less.
std::optional<Veldfout> valideerNietNegatief(std::string_view tekst);

} // namespace veltrano
