#pragma once

#include <string>
#include <string_view>

namespace veltrano {

// A name the user gave (a project, a network) made fit to propose as a file name on any system:
// path separators, the characters Windows refuses (: * ? " < > |) and control characters become "-",
// a run of white space one blank, blanks and dots at either end go, and a long name is cut (never inside a UTF-8 character). What is
// left empty gives `standaard`. Without extension.
std::string veiligeBestandsnaam(std::string_view naam, std::string_view standaard);

} // namespace veltrano
