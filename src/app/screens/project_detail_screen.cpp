/*
 * Shows one project's saved calculations as rows. Every redraw recalculates each row with
 * herbereken against the current catalogue, so its badge and summary reflect the present results.
 * The screen keeps only projectId_ and looks the project up again in each action, because the
 * project list can change while a dialog is open. verversen runs on project changes, on language
 * changes and from the elkeMinuut callback. When the project is gone, it hides the title-bar
 * buttons and schedules one pop of this screen. The title-bar buttons copy the report text, send
 * the report to a PDF file or the printer, or export the project file.
 */
#include "screens/project_detail_screen.h"

#include "berekening/project_rapport.h"
#include "berekening_provider.h"
#include "iconen.h"
#include "klok.h"
#include "language_provider.h"
#include "models/project_bestand.h"
#include "omgeving.h"
#include "projecten_provider.h"
#include "qt_tekst.h"
#include "rapport_uitvoer.h"
#include "thema.h"
#include "util/bestandsnaam.h"
#include "util/tijd_label.h"
#include "widgets/badge.h"
#include "widgets/bestand_keuze.h"
#include "widgets/dialogen.h"
#include "widgets/melding_balk.h"
#include "widgets/navigator.h"
#include "widgets/titel_balk.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace veltrano {

namespace {

// A linear search by id. The returned pointer points into the provider's vector and is used only
// until that list may change, so each action calls this again.
const Project* zoekProject(const std::vector<Project>& projecten, const std::string& id) {
    for (const auto& p : projecten)
        if (p.id == id) return &p;
    return nullptr;
}

// A small, wrapping, non-selectable line of text in the given colour, used for a row's detail
// lines.
QLabel* kleineRegel(const QString& tekst, const char* objectNaam, const QColor& kleur) {
    auto* label = new QLabel(tekst);
    label->setObjectName(QString::fromLatin1(objectNaam));
    label->setFont(thema::font(thema::letter::bodyKlein()));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    thema::zetTekstKleur(label, kleur);
    return label;
}

// A saved calculation: the verdict badge, the name, what was calculated and with which cable, when
// it was saved, and a delete button. A row whose input can be read offers to load it when clicked.
LijstRij* maakBerekeningRij(const OpgeslaanBerekening& b, const HerberekendeBerekening& h,
                            const AppLocalizations& t, LokaleTijd nu, std::function<void()> laad,
                            std::function<void()> verwijder) {
    // A row whose input could not be read gets an empty callback, so clicking it loads nothing.
    auto* rij =
        new LijstRij(QMargins(16, 10, 8, 10), h.leesbaar() ? std::move(laad) : std::function<void()>{});

    auto* badge = new IcoonBadge(20, 20);
    badge->setObjectName(QStringLiteral("badge"));
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    // There are three badges: a warning when the stored input could not be read, a check when the
    // recalculated result voldoet, and a cross otherwise.
    if (!h.leesbaar()) {
        badge->zetIcoon(QStringLiteral("priority_high"), thema::kleur::waarschuwingAchtergrond,
                        thema::kleur::waarschuwing);
    } else if (h.resultaten->voldoet) {
        badge->zetIcoon(QStringLiteral("check"), thema::kleur::secundairContainer,
                        thema::kleur::opSecundairContainer);
    } else {
        badge->zetIcoon(QStringLiteral("close"), thema::kleur::foutContainer, thema::kleur::fout);
    }

    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(2);
    auto* titel = new QLabel(qs(b.naam));
    titel->setObjectName(QStringLiteral("naam"));
    titel->setFont(thema::font(thema::letter::titelKlein(), QFont::DemiBold));
    teksten->addWidget(titel);
    if (h.leesbaar()) {
        // Inside this readable branch, both invoer and resultaten are dereferenced.
        const Invoer& in = *h.invoer;
        teksten->addWidget(kleineRegel(
            qs(t.berekeningSamenvatting(omschrijving(in.systeem), in.effectieveStroom(), in.lengteM)),
            "samenvatting", thema::kleur::omlijning));
        // The cable line appears only when the result names a cable, and shows its iz and
        // voltage-drop percentage.
        if (const auto& kabel = h.resultaten->kabel) {
            const Resultaten& r = *h.resultaten;
            teksten->addWidget(kleineRegel(qs(t.berekeningKabelRegel(kabel->naam, r.iz, r.deltaUPct)),
                                           "kabel", thema::kleur::omlijning));
        }
    } else {
        teksten->addWidget(kleineRegel(qs(t.onleesbareInvoer(h.reden)), "onleesbaar", thema::kleur::fout));
    }
    // The saved time is labelled relative to nu, which is why the screen redraws as time passes.
    teksten->addWidget(kleineRegel(qs(opgeslagenLabel(b.aangemaakt, nu)), "datum", thema::kleur::omlijning));

    auto* wis = new QToolButton;
    wis->setObjectName(QStringLiteral("knopVerwijderen"));
    wis->setIcon(iconen::icoon(QStringLiteral("delete"), thema::kleur::fout));
    wis->setIconSize({24, 24});
    wis->setCursor(Qt::PointingHandCursor);
    TitelBalk::zetTip(wis, qs(t.berekeningVerwijderen()));
    // The delete callback is moved into the lambda. Using rij as the context ends the connection
    // when the row is destroyed.
    QObject::connect(wis, &QToolButton::clicked, rij, [v = std::move(verwijder)] { v(); });

    rij->rij()->addWidget(badge, 0, Qt::AlignTop);
    rij->rij()->addLayout(teksten, 1);
    rij->rij()->addWidget(wis, 0, Qt::AlignVCenter);
    return rij;
}

} // namespace

