/*
 * Turns each row of a CSV cable schedule into a calculation input object. The constructor reads
 * the header once and checks every column name against the names taken from a fully filled input.
 * It binds each column to a kind of conversion and to a pointer to its key in the reused row
 * object rij_. volgende skips rows whose cells are all blank and hands the rest to vulRij. vulRij
 * writes every column's key anew from the converted cell, or from the default when the cell is
 * empty. It sets fout_ to the first thing that keeps the row from being used.
 */
#include "kabelstaat.h"

#include "codering.h"
#include "csv_dialect.h"
#include "gedeeld.h"
#include "invoer_lezer.h"
#include "models/invoer.h"
#include "util/getal_invoer.h"
#include "util/naam_lengte.h"
#include "util/tekst_codering.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace veltrano::cli {

namespace {

constexpr std::string_view kBundel = "bundel";

// The default input, whose values fill what a row leaves out.
const Json& standaardInvoer() {
    // Built once on first use. Every row starts from these values, and empty cells are restored
    // from them.
    static const Json j = Invoer{}.toJson();
    return j;
}

// An input with every optional key given: its values show the kind of each key.
const Json& volledigeInvoer() {
    // The values 1 and the empty bundle only make each optional key appear. Callers read only the
    // JSON kind of each value: number, boolean, array or object.
    static const Json j = [] {
        Invoer i;
        i.vermogenW = 1;
        i.bundel = BundelConfig{};
        i.beveiligingType = BeveiligingType::gg1;
        i.beveiligingWaarde = 1;
        i.forceerDoorsnedemm2 = 1;
        i.cyclischProfiel = std::vector<double>{1};
        i.zUpstreamHandmatigMohm = 1;
        return i.toJson();
    }();
    return j;
}

bool blanco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view zonderBlanco(std::string_view t) {
    while (!t.empty() && blanco(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && blanco(t.back()))
        t.remove_suffix(1);
    return t;
}

// Lowers ASCII letters only; bytes of multi-byte UTF-8 pass unchanged, so non-ASCII letters must
// match exactly.
char klein(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool gelijkBehalveHoofdletters(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return klein(x) == klein(y); });
}

// A number cell: a whole number as an integer (for the keys that must be one), another number as a
// real, anything else as the text it is.
Json alsGetal(std::string_view t) {
    // Only an optional leading minus followed by digits alone is tried as an integer. "-12"
    // becomes the integer -12. "-" alone fails the size test. A digit run too large for int64
    // makes from_chars report an error and falls through to leesGetal. "1,5" is not all digits and
    // goes to leesGetal too.
    const std::size_t cijfersVanaf = !t.empty() && t.front() == '-' ? 1 : 0;
    if (t.size() > cijfersVanaf && std::all_of(t.begin() + static_cast<std::ptrdiff_t>(cijfersVanaf), t.end(),
                                               [](char c) { return c >= '0' && c <= '9'; })) {
        std::int64_t w = 0;
        const auto [eind, fout] = std::from_chars(t.data(), t.data() + t.size(), w);
        // Requiring the whole text to be consumed keeps a partly read cell from becoming an
        // integer.
        if (fout == std::errc{} && eind == t.data() + t.size()) return Json(w);
    }
    if (const auto w = leesGetal(t)) return Json(*w);
    return Json(std::string(t));
}

Json alsWaarheid(std::string_view t) {
    // WAAR and ONWAAR as a spreadsheet set to Dutch writes them.
    if (gelijkBehalveHoofdletters(t, "true") || gelijkBehalveHoofdletters(t, "waar")) return true;
    // The comparison ignores ASCII case, so "TRUE", "Waar" and "ONWAAR" are all accepted; anything
    // else stays text for the input reader to name.
    if (gelijkBehalveHoofdletters(t, "false") || gelijkBehalveHoofdletters(t, "onwaar")) return false;
    return Json(std::string(t));
}

// A list of numbers separated by semicolons or blanks.
Json alsLijst(std::string_view t) {
    // Runs of separators are skipped, so "1; 2 3;;" gives [1, 2, 3] with no empty elements. Each
    // element goes through alsGetal, so a bad element stays text inside the array.
    Json lijst = Json::array();
    std::size_t i = 0;
    while (i < t.size()) {
        if (t[i] == ';' || blanco(t[i])) {
            ++i;
            continue;
        }
        std::size_t eind = i;
        while (eind < t.size() && t[eind] != ';' && !blanco(t[eind]))
            ++eind;
        lijst.push_back(alsGetal(t.substr(i, eind - i)));
        i = eind;
    }
    return lijst;
}

} // namespace

