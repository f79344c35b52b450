#include "util/naam_lengte.h"

namespace veltrano {

namespace {

// A byte that continues a UTF-8 sequence (10xxxxxx) and so starts no character.
bool vervolg(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::size_t aantalTekens(std::string_view tekst) {
    std::size_t n = 0;
    for (const char c : tekst)
        n += vervolg(c) ? 0 : 1;
    return n;
}

bool kortNaamIn(std::string& naam) {
    if (naam.size() <= kMaxNaamTekens) return false; // fewer bytes than the limit: fewer characters
    std::size_t tekens = 0;
    for (std::size_t i = 0; i < naam.size(); ++i) {
        if (vervolg(naam[i])) continue;
        if (++tekens > kMaxNaamTekens) {
            naam.resize(i);
            return true;
        }
    }
    return false;
}

} // namespace veltrano
