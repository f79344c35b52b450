#pragma once

#include "rapport_uitvoer.h"
#include "waarneembaar.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QScrollArea;

namespace veltrano {

struct Omgeving;
struct Resultaten;
struct Invoer;
class AppLocalizations;
class SectieCard;

namespace resultaten_detail {
class Regels;
class GevuldVlak;
} // namespace resultaten_detail

// The outcome of the last calculation held by the calculation state: the verdict, the chosen cable,
// its factors and capacity, the bundle positions, the checks, the messages of the calculation and the
// actions save and copy. Without a result it invites the user to calculate. The screen keeps nothing
// of its own but whether its host said the input has changed since: it is redrawn from the state on
// every notification and on every language change.
class ResultatenScreen : public QWidget {
    Q_OBJECT
public:
    explicit ResultatenScreen(Omgeving& omgeving, QWidget* parent = nullptr);
    ~ResultatenScreen() override;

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
    std::optional<rapport_uitvoer::Rapport> papierRapport() const;
    void bouwBundelTabel();
    void verversen();
    void toonVerouderd();
    void toonEindoordeel(const AppLocalizations& t, const Resultaten& r);
    void toonKabel(const AppLocalizations& t, const Invoer& in, const Resultaten& r);
    void toonFactoren(const AppLocalizations& t, const Invoer& in, const Resultaten& r);
    void toonBelastbaarheid(const AppLocalizations& t, const Resultaten& r);
    void toonBundel(const AppLocalizations& t, const Resultaten& r);
    void toonSpanningsval(const AppLocalizations& t, const Resultaten& r);
    void toonTemperatuur(const AppLocalizations& t, const Resultaten& r);
    void toonKortsluit(const AppLocalizations& t, const Resultaten& r);
    void toonMaxLengte(const AppLocalizations& t, const Resultaten& r);
    void toonBron(const AppLocalizations& t, const Invoer& in, const Resultaten& r);
    void toonMeldingen(resultaten_detail::GevuldVlak* kaart, std::vector<QLabel*>& regels,
                       const std::vector<std::string>& meldingen, const QString& teken);

    Omgeving& omg_;

    QWidget* leeg_;
    QLabel* leegTekst_;
    QScrollArea* vak_;

    bool verouderd_ = false;
    resultaten_detail::GevuldVlak* verouderdBalk_;
    QLabel* verouderdTekst_;
    QWidget* cijfers_;
    QGraphicsOpacityEffect* demping_;

    resultaten_detail::GevuldVlak* eindoordeel_;
    QLabel* eindIcoon_;
    QLabel* eindTitel_;
    QLabel* eindKabel_;
    QLabel* eindPerKabel_;

    SectieCard* sectKabel_;
    SectieCard* sectFactoren_;
    SectieCard* sectBelastbaarheid_;
    SectieCard* sectBundel_;
    SectieCard* sectSpanningsval_;
    SectieCard* sectTemperatuur_;
    SectieCard* sectKortsluit_;
    SectieCard* sectMaxLengte_;
    SectieCard* sectBron_;
    std::unique_ptr<resultaten_detail::Regels> rijenKabel_;
    std::unique_ptr<resultaten_detail::Regels> rijenFactoren_;
    std::unique_ptr<resultaten_detail::Regels> rijenBelastbaarheid_;
    std::unique_ptr<resultaten_detail::Regels> rijenSpanningsval_;
    std::unique_ptr<resultaten_detail::Regels> rijenTemperatuur_;
    std::unique_ptr<resultaten_detail::Regels> rijenKortsluit_;
    std::unique_ptr<resultaten_detail::Regels> rijenMaxLengte_;
    std::unique_ptr<resultaten_detail::Regels> rijenBron_;

    // The bundle comparison: header texts, then per row its label, centre and corner value.
    std::array<QLabel*, 2> bundelKop_{};
    std::array<std::array<QLabel*, 3>, 4> bundelRijen_{};
    QLabel* bundelGelijkwaardig_ = nullptr;
    QLabel* bundelIndicatief_ = nullptr;

    resultaten_detail::GevuldVlak* foutKaart_;
    QLabel* foutTitel_;
    std::vector<QLabel*> foutRegels_;
    resultaten_detail::GevuldVlak* waarschuwingKaart_;
    QLabel* waarschuwingTitel_;
    std::vector<QLabel*> waarschuwingRegels_;

    QPushButton* opslaanKnop_;
    QPushButton* kopieerKnop_;
    QPushButton* pdfKnop_;
    QPushButton* afdrukKnop_;

    Abonnement berekeningAbo_;
    Abonnement taalAbo_;
};

} // namespace veltrano
