#pragma once

#include <QWidget>

class QPushButton;

namespace veltrano {

class AppLocalizations;

// The actions under a result, as outlined buttons: save into a project, copy the report, and the
// report on paper as a PDF file or printed.
class ResultaatActies final : public QWidget {
    Q_OBJECT
public:
    ResultaatActies();

    void vertaal(const AppLocalizations& t);

signals:
    void opslaan();
    void kopieer();
    void bewaarPdf();
    void drukAf();

private:
    QPushButton* opslaan_;
    QPushButton* kopieer_;
    QPushButton* pdf_;
    QPushButton* afdrukken_;
};

} // namespace veltrano