// Back pops the screen. The elkeMinuut callback redraws, so the saved-time labels are computed
// again against a fresh clock reading.
ProjectDetailScreen::ProjectDetailScreen(Omgeving& omgeving, std::string projectId, QWidget* parent)
    : LijstScherm({.terug = [this] { omg_.navigator.pop(); },
                   .lijstNaam = QStringLiteral("berekeningLijst"),
                   .elkeMinuut = [this] { verversen(); }},
                  parent),
      omg_(omgeving), projectId_(std::move(projectId)),
      kopieerKnop_(titelBalk()->voegKnopToe(QStringLiteral("knopKopieerAlles"), QStringLiteral("copy_all"))) {
    setObjectName(QStringLiteral("projectDetailScreen"));
    connect(kopieerKnop_, &QToolButton::clicked, this, &ProjectDetailScreen::kopieerAlles);
    // The project report on paper, beside the copy button.
    pdfKnop_ = titelBalk()->voegKnopToe(QStringLiteral("knopPdf"), QStringLiteral("picture_as_pdf"));
    afdrukKnop_ = titelBalk()->voegKnopToe(QStringLiteral("knopAfdrukken"), QStringLiteral("print"));
    connect(pdfKnop_, &QToolButton::clicked, this, &ProjectDetailScreen::bewaarPdf);
    connect(afdrukKnop_, &QToolButton::clicked, this, &ProjectDetailScreen::drukAf);
    // Export is set up like the other buttons, but unlike them it stays visible for a project
    // without calculations.
    exportKnop_ = titelBalk()->voegKnopToe(QStringLiteral("knopProjectExporteren"), iconen::exporteren);
    connect(exportKnop_, &QToolButton::clicked, this, &ProjectDetailScreen::exporteer);
    // Project changes and language changes both redraw.
    projectenAbo_ = omg_.projecten.luister([this] { verversen(); });
    taalAbo_ = omg_.taal.luister([this] { verversen(); });
    verversen();
}

