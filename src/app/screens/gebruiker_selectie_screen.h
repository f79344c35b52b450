#pragma once

#include "waarneembaar.h"
#include "widgets/lijst_scherm.h"

#include <string>

namespace veltrano {

struct Omgeving;

// "Who are you?": the local profiles, to pick, create, rename or delete one. Picking or creating one
// makes it active, upon which the router shows the home screen.
class GebruikerSelectieScreen : public LijstScherm {
    Q_OBJECT
public:
    explicit GebruikerSelectieScreen(Omgeving& omgeving, QWidget* parent = nullptr);

    // The dialogs, also reachable from the rows' menus.
    void nieuwProfiel();
    void hernoemProfiel(const std::string& id);
    void verwijderProfiel(const std::string& id);

private:
    void verversen();

    Omgeving& omg_;
    Abonnement gebruikersAbo_;
    Abonnement taalAbo_;
};

} // namespace veltrano
