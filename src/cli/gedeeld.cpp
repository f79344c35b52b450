/*
 * Reads input files and standard input, writes command output with a status, turns JSON parse
 * errors into GebruiksFout, and builds the catalogue with a user's custom cables.
 * leesEigenCatalogus reads the --catalog file. When the file holds bytes that are not UTF-8, it
 * parses the file element by element. It then hands the array to metEigenKabels, which cuts long
 * names and lets leesEigenKabels skip elements it cannot read. meldOvergeslagen reports those
 * skips and cuts as notes on the error stream.
 */
#include "gedeeld.h"

#include "codering.h"
#include "data/catalogus.h"
#include "invoer_lezer.h"
#include "util/json_tekst.h"
#include "util/naam_lengte.h"
#include "util/tekst_codering.h"
#include "util/veilige_tekst.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>

namespace veltrano::cli {

void meldFout(std::ostream& fout, std::string_view melding) {
    // One line, whatever names of the input it holds, and nothing that steers the terminal.
    fout << "veltrano-cli: " << veiligeTekst(melding) << '\n' << std::flush;
}

std::string leesBestandOfInvoer(const std::string& bestand, std::istream& in, Codering codering) {
    InvoerLezer lezer(bestand, in);
    lezer.codering(codering);
    return lezer.restJson();
}

std::string leesBestand(const std::string& bestand) {
    std::istringstream niets;
    // An empty name or "-" gets "./" in front, so InvoerLezer treats it as a path and does not
    // read standard input; the empty stream stays unread.
    InvoerLezer lezer(bestand.empty() || bestand == "-" ? "./" + bestand : bestand, niets);
    return lezer.restJson();
}

int schrijfUitvoer(CliStromen stromen, std::string_view tekst, int status) {
    // errno is cleared first so that a value left from an earlier call is not given as the reason.
    // When errno stays 0, the message carries no reason.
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
    // Any text longer or shorter than "YYYY-MM-DDTHH:MM", such as one with seconds, is refused by
    // its length before leesIsoTekst checks the date and time.
    if (t.size() != 16) return std::nullopt;
    return leesIsoTekst(t);
}

EigenCatalogus metEigenKabels(Json kabels) {
    if (!kabels.is_array()) throw GebruiksFout("the catalog must be a JSON array of cables");
    std::vector<std::size_t> gekort;
    for (std::size_t i = 0; i < kabels.size(); ++i) {
        Json& kabel = kabels[i];
        // Elements that are not objects are left for leesEigenKabels to judge.
        if (!kabel.is_object()) continue;
        const auto naam = kabel.find("naam");
        // The name is cut in the array itself, before the cables are read, so the kept cable
        // carries the cut name; its position is noted for meldOvergeslagen.
        if (naam != kabel.end() && naam->is_string() && kortNaamIn(naam->get_ref<std::string&>()))
            gekort.push_back(i);
    }
    GelezenKabels gelezen = leesEigenKabels(kabels);
    // The built-in catalogue comes first. A custom cable with the key of a built-in one, or of an
    // earlier custom cable, replaces it through zet.
    EigenCatalogus uit{standaardCatalogus(), std::move(gelezen.overgeslagen), std::move(gekort)};
    for (KabelSpec& kabel : gelezen.kabels) {
        const CatalogusSleutel sleutel = catalogusSleutel(kabel);
        uit.catalogus.zet(sleutel, std::move(kabel));
    }
    return uit;
}

void voegCatalogusOptieToe(CLI::App& app, std::string& bestand) {
    app.add_option(
           "--catalog", bestand,
           "JSON array of custom cables (stored cable objects) that join the catalogue; an unreadable "
           "element is skipped, a later cable with the same key replaces an earlier one. "
           "Example: --catalog my-cables.json")
        ->check(CLI::Validator(
            [](std::string& w) -> std::string {
                // CLI11 takes an empty string as passing, so only --catalog "" is refused, with
                // this message.
                return w.empty() ? "expected a file name, got nothing" : "";
            },
            ""))
        ->type_name("FILE");
}

std::optional<EigenCatalogus> leesEigenCatalogus(const std::string& bestand) {
    if (bestand.empty()) return std::nullopt;
    const std::string tekst = leesBestand(bestand);
    // With no bad byte the whole text is parsed at once. A non-array is refused here too, so that
    // the message names the file.
    if (ongeldigeUtf8(tekst) == std::string::npos) {
        Json kabels = leesJson(tekst, bestand);
        if (!kabels.is_array()) throw GebruiksFout(bestand + " is not a JSON array of cables");
        return metEigenKabels(std::move(kabels));
    }
    // An element with text that is not UTF-8 is skipped like any other that is not a cable.
    Json kabels = Json::array();
    std::vector<OvergeslagenKabel> nietUtf8;
    for (auto& e : leesArrayMetOngeldigeUtf8(tekst, bestand, false)) {
        if (auto* kabel = std::get_if<Json>(&e)) {
            kabels.push_back(std::move(*kabel));
        } else {
            // The position is taken before the null is pushed, so it is this element's index. The
            // null keeps every later element at the same index as in the file.
            nietUtf8.push_back({kabels.size(), std::move(std::get<std::string>(e))});
            kabels.push_back(nullptr);
        }
    }
    EigenCatalogus uit = metEigenKabels(std::move(kabels));
    // When leesEigenKabels skipped an element at a position that was refused for its bytes, the
    // reason given is the one about UTF-8.
    for (OvergeslagenKabel& o : uit.overgeslagen) {
        for (const OvergeslagenKabel& n : nietUtf8)
            if (n.positie == o.positie) o.reden = n.reden;
    }
    return uit;
}

void meldNaamGekort(std::ostream& fout, std::string_view wat) {
    meldFout(fout, "note: " + std::string(wat) + ": the name is longer than " +
                       std::to_string(kMaxNaamTekens) + " characters; its first " +
                       std::to_string(kMaxNaamTekens) + " are kept");
}

void meldOvergeslagen(std::ostream& fout, const std::optional<EigenCatalogus>& eigen) {
    if (!eigen) return;
    for (const auto& [positie, reden] : eigen->overgeslagen)
        meldFout(fout, "note: catalog element " + std::to_string(positie) + " skipped: " + reden);
    for (const std::size_t positie : eigen->gekort)
        meldNaamGekort(fout, "catalog element " + std::to_string(positie));
}

} // namespace veltrano::cli
