/*
 * The cable-network screen: a tree of sections on the left and, for the selected section, an input
 * pane and a results pane, or a single-line diagram of the whole network in their place. It
 * listens to the network store (verversen) and the language (vertaal). While open it also listens
 * to the calculation state, and each new result for the selected section goes to
 * UitgesteldeOpslag, to be stored after the next repaint. The user's steps call opslag_.slaOp
 * first, so that waiting results reach the network before it changes. open saves the home screen's
 * input and results and switches the calculation to network mode; sluit stores what waits and
 * restores them.
 */
#include "screens/boom_screen.h"

#include "berekening/boom_berekening.h"
#include "berekening/netwerk_controle.h"
#include "berekening/netwerk_rapport.h"
#include "berekening_provider.h"
#include "boom_provider.h"
#include "iconen.h"
#include "language_provider.h"
#include "naam.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "rapport_uitvoer.h"
#include "screens/boom/boom_delegate.h"
#include "screens/boom/boom_lijst.h"
#include "screens/boom/boom_model.h"
#include "screens/boom/bron_kop.h"
#include "screens/boom/eenlijnschema.h"
#include "screens/boom/eenlijnschema_paginas.h"
#include "screens/boom/eenlijnschema_uitvoer.h"
#include "screens/boom/kabelnet_bestanden.h"
#include "screens/boom_dialogs.h"
#include "screens/invoer_screen.h"
#include "screens/resultaten_screen.h"
#include "sneltoetsen.h"
#include "thema.h"
#include "widgets/dialogen.h"
#include "widgets/melding_balk.h"
#include "widgets/navigator.h"
#include "widgets/sectie_card.h"
#include "widgets/tab_balk.h"
#include "widgets/titel_balk.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace veltrano {

namespace {

int linksBreedte() {
    // Fixed width of the tree column in the wide and middle layouts.
    return thema::geschaald(280);
}
// The narrowest results the home screen shows beside the input; narrower, input and results are tabs.
int resultatenMinBreedte() {
    return thema::geschaald(290);
}
int volleRijBreedte() {
    // The width the wide layout needs: tree, separator, input pane, separator and the narrowest
    // results. The 1s are the one-pixel separators, so with scaling 1 it is 280 + 1 + pane + 1 +
    // 290.
    return linksBreedte() + 1 + thema::maat::invoerPaneelBreedte() + 1 + resultatenMinBreedte();
}

// `ookBasis` colours the background of views as well; a panel that holds input fields leaves it, as
// the fields take their own background from it.
void zetVerhoogd(QWidget* paneel, bool ookBasis = true) {
    // The background is filled only when auto-fill is on, so the Window colour shows.
    paneel->setAutoFillBackground(true);
    QPalette p = paneel->palette();
    p.setColor(QPalette::Window, thema::kleur::oppervlakVerhoogd);
    if (ookBasis) p.setColor(QPalette::Base, thema::kleur::oppervlakVerhoogd);
    paneel->setPalette(p);
}

QLabel* icoonLabel(const QString& naam, const QColor& kleur, int maat) {
    auto* label = new QLabel;
    // The icon is drawn into a pixmap of exactly maat × maat, and the label is held at that size.
    label->setPixmap(iconen::icoon(naam, kleur).pixmap(maat, maat));
    label->setFixedSize(maat, maat);
    return label;
}

} // namespace

BoomScreen::BoomScreen(Omgeving& omgeving, QWidget* parent)
    : QWidget(parent), omg_(omgeving), balk_(new TitelBalk(true)), pagina_(new QStackedWidget),
      tabs_(new TabBalk), opslag_(omgeving, this) {
    setObjectName(QStringLiteral("boomScreen"));
    // The widgets are built before the subscriptions, because verversen and vertaal reach all of
    // them.
    bouw();
    boomAbo_ = omg_.boom.luister([this] { verversen(); });
    taalAbo_ = omg_.taal.luister([this] { vertaal(); });
    // vertaal ends in verversen, so the first content is filled here.
    vertaal();
    // The first call applies the layout in any case, because indelingGekozen_ is still false.
    kiesIndeling(Indeling::breed);
}

BoomScreen::~BoomScreen() {
    // Closed without being hidden first (the application ends): what waits is stored all the same.
    sluit();
}

// ---- building ----

