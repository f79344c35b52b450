/*
 * Holds the projects of one profile, read from storage on first use rather than when the profile
 * becomes active. A read that fails with OpslagFout leaves the list empty and blocks every change,
 * so that empty list is never written over the stored one. Changes edit the list, notify, then
 * write the whole list; with no profile active nothing is written. New ids come from the clock
 * through vrijId and are made unique against what is already held.
 */
#include "projecten_provider.h"

#include "naam.h"

#include <algorithm>
#include <unordered_set>

namespace veltrano {

namespace {

GelezenLijst<Project> leesProjecten(const std::string& tekst) {
    return leesLijst<Project>(tekst, Project::fromJsonSoepel);
}

} // namespace

ProjectenProvider::ProjectenProvider(VoorkeurOpslag& opslag, Klok klok)
    : opslag_(opslag), reserve_(opslag, OpgeslagenGegevens::projecten), klok_(std::move(klok)) {}

void ProjectenProvider::laadVoorGebruiker(const std::string& gebruikerId) {
    reserve_.vergeet(sleutel());
    gebruikerId_ = gebruikerId;
    projecten_.clear();
    leesFout_.reset();
    // An empty id has nothing to read, so it counts as read; otherwise reading waits for the first
    // access.
    gelezen_ = gebruikerId_.empty();
    meldWijziging();
}

void ProjectenProvider::leegmaak() {
    reserve_.vergeet(sleutel());
    gebruikerId_.clear();
    projecten_.clear();
    leesFout_.reset();
    gelezen_ = true;
    meldWijziging();
}

const std::vector<Project>& ProjectenProvider::projecten() {
    leesIndienNodig();
    return projecten_;
}

void ProjectenProvider::leesIndienNodig() {
    if (gelezen_) return;
    // Marked as read before the attempt, so a failing read is not repeated on every access; the
    // failure is kept in leesFout_ until the next laadVoorGebruiker or leegmaak.
    gelezen_ = true;
    try {
        if (auto tekst = opslag_.lees(sleutel())) {
            auto gelezen = leesProjecten(*tekst);
            projecten_ = std::move(gelezen.waarden);
            if (!gelezen.volledig) reserve_.zetApart(sleutel(), std::move(*tekst));
        }
    } catch (const OpslagFout& fout) {
        projecten_.clear();
        leesFout_ = fout.what();
    }
}

void ProjectenProvider::vereisGelezen() {
    leesIndienNodig();
    // Every change calls this first, so while the stored list cannot be read, each change throws
    // the same OpslagFout and nothing in memory or storage changes.
    if (leesFout_) throw OpslagFout(*leesFout_);
}

std::string ProjectenProvider::maakProject(std::string_view naam) {
    vereisGelezen();
    Tijdstip nu = klok_();
    Project p;
    // Unique only against this profile's projects.
    p.id = vrijId(nu.epochMicros, [this](const std::string& id) { return positie(id).has_value(); });
    p.naam = zonderWitruimte(naam);
    p.aangemaakt = nu.lokaal;
    p.gewijzigd = nu.lokaal;
    std::string id = p.id;
    projecten_.insert(projecten_.begin(), std::move(p));
    // Notifies before saving, so a failed save throws after listeners have already seen the new
    // project.
    meldWijziging();
    slaOp();
    return id;
}

void ProjectenProvider::hernoemProject(const std::string& id, std::string_view naam) {
    vereisGelezen();
    auto i = positie(id);
    if (!i) return;
    ProjectWijziging w;
    w.naam = zonderWitruimte(naam);
    projecten_[*i] = projecten_[*i].copyWith(klok_().lokaal, std::move(w));
    meldWijziging();
    slaOp();
}

void ProjectenProvider::verwijderProject(const std::string& id) {
    vereisGelezen();
    std::erase_if(projecten_, [&](const Project& p) { return p.id == id; });
    meldWijziging();
    slaOp();
}

std::optional<std::string> ProjectenProvider::voegBerekeningToe(const std::string& projectId,
                                                                std::string_view naam, const Invoer& invoer) {
    vereisGelezen();
    auto i = positie(projectId);
    if (!i) return std::nullopt;
    const Project& oud = projecten_[*i];
    Tijdstip nu = klok_();
    OpgeslaanBerekening b;
    // Unique only among this project's calculations; importeerProject checks against the
    // calculations of every project.
    b.id = vrijId(nu.epochMicros, [&](const std::string& id) {
        return std::any_of(oud.berekeningen.begin(), oud.berekeningen.end(),
                           [&](const OpgeslaanBerekening& x) { return x.id == id; });
    });
    b.naam = zonderWitruimte(naam);
    b.aangemaakt = nu.lokaal;
    b.invoerData = invoer.toJson();
    std::string id = b.id;
    auto berekeningen = oud.berekeningen;
    berekeningen.push_back(std::move(b));
    ProjectWijziging w;
    w.berekeningen = std::move(berekeningen);
    projecten_[*i] = oud.copyWith(nu.lokaal, std::move(w));
    meldWijziging();
    slaOp();
    return id;
}

void ProjectenProvider::verwijderBerekening(const std::string& projectId, const std::string& berekeningId) {
    vereisGelezen();
    auto i = positie(projectId);
    if (!i) return;
    const Project& oud = projecten_[*i];
    std::vector<OpgeslaanBerekening> berekeningen;
    // An unknown calculation id leaves the list as it was, but the project still gets a new change
    // time and is saved.
    for (const auto& b : oud.berekeningen) {
        if (b.id != berekeningId) berekeningen.push_back(b);
    }
    ProjectWijziging w;
    w.berekeningen = std::move(berekeningen);
    projecten_[*i] = oud.copyWith(klok_().lokaal, std::move(w));
    meldWijziging();
    slaOp();
}

std::string ProjectenProvider::importeerProject(Project project) {
    vereisGelezen();
    const Tijdstip nu = klok_();
    std::unordered_set<std::string> projectIds;
    std::unordered_set<std::string> berekeningIds;
    for (const Project& p : projecten_) {
        projectIds.insert(p.id);
        for (const OpgeslaanBerekening& b : p.berekeningen)
            berekeningIds.insert(b.id);
    }
    // An empty or taken id gets one from the clock, and each id handed out is added to its set, so
    // later ones move on: at 5000 µs, two calculations without an id get 5000 and 5001. Project
    // ids and calculation ids use separate sets, so the project may also get 5000.
    auto vrij = [&nu](std::string& id, std::unordered_set<std::string>& bezet) {
        if (id.empty() || bezet.contains(id))
            id = vrijId(nu.epochMicros, [&bezet](const std::string& i) { return bezet.contains(i); });
        bezet.insert(id);
    };
    vrij(project.id, projectIds);
    project.naam = zonderWitruimte(project.naam);
    for (OpgeslaanBerekening& b : project.berekeningen) {
        vrij(b.id, berekeningIds);
        b.naam = zonderWitruimte(b.naam);
    }
    project.gewijzigd = nu.lokaal;
    std::string id = project.id;
    projecten_.insert(projecten_.begin(), std::move(project));
    meldWijziging();
    slaOp();
    return id;
}

void ProjectenProvider::verwijderOpgeslagen(const std::string& gebruikerId) {
    if (gebruikerId.empty()) return;
    std::string sleutel = sleutelVoor(gebruikerId);
    auto tekst = opslag_.lees(sleutel);
    if (!tekst) return;
    // A stored list that cannot be read in full is handed to the backup with markeer before its
    // key is removed; the projects in memory are not touched.
    if (!leesProjecten(*tekst).volledig) reserve_.markeer(sleutel, std::move(*tekst));
    reserve_.verwijder(sleutel);
}

std::optional<std::size_t> ProjectenProvider::positie(const std::string& id) {
    for (std::size_t i = 0; i < projecten_.size(); ++i) {
        if (projecten_[i].id == id) return i;
    }
    return std::nullopt;
}

void ProjectenProvider::slaOp() {
    // With no profile active nothing is written, and the change stays in memory only.
    if (gebruikerId_.empty()) return;
    reserve_.schrijf(sleutel(), projectenTekst(projecten_));
}

} // namespace veltrano
