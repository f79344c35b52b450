#pragma once

#include <cstddef>

namespace veltrano {

// The length (2 to 4) of the well-formed UTF-8 sequence that starts at `p`, or 0 when it is not one:
// no overlong forms, no surrogates, nothing beyond U+10FFFF, and not cut off by `eind`. `p` is on a
// byte of 0x80 or above, before `eind`.
std::size_t utf8Reeks(const unsigned char* p, const unsigned char* eind);

} // namespace veltrano
