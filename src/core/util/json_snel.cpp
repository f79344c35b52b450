#include "util/json_snel.h"

#include "util/utf8.h"

#include "util/json_tekst.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace veltrano::json {

namespace {

// The bytes that stand for themselves in a string: printable ASCII other than " and \.
constexpr std::array<bool, 256> kGewoon = [] {
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x80; ++c)
        t[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return t;
}();

// Thrown for a text this reader does not take on; caught at the entry points.
struct Geweigerd {};

[[noreturn]] void weiger() {
    throw Geweigerd{};
}

// The members and elements of the containers being read, one list per depth, kept between texts so
// that reading a container costs one allocation for the container itself.
struct Kladblok {
    // Sized once for every depth, so that no list moves while a shallower one is being filled.
    std::vector<std::vector<std::pair<std::string, Json>>> leden =
        std::vector<std::vector<std::pair<std::string, Json>>>(kMaxDiepte + 1);
    std::vector<std::vector<Json>> elementen = std::vector<std::vector<Json>>(kMaxDiepte + 1);
    std::vector<std::string> sleutels =
        std::vector<std::string>(kMaxDiepte + 1); // a key with escapes, decoded
    std::string tekst;                            // a string value with escapes, decoded
};

class Lezer {
public:
    Lezer(std::string_view tekst, Kladblok& kladblok)
        : p_(tekst.data()), eind_(tekst.data() + tekst.size()), kladblok_(kladblok) {}

    // The start of the text: a byte order mark is left to leesTekst.
    void begin() {
        if (p_ < eind_ && static_cast<unsigned char>(*p_) == 0xEF) weiger();
        spaties();
    }

    // The end of the text: nothing but white space may follow the value.
    void einde() {
        spaties();
        if (p_ != eind_) weiger();
    }

    bool bij(char c) const { return p_ < eind_ && *p_ == c; }

