#pragma once

#include "util/json.h"

#include <functional>
#include <optional>
#include <string_view>

namespace veltrano::json {

// A reader of JSON texts that gives the same values as Json::parse (the same kinds of number, keys
// in their order, a key given twice holding its later value in its first place) several times
// faster. It takes a text on only when it reads it exactly as leesTekst would: a text that is not
// JSON, is nested deeper than kMaxDiepte, has an object of more than kMaxSleutels keys or holds a
// number too large for a double is declined, and leesTekst then says what is wrong with it. A key
// given twice is found through a hash table in a large object, so reading stays linear.

// The value of the text, or nothing when the text is declined.
std::optional<Json> leesSnel(std::string_view tekst);

// The value of the text into `doel`, reusing what it holds, so that reading many texts of one shape
// (NDJSON lines) costs few allocations. False when the text is declined; `doel` then holds some
// other value.
bool leesSnel(std::string_view tekst, Json& doel);

// For a text that is one JSON array: hands each element to `element` as soon as it is read, in
// order, and returns true. The element is valid during the call only (the next is read into it).
// Returns false when the text is not an array or is declined, possibly after the elements before
// the fault were handed over; so no element's outcome may be shown before the call returned true.
bool leesElementenSnel(std::string_view tekst, const std::function<void(const Json&)>& element);

// For a number text (by the JSON grammar) that does not fit a double: whether it is too large, rather
// than too small (which reads as a zero).
bool teGrootGetal(std::string_view getal);

} // namespace veltrano::json
