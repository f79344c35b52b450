#pragma once

#include "waarneembaar.h"

#include <QWidget>
#include <string>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace veltrano {

struct Omgeving;
class TitelBalk;

// "Who are you?": the local profiles, to pick, create, rename or delete one. Picking or creating one
// makes it active, upon which the router shows the home screen.
class GebruikerSelectieScreen : public QWidget {
    Q_OBJECT
public:
    explicit GebruikerSelectieScreen(Omgeving& omgeving, QWidget* parent = nullptr);

    // The dialogs, also reachable from the rows' menus.
    void nieuwProfiel();
    void hernoemProfiel(const std::string& id);
    void verwijderProfiel(const std::string& id);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void verversen();
    void plaatsKnop();

    Omgeving& omg_;
    TitelBalk* balk_;
    QLabel* leeg_;
    QScrollArea* lijstVak_;
    QWidget* lijst_;
    QVBoxLayout* lijstKolom_;
    QPushButton* nieuwKnop_;
    Abonnement gebruikersAbo_;
    Abonnement taalAbo_;
};

} // namespace veltrano
