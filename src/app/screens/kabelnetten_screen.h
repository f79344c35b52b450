#pragma once

#include "waarneembaar.h"
#include "widgets/lijst_scherm.h"

#include <string>

class QToolButton;

namespace veltrano {

struct Omgeving;

// The cable networks, newest first: create, import, export and delete them, and open one on the
// cable network screen. Names are never changed.
class KabelnettenScreen : public LijstScherm {
    Q_OBJECT
public:
    explicit KabelnettenScreen(Omgeving& omgeving, QWidget* parent = nullptr);

    // The steps, also reachable from the rows' menus.
    void nieuwKabelnet();
    void openKabelnet(const std::string& id);
    void exporteerKabelnet(const std::string& id);
    void verwijderKabelnet(const std::string& id);
    // Adds the network of a network file the user chooses to the list, under a new id when its id
    // is taken; a file that cannot be read is named with the reason and changes nothing.
    void importeer();

private:
    void verversen();
    bool toontNog() const;

    Omgeving& omg_;
    QToolButton* importKnop_;
    Abonnement boomAbo_;
    Abonnement taalAbo_;
};

} // namespace veltrano