// An object-valued key is given as one column per member, as "bundel.nHorizontaal", never as
// itself. The constructor rejects a bare "bundel" column.
std::vector<std::string> Kabelstaat::kolomNamen() {
    std::vector<std::string> namen{"naam"};
    for (const auto& [sleutel, waarde] : volledigeInvoer().items()) {
        if (waarde.is_object()) {
            for (const auto& [deel, _] : waarde.items())
                namen.push_back(sleutel + "." + deel);
        } else {
            namen.push_back(sleutel);
        }
    }
    return namen;
}

Kabelstaat::Kabelstaat(InvoerLezer& lezer) : csv_(lezer), bron_(lezer.naam()), rij_(standaardInvoer()) {
    csv_.scheidingUitKop();
    const auto kop = [this] { return csv_.cellen(); };
    // A header whose cells are all blank counts as no header at all.
    if (!csv_.volgende() || std::all_of(kop().begin(), kop().end(),
                                        [](const std::string& c) { return zonderBlanco(c).empty(); })) {
        throw GebruiksFout(bron_ + " has no header row (its first row names the columns)");
    }
    // A header that cannot be read says which separator it was read with.
    const auto kopFout = [this](const std::string& melding) {
        return GebruiksFout(bron_ + ": " + melding + "; the header row was read with the " +
                            std::string(scheidingNaam(csv_.scheiding())) + " as separator");
    };
    // Checked after the emptiness test, so an empty input gets the no-header message rather than a
    // form error.
    if (csv_.vorm() != CsvLezer::Vorm::goed) {
        throw kopFout(std::string("the header row is not well-formed CSV: ") +
                      (csv_.vorm() == CsvLezer::Vorm::tekstNaCitaat
                           ? "text after the closing quote of column "
                           : "a quoted cell is not closed before the end of the input, in column ") +
                      std::to_string(csv_.foutCel() + 1));
    }
    const Json& volledig = volledigeInvoer();
    const std::vector<std::string> bekend = kolomNamen();
    // Per column: UTF-8 first, so later messages quote valid text; then an empty name, a
    // duplicate, "bundel", and an unknown name.
    for (std::size_t k = 0; k < kop().size(); ++k) {
        if (const std::size_t fout = ongeldigeUtf8(kop()[k]); fout != std::string_view::npos)
            throw kopFout("column " + std::to_string(k + 1) + " of the header row is " +
                          nietUtf8(kop()[k], fout));
        const std::string naam(zonderBlanco(kop()[k]));
        if (naam.empty()) throw kopFout("column " + std::to_string(k + 1) + " of the header row has no name");
        const std::string getoond = "\"" + json::ingekort(naam) + "\"";
        // Duplicates are compared after trimming and with case kept: " stroomA" clashes with
        // "stroomA".
        if (std::any_of(kolommen_.begin(), kolommen_.end(), [&](const Kolom& c) { return c.naam == naam; }))
            throw kopFout("the header row names the column " + getoond + " twice");
        Kolom kolom{naam, Soort::naam};
        if (naam == kBundel) {
            throw kopFout("the header row names the column \"bundel\"; a bundle is given in the columns "
                          "bundel.nHorizontaal, bundel.nVerticaal and bundel.hartOpHartMm");
        }
        // The suggestion ignores ASCII case: "STROOMA" is refused with "did you mean
        // \"stroomA\"?".
        if (std::find(bekend.begin(), bekend.end(), naam) == bekend.end()) {
            const auto zo = std::find_if(bekend.begin(), bekend.end(), [&](const std::string& b) {
                return gelijkBehalveHoofdletters(b, naam);
            });
            throw kopFout("unknown column " + getoond + " in the header row" +
                          (zo != bekend.end()
                               ? " (did you mean \"" + *zo + "\"?)"
                               : " (its columns are naam and keys of the input, such as stroomA)"));
        }
        if (naam == "naam") {
            kolom.soort = Soort::naam;
            heeftNaam_ = true;
        } else if (naam.starts_with("bundel.")) {
            kolom.soort = Soort::bundel;
            // Drops "bundel." from the column name: "bundel.nVerticaal" gives the bundle key
            // "nVerticaal".
            kolom.bundelSleutel = naam.substr(kBundel.size() + 1);
            bundelKolommen_ = true;
        } else {
            const Json& voorbeeld = volledig.at(naam);
            kolom.soort = voorbeeld.is_number()    ? Soort::getal
                          : voorbeeld.is_boolean() ? Soort::waarheid
                          : voorbeeld.is_array()   ? Soort::lijst
                                                   : Soort::tekst;
            // These pointers into rij_ are why the class cannot be copied. vulRij assigns through
            // them rather than looking each key up.
            kolom.doel = &*rij_.find(naam);
            kolom.standaard = &*standaardInvoer().find(naam);
        }
        kolommen_.push_back(std::move(kolom));
    }
}

