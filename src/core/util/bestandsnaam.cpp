#include "util/bestandsnaam.h"

#include "util/veilige_tekst.h"

#include <cstddef>

namespace veltrano {

namespace {

// Room for an extension and a folder within the usual limit of 255 bytes per name.
constexpr std::size_t kMaxBytes = 120;

bool geweigerd(unsigned char c) {
    return c < 0x20 || c == 0x7f ||
           std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

std::string veiligeBestandsnaam(std::string_view naam, std::string_view standaard) {
    std::string uit;
    uit.reserve(naam.size());
    for (char c : veiligeTekst(naam, "-")) {
        if (std::string_view(" \t\n\r\v\f").find(c) != std::string_view::npos) {
            // A run of white space (a tab, a line break) is one blank.
            if (uit.empty() || uit.back() != ' ') uit += ' ';
        } else {
            uit += geweigerd(static_cast<unsigned char>(c)) ? '-' : c;
        }
    }
    if (uit.size() > kMaxBytes) {
        std::size_t eind = kMaxBytes;
        while (eind > 0 && (static_cast<unsigned char>(uit[eind]) & 0xC0) == 0x80)
            --eind;
        uit.resize(eind);
    }
    const auto begin = uit.find_first_not_of(" .");
    if (begin == std::string::npos) return std::string(standaard);
    uit = uit.substr(begin, uit.find_last_not_of(" .") - begin + 1);
    return uit;
}

} // namespace veltrano
