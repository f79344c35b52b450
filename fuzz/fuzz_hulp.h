#pragma once

// Shared by the fuzz targets: each defines LLVMFuzzerTestOneInput, which libFuzzer drives in the fuzz
// build and the corpus replay test calls for every file of the target's corpus.

#include "util/json.h"
#include "util/json_tekst.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace veltrano::fuzz {

inline std::string_view tekst(const std::uint8_t* data, std::size_t grootte) {
    return {reinterpret_cast<const char*>(data), grootte};
}

// A broken property is a crash, which libFuzzer reports with the input and the replay test as a failure.
inline void vereis(bool waar, const char* wat) {
    if (waar) return;
    std::fprintf(stderr, "property broken: %s\n", wat);
    std::abort();
}

// The JSON value of the text, or nothing when the reader refuses it (with a JsonLeesFout, the only
// failure a reader may give).
inline std::optional<Json> alsJson(std::string_view t) {
    try {
        return json::leesTekst(t);
    } catch (const JsonLeesFout&) {
        return std::nullopt;
    }
}

// Read, write, read again: the record read the second time equals the first.
template <class T, class Lees> void heenEnWeer(const T& eerste, Lees lees) {
    const std::string geschreven = eerste.toJson().dump(-1, ' ', false, Json::error_handler_t::replace);
    const T tweede = lees(json::leesTekst(geschreven));
    vereis(tweede == eerste, "read, write, read again gives the same record");
}

} // namespace veltrano::fuzz
