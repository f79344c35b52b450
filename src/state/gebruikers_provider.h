#pragma once

#include "klok.h"
#include "models/gebruiker.h"
#include "projecten_provider.h"
#include "reservekopie.h"
#include "voorkeur_opslag.h"
#include "waarneembaar.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// The local profiles and the active one. Saves the profiles as a JSON array under "gebruikers" and the
// active id as plain text under "actieve_gebruiker" (removed while none is active), and makes the
// projects store hold the projects of whichever profile becomes active. Every change saves, then
// notifies; a failed save still completes the change and notifies, then throws OpslagFout.
class GebruikersProvider final : public Waarneembaar {
public:
    static constexpr const char* sleutelGebruikers = "gebruikers";
    static constexpr const char* sleutelActief = "actieve_gebruiker";

    GebruikersProvider(VoorkeurOpslag& opslag, ProjectenProvider& projecten, Klok klok = systeemTijd);

    // Reads the profiles and the active one, and loads its projects. Profiles that cannot be read
    // are left out (the others load) and the whole stored text is saved aside at once.
    void laad();
    // Told when a stored text is set aside as unreadable.
    void meldApartGezet(ApartGezetMelder melder) { reserve_.zetMelder(std::move(melder)); }
    // Creates a profile, makes it active and returns its id.
    std::string maakGebruiker(std::string_view naam);
    // Makes an existing profile active and (re)loads its projects; an unknown id changes nothing.
    void selecteerGebruiker(const std::string& id);
    // Leaves the active profile.
    void wisselGebruiker();
    void hernoemGebruiker(const std::string& id, std::string_view naam);
    // Deletes the profile together with its stored projects.
    void verwijderGebruiker(const std::string& id);

    const std::vector<Gebruiker>& gebruikers() const { return gebruikers_; }
    const std::optional<std::string>& actieveGebruikerId() const { return actieveGebruikerId_; }
    std::optional<Gebruiker> actieveGebruiker() const;

private:
    const Gebruiker* zoek(const std::string& id) const;
    void slaOp();

    VoorkeurOpslag& opslag_;
    ProjectenProvider& projecten_;
    Reservekopie reserve_;
    Klok klok_;
    std::vector<Gebruiker> gebruikers_;
    std::optional<std::string> actieveGebruikerId_;
};

} // namespace veltrano