void BoomScreen::bouw() {
    knopHerbereken_ = balk_->voegKnopToe(QStringLiteral("knopHerberekenAlles"), QStringLiteral("refresh"));
    knopBron_ = balk_->voegKnopToe(QStringLiteral("knopBron"), QStringLiteral("settings"));
    knopVerwijder_ = balk_->voegKnopToe(QStringLiteral("knopVerwijderBoom"), QStringLiteral("delete"));
    knopImporteer_ = balk_->voegKnopToe(QStringLiteral("knopKabelnetImporteren"), iconen::importeren);
    knopExporteer_ = balk_->voegKnopToe(QStringLiteral("knopKabelnetExporteren"), iconen::exporteren);
    knopSchema_ = balk_->voegKnopToe(QStringLiteral("knopEenlijnschema"), QStringLiteral("schema"));
    knopSchemaExporteer_ =
        balk_->voegKnopToe(QStringLiteral("knopEenlijnschemaExporteren"), QStringLiteral("save_alt"));
    knopRapportKopieren_ =
        balk_->voegKnopToe(QStringLiteral("knopRapportKopieren"), QStringLiteral("copy_all"));
    knopPdf_ = balk_->voegKnopToe(QStringLiteral("knopPdf"), QStringLiteral("picture_as_pdf"));
    knopAfdrukken_ = balk_->voegKnopToe(QStringLiteral("knopAfdrukken"), QStringLiteral("print"));
    connect(knopRapportKopieren_, &QToolButton::clicked, this,
            [this] { netwerkRapport(RapportUitvoer::kopieren); });
    connect(knopPdf_, &QToolButton::clicked, this, [this] { netwerkRapport(RapportUitvoer::pdf); });
    connect(knopAfdrukken_, &QToolButton::clicked, this,
            [this] { netwerkRapport(RapportUitvoer::afdrukken); });
    // Back leaves the screen; hideEvent then runs sluit.
    connect(balk_, &TitelBalk::terug, this, [this] { omg_.navigator.pop(); });
    connect(knopHerbereken_, &QToolButton::clicked, this, [this] { herberekenAlles(); });
    connect(knopBron_, &QToolButton::clicked, this, [this] { bewerkBron(); });
    connect(knopVerwijder_, &QToolButton::clicked, this, [this] { verwijderKabelnet(); });
    connect(knopImporteer_, &QToolButton::clicked, this, [this] { importeerKabelnet(); });
    connect(knopExporteer_, &QToolButton::clicked, this, [this] { exporteerKabelnet(); });
    connect(knopSchema_, &QToolButton::clicked, this, [this] { wisselSchema(); });
    connect(knopSchemaExporteer_, &QToolButton::clicked, this,
            [this] { eenlijnschema_uitvoer::exporteer(this, omg_, schema_->inhoud()); });

    // The tabs stand above the whole body in the narrow layout, above the right side in the middle one.
    tabs_->setObjectName(QStringLiteral("boomTabs"));
    // Tabs are added in the order of Tab, since an index is cast to Tab in the handler below.
    tabs_->voegTabToe(QStringLiteral("account_tree"));
    tabs_->voegTabToe(QStringLiteral("edit_note"));
    tabs_->voegTabToe(QStringLiteral("bar_chart"));
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { toonTab(static_cast<Tab>(index)); });

    auto* romp = new QWidget;
    rompLayout_ = new QVBoxLayout(romp);
    rompLayout_->setContentsMargins(0, 0, 0, 0);
    rompLayout_->setSpacing(0);
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);
    rompLayout_->addLayout(rij, 1);
    links_ = bouwLinks();
    rij->addWidget(links_);
    scheidingLinks_ = maakScheidingslijn(Qt::Vertical);
    rij->addWidget(scheidingLinks_);
    rechtsKolom_ = new QWidget;
    rechtsLayout_ = new QVBoxLayout(rechtsKolom_);
    rechtsLayout_->setContentsMargins(0, 0, 0, 0);
    rechtsLayout_->setSpacing(0);
    rechts_ = new QStackedWidget;
    hint_ = new QLabel;
    hint_->setObjectName(QStringLiteral("hintSelecteer"));
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    hint_->setContentsMargins(24, 24, 24, 24);
    thema::zetTekstKleur(hint_, thema::kleur::grijs);
    rechts_->addWidget(hint_);
    rechtsLayout_->addWidget(rechts_, 1);
    rij->addWidget(rechtsKolom_, 1);

    // Pages of pagina_: 0 for no network, 1 for the tree body, 2 for the diagram. verversen picks
    // among them by these numbers.
    pagina_->addWidget(bouwLeeg());
    pagina_->addWidget(romp);
    schema_ = new Eenlijnschema;
    // Queued, as the tree's choice: the selection redraws the diagram being clicked.
    connect(
        schema_, &Eenlijnschema::gekozen, this, [this](const QString& id) { kiesInSchema(ss(id)); },
        Qt::QueuedConnection);
    // A double click opens the section in the tree, with its input and results.
    connect(
        schema_, &Eenlijnschema::geopend, this,
        [this](const QString& id) {
            kiesInSchema(ss(id));
            // After selecting, the view switches back to the tree only if the diagram is showing.
            if (toontSchema_) wisselSchema();
        },
        Qt::QueuedConnection);
    pagina_->addWidget(schema_);

    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(balk_);
    kolom->addWidget(pagina_, 1);
}

