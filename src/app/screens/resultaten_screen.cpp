#include "screens/resultaten_screen.h"

#include "berekening/rapport.h"
#include "berekening_provider.h"
#include "boom_provider.h"
#include "eerste_paint.h"
#include "iconen.h"
#include "language_provider.h"
#include "omgeving.h"
#include "projecten_provider.h"
#include "qt_tekst.h"
#include "rapport_uitvoer.h"
#include "screens/resultaten/resultaat_acties.h"
#include "screens/resultaten/resultaat_belastbaarheid_kaart.h"
#include "screens/resultaten/resultaat_benutting_kaart.h"
#include "screens/resultaten/resultaat_bronimpedantie_kaart.h"
#include "screens/resultaten/resultaat_bundel_kaart.h"
#include "screens/resultaten/resultaat_eindoordeel_kaart.h"
#include "screens/resultaten/resultaat_factoren_kaart.h"
#include "screens/resultaten/resultaat_kabel_kaart.h"
#include "screens/resultaten/resultaat_kortsluitvastheid_kaart.h"
#include "screens/resultaten/resultaat_max_lengte_kaart.h"
#include "screens/resultaten/resultaat_meldingen_kaart.h"
#include "screens/resultaten/resultaat_netwerk_kaart.h"
#include "screens/resultaten/resultaat_spanningsval_kaart.h"
#include "screens/resultaten/resultaat_temperatuur_kaart.h"
#include "screens/resultaten/resultaat_verouderd_balk.h"
#include "screens/resultaten_dialogs.h"
#include "thema.h"
#include "widgets/melding_balk.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <optional>

