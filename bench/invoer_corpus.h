#pragma once

// Generated calculation inputs for the command-line benchmarks and for comparing the output of two
// builds of veltrano-cli: every enumeration value, optional fields empty and set, bundles, cyclic
// profiles, harmonics, forced sizes, source impedance, extreme and non-finite outcomes, texts with
// escapes, keys in another order or given twice, and (when asked) elements that cannot be read.
// Deterministic: the same seed gives the same text on every machine.

#include "models/invoer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano::bench {

// splitmix64: small, fast and the same everywhere (the standard distributions are not).
class Toeval {
public:
    explicit Toeval(std::uint64_t zaad) : s_(zaad) {}
    std::uint64_t volgende() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    std::size_t kies(std::size_t n) { return static_cast<std::size_t>(volgende() % n); }
    bool kans(double p) { return static_cast<double>(volgende() >> 11) * 0x1.0p-53 < p; }
    double getal(double van, double tot) {
        return van + (tot - van) * static_cast<double>(volgende() >> 11) * 0x1.0p-53;
    }
    // A value rounded to `stappen` per unit, as people type them (32.5, 0.95).
    double rond(double van, double tot, double stappen) {
        return static_cast<double>(static_cast<long long>(getal(van, tot) * stappen)) / stappen;
    }
    template <class T, std::size_t N> const T& uit(const std::array<T, N>& a) { return a[kies(N)]; }

private:
    std::uint64_t s_;
};

// A readable input; about one in ten has an extreme value (huge, zero or negative).
inline Json gevarieerdeInvoer(Toeval& t) {
    Invoer i;
    i.systeem = static_cast<Systeemtype>(t.kies(4));
    static constexpr std::array<double, 6> spanningen{230, 400, 400, 690, 24, 110};
    i.spanningV = t.uit(spanningen);
    i.stroomA = t.rond(1, 400, 10);
    if (t.kans(0.2)) i.vermogenW = t.rond(100, 200000, 1);
    i.cosPhi = t.kans(0.5) ? 0.95 : t.rond(0.6, 1, 100);
    i.lengteM = t.rond(1, 400, 2);
    i.legging = static_cast<Leggingswijze>(t.kies(10));
    i.geleider = static_cast<Geleidermateriaal>(t.kies(2));
    i.isolatie = static_cast<Isolatiemateriaal>(t.kies(3));
    i.omgevingstempC = t.rond(5, 60, 1);
    i.grondtempC = t.rond(5, 35, 1);
    i.lambdaGrond = t.rond(0.5, 3, 10);
    if (t.kans(0.3))
        i.bundel =
            BundelConfig{static_cast<int>(1 + t.kies(6)), static_cast<int>(1 + t.kies(4)), t.rond(0, 100, 1)};
    i.maxSpanningsvalPct = t.rond(1, 8, 2);
    i.kortsluitstroomA = t.kans(0.5) ? 0 : t.rond(500, 25000, 1);
    i.kortsluitduurMs = t.rond(10, 5000, 1);
    if (t.kans(0.5)) i.beveiligingType = static_cast<BeveiligingType>(t.kies(8));
    if (t.kans(0.5)) {
        static constexpr std::array<double, 8> waarden{6, 10, 16, 20, 25, 63, 125, 250};
        i.beveiligingWaarde = t.uit(waarden);
    }
    if (t.kans(0.2)) i.zonlichtToeslagK = t.rond(0, 20, 2);
    if (t.kans(0.3)) i.derdeHarmonischePct = t.rond(0, 60, 1);
    if (t.kans(0.15)) {
        static constexpr std::array<double, 9> maten{1.5, 2.5, 4, 10, 35, 95, 240, 7, 1000};
        i.forceerDoorsnedemm2 = t.uit(maten);
    }
    i.nParallel = static_cast<int>(1 + t.kies(4));
    i.aantalAders = static_cast<int>(1 + t.kies(5));
    i.geleidersPerKring = static_cast<int>(2 + t.kies(2));
    i.diepteM = t.rond(0.3, 2, 10);
    if (t.kans(0.2)) {
        std::vector<double> profiel(24);
        for (double& p : profiel)
            p = t.rond(0, 1, 100);
        i.cyclischProfiel = std::move(profiel);
        i.cyclischNKringen = static_cast<int>(1 + t.kies(6));
        i.cyclischAanliggend = t.kans(0.5);
        i.cyclischHartOpHartMm = t.rond(0, 300, 1);
    }
    if (t.kans(0.4)) {
        i.bronimpedantieActief = true;
        i.bron.transformatorHandmatig = t.kans(0.3);
        static constexpr std::array<double, 6> vermogens{100, 160, 250, 400, 630, 1000};
        i.bron.transformatorKva = t.uit(vermogens);
        i.bron.transformatorUccPct = t.kans(0.5) ? 4 : 6;
        i.bron.aardingsstelsel = static_cast<Aardingsstelsel>(t.kies(5));
        i.bron.skNetOneindig = t.kans(0.5);
        i.bron.skNetMva = t.rond(10, 500, 1);
        if (t.kans(0.3)) i.zUpstreamHandmatigMohm = t.rond(1, 200, 10);
    }
    if (t.kans(0.1)) {
        switch (t.kies(8)) {
        case 0: i.stroomA = 1e308; break;
        case 1:
            i.cosPhi = 0;
            i.vermogenW = 5000;
            break; // an infinite current
        case 2: i.lengteM = 1e300; break;
        case 3: i.spanningV = 0; break;
        case 4: i.stroomA = -5; break;
        case 5:
            i.kortsluitduurMs = 0;
            i.kortsluitstroomA = 1e6;
            break;
        case 6: i.omgevingstempC = 200; break;
        default: i.lengteM = 5e-324; break;
        }
    }
    Json j = i.toJson();
    // Records of older versions lack the source keys, which then take their defaults.
    if (!i.bronimpedantieActief && t.kans(0.1)) {
        for (const char* k :
             {"bronimpedantieActief", "transformatorHandmatig", "transformatorKva", "transformatorUccPct",
              "aardingsstelsel", "skNetOneindig", "skNetMva", "zUpstreamHandmatigMohm"})
            j.erase(k);
    }
    return j;
}

