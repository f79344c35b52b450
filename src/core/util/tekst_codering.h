#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace veltrano {

// The position of the first byte of `tekst` that is not part of well-formed UTF-8 (see utf8Reeks),
// or npos when it is all well-formed. One pass; ASCII is skipped eight bytes at a time.
std::size_t ongeldigeUtf8(std::string_view tekst);

// `tekst` with every byte that is not part of well-formed UTF-8 replaced by U+FFFD, the replacement
// character; the text itself, unchanged, when it is well-formed.
std::string geldigeUtf8(std::string_view tekst);

// Windows-1252 (the legacy encoding of Western European Windows, a superset of the printable
// Latin-1) converted to UTF-8: 0x80-0x9F by its table, 0xA0-0xFF as U+00A0-U+00FF. The five bytes
// it leaves undefined become the control characters of the same number, as Windows itself does.
std::string vanWindows1252(std::string_view tekst);
// Appends the UTF-8 of one Windows-1252 byte to `uit`.
void voegWindows1252Toe(std::string& uit, unsigned char byte);

// Where a byte of a text stands as an editor shows it: its line and, within the line, its character,
// both counted from 1 (a byte outside well-formed UTF-8 counts as one character).
struct TekstPlek {
    std::size_t regel = 1;
    std::size_t kolom = 1;
};

// Finds the places of bytes of one text in increasing order, each time going on from the one before.
class PlekZoeker {
public:
    explicit PlekZoeker(std::string_view tekst) : tekst_(tekst) {}
    // `positie` is not before the one asked last.
    TekstPlek plek(std::size_t positie);

private:
    std::string_view tekst_;
    std::size_t positie_ = 0;
    TekstPlek plek_;
};

} // namespace veltrano
