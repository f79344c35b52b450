#include "calc_command.h"

#include "berekening/ontwerper.h"
#include "gedeeld.h"
#include "klok.h"
#include "l10n/app_localizations.h"
#include "models/invoer.h"
#include "resultaat_json.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <map>
#include <sstream>
#include <variant>
#include <vector>

namespace veltrano::cli {

namespace {

constexpr const char* kVoettekst = R"(Input:
  One calculation input as a JSON object (the stored form of a calculation), or a JSON array of them.
  A complete input to start from is examples/standaard-invoer.json in the source tree (the default
  circuit); every key in it is needed, unknown keys are ignored.

Output:
  json     one result object for an object, an array of result objects for an array; the 49 result
           fields keyed by name, null for a missing value or a number that is not finite.
  ndjson   one result object per line, in input order.
  report   the calculation report; for an array the reports one after the other, each followed by a
           line holding only a form feed.
  An array element that cannot be read as an input gives {"error": "<reason>"} in its place (json and
  ndjson) or the line "error: <reason>" followed by the form feed line (report); the other elements
  are still calculated.
  A --catalog element that cannot be read as a cable is skipped with a note on stderr.

Exit status:
  0  every input was read, whatever the verdicts
  1  some array elements could not be read
  2  bad command line, a file that cannot be opened or read, text that is not JSON (or nested deeper
     than 512 levels, or with a number too large for a double), a single object or a catalog that
     cannot be used; a one-line message on stderr naming the file and nothing on stdout
  4  the output could not be written (a full disk, an I/O error); a one-line message on stderr

Examples:
  veltrano-cli calc circuit.json
  veltrano-cli calc --format report --lang en --at 2025-03-08T14:05 circuit.json
  cat circuits.json | veltrano-cli calc --format ndjson --catalog my-cables.json
)";

// An input element as read: the input, or the reason why it could not be read.
using Gelezen = std::variant<Invoer, std::string>;

// The outcome of one input element: its input and result, or the reason why it could not be read.
struct Berekend {
    Invoer invoer;
    Resultaten resultaten;
};
using Uitkomst = std::variant<Berekend, std::string>;

Gelezen leesElement(const Json& element) {
    try {
        return Invoer::fromJson(element);
    } catch (const JsonLeesFout& e) {
        return std::string(e.what());
    }
}

Uitkomst bereken(const Gelezen& g, const KabelCatalogus& catalogus) {
    if (const auto* reden = std::get_if<std::string>(&g)) return *reden;
    const Invoer& invoer = std::get<Invoer>(g);
    return Berekend{invoer, KabelOntwerper(invoer, catalogus).bereken()};
}

Json alsJson(const Uitkomst& u) {
    if (const auto* b = std::get_if<Berekend>(&u)) return resultaatNaarJson(b->resultaten);
    Json fout = Json::object();
    fout["error"] = std::get<std::string>(u);
    return fout;
}

std::string dump(const Json& j, int inspringing) {
    return j.dump(inspringing, ' ', false, Json::error_handler_t::replace);
}

} // namespace

CLI::App& voegCalcToe(CLI::App& app, CalcOpties& opties) {
    CLI::App* calc = app.add_subcommand("calc", "Size or check the cable of one or more circuits.");
    calc->footer(kVoettekst);

    static const std::map<std::string, UitvoerFormaat> formaten{{"json", UitvoerFormaat::json},
                                                                {"ndjson", UitvoerFormaat::ndjson},
                                                                {"report", UitvoerFormaat::rapport}};
    calc->add_option_function<std::string>(
            "--format", [&opties](const std::string& w) { opties.formaat = formaten.at(w); },
            "Output format: json (default), ndjson or report. Example: --format report")
        ->check(CLI::IsMember({"json", "ndjson", "report"}))
        ->type_name("FORMAT");
    calc->add_option(
            "--lang", opties.taal,
            "Language of the report's titles and status words: nl (default) or en. Example: --lang en")
        ->check(CLI::IsMember({"nl", "en"}))
        ->type_name("LANG");
    calc->add_option_function<std::string>(
            "--at", [&opties](const std::string& w) { opties.moment = leesMoment(w); },
            "Local date and time printed in the report's date line (default: now). Example: --at "
            "2025-03-08T14:05")
        ->check(CLI::Validator(
            [](std::string& w) -> std::string {
                return leesMoment(w) ? std::string()
                                     : "expected an existing date and time as YYYY-MM-DDTHH:MM, got " + w;
            },
            ""))
        ->type_name("YYYY-MM-DDTHH:MM");
    calc->add_option(
            "--catalog", opties.catalogusBestand,
            "JSON array of custom cables (stored cable objects) that join the catalogue; an unreadable "
            "element is skipped, a later cable with the same key replaces an earlier one. "
            "Example: --catalog my-cables.json")
        ->check(CLI::Validator(
            [](std::string& w) -> std::string {
                return w.empty() ? "expected a file name, got nothing" : "";
            },
            ""))
        ->type_name("FILE");
    calc->add_option(
            "FILE", opties.invoerBestand,
            "Input file; standard input when absent or \"-\". Example: veltrano-cli calc circuit.json")
        ->type_name("");
    return *calc;
}

