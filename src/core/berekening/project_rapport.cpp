#include "berekening/project_rapport.h"

#include "berekening/ontwerper.h"
#include "util/getal_format.h"
#include "util/veilige_tekst.h"

#include <exception>

namespace veltrano {

namespace {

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

bool isVervolgByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Characters, not bytes: names may hold any letter.
std::size_t tekens(std::string_view tekst) {
    std::size_t n = 0;
    for (char c : tekst)
        if (!isVervolgByte(c)) ++n;
    return n;
}

// The first `n` characters of the text.
std::string begin(std::string_view tekst, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t gezien = 0; i < tekst.size(); ++i) {
        if (!isVervolgByte(tekst[i]) && gezien++ == n) break;
    }
    return std::string(tekst.substr(0, i));
}

// Followed by blanks up to `breedte` characters; a longer text stays as it is.
std::string opgevuld(std::string tekst, std::size_t breedte) {
    const std::size_t n = tekens(tekst);
    if (n < breedte) tekst.append(breedte - n, ' ');
    return tekst;
}

// Longer than `max` characters: the first max - 1 and an ellipsis.
std::string ingekort(std::string_view tekst, std::size_t max) {
    if (tekens(tekst) <= max) return std::string(tekst);
    return begin(tekst, max - 1) + "…";
}

std::string samenvattingRegel(std::size_t nummer, const OpgeslaanBerekening& b,
                              const HerberekendeBerekening& h) {
    // Names made safe before they are measured, so that the columns stay in line.
    std::string regel =
        opgevuld(std::to_string(nummer), 3) + opgevuld(ingekort(veiligeTekst(b.naam), 21), 22);
    if (h.resultaten && h.resultaten->kabel) {
        const Resultaten& r = *h.resultaten;
        regel += opgevuld(ingekort(veiligeTekst(r.kabel->naam), 19), 20);
        regel += opgevuld(vast(r.iz, 1) + " A", 8);
        regel += opgevuld(vast(r.deltaUPct, 2) + " %", 8);
    } else {
        regel += opgevuld("—", 20) + opgevuld("—", 8) + opgevuld("—", 8);
    }
    // A record that cannot be read has no verdict.
    if (!h.leesbaar()) return regel + "?";
    return regel + (h.resultaten->voldoet ? "✓" : "✗");
}

} // namespace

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
    regel(opgevuld("Project", 10) + ": " + project.naam);
    regel(opgevuld("Datum", 10) + ": " + rapportDatumTekst(moment));
    regel(t.rapportNorm());
    regel(dubbel);
    regel();

    regel(t.rapportSamenvatting());
    regel(enkel);
    regel(opgevuld("#", 3) + opgevuld("Naam", 22) + opgevuld("Kabel", 20) + opgevuld("Iz", 8) +
          opgevuld("ΔU%", 8) + "Status");
    regel(enkel);
    for (std::size_t i = 0; i < project.berekeningen.size(); ++i)
        regel(samenvattingRegel(i + 1, project.berekeningen[i], herberekend[i]));
    regel(dubbel);
    regel();

    for (std::size_t i = 0; i < project.berekeningen.size(); ++i) {
        if (i > 0) {
            uit += '\n';
            regel(dubbel);
            uit += '\n';
        }
        const OpgeslaanBerekening& b = project.berekeningen[i];
        const HerberekendeBerekening& h = herberekend[i];
        regel(std::to_string(i + 1) + ". " + b.naam);
        if (h.leesbaar()) {
            uit += berekeningRapportTekst(*h.invoer, *h.resultaten, t, moment);
        } else {
            regel(t.onleesbareInvoer(h.reden));
        }
    }
    return uit;
}

} // namespace veltrano
