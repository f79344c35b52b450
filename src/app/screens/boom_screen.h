#pragma once

#include "models/invoer.h"
#include "models/resultaten.h"
#include "screens/tab_kiezer.h"
#include "waarneembaar.h"

#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace veltrano {

struct Omgeving;
class AppLocalizations;
class BoomDelegate;
class BoomLijst;
class BoomModel;
class InvoerScreen;
class ResultatenScreen;
class TitelBalk;

// The cable network: its source and its tree of sections on the left; the selected section's input
// and result on the right, in the same input and results screens the home screen uses. While the
// screen is shown the calculation state is in network mode, and every calculation made while a
// section is selected is stored into that section, once the new result has been drawn.
class BoomScreen : public QWidget, public TabKiezer {
    Q_OBJECT
public:
    explicit BoomScreen(Omgeving& omgeving, QWidget* parent = nullptr);
    ~BoomScreen() override;

    // Input and results stand side by side: there is no tab to choose.
    void kiesTab(int) override {}
    // A changed input marks the section's results as no longer belonging to it.
    void invoerGewijzigd(bool gewijzigd) override;

    TitelBalk* titelBalk() const { return balk_; }
    BoomLijst* lijst() const { return lijst_; }
    BoomModel* model() const { return model_; }
    // Made when a section is first shown.
    InvoerScreen* invoerScreen() const { return invoer_; }
    ResultatenScreen* resultatenScreen() const { return resultaten_; }
    // A calculation of the selected section waits to be stored.
    bool heeftWachtendeOpslag() const { return !wachtend_.empty(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A calculation to store into a section once the screen has been redrawn.
    struct WachtendeOpslag {
        std::string nodeId;
        Invoer invoer;
        Resultaten resultaten;
    };

    void bouw();
    QWidget* bouwLeeg();
    QWidget* bouwLinks();
    void bouwWerk();

    void open();
    void sluit();
    void bijBerekening();
    void slaWachtendeOp();

    void verversen();
    void vertaal();
    void toonBron(const AppLocalizations& t);
    void toonRechts();

    // The user's steps.
    void selecteerNode(std::string id);
    void voegRootToe();
    void voegKindToe(std::string parentId);
    void verwijderNode(std::string id);
    void nieuwKabelnet();
    void verwijderKabelnet();
    void herberekenAlles();
    void bewerkBron();
    // The network to a file in the form `veltrano-cli network` reads, and such a file read in to
    // replace the network, after a confirmation when there is one.
    void exporteerKabelnet();
    void importeerKabelnet();
    void kiesHuidige();
    void selecteerNieuweNode(std::size_t aantalVoor);
    std::optional<QString> vraagNaam(const QString& titel);

    Omgeving& omg_;
    TitelBalk* balk_;
    QToolButton* knopHerbereken_;
    QToolButton* knopBron_;
    QToolButton* knopVerwijder_;
    QToolButton* knopImporteer_;
    QToolButton* knopExporteer_;
    QStackedWidget* pagina_;

    QLabel* leegTekst_ = nullptr;
    QPushButton* knopNieuw_ = nullptr;

    QLabel* bronTitel_ = nullptr;
    QLabel* bronRegel_ = nullptr;
    QLabel* bronImpedantie_ = nullptr;
    BoomModel* model_ = nullptr;
    BoomDelegate* delegate_ = nullptr;
    BoomLijst* lijst_ = nullptr;

    QStackedWidget* rechts_ = nullptr;
    QLabel* hint_ = nullptr;
    QWidget* werk_ = nullptr;
    InvoerScreen* invoer_ = nullptr;
    ResultatenScreen* resultaten_ = nullptr;

    bool open_ = false;
    // The home screen's calculation as it was when the screen opened; it is put back on closing,
    // since the sections are calculated in the same place.
    std::shared_ptr<const Invoer> thuisInvoer_;
    std::optional<Resultaten> thuisResultaten_;
    QPointer<QWidget> venster_;
    bool wachtOpTekenen_ = false;
    std::vector<WachtendeOpslag> wachtend_;

    Abonnement boomAbo_;
    Abonnement taalAbo_;
    Abonnement berekeningAbo_;
};

} // namespace veltrano
