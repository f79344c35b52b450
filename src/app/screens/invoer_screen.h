#pragma once

#include "models/invoer.h"
#include "screens/invoer/invoer_kaart.h"
#include "waarneembaar.h"

#include <QWidget>
#include <memory>
#include <vector>

class QPushButton;

namespace veltrano {

struct Omgeving;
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
    // The preset shown in the cyclic section: 0 constant, 1 day-night, 2 custom.
    int profielKeuze() const { return weergave_.profielKeuze; }

private:
    // Life cycle of the working copy.
    void initFrom(std::shared_ptr<const Invoer> invoer);
    void wijzig(Invoer invoer);
    void bereken();
    void bijBerekeningsstaat();

    void bouw();
    void verversen();

    Omgeving& omg_;
    TabKiezer& host_;
    std::shared_ptr<const Invoer> inv_;
    InvoerWeergave weergave_;
    bool berekent_ = false;

    // The cards, top to bottom.
    std::vector<InvoerKaart*> kaarten_;
    QPushButton* knopBerekenen_ = nullptr;

    Abonnement berekeningAbo_;
    Abonnement taalAbo_;
};

} // namespace veltrano
