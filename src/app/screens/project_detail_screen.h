#pragma once

#include "waarneembaar.h"
#include "widgets/lijst_scherm.h"

#include <string>

class QToolButton;

namespace veltrano {

struct Omgeving;

// The saved calculations of one project, oldest first, each shown with the verdict of its stored
// input calculated anew: reopen one into the calculation state, delete one, or copy the project
// report. The project is looked up by id on every redraw; when it is gone the screen closes itself.
class ProjectDetailScreen : public LijstScherm {
    Q_OBJECT
public:
    ProjectDetailScreen(Omgeving& omgeving, std::string projectId, QWidget* parent = nullptr);

    const std::string& projectId() const { return projectId_; }

    // The dialogs and actions, also reachable from the rows and the title bar.
    void laadBerekening(const std::string& berekeningId);
    void verwijderBerekening(const std::string& berekeningId);
    void kopieerAlles();
    // The project report on paper: saved as a PDF file, or printed.
    void bewaarPdf();
    void drukAf();
    // Writes the project with all its saved calculations to a project file the user chooses.
    void exporteer();

private:
    void verversen();
    void sluitNaDitFrame();
    bool toontNog() const;
    void naarPapier(bool printer);

    Omgeving& omg_;
    std::string projectId_;
    QToolButton* kopieerKnop_;
    QToolButton* pdfKnop_ = nullptr;
    QToolButton* afdrukKnop_ = nullptr;
    QToolButton* exportKnop_ = nullptr;
    bool sluitGepland_ = false;
    Abonnement projectenAbo_;
    Abonnement taalAbo_;
};

} // namespace veltrano
