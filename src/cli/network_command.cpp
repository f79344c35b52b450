#include "network_command.h"

#include "berekening/boom_berekening.h"
#include "berekening/netwerk_controle.h"
#include "berekening/netwerk_rapport.h"
#include "codering.h"
#include "csv_schrijver.h"
#include "gedeeld.h"
#include "json_schrijver.h"
#include "klok.h"
#include "l10n/app_localizations.h"
#include "models/kabel_boom.h"
#include "rapport_opties.h"
#include "resultaat_json.h"
#include "util/grote_paginas.h"
#include "util/heap_voorraad.h"
#include "util/json_snel.h"
#include "util/naam_lengte.h"
#include "util/tekst_codering.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>

namespace veltrano::cli {

namespace {

constexpr const char* kVoettekst = R"(Input:
  One cable network as a JSON object in its stored form: the transformer and grid data, the earthing
  system and the list "nodes" of sections (which must be there, if empty), each with "id", "naam",
  "parentId" and its "invoer".

Output:
  json     {"ik3fBronA": <three-phase fault current at the source, A>,
            "nodes": [{"id", "naam", "parentId", "upstreamMohm": <loop impedance upstream, mΩ, or null>,
                       "resultaten": <result object as written by calc, or null>,
                       "deltaUTotaalPct": <voltage drop from the source, %, or null>,
                       "selectiviteit": {"uitkomst", "grensA", "reden"} or null}, ...]}
           deltaUTotaalPct adds up the sections' own ΔU (each a percentage of its own voltage) from
           the root down; null where the section or one above it has no result. selectiviteit
           screens the section's protective device against its parent's on rated and tripping
           currents (null for a root): "uitkomst" is selectief, selectiefTot (selective up to
           grensA, which the fault current at the section's origin exceeds), nietSelectief (the
           parent's rated current is below 1.6 times the section's), nietBepaald or
           geenBeveiliging; "grensA" the parent MCB's tripping current I_s (A) when it was compared
           with, else null; "reden" why it was not determined (geenNominaleStroom,
           fabrikantgegevens, geenKortsluitstroom), else null.
  report   the network report: the network and its source, the cable schedule in tree order and
           every section that fails a check with its messages, titles after --lang.
  csv      the cable schedule, one row per section in tree order (then the sections not in the
           tree), as RFC 4180 says (CRLF line ends, UTF-8): name, fed from, cable, length (m), I_b,
           I_z per cable, I_k3f at the origin and I_k1f at the end (A), ΔU and ΔU from the source (%),
           device, selectivity and verdict; titles and words after --lang, numbers as in json, an
           empty cell where a value is absent, and --csv-locale as for calc.
  The sections are written in the network's order; each is calculated with the impedance of
  everything upstream of it, parents before children, from the built-in catalogue joined by the
  custom cables of --catalog when given (the application uses the profile's custom cables; a
  section that uses them needs them here to give the same figures). A --catalog element that
  cannot be read as a cable is skipped with a note on stderr. A section the network gives no source
  is not calculated, nor anything below it: one whose parent is missing or has no fault current at
  its far end, or a root under a transformer without impedance. Ids are unique: when several
  sections share one, the first holds it and each later one is not calculated (nor a parent), with
  a note on stderr naming its position (counted from 0). A section that is its own ancestor through
  its parents, or hangs below such a loop, is not calculated either, with a note on stderr naming
  its position.
  A section's name longer than 200 characters is cut to its first 200, with a note on stderr.

Encoding:
  The file is read as UTF-8. A section holding a byte that is not UTF-8 is not calculated, nor
  anything below it, with a note on stderr naming its position and the line and column of the byte
  (status 0, as for the other sections that are not calculated); such a byte anywhere else (the
  network's own keys) ends the run (status 2) with a message naming its line and column. A file
  saved in Windows-1252 is read with --encoding windows-1252.

Exit status:
  0  the network was read and recalculated
  2  bad command line, a file (or --catalog file) that cannot be opened or read, text that is not
     JSON (or nested deeper than 512 levels, with a number too large for a double or an object of
     more than 10000 keys), a file larger than 256 MiB, not a network, a catalog that is not an
     array, not enough memory; a one-line message on stderr naming the file and nothing on stdout
  4  the output could not be written (a full disk, an I/O error); a one-line message on stderr

Examples:
  veltrano-cli network installation.json
  veltrano-cli network - < installation.json
  veltrano-cli network --catalog my-cables.json installation.json
  veltrano-cli network --format report --lang en --at 2025-03-08T14:05 installation.json
  veltrano-cli network --format csv --csv-locale nl installation.json > kabelschema.csv
)";

// Positions, ascending, of the sections that hang in a loop of parents (a section that is, through
// its parents, its own ancestor) or below one: they are reached from no root, and so not calculated.
// Duplicates are left out (they have their own note), as are sections below a missing parent.
std::vector<std::size_t> inLus(const KabelBoom& boom, const BoomIndex& index) {
    enum Staat : unsigned char { onbekend, onderweg, wortel, wees, lus };
    const std::size_t n = boom.nodes.size();
    std::vector<unsigned char> staat(n, onbekend);
    for (const std::size_t d : index.duplicaten())
        staat[d] = wees;
    std::vector<std::size_t> pad;
    for (std::size_t i = 0; i < n; ++i) {
        // Up the parents until a root, a missing parent, a section whose end is known, or one on
        // this walk already (a loop); everything on the walk ends the same way.
        pad.clear();
        std::size_t j = i;
        unsigned char einde;
        for (;;) {
            if (staat[j] != onbekend) {
                einde = staat[j] == onderweg ? static_cast<unsigned char>(lus) : staat[j];
                break;
            }
            staat[j] = onderweg;
            pad.push_back(j);
            const LeidingNode& node = boom.nodes[j];
            if (!node.parentId) {
                einde = wortel;
                break;
            }
            const auto ouder = index.positie(*node.parentId);
            if (!ouder) {
                einde = wees;
                break;
            }
            j = *ouder;
        }
        for (const std::size_t k : pad)
            staat[k] = einde;
    }
    std::vector<std::size_t> uit;
    for (std::size_t i = 0; i < n; ++i) {
        if (staat[i] == lus) uit.push_back(i);
    }
    return uit;
}

// The network of a JSON text. The fast reader hands the sections over one by one as it meets them,
// so that no document of the whole text is built; a text it declines is read whole. Either way the
// same network, or the same message: the network's own keys are checked before its sections, and of
// the sections the first that cannot be read is named. The text is let go as soon as it is read.
// The sections at the positions `nietUtf8` (which held bytes that are not UTF-8, now replaced) are
// kept for their id, name and parent only: their input is left as a new one's, as they are not
// calculated.
KabelBoom leesNetwerk(std::string tekst, const std::string& bron,
                      const std::vector<OngeldigElement>& nietUtf8) {
    Json document;
    std::vector<LeidingNode> nodes;
    // Room for as many sections as the text can hold (a section's input alone, with every key it
    // must have, takes more than this many characters), so that they are never moved while the
    // text is still there: only what is used of it takes memory.
    constexpr std::size_t kMinSectieTekens = 512;
    reserveerInGrotePaginas(nodes, tekst.size() / kMinSectieTekens);
    std::optional<std::string> nodeFout;
    const bool snel =
        nietUtf8.empty() && json::leesObjectSnel(tekst, "nodes", document, [&](const Json& element) {
            if (nodeFout) return;
            try {
                nodes.push_back(LeidingNode::fromJson(element));
            } catch (const JsonLeesFout& e) {
                nodeFout = "in \"nodes\" element " + std::to_string(nodes.size()) + ": " + e.what();
            }
        });
    if (!snel) {
        nodes.clear();
        nodeFout.reset();
        document = leesJson(tekst, bron);
        const auto lijst = document.is_object() ? document.find("nodes") : document.end();
        for (const OngeldigElement& e : nietUtf8) {
            if (lijst == document.end() || !lijst->is_array() || e.positie >= lijst->size()) break;
            Json& sectie = (*lijst)[e.positie];
            if (sectie.is_object() && sectie.contains("invoer")) sectie["invoer"] = Invoer{}.toJson();
        }
    }
    std::string().swap(tekst);
    try {
        // A network always has its list of sections, if empty.
        if (document.is_object()) {
            const auto lijst = document.find("nodes");
            if (lijst == document.end()) json::fout("nodes", "is missing");
            if (!lijst->is_array()) json::fout("nodes", "must be a list");
        }
        KabelBoom boom = KabelBoom::fromJson(document);
        if (snel) {
            if (nodeFout) throw JsonLeesFout(*nodeFout);
            boom.nodes = std::move(nodes);
        }
        return boom;
    } catch (const JsonLeesFout& e) {
        throw GebruiksFout(bron + ": the network cannot be read: " + e.what());
    }
}

// A number that is not finite is written as null too.
void getalOfNull(JsonSchrijver& s, std::optional<double> w) {
    if (w) {
        s.reeel(*w);
    } else {
        s.null();
    }
}

std::string_view identifier(NietBepaaldReden reden) {
    switch (reden) {
    case NietBepaaldReden::geenNominaleStroom: return "geenNominaleStroom";
    case NietBepaaldReden::fabrikantgegevens: return "fabrikantgegevens";
    case NietBepaaldReden::geenKortsluitstroom: return "geenKortsluitstroom";
    }
    return "";
}

// {"uitkomst", "grensA", "reden"}, or null for a section without a parent in the tree. grensA is the
// parent MCB's tripping current whenever it was compared with, reden says why it was not determined.
void schrijfSelectiviteit(JsonSchrijver& s, const std::optional<Selectiviteit>& sel) {
    if (!sel) {
        s.null();
        return;
    }
    s.beginObject();
    s.vasteSleutel("uitkomst");
    s.tekst(identifier(sel->uitkomst));
    s.vasteSleutel("grensA");
    getalOfNull(s, sel->grensA);
    s.vasteSleutel("reden");
    if (sel->reden) {
        s.tekst(identifier(*sel->reden));
    } else {
        s.null();
    }
    s.eindObject();
}

// The recalculated network written as text as it is made, passed on in blocks, as Json::dump(2)
// writes the same values. Returns kStatusSchrijffout, said on stderr, when the output cannot be
// written; nothing more is written after that.
int schrijfNetwerk(CliStromen stromen, const KabelBoom& boom, const BoomIndex& index,
                   const std::vector<std::optional<NodeBerekening>>& berekend) {
    constexpr std::size_t kBlok = 256 * 1024;
    std::string buffer;
    buffer.reserve(kBlok + kBlok / 4);
    int status = kStatusGoed;
    auto geefDoor = [&](bool alles) {
        if (!alles && buffer.size() < kBlok) return;
        status = schrijfUitvoer(stromen, buffer, kStatusGoed);
        buffer.clear();
    };
    // The checks of the network as a whole, on the results of this recalculation.
    const auto resultaten = resultatenVan(berekend);
    const auto vanafBron = spanningsvalVanafBron(boom, index, resultaten);
    const auto selectiviteiten = selectiviteitPerSectie(boom, index, resultaten);
    JsonSchrijver s(buffer, 2);
    s.beginObject();
    s.vasteSleutel("ik3fBronA");
    getalOfNull(s, ik3fBron(boom));
    s.vasteSleutel("nodes");
    s.beginArray();
    for (std::size_t i = 0; i < boom.nodes.size() && status == kStatusGoed; ++i) {
        const LeidingNode& node = boom.nodes[i];
        s.beginObject();
        s.vasteSleutel("id");
        s.tekst(node.id);
        s.vasteSleutel("naam");
        s.tekst(node.naam);
        s.vasteSleutel("parentId");
        if (node.parentId) {
            s.tekst(*node.parentId);
        } else {
            s.null();
        }
        s.vasteSleutel("upstreamMohm");
        getalOfNull(s, berekend[i] ? berekend[i]->upstreamMohm : std::nullopt);
        s.vasteSleutel("resultaten");
        if (berekend[i]) {
            schrijfResultaat(s, berekend[i]->resultaten);
        } else {
            s.null();
        }
        s.vasteSleutel("deltaUTotaalPct");
        getalOfNull(s, vanafBron[i]);
        s.vasteSleutel("selectiviteit");
        schrijfSelectiviteit(s, selectiviteiten[i]);
        s.eindObject();
        geefDoor(false);
    }
    if (status != kStatusGoed) return status;
    s.eindArray();
    s.eindObject();
    buffer += '\n';
    geefDoor(true);
    return status;
}

// The cable schedule as CSV, passed on in blocks as it is made.
int schrijfSchemaCsv(CliStromen stromen, const NetwerkOpties& opties, const KabelBoom& boom,
                     const BoomIndex& index, const std::vector<std::optional<NodeBerekening>>& berekend) {
    constexpr std::size_t kBlok = 256 * 1024;
    const AppLocalizations t(opties.taal);
    const CsvDialect& d = opties.csvDialect;
    std::string buffer;
    if (d.byteOrderMark) buffer += "\xEF\xBB\xBF";
    {
        CsvSchrijver s(buffer, d);
        for (const std::string_view titel : schemaKoppen(t))
            s.cel(titel);
        s.eindeRij();
    }
    auto getalOfLeeg = [](CsvSchrijver& s, const std::optional<double>& w) {
        if (w) {
            s.getal(*w);
        } else {
            s.leeg();
        }
    };
    int status = kStatusGoed;
    for (const SchemaRij& rij : netwerkSchema(boom, index, resultatenVan(berekend), t)) {
        CsvSchrijver s(buffer, d);
        s.cel(rij.naam);
        s.cel(rij.ouder);
        s.cel(rij.kabel);
        s.getal(rij.lengteM);
        s.getal(rij.ibA);
        getalOfLeeg(s, rij.izA);
        getalOfLeeg(s, rij.deltaUPct);
        getalOfLeeg(s, rij.deltaUTotaalPct);
        getalOfLeeg(s, rij.ik3fBronA);
        getalOfLeeg(s, rij.ik1fEindA);
        s.cel(rij.beveiliging);
        s.cel(rij.selectiviteit);
        s.cel(!rij.voldoet ? std::string_view() : *rij.voldoet ? t.rapportVoldoet() : t.rapportFaalt());
        s.eindeRij();
        if (buffer.size() >= kBlok) {
            status = schrijfUitvoer(stromen, buffer, kStatusGoed);
            buffer.clear();
            if (status != kStatusGoed) return status;
        }
    }
    return schrijfUitvoer(stromen, buffer, kStatusGoed);
}

} // namespace

CLI::App& voegNetwerkToe(CLI::App& app, NetwerkOpties& opties) {
    CLI::App* netwerk = app.add_subcommand("network", "Recalculate every section of a cable network.");
    netwerk->footer(kVoettekst);
    static const std::map<std::string, NetwerkFormaat> formaten{
        {"json", NetwerkFormaat::json}, {"report", NetwerkFormaat::rapport}, {"csv", NetwerkFormaat::csv}};
    netwerk
        ->add_option_function<std::string>(
            "--format", [&opties](const std::string& w) { opties.formaat = formaten.at(w); },
            "Output format: json (default), report (the network report) or csv (the cable schedule, "
            "for a spreadsheet). Example: --format report")
        ->check(CLI::IsMember({"json", "report", "csv"}))
        ->type_name("FORMAT");
    voegRapportOptiesToe(*netwerk, opties.taal, opties.moment);
    voegCsvLocaleOptieToe(*netwerk, opties.csvDialect);
    voegCatalogusOptieToe(*netwerk, opties.catalogusBestand);
    voegCoderingOptieToe(*netwerk, opties.codering);
    netwerk
        ->add_option(
            "FILE", opties.bestand,
            "Network file; standard input when absent or \"-\". Example: veltrano-cli network net.json")
        ->type_name("");
    return *netwerk;
}

int voerNetwerkUit(const NetwerkOpties& opties, CliStromen stromen) {
    std::optional<EigenCatalogus> eigen;
    try {
        const bool vanInvoer = opties.bestand.empty() || opties.bestand == "-";
        const std::string bron = vanInvoer ? "standard input" : opties.bestand;
        std::string tekst = leesBestandOfInvoer(opties.bestand, stromen.in, opties.codering);
        // The sections' ids and names, the index and the results take from the heap about a quarter
        // of what the text takes; a large network has that set aside at once, in huge pages.
        if (tekst.size() / 4 >= 2 * grotePaginaGrootte) legHeapVoorraadAan(tekst.size() / 4);
        // One pass over the text finds a bad byte; only then is the slower reading taken, in which
        // the sections that hold one are kept but not calculated. A bad byte anywhere else, or in a
        // text that cannot be read as a network apart from it, refuses the text at its first.
        std::vector<OngeldigElement> nietUtf8;
        KabelBoom boom;
        if (ongeldigeUtf8(tekst) == std::string::npos) {
            boom = leesNetwerk(std::move(tekst), bron, {});
        } else {
            auto elementen = elementenMetOngeldigeUtf8(tekst, {"nodes"});
            if (!elementen) eisUtf8(tekst, bron);
            nietUtf8 = std::move(*elementen);
            try {
                boom = leesNetwerk(geldigeUtf8(tekst), bron, nietUtf8);
            } catch (const GebruiksFout&) {
                eisUtf8(tekst, bron);
            }
        }

        std::vector<std::size_t> gekort;
        for (std::size_t i = 0; i < boom.nodes.size(); ++i) {
            if (kortNaamIn(boom.nodes[i].naam)) gekort.push_back(i);
        }

        // A section the network gives no source (its parent is missing or has no fault current, or
        // the transformer has no impedance) is not calculated and has no upstream value.
        const BoomIndex index(boom.nodes);
        // The catalog is read after the network, so that a fault in the network is the one reported
        // when both have one.
        eigen = leesEigenCatalogus(opties.catalogusBestand);
        std::vector<bool> nietBerekenen;
        if (!nietUtf8.empty()) {
            nietBerekenen.resize(boom.nodes.size());
            for (const OngeldigElement& e : nietUtf8)
                nietBerekenen[e.positie] = true;
        }
        const auto berekend =
            herberekenAlles(boom, index, eigen ? eigen->catalogus : standaardCatalogus(), nietBerekenen);
        int status = kStatusGoed;
        switch (opties.formaat) {
        case NetwerkFormaat::json: status = schrijfNetwerk(stromen, boom, index, berekend); break;
        case NetwerkFormaat::rapport:
            status =
                schrijfUitvoer(stromen,
                               netwerkRapport(boom, resultatenVan(berekend), AppLocalizations(opties.taal),
                                              opties.moment ? *opties.moment : systeemTijd().lokaal)
                                   .tekst(),
                               kStatusGoed);
            break;
        case NetwerkFormaat::csv: status = schrijfSchemaCsv(stromen, opties, boom, index, berekend); break;
        }
        // Notes on the sections that are not calculated for a fault of the network, in its order.
        std::vector<std::pair<std::size_t, std::string>> notities;
        for (const std::size_t positie : index.duplicaten())
            notities.emplace_back(positie, "has the id \"" + json::ingekort(boom.nodes[positie].id) +
                                               "\" of section " +
                                               std::to_string(*index.positie(boom.nodes[positie].id)) +
                                               " and is not calculated");
        for (const std::size_t positie : inLus(boom, index))
            notities.emplace_back(positie, "hangs in a loop of parents and is not calculated");
        for (const OngeldigElement& e : nietUtf8)
            notities.emplace_back(e.positie, "is not calculated: " + e.reden);
        std::stable_sort(notities.begin(), notities.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [positie, notitie] : notities)
            meldFout(stromen.fout, "note: section " + std::to_string(positie) + " " + notitie);
        for (const std::size_t positie : gekort)
            meldNaamGekort(stromen.fout, "section " + std::to_string(positie));
        meldOvergeslagen(stromen.fout, eigen);
        return status;
    } catch (const GebruiksFout& e) {
        meldFout(stromen.fout, e.what());
        return kStatusGebruiksfout;
    }
}

} // namespace veltrano::cli
