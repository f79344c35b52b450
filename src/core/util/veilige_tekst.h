#pragma once

#include <string>
#include <string_view>

namespace veltrano {

// Text from a file or the user made safe to write where a person reads it: a report, a message, a
// file name, a terminal. It can then neither start a line of its own nor steer the display beyond
// itself:
// - line breaks (LF, CR, VT, FF, NEL, U+2028, U+2029) and tabs become a blank;
// - every other control character (U+0000–U+001F, U+007F–U+009F) and every byte that is not part of
//   well-formed UTF-8 becomes `teken`, a visible sign ("�" unless given);
// - the bidirectional embeddings, overrides and isolates (U+202A–U+202E, U+2066–U+2069) go.
// Everything else stays as it is. JSON output does not need this: it escapes what it writes.
std::string veiligeTekst(std::string_view tekst, std::string_view teken = "\uFFFD");

} // namespace veltrano
