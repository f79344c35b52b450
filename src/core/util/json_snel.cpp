#include "util/json_snel.h"

#include "util/json_tekst.h"
#include "util/kort_decimaal.h"
#include "util/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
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

// JSON's white space: blank, tab, line feed and carriage return.
constexpr std::array<bool, 256> kWit = [] {
    std::array<bool, 256> t{};
    t[' '] = t['\t'] = t['\n'] = t['\r'] = true;
    return t;
}();

// Whether the eight bytes at p all stand for themselves in a string (kGewoon), tested at once: no
// byte below 0x20 or from 0x80 on, none a quote or a backslash.
inline bool achtGewoon(const char* p) {
    constexpr std::uint64_t kEen = 0x0101010101010101ULL;
    constexpr std::uint64_t kHoog = 0x8080808080808080ULL;
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    // A byte b < n sets its high bit in (b - n) & ~b; with no high bits in x no borrow crosses bytes
    // where it matters, so any high bit found is a byte that is not plain.
    const auto onder = [&](std::uint64_t w, unsigned char n) { return (w - kEen * n) & ~w; };
    const std::uint64_t bijzonder =
        x | onder(x, 0x20) | onder(x ^ (kEen * '"'), 1) | onder(x ^ (kEen * '\\'), 1);
    return (bijzonder & kHoog) == 0;
}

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

// The keys of one object being read, to find a key given twice: a filter of key hashes and a scan
// while the object has few keys, a hash table once it has many, so that reading an object stays
// linear in its number of keys. Counts the keys read and declines an object with more than
// kMaxSleutels.
class Sleutels {
public:
    static constexpr std::size_t kGeen = static_cast<std::size_t>(-1);

    void tel() {
        if (++gelezen_ > kMaxSleutels) weiger();
    }

    // The position of `sleutel` among the first `n` members of `leden`, or kGeen.
    template <class Leden>
    std::size_t zoek(const Leden& leden, std::size_t n, std::string_view sleutel) const {
        if (tabel_) {
            const auto it = tabel_->find(sleutel);
            return it == tabel_->end() ? kGeen : it->second;
        }
        const unsigned h = hash(sleutel);
        if (!(gezien_[h >> 6] & (std::uint64_t{1} << (h & 63)))) return kGeen;
        for (std::size_t i = 0; i < n; ++i)
            if ((leden.begin() + static_cast<std::ptrdiff_t>(i))->first == sleutel) return i;
        return kGeen;
    }

    // Notes that `sleutel` is the member at `positie`, after the `positie` members of `leden` before it.
    template <class Leden> void voegToe(const Leden& leden, std::size_t positie, std::string_view sleutel) {
        if (!tabel_ && positie + 1 >= kGroot) {
            tabel_.emplace();
            tabel_->reserve(2 * kGroot);
            for (std::size_t i = 0; i < positie; ++i)
                tabel_->emplace((leden.begin() + static_cast<std::ptrdiff_t>(i))->first, i);
        }
        if (tabel_) {
            tabel_->emplace(std::string(sleutel), positie);
            return;
        }
        const unsigned h = hash(sleutel);
        gezien_[h >> 6] |= std::uint64_t{1} << (h & 63);
    }

private:
    // From this many keys on, the hash table.
    static constexpr std::size_t kGroot = 64;

    struct TekstHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    static unsigned hash(std::string_view s) {
        std::uint32_t h = static_cast<std::uint32_t>(s.size()) * 0x9E3779B1u;
        if (!s.empty()) {
            h ^= static_cast<unsigned char>(s.front()) * 0x85EBCA77u;
            h ^= static_cast<unsigned char>(s.back()) * 0xC2B2AE3Du;
            h ^= static_cast<unsigned char>(s[s.size() / 2]) * 0x27D4EB2Fu;
        }
        return (h ^ (h >> 15) ^ (h >> 24)) & 0xFF;
    }

    std::size_t gelezen_ = 0;
    std::array<std::uint64_t, 4> gezien_{};
    std::optional<std::unordered_map<std::string, std::size_t, TekstHash, std::equal_to<>>> tabel_;
};