int voerCalcUit(const CalcOpties& opties, CliStromen stromen) {
    try {
        const bool vanInvoer = opties.invoerBestand.empty() || opties.invoerBestand == "-";
        const Json invoer = leesJson(leesBestandOfInvoer(opties.invoerBestand, stromen.in),
                                     vanInvoer ? "standard input" : opties.invoerBestand);
        if (!invoer.is_object() && !invoer.is_array()) {
            throw GebruiksFout("the input must be a JSON object or an array of objects");
        }
        const bool lijst = invoer.is_array();
        std::vector<Gelezen> gelezen;
        if (lijst) {
            for (const Json& element : invoer)
                gelezen.push_back(leesElement(element));
        } else {
            gelezen.push_back(leesElement(invoer));
            if (const auto* reden = std::get_if<std::string>(&gelezen.front())) {
                throw GebruiksFout("the input cannot be read: " + *reden);
            }
        }

        std::optional<EigenCatalogus> eigen;
        if (!opties.catalogusBestand.empty()) {
            const Json kabels = leesJson(leesBestand(opties.catalogusBestand), opties.catalogusBestand);
            if (!kabels.is_array())
                throw GebruiksFout(opties.catalogusBestand + " is not a JSON array of cables");
            eigen = metEigenKabels(kabels);
        }
        const KabelCatalogus& catalogus = eigen ? eigen->catalogus : standaardCatalogus();

        std::vector<Uitkomst> uitkomsten;
        for (const Gelezen& g : gelezen)
            uitkomsten.push_back(bereken(g, catalogus));

        std::ostringstream uit;
        switch (opties.formaat) {
        case UitvoerFormaat::json: {
            if (lijst) {
                Json a = Json::array();
                for (const auto& u : uitkomsten)
                    a.push_back(alsJson(u));
                uit << dump(a, 2) << '\n';
            } else {
                uit << dump(alsJson(uitkomsten.front()), 2) << '\n';
            }
            break;
        }
        case UitvoerFormaat::ndjson:
            for (const auto& u : uitkomsten)
                uit << dump(alsJson(u), -1) << '\n';
            break;
        case UitvoerFormaat::rapport: {
            const AppLocalizations teksten(opties.taal);
            const LokaleTijd moment = opties.moment ? *opties.moment : systeemTijd().lokaal;
            for (const auto& u : uitkomsten) {
                if (const auto* b = std::get_if<Berekend>(&u)) {
                    uit << berekeningRapportTekst(b->invoer, b->resultaten, teksten, moment);
                } else {
                    uit << "error: " << std::get<std::string>(u) << '\n';
                }
                if (lijst) uit << "\f\n";
            }
            break;
        }
        }

        const bool alleGelezen = std::all_of(uitkomsten.begin(), uitkomsten.end(), [](const Uitkomst& u) {
            return std::holds_alternative<Berekend>(u);
        });
        const int status = schrijfUitvoer(stromen, uit.str(), alleGelezen ? kStatusGoed : kStatusElementFout);
        if (eigen) {
            for (const auto& [positie, reden] : eigen->overgeslagen) {
                meldFout(stromen.fout,
                         "note: catalog element " + std::to_string(positie) + " skipped: " + reden);
            }
        }
        return status;
    } catch (const GebruiksFout& e) {
        meldFout(stromen.fout, e.what());
        return kStatusGebruiksfout;
    }
}

} // namespace veltrano::cli
