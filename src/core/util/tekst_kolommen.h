#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace veltrano {

// Columns of plain-text reports, measured in characters (not bytes): names and labels may hold any
// letter, Greek letters and symbols.

// Followed by blanks up to `breedte` characters; a longer text stays as it is.
std::string links(std::string tekst, std::size_t breedte);

// Preceded by blanks up to `breedte` characters; a longer text stays as it is.
std::string rechts(std::string tekst, std::size_t breedte);

// Longer than `max` characters (at least 1): the first max - 1 and an ellipsis.
std::string ingekort(std::string_view tekst, std::size_t max);

} // namespace veltrano
