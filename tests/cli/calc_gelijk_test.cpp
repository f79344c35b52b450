// calc reads arrays element by element with the fast reader, reads NDJSON as a stream and writes its
// text straight. Here its output is held against calc as it was built before: one Json document of
// the whole input, one Json value per result, dumped. Same bytes on stdout and stderr, same status,
// for a table of inputs in every format.

#include "berekening/ontwerper.h"
#include "berekening/rapport.h"
#include "cli_test_hulp.h"
#include "data/catalogus.h"
#include "gedeeld.h"
#include "invoer_corpus.h"
#include "l10n/app_localizations.h"
#include "models/invoer.h"
#include "resultaat_json.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

using namespace veltrano;
using namespace veltrano::cli::test;

namespace {

const LokaleTijd kMoment = std::chrono::local_days{std::chrono::year{2025} / 3 / 8} + std::chrono::hours{14} +
                           std::chrono::minutes{5};

struct Opties {
    std::string formaat = "json";
    std::string taal = "nl";
    std::string catalogus; // a file, or none
};

std::vector<std::string> argumenten(const Opties& o) {
    std::vector<std::string> a{"calc", "--format", o.formaat, "--lang", o.taal, "--at", "2025-03-08T14:05"};
    if (!o.catalogus.empty()) {
        a.push_back("--catalog");
        a.push_back(o.catalogus);
    }
    return a;
}

// calc as it was: the whole input as one document, every result as a Json value, dumped.
Uitvoer referentie(const Opties& o, const std::string& tekst) {
    using Uitkomst = std::variant<std::pair<Invoer, Resultaten>, std::string>;
    Uitvoer u;
    std::ostringstream uit, fout;
    try {
        Json invoer = cli::leesJson(tekst, "standard input"); // the refusals and their messages
        invoer = Json::parse(tekst);                          // the values, by nlohmann alone
        if (!invoer.is_object() && !invoer.is_array())
            throw cli::GebruiksFout("the input must be a JSON object or an array of objects");
        const bool lijst = invoer.is_array();
        std::vector<Json> elementen;
        if (lijst) {
            elementen.assign(invoer.begin(), invoer.end());
        } else {
            elementen.push_back(invoer);
        }
        std::vector<std::variant<Invoer, std::string>> gelezen;
        for (const Json& e : elementen) {
            try {
                gelezen.emplace_back(Invoer::fromJson(e));
            } catch (const JsonLeesFout& f) {
                gelezen.emplace_back(std::string(f.what()));
            }
        }
        if (!lijst && std::holds_alternative<std::string>(gelezen.front()))
            throw cli::GebruiksFout("the input cannot be read: " + std::get<std::string>(gelezen.front()));
        std::optional<cli::EigenCatalogus> eigen;
        if (!o.catalogus.empty()) {
            const Json kabels = cli::leesJson(cli::leesBestand(o.catalogus), o.catalogus);
            if (!kabels.is_array()) throw cli::GebruiksFout(o.catalogus + " is not a JSON array of cables");
            eigen = cli::metEigenKabels(kabels);
        }
        const KabelCatalogus& catalogus = eigen ? eigen->catalogus : standaardCatalogus();
        std::vector<Uitkomst> uitkomsten;
        for (const auto& g : gelezen) {
            if (const auto* i = std::get_if<Invoer>(&g)) {
                uitkomsten.emplace_back(std::pair{*i, KabelOntwerper(*i, catalogus).bereken()});
            } else {
                uitkomsten.emplace_back(std::get<std::string>(g));
            }
        }
        auto alsJson = [](const Uitkomst& k) {
            if (const auto* b = std::get_if<0>(&k)) return cli::resultaatNaarJson(b->second);
            return Json{{"error", std::get<std::string>(k)}};
        };
        auto dump = [](const Json& j, int inspringing) {
            return j.dump(inspringing, ' ', false, Json::error_handler_t::replace);
        };
        if (o.formaat == "json") {
            if (lijst) {
                Json a = Json::array();
                for (const auto& k : uitkomsten)
                    a.push_back(alsJson(k));
                uit << dump(a, 2) << '\n';
            } else {
                uit << dump(alsJson(uitkomsten.front()), 2) << '\n';
            }
        } else if (o.formaat == "ndjson") {
            for (const auto& k : uitkomsten)
                uit << dump(alsJson(k), -1) << '\n';
        } else {
            const AppLocalizations teksten(o.taal);
            for (const auto& k : uitkomsten) {
                if (const auto* b = std::get_if<0>(&k)) {
                    uit << berekeningRapportTekst(b->first, b->second, teksten, kMoment);
                } else {
                    uit << "error: " << std::get<std::string>(k) << '\n';
                }
                if (lijst) uit << "\f\n";
            }
        }
        u.status = std::all_of(uitkomsten.begin(), uitkomsten.end(),
                               [](const Uitkomst& k) { return k.index() == 0; })
                       ? 0
                       : 1;
        if (eigen) {
            for (const auto& [positie, reden] : eigen->overgeslagen)
                cli::meldFout(fout,
                              "note: catalog element " + std::to_string(positie) + " skipped: " + reden);
        }
    } catch (const cli::GebruiksFout& e) {
        cli::meldFout(fout, e.what());
        u.status = 2;
        u.uit = "";
        u.fout = fout.str();
        return u;
    }
    u.uit = uit.str();
    u.fout = fout.str();
    return u;
}

void verwachtGelijk(const Uitvoer& nieuw, const Uitvoer& oud) {
    EXPECT_EQ(nieuw.status, oud.status);
    EXPECT_EQ(nieuw.fout, oud.fout);
    // The first difference, rather than two texts of megabytes.
    const auto [a, b] = std::mismatch(nieuw.uit.begin(), nieuw.uit.end(), oud.uit.begin(), oud.uit.end());
    if (a != nieuw.uit.end() || b != oud.uit.end()) {
        const auto plek = static_cast<std::size_t>(a - nieuw.uit.begin());
        const std::size_t van = plek > 200 ? plek - 200 : 0;
        ADD_FAILURE() << "stdout differs at byte " << plek << " of " << nieuw.uit.size() << " / "
                      << oud.uit.size() << "\nnew: " << nieuw.uit.substr(van, 400)
                      << "\nold: " << oud.uit.substr(van, 400);
    }
}

// The non-blank lines of NDJSON as the one array they stand for.
std::string alsArray(const std::string& ndjson) {
    std::string a = "[";
    for (const auto& r : regels(ndjson)) {
        if (r.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (a.size() > 1) a += ",\n";
        a += r;
    }
    return a + "]";
}

std::vector<Opties> elkeOptie(const std::string& catalogus) {
    std::vector<Opties> uit;
    for (const char* formaat : {"json", "ndjson", "report"})
        for (const char* taal : {"nl", "en"})
            for (const std::string& c : {std::string(), catalogus}) {
                if (std::string(formaat) != "report" && std::string(taal) == "en")
                    continue; // no texts to translate
                uit.push_back({formaat, taal, c});
            }
    return uit;
}

// EPR cables (the built-in catalogue has none), a cable that replaces a built-in one, and elements
// that are skipped.
std::string catalogusTekst() {
    Json kabels = Json::array();
    for (double d : {1.5, 2.5, 4.0, 6.0, 10.0, 16.0, 25.0, 35.0, 50.0, 95.0, 240.0})
        for (int aders = 1; aders <= 5; ++aders) {
            KabelSpec k;
            k.naam = "EPR " + std::to_string(d) + " mm\u00b2 \"eigen\"";
            k.doorsnedemm2 = d;
            k.aantalAders = aders;
            k.isolatie = Isolatiemateriaal::epr;
            k.buitendiameter = 10 + d / 10;
            k.rAcPerKm20C = 18.1 / d;
            k.xAcPerKm = 0.08;
            k.izC = 10 + d * 3;
            k.izE = k.izC * 1.25;
            kabels.push_back(k.toJson());
        }
    KabelSpec eigen = *standaardCatalogus().zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 4, 5});
    eigen.naam = "eigen 4 mm\u00b2 PVC";
    eigen.izC = 99;
    kabels.push_back(eigen.toJson());
    kabels.push_back(42);
    kabels.push_back({{"naam", "zonder maten"}});
    return kabels.dump();
}

