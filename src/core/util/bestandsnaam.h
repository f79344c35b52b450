#pragma once

#include <string>
#include <string_view>

namespace veltrano {

// A name the user gave (a project, a network) made fit to propose as a file name on any system:
// path separators, the characters Windows refuses (: * ? " < > |), control characters and bytes that
// are not UTF-8 become "-", bidirectional controls go (as veiligeTekst has it), a run of white space
// or line breaks is one blank, blanks and dots at either end go, and a long name is cut (never inside
// a UTF-8 character). What is left empty gives `standaard`. Without extension.
std::string veiligeBestandsnaam(std::string_view naam, std::string_view standaard);

} // namespace veltrano
