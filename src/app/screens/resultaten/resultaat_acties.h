#pragma once

#include <QWidget>

class QBoxLayout;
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

public:
    // As narrow as the widest button: where the PDF and print buttons do not fit side by side, they
    // stand one above the other.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void schikPapier();

    QBoxLayout* papier_;
    QPushButton* opslaan_;
    QPushButton* kopieer_;
    QPushButton* pdf_;
    QPushButton* afdrukken_;
};

} // namespace veltrano
