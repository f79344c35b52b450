#include "json_schrijver.h"

#include "util/utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace veltrano::cli {

namespace {

// Per byte: 0 for one that is written as it is in any text (printable ASCII other than " and \),
// 1 for one that is escaped, 2 for the start or continuation of a multi-byte UTF-8 sequence.
constexpr std::array<unsigned char, 256> kSoort = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] = c < 0x20 || c == '"' || c == '\\' ? 1 : c >= 0x80 ? 2 : 0;
    return t;
}();

// Whether the text is well-formed UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF).
bool geldigUtf8(std::string_view t) {
    const auto* p = reinterpret_cast<const unsigned char*>(t.data());
    const auto* eind = p + t.size();
    while (p < eind) {
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        const std::size_t lengte = utf8Reeks(p, eind);
        if (lengte == 0) return false;
        p += lengte;
    }
    return true;
}

// A well-formed text with its quote marks, backslashes and control characters escaped as Json::dump
// escapes them (ensure_ascii off: other characters are written as they are).
void escape(std::string& uit, std::string_view t) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::size_t van = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (kSoort[c] != 1) continue;
        uit.append(t.data() + van, i - van);
        van = i + 1;
        switch (c) {
        case '"': uit += "\\\""; break;
        case '\\': uit += "\\\\"; break;
        case '\b': uit += "\\b"; break;
        case '\t': uit += "\\t"; break;
        case '\n': uit += "\\n"; break;
        case '\f': uit += "\\f"; break;
        case '\r': uit += "\\r"; break;
        default:
            uit += "\\u00";
            uit += kHex[c >> 4];
            uit += kHex[c & 0xF];
        }
    }
    uit.append(t.data() + van, t.size() - van);
}

// The texts of the reals written last, by their bits: a table with one place per hash of the bits,
// per thread. Length 0 marks a free place.
struct RecentGetal {
    std::uint64_t bits;
    unsigned char lengte;
    char tekst[31];
};
constexpr int kRecentBits = 10;
thread_local std::array<RecentGetal, std::size_t{1} << kRecentBits> tRecent{};

} // namespace

JsonSchrijver::JsonSchrijver(std::string& uit, int inspringing, int niveau)
    : uit_(uit), inspringing_(inspringing), basis_(static_cast<std::size_t>(niveau)) {}

void JsonSchrijver::nieuweRegel(std::size_t niveau) {
    uit_ += '\n';
    uit_.append(niveau * static_cast<std::size_t>(inspringing_), ' ');
}

void JsonSchrijver::voorWaarde() {
    if (naSleutel_) {
        naSleutel_ = false;
        return;
    }
    if (gevuld_.empty()) return; // the outermost value
    // An array element.
    if (gevuld_.back()) uit_ += ',';
    gevuld_.back() = true;
    if (inspringing_ >= 0) nieuweRegel(basis_ + gevuld_.size());
}

void JsonSchrijver::null() {
    voorWaarde();
    uit_ += "null";
}

void JsonSchrijver::waarheid(bool w) {
    voorWaarde();
    uit_ += w ? "true" : "false";
}

void JsonSchrijver::geheel(std::int64_t w) {
    voorWaarde();
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, w);
    uit_.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void JsonSchrijver::reeel(double w) {
    voorWaarde();
    if (!std::isfinite(w)) {
        uit_ += "null";
        return;
    }
    // Room enough for any double.
    char buf[64];
    char* begin = buf;
    char* eind;
    // A whole number below 10^15 (not 0, whose sign shows: -0.0): its digits and ".0", which is what
    // the conversion below gives for it, only sooner.
    if (w != 0 && w > -1e15 && w < 1e15 && w == static_cast<double>(static_cast<std::int64_t>(w))) {
        eind = std::to_chars(begin, begin + 62, static_cast<std::int64_t>(w)).ptr;
        *eind++ = '.';
        *eind++ = '0';
    } else {
        // A run writes many of the same reals (a factor for the same ambient temperature, a catalogue
        // value): the text of a value met before comes from the table of recent ones.
        std::uint64_t bits;
        std::memcpy(&bits, &w, sizeof bits);
        RecentGetal& recent = tRecent[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - kRecentBits)];
        if (recent.lengte != 0 && recent.bits == bits) {
            uit_.append(recent.tekst, recent.lengte);
            return;
        }
        // The same digits as Json::dump: nlohmann's own shortest round-trip conversion.
        eind = nlohmann::detail::to_chars(begin, begin + 64, w);
        const auto lengte = static_cast<std::size_t>(eind - begin);
        if (lengte <= sizeof recent.tekst) {
            recent.bits = bits;
            recent.lengte = static_cast<unsigned char>(lengte);
            std::memcpy(recent.tekst, begin, lengte);
        }
    }
    uit_.append(begin, static_cast<std::size_t>(eind - begin));
}