// An element that cannot be read as an input, each kind with its own message.
inline Json onleesbaarElement(Toeval& t) {
    Json j = gevarieerdeInvoer(t);
    switch (t.kies(20)) {
    case 0: j.erase("diepteM"); break;
    case 1: j["stroomA"] = nullptr; break;
    case 2: j["spanningV"] = "400"; break;
    case 3: j["cyclischAanliggend"] = 1; break;
    case 4: j["legging"] = "x9"; break;
    case 5: j["systeem"] = std::string(60, 'a') + "é"; break;
    case 6: j["nParallel"] = 3000000000ll; break;
    case 7: j["aantalAders"] = 2.5; break;
    case 8: j["bundel"] = 3; break;
    case 9: j["bundel"] = {{"nHorizontaal", 2}, {"hartOpHartMm", 0}}; break;
    case 10: j["cyclischProfiel"] = {0.5, "x"}; break;
    case 11: j["cyclischProfiel"] = "vol"; break;
    case 12: j["aardingsstelsel"] = "TN-S"; break;
    case 13: j["transformatorKva"] = true; break;
    case 14: j["beveiligingType"] = "mcbZ"; break;
    case 15: return 42;
    case 16: return "tekst";
    case 17: return nullptr;
    case 18: return Json::array({1, 2});
    default: j["geleidersPerKring"] = -3000000000ll; break;
    }
    return j;
}

namespace detail {

// JSON text of a value with the spellings a person or another program may use: numbers that are
// whole written without a decimal point or with an exponent, spaces and tabs between tokens, keys
// in another order or given twice (the later one counts), unknown keys holding escaped texts.
inline void schrijfVrij(const Json& j, Toeval& t, bool regelsToegestaan, std::string& uit) {
    auto ruimte = [&] {
        static constexpr std::array<std::string_view, 6> stukken{"", "", " ", "  ", "\t", "\r\n"};
        std::string_view s = t.uit(stukken);
        if (!regelsToegestaan && s == "\r\n") s = " ";
        uit += s;
    };
    if (j.is_number_float() && t.kans(0.3)) {
        const double w = j.get<double>();
        if (w >= 0 && w < 1e15 && w == static_cast<double>(static_cast<long long>(w))) {
            uit += std::to_string(static_cast<long long>(w)) + (t.kans(0.5) ? "" : "e0");
            return;
        }
    }
    if (j.is_object()) {
        uit += '{';
        std::vector<std::pair<std::string, const Json*>> leden;
        for (auto it = j.begin(); it != j.end(); ++it)
            leden.emplace_back(it.key(), &it.value());
        if (t.kans(0.2)) { // another order
            for (std::size_t i = leden.size(); i > 1; --i)
                std::swap(leden[i - 1], leden[t.kies(i)]);
        }
        static const Json onzin = "overschreven";
        static const Json naam = "Groep \"A\" \\ 3\u00b2 \u2713 \t tab, / slash";
        bool eerste = true;
        auto lid = [&](const std::string& sleutel, const Json& waarde) {
            if (!eerste) uit += ',';
            eerste = false;
            ruimte();
            uit += Json(sleutel).dump();
            ruimte();
            uit += ':';
            ruimte();
            schrijfVrij(waarde, t, regelsToegestaan, uit);
            ruimte();
        };
        if (!leden.empty() && t.kans(0.1)) lid(leden.front().first, onzin); // given twice
        for (const auto& [sleutel, waarde] : leden)
            lid(sleutel, *waarde);
        if (t.kans(0.1)) {
            lid("naam", naam);
            lid("extra", Json::parse(R"({"x": [1, 2.5e-3, null, true, "\u00e9\ud83d\ude00"], "y": {}})"));
        }
        uit += '}';
        return;
    }
    if (j.is_array()) {
        uit += '[';
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (i) uit += ',';
            ruimte();
            schrijfVrij(j[i], t, regelsToegestaan, uit);
        }
        ruimte();
        uit += ']';
        return;
    }
    uit += j.dump();
}

} // namespace detail

