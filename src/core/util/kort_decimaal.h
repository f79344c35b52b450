#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace veltrano {

// A plain decimal of at most 15 digits ("209.5", "-0.95", ".5", "25", "3."): its digits as a whole
// number and the power of ten below them are both exact doubles, so one division gives the value
// correctly rounded, as from_chars gives it, only sooner. Nothing for any other text (an exponent, more
// digits, no digit at all), which is then for from_chars.
inline std::optional<double> leesKortDecimaal(std::string_view tekst) {
    static constexpr double kMachten[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    const bool negatief = !tekst.empty() && tekst[0] == '-';
    if (negatief) ++i;
    std::uint64_t m = 0;
    int cijfers = 0;
    int decimalen = -1; // digits after the point; -1 before it
    for (; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c >= '0' && c <= '9') {
            if (++cijfers > 15) return std::nullopt;
            m = m * 10 + static_cast<std::uint64_t>(c - '0');
            if (decimalen >= 0) ++decimalen;
        } else if (c == '.' && decimalen < 0) {
            decimalen = 0;
        } else {
            return std::nullopt;
        }
    }
    if (cijfers == 0) return std::nullopt;
    const double waarde = static_cast<double>(m) / kMachten[decimalen < 0 ? 0 : decimalen];
    return negatief ? -waarde : waarde;
}

} // namespace veltrano