namespace veltrano {

namespace {

// The widest the column of cards grows: beyond it a label and its value drift too far apart to be read
// together, and the room to spare stays empty at the right.
int maxKolomBreedte() {
    return thema::geschaald(760);
}

// What the screen shows without a result: an icon and an invitation to calculate.
QWidget* maakLeegVlak(QLabel*& tekst) {
    auto* leeg = new QWidget;
    leeg->setObjectName(QStringLiteral("resultatenLeegVlak"));
    auto* kolom = new QVBoxLayout(leeg);
    kolom->setContentsMargins(24, 24, 24, 24);
    kolom->addStretch(1);
    auto* icoon = new QLabel;
    icoon->setObjectName(QStringLiteral("leegIcoon"));
    icoon->setPixmap(iconen::icoon(QStringLiteral("calculate"), thema::kleur::grijs).pixmap(64, 64));
    icoon->setAlignment(Qt::AlignCenter);
    kolom->addWidget(icoon);
    kolom->addSpacing(16);
    tekst = new QLabel;
    tekst->setObjectName(QStringLiteral("resultatenLeeg"));
    tekst->setAlignment(Qt::AlignCenter);
    tekst->setWordWrap(true);
    thema::zetTekstKleur(tekst, thema::kleur::grijs);
    kolom->addWidget(tekst);
    kolom->addStretch(1);
    return leeg;
}

// A column that scrolls as a whole, vertically only.
QScrollArea* maakScrollVak(QVBoxLayout*& kolom) {
    auto* vak = new QScrollArea;
    vak->setObjectName(QStringLiteral("resultatenScroll"));
    vak->setFrameShape(QFrame::NoFrame);
    vak->setWidgetResizable(true);
    vak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vak->setFocusPolicy(Qt::NoFocus);
    auto* inhoud = new QWidget;
    kolom = new QVBoxLayout(inhoud);
    const int m = thema::maat::schermMarge;
    kolom->setContentsMargins(m, m, m, 0);
    kolom->setSpacing(thema::maat::kaartMarge * 2);
    vak->setWidget(inhoud);
    return vak;
}

} // namespace

ResultatenScreen::ResultatenScreen(Omgeving& omgeving, QWidget* parent) : QWidget(parent), omg_(omgeving) {
    setObjectName(QStringLiteral("resultatenScreen"));
    bouw();

    auto* kopieer = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    kopieer->setObjectName(QStringLiteral("sneltoetsKopieren"));
    kopieer->setContext(Qt::WindowShortcut);
    connect(kopieer, &QShortcut::activated, this, [this] { kopieerRapport(); });

    berekeningAbo_ = omg_.berekening.luister([this] { verversen(); });
    taalAbo_ = omg_.taal.luister([this] { verversen(); });
    verversen();
    // After the rest of the input form (made in the same order), so that they follow its Calculate
    // button in the keyboard order.
    naEerstePaint(this, [this] { bouwActies(); });
}

void ResultatenScreen::bouw() {
    auto* buiten = new QVBoxLayout(this);
    buiten->setContentsMargins(0, 0, 0, 0);
    buiten->setSpacing(0);
    leeg_ = maakLeegVlak(leegTekst_);
    buiten->addWidget(leeg_);
    vak_ = maakScrollVak(kolom_);
    buiten->addWidget(vak_);

    // Above the cards, while the input has changed since the calculation.
    verouderdBalk_ = new VerouderdBalk;
    verouderdBalk_->hide();
    verouderdBalk_->setMaximumWidth(maxKolomBreedte());
    kolom_->addWidget(verouderdBalk_);

    // The cards, dimmed while they are outdated.
    auto* cijfers = new QWidget;
    cijfers->setObjectName(QStringLiteral("resultaatCijfers"));
    cijfers->setMaximumWidth(maxKolomBreedte());
    cijferKolom_ = new QVBoxLayout(cijfers);
    cijferKolom_->setContentsMargins(0, 0, 0, 0);
    cijferKolom_->setSpacing(thema::maat::kaartMarge * 2);
    demping_ = new QGraphicsOpacityEffect(cijfers);
    demping_->setOpacity(0.45);
    demping_->setEnabled(false);
    cijfers->setGraphicsEffect(demping_);
    kolom_->addWidget(cijfers);
    kolom_->addStretch(1);
}

void ResultatenScreen::bouwKaarten() {
    // A new card takes its place in this list.
    // clang-format off
    kaarten_ = {new EindoordeelKaart,
                new BenuttingKaart,
                new GeselecteerdeKabelKaart,
                new CorrectiefactorenKaart,
                new BelastbaarheidKaart,
                new BundelPositiesKaart,
                new SpanningsvalKaart,
                new TemperatuurKaart,
                new KortsluitvastheidKaart,
                new MaxLengteKaart,
                new BronimpedantieKaart,
                new NetwerkKaart(omg_), // in network mode only
                MeldingenKaart::fouten(),
                MeldingenKaart::waarschuwingen()};
    // clang-format on
    for (ResultaatKaart* kaart : kaarten_)
        cijferKolom_->addWidget(kaart);
}

void ResultatenScreen::bouwActies() {
    acties_ = new ResultaatActies;
    acties_->setMaximumWidth(maxKolomBreedte());
    connect(acties_, &ResultaatActies::opslaan, this, [this] { slaOp(); });
    connect(acties_, &ResultaatActies::kopieer, this, [this] { kopieerRapport(); });
    connect(acties_, &ResultaatActies::bewaarPdf, this, [this] { bewaarPdf(); });
    connect(acties_, &ResultaatActies::drukAf, this, [this] { drukAf(); });
    // In front of the closing stretch.
    kolom_->insertWidget(kolom_->count() - 1, acties_);
    acties_->vertaal(omg_.t());
}

void ResultatenScreen::verversen() {
    const AppLocalizations t = omg_.t();
    const std::optional<Resultaten>& resultaat = omg_.berekening.resultaten();
    leegTekst_->setText(qs(t.resultatenLeeg()));
    verouderdBalk_->vertaal(t);
    if (acties_) acties_->vertaal(t);
    toonVerouderd();
    if (!resultaat) {
        vak_->hide();
        leeg_->show();
        return;
    }

    // Every line shown inside a visible column would lay the window out again at once: the column is
    // filled while hidden and laid out once when it is shown again. The keyboard focus stays where it was.
    QWidget* kolom = vak_->widget();
    QPointer<QWidget> focus = QApplication::focusWidget();
    const bool focusInKolom = focus && kolom->isAncestorOf(focus);
    kolom->hide();
    if (kaarten_.empty()) bouwKaarten();
    const Invoer& invoer = omg_.berekening.invoer();
    for (ResultaatKaart* kaart : kaarten_)
        kaart->toon(t, invoer, *resultaat);
    leeg_->hide();
    vak_->show();
    kolom->show();
    // Sized to its cards at once, as the cards are first made too: not over the next passes of the
    // event loop, with a frame of squeezed cards in between.
    QEvent verzoek(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(vak_, &verzoek);
    if (focusInKolom && focus && focus->isVisible()) focus->setFocus();
}

void ResultatenScreen::zetVerouderd(bool verouderd) {
    if (verouderd == verouderd_) return;
    verouderd_ = verouderd;
    toonVerouderd();
}

bool ResultatenScreen::isVerouderdGetoond() const {
    return !verouderdBalk_->isHidden() && demping_->isEnabled();
}

void ResultatenScreen::toonVerouderd() {
    const bool getoond = verouderd_ && omg_.berekening.resultaten().has_value();
    if (verouderdBalk_->isHidden() == getoond) verouderdBalk_->setVisible(getoond);
    demping_->setEnabled(getoond);
}

// ---- actions ----

void ResultatenScreen::kopieerRapport() {
    const std::optional<Resultaten>& resultaat = omg_.berekening.resultaten();
    if (!resultaat) return;
    AppLocalizations t = omg_.t();
    omg_.veilig([&] {
        QGuiApplication::clipboard()->setText(
            qs(berekeningRapportTekst(omg_.berekening.invoer(), *resultaat, t, omg_.klok().lokaal)));
        omg_.melding.toon(qs(t.snackRapportGekopieerd()));
    });
}

std::optional<rapport_uitvoer::Rapport> ResultatenScreen::papierRapport() const {
    const std::optional<Resultaten>& resultaat = omg_.berekening.resultaten();
    if (!resultaat) return std::nullopt;
    const AppLocalizations t = omg_.t();
    const LokaleTijd moment = omg_.klok().lokaal;
    // The file is named after the network section on the network screen, otherwise after the cable.
    QString naam = qs(t.pdfNaamBerekening());
    const std::optional<std::string>& sectie = omg_.boom.geselecteerdeNodeId();
    const LeidingNode* node = omg_.berekening.isBoomModus() && sectie ? omg_.boom.nodeById(*sectie) : nullptr;
    if (node && !node->naam.empty()) {
        naam = qs(node->naam);
    } else if (resultaat->kabel) {
        naam += QLatin1Char(' ') + qs(resultaat->kabel->naam);
    }
    return rapport_uitvoer::maak(
        omg_, berekeningRapportTekst(omg_.berekening.invoer(), *resultaat, t, moment), {}, naam, moment);
}

void ResultatenScreen::bewaarPdf() {
    omg_.veilig([&] {
        if (auto rapport = papierRapport()) rapport_uitvoer::bewaarAlsPdf(this, omg_, *rapport);
    });
}

void ResultatenScreen::drukAf() {
    omg_.veilig([&] {
        if (auto rapport = papierRapport()) rapport_uitvoer::drukAf(this, omg_, *rapport);
    });
}

void ResultatenScreen::slaOp() {
    QPointer<ResultatenScreen> zelf(this);
    // At most twice round: after the first project has been made, the projects are there.
    for (int ronde = 0; ronde < 2; ++ronde) {
        AppLocalizations t = omg_.t();
        std::vector<Project> projecten = omg_.projecten.projecten();
        if (!projecten.empty()) {
            std::optional<OpslaanKeuze> keuze = OpslaanInProjectDialoog::vraag(this, t, std::move(projecten));
            if (!keuze || !zelf) return;
            bool opgeslagen = false;
            omg_.veilig([&] {
                omg_.projecten.voegBerekeningToe(keuze->projectId, ss(keuze->naam), omg_.berekening.invoer());
                opgeslagen = true;
            });
            if (opgeslagen && zelf) omg_.melding.toon(qs(omg_.t().berekeningSlaOp()), 2000);
            return;
        }
        std::optional<QString> naam = NieuwProjectEnOpslaanDialoog::vraag(this, t);
        if (!naam || !zelf) return;
        omg_.veilig([&] { omg_.projecten.maakProject(ss(*naam)); });
        if (!zelf) return;
    }
}

} // namespace veltrano
