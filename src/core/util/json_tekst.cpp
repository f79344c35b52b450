#include "util/json_tekst.h"

#include "util/json_snel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace veltrano::json {

namespace {

// `eersteRegel`: the number of the text's first line in the whole it was taken from.
std::string waar(std::string_view tekst, std::size_t plek, std::size_t eersteRegel) {
    const std::string_view voor = tekst.substr(0, plek);
    const auto regel = static_cast<std::size_t>(std::count(voor.begin(), voor.end(), '\n')) + eersteRegel;
    const auto laatste = voor.rfind('\n');
    const std::size_t kolom = laatste == std::string_view::npos ? plek + 1 : plek - laatste;
    return "line " + std::to_string(regel) + ", column " + std::to_string(kolom);
}

[[noreturn]] void weiger(JsonTekstFout::Soort soort, const std::string& wat, std::string_view tekst,
                         std::size_t plek, std::size_t eersteRegel) {
    throw JsonTekstFout(soort, wat + " at " + waar(tekst, plek, eersteRegel));
}

// True when the number text is larger than a double holds (not when it is only too small: that
// becomes 0 as in any reader).
bool teGroot(std::string_view getal) {
    double waarde = 0;
    const auto [eind, fout] = std::from_chars(getal.data(), getal.data() + getal.size(), waarde);
    (void)eind;
    if (fout != std::errc::result_out_of_range) return false;
    // from_chars does not say which way it fell out of range. Beyond a double is 1.8e308 and more, below
    // it 2.5e-324 and less, so the power of ten of the first significant digit tells: at least 0 is too
    // large. Standard C++ alone, and so independent of the locale (which may use a decimal comma).
    std::size_t i = getal.starts_with('-') ? 1 : 0;
    long long macht = -1; // of the first significant digit, counted from the decimal point
    bool significant = false, naPunt = false;
    for (; i < getal.size() && getal[i] != 'e' && getal[i] != 'E'; ++i) {
        if (getal[i] == '.') {
            naPunt = true;
        } else if (!naPunt) {
            significant = significant || getal[i] != '0';
            if (significant) ++macht;
        } else if (!significant) {
            // The first decimal holds the power -1, where macht stands without significant digits.
            significant = getal[i] != '0';
            if (!significant) --macht;
        }
    }
    long long exponent = 0;
    if (i + 1 < getal.size()) {
        std::string_view e = getal.substr(i + 1);
        const bool negatief = e.starts_with('-');
        if (negatief || e.starts_with('+')) e.remove_prefix(1);
        // An exponent too long for a long long is far beyond either bound.
        if (std::from_chars(e.data(), e.data() + e.size(), exponent).ec == std::errc::result_out_of_range)
            return !negatief;
        if (negatief) exponent = -exponent;
    }
    return macht + exponent >= 0;
}

bool getalTeken(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// One pass over the text before it is parsed: nesting depth, numbers and NUL bytes outside strings.
// Brackets inside strings do not count; whether the text is valid JSON is left to the parser.
void controleer(std::string_view t, std::size_t eersteRegel) {
    using Soort = JsonTekstFout::Soort;
    std::size_t diepte = 0;
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n) {
        const char c = t[i];
        if (c == '"') {
            for (++i; i < n && t[i] != '"'; ++i) {
                if (t[i] == '\\')
                    ++i;
                else if (t[i] == '\0')
                    weiger(Soort::geenJson, "NUL byte", t, i, eersteRegel);
            }
            ++i;
            continue;
        }
        if (c == '[' || c == '{') {
            if (++diepte > kMaxDiepte)
                weiger(Soort::buitenGrens, "nested deeper than " + std::to_string(kMaxDiepte) + " levels", t,
                       i, eersteRegel);
        } else if (c == ']' || c == '}') {
            if (diepte > 0) --diepte;
        } else if (c == '\0') {
            weiger(Soort::geenJson, "NUL byte", t, i, eersteRegel);
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t eind = i;
            while (eind < n && getalTeken(t[eind]))
                ++eind;
            const std::string_view getal = t.substr(i, eind - i);
            if (teGroot(getal))
                weiger(Soort::buitenGrens, "number too large (" + ingekort(getal) + ")", t, i, eersteRegel);
            i = eind;
            continue;
        }
        ++i;
    }
}

// nlohmann's "parse error at line L, column C: ..." with L counted from `eersteRegel`.
void verschuifRegel(std::string& reden, std::size_t eersteRegel) {
    const std::string_view kop = "parse error at line ";
    if (eersteRegel == 1 || !std::string_view(reden).starts_with(kop)) return;
    std::size_t regel = 0;
    const char* begin = reden.data() + kop.size();
    const auto [eind, fout] = std::from_chars(begin, reden.data() + reden.size(), regel);
    if (fout != std::errc()) return;
    reden.replace(kop.size(), static_cast<std::size_t>(eind - begin),
                  std::to_string(regel + eersteRegel - 1));
}

Json lees(std::string_view tekst, std::size_t eersteRegel) {
    if (auto snel = leesSnel(tekst)) return std::move(*snel);
    controleer(tekst, eersteRegel);
    try {
        return Json::parse(tekst);
    } catch (const Json::parse_error& e) {
        // Drop nlohmann's "[json.exception.parse_error.101] " prefix; the rest says where and why.
        std::string reden = e.what();
        if (auto p = reden.find("] "); p != std::string::npos) reden.erase(0, p + 2);
        verschuifRegel(reden, eersteRegel);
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
    return lees(tekst, 1);
}

Json leesRegel(std::string_view regel, std::size_t regelNummer) {
    return lees(regel, regelNummer);
}

Json leesBestandsTekst(std::string_view tekst) {
    try {
        return lees(tekst, 1);
    } catch (const JsonTekstFout& e) {
        const bool geenJson = e.soort() == JsonTekstFout::Soort::geenJson;
        throw JsonTekstFout(e.soort(), std::string(geenJson ? "not JSON: " : "cannot be read: ") + e.what());
    }
}

} // namespace veltrano::json
