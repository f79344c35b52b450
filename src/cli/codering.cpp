#include "codering.h"

#include "gedeeld.h"
#include "json_vorm.h"
#include "util/json_tekst.h"
#include "util/tekst_codering.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>
#include <tuple>
#include <utility>

namespace veltrano::cli {

namespace {

// The end of the JSON value (in form) that begins at `i`: past its closing quote or bracket, or at
// the first blank, comma or bracket after a number or literal; npos when the text ends before it.
std::size_t waardeEind(std::string_view t, std::size_t i) {
    JsonVorm vorm;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        switch (vorm.stap(c)) {
        case JsonVorm::Stap::tekstDicht:
        case JsonVorm::Stap::dicht:
            if (vorm.diepte() == 0) return i + 1;
            break;
        case JsonVorm::Stap::teVeelDicht: return i;
        case JsonVorm::Stap::open: break;
        case JsonVorm::Stap::verder:
            if (!vorm.inTekst() && vorm.diepte() == 0 && (c == ',' || wit(c))) return i;
            break;
        }
    }
    return vorm.diepte() == 0 && !vorm.inTekst() ? i : std::string_view::npos;
}

// The byte ranges of the elements of a JSON array text, found by its brackets and strings alone; the
// elements themselves are judged by the JSON reader. Nothing when the text is not an array in form.
std::optional<std::vector<std::pair<std::size_t, std::size_t>>> arrayElementen(std::string_view t) {
    std::size_t i = t.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    const auto slaWitOver = [&] {
        while (i < t.size() && wit(t[i]))
            ++i;
    };
    slaWitOver();
    if (i == t.size() || t[i] != '[') return std::nullopt;
    ++i;
    std::vector<std::pair<std::size_t, std::size_t>> elementen;
    slaWitOver();
    if (i < t.size() && t[i] == ']') {
        ++i;
    } else {
        for (;;) {
            slaWitOver();
            const std::size_t begin = i;
            i = waardeEind(t, i);
            if (i == std::string_view::npos || i == begin) return std::nullopt;
            elementen.emplace_back(begin, i);
            slaWitOver();
            if (i == t.size() || (t[i] != ',' && t[i] != ']')) return std::nullopt;
            if (t[i++] == ']') break;
        }
    }
    slaWitOver();
    if (i != t.size()) return std::nullopt;
    return elementen;
}

// The byte range of the value under the key `sleutel` (written without escapes) in the object whose
// text begins at `i`; of its last one when the key is given twice, as the JSON reader keeps the later
// value. Nothing when it is not there or the text is not an object in form.
std::optional<std::pair<std::size_t, std::size_t>> sleutelWaarde(std::string_view t, std::size_t i,
                                                                 std::string_view sleutel) {
    const auto slaWitOver = [&] {
        while (i < t.size() && wit(t[i]))
            ++i;
    };
    slaWitOver();
    if (i == t.size() || t[i] != '{') return std::nullopt;
    ++i;
    std::optional<std::pair<std::size_t, std::size_t>> gevonden;
    for (;;) {
        slaWitOver();
        if (i == t.size()) return std::nullopt;
        if (t[i] == '}') return gevonden;
        if (t[i] != '"') return std::nullopt;
        const std::size_t sleutelEind = waardeEind(t, i);
        if (sleutelEind == std::string_view::npos) return std::nullopt;
        const bool deze = t.substr(i + 1, sleutelEind - i - 2) == sleutel;
        i = sleutelEind;
        slaWitOver();
        if (i == t.size() || t[i] != ':') return std::nullopt;
        ++i;
        slaWitOver();
        const std::size_t eind = waardeEind(t, i);
        if (eind == std::string_view::npos || eind == i) return std::nullopt;
        if (deze) gevonden = std::pair{i, eind};
        i = eind;
        slaWitOver();
        if (i < t.size() && t[i] == ',') ++i;
    }
}

constexpr std::string_view kHint = "; a file in Windows-1252 is read with --encoding windows-1252";

} // namespace

void voegCoderingOptieToe(CLI::App& commando, Codering& codering) {
    commando
        .add_option_function<std::string>(
            "--encoding",
            [&codering](const std::string& w) {
                codering = w == "windows-1252" ? Codering::windows1252 : Codering::utf8;
            },
            "Encoding of the input: utf-8 (default; text that is not valid UTF-8 is refused with its "
            "place) or windows-1252 (a file saved in that legacy encoding, converted as it is read). "
            "Example: --encoding windows-1252")
        ->check(CLI::IsMember({"utf-8", "windows-1252"}))
        ->type_name("ENCODING");
}

