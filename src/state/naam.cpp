/*
 * Removes white space from both ends of a name, one whole character at a time.
 */
#include "naam.h"

#include <array>

namespace veltrano {

namespace {

// UTF-8 forms of the non-ASCII white space characters.
constexpr std::array<std::string_view, 20> unicodeWit{
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", "\uFEFF",
};

std::size_t witAanBegin(std::string_view t) {
    if (t.empty()) return 0;
    char c = t.front();
    // Space and the ASCII controls from tab through carriage return are one byte each; other white
    // space is matched as a complete UTF-8 sequence, and its byte length is returned so that no
    // character is cut in half.
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    for (auto w : unicodeWit)
        if (t.starts_with(w)) return w.size();
    return 0;
}

std::size_t witAanEind(std::string_view t) {
    if (t.empty()) return 0;
    char c = t.back();
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    for (auto w : unicodeWit)
        if (t.ends_with(w)) return w.size();
    return 0;
}

} // namespace

std::string zonderWitruimte(std::string_view naam) {
    while (std::size_t n = witAanBegin(naam))
        naam.remove_prefix(n);
    while (std::size_t n = witAanEind(naam))
        naam.remove_suffix(n);
    return std::string(naam);
}

} // namespace veltrano
