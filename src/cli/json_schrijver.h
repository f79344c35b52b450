#pragma once

#include "util/json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano::cli {

// A key written in the code, checked when the program is compiled to need no escaping, so that
// writing it needs no look at its characters.
class VasteSleutel {
public:
    template <std::size_t N> consteval VasteSleutel(const char (&tekst)[N]) : tekst_(tekst, N - 1) {
        for (const char c : tekst_) {
            const auto b = static_cast<unsigned char>(c);
            if (b < 0x20 || b >= 0x80 || c == '"' || c == '\\')
                throw "a key written in the code is plain ASCII";
        }
    }
    std::string_view tekst() const { return tekst_; }

private:
    std::string_view tekst_;
};

// Writes JSON text straight into a string, byte for byte as Json::dump(inspringing, ' ', false,
// Json::error_handler_t::replace) writes the same values, without building them as Json first:
// reals as the shortest text that reads back as the same value, whole ones with their decimal point
// (400.0), null when not finite; texts with invalid UTF-8 get U+FFFD in place of the bad bytes.
class JsonSchrijver {
public:
    // `inspringing` < 0: everything on one line; otherwise each member and element on its own line,
    // indented by that many spaces per level, the first value being at level `niveau`.
    JsonSchrijver(std::string& uit, int inspringing, int niveau = 0);

    void null();
    void waarheid(bool w);
    void geheel(std::int64_t w);
    void reeel(double w);
    void tekst(std::string_view t);
    void waarde(const Json& w);

    void beginObject();
    // The key of the next member; its value is written next.
    void sleutel(std::string_view s);
    void vasteSleutel(VasteSleutel s);
    void eindObject();
    void beginArray();
    void eindArray();

private:
    void voorWaarde();
    void schrijfTekst(std::string_view t);
    void nieuweRegel(std::size_t niveau);

    std::string& uit_;
    int inspringing_;
    std::size_t basis_;
    // Per open object or array: whether it has a member or element yet.
    std::vector<unsigned char> gevuld_;
    bool naSleutel_ = false;
};

} // namespace veltrano::cli