    void spaties() {
        while (p_ < eind_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }

    void verwacht(char c) {
        if (!bij(c)) weiger();
        ++p_;
    }

    // The value into `doel`, reusing what it holds: an object keeps the members whose keys come
    // again in the same place, an array its elements, a string its storage. So a text of the same
    // shape as the one before is read with hardly an allocation.
    void waardeIn(Json& doel, std::size_t diepte) {
        if (p_ == eind_) weiger();
        switch (*p_) {
        case '{': objectIn(doel, diepte + 1); return;
        case '[': arrayIn(doel, diepte + 1); return;
        case '"':
            if (doel.is_string()) {
                doel.get_ref<std::string&>().assign(tekstZicht(kladblok_.tekst));
            } else {
                doel = Json(tekst());
            }
            return;
        default: doel = waarde(diepte); return;
        }
    }

    Json waarde(std::size_t diepte) {
        if (p_ == eind_) weiger();
        switch (*p_) {
        case '{': return object(diepte + 1);
        case '[': return array(diepte + 1);
        case '"': return Json(tekst());
        case 't': woord("true"); return Json(true);
        case 'f': woord("false"); return Json(false);
        case 'n': woord("null"); return Json(nullptr);
        default: return getal();
        }
    }

    // The elements of a top-level array, each handed over as soon as it is read, all read into the
    // same value.
    void elementen(const std::function<void(const Json&)>& element) {
        verwacht('[');
        spaties();
        if (bij(']')) {
            ++p_;
            return;
        }
        Json e;
        for (;;) {
            spaties();
            waardeIn(e, 1);
            element(e);
            spaties();
            if (bij(',')) {
                ++p_;
                continue;
            }
            verwacht(']');
            return;
        }
    }

private:
    void woord(std::string_view w) {
        if (static_cast<std::size_t>(eind_ - p_) < w.size() || std::memcmp(p_, w.data(), w.size()) != 0)
            weiger();
        p_ += w.size();
    }

    Json object(std::size_t diepte) {
        if (diepte > kMaxDiepte) weiger();
        ++p_;
        auto& leden = kladblok_.leden[diepte];
        leden.clear();
        // Which key hashes were seen: a key given twice is looked for only when its bit is set.
        std::array<std::uint64_t, 4> gezien{};
        spaties();
        if (bij('}')) {
            ++p_;
            return Json::object();
        }
        for (;;) {
            spaties();
            std::string sleutel(tekstZicht(kladblok_.sleutels[diepte]));
            spaties();
            verwacht(':');
            spaties();
            Json w = waarde(diepte);
            const unsigned h = sleutelHash(sleutel);
            std::uint64_t& woord = gezien[h >> 6];
            const std::uint64_t bit = std::uint64_t{1} << (h & 63);
            bool vervangen = false;
            if (woord & bit) {
                for (auto& [k, v] : leden) {
                    if (k == sleutel) {
                        v = std::move(w); // the later value in the first place, as Json::parse does
                        vervangen = true;
                        break;
                    }
                }
            }
            if (!vervangen) {
                woord |= bit;
                leden.emplace_back(std::move(sleutel), std::move(w));
            }
            spaties();
            if (bij(',')) {
                ++p_;
                continue;
            }
            verwacht('}');
            break;
        }
        Json uit(Json::value_t::object);
        auto& obj = uit.get_ref<Json::object_t&>();
        obj.reserve(leden.size());
        for (auto& [k, v] : leden)
            obj.emplace_back(std::move(k), std::move(v));
        laatLos(leden);
        return uit;
    }

    void objectIn(Json& doel, std::size_t diepte) {
        if (!doel.is_object()) {
            doel = object(diepte);
            return;
        }
        if (diepte > kMaxDiepte) weiger();
        ++p_;
        auto& leden = doel.get_ref<Json::object_t&>();
        std::size_t n = 0; // members read
        std::array<std::uint64_t, 4> gezien{};
        spaties();
        if (bij('}')) {
            ++p_;
            kort(leden, 0);
            return;
        }
        for (;;) {
            spaties();
            const std::string_view sleutel = tekstZicht(kladblok_.sleutels[diepte]);
            spaties();
            verwacht(':');
            spaties();
            const unsigned h = sleutelHash(sleutel);
            std::uint64_t& woord = gezien[h >> 6];
            const std::uint64_t bit = std::uint64_t{1} << (h & 63);
            Json* eerder = nullptr;
            if (woord & bit) {
                for (auto it = leden.begin(); it != leden.begin() + static_cast<std::ptrdiff_t>(n); ++it) {
                    if (it->first == sleutel) {
                        eerder = &it->second;
                        break;
                    }
                }
            }
            if (eerder) {
                *eerder = waarde(diepte); // the later value in the first place, as Json::parse does
            } else {
                woord |= bit;
                const auto plek = leden.begin() + static_cast<std::ptrdiff_t>(n);
                if (n < leden.size() && plek->first == sleutel) {
                    waardeIn(plek->second, diepte);
                } else {
                    kort(leden, n);
                    std::string k(sleutel); // before the value is read, which may reuse the key's storage
                    leden.emplace_back(std::move(k), waarde(diepte));
                }
                ++n;
            }
            spaties();
            if (bij(',')) {
                ++p_;
                continue;
            }
            verwacht('}');
            break;
        }
        kort(leden, n);
    }

    static void kort(Json::object_t& leden, std::size_t n) {
        while (leden.size() > n)
            leden.pop_back();
    }

    void arrayIn(Json& doel, std::size_t diepte) {
        if (!doel.is_array()) {
            doel = array(diepte);
            return;
        }
        if (diepte > kMaxDiepte) weiger();
        ++p_;
        auto& lijst = doel.get_ref<Json::array_t&>();
        std::size_t n = 0;
        spaties();
        if (!bij(']')) {
            for (;;) {
                spaties();
                if (n < lijst.size()) {
                    waardeIn(lijst[n], diepte);
                } else {
                    lijst.push_back(waarde(diepte));
                }
                ++n;
                spaties();
                if (bij(',')) {
                    ++p_;
                    continue;
                }
                break;
            }
        }
        verwacht(']');
        lijst.erase(lijst.begin() + static_cast<std::ptrdiff_t>(n), lijst.end());
    }

    static unsigned sleutelHash(std::string_view s) {
        std::uint32_t h = static_cast<std::uint32_t>(s.size()) * 0x9E3779B1u;
        if (!s.empty()) {
            h ^= static_cast<unsigned char>(s.front()) * 0x85EBCA77u;
            h ^= static_cast<unsigned char>(s.back()) * 0xC2B2AE3Du;
            h ^= static_cast<unsigned char>(s[s.size() / 2]) * 0x27D4EB2Fu;
        }
        return (h ^ (h >> 15) ^ (h >> 24)) & 0xFF;
    }

    Json array(std::size_t diepte) {
        if (diepte > kMaxDiepte) weiger();
        ++p_;
        auto& lijst = kladblok_.elementen[diepte];
        lijst.clear();
        spaties();
        if (bij(']')) {
            ++p_;
            return Json::array();
        }
        for (;;) {
            spaties();
            lijst.push_back(waarde(diepte));
            spaties();
            if (bij(',')) {
                ++p_;
                continue;
            }
            verwacht(']');
            break;
        }
        Json uit(Json::value_t::array);
        auto& a = uit.get_ref<Json::array_t&>();
        a.reserve(lijst.size());
        for (Json& w : lijst)
            a.push_back(std::move(w));
        laatLos(lijst);
        return uit;
    }

    // Empties a scratch list; one that grew large for a large container gives its memory back.
    template <class Lijst> static void laatLos(Lijst& lijst) {
        if (lijst.capacity() > 4096) {
            Lijst().swap(lijst);
        } else {
            lijst.clear();
        }
    }

    static bool cijfer(char c) { return c >= '0' && c <= '9'; }

    // Whether the digits before the exponent are all zero (a zero written as such, not an underflow).
    static bool nul(const char* begin, const char* eind) {
        for (const char* c = begin; c < eind && *c != 'e' && *c != 'E'; ++c)
            if (*c >= '1' && *c <= '9') return false;
        return true;
    }

    // A number by the JSON grammar, of the kind Json::parse gives it: a whole number without sign in
    // an unsigned, with a minus sign in a signed integer, and a double when it has a fraction or an
    // exponent or does not fit in 64 bits.
    Json getal() {
        const char* begin = p_;
        const bool negatief = bij('-');
        if (negatief) ++p_;
        if (p_ == eind_) weiger();
        if (*p_ == '0') {
            ++p_;
        } else if (*p_ >= '1' && *p_ <= '9') {
            while (p_ < eind_ && cijfer(*p_))
                ++p_;
        } else {
            weiger();
        }
        bool geheel = true;
        if (bij('.')) {
            geheel = false;
            ++p_;
            if (p_ == eind_ || !cijfer(*p_)) weiger();
            while (p_ < eind_ && cijfer(*p_))
                ++p_;
        }
        if (bij('e') || bij('E')) {
            geheel = false;
            ++p_;
            if (bij('+') || bij('-')) ++p_;
            if (p_ == eind_ || !cijfer(*p_)) weiger();
            while (p_ < eind_ && cijfer(*p_))
                ++p_;
        }
        if (geheel) {
            if (negatief) {
                std::int64_t v = 0;
                if (std::from_chars(begin, p_, v).ec == std::errc())
                    return Json(static_cast<Json::number_integer_t>(v));
            } else {
                std::uint64_t v = 0;
                if (std::from_chars(begin, p_, v).ec == std::errc())
                    return Json(static_cast<Json::number_unsigned_t>(v));
            }
        }
        double v = 0;
        // Out of range either way: overflow is refused by leesTekst, underflow is left to its rounding.
        if (std::from_chars(begin, p_, v).ec != std::errc() || !std::isfinite(v) ||
            (v == 0 && !nul(begin, p_)))
            weiger();
        return Json(v);
    }

    std::string tekst() { return std::string(tekstZicht(kladblok_.tekst)); }

    // A string; p_ is on its opening quote. The view is into the text, or into `opslag` when the
    // string has escapes, which are decoded there.
    std::string_view tekstZicht(std::string& opslag) {
        if (!bij('"')) weiger();
        const char* begin = ++p_;
        for (;;) {
            while (p_ < eind_ && kGewoon[static_cast<unsigned char>(*p_)])
                ++p_;
            if (p_ == eind_) weiger();
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                const std::string_view uit(begin, static_cast<std::size_t>(p_ - begin));
                ++p_;
                return uit;
            }
            if (c == '\\') break;
            if (c < 0x20) weiger();
            if (c < 0x80) {
                ++p_;
            } else {
                utf8();
            }
        }
        std::string& uit = opslag;
        uit.assign(begin, p_);
        for (;;) {
            if (p_ == eind_) weiger();
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return uit;
            }
            if (c == '\\') {
                ++p_;
                if (p_ == eind_) weiger();
                switch (*p_++) {
                case '"': uit += '"'; break;
                case '\\': uit += '\\'; break;
                case '/': uit += '/'; break;
                case 'b': uit += '\b'; break;
                case 'f': uit += '\f'; break;
                case 'n': uit += '\n'; break;
                case 'r': uit += '\r'; break;
                case 't': uit += '\t'; break;
                case 'u': codepunt(uit); break;
                default: weiger();
                }
                continue;
            }
            if (c < 0x20) weiger();
            const char* van = p_;
            if (c < 0x80) {
                ++p_;
            } else {
                utf8();
            }
            uit.append(van, p_);
        }
    }

