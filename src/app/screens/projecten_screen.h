#pragma once

#include "waarneembaar.h"
#include "widgets/lijst_scherm.h"

#include <string>

namespace veltrano {

struct Omgeving;

// The projects of the active profile, newest created first: create, rename and delete them, and open
// one to see its saved calculations.
class ProjectenScreen : public LijstScherm {
    Q_OBJECT
public:
    explicit ProjectenScreen(Omgeving& omgeving, QWidget* parent = nullptr);

    // The dialogs, also reachable from the rows' menus.
    void nieuwProject();
    void hernoemProject(const std::string& id);
    void verwijderProject(const std::string& id);
    void openProject(const std::string& id);

private:
    void verversen();
    bool toontNog() const;

    Omgeving& omg_;
    Abonnement projectenAbo_;
    Abonnement taalAbo_;
};

} // namespace veltrano
