#include "gedeeld.h"

#include "data/catalogus.h"
#include "util/json_tekst.h"
#include "util/veilige_tekst.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <memory>

namespace veltrano::cli {

void meldFout(std::ostream& fout, std::string_view melding) {
    // One line, whatever names of the input it holds, and nothing that steers the terminal.
    fout << "veltrano-cli: " << veiligeTekst(melding) << '\n' << std::flush;
}

namespace {

// Everything left in the stream; the stream's error (with its errno) names `naam`.
std::string leesStroom(std::FILE* f, const std::string& naam) {
    std::string tekst;
    char blok[65536];
    std::size_t n;
    while ((n = std::fread(blok, 1, sizeof blok, f)) > 0)
        tekst.append(blok, n);
    if (std::ferror(f)) throw GebruiksFout("cannot read " + naam + ": " + std::strerror(errno));
    return tekst;
}

} // namespace

std::string leesBestandOfInvoer(const std::string& bestand, std::istream& in) {
    if (!bestand.empty() && bestand != "-") return leesBestand(bestand);
    // The process's own standard input is read as a file, so that its read errors have a reason
    // (standard input redirected from a folder).
    if (&in == &std::cin) return leesStroom(stdin, "standard input");
    try {
        std::string tekst{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) throw GebruiksFout("cannot read standard input");
        return tekst;
    } catch (const std::ios_base::failure& e) {
        throw GebruiksFout(std::string("cannot read standard input: ") + e.what());
    }
}

std::string leesBestand(const std::string& bestand) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(bestand.c_str(), "rb"), &std::fclose);
    if (!f) throw GebruiksFout("cannot open " + bestand + ": " + std::strerror(errno));
    return leesStroom(f.get(), bestand);
}

int schrijfUitvoer(CliStromen stromen, std::string_view tekst, int status) {
    errno = 0;
    stromen.uit.write(tekst.data(), static_cast<std::streamsize>(tekst.size()));
    stromen.uit.flush();
    if (stromen.uit) return status;
    const int fout = errno;
    meldFout(stromen.fout, fout != 0 ? std::string("cannot write the output: ") + std::strerror(fout)
                                     : std::string("cannot write the output"));
    return kStatusSchrijffout;
}

Json leesJson(const std::string& tekst, std::string_view bron) {
    try {
        return json::leesTekst(tekst);
    } catch (const JsonTekstFout& e) {
        if (e.soort() == JsonTekstFout::Soort::geenJson)
            throw GebruiksFout(std::string(bron) + " is not JSON: " + e.what());
        throw GebruiksFout(std::string(bron) + " cannot be read: " + e.what());
    }
}

std::optional<LokaleTijd> leesMoment(std::string_view t) {
    if (t.size() != 16) return std::nullopt;
    return leesIsoTekst(t);
}

EigenCatalogus metEigenKabels(const Json& kabels) {
    if (!kabels.is_array()) throw GebruiksFout("the catalog must be a JSON array of cables");
    GelezenKabels gelezen = leesEigenKabels(kabels);
    EigenCatalogus uit{standaardCatalogus(), std::move(gelezen.overgeslagen)};
    for (KabelSpec& kabel : gelezen.kabels) {
        const CatalogusSleutel sleutel = catalogusSleutel(kabel);
        uit.catalogus.zet(sleutel, std::move(kabel));
    }
    return uit;
}

void voegCatalogusOptieToe(CLI::App& app, std::string& bestand) {
    app.add_option("--catalog", bestand,
                   "JSON array of custom cables (stored cable objects) that join the catalogue; an unreadable "
                   "element is skipped, a later cable with the same key replaces an earlier one. "
                   "Example: --catalog my-cables.json")
        ->check(CLI::Validator(
            [](std::string& w) -> std::string { return w.empty() ? "expected a file name, got nothing" : ""; }, ""))
        ->type_name("FILE");
}

std::optional<EigenCatalogus> leesEigenCatalogus(const std::string& bestand) {
    if (bestand.empty()) return std::nullopt;
    const Json kabels = leesJson(leesBestand(bestand), bestand);
    if (!kabels.is_array()) throw GebruiksFout(bestand + " is not a JSON array of cables");
    return metEigenKabels(kabels);
}

void meldOvergeslagen(std::ostream& fout, const std::optional<EigenCatalogus>& eigen) {
    if (!eigen) return;
    for (const auto& [positie, reden] : eigen->overgeslagen)
        meldFout(fout, "note: catalog element " + std::to_string(positie) + " skipped: " + reden);
}

} // namespace veltrano::cli