    // One well-formed UTF-8 sequence of two to four bytes (no overlong forms, no surrogates, nothing
    // beyond U+10FFFF), as Json::parse demands; p_ is on its first byte.
    void utf8() {
        const auto* p = reinterpret_cast<const unsigned char*>(p_);
        const std::size_t lengte = utf8Reeks(p, reinterpret_cast<const unsigned char*>(eind_));
        if (lengte == 0) weiger();
        p_ += lengte;
    }

    unsigned vierHex() {
        if (eind_ - p_ < 4) weiger();
        unsigned w = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            w <<= 4;
            if (c >= '0' && c <= '9') {
                w |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                w |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                w |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                weiger();
            }
        }
        return w;
    }

    // \uXXXX, with a high surrogate followed by its low one; p_ is after the u.
    void codepunt(std::string& uit) {
        unsigned cp = vierHex();
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (eind_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') weiger();
            p_ += 2;
            const unsigned laag = vierHex();
            if (laag < 0xDC00 || laag > 0xDFFF) weiger();
            cp = 0x10000 + ((cp - 0xD800) << 10) + (laag - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            weiger();
        }
        if (cp < 0x80) {
            uit += static_cast<char>(cp);
        } else if (cp < 0x800) {
            uit += static_cast<char>(0xC0 | (cp >> 6));
            uit += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            uit += static_cast<char>(0xE0 | (cp >> 12));
            uit += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            uit += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            uit += static_cast<char>(0xF0 | (cp >> 18));
            uit += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            uit += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            uit += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    const char* p_;
    const char* eind_;
    Kladblok& kladblok_;
};

Kladblok& kladblok() {
    thread_local Kladblok k;
    return k;
}

} // namespace

std::optional<Json> leesSnel(std::string_view tekst) {
    try {
        Lezer lezer(tekst, kladblok());
        lezer.begin();
        Json uit = lezer.waarde(0);
        lezer.einde();
        return uit;
    } catch (const Geweigerd&) {
        return std::nullopt;
    }
}

bool leesSnel(std::string_view tekst, Json& doel) {
    try {
        Lezer lezer(tekst, kladblok());
        lezer.begin();
        lezer.waardeIn(doel, 0);
        lezer.einde();
        return true;
    } catch (const Geweigerd&) {
        return false;
    }
}

bool leesElementenSnel(std::string_view tekst, const std::function<void(const Json&)>& element) {
    try {
        Lezer lezer(tekst, kladblok());
        lezer.begin();
        if (!lezer.bij('[')) return false;
        lezer.elementen(element);
        lezer.einde();
        return true;
    } catch (const Geweigerd&) {
        return false;
    }
}

} // namespace veltrano::json
