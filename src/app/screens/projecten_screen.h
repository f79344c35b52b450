#pragma once

#include "waarneembaar.h"
#include "widgets/lijst_scherm.h"

#include <string>

class QToolButton;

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
    // Adds the project of a project file the user chooses to the active profile; a file that cannot
    // be read is named with the reason and changes nothing.
    void importeer();

private:
    void verversen();
    bool toontNog() const;

    Omgeving& omg_;
    QToolButton* importKnop_;
    Abonnement projectenAbo_;
    Abonnement taalAbo_;
};

} // namespace veltrano
