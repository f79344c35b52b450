/*
 * Writes and reads projects and their saved calculations as JSON, and builds the stored text of a
 * whole list of projects. A saved input is kept as CompacteJson. toJson parses that text back into
 * a value, while projectenTekst splices the text in unchanged, so the list is written without
 * parsing any input. One reading routine serves both fromJson, which fails on any bad calculation,
 * and fromJsonSoepel, which drops it and reports the loss through a flag. copyWith always sets
 * gewijzigd to the given moment.
 */
#include "models/project.h"

namespace veltrano {

Json OpgeslaanBerekening::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["naam"] = naam;
    j["aangemaakt"] = isoTekst(aangemaakt);
    // The stored text is parsed again here to embed it in the document.
    j["invoerData"] = invoerData.json();
    return j;
}

OpgeslaanBerekening OpgeslaanBerekening::fromJson(const Json& j) {
    using namespace json;
    object(j, "a saved calculation");
    OpgeslaanBerekening b;
    b.id = tekst(j, "id");
    b.naam = tekst(j, "naam");
    b.aangemaakt = datumTijd(j, "aangemaakt");
    const Json* data = veld(j, "invoerData");
    // Only an object is accepted; its contents are not checked here.
    if (!data || !data->is_object()) fout("invoerData", "must be an object");
    b.invoerData = *data;
    return b;
}

Project Project::copyWith(LokaleTijd nieuwGewijzigd, ProjectWijziging w) const {
    Project p = *this;
    p.gewijzigd = nieuwGewijzigd;
    if (w.naam) p.naam = std::move(*w.naam);
    if (w.berekeningen) p.berekeningen = std::move(*w.berekeningen);
    return p;
}

Json Project::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["naam"] = naam;
    j["aangemaakt"] = isoTekst(aangemaakt);
    j["gewijzigd"] = isoTekst(gewijzigd);
    Json lijst = Json::array();
    for (const auto& b : berekeningen)
        lijst.push_back(b.toJson());
    j["berekeningen"] = std::move(lijst);
    return j;
}

namespace {

// The project's own keys and its saved calculations; `overslaan` decides what an unreadable
// calculation does: fail the read, or be left out.
Project leesProject(const Json& j, bool* volledig) {
    using namespace json;
    // A null volledig means strict: the first problem throws. A non-null one lets the read go on
    // and sets it to false on a loss; it is never set to true here, so otherwise it keeps the
    // value the caller gave.
    object(j, "a project");
    Project p;
    p.id = tekst(j, "id");
    p.naam = tekst(j, "naam");
    p.aangemaakt = datumTijd(j, "aangemaakt");
    p.gewijzigd = datumTijd(j, "gewijzigd");
    const Json* lijst = veld(j, "berekeningen");
    // In the lenient read, a missing or non-list berekeningen gives a project with no
    // calculations.
    if (!lijst || !lijst->is_array()) {
        if (!volledig) fout("berekeningen", "must be a list");
        *volledig = false;
        return p;
    }
    p.berekeningen.reserve(lijst->size());
    for (const Json& b : *lijst) {
        try {
            p.berekeningen.push_back(OpgeslaanBerekening::fromJson(b));
        } catch (const JsonLeesFout& e) {
            // In the lenient read a bad calculation is skipped and the ones after it are still
            // read.
            if (!volledig) throw JsonLeesFout(std::string("in \"berekeningen\": ") + e.what());
            *volledig = false;
        }
    }
    return p;
}

} // namespace

Project Project::fromJson(const Json& j) {
    return leesProject(j, nullptr);
}

Project Project::fromJsonSoepel(const Json& j, bool& volledig) {
    return leesProject(j, &volledig);
}

std::string projectenTekst(const std::vector<Project>& projecten) {
    // kop dumps the fixed keys compactly, like the stored texts, and drops the closing brace so
    // that more keys can be appended by hand.
    auto kop = [](Json velden) {
        std::string tekst = velden.dump(-1, ' ', false, Json::error_handler_t::replace);
        tekst.pop_back(); // the closing brace: more keys follow
        return tekst;
    };
    std::string uit = "[";
    for (std::size_t i = 0; i < projecten.size(); ++i) {
        const Project& p = projecten[i];
        if (i > 0) uit += ',';
        uit += kop(Json{{"id", p.id},
                        {"naam", p.naam},
                        {"aangemaakt", isoTekst(p.aangemaakt)},
                        {"gewijzigd", isoTekst(p.gewijzigd)}});
        // berekeningen and invoerData come after the fixed keys, so each object is closed by hand
        // with the brace that kop removed.
        uit += ",\"berekeningen\":[";
        for (std::size_t k = 0; k < p.berekeningen.size(); ++k) {
            const OpgeslaanBerekening& b = p.berekeningen[k];
            if (k > 0) uit += ',';
            uit += kop(Json{{"id", b.id}, {"naam", b.naam}, {"aangemaakt", isoTekst(b.aangemaakt)}});
            uit += ",\"invoerData\":";
            // The stored input text goes in without being parsed; it is already compact JSON.
            uit += b.invoerData.tekst();
            uit += '}';
        }
        uit += "]}";
    }
    uit += ']';
    return uit;
}

} // namespace veltrano
