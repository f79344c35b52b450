#pragma once

#include "rapport_uitvoer.h"
#include "waarneembaar.h"

#include <QWidget>
#include <optional>
#include <vector>

class QGraphicsOpacityEffect;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace veltrano {

struct Omgeving;
class ResultaatActies;
class ResultaatKaart;
class VerouderdBalk;

// The outcome of the last calculation held by the calculation state: a column of cards (the verdict,
// the utilisation of each check, the chosen cable, its factors and capacity, the bundle positions, the
// checks, in network mode the checks within the network, the messages of the calculation), then the
// actions save, copy and print. Without a result it invites the user to calculate. The screen keeps
// nothing of its own but whether its host said the input has changed since: it is redrawn from the
// state on every notification and on every language change.
class ResultatenScreen : public QWidget {
    Q_OBJECT
public:
    explicit ResultatenScreen(Omgeving& omgeving, QWidget* parent = nullptr);

    // Puts the report of the shown result, in the current language, on the clipboard and says so.
    // Does nothing while no result is shown. Ctrl+Shift+C does the same.
    void kopieerRapport();
    // The same report on paper: saved as a PDF file, or printed. Nothing while no result is shown.
    void bewaarPdf();
    void drukAf();
    // Saves the current input into a project of the active profile, creating the first project when
    // there is none.
    void slaOp();
    // The input has changed since the shown result was calculated (told by the host of the input
    // screen): a bar above the verdict says so and the figures are dimmed, until the next calculation.
    void zetVerouderd(bool verouderd);
    bool isVerouderdGetoond() const;

private:
    void bouw();
    // The cards, made for the first result: without one the screen shows none of them.
    void bouwKaarten();
    // The actions below the cards, once the window has first been painted.
    void bouwActies();
    std::optional<rapport_uitvoer::Rapport> papierRapport() const;
    void verversen();
    void toonVerouderd();

    Omgeving& omg_;

    QWidget* leeg_;
    QLabel* leegTekst_;
    QScrollArea* vak_;

    bool verouderd_ = false;
    VerouderdBalk* verouderdBalk_;
    QGraphicsOpacityEffect* demping_;
    // The cards of a result, top to bottom, once there has been a result.
    QVBoxLayout* kolom_ = nullptr;
    QVBoxLayout* cijferKolom_ = nullptr;
    std::vector<ResultaatKaart*> kaarten_;
    ResultaatActies* acties_ = nullptr;

    Abonnement berekeningAbo_;
    Abonnement taalAbo_;
};

} // namespace veltrano
