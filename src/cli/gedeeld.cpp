#include "gedeeld.h"

#include "data/catalogus.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

namespace veltrano::cli {

void meldFout(std::ostream& fout, std::string_view melding) {
    std::string regel(melding);
    std::replace(regel.begin(), regel.end(), '\n', ' ');
    std::replace(regel.begin(), regel.end(), '\r', ' ');
    fout << "veltrano-cli: " << regel << '\n' << std::flush;
}

std::string leesBestandOfInvoer(const std::string& bestand, std::istream& in) {
    if (!bestand.empty() && bestand != "-") return leesBestand(bestand);
    std::string tekst{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw GebruiksFout("cannot read standard input");
    return tekst;
}

std::string leesBestand(const std::string& bestand) {
    std::ifstream f(bestand, std::ios::binary);
    if (!f) throw GebruiksFout("cannot open " + bestand + ": " + std::strerror(errno));
    std::string tekst{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (f.bad()) throw GebruiksFout("cannot read " + bestand);
    return tekst;
}

Json leesJson(const std::string& tekst, std::string_view bron) {
    try {
        return Json::parse(tekst);
    } catch (const Json::parse_error& e) {
        // Drop nlohmann's "[json.exception.parse_error.101] " prefix; the rest says where and why.
        std::string reden = e.what();
        if (auto p = reden.find("] "); p != std::string::npos) reden.erase(0, p + 2);
        throw GebruiksFout(std::string(bron) + " is not JSON: " + reden);
    }
}

std::optional<LokaalMoment> leesMoment(std::string_view t) {
    // Fixed positions: YYYY-MM-DDTHH:MM
    if (t.size() != 16 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':') return std::nullopt;
    auto deel = [&](std::size_t begin, std::size_t lengte) -> std::optional<int> {
        int waarde = 0;
        for (std::size_t i = begin; i < begin + lengte; ++i) {
            if (t[i] < '0' || t[i] > '9') return std::nullopt;
            waarde = waarde * 10 + (t[i] - '0');
        }
        return waarde;
    };
    auto jaar = deel(0, 4), maand = deel(5, 2), dag = deel(8, 2), uur = deel(11, 2), minuut = deel(14, 2);
    if (!jaar || !maand || !dag || !uur || !minuut) return std::nullopt;
    using namespace std::chrono;
    const year_month_day datum{year{*jaar}, month{static_cast<unsigned>(*maand)},
                               day{static_cast<unsigned>(*dag)}};
    if (!datum.ok() || *uur > 23 || *minuut > 59) return std::nullopt;
    return LokaalMoment{*jaar, *maand, *dag, *uur, *minuut};
}

CatalogusUitbreiding::CatalogusUitbreiding(const Json& kabels) {
    if (!kabels.is_array()) throw GebruiksFout("the catalog must be a JSON array of cables");
    KabelCatalogus& catalogus = kabelCatalogus();
    for (std::size_t i = 0; i < kabels.size(); ++i) {
        KabelSpec kabel;
        try {
            kabel = KabelSpec::fromJson(kabels[i]);
        } catch (const JsonLeesFout& e) {
            overgeslagen_.emplace_back(i, e.what());
            continue;
        }
        const CatalogusSleutel sleutel = catalogusSleutel(kabel);
        const bool alGezien =
            std::any_of(vorige_.begin(), vorige_.end(), [&](const auto& v) { return v.first == sleutel; });
        if (!alGezien) {
            const KabelSpec* bestaand = catalogus.zoek(sleutel);
            vorige_.emplace_back(sleutel, bestaand ? std::optional<KabelSpec>(*bestaand) : std::nullopt);
        }
        catalogus.zet(sleutel, std::move(kabel));
    }
}

CatalogusUitbreiding::~CatalogusUitbreiding() {
    KabelCatalogus& catalogus = kabelCatalogus();
    for (auto it = vorige_.rbegin(); it != vorige_.rend(); ++it) {
        if (it->second) {
            catalogus.zet(it->first, *it->second);
        } else {
            catalogus.verwijder(it->first);
        }
    }
}

} // namespace veltrano::cli