void JsonSchrijver::tekst(std::string_view t) {
    voorWaarde();
    schrijfTekst(t);
}

void JsonSchrijver::schrijfTekst(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && kSoort[static_cast<unsigned char>(t[i])] == 0)
        ++i;
    if (i == t.size()) { // the common case: nothing to escape or check
        uit_ += '"';
        uit_.append(t.data(), t.size());
        uit_ += '"';
        return;
    }
    if (!geldigUtf8(t)) {
        // Rare (a text from a file that was not UTF-8): nlohmann's own replacement of the bad bytes.
        uit_ += Json(std::string(t)).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    uit_ += '"';
    escape(uit_, t);
    uit_ += '"';
}

void JsonSchrijver::beginObject() {
    voorWaarde();
    uit_ += '{';
    gevuld_.push_back(false);
}

void JsonSchrijver::sleutel(std::string_view s) {
    if (gevuld_.back()) uit_ += ',';
    gevuld_.back() = true;
    if (inspringing_ >= 0) nieuweRegel(basis_ + gevuld_.size());
    schrijfTekst(s);
    uit_ += inspringing_ >= 0 ? ": " : ":";
    naSleutel_ = true;
}

void JsonSchrijver::vasteSleutel(VasteSleutel sleutel) {
    const std::string_view s = sleutel.tekst();
    const bool komma = gevuld_.back();
    gevuld_.back() = true;
    if (inspringing_ >= 0) {
        if (komma) uit_ += ',';
        nieuweRegel(basis_ + gevuld_.size());
    }
    // Comma, quotes, key and colon at once.
    const std::size_t oud = uit_.size();
    const bool compact = inspringing_ < 0;
    uit_.resize(oud + s.size() + 3 + (compact && komma ? 1 : 0) + (compact ? 0 : 1));
    char* p = uit_.data() + oud;
    if (compact && komma) *p++ = ',';
    *p++ = '"';
    std::memcpy(p, s.data(), s.size());
    p += s.size();
    *p++ = '"';
    *p++ = ':';
    if (!compact) *p = ' ';
    naSleutel_ = true;
}

void JsonSchrijver::eindObject() {
    const bool gevuld = gevuld_.back();
    gevuld_.pop_back();
    if (gevuld && inspringing_ >= 0) nieuweRegel(basis_ + gevuld_.size());
    uit_ += '}';
}

void JsonSchrijver::beginArray() {
    voorWaarde();
    uit_ += '[';
    gevuld_.push_back(false);
}

void JsonSchrijver::eindArray() {
    const bool gevuld = gevuld_.back();
    gevuld_.pop_back();
    if (gevuld && inspringing_ >= 0) nieuweRegel(basis_ + gevuld_.size());
    uit_ += ']';
}

void JsonSchrijver::waarde(const Json& w) {
    switch (w.type()) {
    case Json::value_t::null: null(); return;
    case Json::value_t::boolean: waarheid(w.get<bool>()); return;
    case Json::value_t::number_integer: geheel(w.get<std::int64_t>()); return;
    case Json::value_t::number_unsigned: {
        voorWaarde();
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, w.get<std::uint64_t>());
        uit_.append(buf, static_cast<std::size_t>(r.ptr - buf));
        return;
    }
    case Json::value_t::number_float: reeel(w.get<double>()); return;
    case Json::value_t::string: tekst(w.get_ref<const std::string&>()); return;
    case Json::value_t::object:
        beginObject();
        for (auto it = w.begin(); it != w.end(); ++it) {
            sleutel(it.key());
            waarde(it.value());
        }
        eindObject();
        return;
    case Json::value_t::array:
        beginArray();
        for (const Json& e : w)
            waarde(e);
        eindArray();
        return;
    default:
        // Binary values and the like never occur in what is read from JSON; nlohmann writes them.
        voorWaarde();
        uit_ += w.dump(inspringing_, ' ', false, Json::error_handler_t::replace);
        return;
    }
}

} // namespace veltrano::cli
