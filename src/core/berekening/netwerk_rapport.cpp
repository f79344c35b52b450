/*
 * Builds the plain-text report of a cable network. It has a title block about the source, a
 * schedule with two lines per section in tree order, a legend, and a list of the sections that
 * fail. netwerkSchema builds each row from the network checks and the section's own result.
 * netwerkRapport writes everything through Regels, which passes each line through veiligeTekst.
 * The heading lines and the rows share the width constants, so they line up only while schemaKop
 * and schemaRegels use the same ones.
 */
#include "berekening/netwerk_rapport.h"

#include "berekening/netwerk_controle.h"
#include "util/getal_format.h"
#include "util/tekst_kolommen.h"
#include "util/veilige_tekst.h"

namespace veltrano {

namespace {

// The report's width: its rules, and the two lines of each row of the schedule.
constexpr std::size_t kBreedte = 100;
// The labels of the title block, padded to this many characters.
constexpr std::size_t kLabelBreedte = 24;

// Appends the string n times. For a multi-byte box character the result is n characters wide but
// longer in bytes.
std::string herhaal(std::string_view teken, std::size_t n) {
    std::string uit;
    for (std::size_t i = 0; i < n; ++i)
        uit += teken;
    return uit;
}

// Namespace-scope rules, built once before first use.
const std::string enkel = herhaal("─", kBreedte);
const std::string dubbel = herhaal("═", kBreedte);

// The columns of the schedule: the first line of a row names the section, the second gives its
// figures, indented under the name.
constexpr std::size_t kNaamBreedte = 26;
constexpr std::size_t kOuderBreedte = 20;
constexpr std::size_t kKabelBreedte = 26;
constexpr std::size_t kLengteBreedte = 7;
constexpr std::size_t kBeveiligingBreedte = 12;
constexpr std::size_t kInspringing = 4;
constexpr std::size_t kGetalBreedte = 7;
constexpr std::size_t kBronBreedte = 11;
// A level deeper in the tree moves the name this far in.
constexpr std::size_t kNiveauInspringing = 2;
// Caps the indentation of deep levels, so the name column keeps at least kNaamBreedte − 8
// characters.
constexpr std::size_t kDiepsteInspringing = 8;

// Each line as veiligeTekst has it: a name from a file or the user can neither add a line of its own
// nor turn the rest of its line around.
class Regels {
public:
    // Every line ends in a newline, an empty one included.
    void regel(std::string_view tekst = {}) {
        uit_ += veiligeTekst(tekst);
        uit_ += '\n';
    }
    // The label is padded to kLabelBreedte before ": ", so the values of the title block line up.
    void rij(std::string_view label, std::string_view waarde) {
        regel(links(std::string(label), kLabelBreedte) + ": " + std::string(waarde));
    }
    // A blank line, then the title between two single rules.
    void kop(std::string_view titel) {
        regel();
        regel(enkel);
        regel(titel);
        regel(enkel);
    }
    // Callable only on an rvalue, as in std::move(r).tekst(); the text is moved out and the object
    // is spent afterwards.
    std::string tekst() && { return std::move(uit_); }

private:
    std::string uit_;
};

// A missing figure becomes a dash, so a number column is never blank.
std::string getalOfStreep(const std::optional<double>& waarde, int decimalen) {
    return waarde ? vast(*waarde, decimalen) : std::string("—");
}

std::string ofStreep(const std::string& tekst) {
    return tekst.empty() ? std::string("—") : tekst;
}

// A cell of the schedule: made safe before it is measured, so that the columns stay in line, and cut
// to fit its column with a blank after it.
std::string cel(std::string_view tekst, std::size_t breedte) {
    // Example: a 30-character name in the 26-wide column keeps at most 25 characters, then the
    // padding adds the blank.
    return links(ingekort(veiligeTekst(tekst), breedte - 1), breedte);
}

// voldoet is optional: without a verdict the cell shows a dash, otherwise the localized pass or
// fail word.
std::string oordeel(const SchemaRij& rij, const AppLocalizations& t) {
    if (!rij.voldoet) return "—";
    return std::string(*rij.voldoet ? t.rapportVoldoet() : t.rapportFaalt());
}

// Two heading lines that mirror the two lines of each row. The symbols I_b, I_z, ΔU, I_k3f and
// I_k1f stay untranslated.
void schemaKop(Regels& r, const AppLocalizations& t) {
    r.regel(cel(t.schemaNaam(), kNaamBreedte) + cel(t.schemaOuder(), kOuderBreedte) +
            cel(t.schemaKabel(), kKabelBreedte) + rechts(std::string(t.schemaLengte()), kLengteBreedte) +
            "  " + cel(t.schemaBeveiliging(), kBeveiligingBreedte) + std::string(t.schemaOordeel()));
    r.regel(std::string(kInspringing, ' ') + rechts("I_b", kGetalBreedte) + rechts("I_z", kGetalBreedte) +
            rechts("ΔU", kGetalBreedte) + rechts(std::string(t.schemaKortSpanningsvalBron()), kBronBreedte) +
            rechts("I_k3f", kGetalBreedte) + rechts("I_k1f", kGetalBreedte) + "  " +
            std::string(t.schemaSelectiviteit()));
}

void schemaRegels(Regels& r, const SchemaRij& rij, const AppLocalizations& t) {
    // Two blanks per level, at most 8: depth 3 gives 6 blanks and depth 5 gives 8. The name cell
    // shrinks by the same amount, so the parent column always starts in the same place.
    const std::size_t inspringing =
        std::min(kDiepsteInspringing, static_cast<std::size_t>(rij.diepte) * kNiveauInspringing);
    r.regel(std::string(inspringing, ' ') + cel(ofStreep(rij.naam), kNaamBreedte - inspringing) +
            cel(ofStreep(rij.ouder), kOuderBreedte) + cel(ofStreep(rij.kabel), kKabelBreedte) +
            rechts(vast(rij.lengteM, 1), kLengteBreedte) + "  " +
            cel(ofStreep(rij.beveiliging), kBeveiligingBreedte) + oordeel(rij, t));
    // I_b is always printed; every other figure shows a dash when the section lacks it.
    r.regel(std::string(kInspringing, ' ') + rechts(vast(rij.ibA, 1), kGetalBreedte) +
            rechts(getalOfStreep(rij.izA, 1), kGetalBreedte) +
            rechts(getalOfStreep(rij.deltaUPct, 2), kGetalBreedte) +
            rechts(getalOfStreep(rij.deltaUTotaalPct, 2), kBronBreedte) +
            rechts(getalOfStreep(rij.ik3fBronA, 0), kGetalBreedte) +
            rechts(getalOfStreep(rij.ik1fEindA, 0), kGetalBreedte) + "  " + ofStreep(rij.selectiviteit));
}

// What the network's own data say about its source: the grid behind the transformer.
std::string netTekst(const BronConfig& bron, const AppLocalizations& t) {
    // An infinite grid, or an S_k that is not positive, is shown as the localized infinite-grid
    // text.
    if (bron.skNetOneindig || bron.skNetMva <= 0) return std::string(t.netwerkRapportNetOneindig());
    return "S_k = " + kortste(bron.skNetMva) + " MVA";
}

} // namespace

std::string beveiligingKort(const Invoer& invoer) {
    // Empty when the type or the value is missing; the schedule turns that into a dash.
    if (!invoer.beveiligingType || !invoer.beveiligingWaarde) return {};
    return beveiligingKort(*invoer.beveiligingType, *invoer.beveiligingWaarde);
}

// MCB curves are shown by their letter, a hand-typed tripping current as I_a, and all four gG
// variants under one gG label.
std::string beveiligingKort(BeveiligingType type, double stroom) {
    const std::string waarde = kortste(stroom) + " A";
    switch (type) {
    case BeveiligingType::mcbB: return "B " + waarde;
    case BeveiligingType::mcbC: return "C " + waarde;
    case BeveiligingType::mcbD: return "D " + waarde;
    case BeveiligingType::handmatig: return "I_a " + waarde;
    case BeveiligingType::gg02:
    case BeveiligingType::gg04:
    case BeveiligingType::gg1:
    case BeveiligingType::gg5: return "gG " + waarde;
    }
    // Reached only for a type outside the listed ones.
    return {};
}

std::vector<SchemaRij> netwerkSchema(const KabelBoom& boom, const BoomIndex& index,
                                     const std::vector<const Resultaten*>& resultaten,
                                     const AppLocalizations& t) {
    // Each check is computed once for all sections and then looked up by position.
    const auto vanafBron = spanningsvalVanafBron(boom, index, resultaten);
    const auto selectiviteiten = selectiviteitPerSectie(boom, index, resultaten);
    std::vector<BoomPlek> volgorde = boomVolgorde(boom, index);
    // The sections outside the tree after it, so that none is left out.
    std::vector<bool> inBoom(boom.nodes.size());
    // Marks each position the walk reached. The rest (duplicates, orphans, loops) follow at depth
    // 0, in network order.
    for (const BoomPlek& plek : volgorde)
        inBoom[plek.positie] = true;
    for (std::size_t i = 0; i < boom.nodes.size(); ++i) {
        if (!inBoom[i]) volgorde.push_back({i, 0});
    }

    std::vector<SchemaRij> rijen;
    rijen.reserve(volgorde.size());
    for (const BoomPlek& plek : volgorde) {
        const LeidingNode& node = boom.nodes[plek.positie];
        const Resultaten* r = plek.positie < resultaten.size() ? resultaten[plek.positie] : nullptr;
        SchemaRij rij;
        rij.positie = plek.positie;
        rij.diepte = plek.diepte;
        rij.naam = node.naam;
        if (node.parentId) {
            // The parent's name appears only when its id resolves in the index; otherwise the
            // column shows a dash.
            if (const auto ouder = index.positie(*node.parentId)) rij.ouder = boom.nodes[*ouder].naam;
        }
        rij.lengteM = node.invoer.lengteM;
        rij.ibA = node.invoer.effectieveStroom();
        rij.beveiliging = beveiligingKort(node.invoer);
        rij.deltaUTotaalPct = vanafBron[plek.positie];
        if (selectiviteiten[plek.positie])
            rij.selectiviteit = t.selectiviteitTekst(*selectiviteiten[plek.positie]);
        // Cable, I_z and ΔU need a chosen cable. The fault currents and the verdict come from any
        // result.
        if (r) {
            if (r->kabel) {
                // Two or more parallel cables get the localized parallel name.
                rij.kabel =
                    r->nParallel >= 2 ? t.parallelKabelNaam(r->nParallel, r->kabel->naam) : r->kabel->naam;
                rij.izA = r->iz;
                rij.deltaUPct = r->deltaUPct;
            }
            rij.ik3fBronA = r->ik3fBronA;
            rij.ik1fEindA = r->ik1fEindA;
            rij.voldoet = r->voldoet;
        }
        rijen.push_back(std::move(rij));
    }
    return rijen;
}

// The thirteen headings in a fixed order, one per field of a row.
std::array<std::string_view, 13> schemaKoppen(const AppLocalizations& t) {
    return {t.schemaNaam(),   t.schemaOuder(), t.schemaKabel(),        t.schemaLengte(),
            t.schemaIb(),     t.schemaIz(),    t.schemaSpanningsval(), t.schemaSpanningsvalBron(),
            t.schemaIk3f(),   t.schemaIk1f(),  t.schemaBeveiliging(),  t.schemaSelectiviteit(),
            t.schemaOordeel()};
}

NetwerkRapport netwerkRapport(const KabelBoom& boom, const std::vector<const Resultaten*>& resultaten,
                              const AppLocalizations& t, LokaleTijd moment) {
    NetwerkRapport uit;
    {
        Regels r;
        r.regel(t.netwerkRapportTitel());
        r.rij(t.netwerkRapportNaam(), boom.naam);
        r.rij(t.netwerkRapportTransformator(),
              t.transformatorRij(boom.bron.transformatorKva, boom.bron.transformatorUccPct));
        r.rij(t.netwerkRapportNet(), netTekst(boom.bron, t));
        // The source impedance and fault current at 400 V, as the network screen shows them.
        const double ik3f = ik3fBron(boom);
        // The impedance is shown in mΩ and the fault current in kA, hence the factors of 1000.
        r.rij(t.netwerkRapportBron(), t.boomBronImpedantie(boom.bron.impedantieOhm(400) * 1000, ik3f / 1000));
        r.rij(t.netwerkRapportAardingsstelsel(), code(boom.bron.aardingsstelsel));
        r.rij(t.netwerkRapportMaxSpanningsval(), vast(boom.maxSpanningsvalTotaalPct, 1) + " %");
        r.rij(t.rapportDatum(), rapportDatumTekst(moment));
        r.regel(t.rapportNorm());
        r.regel(dubbel);
        // The title block is kept apart from the rest of the report.
        uit.titelblok = std::move(r).tekst();
    }

    // The report builds its own index over the nodes, so none is passed in.
    const BoomIndex index(boom.nodes);
    const std::vector<SchemaRij> rijen = netwerkSchema(boom, index, resultaten, t);
    // Computed again here because a row keeps only the selectivity text, while the failure list
    // needs the outcome itself.
    const auto selectiviteiten = selectiviteitPerSectie(boom, index, resultaten);
    Regels r;
    r.kop(t.netwerkRapportSchema());
    schemaKop(r, t);
    r.regel(enkel);
    for (const SchemaRij& rij : rijen)
        schemaRegels(r, rij, t);
    r.regel(enkel);
    r.regel(t.netwerkRapportLegenda());
    r.regel(t.netwerkSelectiviteitScreening());

    r.kop(t.netwerkRapportFalend());
    bool eerste = true;
    // A section is listed only when it has errors, exceeds the voltage-drop limit, or fails
    // selectivity. Its warnings are added only in that case.
    for (const SchemaRij& rij : rijen) {
        const Resultaten* res = rij.positie < resultaten.size() ? resultaten[rij.positie] : nullptr;
        std::vector<std::string> meldingen;
        if (res) {
            for (const std::string& f : res->fouten)
                meldingen.push_back("  • " + f);
        }
        if (rij.deltaUTotaalPct && !binnenSpanningsvalGrens(boom, *rij.deltaUTotaalPct))
            meldingen.push_back(
                "  • " + t.netwerkSpanningsvalTeHoog(*rij.deltaUTotaalPct, boom.maxSpanningsvalTotaalPct));
        if (const auto& s = selectiviteiten[rij.positie]; s && faaltSelectiviteit(*s))
            meldingen.push_back("  • " + t.selectiviteitMelding(ofStreep(rij.ouder), *s));
        if (meldingen.empty()) continue;
        if (res) {
            for (const std::string& w : res->waarschuwingen)
                meldingen.push_back("  ⚠ " + w);
        }
        // A blank line goes between listed sections, but not before the first.
        if (!eerste) r.regel();
        eerste = false;
        // A heading ending in a colon, so that paper keeps it with its messages.
        r.regel(ofStreep(rij.naam) + ":");
        for (const std::string& m : meldingen)
            r.regel(m);
    }
    // eerste still set means no section was listed.
    if (eerste) r.regel(t.netwerkRapportNietsFalend());
    r.regel();
    r.regel(t.rapportFooter());
    uit.rest = std::move(r).tekst();
    return uit;
}

} // namespace veltrano
