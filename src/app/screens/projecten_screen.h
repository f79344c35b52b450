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

// The projects of the active profile, newest created first: create, rename and delete them, and open
// one to see its saved calculations.
class ProjectenScreen : public QWidget {
    Q_OBJECT
public:
    explicit ProjectenScreen(Omgeving& omgeving, QWidget* parent = nullptr);

    TitelBalk* titelBalk() const { return balk_; }

    // The dialogs, also reachable from the rows' menus.
    void nieuwProject();
    void hernoemProject(const std::string& id);
    void verwijderProject(const std::string& id);
    void openProject(const std::string& id);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void verversen();
    void plaatsKnop();
    bool toontNog() const;

    Omgeving& omg_;
    TitelBalk* balk_;
    QLabel* leeg_;
    QScrollArea* lijstVak_;
    QWidget* lijst_;
    QVBoxLayout* lijstKolom_;
    QPushButton* nieuwKnop_;
    Abonnement projectenAbo_;
    Abonnement taalAbo_;
};

} // namespace veltrano
