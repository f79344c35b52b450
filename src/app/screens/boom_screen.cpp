#include "screens/boom_screen.h"

#include "berekening/boom_berekening.h"
#include "berekening_provider.h"
#include "boom_provider.h"
#include "iconen.h"
#include "language_provider.h"
#include "models/kabel_boom_bestand.h"
#include "naam.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/boom/boom_delegate.h"
#include "screens/boom/boom_lijst.h"
#include "screens/boom/boom_model.h"
#include "screens/boom_dialogs.h"
#include "screens/invoer_screen.h"
#include "screens/resultaten_screen.h"
#include "sneltoetsen.h"
#include "thema.h"
#include "util/bestandsnaam.h"
#include "widgets/bestand_keuze.h"
#include "widgets/dialogen.h"
#include "widgets/melding_balk.h"
#include "widgets/navigator.h"
#include "widgets/sectie_card.h"
#include "widgets/titel_balk.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace veltrano {

namespace {

// Stores the calculations that wait for it; posted once the window has repainted.
const QEvent::Type opslaanEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

constexpr int linksBreedte = 280;

// `ookBasis` colours the background of views as well; a panel that holds input fields leaves it, as
// the fields take their own background from it.
void zetVerhoogd(QWidget* paneel, bool ookBasis = true) {
    paneel->setAutoFillBackground(true);
    QPalette p = paneel->palette();
    p.setColor(QPalette::Window, thema::kleur::oppervlakVerhoogd);
    if (ookBasis) p.setColor(QPalette::Base, thema::kleur::oppervlakVerhoogd);
    paneel->setPalette(p);
}

QLabel* icoonLabel(const QString& naam, const QColor& kleur, int maat) {
    auto* label = new QLabel;
    label->setPixmap(iconen::icoon(naam, kleur).pixmap(maat, maat));
    label->setFixedSize(maat, maat);
    return label;
}

} // namespace

BoomScreen::BoomScreen(Omgeving& omgeving, QWidget* parent)
    : QWidget(parent), omg_(omgeving), balk_(new TitelBalk(true)), pagina_(new QStackedWidget) {
    setObjectName(QStringLiteral("boomScreen"));
    bouw();
    boomAbo_ = omg_.boom.luister([this] { verversen(); });
    taalAbo_ = omg_.taal.luister([this] { vertaal(); });
    vertaal();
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
    knopImporteer_ =
        balk_->voegKnopToe(QStringLiteral("knopKabelnetImporteren"), iconen::importeren);
    knopExporteer_ =
        balk_->voegKnopToe(QStringLiteral("knopKabelnetExporteren"), iconen::exporteren);
    connect(balk_, &TitelBalk::terug, this, [this] { omg_.navigator.pop(); });
    connect(knopHerbereken_, &QToolButton::clicked, this, [this] { herberekenAlles(); });
    connect(knopBron_, &QToolButton::clicked, this, [this] { bewerkBron(); });
    connect(knopVerwijder_, &QToolButton::clicked, this, [this] { verwijderKabelnet(); });
    connect(knopImporteer_, &QToolButton::clicked, this, [this] { importeerKabelnet(); });
    connect(knopExporteer_, &QToolButton::clicked, this, [this] { exporteerKabelnet(); });

    auto* romp = new QWidget;
    auto* rij = new QHBoxLayout(romp);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);
    rij->addWidget(bouwLinks());
    rij->addWidget(maakScheidingslijn(Qt::Vertical));
    rechts_ = new QStackedWidget;
    hint_ = new QLabel;
    hint_->setObjectName(QStringLiteral("hintSelecteer"));
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    hint_->setContentsMargins(24, 24, 24, 24);
    thema::zetTekstKleur(hint_, thema::kleur::grijs);
    rechts_->addWidget(hint_);
    rij->addWidget(rechts_, 1);

    pagina_->addWidget(bouwLeeg());
    pagina_->addWidget(romp);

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
    links->setFixedWidth(linksBreedte);
    zetVerhoogd(links);
    auto* kolom = new QVBoxLayout(links);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);

    // The source: transformer, earthing system, and its impedance and fault current.
    auto* kop = new QWidget;
    kop->setObjectName(QStringLiteral("bronKop"));
    auto* kopKolom = new QVBoxLayout(kop);
    kopKolom->setContentsMargins(16, 12, 16, 12);
    kopKolom->setSpacing(4);
    auto* titelRij = new QHBoxLayout;
    titelRij->setSpacing(8);
    titelRij->addWidget(icoonLabel(QStringLiteral("bolt"), thema::kleur::primair, 20));
    bronTitel_ = new QLabel;
    bronTitel_->setObjectName(QStringLiteral("bronTitel"));
    bronTitel_->setFont(thema::font(thema::letter::body, QFont::Bold));
    titelRij->addWidget(bronTitel_, 1);
    kopKolom->addLayout(titelRij);
    bronRegel_ = new QLabel;
    bronRegel_->setObjectName(QStringLiteral("bronRegel"));
    bronRegel_->setFont(thema::font(thema::letter::bodyKlein));
    kopKolom->addWidget(bronRegel_);
    bronImpedantie_ = new QLabel;
    bronImpedantie_->setObjectName(QStringLiteral("bronImpedantie"));
    bronImpedantie_->setFont(thema::font(thema::letter::bodyKlein));
    thema::zetTekstKleur(bronImpedantie_, thema::kleur::primair);
    kopKolom->addWidget(bronImpedantie_);
    kolom->addWidget(kop);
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
        if (const LeidingNode* n = model_->node(lijst_->currentIndex())) verwijderNode(n->id);
    });
    return links;
}