QWidget* BoomScreen::bouwLeeg() {
    auto* leeg = new QWidget;
    leeg->setObjectName(QStringLiteral("boomLeeg"));
    auto* kolom = new QVBoxLayout(leeg);
    kolom->setSpacing(16);
    kolom->addStretch(1);
    kolom->addWidget(icoonLabel(QStringLiteral("account_tree"), thema::kleur::grijs, 80), 0,
                     Qt::AlignHCenter);
    leegTekst_ = new QLabel;
    leegTekst_->setObjectName(QStringLiteral("leegTekst"));
    leegTekst_->setAlignment(Qt::AlignCenter);
    thema::zetTekstKleur(leegTekst_, thema::kleur::grijs);
    kolom->addWidget(leegTekst_);
    knopNieuw_ = new QPushButton;
    knopNieuw_->setObjectName(QStringLiteral("knopNieuwKabelnet"));
    thema::zetRol(knopNieuw_, "gevuld");
    knopNieuw_->setIcon(iconen::icoon(QStringLiteral("add"), thema::kleur::opPrimair));
    knopNieuw_->setIconSize({20, 20});
    knopNieuw_->setCursor(Qt::PointingHandCursor);
    connect(knopNieuw_, &QPushButton::clicked, this, [this] { nieuwKabelnet(); });
    kolom->addWidget(knopNieuw_, 0, Qt::AlignHCenter);
    kolom->addStretch(1);
    return leeg;
}

QWidget* BoomScreen::bouwLinks() {
    auto* links = new QWidget;
    links->setObjectName(QStringLiteral("boomLinks"));
    zetVerhoogd(links);
    auto* kolom = new QVBoxLayout(links);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);

    bronKop_ = new BronKop;
    kolom->addWidget(bronKop_);
    kolom->addWidget(maakScheidingslijn());

    // The tree: one model over the store, one delegate painting the rows.
    model_ = new BoomModel(
        omg_.boom, [this] { return omg_.t(); }, this);
    delegate_ = new BoomDelegate(this);
    lijst_ = new BoomLijst;
    lijst_->setObjectName(QStringLiteral("boomLijst"));
    lijst_->setItemDelegate(delegate_);
    lijst_->setModel(model_);
    zetVerhoogd(lijst_);
    zetVerhoogd(lijst_->viewport());
    kolom->addWidget(lijst_, 1);

    // Queued: a step may open a dialog or rebuild the rows, which must not happen inside the view's
    // own handling of the click.
    connect(
        delegate_, &BoomDelegate::gekozen, this,
        [this](const QString& id) {
            // The row is made current first, so the keyboard continues from the clicked row.
            lijst_->setCurrentIndex(model_->indexVan(ss(id)));
            selecteerNode(ss(id));
        },
        Qt::QueuedConnection);
    connect(
        delegate_, &BoomDelegate::kindToevoegen, this, [this](const QString& id) { voegKindToe(ss(id)); },
        Qt::QueuedConnection);
    connect(
        delegate_, &BoomDelegate::verwijderen, this, [this](const QString& id) { verwijderNode(ss(id)); },
        Qt::QueuedConnection);
    connect(
        delegate_, &BoomDelegate::toevoegen, this, [this] { voegRootToe(); }, Qt::QueuedConnection);
    connect(lijst_, &BoomLijst::kiesHuidige, this, [this] { kiesHuidige(); });
    connect(lijst_, &BoomLijst::verwijderHuidige, this, [this] {
        // On the add row there is no node, so nothing is removed.
        if (const LeidingNode* n = model_->node(lijst_->currentIndex())) verwijderNode(n->id);
    });
    // The keyboard's way to the add button of a row; on the add row, Insert adds a root as Enter does.
    connect(lijst_, &BoomLijst::voegKindToeHuidige, this, [this] {
        if (const LeidingNode* n = model_->node(lijst_->currentIndex())) {
            voegKindToe(n->id);
        } else if (model_->isToevoegRij(lijst_->currentIndex())) {
            voegRootToe();
        }
    });
    return links;
}

