/*
 * Holds the profiles in memory and keeps them, with the active id, written to storage; making a
 * profile active or leaving it is passed to the projects store through laadVoorGebruiker or
 * leegmaak. Each change edits memory first, then saves through slaOp, which writes the whole list
 * and then the active key. A save failure is held by UitgesteldeFout, so the projects store and
 * the listeners are still updated before it is thrown.
 */
#include "gebruikers_provider.h"

#include "naam.h"
#include "uitgestelde_fout.h"

#include <algorithm>

namespace veltrano {

GebruikersProvider::GebruikersProvider(VoorkeurOpslag& opslag, ProjectenProvider& projecten, Klok klok)
    : opslag_(opslag), projecten_(projecten), reserve_(opslag, OpgeslagenGegevens::profielen),
      klok_(std::move(klok)) {}

void GebruikersProvider::laad() {
    gebruikers_.clear();
    if (auto tekst = opslag_.lees(sleutelGebruikers)) {
        auto gelezen =
            leesLijst<Gebruiker>(*tekst, [](const Json& j, bool&) { return Gebruiker::fromJson(j); });
        gebruikers_ = std::move(gelezen.waarden);
        if (!gelezen.volledig) reserve_.zetApart(sleutelGebruikers, std::move(*tekst));
    }
    actieveGebruikerId_ = opslag_.lees(sleutelActief);
    if (actieveGebruikerId_) {
        // A stored id whose profile was not read, because it was deleted or left out as
        // unreadable, leaves no profile active.
        if (zoek(*actieveGebruikerId_)) {
            projecten_.laadVoorGebruiker(*actieveGebruikerId_);
        } else {
            actieveGebruikerId_.reset(); // the stored value stays until the next save
        }
    }
    meldWijziging();
}

std::string GebruikersProvider::maakGebruiker(std::string_view naam) {
    Tijdstip nu = klok_();
    // An id is never handed out again, not even one whose profile was deleted: its projects key
    // could still be there.
    std::string id = vrijId(nu.epochMicros, [this](const std::string& kandidaat) {
        // Example: at a clock reading of 1000 µs, with profile 1000 deleted but its projects key
        // still stored, the id becomes 1001.
        return zoek(kandidaat) || opslag_.lees(ProjectenProvider::sleutelVoor(kandidaat)).has_value();
    });
    gebruikers_.push_back({id, zonderWitruimte(naam), nu.lokaal});
    UitgesteldeFout fout;
    fout.probeer([&] { slaOp(); });
    // Set only after the first save, which writes the list with the previous active id; the second
    // save writes the new one.
    actieveGebruikerId_ = id;
    fout.probeer([&] { slaOp(); });
    projecten_.laadVoorGebruiker(id);
    meldWijziging();
    fout.gooiAlsNodig();
    return id;
}

void GebruikersProvider::selecteerGebruiker(const std::string& id) {
    // Ids not in the list return without saving or notifying; an id that is already active is
    // saved again and its projects reloaded.
    if (!zoek(id)) return;
    actieveGebruikerId_ = id;
    UitgesteldeFout fout;
    fout.probeer([&] { slaOp(); });
    projecten_.laadVoorGebruiker(id);
    meldWijziging();
    fout.gooiAlsNodig();
}

void GebruikersProvider::wisselGebruiker() {
    actieveGebruikerId_.reset();
    UitgesteldeFout fout;
    fout.probeer([&] { slaOp(); });
    projecten_.leegmaak();
    meldWijziging();
    fout.gooiAlsNodig();
}

void GebruikersProvider::hernoemGebruiker(const std::string& id, std::string_view naam) {
    auto it =
        std::find_if(gebruikers_.begin(), gebruikers_.end(), [&](const Gebruiker& g) { return g.id == id; });
    // An unknown id changes nothing and does not notify.
    if (it == gebruikers_.end()) return;
    *it = it->copyWith(zonderWitruimte(naam));
    UitgesteldeFout fout;
    fout.probeer([&] { slaOp(); });
    meldWijziging();
    fout.gooiAlsNodig();
}

void GebruikersProvider::verwijderGebruiker(const std::string& id) {
    // Saving and notifying still happen when no profile had this id.
    bool bestond = std::erase_if(gebruikers_, [&](const Gebruiker& g) { return g.id == id; }) > 0;
    if (actieveGebruikerId_ == id) {
        actieveGebruikerId_.reset();
        projecten_.leegmaak();
    }
    UitgesteldeFout fout;
    bool opgeslagen = false;
    fout.probeer([&] {
        slaOp();
        opgeslagen = true;
    });
    // Only once the profile is gone from the stored list, so that a failed write cannot leave a
    // stored profile without its projects.
    if (bestond && opgeslagen) fout.probeer([&] { projecten_.verwijderOpgeslagen(id); });
    meldWijziging();
    fout.gooiAlsNodig();
}

std::optional<Gebruiker> GebruikersProvider::actieveGebruiker() const {
    if (!actieveGebruikerId_) return std::nullopt;
    if (const Gebruiker* g = zoek(*actieveGebruikerId_)) return *g;
    return std::nullopt;
}

const Gebruiker* GebruikersProvider::zoek(const std::string& id) const {
    for (const auto& g : gebruikers_) {
        if (g.id == id) return &g;
    }
    return nullptr;
}

void GebruikersProvider::slaOp() {
    Json lijst = Json::array();
    for (const auto& g : gebruikers_)
        lijst.push_back(g.toJson());
    reserve_.schrijf(sleutelGebruikers, jsonTekst(lijst));
    // Reached only after the list was written; a failed list write leaves the stored active key as
    // it was.
    if (actieveGebruikerId_) {
        opslag_.schrijf(sleutelActief, *actieveGebruikerId_);
    } else {
        opslag_.verwijder(sleutelActief);
    }
}

} // namespace veltrano
