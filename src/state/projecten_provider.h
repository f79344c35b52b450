#pragma once

#include "klok.h"
#include "models/invoer.h"
#include "models/project.h"
#include "reservekopie.h"
#include "voorkeur_opslag.h"
#include "waarneembaar.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// The projects of the active profile, newest created first, stored as one JSON array under
// "projecten_" followed by the profile id. Every change replaces the list, notifies, then saves; a
// failed save throws OpslagFout after the change has been made and notified.
//
// The stored projects are read when they are first needed (the list is asked for, or changed), not
// when the profile is chosen: years of projects do not slow the start of the application.
class ProjectenProvider final : public Waarneembaar {
public:
    explicit ProjectenProvider(VoorkeurOpslag& opslag, Klok klok = systeemTijd);

    static std::string sleutelVoor(std::string_view gebruikerId) {
        return "projecten_" + std::string(gebruikerId);
    }

    // Holds the projects of that profile, read at first use. Projects that cannot be read are left
    // out (the others load) and the whole stored text is saved aside as they are read. Notifies.
    void laadVoorGebruiker(const std::string& gebruikerId);
    // Told when a stored text is set aside as unreadable.
    void meldApartGezet(ApartGezetMelder melder) { reserve_.zetMelder(std::move(melder)); }
    // Holds nothing; nothing is written.
    void leegmaak();

    // Returns the new project's id.
    std::string maakProject(std::string_view naam);
    void hernoemProject(const std::string& id, std::string_view naam);
    void verwijderProject(const std::string& id);
    // Returns the new calculation's id, or nothing when there is no such project.
    std::optional<std::string> voegBerekeningToe(const std::string& projectId, std::string_view naam,
                                                 const Invoer& invoer);
    void verwijderBerekening(const std::string& projectId, const std::string& berekeningId);
    // Adds a project read from a file, with all its saved calculations, at the front of the list, and
    // returns its id. The project keeps its id and each calculation its own unless that id is already
    // taken in this profile (or repeats within the project), in which case it gets a new one; names
    // lose their surrounding white space and the project is marked changed now.
    std::string importeerProject(Project project);

    // Removes the stored projects of a deleted profile, saving a text that cannot be read in full
    // aside first.
    void verwijderOpgeslagen(const std::string& gebruikerId);

    const std::string& gebruikerId() const { return gebruikerId_; }
    // The projects, read from the store now when they have not been yet. When the store cannot be
    // read the list is empty and every change is refused with that OpslagFout, so that nothing stored
    // is overwritten.
    const std::vector<Project>& projecten();
    // Whether the stored projects have been read.
    bool isGelezen() const { return gelezen_; }
    std::string sleutel() const { return sleutelVoor(gebruikerId_); }

private:
    std::optional<std::size_t> positie(const std::string& id);
    void leesIndienNodig();
    // Reads if needed; throws the read failure, before a change.
    void vereisGelezen();
    void slaOp();

    VoorkeurOpslag& opslag_;
    Reservekopie reserve_;
    Klok klok_;
    std::string gebruikerId_;
    std::vector<Project> projecten_;
    bool gelezen_ = true;
    std::optional<std::string> leesFout_;
};

} // namespace veltrano