void BoomScreen::bouwWerk() {
    // Built on the first selection through toonRechts, not in bouw.
    werk_ = new QWidget;
    werk_->setObjectName(QStringLiteral("boomWerk"));
    auto* rij = new QHBoxLayout(werk_);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);
    invoerPaneel_ = new QWidget;
    invoerPaneel_->setObjectName(QStringLiteral("boomInvoerPaneel"));
    zetVerhoogd(invoerPaneel_, false);
    auto* paneelKolom = new QVBoxLayout(invoerPaneel_);
    paneelKolom->setContentsMargins(0, 0, 0, 0);
    invoer_ = new InvoerScreen(omg_, *this);
    voegBerekenSneltoetsToe(invoer_);
    paneelKolom->addWidget(invoer_);
    resultaten_ = new ResultatenScreen(omg_);
    // Where an outdated result says so, Ctrl+Enter calculates too: in the results and on the tabs.
    voegBerekenSneltoetsToe(resultaten_, invoer_);
    voegBerekenSneltoetsToe(tabs_, invoer_);
    scheidingWerk_ = maakScheidingslijn(Qt::Vertical);
    rij->addWidget(invoerPaneel_);
    rij->addWidget(scheidingWerk_);
    rij->addWidget(resultaten_, 1);
    rechts_->addWidget(werk_);
    // pasIndelingToe skipped the input pane while it did not exist, so the current layout is
    // applied now.
    pasIndelingToe();
}

void BoomScreen::kiesTab(int index) {
    // Index 0 means input; any other index means results.
    toonTab(index == 0 ? Tab::invoer : Tab::resultaten);
}

void BoomScreen::invoerGewijzigd(bool gewijzigd) {
    // The results pane does not exist before the first section is selected.
    if (resultaten_) resultaten_->zetVerouderd(gewijzigd);
}

// ---- opening and closing ----

void BoomScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show and hide events come from the window system, such as minimising, and do not
    // open or close the screen.
    if (!event->spontaneous()) open();
}

void BoomScreen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) sluit();
}

void BoomScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int breedte = event->size().width();
    // A width equal to brededrempel is narrow; from one more up to one below volleRijBreedte it is
    // middle; from volleRijBreedte up it is wide.
    kiesIndeling(breedte <= thema::maat::brededrempel() ? Indeling::smal
                 : breedte < volleRijBreedte()          ? Indeling::midden
                                                        : Indeling::breed);
}