void ProjectDetailScreen::verversen() {
    AppLocalizations t = omg_.t();
    // Looked up by id on each redraw, because the project may have been removed since the last
    // one.
    const Project* project = zoekProject(omg_.projecten.projecten(), projectId_);
    if (!project) {
        // Deleted elsewhere: show nothing and go.
        zetTitel(QString());
        kopieerKnop_->hide();
        pdfKnop_->hide();
        afdrukKnop_->hide();
        exportKnop_->hide();
        toonNiets();
        // The pop is deferred rather than done inside verversen, which may be running from a
        // provider listener.
        sluitNaDitFrame();
        return;
    }

    zetTitel(qs(project->naam));
    titelBalk()->zetTerugTip(qs(t.tipTerug()));
    TitelBalk::zetTip(kopieerKnop_, qs(t.projectKopieerAlles()));
    zetLeegTekst(qs(t.berekeningLeeg()));
    // Copy, PDF and print need at least one calculation; export is always shown.
    kopieerKnop_->setVisible(!project->berekeningen.empty());
    TitelBalk::zetTip(pdfKnop_, qs(t.btnPdf()));
    TitelBalk::zetTip(afdrukKnop_, qs(t.btnAfdrukken()));
    pdfKnop_->setVisible(!project->berekeningen.empty());
    afdrukKnop_->setVisible(!project->berekeningen.empty());
    TitelBalk::zetTip(exportKnop_, qs(t.ttProjectExporteren()));
    exportKnop_->show();

    // Read once, so every row's date label uses the same moment.
    const LokaleTijd nu = omg_.klok().lokaal;
    std::vector<QWidget*> rijen;
    for (const OpgeslaanBerekening& b : project->berekeningen) {
        const std::string id = b.id;
        LijstRij* rij = maakBerekeningRij(
            b, herbereken(b, omg_.berekening.catalogus()), t, nu, [this, id] { laadBerekening(id); },
            [this, id] { verwijderBerekening(id); });
        rij->setObjectName(QStringLiteral("berekening_") + QString::fromStdString(id));
        rijen.push_back(rij);
    }
    toonRijen(rijen);
}

// sluitGepland_ is never reset, so repeated redraws of a vanished project schedule at most one
// pop.
void ProjectDetailScreen::sluitNaDitFrame() {
    if (sluitGepland_) return;
    sluitGepland_ = true;
    // A zero-delay single shot runs from the event loop after the current call returns. With this
    // as its context it is dropped if the screen is destroyed first, and it pops only if this is
    // still the top screen.
    QTimer::singleShot(0, this, [this] {
        if (omg_.navigator.bovenste() == this) omg_.navigator.pop();
    });
}

bool ProjectDetailScreen::toontNog() const {
    return isVisible() && omg_.navigator.bovenste() == this;
}

void ProjectDetailScreen::laadBerekening(const std::string& berekeningId) {
    AppLocalizations t = omg_.t();
    QPointer<ProjectDetailScreen> zelf(this);
    bool ja =
        BevestigDialoog::vraag(this, qs(t.berekeningLaden()), qs(t.berekeningLadenVraag()),
                               qs(t.btnAnnuleren()), qs(t.berekeningLaden()), BevestigDialoog::Soort::gewoon);
    // Nothing happens unless the screen outlived the dialog, is still on top, and the user
    // confirmed.
    if (!zelf || !toontNog() || !ja) return;
    // Looked up again: the list may have changed while the dialog was open.
    const Project* project = zoekProject(omg_.projecten.projecten(), projectId_);
    if (!project) return;
    // Only the first calculation with a matching id is loaded; when none matches, nothing happens.
    for (const auto& b : project->berekeningen) {
        if (b.id != berekeningId) continue;
        // The input is recalculated once more. If it cannot be read, the lambda returns and
        // nothing changes; otherwise the input goes into the calculation state and the navigator
        // returns to its bottom screen.
        omg_.veilig([&] {
            HerberekendeBerekening h = herbereken(b, omg_.berekening.catalogus());
            if (!h.invoer) return;
            omg_.berekening.updateInvoer(*h.invoer);
            omg_.navigator.popTotBodem();
        });
        return;
    }
}

