#pragma once

#include <string>
#include <string_view>

namespace veltrano {

// A name as typed, without the white space around it (ASCII and Unicode spaces, line breaks and the
// byte order mark).
std::string zonderWitruimte(std::string_view naam);

} // namespace veltrano