class Lezer {
public:
    Lezer(std::string_view tekst, Kladblok& kladblok)
        : p_(tekst.data()), eind_(tekst.data() + tekst.size()), kladblok_(kladblok) {}

    // The start of the text: a UTF-8 byte order mark is skipped, as Json::parse skips it.
    void begin() {
        if (eind_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
        spaties();
    }

    // The end of the text: nothing but white space may follow the value.
    void einde() {
        spaties();
        if (p_ != eind_) weiger();
    }

    bool bij(char c) const { return p_ < eind_ && *p_ == c; }
    const char* plek() const { return p_; }

    void spaties() {
        while (p_ < eind_ && kWit[static_cast<unsigned char>(*p_)])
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

    // The elements of an array at depth `diepte`, each handed over as soon as it is read, all read
    // into the same value.
    void elementen(const std::function<void(const Json&)>& element, std::size_t diepte = 1) {
        verwacht('[');
        spaties();
        if (bij(']')) {
            ++p_;
            return;
        }
        Json e;
        for (;;) {
            spaties();
            waardeIn(e, diepte);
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

    // A top-level object into `doel`; the array under `lijstSleutel` is handed over element by
    // element and kept as an empty array. A text naming that key twice is declined.
    void objectMetLijst(Json& doel, std::string_view lijstSleutel,
                        const std::function<void(const Json&)>& element) {
        verwacht('{');
        auto& leden = kladblok_.leden[1];
        leden.clear();
        Sleutels sleutels;
        bool lijstGezien = false;
        spaties();
        if (!bij('}')) {
            for (;;) {
                spaties();
                std::string sleutel(tekstZicht(kladblok_.sleutels[1]));
                sleutels.tel();
                spaties();
                verwacht(':');
                spaties();
                Json w;
                if (sleutel == lijstSleutel) {
                    if (lijstGezien) weiger();
                    lijstGezien = true;
                    if (bij('[')) {
                        elementen(element, 2);
                        w = Json::array();
                    } else {
                        w = waarde(1);
                    }
                } else {
                    w = waarde(1);
                }
                const std::size_t eerder = sleutels.zoek(leden, leden.size(), sleutel);
                if (eerder != Sleutels::kGeen) {
                    leden[eerder].second = std::move(w);
                } else {
                    sleutels.voegToe(leden, leden.size(), sleutel);
                    leden.emplace_back(std::move(sleutel), std::move(w));
                }
                spaties();
                if (bij(',')) {
                    ++p_;
                    continue;
                }
                break;
            }
        }
        verwacht('}');
        doel = Json(Json::value_t::object);
        auto& obj = doel.get_ref<Json::object_t&>();
        obj.reserve(leden.size());
        for (auto& [k, v] : leden)
            obj.emplace_back(std::move(k), std::move(v));
        laatLos(leden);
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
        Sleutels sleutels;
        spaties();
        if (bij('}')) {
            ++p_;
            return Json::object();
        }
        for (;;) {
            spaties();
            std::string sleutel(tekstZicht(kladblok_.sleutels[diepte]));
            sleutels.tel();
            spaties();
            verwacht(':');
            spaties();
            Json w = waarde(diepte);
            const std::size_t eerder = sleutels.zoek(leden, leden.size(), sleutel);
            if (eerder != Sleutels::kGeen) {
                leden[eerder].second =
                    std::move(w); // the later value in the first place, as Json::parse does
            } else {
                sleutels.voegToe(leden, leden.size(), sleutel);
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
        Sleutels sleutels;
        spaties();
        if (bij('}')) {
            ++p_;
            kort(leden, 0);
            return;
        }
        for (;;) {
            spaties();
            const std::string_view sleutel = tekstZicht(kladblok_.sleutels[diepte]);
            sleutels.tel();
            spaties();
            verwacht(':');
            spaties();
            const std::size_t eerder = sleutels.zoek(leden, n, sleutel);
            if (eerder != Sleutels::kGeen) {
                // the later value in the first place, as Json::parse does
                (leden.begin() + static_cast<std::ptrdiff_t>(eerder))->second = waarde(diepte);
            } else {
                sleutels.voegToe(leden, n, sleutel);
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
        bool exponent = false;
        if (bij('e') || bij('E')) {
            geheel = false;
            exponent = true;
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
        // A number without exponent that is not a 64-bit integer: most often a short decimal, read
        // the quick way.
        if (!exponent) {
            if (const auto v =
                    leesKortDecimaal(std::string_view(begin, static_cast<std::size_t>(p_ - begin))))
                return Json(*v);
        }
        double v = 0;
        const auto ec = std::from_chars(begin, p_, v).ec;
        if (ec == std::errc::result_out_of_range) {
            // Too large is refused by leesTekst; too small is a zero of its sign, as Json::parse reads it.
            if (teGrootGetal(std::string_view(begin, static_cast<std::size_t>(p_ - begin)))) weiger();
            return Json(negatief ? -0.0 : 0.0);
        }
        if (ec != std::errc() || !std::isfinite(v)) weiger();
        return Json(v);
    }

    std::string tekst() { return std::string(tekstZicht(kladblok_.tekst)); }

    // A string; p_ is on its opening quote. The view is into the text, or into `opslag` when the
    // string has escapes, which are decoded there.
    std::string_view tekstZicht(std::string& opslag) {
        if (!bij('"')) weiger();
        const char* begin = ++p_;
        for (;;) {
            while (eind_ - p_ >= 8 && achtGewoon(p_))
                p_ += 8;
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

bool teGrootGetal(std::string_view getal) {
    // The decimal exponent of the first significant digit: the digits before the exponent place it,
    // the exponent moves it. Past the range of a double that exponent is far above or far below 0.
    std::size_t i = 0;
    const std::size_t n = getal.size();
    if (i < n && (getal[i] == '-' || getal[i] == '+')) ++i;
    std::int64_t plaats = 0;
    bool gevonden = false;
    const std::size_t heelBegin = i;
    while (i < n && getal[i] >= '0' && getal[i] <= '9')
        ++i;
    for (std::size_t k = heelBegin; k < i; ++k) {
        if (getal[k] != '0') {
            plaats = static_cast<std::int64_t>(i - k) - 1;
            gevonden = true;
            break;
        }
    }
    if (i < n && getal[i] == '.') {
        const std::size_t deelBegin = ++i;
        while (i < n && getal[i] >= '0' && getal[i] <= '9') {
            if (!gevonden && getal[i] != '0') {
                plaats = -static_cast<std::int64_t>(i - deelBegin) - 1;
                gevonden = true;
            }
            ++i;
        }
    }
    if (!gevonden) return false; // a zero
    std::int64_t exponent = 0;
    if (i < n && (getal[i] == 'e' || getal[i] == 'E')) {
        ++i;
        const bool negatief = i < n && getal[i] == '-';
        if (i < n && (getal[i] == '-' || getal[i] == '+')) ++i;
        for (; i < n && getal[i] >= '0' && getal[i] <= '9'; ++i)
            exponent = std::min<std::int64_t>(exponent * 10 + (getal[i] - '0'), std::int64_t{1} << 40);
        if (negatief) exponent = -exponent;
    }
    return plaats + exponent > 0;
}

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

std::optional<std::size_t> leesElementSnel(std::string_view tekst, Json& doel) {
    try {
        Lezer lezer(tekst, kladblok());
        lezer.waardeIn(doel, 1);
        return static_cast<std::size_t>(lezer.plek() - tekst.data());
    } catch (const Geweigerd&) {
        return std::nullopt;
    }
}

bool leesObjectSnel(std::string_view tekst, std::string_view sleutel, Json& object,
                    const std::function<void(const Json&)>& element) {
    try {
        Lezer lezer(tekst, kladblok());
        lezer.begin();
        if (!lezer.bij('{')) return false;
        lezer.objectMetLijst(object, sleutel, element);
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
