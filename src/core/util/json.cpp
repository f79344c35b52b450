/*
 * Typed reading of JSON record keys with uniform errors. Each accessor finds the member through
 * veld, treats null like missing, checks its kind and range, and throws JsonLeesFout through fout
 * with a message naming the key. Required accessors go through vereist, which tells "missing" from
 * "null"; optional ones return nothing for either.
 */
#include "util/json.h"

#include <limits>

namespace veltrano::json {

void fout(std::string_view sleutel, std::string_view reden) {
    throw JsonLeesFout("key \"" + std::string(sleutel) + "\" " + std::string(reden));
}

std::string ingekort(std::string_view tekst, std::size_t max) {
    if (tekst.size() <= max) return std::string(tekst);
    std::size_t eind = max;
    // Never cut a UTF-8 sequence in two.
    while (eind > 0 && (static_cast<unsigned char>(tekst[eind]) & 0xC0) == 0x80)
        --eind;
    return std::string(tekst.substr(0, eind)) + "…";
}

const Json& object(const Json& waarde, std::string_view wat) {
    if (!waarde.is_object()) throw JsonLeesFout(std::string(wat) + " must be a JSON object");
    return waarde;
}

const Json* veld(const Json& obj, std::string_view sleutel) {
    if (!obj.is_object()) return nullptr;
    // A record is read in about the order it was written: the search starts after the key found
    // last in the same object, so that reading all keys of a record is linear rather than quadratic.
    // Keys are unique, so where the search starts never changes what it finds.
    thread_local const Json* vorigObject = nullptr;
    thread_local std::size_t volgende = 0;
    const auto& leden = obj.get_ref<const Json::object_t&>();
    const std::size_t n = leden.size();
    // The remembered place is used only for the same object, and only while it still lies inside
    // it, since members may have been removed. Example: after the second of keys a, b, c was
    // found, a lookup of c matches on its first step.
    const std::size_t start = &obj == vorigObject && volgende < n ? volgende : 0;
    for (std::size_t k = 0; k < n; ++k) {
        // Wraps around, so every member is still tried once.
        const std::size_t i = start + k < n ? start + k : start + k - n;
        const auto& lid = leden.begin()[static_cast<std::ptrdiff_t>(i)];
        if (lid.first == sleutel) {
            vorigObject = &obj;
            volgende = i + 1;
            return lid.second.is_null() ? nullptr : &lid.second;
        }
    }
    return nullptr;
}

namespace {

const Json& vereist(const Json& obj, std::string_view sleutel) {
    const Json* w = veld(obj, sleutel);
    // veld returns nullptr in both cases, so contains decides which message is given.
    if (!w) fout(sleutel, obj.contains(sleutel) ? "must not be null" : "is missing");
    return *w;
}

double alsGetal(const Json& w, std::string_view sleutel) {
    if (!w.is_number()) fout(sleutel, "must be a number");
    return w.get<double>();
}

int alsGeheel(const Json& w, std::string_view sleutel) {
    if (w.is_number_unsigned()) {
        auto v = w.get<std::uint64_t>();
        // Unsigned JSON numbers are never negative, so only the upper bound of int needs checking.
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) fout(sleutel, "is out of range");
        return static_cast<int>(v);
    }
    // A number with a fraction or an exponent, such as 3.0, is refused here even when it is whole.
    if (!w.is_number_integer()) fout(sleutel, "must be an integer");
    auto v = w.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        fout(sleutel, "is out of range");
    return static_cast<int>(v);
}

bool alsWaarheid(const Json& w, std::string_view sleutel) {
    if (!w.is_boolean()) fout(sleutel, "must be true or false");
    return w.get<bool>();
}

std::string alsTekst(const Json& w, std::string_view sleutel) {
    if (!w.is_string()) fout(sleutel, "must be a text");
    return w.get<std::string>();
}

} // namespace

double getal(const Json& obj, std::string_view sleutel) {
    return alsGetal(vereist(obj, sleutel), sleutel);
}
int geheel(const Json& obj, std::string_view sleutel) {
    return alsGeheel(vereist(obj, sleutel), sleutel);
}
bool waarheid(const Json& obj, std::string_view sleutel) {
    return alsWaarheid(vereist(obj, sleutel), sleutel);
}
std::string tekst(const Json& obj, std::string_view sleutel) {
    return alsTekst(vereist(obj, sleutel), sleutel);
}

std::optional<double> optioneelGetal(const Json& obj, std::string_view sleutel) {
    const Json* w = veld(obj, sleutel);
    if (!w) return std::nullopt;
    return alsGetal(*w, sleutel);
}

std::optional<int> optioneelGeheel(const Json& obj, std::string_view sleutel) {
    const Json* w = veld(obj, sleutel);
    if (!w) return std::nullopt;
    return alsGeheel(*w, sleutel);
}

std::optional<bool> optioneleWaarheid(const Json& obj, std::string_view sleutel) {
    const Json* w = veld(obj, sleutel);
    if (!w) return std::nullopt;
    return alsWaarheid(*w, sleutel);
}

std::optional<std::string> optioneleTekst(const Json& obj, std::string_view sleutel) {
    const Json* w = veld(obj, sleutel);
    if (!w) return std::nullopt;
    return alsTekst(*w, sleutel);
}

} // namespace veltrano::json
