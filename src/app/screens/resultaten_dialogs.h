#pragma once

#include "l10n/app_localizations.h"
#include "models/project.h"

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;

namespace veltrano {

class DropdownRij;

// Where and under which name the current calculation is saved.
struct OpslaanKeuze {
    QString naam; // without surrounding blanks, never empty
    std::string projectId;
};

// Saves into one of the existing projects: a drop-down list of the projects (the first one chosen at
// the start) and a name field, focused. Save closes only when the name holds more than blanks (else
// the focus goes back to the field); Enter does not confirm.
class OpslaanInProjectDialoog : public QDialog {
    Q_OBJECT
public:
    // `projecten` holds at least one project.
    OpslaanInProjectDialoog(QWidget* ouder, const AppLocalizations& t, std::vector<Project> projecten);

    static std::optional<OpslaanKeuze> vraag(QWidget* ouder, const AppLocalizations& t,
                                             std::vector<Project> projecten);

    const std::string& gekozenProjectId() const { return gekozenId_; }
    QString naam() const;

private:
    void toonKeuze();
    void bijOpslaan();

    AppLocalizations t_;
    std::vector<Project> projecten_;
    std::string gekozenId_;
    DropdownRij* keuze_;
    QLineEdit* veld_;
};

// Asks for the name of the first project. Add (or Enter) returns the text as typed; it is enabled
// only while the text holds more than blanks. Cancel returns nothing.
class NieuwProjectEnOpslaanDialoog : public QDialog {
    Q_OBJECT
public:
    NieuwProjectEnOpslaanDialoog(QWidget* ouder, const AppLocalizations& t);

    static std::optional<QString> vraag(QWidget* ouder, const AppLocalizations& t);

    QString naam() const;

private:
    QLineEdit* veld_;
};

} // namespace veltrano