void BoomScreen::bouwWerk() {
    werk_ = new QWidget;
    werk_->setObjectName(QStringLiteral("boomWerk"));
    auto* rij = new QHBoxLayout(werk_);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);
    auto* paneel = new QWidget;
    paneel->setFixedWidth(thema::maat::invoerPaneelBreedte);
    zetVerhoogd(paneel, false);
    auto* paneelKolom = new QVBoxLayout(paneel);
    paneelKolom->setContentsMargins(0, 0, 0, 0);
    invoer_ = new InvoerScreen(omg_, *this);
    voegBerekenSneltoetsToe(invoer_);
    paneelKolom->addWidget(invoer_);
    resultaten_ = new ResultatenScreen(omg_);
    rij->addWidget(paneel);
    rij->addWidget(maakScheidingslijn(Qt::Vertical));
    rij->addWidget(resultaten_, 1);
    rechts_->addWidget(werk_);
}

void BoomScreen::invoerGewijzigd(bool gewijzigd) {
    if (resultaten_) resultaten_->zetVerouderd(gewijzigd);
}

// ---- opening and closing ----

void BoomScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) open();
}

void BoomScreen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) sluit();
}

void BoomScreen::open() {
    if (open_) return;
    open_ = true;
    thuisInvoer_ = omg_.berekening.invoerRecord();
    thuisResultaten_ = omg_.berekening.resultaten();
    // Network mode first: its notification is not one to store.
    omg_.veilig([this] { omg_.berekening.setIsBoomModus(true); });
    berekeningAbo_ = omg_.berekening.luister([this] { bijBerekening(); });
    // The window's repaint tells when a new result has been drawn.
    venster_ = window();
    venster_->installEventFilter(this);
    if (const auto& id = omg_.boom.geselecteerdeNodeId()) {
        const QModelIndex index = model_->indexVan(*id);
        lijst_->setCurrentIndex(index);
        lijst_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
}

void BoomScreen::sluit() {
    if (!open_) return;
    open_ = false;
    slaWachtendeOp();
    berekeningAbo_.opzeggen();
    if (venster_) venster_->removeEventFilter(this);
    venster_ = nullptr;
    omg_.veilig([this] {
        omg_.berekening.setIsBoomModus(false);
        omg_.berekening.herstel(std::move(thuisInvoer_), std::move(thuisResultaten_));
    });
    thuisInvoer_.reset();
    thuisResultaten_.reset();
}

void BoomScreen::bijBerekening() {
    const auto& id = omg_.boom.geselecteerdeNodeId();
    const auto& resultaten = omg_.berekening.resultaten();
    if (!id || !resultaten) return;
    wachtend_.push_back({*id, omg_.berekening.invoer(), *resultaten});
    if (wachtend_.size() > 1) return;
    // Writing the whole network takes longer than drawing the result: it waits for the next repaint
    // of the window, which a small dirty corner makes sure of. A window that is not on screen paints
    // nothing, so there it is stored at once.
    if (venster_ && venster_->windowHandle() && venster_->windowHandle()->isExposed()) {
        wachtOpTekenen_ = true;
        update(QRect(0, 0, 1, 1));
    } else {
        QCoreApplication::postEvent(this, new QEvent(opslaanEvent));
    }
}

bool BoomScreen::eventFilter(QObject* object, QEvent* event) {
    // The window repaints on this request; posted from within it, the save comes once the window has
    // been drawn and flushed.
    if (object == venster_ && event->type() == QEvent::UpdateRequest && wachtOpTekenen_) {
        wachtOpTekenen_ = false;
        QCoreApplication::postEvent(this, new QEvent(opslaanEvent));
    }
    return QWidget::eventFilter(object, event);
}

void BoomScreen::slaWachtendeOp() {
    wachtOpTekenen_ = false;
    std::vector<WachtendeOpslag> lijst;
    lijst.swap(wachtend_);
    for (WachtendeOpslag& o : lijst)
        omg_.veilig([&] { omg_.boom.opslaanNodeResultaten(o.nodeId, o.invoer, std::move(o.resultaten)); });
}

bool BoomScreen::event(QEvent* event) {
    if (event->type() == opslaanEvent) {
        slaWachtendeOp();
        return true;
    }
    return QWidget::event(event);
}

// ---- drawing ----

void BoomScreen::vertaal() {
    const AppLocalizations t = omg_.t();
    TitelBalk::zetTip(knopHerbereken_, qs(t.btnHerberekenAlles()));
    TitelBalk::zetTip(knopBron_, qs(t.lblBoomTransformator()));
    TitelBalk::zetTip(knopVerwijder_, qs(t.btnVerwijderBoom()));
    TitelBalk::zetTip(knopImporteer_, qs(t.ttKabelnetImporteren()));
    TitelBalk::zetTip(knopExporteer_, qs(t.ttKabelnetExporteren()));
    leegTekst_->setText(qs(t.lblGeenBoom()));
    knopNieuw_->setText(qs(t.btnNieuwKabelnet()));
    bronTitel_->setText(qs(t.lblBoomTransformator()));
    hint_->setText(qs(t.lblSelecteerNode()));
    delegate_->zetTips(qs(t.btnVoegKindToe()), qs(t.boomVerwijderen()));
    verversen();
}

void BoomScreen::verversen() {
    const AppLocalizations t = omg_.t();
    const auto& boom = omg_.boom.boom();
    balk_->zetTitel(boom ? qs(t.boomTitel(boom->naam)) : qs(t.titBoomScreen()));
    for (QToolButton* knop : {knopHerbereken_, knopBron_, knopVerwijder_, knopExporteer_})
        knop->setVisible(boom.has_value());
    pagina_->setCurrentIndex(boom ? 1 : 0);
    model_->ververs();
    if (boom) toonBron(t);
    toonRechts();
}

void BoomScreen::toonBron(const AppLocalizations& t) {
    const BronConfig& bron = omg_.boom.boom()->bron;
    bronRegel_->setText(
        qs(t.boomBronRegel(bron.transformatorKva, bron.transformatorUccPct, code(bron.aardingsstelsel))));
    // The source impedance at 400 V, as the source fault current is computed.
    const double zb = bron.impedantieOhm(400);
    bronImpedantie_->setVisible(zb > 0);
    if (zb > 0)
        bronImpedantie_->setText(qs(t.boomBronImpedantie(zb * 1000, ik3fBron(*omg_.boom.boom()) / 1000)));
}

void BoomScreen::toonRechts() {
    const auto& id = omg_.boom.geselecteerdeNodeId();
    if (!id || !omg_.boom.nodeById(*id)) {
        rechts_->setCurrentWidget(hint_);
        return;
    }
    if (!werk_) bouwWerk();
    rechts_->setCurrentWidget(werk_);
}

// ---- the user's steps ----

std::optional<QString> BoomScreen::vraagNaam(const QString& titel) {
    const AppLocalizations t = omg_.t();
    QPointer<BoomScreen> zelf(this);
    NaamDialoog dialoog(this, Hoofdletters::geen, titel, qs(t.lblLeidingNaam()), qs(t.boomStandaardNaam()),
                        qs(t.boomAnnuleren()), qs(t.boomOk()));
    if (auto* veld = dialoog.findChild<QLineEdit*>(QStringLiteral("naamVeld"))) veld->selectAll();
    const bool ok = dialoog.exec() == QDialog::Accepted;
    if (!zelf || !ok) return std::nullopt;
    return qs(zonderWitruimte(ss(dialoog.naam())));
}

void BoomScreen::selecteerNode(std::string id) {
    slaWachtendeOp();
    // The store notifies the selection; the calculation state then notifies the result, which is
    // stored into the section once it has been drawn.
    omg_.veilig([&] {
        omg_.boom.setGeselecteerdeNodeId(id);
        omg_.berekening.berekenMet(omg_.boom.invoerVoorNode(id));
    });
}

void BoomScreen::selecteerNieuweNode(std::size_t aantalVoor) {
    // The section was added (its save may still have failed): select and calculate it.
    const auto& boom = omg_.boom.boom();
    if (!boom || boom->nodes.size() <= aantalVoor) return;
    const std::string id = boom->nodes.back().id;
    lijst_->setCurrentIndex(model_->indexVan(id));
    lijst_->scrollTo(lijst_->currentIndex());
    selecteerNode(id);
}

void BoomScreen::voegRootToe() {
    slaWachtendeOp();
    const auto naam = vraagNaam(qs(omg_.t().btnVoegLeidingToe()));
    if (!naam || !omg_.boom.boom()) return;
    const std::size_t aantalVoor = omg_.boom.boom()->nodes.size();
    omg_.veilig([&] { omg_.boom.voegNodeToe(ss(*naam)); });
    selecteerNieuweNode(aantalVoor);
}

void BoomScreen::voegKindToe(std::string parentId) {
    slaWachtendeOp();
    const AppLocalizations t = omg_.t();
    const LeidingNode* ouder = omg_.boom.nodeById(parentId);
    if (!ouder || !ouder->resultaten || !ouder->resultaten->ik1fEindA) {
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
    slaWachtendeOp();
    const LeidingNode* node = omg_.boom.nodeById(id);
    if (!node) return;
    const AppLocalizations t = omg_.t();
    QPointer<BoomScreen> zelf(this);
    const bool ja = BevestigDialoog::vraag(this, qs(t.lblLeidingNaam()),
                                           qs(t.leidingVerwijderenVraag(node->naam)), qs(t.boomAnnuleren()),
                                           qs(t.boomVerwijderen()), BevestigDialoog::Soort::verwijderen);
    if (!zelf || !ja) return;
    omg_.veilig([&] { omg_.boom.verwijderNode(id); });
}

void BoomScreen::nieuwKabelnet() {
    const auto naam = vraagNaam(qs(omg_.t().btnNieuwKabelnet()));
    if (!naam || naam->isEmpty()) return;
    slaWachtendeOp();
    omg_.veilig([&] { omg_.boom.maakNieuweBoom(ss(*naam)); });
}

void BoomScreen::verwijderKabelnet() {
    slaWachtendeOp();
    const auto& boom = omg_.boom.boom();
    if (!boom) return;
    const AppLocalizations t = omg_.t();
    QPointer<BoomScreen> zelf(this);
    const bool ja =
        BevestigDialoog::vraag(this, qs(t.btnVerwijderBoom()), qs(boom->naam), qs(t.boomAnnuleren()),
                               qs(t.boomVerwijderen()), BevestigDialoog::Soort::verwijderen);
    if (!zelf || !ja) return;
    omg_.veilig([&] { omg_.boom.verwijderBoom(); });
}

void BoomScreen::herberekenAlles() {
    slaWachtendeOp();
    omg_.veilig([&] { omg_.boom.herberekenAlles(); });
}

void BoomScreen::bewerkBron() {
    slaWachtendeOp();
    if (!omg_.boom.boom()) return;
    QPointer<BoomScreen> zelf(this);
    const auto bron = BronConfigDialog::vraag(this, omg_.t(), omg_.boom.boom()->bron);
    if (!zelf || !bron || !omg_.boom.boom()) return;
    omg_.veilig([&] { omg_.boom.updateBoomConfig(omg_.boom.boom()->copyWith({.bron = *bron})); });
}

void BoomScreen::kiesHuidige() {
    const QModelIndex huidig = lijst_->currentIndex();
    if (model_->isToevoegRij(huidig)) {
        voegRootToe();
    } else if (const LeidingNode* n = model_->node(huidig)) {
        selecteerNode(n->id);
    }
}

void BoomScreen::exporteerKabelnet() {
    slaWachtendeOp();
    if (!omg_.boom.boom()) return;
    const AppLocalizations t = omg_.t();
    // As it is now: it may change while the dialog is open.
    const KabelBoom boom = *omg_.boom.boom();
    QPointer<BoomScreen> zelf(this);
    const QString voorstel =
        qs(veiligeBestandsnaam(boom.naam, t.bestandNaamKabelnet())) + QStringLiteral(".json");
    const QString pad =
        bestand::kiesOpslaan(this, omg_, qs(t.ttKabelnetExporteren()), voorstel, qs(t.bestandFilterJson()));
    if (!zelf || pad.isEmpty()) return;
    const QString fout = bestand::schrijfHeel(pad, QByteArray::fromStdString(kabelBoomBestandTekst(boom)));
    if (fout.isEmpty()) {
        omg_.melding.toon(qs(t.bestandOpgeslagen(ss(QDir::toNativeSeparators(pad)))));
    } else {
        omg_.melding.toon(qs(t.exporterenMislukt(ss(fout))), 8000);
    }
}

void BoomScreen::importeerKabelnet() {
    slaWachtendeOp();
    const AppLocalizations t = omg_.t();
    QPointer<BoomScreen> zelf(this);
    auto gelezen = bestand::kiesEnLees(this, omg_, qs(t.ttKabelnetImporteren()), qs(t.bestandFilterJson()),
                                       [](std::string_view tekst) { return leesKabelBoomBestand(tekst); });
    if (!zelf || !gelezen) return;
    KabelBoom boom = std::move(*gelezen);
    const int leidingen = static_cast<int>(boom.nodes.size());
    if (const auto& huidig = omg_.boom.boom()) {
        const bool ja = BevestigDialoog::vraag(
            this, qs(t.kabelnetVervangenTitel()),
            qs(t.kabelnetVervangenVraag(huidig->naam, boom.naam, leidingen)), qs(t.btnAnnuleren()),
            qs(t.btnVervangen()), BevestigDialoog::Soort::verwijderen);
        if (!zelf || !ja) return;
    }
    const std::string naam = boom.naam;
    if (!omg_.veilig([&] { omg_.boom.vervangBoom(std::move(boom)); })) return;
    // Every section at once, so the tree shows which need attention.
    omg_.veilig([&] { omg_.boom.herberekenAlles(); });
    omg_.melding.toon(qs(t.kabelnetGeimporteerd(naam, leidingen)));
}

} // namespace veltrano
