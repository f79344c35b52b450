/*
 * Writes a project as a file wrapped in a format name and a version, and reads such a file back
 * with checks in a fixed order. The text must be JSON, the object must carry the exact format
 * string, and the version must be a whole number from 1 and no higher than the one written here.
 * Only then is the project itself read, strictly.
 */
#include "models/project_bestand.h"

#include "util/json_tekst.h"

#include <cstdint>

namespace veltrano {

namespace {

// The version a file says it has; refuses anything but a whole number from 1.
std::uint64_t versieVan(const Json& document) {
    // is_number_unsigned refuses negative numbers and reals such as 1.0, and the bound refuses 0.
    const Json* versie = json::veld(document, "versie");
    if (versie && versie->is_number_unsigned() && versie->get<std::uint64_t>() >= 1)
        return versie->get<std::uint64_t>();
    json::fout("versie", "must be a whole number from 1");
}

} // namespace

std::string projectBestandTekst(const Project& project) {
    Json document = Json::object();
    document["formaat"] = kProjectBestandFormaat;
    document["versie"] = kProjectBestandVersie;
    document["project"] = project.toJson();
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

Project leesProjectBestand(std::string_view tekst) {
    const Json document = json::leesBestandsTekst(tekst);
    // A document that is not an object, or has no string formaat, gets a different message from
    // one with a wrong formaat, whose value is shown shortened.
    const Json* formaat = document.is_object() ? json::veld(document, "formaat") : nullptr;
    if (!formaat || !formaat->is_string()) {
        throw JsonLeesFout("not a Veltrano project file (it has no \"formaat\": \"" +
                           std::string(kProjectBestandFormaat) + "\")");
    }
    if (formaat->get_ref<const std::string&>() != kProjectBestandFormaat) {
        throw JsonLeesFout("not a Veltrano project file (its \"formaat\" is \"" +
                           json::ingekort(formaat->get_ref<const std::string&>()) + "\")");
    }
    const std::uint64_t versie = versieVan(document);
    // A version 2 file is refused, with both numbers in the message, instead of being read in
    // part.
    if (versie > static_cast<std::uint64_t>(kProjectBestandVersie)) {
        throw JsonLeesFout("written by a newer version of Veltrano (file version " + std::to_string(versie) +
                           "; this version reads version " + std::to_string(kProjectBestandVersie) + ")");
    }
    const Json* project = json::veld(document, "project");
    if (!project) json::fout("project", "is missing");
    try {
        // The strict fromJson is used, so one unreadable calculation refuses the whole file.
        return Project::fromJson(*project);
    } catch (const JsonLeesFout& e) {
        throw JsonLeesFout(std::string("the project cannot be read: ") + e.what());
    }
}

} // namespace veltrano
