/*
 * Builds the project report text. Each saved calculation's stored input is parsed again and run
 * through the designer against the given catalogue. The output is a header, a summary table and
 * then the full report of each calculation. herbereken turns any exception thrown while parsing or
 * designing into a record that holds only a reason, so one damaged record does not stop the
 * report. The second projectRapportTekst overload only formats, and pairs project.berekeningen
 * with herberekend by index.
 */
#include "berekening/project_rapport.h"

#include "berekening/ontwerper.h"
#include "util/getal_format.h"
#include "util/tekst_kolommen.h"
#include "util/veilige_tekst.h"

#include <exception>

namespace veltrano {

namespace {

// 64 copies of a box-drawing character. In UTF-8 each copy takes three bytes, so the rule is 64
// characters wide but 192 bytes long.
const std::string dubbel = [] {
    std::string r;
    for (int i = 0; i < 64; ++i)
        r += "═";
    return r;
}();

const std::string enkel = [] {
    std::string r;
    for (int i = 0; i < 64; ++i)
        r += "─";
    return r;
}();

// Builds one summary row: the number (3 wide), the name (cut to 21, 22 wide), the cable (cut to
// 19, 20 wide), Iz and ΔU (8 wide each), then a status mark. Dashes fill the cable, Iz and ΔU
// columns when there is no result or the result has no cable. A readable result without a cable
// still gets ✓ or ✗ from voldoet.
std::string samenvattingRegel(std::size_t nummer, const OpgeslaanBerekening& b,
                              const HerberekendeBerekening& h) {
    // Names made safe before they are measured, so that the columns stay in line.
    std::string regel = links(std::to_string(nummer), 3) + links(ingekort(veiligeTekst(b.naam), 21), 22);
    if (h.resultaten && h.resultaten->kabel) {
        const Resultaten& r = *h.resultaten;
        regel += links(ingekort(veiligeTekst(r.kabel->naam), 19), 20);
        regel += links(vast(r.iz, 1) + " A", 8);
        regel += links(vast(r.deltaUPct, 2) + " %", 8);
    } else {
        regel += links("—", 20) + links("—", 8) + links("—", 8);
    }
    // A record that cannot be read has no verdict.
    if (!h.leesbaar()) return regel + "?";
    return regel + (h.resultaten->voldoet ? "✓" : "✗");
}

} // namespace

// The input is copied into the designer and moved into the record only after both steps have
// succeeded. The resets in the catch make sure a failed record has neither part, so leesbaar() is
// false and only reden is filled.
HerberekendeBerekening herbereken(const OpgeslaanBerekening& berekening, const KabelCatalogus& catalogus) {
    HerberekendeBerekening uit;
    try {
        Invoer invoer = Invoer::fromJson(berekening.invoerData.json());
        Resultaten resultaten = KabelOntwerper(invoer, catalogus).bereken();
        uit.invoer = std::move(invoer);
        uit.resultaten = std::move(resultaten);
    } catch (const std::exception& fout) {
        uit.invoer.reset();
        uit.resultaten.reset();
        uit.reden = fout.what();
    }
    return uit;
}

std::string projectRapportTekst(const Project& project, const KabelCatalogus& catalogus,
                                const AppLocalizations& t, LokaleTijd moment) {
    std::vector<HerberekendeBerekening> herberekend;
    herberekend.reserve(project.berekeningen.size());
    for (const auto& b : project.berekeningen)
        herberekend.push_back(herbereken(b, catalogus));
    return projectRapportTekst(project, herberekend, t, moment);
}

// Precondition: herberekend holds at least one entry for each of project.berekeningen, in the same
// order, because entries are read by the same index.
std::string projectRapportTekst(const Project& project,
                                const std::vector<HerberekendeBerekening>& herberekend,
                                const AppLocalizations& t, LokaleTijd moment) {

    // Each line as veiligeTekst has it: a name from a file or the user can neither add a line of its
    // own (a forged verdict) nor turn the rest of its line around.
    std::string uit;
    auto regel = [&uit](std::string_view tekst = {}) {
        uit += veiligeTekst(tekst);
        uit += '\n';
    };
    regel(t.projectRapportHeader());
    regel(links("Project", 10) + ": " + project.naam);
    regel(links("Datum", 10) + ": " + rapportDatumTekst(moment));
    regel(t.rapportNorm());
    regel(dubbel);
    regel();

    regel(t.rapportSamenvatting());
    regel(enkel);
    regel(links("#", 3) + links("Naam", 22) + links("Kabel", 20) + links("Iz", 8) + links("ΔU%", 8) +
          "Status");
    regel(enkel);
    for (std::size_t i = 0; i < project.berekeningen.size(); ++i)
        regel(samenvattingRegel(i + 1, project.berekeningen[i], herberekend[i]));
    regel(dubbel);
    regel();

    for (std::size_t i = 0; i < project.berekeningen.size(); ++i) {
        // Calculations after the first are separated by a blank line, a double rule and another
        // blank line. These blank lines are appended directly, without going through regel.
        if (i > 0) {
            uit += '\n';
            regel(dubbel);
            uit += '\n';
        }
        const OpgeslaanBerekening& b = project.berekeningen[i];
        const HerberekendeBerekening& h = herberekend[i];
        regel(std::to_string(i + 1) + ". " + b.naam);
        if (h.leesbaar()) {
            // The calculation report is appended as it is, because berekeningRapportTekst already
            // passes its lines through veiligeTekst and ends each one with a line break.
            uit += berekeningRapportTekst(*h.invoer, *h.resultaten, t, moment);
        } else {
            regel(t.onleesbareInvoer(h.reden));
        }
    }
    return uit;
}

} // namespace veltrano
