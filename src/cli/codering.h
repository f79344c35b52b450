#pragma once

#include "util/json.h"
#include "util/tekst_codering.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace CLI {
class App;
}

namespace veltrano::cli {

// The encoding of an input text. Everything is read as UTF-8 unless the user says otherwise; a text
// in Windows-1252 (a schedule saved by an older spreadsheet, with ° as the byte 0xB0) is converted to
// UTF-8 as it is read.
enum class Codering { utf8, windows1252 };

// Adds --encoding (utf-8, the default, or windows-1252) to a command; parsing fills `codering`, which
// must outlive the parse.
void voegCoderingOptieToe(CLI::App& commando, Codering& codering);

// Converts the Windows-1252 bytes of `tekst` from `van` on to UTF-8, in place.
void naarUtf8Vanaf(std::string& tekst, std::size_t van);

// Why a text is refused whose byte at `positie` is not part of well-formed UTF-8:
// "not valid UTF-8 (byte 0xB0)", and with `hint` how to read a file in Windows-1252.
std::string nietUtf8(std::string_view tekst, std::size_t positie, bool hint = true);
// The same, with the line and column of the byte: "line 3, column 17: not valid UTF-8 (byte 0xB0)...".
std::string nietUtf8MetPlek(std::string_view tekst, std::size_t positie, bool hint = true);
// The same for a byte whose place is known.
std::string nietUtf8OpPlek(TekstPlek plek, std::string_view tekst, std::size_t positie, bool hint = true);

// Throws GebruiksFout "<bron>: line 3, column 17: not valid UTF-8 (byte 0xB0)..." when the text is not
// all well-formed UTF-8.
void eisUtf8(std::string_view tekst, std::string_view bron, bool hint = true);

// An element of a list that holds a byte that is not UTF-8: its position in the list (from 0) and
// why it is refused ("line 3, column 17: not valid UTF-8 (byte 0xB0)...", its first bad byte).
struct OngeldigElement {
    std::size_t positie;
    std::string reden;
};

// For a JSON text that is not all well-formed UTF-8: the elements of the list under the keys `pad`
// (each the key of an object in the one before) that hold a bad byte, in order, so that the rest of
// the text can still be used. Nothing when a bad byte stands outside that list or the text is not of
// that form (judged by its brackets and strings alone; a key written with escapes is not found): the
// text is then refused whole.
std::optional<std::vector<OngeldigElement>>
elementenMetOngeldigeUtf8(std::string_view tekst, std::initializer_list<std::string_view> pad,
                          bool hint = true);

// The elements of a JSON array text that is not all well-formed UTF-8, each parsed, or refused with
// the place of its first bad byte, so that the other elements can still be used. Throws GebruiksFout,
// naming `bron`, as leesJson does when the text is not JSON, and with the place of the first bad byte
// when it is JSON but not an array.
std::vector<std::variant<Json, std::string>>
leesArrayMetOngeldigeUtf8(const std::string& tekst, std::string_view bron, bool hint = true);

} // namespace veltrano::cli