void naarUtf8Vanaf(std::string& tekst, std::size_t van) {
    std::size_t i = van;
    while (i < tekst.size() && static_cast<unsigned char>(tekst[i]) < 0x80)
        ++i;
    if (i == tekst.size()) return;
    std::string staart;
    staart.reserve((tekst.size() - i) * 2);
    for (std::size_t j = i; j < tekst.size(); ++j)
        voegWindows1252Toe(staart, static_cast<unsigned char>(tekst[j]));
    tekst.resize(i);
    tekst += staart;
}

std::string nietUtf8(std::string_view tekst, std::size_t positie, bool hint) {
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(tekst[positie]));
    return "not valid UTF-8 (byte " + std::string(byte) + ")" + std::string(hint ? kHint : "");
}

std::string nietUtf8OpPlek(TekstPlek plek, std::string_view tekst, std::size_t positie, bool hint) {
    return "line " + std::to_string(plek.regel) + ", column " + std::to_string(plek.kolom) + ": " +
           nietUtf8(tekst, positie, hint);
}

std::string nietUtf8MetPlek(std::string_view tekst, std::size_t positie, bool hint) {
    return nietUtf8OpPlek(PlekZoeker(tekst).plek(positie), tekst, positie, hint);
}

void eisUtf8(std::string_view tekst, std::string_view bron, bool hint) {
    const std::size_t positie = ongeldigeUtf8(tekst);
    if (positie != std::string_view::npos)
        throw GebruiksFout(std::string(bron) + ": " + nietUtf8MetPlek(tekst, positie, hint));
}

std::optional<std::vector<OngeldigElement>>
elementenMetOngeldigeUtf8(std::string_view tekst, std::initializer_list<std::string_view> pad, bool hint) {
    std::size_t begin = tekst.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    std::size_t eind = tekst.size();
    for (const std::string_view sleutel : pad) {
        const auto waarde = sleutelWaarde(tekst.substr(0, eind), begin, sleutel);
        if (!waarde) return std::nullopt;
        std::tie(begin, eind) = *waarde;
    }
    const auto elementen = arrayElementen(tekst.substr(begin, eind - begin));
    if (!elementen) return std::nullopt;
    std::vector<OngeldigElement> uit;
    PlekZoeker plekken(tekst);
    std::size_t positie = ongeldigeUtf8(tekst);
    std::size_t element = 0;
    while (positie != std::string_view::npos) {
        while (element < elementen->size() && begin + (*elementen)[element].second <= positie)
            ++element;
        if (element == elementen->size() || positie < begin + (*elementen)[element].first)
            return std::nullopt;
        uit.push_back({element, nietUtf8OpPlek(plekken.plek(positie), tekst, positie, hint)});
        // The first bad byte of an element names it; the next is looked for after it.
        const std::size_t na = begin + (*elementen)[element].second;
        const std::size_t verder = ongeldigeUtf8(tekst.substr(na));
        positie = verder == std::string_view::npos ? verder : na + verder;
        ++element;
    }
    return uit;
}

std::vector<std::variant<Json, std::string>> leesArrayMetOngeldigeUtf8(const std::string& tekst,
                                                                       std::string_view bron, bool hint) {
    const auto elementen = arrayElementen(tekst);
    // Not an array in form: the reader names the fault of the text, or else the first bad byte.
    const auto geheel = [&]() -> std::vector<std::variant<Json, std::string>> {
        const Json j = leesJson(geldigeUtf8(tekst), bron);
        if (!j.is_array()) eisUtf8(tekst, bron, hint);
        throw GebruiksFout(std::string(bron) + ": " + nietUtf8MetPlek(tekst, ongeldigeUtf8(tekst), hint));
    };
    if (!elementen) return geheel();
    std::vector<std::variant<Json, std::string>> uit;
    uit.reserve(elementen->size());
    PlekZoeker plekken(tekst);
    for (const auto& [begin, eind] : *elementen) {
        const std::string_view element = std::string_view(tekst).substr(begin, eind - begin);
        const std::size_t fout = ongeldigeUtf8(element);
        const TekstPlek plek = plekken.plek(fout == std::string_view::npos ? begin : begin + fout);
        if (fout != std::string_view::npos) {
            // Refused for its bytes only when it is JSON apart from them.
            try {
                json::leesRegel(geldigeUtf8(element), plek.regel, plek.kolom);
            } catch (const JsonTekstFout&) {
                return geheel();
            }
            uit.emplace_back(nietUtf8OpPlek(plek, element, fout, hint));
            continue;
        }
        try {
            uit.emplace_back(json::leesRegel(element, plek.regel, plek.kolom));
        } catch (const JsonTekstFout&) {
            return geheel();
        }
    }
    return uit;
}

} // namespace veltrano::cli
