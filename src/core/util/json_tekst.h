#pragma once

#include "util/json.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace veltrano {

// A JSON text that is refused before any value is built from it. It is a JsonLeesFout, so a store
// that reads a stored text treats it as unreadable like any other fault.
class JsonTekstFout : public JsonLeesFout {
public:
    enum class Soort {
        geenJson,    // not JSON at all: a syntax error, a NUL byte, text after the value
        buitenGrens, // JSON, but nested too deep or with a number too large for a double
    };
    JsonTekstFout(Soort soort, const std::string& reden) : JsonLeesFout(reden), soort_(soort) {}
    Soort soort() const { return soort_; }

private:
    Soort soort_;
};

namespace json {

// Deeper nesting is refused: every recursive step on a value (copy, compare, dump) stays far from the
// end of the stack.
inline constexpr std::size_t kMaxDiepte = 512;

// An object with more keys is refused (a record has a few dozen): looking a key up in a JSON object
// searches its keys one by one, and a huge object would make every look-up slow.
inline constexpr std::size_t kMaxSleutels = 10'000;

// Parses a JSON text. Refuses, with a JsonTekstFout whose message says what and where (line and
// column), text nested deeper than kMaxDiepte, an object of more than kMaxSleutels keys, a number too
// large for a double, any NUL byte and text that is not one JSON value. Takes time linear in the
// text's length, also for a text it refuses. Every JSON text the program reads goes through here (or through
// leesRegel, or the array reader of util/json_snel.h, which refers the texts it declines here).
Json leesTekst(std::string_view tekst);

// leesTekst for one line of a text of lines (NDJSON), or another part of a larger text: the positions
// in its messages count from `regelNummer` and `kolom`, where the part starts in the whole text.
Json leesRegel(std::string_view regel, std::size_t regelNummer, std::size_t kolom = 1);

// leesTekst for the whole text of a file: a refusal keeps its kind, and its message begins with
// "not JSON: " or "cannot be read: ", so that it reads as the reason after the file's name.
Json leesBestandsTekst(std::string_view tekst);

} // namespace json
} // namespace veltrano
