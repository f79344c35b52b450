#pragma once

#include "models/invoer.h"
#include "models/resultaten.h"
#include "screens/boom/uitgestelde_opslag.h"
#include "screens/tab_kiezer.h"
#include "waarneembaar.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace veltrano {

struct Omgeving;
class BoomDelegate;
class BoomLijst;
class BoomModel;
class BronKop;
class Eenlijnschema;
class InvoerScreen;
class ResultatenScreen;
class TabBalk;
class TitelBalk;
struct LeidingNode;

// The cable network: its source and its tree of sections on the left; the selected section's input
// and result on the right, in the same input and results screens the home screen uses. While the
// screen is shown the calculation state is in network mode and shows the selected section: its
// stored input with the network's source as it is now, and its kept result. Every calculation made
// while a section is selected uses the network's source and is stored into that section, once the
// new result has been drawn. Narrower windows show the input and the results as tabs beside the
// tree, and below the application's narrow width the tree as a third tab.
class BoomScreen : public QWidget, public TabKiezer {
    Q_OBJECT
public:
    // How the tree, the input and the results share the width.
    enum class Indeling {
        breed,  // tree, input and results side by side
        midden, // the tree beside tabs for the input and the results
        smal,   // tabs for the tree, the input and the results
    };
    // The tabs, in their order.
    enum class Tab { boom, invoer, resultaten };

    explicit BoomScreen(Omgeving& omgeving, QWidget* parent = nullptr);
    ~BoomScreen() override;

    // 0 the input, 1 the results; seen only where they are tabs.
    void kiesTab(int index) override;
    // A changed input marks the section's results as no longer belonging to it.
    void invoerGewijzigd(bool gewijzigd) override;
    // Calculate: the working copy with the network's source as it is now; refused, with the reason
    // in the message bar, where the network gives the section no source.
    std::optional<Invoer> teBerekenen(const Invoer& werkkopie) override;

    TitelBalk* titelBalk() const { return balk_; }
    BoomLijst* lijst() const { return lijst_; }
    BoomModel* model() const { return model_; }
    // The single-line diagram, shown in place of the tree and the panes beside it.
    Eenlijnschema* schema() const { return schema_; }
    bool toontSchema() const { return toontSchema_; }
    TabBalk* tabs() const { return tabs_; }
    Indeling indeling() const { return indeling_; }
    // Made when a section is first shown.
    InvoerScreen* invoerScreen() const { return invoer_; }
    ResultatenScreen* resultatenScreen() const { return resultaten_; }
    // A calculation of the selected section waits to be stored.
    bool heeftWachtendeOpslag() const { return opslag_.wacht(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void bouw();
    QWidget* bouwLeeg();
    QWidget* bouwLinks();
    void bouwWerk();

    void open();
    void sluit();
    void bijBerekening();
    void volgSelectie();

    void verversen();
    void vertaal();
    void toonRechts();
    void kiesIndeling(Indeling indeling);
    void pasIndelingToe();
    void toonTabs();
    void toonTab(Tab tab);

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
    // The network report: copied as text, saved as a PDF or printed.
    enum class RapportUitvoer { kopieren, pdf, afdrukken };
    void netwerkRapport(RapportUitvoer uitvoer);
    void kiesHuidige();
    void selecteerNieuweNode(std::size_t aantalVoor);
    std::optional<QString> vraagNaam(const QString& titel);
    // Tells why the section is not calculated: the network gives it no source.
    void meldGeenBron(const LeidingNode& node);
    // Between the tree with the section's panes and the single-line diagram.
    void wisselSchema();
    // A section chosen in the diagram becomes the selection, shown as stored (not recalculated).
    void kiesInSchema(const std::string& id);

    Omgeving& omg_;
    TitelBalk* balk_;
    QToolButton* knopHerbereken_;
    QToolButton* knopBron_;
    QToolButton* knopVerwijder_;
    QToolButton* knopImporteer_;
    QToolButton* knopExporteer_;
    QToolButton* knopSchema_;
    QToolButton* knopSchemaExporteer_;
    QToolButton* knopRapportKopieren_;
    QToolButton* knopPdf_;
    QToolButton* knopAfdrukken_;
    QStackedWidget* pagina_;

    QLabel* leegTekst_ = nullptr;
    QPushButton* knopNieuw_ = nullptr;

    QVBoxLayout* rompLayout_ = nullptr;
    QWidget* links_ = nullptr;
    QWidget* scheidingLinks_ = nullptr;
    BronKop* bronKop_ = nullptr;
    BoomModel* model_ = nullptr;
    BoomDelegate* delegate_ = nullptr;
    BoomLijst* lijst_ = nullptr;
    Eenlijnschema* schema_ = nullptr;
    bool toontSchema_ = false;

    TabBalk* tabs_;
    QWidget* rechtsKolom_ = nullptr;
    QVBoxLayout* rechtsLayout_ = nullptr;
    QStackedWidget* rechts_ = nullptr;
    QLabel* hint_ = nullptr;
    QWidget* werk_ = nullptr;
    QWidget* invoerPaneel_ = nullptr;
    QWidget* scheidingWerk_ = nullptr;
    InvoerScreen* invoer_ = nullptr;
    ResultatenScreen* resultaten_ = nullptr;

    Indeling indeling_ = Indeling::breed;
    bool indelingGekozen_ = false;
    Tab tab_ = Tab::resultaten;

    bool open_ = false;
    // The calculation state is being set to show the selected section: nothing to store.
    bool toontSelectie_ = false;
    // The home screen's calculation as it was when the screen opened; it is put back on closing,
    // since the sections are calculated in the same place.
    std::shared_ptr<const Invoer> thuisInvoer_;
    std::optional<Resultaten> thuisResultaten_;
    UitgesteldeOpslag opslag_;

    Abonnement boomAbo_;
    Abonnement taalAbo_;
    Abonnement berekeningAbo_;
};

} // namespace veltrano
