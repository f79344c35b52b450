/*
 * Checks, repairs and converts text to well-formed UTF-8, and maps byte offsets to the line and
 * column an editor shows. ongeldigeUtf8 scans for the first bad byte and skips blocks of eight
 * ASCII bytes at once. geldigeUtf8 copies the good prefix it found, then walks the rest one
 * sequence at a time. vanWindows1252 encodes each byte through voegWindows1252Toe. PlekZoeker
 * keeps its last offset and place, so each call walks only forward from where the one before
 * stopped.
 */
#include "util/tekst_codering.h"

#include "util/utf8.h"

#include <cstdint>
#include <cstring>

namespace veltrano {

namespace {

// The top bit of each of eight bytes: a block ANDed with this is zero only when all eight bytes
// are ASCII.
constexpr std::uint64_t kHogeBits = 0x8080808080808080ull;

// Windows-1252's 0x80-0x9F; the undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) as themselves.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The length of the well-formed sequence at `i`, 1 for ASCII, 0 for a byte outside one.
std::size_t reeks(std::string_view t, std::size_t i) {
    const auto* p = reinterpret_cast<const unsigned char*>(t.data());
    // ASCII is answered here because utf8Reeks expects a byte of 0x80 or above.
    if (p[i] < 0x80) return 1;
    return utf8Reeks(p + i, p + t.size());
}

} // namespace

std::size_t ongeldigeUtf8(std::string_view tekst) {
    const std::size_t n = tekst.size();
    std::size_t i = 0;
    while (i < n) {
        // Only while eight bytes remain; a shorter tail goes through reeks. For
        // "abcdefgh\xC3\xA9", the first block is skipped, i becomes 8, reeks gives 2, i becomes
        // 10, and the result is npos.
        if (i + 8 <= n) {
            std::uint64_t acht;
            std::memcpy(&acht, tekst.data() + i, 8);
            if ((acht & kHogeBits) == 0) {
                i += 8;
                continue;
            }
        }
        const std::size_t lengte = reeks(tekst, i);
        if (lengte == 0) return i;
        i += lengte;
    }
    return std::string_view::npos;
}

std::string geldigeUtf8(std::string_view tekst) {
    std::size_t i = ongeldigeUtf8(tekst);
    if (i == std::string_view::npos) return std::string(tekst);
    std::string uit(tekst.substr(0, i));
    while (i < tekst.size()) {
        const std::size_t lengte = reeks(tekst, i);
        // Each bad byte gets its own U+FFFD. "\xE0\x80" gives two: 0x80 is below E0's narrowed
        // lower bound 0xA0, and a lone 0x80 is no lead byte.
        if (lengte == 0) {
            uit += "\xEF\xBF\xBD";
            ++i;
        } else {
            uit.append(tekst.substr(i, lengte));
            i += lengte;
        }
    }
    return uit;
}

void voegWindows1252Toe(std::string& uit, unsigned char byte) {
    // Bytes outside 0x80-0x9F keep their value as code point. For 0xE9: it is at least 0x80 and
    // below 0x800, so it becomes 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
    const char32_t c = byte >= 0x80 && byte <= 0x9F ? kWindows1252[byte - 0x80] : byte;
    if (c < 0x80) {
        uit += static_cast<char>(c);
    } else if (c < 0x800) {
        uit += static_cast<char>(0xC0 | (c >> 6));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        uit += static_cast<char>(0xE0 | (c >> 12));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string vanWindows1252(std::string_view tekst) {
    std::string uit;
    // Each input byte gives at least one output byte.
    uit.reserve(tekst.size());
    for (const char c : tekst)
        voegWindows1252Toe(uit, static_cast<unsigned char>(c));
    return uit;
}

TekstPlek PlekZoeker::plek(std::size_t positie) {
    // It only goes forward. An earlier offset returns the place last reached, and an offset past
    // the end gives the place after the last character.
    while (positie_ < positie && positie_ < tekst_.size()) {
        if (tekst_[positie_] == '\n') {
            ++plek_.regel;
            plek_.kolom = 1;
            ++positie_;
            continue;
        }
        const std::size_t lengte = reeks(tekst_, positie_);
        ++plek_.kolom;
        // A bad byte counts as one column and moves on one byte, the same as in geldigeUtf8.
        positie_ += lengte == 0 ? 1 : lengte;
    }
    return plek_;
}

} // namespace veltrano