void ProjectDetailScreen::verwijderBerekening(const std::string& berekeningId) {
    AppLocalizations t = omg_.t();
    // Looked up before the dialog only to name the calculation in the question; the deletion below
    // passes ids, not this pointer.
    const Project* project = zoekProject(omg_.projecten.projecten(), projectId_);
    if (!project) return;
    std::string naam;
    // An id that is not found leaves naam empty in the question.
    for (const auto& b : project->berekeningen)
        if (b.id == berekeningId) naam = b.naam;
    QPointer<ProjectDetailScreen> zelf(this);
    bool ja = BevestigDialoog::vraag(this, qs(t.berekeningVerwijderen()),
                                     qs(t.berekeningVerwijderenVraag(naam)), qs(t.btnAnnuleren()),
                                     qs(t.berekeningVerwijderen()), BevestigDialoog::Soort::verwijderen);
    if (!zelf || !toontNog() || !ja) return;
    omg_.veilig([&] { omg_.projecten.verwijderBerekening(projectId_, berekeningId); });
}

void ProjectDetailScreen::kopieerAlles() {
    const Project* project = zoekProject(omg_.projecten.projecten(), projectId_);
    if (!project) return;
    AppLocalizations t = omg_.t();
    // The clipboard write and the notice both run inside veilig. The text comes from
    // projectRapportTekst, the same function the paper output uses.
    omg_.veilig([&] {
        QGuiApplication::clipboard()->setText(
            qs(projectRapportTekst(*project, omg_.berekening.catalogus(), t, omg_.klok().lokaal)));
        omg_.melding.toon(qs(t.snackProjectGekopieerd()), 2000);
    });
}

void ProjectDetailScreen::bewaarPdf() {
    naarPapier(false);
}

void ProjectDetailScreen::drukAf() {
    naarPapier(true);
}

// One moment is read and used for both the report text and the report, so their times agree; the
// project name is passed to rapport_uitvoer::maak twice.
void ProjectDetailScreen::naarPapier(bool printer) {
    const Project* project = zoekProject(omg_.projecten.projecten(), projectId_);
    if (!project) return;
    AppLocalizations t = omg_.t();
    omg_.veilig([&] {
        const LokaleTijd moment = omg_.klok().lokaal;
        const QString naam = qs(project->naam);
        const rapport_uitvoer::Rapport rapport = rapport_uitvoer::maak(
            omg_, projectRapportTekst(*project, omg_.berekening.catalogus(), t, moment), naam, naam, moment);
        if (printer) {
            rapport_uitvoer::drukAf(this, omg_, rapport);
        } else {
            rapport_uitvoer::bewaarAlsPdf(this, omg_, rapport);
        }
    });
}

void ProjectDetailScreen::exporteer() {
    const Project* project = zoekProject(omg_.projecten.projecten(), projectId_);
    if (!project) return;
    const AppLocalizations t = omg_.t();
    // As it is now: the list may change while the dialog is open.
    const Project kopie = *project;
    QPointer<ProjectDetailScreen> zelf(this);
    // The suggestion is veiligeBestandsnaam applied to the project name, with t.bestandNaamProject
    // as its second argument, followed by .json.
    const QString voorstel =
        qs(veiligeBestandsnaam(kopie.naam, t.bestandNaamProject())) + QStringLiteral(".json");
    const QString pad =
        bestand::kiesOpslaan(this, omg_, qs(t.ttProjectExporteren()), voorstel, qs(t.bestandFilterJson()));
    // An empty path means the save dialog gave no file. The copy is written even if the project
    // was removed in the meantime.
    if (!zelf || pad.isEmpty()) return;
    omg_.veilig([&] {
        // schrijfHeel returns an empty string on success and a reason otherwise. The failure
        // notice is shown with 8000 as its second argument, whereas the success notice uses the
        // default.
        const QString fout = bestand::schrijfHeel(pad, QByteArray::fromStdString(projectBestandTekst(kopie)));
        if (fout.isEmpty()) {
            omg_.melding.toon(qs(t.bestandOpgeslagen(ss(QDir::toNativeSeparators(pad)))));
        } else {
            omg_.melding.toon(qs(t.exporterenMislukt(ss(fout))), 8000);
        }
    });
}

} // namespace veltrano
