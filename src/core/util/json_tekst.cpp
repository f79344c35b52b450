#include "util/json_tekst.h"

#include "util/json_snel.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace veltrano::json {

namespace {

// Where a part of a larger text starts in it: the numbers of its first line and of the column its first
// character is in.
struct Begin {
    std::size_t regel = 1;
    std::size_t kolom = 1;
};

std::string waar(std::string_view tekst, std::size_t plek, Begin begin) {
    const std::string_view voor = tekst.substr(0, plek);
    const auto regels = static_cast<std::size_t>(std::count(voor.begin(), voor.end(), '\n'));
    const auto laatste = voor.rfind('\n');
    const std::size_t kolom = laatste == std::string_view::npos ? plek + begin.kolom : plek - laatste;
    return "line " + std::to_string(regels + begin.regel) + ", column " + std::to_string(kolom);
}

[[noreturn]] void weiger(JsonTekstFout::Soort soort, const std::string& wat, std::string_view tekst,
                         std::size_t plek, Begin begin) {
    throw JsonTekstFout(soort, wat + " at " + waar(tekst, plek, begin));
}

// True when the number text is larger than a double holds (not when it is only too small: that
// becomes 0 as in any reader).
bool teGroot(std::string_view getal) {
    double waarde = 0;
    const auto [eind, fout] = std::from_chars(getal.data(), getal.data() + getal.size(), waarde);
    return fout == std::errc::result_out_of_range &&
           teGrootGetal(getal.substr(0, static_cast<std::size_t>(eind - getal.data())));
}

bool getalTeken(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// One pass over the text before it is parsed: nesting depth, keys per object, numbers and NUL bytes
// outside strings. Brackets inside strings do not count; whether the text is valid JSON is left to
// the parser.
void controleer(std::string_view t, Begin begin) {
    using Soort = JsonTekstFout::Soort;
    // Per open object or array: where it starts, and for an object the keys so far (its colons).
    struct Open {
        std::size_t plek;
        bool object;
        std::size_t sleutels;
    };
    std::vector<Open> open;
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n) {
        const char c = t[i];
        if (c == '"') {
            for (++i; i < n && t[i] != '"'; ++i) {
                if (t[i] == '\\')
                    ++i;
                else if (t[i] == '\0')
                    weiger(Soort::geenJson, "NUL byte", t, i, begin);
            }
            ++i;
            continue;
        }
        if (c == '[' || c == '{') {
            if (open.size() == kMaxDiepte)
                weiger(Soort::buitenGrens, "nested deeper than " + std::to_string(kMaxDiepte) + " levels", t,
                       i, begin);
            open.push_back({i, c == '{', 0});
        } else if (c == ']' || c == '}') {
            if (!open.empty()) open.pop_back();
        } else if (c == ':') {
            if (!open.empty() && open.back().object && ++open.back().sleutels > kMaxSleutels)
                weiger(Soort::buitenGrens,
                       "more than " + std::to_string(kMaxSleutels) + " keys in one object", t,
                       open.back().plek, begin);
        } else if (c == '\0') {
            weiger(Soort::geenJson, "NUL byte", t, i, begin);
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t eind = i;
            while (eind < n && getalTeken(t[eind]))
                ++eind;
            const std::string_view getal = t.substr(i, eind - i);
            if (teGroot(getal))
                weiger(Soort::buitenGrens, "number too large (" + ingekort(getal) + ")", t, i, begin);
            i = eind;
            continue;
        }
        ++i;
    }
}

// nlohmann's "parse error at line L, column C: ..." with the position placed in the whole text.
void verschuif(std::string& reden, Begin begin) {
    const std::string_view kop = "parse error at line ";
    if ((begin.regel == 1 && begin.kolom == 1) || !std::string_view(reden).starts_with(kop)) return;
    std::size_t regel = 0;
    const char* regelBegin = reden.data() + kop.size();
    const char* einde = reden.data() + reden.size();
    const auto [regelEind, regelFout] = std::from_chars(regelBegin, einde, regel);
    if (regelFout != std::errc()) return;
    std::string uit = std::string(kop) + std::to_string(regel + begin.regel - 1);
    const std::string_view kolomKop = ", column ";
    std::string_view rest(regelEind, static_cast<std::size_t>(einde - regelEind));
    if (regel == 1 && rest.starts_with(kolomKop)) {
        std::size_t kolom = 0;
        const char* kolomBegin = rest.data() + kolomKop.size();
        const auto [kolomEind, kolomFout] = std::from_chars(kolomBegin, einde, kolom);
        if (kolomFout == std::errc()) {
            uit += std::string(kolomKop) + std::to_string(kolom + begin.kolom - 1);
            rest = std::string_view(kolomEind, static_cast<std::size_t>(einde - kolomEind));
        }
    }
    reden = uit + std::string(rest);
}

// Follows nlohmann's parser through a text without building anything, so that the message of a
// text that is not JSON comes in time linear in its length (building an object searches its keys
// one by one); a fault is thrown as the exception the parser made for it.
struct Volger {
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(std::string&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    template <class Fout> bool parse_error(std::size_t, const std::string&, const Fout& fout) { throw fout; }
};

Json lees(std::string_view tekst, Begin begin) {
    if (auto snel = leesSnel(tekst)) return std::move(*snel);
    controleer(tekst, begin);
    try {
        Volger volger;
        Json::sax_parse(tekst, &volger);
        // JSON after all, of a kind the fast reader leaves: nlohmann reads it.
        return Json::parse(tekst);
    } catch (const Json::parse_error& e) {
        // Drop nlohmann's "[json.exception.parse_error.101] " prefix; the rest says where and why.
        std::string reden = e.what();
        if (auto p = reden.find("] "); p != std::string::npos) reden.erase(0, p + 2);
        verschuif(reden, begin);
        // The token it quotes can be a whole (huge) string.
        const std::string_view teken = "last read: '";
        if (auto van = reden.find(teken); van != std::string::npos) {
            van += teken.size();
            auto tot = reden.find("';", van);
            if (tot == std::string::npos) tot = reden.ends_with('\'') ? reden.size() - 1 : reden.size();
            const std::size_t lengte = tot - van;
            reden.replace(van, lengte, ingekort(std::string_view(reden).substr(van, lengte)));
        }
        throw JsonTekstFout(JsonTekstFout::Soort::geenJson, reden);
    } catch (const Json::exception& e) {
        std::string reden = e.what();
        if (auto p = reden.find("] "); p != std::string::npos) reden.erase(0, p + 2);
        throw JsonTekstFout(JsonTekstFout::Soort::buitenGrens, reden);
    }
}

} // namespace

Json leesTekst(std::string_view tekst) {
    return lees(tekst, {});
}

Json leesRegel(std::string_view regel, std::size_t regelNummer, std::size_t kolom) {
    return lees(regel, {regelNummer, kolom});
}

Json leesBestandsTekst(std::string_view tekst) {
    try {
        return lees(tekst, {});
    } catch (const JsonTekstFout& e) {
        const bool geenJson = e.soort() == JsonTekstFout::Soort::geenJson;
        throw JsonTekstFout(e.soort(), std::string(geenJson ? "not JSON: " : "cannot be read: ") + e.what());
    }
}

} // namespace veltrano::json
