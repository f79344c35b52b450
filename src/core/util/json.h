#pragma once

#include "models/enums.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace veltrano {

using Json = nlohmann::ordered_json;

// A stored record could not be read; the message names the key at fault.
class JsonLeesFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Typed access to the keys of a JSON object. Every failure throws JsonLeesFout naming the key.
namespace json {

const Json& object(const Json& waarde, std::string_view wat);

// Required values: missing, null or of the wrong kind fail.
double getal(const Json& obj, std::string_view sleutel);
int geheel(const Json& obj, std::string_view sleutel);
bool waarheid(const Json& obj, std::string_view sleutel);
std::string tekst(const Json& obj, std::string_view sleutel);

// Optional values: missing or null give nothing; any other kind than the expected one fails.
std::optional<double> optioneelGetal(const Json& obj, std::string_view sleutel);
std::optional<int> optioneelGeheel(const Json& obj, std::string_view sleutel);
std::optional<bool> optioneleWaarheid(const Json& obj, std::string_view sleutel);
std::optional<std::string> optioneleTekst(const Json& obj, std::string_view sleutel);

// The JSON value under a key, or nullptr when it is missing or null.
const Json* veld(const Json& obj, std::string_view sleutel);

[[noreturn]] void fout(std::string_view sleutel, std::string_view reden);

// At most `max` bytes of a text taken from the input, with "…" when it was longer: for messages
// that name a value without echoing a huge one.
std::string ingekort(std::string_view tekst, std::size_t max = 40);

template <class E> E enumWaarde(const Json& obj, std::string_view sleutel) {
    std::string id = tekst(obj, sleutel);
    auto w = vanIdentifier<E>(id);
    if (!w) fout(sleutel, "has no value named \"" + ingekort(id) + "\"");
    return *w;
}

template <class E> std::optional<E> optioneleEnum(const Json& obj, std::string_view sleutel) {
    auto id = optioneleTekst(obj, sleutel);
    if (!id) return std::nullopt;
    auto w = vanIdentifier<E>(*id);
    if (!w) fout(sleutel, "has no value named \"" + ingekort(*id) + "\"");
    return w;
}

// A real as a JSON number that keeps its decimal point (400.0); non-finite values become null.
inline Json reeel(double waarde) {
    return Json(waarde);
}

} // namespace json
} // namespace veltrano
