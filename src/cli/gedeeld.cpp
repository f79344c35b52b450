#include "gedeeld.h"

#include "data/catalogus.h"

#include <algorithm>
#include <cerrno>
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

std::optional<LokaleTijd> leesMoment(std::string_view t) {
    if (t.size() != 16) return std::nullopt;
    return leesIsoTekst(t);
}

EigenCatalogus metEigenKabels(const Json& kabels) {
    if (!kabels.is_array()) throw GebruiksFout("the catalog must be a JSON array of cables");
    EigenCatalogus uit{standaardCatalogus(), {}};
    for (std::size_t i = 0; i < kabels.size(); ++i) {
        try {
            KabelSpec kabel = KabelSpec::fromJson(kabels[i]);
            const CatalogusSleutel sleutel = catalogusSleutel(kabel);
            uit.catalogus.zet(sleutel, std::move(kabel));
        } catch (const JsonLeesFout& e) {
            uit.overgeslagen.emplace_back(i, e.what());
        }
    }
    return uit;
}

} // namespace veltrano::cli
