#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace veltrano {

// The most characters a name (of a profile, project, calculation, network, section, circuit or
// cable) holds: a longer one is refused when typed, and cut, with a note, when read from a file.
// Screens and reports lay names out for far less; without a bound one huge name stalls them.
inline constexpr std::size_t kMaxNaamTekens = 200;

// The number of characters (code points) of a UTF-8 text; a byte outside a well-formed sequence
// counts as one.
std::size_t aantalTekens(std::string_view tekst);

// Cuts `naam` to its first kMaxNaamTekens characters, never inside one; true when it was longer.
bool kortNaamIn(std::string& naam);

} // namespace veltrano