bool Kabelstaat::volgende() {
    while (csv_.volgende()) {
        const auto cellen = csv_.cellen();
        const bool leeg = std::all_of(cellen.begin(), cellen.end(),
                                      [](const std::string& c) { return zonderBlanco(c).empty(); });
        // A blank row is skipped only when well-formed. A malformed one is still returned so that
        // its error is reported.
        if (leeg && csv_.vorm() == CsvLezer::Vorm::goed) continue;
        vulRij();
        return true;
    }
    return false;
}

void Kabelstaat::vulRij() {
    const auto cellen = csv_.cellen();
    naam_.clear();
    naamGekort_ = false;
    fout_.clear();
    const auto waar = [this](std::size_t k) {
        return k < kolommen_.size() ? "column \"" + kolommen_[k].naam + "\""
                                    : "cell " + std::to_string(k + 1);
    };
    // Each later check runs only while fout_ is empty, so the message kept is the first fault
    // found.
    if (csv_.vorm() != CsvLezer::Vorm::goed) {
        fout_ = waar(csv_.foutCel()) + (csv_.vorm() == CsvLezer::Vorm::tekstNaCitaat
                                            ? ": text after the closing quote"
                                            : ": a quoted cell is not closed before the end of the input");
    }
    // Text that is not UTF-8 spoils the row; its name is kept with the bad bytes replaced.
    for (std::size_t k = 0; k < cellen.size() && fout_.empty(); ++k) {
        const std::size_t fout = ongeldigeUtf8(cellen[k]);
        if (fout == std::string_view::npos) continue;
        fout_ = waar(k) + ": " + nietUtf8(cellen[k], fout);
    }
    // Surplus cells are allowed while blank. With three columns, "a,b,c,," passes, but "a,b,c,d"
    // gives "4 cells, but the header row names 3 columns".
    for (std::size_t k = kolommen_.size(); k < cellen.size() && fout_.empty(); ++k) {
        if (!zonderBlanco(cellen[k]).empty()) {
            fout_ = std::to_string(cellen.size()) + " cells, but the header row names " +
                    std::to_string(kolommen_.size()) + " columns";
        }
    }
    // Reset for each row so bundle keys from an earlier row do not carry over.
    if (bundelKolommen_) bundel_ = Json::object();
    for (std::size_t k = 0; k < kolommen_.size(); ++k) {
        const Kolom& kolom = kolommen_[k];
        // A row shorter than the header has its missing cells treated as empty, so those keys take
        // their defaults.
        const std::string_view cel = k < cellen.size() ? zonderBlanco(cellen[k]) : std::string_view();
        switch (kolom.soort) {
        case Soort::naam:
            naam_ = cel;
            // A row that failed may fail on bad UTF-8, so its name is made valid before it is
            // shown with the error.
            if (!fout_.empty()) naam_ = geldigeUtf8(naam_);
            naamGekort_ = kortNaamIn(naam_);
            break;
        case Soort::bundel:
            if (!cel.empty()) bundel_[kolom.bundelSleutel] = alsGetal(cel);
            break;
        case Soort::getal: *kolom.doel = cel.empty() ? *kolom.standaard : alsGetal(cel); break;
        case Soort::waarheid: *kolom.doel = cel.empty() ? *kolom.standaard : alsWaarheid(cel); break;
        case Soort::tekst: *kolom.doel = cel.empty() ? *kolom.standaard : Json(std::string(cel)); break;
        case Soort::lijst: *kolom.doel = cel.empty() ? *kolom.standaard : alsLijst(cel); break;
        }
    }
    if (bundelKolommen_) {
        // With no bundle cell filled, the default bundle is used. Otherwise the object holds only
        // the given keys, and the input reader applies its own rules to the missing ones.
        rij_[std::string(kBundel)] = bundel_.empty() ? standaardInvoer().at(std::string(kBundel)) : bundel_;
    }
}

} // namespace veltrano::cli
