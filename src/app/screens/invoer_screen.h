#pragma once

#include "models/invoer.h"
#include "waarneembaar.h"

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace veltrano {

struct Omgeving;
class AppLocalizations;
class DropdownRij;
class GetalVeld;
class Kaart;
class ResultaatRij;
class SchakelaarRij;
class SectieCard;
class TabKiezer;

// The form for the whole input of one calculation. It edits a working copy of its own; only
// Calculate hands the copy to the calculation state. When another part of the application puts a
// different input into the state, the form starts again from that input.
class InvoerScreen : public QWidget {
    Q_OBJECT
public:
    InvoerScreen(Omgeving& omgeving, TabKiezer& host, QWidget* parent = nullptr);

    // The working copy.
    const Invoer& werkkopie() const { return *inv_; }
    const std::shared_ptr<const Invoer>& werkkopieRecord() const { return inv_; }
    // The preset shown in the cyclic section: 0 constant, 1 day-night, 2 custom.
    int profielKeuze() const { return profielKeuze_; }

private:
    // Life cycle of the working copy.
    void _initFrom(std::shared_ptr<const Invoer> invoer);
    void _update(Invoer invoer);
    void _bereken();
    void bijBerekeningsstaat();

    // Building (once) and redrawing of the sections, top to bottom.
    void bouw();
    void verversen();
    void bouwBron();
    void toonBron(const AppLocalizations& t);
    void bouwSysteem();
    void toonSysteem(const AppLocalizations& t);
    void bouwBelasting();
    void toonBelasting(const AppLocalizations& t);
    void bouwKabel();
    void toonKabel(const AppLocalizations& t);
    void bouwOmgeving();
    void toonOmgeving(const AppLocalizations& t);
    void bouwBundel();
    void toonBundel(const AppLocalizations& t);
    void bouwCyclisch();
    void toonCyclisch(const AppLocalizations& t);
    void toonUurVeld(int uur, bool ookMetFocus);
    void bouwHarmonischen();
    void toonHarmonischen(const AppLocalizations& t);
    void bouwEisen();
    void toonEisen(const AppLocalizations& t);
    void bouwBeveiliging();
    void toonBeveiliging(const AppLocalizations& t);
    void bouwKortsluit();
    void toonKortsluit(const AppLocalizations& t);

    // Rules that change more than one field.
    void wijzigSysteem(Systeemtype systeem);
    void wijzigAders(int aders);
    void _mcbAutoVulKortsluit(Invoer kopie);
    void setProfiel(const std::vector<double>& profiel);
    void wijzigUur(int uur, const QString& tekst);
    void wijzigBron(const BronConfigWijziging& wijziging);
    std::vector<double> doorsnedeKeuzes() const;

    bool eventFilter(QObject* object, QEvent* event) override;

    Omgeving& omg_;
    TabKiezer& host_;
    std::shared_ptr<const Invoer> inv_;
    bool berekent_ = false;

    bool gebruikVermogen_ = false;
    bool toonBundel_ = false;
    bool toonKortsluit_ = false;
    bool toonMaxLengte_ = false;
    bool toonZonlicht_ = false;
    bool forceerDoorsnede_ = false;
    bool toonCyclisch_ = false;
    int profielKeuze_ = 1;
    bool toonHarmonischen_ = false;
    bool toonBronimpedantie_ = false;

    QWidget* kolom_ = nullptr;

    // Source impedance switch card, section and the network's upstream card.
    Kaart* kaartBronSchakelaar_ = nullptr;
    SchakelaarRij* schakelBron_ = nullptr;
    SectieCard* sectBron_ = nullptr;
    SchakelaarRij* schakelZUpstream_ = nullptr;
    SchakelaarRij* schakelTrafoHandmatig_ = nullptr;
    GetalVeld* veldTrafoKva_ = nullptr;
    GetalVeld* veldTrafoUcc_ = nullptr;
    DropdownRij* keuzeTransformator_ = nullptr;
    GetalVeld* veldZUpstream_ = nullptr;
    DropdownRij* keuzeAarding_ = nullptr;
    QLabel* hintAarding_ = nullptr;
    SchakelaarRij* schakelSkOneindig_ = nullptr;
    GetalVeld* veldSkNet_ = nullptr;
    QFrame* lijnBronInfo_ = nullptr;
    QLabel* infoImpedantie_ = nullptr;
    QLabel* infoIkBron_ = nullptr;
    SectieCard* sectBoom_ = nullptr;
    ResultaatRij* rijBoomZ_ = nullptr;
    ResultaatRij* rijBoomIk_ = nullptr;
    QLabel* hintBoom_ = nullptr;

    // System and voltage.
    SectieCard* sectSysteem_ = nullptr;
    DropdownRij* keuzeSysteem_ = nullptr;
    GetalVeld* veldSpanning_ = nullptr;
    GetalVeld* veldCosPhi_ = nullptr;

    // Load.
    SectieCard* sectBelasting_ = nullptr;
    SchakelaarRij* schakelVermogen_ = nullptr;
    GetalVeld* veldStroom_ = nullptr;
    GetalVeld* veldLengte_ = nullptr;

    // Cable and installation.
    SectieCard* sectKabel_ = nullptr;
    DropdownRij* keuzeGeleider_ = nullptr;
    DropdownRij* keuzeIsolatie_ = nullptr;
    DropdownRij* keuzeLegging_ = nullptr;
    DropdownRij* keuzeAders_ = nullptr;
    DropdownRij* keuzeGeleidersPerKring_ = nullptr;
    QLabel* tekstSingelTotaal_ = nullptr;
    SchakelaarRij* schakelForceer_ = nullptr;
    DropdownRij* keuzeDoorsnede_ = nullptr;
    GetalVeld* veldParallel_ = nullptr;
    QLabel* tekstParallelTotaal_ = nullptr;

    // Environment and bundle.
    SectieCard* sectOmgeving_ = nullptr;
    GetalVeld* veldOmgevingstemp_ = nullptr;
    GetalVeld* veldDiepte_ = nullptr;
    GetalVeld* veldGrondtemp_ = nullptr;
    GetalVeld* veldLambda_ = nullptr;
    SchakelaarRij* schakelCyclisch_ = nullptr;
    SchakelaarRij* schakelZonlicht_ = nullptr;
    GetalVeld* veldZonlicht_ = nullptr;
    SchakelaarRij* schakelBundel_ = nullptr;

    // Bundle configuration.
    SectieCard* sectBundel_ = nullptr;
    GetalVeld* veldKabelsNaast_ = nullptr;
    GetalVeld* veldLagen_ = nullptr;
    GetalVeld* veldHartOpHart_ = nullptr;
    QLabel* tekstKabeldiameter_ = nullptr;
    QLabel* tekstBundelTotaal_ = nullptr;

    // Cyclic load.
    SectieCard* sectCyclisch_ = nullptr;
    DropdownRij* keuzeProfiel_ = nullptr;
    QLabel* tekstPerUur_ = nullptr;
    std::array<QLabel*, 24> uurLabels_{};
    std::array<QLineEdit*, 24> uurVelden_{};
    GetalVeld* veldKringen_ = nullptr;
    DropdownRij* keuzeLigging_ = nullptr;
    GetalVeld* veldHartOpHartKringen_ = nullptr;
    QLabel* hintHartOpHartKringen_ = nullptr;

    // Harmonics.
    SectieCard* sectHarmonischen_ = nullptr;
    GetalVeld* veldDerdeHarm_ = nullptr;
    QLabel* tekstZone_ = nullptr;
    QLabel* tekstGrondslag_ = nullptr;
    QLabel* tekstNulpunt_ = nullptr;

    // Requirements and standard.
    SectieCard* sectEisen_ = nullptr;
    GetalVeld* veldMaxSpanningsval_ = nullptr;
    SchakelaarRij* schakelMaxLengte_ = nullptr;
    SchakelaarRij* schakelKortsluit_ = nullptr;
    SchakelaarRij* schakelHarmonischen_ = nullptr;

    // Protective device.
    SectieCard* sectBeveiliging_ = nullptr;
    DropdownRij* keuzeBeveiliging_ = nullptr;
    GetalVeld* veldBeveiligingWaarde_ = nullptr;

    // Short-circuit data.
    SectieCard* sectKortsluit_ = nullptr;
    GetalVeld* veldKortsluitstroom_ = nullptr;
    GetalVeld* veldKortsluitduur_ = nullptr;

    QPushButton* knopBerekenen_ = nullptr;

    Abonnement berekeningAbo_;
    Abonnement taalAbo_;
    Abonnement customAbo_;
};

} // namespace veltrano
