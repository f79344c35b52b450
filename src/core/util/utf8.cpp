#include "util/utf8.h"

namespace veltrano {

std::size_t utf8Reeks(const unsigned char* p, const unsigned char* eind) {
    const unsigned c = *p;
    // The range of the second byte narrows for the lead bytes that would otherwise allow an overlong
    // form (E0, F0), a surrogate (ED) or a code point past U+10FFFF (F4).
    unsigned laag = 0x80, hoog = 0xBF;
    std::size_t lengte;
    if (c >= 0xC2 && c <= 0xDF) {
        lengte = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        lengte = 3;
        if (c == 0xE0) laag = 0xA0;
        if (c == 0xED) hoog = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        lengte = 4;
        if (c == 0xF0) laag = 0x90;
        if (c == 0xF4) hoog = 0x8F;
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(eind - p) < lengte) return 0;
    for (std::size_t i = 1; i < lengte; ++i) {
        if (p[i] < laag || p[i] > hoog) return 0;
        laag = 0x80;
        hoog = 0xBF;
    }
    return lengte;
}

} // namespace veltrano