enum class CorpusVorm { array, ndjson };

// `n` inputs as one JSON array or as NDJSON lines. A fraction `onleesbaar` of them cannot be read as
// an input; with `vrij`, a third of them is written in the free spellings above, the rest compact
// (NDJSON) or indented (array).
inline std::string invoerCorpus(std::size_t n, std::uint64_t zaad, CorpusVorm vorm, double onleesbaar = 0,
                                bool vrij = false) {
    Toeval t(zaad);
    std::string uit;
    uit.reserve(n * 1100);
    if (vorm == CorpusVorm::array) uit += "[\n";
    for (std::size_t i = 0; i < n; ++i) {
        const Json j = t.kans(onleesbaar) ? onleesbaarElement(t) : gevarieerdeInvoer(t);
        if (vorm == CorpusVorm::array && i) uit += ",\n";
        if (vrij && t.kans(1.0 / 3))
            detail::schrijfVrij(j, t, vorm == CorpusVorm::array, uit);
        else
            uit += j.dump(vorm == CorpusVorm::array ? 1 : -1);
        if (vorm == CorpusVorm::ndjson) uit += '\n';
    }
    if (vorm == CorpusVorm::array) uit += "\n]\n";
    return uit;
}

// Inputs as a cable schedule (CSV, CRLF line ends): with `alles` a column for every key of the input
// (a bundle in its columns "bundel.<key>"); otherwise only the columns where some input differs from
// the default, with the cells that equal the default left empty. Numbers as JSON writes them, a
// profile's numbers separated by semicolons, absent values as empty cells.
inline std::string alsKabelstaat(const std::vector<Json>& invoeren, bool alles) {
    const Json standaard = Invoer{}.toJson();
    const Json bundel = BundelConfig{}.toJson();
    std::vector<std::string> kolommen;
    for (const auto& [sleutel, _] : standaard.items()) {
        if (sleutel == "bundel") {
            for (const auto& [deel, __] : bundel.items())
                kolommen.push_back("bundel." + deel);
        } else {
            kolommen.push_back(sleutel);
        }
    }
    auto waarde = [](const Json& j, const std::string& kolom) -> Json {
        if (kolom.starts_with("bundel.")) {
            const auto b = j.find("bundel");
            return b != j.end() && b->is_object() ? b->value(kolom.substr(7), Json(nullptr)) : Json(nullptr);
        }
        return j.value(kolom, Json(nullptr));
    };
    auto cel = [](const Json& w) -> std::string {
        std::string t;
        if (w.is_string()) {
            t = w.get<std::string>();
        } else if (w.is_array()) {
            for (const Json& e : w)
                t += (t.empty() ? "" : ";") + e.dump();
        } else if (!w.is_null()) {
            t = w.dump();
        }
        if (t.find_first_of(",\"\r\n") == std::string::npos) return t;
        std::string geciteerd = "\"";
        for (const char c : t)
            geciteerd += c == '"' ? std::string("\"\"") : std::string(1, c);
        return geciteerd + "\"";
    };
    if (!alles) {
        std::erase_if(kolommen, [&](const std::string& k) {
            return std::none_of(invoeren.begin(), invoeren.end(),
                                [&](const Json& j) { return waarde(j, k) != waarde(standaard, k); });
        });
    }
    std::string uit;
    for (std::size_t k = 0; k < kolommen.size(); ++k)
        uit += (k ? "," : "") + kolommen[k];
    uit += "\r\n";
    for (const Json& j : invoeren) {
        for (std::size_t k = 0; k < kolommen.size(); ++k) {
            const Json w = waarde(j, kolommen[k]);
            if (k) uit += ',';
            if (alles || w != waarde(standaard, kolommen[k])) uit += cel(w);
        }
        uit += "\r\n";
    }
    return uit;
}

} // namespace veltrano::bench
