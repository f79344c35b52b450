#pragma once

#include "models/invoer.h"
#include "screens/invoer/invoer_kaart.h"
#include "waarneembaar.h"

#include <QWidget>
#include <memory>
#include <vector>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace veltrano {

struct Omgeving;
class AppLocalizations;
class TabKiezer;

// The form for the whole input of one calculation: a scrolling column of cards, one per section,
// closed by the Calculate button. It edits a working copy of its own; only Calculate hands the copy to
// the calculation state. When another part of the application puts a different input into the state,
// the form starts again from that input.
class InvoerScreen : public QWidget {
    Q_OBJECT
public:
    InvoerScreen(Omgeving& omgeving, TabKiezer& host, QWidget* parent = nullptr);

    // The working copy.
    const Invoer& werkkopie() const { return *inv_; }
    const std::shared_ptr<const Invoer>& werkkopieRecord() const { return inv_; }
    // The preset shown in the cyclic section.
    CyclischeFactor::Voorkeuze profielKeuze() const { return weergave_.profielKeuze; }
    // The working copy is no longer the input of the result the calculation state holds.
    bool isGewijzigd() const { return gewijzigd_; }

protected:
    // Enter in a numeric field calculates, as the Calculate button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Life cycle of the working copy.
    void initFrom(std::shared_ptr<const Invoer> invoer);
    void wijzig(Invoer invoer);
    void bereken();
    void bijBerekeningsstaat();

    InvoerKaart::Verbinding verbinding();
    void bouw();
    // The cards below the first screenful and the Calculate button, added once the window has first
    // been painted (at once when it has been).
    void bouwRest();
    void toonToegevoegd(const std::vector<InvoerKaart*>& kaarten);
    void verversen();
    void toonKnop(const AppLocalizations& t);
    void meldGewijzigd();

    Omgeving& omg_;
    TabKiezer& host_;
    std::shared_ptr<const Invoer> inv_;
    InvoerWeergave weergave_;
    bool berekent_ = false;
    bool gewijzigd_ = false;

    // The cards, top to bottom, as far as they have been built.
    std::vector<InvoerKaart*> kaarten_;
    QScrollArea* vak_ = nullptr;
    QVBoxLayout* kolom_ = nullptr;
    QPushButton* knopBerekenen_ = nullptr;

    Abonnement berekeningAbo_;
    Abonnement taalAbo_;
};

} // namespace veltrano
