/*
 * Walks the text once, one byte at a time for ASCII and one sequence at a time otherwise. Each
 * well-formed sequence is decoded to its code point, which decides whether it is kept, made a
 * blank, replaced by teken, or dropped.
 */
#include "util/veilige_tekst.h"

#include "util/utf8.h"

namespace veltrano {

std::string veiligeTekst(std::string_view tekst, std::string_view teken) {
    std::string uit;
    uit.reserve(tekst.size());
    const auto* p = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto* eind = p + tekst.size();
    while (p < eind) {
        const unsigned char c = *p;
        if (c < 0x80) {
            if (c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\t') {
                uit += ' ';
            } else if (c < 0x20 || c == 0x7F) {
                uit += teken;
            } else {
                uit += static_cast<char>(c);
            }
            ++p;
            continue;
        }
        const std::size_t n = utf8Reeks(p, eind);
        if (n == 0) {
            uit += teken;
            ++p;
            continue;
        }
        // By length, the lead byte gives 5, 4 or 3 payload bits, and each continuation byte adds
        // 6. C2 85 gives (0x02 << 6) | 0x05 = 0x85, which becomes a blank.
        char32_t code = n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (std::size_t i = 1; i < n; ++i)
            code = (code << 6) | (p[i] & 0x3F);
        if (code == 0x85 || code == 0x2028 || code == 0x2029) {
            uit += ' ';
        } else if (code <= 0x9F) {
            uit += teken; // the C1 controls
        } else if ((code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069)) {
            // left out
        } else {
            // The original bytes are copied as they are, not encoded again.
            uit.append(reinterpret_cast<const char*>(p), n);
        }
        p += n;
    }
    return uit;
}

} // namespace veltrano