void BoomScreen::open() {
    // A second call while open does nothing, so the home state is not overwritten by the
    // network's.
    if (open_) return;
    open_ = true;
    // Copies of the home screen's calculation, put back by sluit.
    thuisInvoer_ = omg_.berekening.invoerRecord();
    thuisResultaten_ = omg_.berekening.resultaten();
    // Network mode first: its notification is not one to store.
    omg_.veilig([this] { omg_.berekening.setIsBoomModus(true); });
    berekeningAbo_ = omg_.berekening.luister([this] { bijBerekening(); });
    if (const auto& id = omg_.boom.geselecteerdeNodeId()) {
        const QModelIndex index = model_->indexVan(*id);
        lijst_->setCurrentIndex(index);
        lijst_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
    // The section still selected is shown as the network holds it, not the home screen's input.
    volgSelectie();
}

void BoomScreen::sluit() {
    if (!open_) return;
    open_ = false;
    // Waiting results are stored while the calculation still holds the network's data.
    opslag_.slaOp();
    // Unsubscribing before the restore keeps the home results from being queued into the selected
    // section.
    berekeningAbo_.opzeggen();
    omg_.veilig([this] {
        omg_.berekening.setIsBoomModus(false);
        omg_.berekening.herstel(std::move(thuisInvoer_), std::move(thuisResultaten_));
    });
    // After the move they are reset explicitly, so nothing from this opening stays behind.
    thuisInvoer_.reset();
    thuisResultaten_.reset();
}

void BoomScreen::bijBerekening() {
    // Set while volgSelectie shows a stored result; such a notification is not a new calculation.
    if (toontSelectie_) return;
    const auto& id = omg_.boom.geselecteerdeNodeId();
    const auto& resultaten = omg_.berekening.resultaten();
    // Without a selection or a result there is nothing to store.
    if (!id || !resultaten) return;
    opslag_.voegToe(*id, omg_.berekening.invoer(), *resultaten);
}

void BoomScreen::volgSelectie() {
    // A calculation that waits to be stored is shown already; the store that follows redraws.
    if (!open_ || opslag_.wacht()) return;
    const auto& id = omg_.boom.geselecteerdeNodeId();
    const LeidingNode* node = id ? omg_.boom.nodeById(*id) : nullptr;
    if (!node) return;
    omg_.veilig([&] {
        Invoer invoer = omg_.boom.invoerVoorNode(*id);
        // When input and results already match, the restore and its notification are skipped.
        if (omg_.berekening.invoer() == invoer && omg_.berekening.resultaten() == node->resultaten) return;
        // Shown, not calculated: nothing is stored.
        QScopedValueRollback<bool> stil(toontSelectie_, true);
        omg_.berekening.herstel(std::make_shared<const Invoer>(std::move(invoer)), node->resultaten);
    });
}

std::optional<Invoer> BoomScreen::teBerekenen(const Invoer& werkkopie) {
    const auto& id = omg_.boom.geselecteerdeNodeId();
    const LeidingNode* node = id ? omg_.boom.nodeById(*id) : nullptr;
    if (!node) return std::nullopt;
    // Nothing when the section's input cannot be completed; the user is then told why.
    auto invoer = omg_.boom.teBerekenenInvoer(*id, werkkopie);
    if (!invoer) meldGeenBron(*node);
    return invoer;
}

void BoomScreen::meldGeenBron(const LeidingNode& node) {
    const AppLocalizations t = omg_.t();
    // A section with a parent gets one message, a root another.
    omg_.melding.toon(qs(node.parentId ? t.lblNodenvereistBerekening() : t.boomBronZonderImpedantie()));
}

// ---- drawing ----

void BoomScreen::vertaal() {
    const AppLocalizations t = omg_.t();
    balk_->zetTerugTip(qs(t.tipTerug()));
    TitelBalk::zetTip(knopHerbereken_, qs(t.btnHerberekenAlles()));
    TitelBalk::zetTip(knopBron_, qs(t.lblBoomTransformator()));
    TitelBalk::zetTip(knopVerwijder_, qs(t.btnVerwijderBoom()));
    TitelBalk::zetTip(knopImporteer_, qs(t.ttKabelnetImporteren()));
    TitelBalk::zetTip(knopExporteer_, qs(t.ttKabelnetExporteren()));
    TitelBalk::zetTip(knopSchemaExporteer_, qs(t.schemaExporteren()));
    TitelBalk::zetTip(knopRapportKopieren_, qs(t.btnRapportKopieren()));
    TitelBalk::zetTip(knopPdf_, qs(t.btnPdf()));
    TitelBalk::zetTip(knopAfdrukken_, qs(t.btnAfdrukken()));
    leegTekst_->setText(qs(t.lblGeenBoom()));
    knopNieuw_->setText(qs(t.btnNieuwKabelnet()));
    hint_->setText(qs(t.lblSelecteerNode()));
    tabs_->setTabText(static_cast<int>(Tab::boom), qs(t.titBoomScreen()));
    tabs_->setTabText(static_cast<int>(Tab::invoer), qs(t.tabInvoer()));
    tabs_->setTabText(static_cast<int>(Tab::resultaten), qs(t.tabResultaten()));
    delegate_->zetTips(qs(t.btnVoegKindToe()), qs(t.boomVerwijderen()));
    lijst_->setAccessibleName(qs(t.titBoomScreen()));
    // verversen runs after the texts change, so the title follows the language.
    verversen();
}

void BoomScreen::verversen() {
    const AppLocalizations t = omg_.t();
    const auto& boom = omg_.boom.boom();
    balk_->zetTitel(boom ? qs(t.boomTitel(boom->naam)) : qs(t.titBoomScreen()));
    // Buttons that need a network are hidden when there is none; import stays visible.
    for (QToolButton* knop : {knopHerbereken_, knopBron_, knopVerwijder_, knopExporteer_,
                              knopRapportKopieren_, knopPdf_, knopAfdrukken_, knopSchema_})
        knop->setVisible(boom.has_value());
    // Diagram export is offered only while the diagram is showing.
    knopSchemaExporteer_->setVisible(boom && toontSchema_);
    TitelBalk::zetTip(knopSchema_, qs(toontSchema_ ? t.schemaToonBoom() : t.schemaToonSchema()));
    knopSchema_->setIcon(
        iconen::icoon(toontSchema_ ? QStringLiteral("account_tree") : QStringLiteral("schema"),
                      thema::kleur::opOppervlakVariant));
    // Page 0 when there is no network, 2 for the diagram, 1 for the tree.
    pagina_->setCurrentIndex(!boom ? 0 : toontSchema_ ? 2 : 1);
    if (boom && toontSchema_) {
        // The diagram is rebuilt only while it is shown.
        schema_->toon(*boom, t);
        const auto& id = omg_.boom.geselecteerdeNodeId();
        schema_->zetSelectie(id ? std::optional(qs(*id)) : std::nullopt);
    }
    model_->ververs();
    if (boom) bronKop_->toon(*boom, t);
    toonRechts();
    // Runs last, after the panes that show the selection have been built.
    volgSelectie();
}

void BoomScreen::toonRechts() {
    const auto& id = omg_.boom.geselecteerdeNodeId();
    // The selected id may name a section that was removed; the hint is shown then.
    if (!id || !omg_.boom.nodeById(*id)) {
        rechts_->setCurrentWidget(hint_);
    } else {
        if (!werk_) bouwWerk();
        rechts_->setCurrentWidget(werk_);
    }
    toonTabs();
}

void BoomScreen::kiesIndeling(Indeling indeling) {
    // Repeating the current layout does nothing, except on the first call.
    if (indelingGekozen_ && indeling == indeling_) return;
    indelingGekozen_ = true;
    indeling_ = indeling;
    pasIndelingToe();
}

void BoomScreen::pasIndelingToe() {
    const bool smal = indeling_ == Indeling::smal;
    // The tabs go above what they choose between.
    (smal ? rompLayout_ : rechtsLayout_)->insertWidget(0, tabs_);
    tabs_->setTabVisible(static_cast<int>(Tab::boom), smal);
    if (smal) {
        // Narrow: the fixed width is lifted so the tree fills the screen.
        links_->setMinimumWidth(0);
        links_->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        links_->setFixedWidth(linksBreedte());
    }
    // Before bouwWerk the panel does not exist; bouwWerk calls this again.
    if (invoerPaneel_) {
        if (indeling_ == Indeling::breed) {
            invoerPaneel_->setFixedWidth(thema::maat::invoerPaneelBreedte());
        } else {
            invoerPaneel_->setMinimumWidth(0);
            invoerPaneel_->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    }
    toonTabs();
}

void BoomScreen::toonTab(Tab tab) {
    tab_ = tab;
    toonTabs();
}

void BoomScreen::toonTabs() {
    const bool sectie = werk_ && rechts_->currentWidget() == werk_;
    const bool smal = indeling_ == Indeling::smal;
    const bool breed = indeling_ == Indeling::breed;
    // Beside the tree, its tab stands for the results.
    const Tab tab = !smal && tab_ == Tab::boom ? Tab::resultaten : tab_;
    {
        // The blocker keeps toonTab from running and overwriting tab_ with the mapped tab, so
        // going back to narrow restores the tree tab.
        const QSignalBlocker stil(tabs_);
        tabs_->setCurrentIndex(static_cast<int>(tab));
    }
    // The tab bar shows only in the narrow and middle layouts, and only with a section open.
    tabs_->setVisible(!breed && sectie);
    // Without a section the narrow layout shows the tree alone.
    links_->setVisible(!smal || !sectie || tab == Tab::boom);
    scheidingLinks_->setVisible(!smal);
    // Narrow: the right column shows only with a section open and a tab other than the tree.
    rechtsKolom_->setVisible(!smal || (sectie && tab != Tab::boom));
    // The panes below do not exist before the first section.
    if (!werk_) return;
    invoerPaneel_->setVisible(breed || tab == Tab::invoer);
    scheidingWerk_->setVisible(breed);
    resultaten_->setVisible(breed || tab == Tab::resultaten);
}

// ---- the user's steps ----

std::optional<QString> BoomScreen::vraagNaam(const QString& titel) {
    const AppLocalizations t = omg_.t();
    // The dialog's event loop may delete the screen; afterwards nothing more is done.
    QPointer<BoomScreen> zelf(this);
    NaamDialoog dialoog(this, Hoofdletters::geen, titel, qs(t.lblLeidingNaam()), qs(t.boomStandaardNaam()),
                        qs(t.boomAnnuleren()), qs(t.boomOk()), qs(t.naamTeLang()));
    // The default name is preselected so that typing replaces it.
    if (auto* veld = dialoog.findChild<QLineEdit*>(QStringLiteral("naamVeld"))) veld->selectAll();
    const bool ok = dialoog.exec() == QDialog::Accepted;
    if (!zelf || !ok) return std::nullopt;
    // Whitespace is stripped from the name before it is returned.
    return qs(zonderWitruimte(ss(dialoog.naam())));
}

void BoomScreen::selecteerNode(std::string id) {
    // Results waiting for the previous selection are stored before the selection changes.
    opslag_.slaOp();
    // The store notifies the selection, and the panes show the section; the calculation state then
    // notifies the result, which is stored into the section once it has been drawn.
    omg_.veilig([&] {
        omg_.boom.setGeselecteerdeNodeId(id);
        const LeidingNode* node = omg_.boom.nodeById(id);
        if (!node) return;
        // The section's stored input is completed with its context from the network.
        const auto invoer = omg_.boom.teBerekenenInvoer(id, node->invoer);
        if (!invoer) {
            meldGeenBron(*node);
            // The input tab is shown so the missing values can be entered.
            toonTab(Tab::invoer);
            return;
        }
        // The result arrives through bijBerekening, which queues it for storing.
        omg_.berekening.berekenMet(*invoer);
        toonTab(Tab::resultaten);
    });
}

void BoomScreen::selecteerNieuweNode(std::size_t aantalVoor) {
    // The section was added (its save may still have failed): select and calculate it.
    const auto& boom = omg_.boom.boom();
    // No extra node means the add was cancelled or failed. A new node is taken to be the last in
    // nodes.
    if (!boom || boom->nodes.size() <= aantalVoor) return;
    const std::string id = boom->nodes.back().id;
    lijst_->setCurrentIndex(model_->indexVan(id));
    lijst_->scrollTo(lijst_->currentIndex());
    selecteerNode(id);
}

void BoomScreen::voegRootToe() {
    opslag_.slaOp();
    const auto naam = vraagNaam(qs(omg_.t().btnVoegLeidingToe()));
    // The network may have gone while the dialog was open.
    if (!naam || !omg_.boom.boom()) return;
    // The count before adding lets selecteerNieuweNode tell whether a node came.
    const std::size_t aantalVoor = omg_.boom.boom()->nodes.size();
    omg_.veilig([&] { omg_.boom.voegNodeToe(ss(*naam)); });
    selecteerNieuweNode(aantalVoor);
}

void BoomScreen::voegKindToe(std::string parentId) {
    opslag_.slaOp();
    const AppLocalizations t = omg_.t();
    const LeidingNode* ouder = omg_.boom.nodeById(parentId);
    // A child is calculated at once, with the fault current at its parent's far end.
    if (!ouder || !upstreamVanOuder(*ouder, ouder->resultaten ? &*ouder->resultaten : nullptr)) {
        omg_.melding.toon(qs(t.lblNodenvereistBerekening()));
        return;
    }
    const auto naam = vraagNaam(qs(t.btnVoegKindToe()));
    if (!naam || !omg_.boom.boom()) return;
    const std::size_t aantalVoor = omg_.boom.boom()->nodes.size();
    omg_.veilig([&] { omg_.boom.voegNodeToe(ss(*naam), parentId); });
    selecteerNieuweNode(aantalVoor);
}

void BoomScreen::verwijderNode(std::string id) {
    opslag_.slaOp();
    const LeidingNode* node = omg_.boom.nodeById(id);
    if (!node) return;
    const AppLocalizations t = omg_.t();
    QPointer<BoomScreen> zelf(this);
    const bool ja = BevestigDialoog::vraag(this, qs(t.lblLeidingNaam()),
                                           qs(t.leidingVerwijderenVraag(node->naam)), qs(t.boomAnnuleren()),
                                           qs(t.boomVerwijderen()), BevestigDialoog::Soort::verwijderen);
    // Stops if the screen was deleted during the dialog or the user cancelled.
    if (!zelf || !ja) return;
    omg_.veilig([&] { omg_.boom.verwijderNode(id); });
}

void BoomScreen::nieuwKabelnet() {
    const auto naam = vraagNaam(qs(omg_.t().btnNieuwKabelnet()));
    // A name that is empty after stripping creates nothing.
    if (!naam || naam->isEmpty()) return;
    // Stored after the dialog and before the store moves to the new network.
    opslag_.slaOp();
    omg_.veilig([&] { omg_.boom.maakNieuweBoom(ss(*naam)); });
}

void BoomScreen::verwijderKabelnet() {
    opslag_.slaOp();
    const auto& boom = omg_.boom.boom();
    if (!boom) return;
    const AppLocalizations t = omg_.t();
    QPointer<BoomScreen> zelf(this);
    const bool ja =
        BevestigDialoog::vraag(this, qs(t.btnVerwijderBoom()), qs(boom->naam), qs(t.boomAnnuleren()),
                               qs(t.boomVerwijderen()), BevestigDialoog::Soort::verwijderen);
    if (!zelf || !ja) return;
    // Back to the list, which no longer holds it.
    if (omg_.veilig([&] { omg_.boom.verwijderBoom(); }) && omg_.navigator.bovenste() == this)
        omg_.navigator.pop();
}

void BoomScreen::herberekenAlles() {
    opslag_.slaOp();
    omg_.veilig([&] { omg_.boom.herberekenAlles(); });
}

void BoomScreen::bewerkBron() {
    opslag_.slaOp();
    if (!omg_.boom.boom()) return;
    QPointer<BoomScreen> zelf(this);
    const KabelBoom& boom = *omg_.boom.boom();
    // The braces build a BronInstellingen from the current source and limit.
    const auto keuze = BronConfigDialog::vraag(this, omg_.t(), {boom.bron, boom.maxSpanningsvalTotaalPct});
    // The network may have been removed while the dialog was open, so it is checked again.
    if (!zelf || !keuze || !omg_.boom.boom()) return;
    omg_.veilig([&] { omg_.boom.updateBron(keuze->bron, keuze->maxSpanningsvalTotaalPct); });
}

void BoomScreen::kiesHuidige() {
    const QModelIndex huidig = lijst_->currentIndex();
    // On the add row, Enter adds a root section.
    if (model_->isToevoegRij(huidig)) {
        voegRootToe();
    } else if (const LeidingNode* n = model_->node(huidig)) {
        selecteerNode(n->id);
    }
}

void BoomScreen::wisselSchema() {
    opslag_.slaOp();
    toontSchema_ = !toontSchema_;
    verversen();
    // Focus goes to the diagram, and the selection is scrolled into view, only when the diagram is
    // turned on.
    if (!toontSchema_) return;
    schema_->setFocus();
    schema_->toonSelectie();
}

void BoomScreen::kiesInSchema(const std::string& id) {
    opslag_.slaOp();
    // An id that is not in the network is ignored.
    if (!omg_.boom.nodeById(id)) return;
    omg_.veilig([&] { omg_.boom.setGeselecteerdeNodeId(id); });
    // The tree follows without selecteerNode, so no calculation is started.
    lijst_->setCurrentIndex(model_->indexVan(id));
}

void BoomScreen::exporteerKabelnet() {
    opslag_.slaOp();
    if (!omg_.boom.boom()) return;
    // As it is now: it may change while the dialog is open.
    const KabelBoom boom = *omg_.boom.boom();
    kabelnetbestand::exporteer(this, omg_, boom);
}

void BoomScreen::netwerkRapport(RapportUitvoer uitvoer) {
    opslag_.slaOp();
    if (!omg_.boom.boom()) return;
    const AppLocalizations t = omg_.t();
    omg_.veilig([&] {
        // Every section calculated afresh from its stored input, as veltrano-cli network does: the
        // report is whole also where the tree shows no result yet.
        const KabelBoom& boom = *omg_.boom.boom();
        // The report uses these fresh results, not the ones stored in the tree.
        const auto berekend =
            veltrano::herberekenAlles(boom, BoomIndex(boom.nodes), omg_.berekening.catalogus());
        // One moment for the whole report and its file.
        const LokaleTijd moment = omg_.klok().lokaal;
        const auto resultaten = resultatenVan(berekend);
        const NetwerkRapport tekst = veltrano::netwerkRapport(boom, resultaten, t, moment);
        if (uitvoer == RapportUitvoer::kopieren) {
            QGuiApplication::clipboard()->setText(qs(tekst.tekst()));
            omg_.melding.toon(qs(t.snackRapportGekopieerd()));
            // Copying produces text only; no diagram or file is made.
            return;
        }
        // The fallback name is used for the file only; the title passes boom.naam as it is.
        const QString naam = boom.naam.empty() ? qs(t.bestandNaamKabelnet()) : qs(boom.naam);
        // The single-line diagram goes between the title block and the rest.
        const EenlijnschemaPaginas schema(SchemaInhoud::van(boom, resultaten), t,
                                          afdruk::TekeningPaginas::eenhedenPerInch);
        const rapport_uitvoer::Rapport rapport =
            rapport_uitvoer::maak(omg_, tekst.titelblok, tekst.rest, &schema, qs(boom.naam), naam, moment);
        if (uitvoer == RapportUitvoer::pdf) {
            rapport_uitvoer::bewaarAlsPdf(this, omg_, rapport);
        } else {
            rapport_uitvoer::drukAf(this, omg_, rapport);
        }
    });
}

void BoomScreen::importeerKabelnet() {
    opslag_.slaOp();
    QPointer<BoomScreen> zelf(this);
    const auto id = kabelnetbestand::importeer(this, omg_);
    // Stops if the screen was deleted, or the import was cancelled or failed.
    if (!zelf || !id) return;
    // Opened beside the others, every section at once, so the tree shows which need attention.
    if (!omg_.veilig([&] { omg_.boom.open(*id); })) return;
    // Every section is recalculated, so the tree shows which ones need attention.
    omg_.veilig([&] { omg_.boom.herberekenAlles(); });
}

} // namespace veltrano