TEST(CalcGelijk, ArraysInEveryFormatAsBefore) {
    TijdelijkBestand catalogus(catalogusTekst());
    struct Geval {
        const char* naam;
        std::string tekst;
    };
    Json nietEindig = Json::array();
    for (const Invoer& i :
         {Invoer{}.copyWith({.vermogenW = 10000, .cosPhi = 0}), Invoer{}.copyWith({.stroomA = 1e308}),
          Invoer{}.copyWith({.lengteM = 1e300}), Invoer{}.copyWith({.spanningV = 0})})
        nietEindig.push_back(i.toJson());
    const Geval gevallen[] = {
        {"gevarieerd, vrij gespeld, deels onleesbaar",
         bench::invoerCorpus(300, 21, bench::CorpusVorm::array, 0.15, true)},
        {"ingesprongen", bench::invoerCorpus(60, 22, bench::CorpusVorm::array)},
        {"niet eindige uitkomsten", nietEindig.dump(2)},
        {"alleen onleesbare", Json::array({42, "x", nullptr, Json::array(), Json::object()}).dump()},
        {"leeg", "[]"},
        {"leeg met ruimte", " \n[ \t]\n\n"},
        {"met byte order mark", "\xEF\xBB\xBF[" + Invoer{}.toJson().dump() + "]"},
        {"onderloop", "[" +
                          [] {
                              std::string t = Invoer{}.toJson().dump();
                              return t.replace(t.find("\"lengteM\":25.0"), 14, "\"lengteM\":1e-400");
                          }() +
                          "]"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        for (const Opties& o : elkeOptie(catalogus.pad())) {
            SCOPED_TRACE(o.formaat + " " + o.taal + (o.catalogus.empty() ? "" : " catalog"));
            verwachtGelijk(draai(argumenten(o), g.tekst), referentie(o, g.tekst));
        }
    }
    // From a file too (read whole, not through a stream).
    TijdelijkBestand bestand(gevallen[0].tekst);
    auto a = argumenten(Opties{"ndjson"});
    a.push_back(bestand.pad());
    verwachtGelijk(draai(a), referentie(Opties{"ndjson"}, gevallen[0].tekst));
}

TEST(CalcGelijk, SingleObjectsAndRefusedDocumentsAsBefore) {
    bench::Toeval t(8);
    std::vector<std::string> teksten;
    for (int i = 0; i < 12; ++i)
        teksten.push_back(bench::gevarieerdeInvoer(t).dump(i % 2 ? 2 : -1));
    for (int i = 0; i < 12; ++i)
        teksten.push_back(bench::onleesbaarElement(t).dump());
    for (int i = 0; i < 6; ++i)
        teksten.push_back(bench::invoerCorpus(1, 30 + i, bench::CorpusVorm::ndjson, 0.3, true));
    teksten.insert(teksten.end(), {
                                      "",
                                      "   ",
                                      "42",
                                      "\"tekst\"",
                                      "null",
                                      "[1e309]",
                                      "{\"stroomA\":\n -2e400}",
                                      std::string(600, '[') + std::string(600, ']'),
                                      "{\"systeem\": ",
                                      "[" + std::string(100, ' ') + "\"\\q\"]",
                                      Invoer{}.toJson().dump() + Invoer{}.toJson().dump(),
                                      "\xEF\xBB\xBF" + Invoer{}.toJson().dump(),
                                  });
    for (const auto& tekst : teksten) {
        SCOPED_TRACE(tekst.substr(0, 100));
        for (const Opties& o : elkeOptie("")) {
            SCOPED_TRACE(o.formaat + " " + o.taal);
            verwachtGelijk(draai(argumenten(o), tekst), referentie(o, tekst));
        }
    }
}

// An array is read as a stream: where its text stops being JSON, the run ends as it always did (the
// same status, and the same message naming the same line and column), but the results of the
// elements before the fault stay written, as they would for the array that ends there.
TEST(CalcGelijk, AnArrayThatBreaksOffKeepsTheResultsBeforeTheFault) {
    const std::string a = Invoer{}.toJson().dump();
    const std::string b = Invoer{}.copyWith({.stroomA = 63}).toJson().dump(2);
    std::string veleSleutels = "{\"a\": 0";
    for (int i = 0; i < 10'001; ++i)
        veleSleutels += ",\n \"k" + std::to_string(i) + "\": " + std::to_string(i);
    veleSleutels += "}";
    // An element of many lines of every length, so that its line breaks fall at every place of a block
    // of bytes and it spans several rounds of counting them; some lines end in CR LF.
    std::string veleRegels = "[";
    for (int i = 0; i < 400; ++i)
        veleRegels += std::string(i % 7 == 0 ? "\r\n" : "\n") + "\"" +
                      std::string(static_cast<std::size_t>(i % 37), 'x') + "\",";
    veleRegels += "\n 0]";
    struct Geval {
        std::string tekst;
        std::string goedeBegin; // the array of the elements before the fault
    };
    const Geval gevallen[] = {
        {std::string("[{}\0]", 5), "[{}]"},
        {"[{\"a\": 1},]", "[{\"a\": 1}]"},
        {"[" + a + ",\n " + b + "\n  " + a + "]", "[" + a + ",\n " + b + "]"},
        {"[" + a + ",\n " + b + ",\n  {\"x\": [1}]\n]", "[" + a + ",\n " + b + "]"},
        {"[" + a + ", " + b + "] x", "[" + a + ", " + b + "]"},
        {"[" + a + "]\n]", "[" + a + "]"},
        {"[" + a + "] [" + a + "]", "[" + a + "]"},
        {"[\n" + a + ",\n  \"ab\\qc\"]", "[" + a + "]"},
        {"[\n" + a + ",\n  \"ab", "[" + a + "]"},
        {"[" + a + ",", "[" + a + "]"},
        {"[" + a, "[" + a + "]"},
        {"[", "[]"},
        {"[,1]", "[]"},
        {"[1 2]", "[1]"},
        {"[1, tru]", "[1]"},
        {"[1, -]", "[1]"},
        {"[1, 2.]", "[1]"},
        // A byte that is not UTF-8 in an element that is not JSON either (an element that is JSON apart
        // from such a byte is refused alone, and the array goes on).
        {"[1, \"\xC3", "[1]"},
        {"[" + a + ",\n\t[[[" + std::string(600, '[') + std::string(603, ']') + "]", "[" + a + "]"},
        {"[" + a + ",\n  {\"stroomA\": 1e999}]", "[" + a + "]"},
        {"[" + a + ",\n" + veleSleutels + "]", "[" + a + "]"},
        {"[" + a + ",\n" + veleRegels + ",\n " + b + "\n  " + a + "]",
         "[" + a + ",\n" + veleRegels + ",\n " + b + "]"},
        {"[" + veleRegels + ", " + a + ", {\"a\": tru}]", "[" + veleRegels + ", " + a + "]"},
        {"  \xEF\xBB\xBF[" + a + "]", ""},
        {"\xEF\xBB\xBF  [" + a + ",\n\t}]", "[" + a + "]"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst.substr(0, 60) + " … " +
                     g.tekst.substr(g.tekst.size() - std::min<std::size_t>(g.tekst.size(), 30)));
        for (const Opties& o : elkeOptie("")) {
            SCOPED_TRACE(o.formaat + " " + o.taal);
            const Uitvoer nieuw = draai(argumenten(o), g.tekst);
            const Uitvoer oud = referentie(o, g.tekst);
            ASSERT_EQ(oud.status, 2) << "not a broken text";
            EXPECT_EQ(nieuw.status, oud.status);
            EXPECT_EQ(nieuw.fout, oud.fout);
            std::string verwacht = g.goedeBegin.empty() ? "" : draai(argumenten(o), g.goedeBegin).uit;
            // The closing bracket of the json format is never written.
            if (o.formaat == "json" && verwacht.ends_with("\n]\n")) verwacht.resize(verwacht.size() - 3);
            if (verwacht == "[]\n") verwacht.clear();
            EXPECT_EQ(nieuw.uit, verwacht);
        }
    }
}

// NDJSON gives what the array of its non-blank lines gives, read by the stream or detected.
TEST(CalcGelijk, NdjsonAsTheArrayOfItsLines) {
    TijdelijkBestand catalogus(catalogusTekst());
    std::string metLegeRegels;
    for (const auto& r : regels(bench::invoerCorpus(200, 23, bench::CorpusVorm::ndjson, 0.15, true))) {
        metLegeRegels += r + (r.size() % 3 == 0 ? "\r\n" : "\n");
        if (r.size() % 5 == 0) metLegeRegels += "\n";
        if (r.size() % 7 == 0) metLegeRegels += "  \t \r\n";
    }
    struct Geval {
        const char* naam;
        std::string tekst;
    };
    const Geval gevallen[] = {
        {"gevarieerd, met lege regels en CRLF", metLegeRegels},
        {"lege regels vooraf, geen regeleinde na de laatste",
         "\n\n  \n" + Invoer{}.toJson().dump() + "\n" + Invoer{}.copyWith({.stroomA = 63}).toJson().dump()},
        {"onleesbare invoer op regels", "{}\n42\n\"x\"\n[1, 2]\nnull\n" + Invoer{}.toJson().dump() + "\n"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::string array = alsArray(g.tekst);
        for (const Opties& o : elkeOptie(catalogus.pad())) {
            SCOPED_TRACE(o.formaat + " " + o.taal + (o.catalogus.empty() ? "" : " catalog"));
            const Uitvoer oud = referentie(o, array);
            auto a = argumenten(o);
            verwachtGelijk(draai(a, g.tekst), oud); // detected
            a.insert(a.end(), {"--input-format", "ndjson"});
            verwachtGelijk(draai(a, g.tekst), oud);
        }
    }
}

} // namespace
