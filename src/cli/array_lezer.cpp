#include "array_lezer.h"

#include "codering.h"
#include "gedeeld.h"
#include "invoer_lezer.h"
#include "json_vorm.h"
#include "util/json_snel.h"
#include "util/json_tekst.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace veltrano::cli {

namespace {

// Text after an element looked at when a fault is named, so that a token right after it is read
// whole.
constexpr std::size_t kNaTekst = 4096;

// The length of a UTF-8 byte order mark at the start of the input (nothing taken yet).
std::size_t bomLengte(InvoerLezer& lezer) {
    while (lezer.gebufferd().size() < 3 && lezer.leesMeer()) {
    }
    return lezer.gebufferd().starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

// The line feeds in [p, eind). An indented array has one every few bytes: counted sixteen bytes at a
// time where the compiler has vectors, instead of one search per line.
std::size_t telRegeleinden(const char* p, const char* const eind) {
    std::size_t aantal = 0;
#if defined(__GNUC__)
    using Blok = unsigned char __attribute__((vector_size(16)));
    // A comparison gives minus one in each lane where it holds: the lanes count down, at most 124
    // blocks (31 groups of four) before they are added up.
    using Tellers = signed char __attribute__((vector_size(16)));
    constexpr std::size_t kBlok = sizeof(Blok);
    constexpr std::size_t kGroep = 4 * kBlok;
    constexpr std::size_t kRonde = 31 * kGroep;
    const Blok regeleinde = Blok{} + static_cast<unsigned char>('\n');
    while (static_cast<std::size_t>(eind - p) >= kBlok) {
        const char* const rondeEind = p + std::min<std::size_t>(kRonde, static_cast<std::size_t>(eind - p));
        Tellers tellers = {};
        for (; static_cast<std::size_t>(rondeEind - p) >= kGroep; p += kGroep) {
            Blok b[4];
            std::memcpy(b, p, kGroep);
            tellers +=
                (b[0] == regeleinde) + (b[1] == regeleinde) + (b[2] == regeleinde) + (b[3] == regeleinde);
        }
        for (; static_cast<std::size_t>(rondeEind - p) >= kBlok; p += kBlok) {
            Blok b;
            std::memcpy(&b, p, kBlok);
            tellers += b == regeleinde;
        }
        // The sixteen counts (at most 124 each) added up as two words: byte pairs into 16-bit sums, and those
        // summed in the top 16 bits of a product.
        const Tellers tellingen = -tellers;
        std::uint64_t woorden[2];
        std::memcpy(woorden, &tellingen, sizeof woorden);
        for (std::uint64_t w : woorden) {
            w = (w & 0x00FF00FF00FF00FFULL) + ((w >> 8) & 0x00FF00FF00FF00FFULL);
            aantal += static_cast<std::size_t>((w * 0x0001000100010001ULL) >> 48);
        }
    }
#endif
    for (; p < eind; ++p)
        aantal += *p == '\n';
    return aantal;
}

} // namespace

bool ArrayLezer::begintMetArray(InvoerLezer& lezer) {
    std::size_t i = bomLengte(lezer);
    for (;;) {
        const std::string_view b = lezer.gebufferd();
        for (; i < b.size(); ++i)
            if (!wit(b[i])) return b[i] == '[';
        // Past what is read whole it is not looked at further: reading it whole says so.
        if (b.size() > kMaxGeheelBytes || !lezer.leesMeer()) return false;
    }
}

ArrayLezer::ArrayLezer(InvoerLezer& lezer) : lezer_(lezer) {
    const std::size_t i = nietWit(bomLengte(lezer_));
    if (i == std::string::npos || lezer_.gebufferd()[i] != '[') weiger();
    na_ = i + 1;
}

void ArrayLezer::neem(std::size_t n) {
    const char* const begin = lezer_.gebufferd().data();
    const char* const eind = begin + n;
    const std::size_t regels = telRegeleinden(begin, eind);
    if (regels == 0) {
        kolom_ += n;
    } else {
        regel_ += regels;
        const char* laatste = eind - 1; // there is a line break to stop at
        while (*laatste != '\n')
            --laatste;
        kolom_ = static_cast<std::size_t>(eind - laatste);
    }
    lezer_.neem(n);
}

bool ArrayLezer::meer(std::size_t tot) {
    do {
        if (!lezer_.leesMeer()) {
            einde_ = true;
            return false;
        }
    } while (lezer_.gebufferd().size() < tot);
    return true;
}

std::size_t ArrayLezer::nietWit(std::size_t van) {
    for (;;) {
        const std::string_view b = lezer_.gebufferd();
        for (; van < b.size(); ++van)
            if (!wit(b[van])) return van;
        // White space looked at stays in the buffer, to be taken with what follows it.
        if (!meer(0)) return std::string::npos;
    }
}

std::size_t ArrayLezer::elementLengte(std::size_t van) {
    std::size_t i = van;
    JsonVorm vorm;
    const char eerste = lezer_.gebufferd()[van];
    const bool samengesteld = eerste == '{' || eerste == '[' || eerste == '"';
    for (;;) {
        const std::string_view b = lezer_.gebufferd();
        for (; i < b.size(); ++i) {
            const char c = b[i];
            if (!samengesteld) {
                // A number or a literal: up to the next separator.
                if (c == ',' || c == ']' || c == '}' || c == '"' || wit(c)) return i - van;
            } else {
                const JsonVorm::Stap stap = vorm.stap(c);
                if ((stap == JsonVorm::Stap::tekstDicht || stap == JsonVorm::Stap::dicht) &&
                    vorm.diepte() == 0)
                    return i + 1 - van;
            }
            if (i - van >= kMaxRegelBytes) {
                throw GebruiksFout(lezer_.naam() + ": element " + std::to_string(nummer_) +
                                   " of the array (line " + std::to_string(regel_) + ") is larger than " +
                                   alsGrootte(kMaxRegelBytes) + ", the most an element may hold");
            }
        }
        if (!meer(0)) return lezer_.gebufferd().size() - van;
    }
}

bool ArrayLezer::volgende(Json& element) {
    geweigerd_.reset();
    if (klaar_) return false;
    std::size_t i = nietWit(na_);
    if (i == std::string::npos) weiger();
    const char c = lezer_.gebufferd()[i];
    if (c == ']') {
        // Nothing but white space may follow the array.
        if (nietWit(i + 1) != std::string::npos) weiger();
        klaar_ = true;
        return false;
    }
    if (!eerste_) {
        if (c != ',') weiger();
        i = nietWit(i + 1);
        if (i == std::string::npos) weiger();
    }
    // Read where it stands; when the buffer ends before the element does (or a number might go on),
    // with twice as much of the input.
    std::size_t lengte;
    for (;;) {
        const std::string_view tekst = lezer_.gebufferd().substr(i);
        const auto gelezen = json::leesElementSnel(tekst, element);
        if (gelezen && (*gelezen < tekst.size() || einde_)) {
            lengte = *gelezen;
            break;
        }
        if (tekst.size() > kMaxRegelBytes) {
            (void)elementLengte(i); // throws for an element that is too large
            weiger();
        }
        if (!gelezen && ongeldigeUtf8(tekst) != std::string_view::npos) {
            // A byte that is not UTF-8 in what is read: when it is in this element, the element is
            // refused for it. Read again when looking for the element's end read more.
            const std::size_t gebufferd = lezer_.gebufferd().size();
            if (weigerOngeldigeUtf8(i)) return true;
            if (lezer_.gebufferd().size() != gebufferd) continue;
        }
        if (!meer(2 * tekst.size())) {
            if (!gelezen) weiger();
        }
    }
    // The buffer keeps the element, to name a fault after it as the whole text would.
    neem(i);
    na_ = lengte;
    eerste_ = false;
    ++nummer_;
    return true;
}

bool ArrayLezer::weigerOngeldigeUtf8(std::size_t i) {
    const std::size_t lengte = elementLengte(i);
    std::string_view element = lezer_.gebufferd().substr(i, lengte);
    const std::size_t fout = ongeldigeUtf8(element);
    if (fout == std::string_view::npos) return false;
    // Refused for its bytes only when it is JSON apart from them; a text that is not is named as such.
    try {
        (void)json::leesRegel(geldigeUtf8(element), 1, 1);
    } catch (const JsonTekstFout&) {
        return false;
    }
    const TekstPlek binnen = PlekZoeker(element).plek(fout);
    neem(i);
    element = lezer_.gebufferd().substr(0, lengte);
    const TekstPlek plek{regel_ + binnen.regel - 1,
                         binnen.regel == 1 ? kolom_ + binnen.kolom - 1 : binnen.kolom};
    geweigerd_ = nietUtf8OpPlek(plek, element, fout);
    na_ = lengte;
    eerste_ = false;
    ++nummer_;
    return true;
}

void ArrayLezer::weiger() {
    // The text read again from the previous element on, as the element of an array just begun (from
    // the start of the input when there is none): it goes wrong where the whole text does, and says
    // so as leesTekst would.
    const std::string_view rest = lezer_.gebufferd();
    const std::string voor = eerste_ ? "" : "[";
    std::string tekst = voor;
    tekst.append(rest.substr(0, std::min(rest.size(), 2 * kMaxRegelBytes + kNaTekst)));
    // Columns counted so that the text's own first character has its column in the whole; unsigned
    // arithmetic wraps back for the character put before it.
    const std::size_t kolom = kolom_ - voor.size();
    try {
        (void)json::leesRegel(tekst, regel_, kolom);
    } catch (const JsonTekstFout& e) {
        if (e.soort() == JsonTekstFout::Soort::geenJson)
            throw GebruiksFout(lezer_.naam() + " is not JSON: " + e.what());
        throw GebruiksFout(lezer_.naam() + " cannot be read: " + e.what());
    }
    // Read after all (the fault lies past what was looked at): said without a place.
    throw GebruiksFout(lezer_.naam() + " is not JSON: the array does not go on as JSON after element " +
                       std::to_string(nummer_));
}

} // namespace veltrano::cli
