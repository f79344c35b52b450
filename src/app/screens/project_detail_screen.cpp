#include "screens/project_detail_screen.h"

#include "berekening/project_rapport.h"
#include "berekening_provider.h"
#include "iconen.h"
#include "klok.h"
#include "language_provider.h"
#include "omgeving.h"
#include "projecten_provider.h"
#include "qt_tekst.h"
#include "thema.h"
#include "util/getal_format.h"
#include "util/tijd_label.h"
#include "widgets/badge.h"
#include "widgets/dialogen.h"
#include "widgets/melding_balk.h"
#include "widgets/navigator.h"
#include "widgets/sectie_card.h"
#include "widgets/titel_balk.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace veltrano {

namespace {

const Project* zoekProject(const std::vector<Project>& projecten, const std::string& id) {
    for (const auto& p : projecten)
        if (p.id == id) return &p;
    return nullptr;
}

QLabel* kleineRegel(const QString& tekst, const char* objectNaam, const QColor& kleur) {
    auto* label = new QLabel(tekst);
    label->setObjectName(QString::fromLatin1(objectNaam));
    label->setFont(thema::font(thema::letter::bodyKlein));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    thema::zetTekstKleur(label, kleur);
    return label;
}

// A saved calculation: the verdict badge, the name, what was calculated and with which cable, when
// it was saved, and a delete button. Clicking a row whose input can be read offers to load it.
class BerekeningRij : public QWidget {
public:
    BerekeningRij(const OpgeslaanBerekening& b, const HerberekendeBerekening& h, const AppLocalizations& t,
                  LokaleTijd nu, std::function<void()> laad, std::function<void()> verwijder)
        : laad_(h.leesbaar() ? std::move(laad) : std::function<void()>{}) {
        setAttribute(Qt::WA_Hover);
        if (laad_) setCursor(Qt::PointingHandCursor);
        auto* rij = new QHBoxLayout(this);
        rij->setContentsMargins(16, 10, 8, 10);
        rij->setSpacing(16);

        auto* badge = new IcoonBadge(20, 20);
        badge->setObjectName(QStringLiteral("badge"));
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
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
        titel->setFont(thema::font(thema::letter::titelKlein, QFont::DemiBold));
        teksten->addWidget(titel);
        if (h.leesbaar()) {
            const Invoer& in = *h.invoer;
            teksten->addWidget(kleineRegel(
                qs(t.berekeningSamenvatting(omschrijving(in.systeem), in.effectieveStroom(), in.lengteM)),
                "samenvatting", thema::kleur::omlijning));
            if (const auto& kabel = h.resultaten->kabel) {
                const Resultaten& r = *h.resultaten;
                teksten->addWidget(kleineRegel(qs(t.berekeningKabelRegel(kabel->naam, r.iz, r.deltaUPct)),
                                               "kabel", thema::kleur::omlijning));
            }
        } else {
            teksten->addWidget(
                kleineRegel(qs(t.onleesbareInvoer(h.reden)), "onleesbaar", thema::kleur::fout));
        }
        teksten->addWidget(
            kleineRegel(qs(opgeslagenLabel(b.aangemaakt, nu)), "datum", thema::kleur::omlijning));

        auto* wis = new QToolButton;
        wis->setObjectName(QStringLiteral("knopVerwijderen"));
        wis->setIcon(iconen::icoon(QStringLiteral("delete"), thema::kleur::fout));
        wis->setIconSize({24, 24});
        wis->setCursor(Qt::PointingHandCursor);
        TitelBalk::zetTip(wis, qs(t.berekeningVerwijderen()));
        QObject::connect(wis, &QToolButton::clicked, this, [v = std::move(verwijder)] { v(); });

        rij->addWidget(badge, 0, Qt::AlignTop);
        rij->addLayout(teksten, 1);
        rij->addWidget(wis, 0, Qt::AlignVCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!laad_ || !underMouse()) return;
        QPainter p(this);
        p.fillRect(rect(), thema::kleur::oppervlakVerhoogd);
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (laad_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            laad_();
    }

private:
    std::function<void()> laad_;
};

} // namespace

ProjectDetailScreen::ProjectDetailScreen(Omgeving& omgeving, std::string projectId, QWidget* parent)
    : QWidget(parent), omg_(omgeving), projectId_(std::move(projectId)), balk_(new TitelBalk(true)),
      leeg_(new QLabel), lijstVak_(new QScrollArea), lijst_(new QWidget),
      lijstKolom_(new QVBoxLayout(lijst_)) {
    setObjectName(QStringLiteral("projectDetailScreen"));
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(balk_);
    kopieerKnop_ = balk_->voegKnopToe(QStringLiteral("knopKopieerAlles"), QStringLiteral("copy_all"));

    leeg_->setObjectName(QStringLiteral("leegTekst"));
    leeg_->setAlignment(Qt::AlignCenter);
    leeg_->setWordWrap(true);
    thema::zetTekstKleur(leeg_, thema::kleur::omlijning);
    kolom->addWidget(leeg_, 1);

    lijstKolom_->setContentsMargins(0, 0, 0, 16);
    lijstKolom_->setSpacing(0);
    lijstKolom_->addStretch(1);
    lijstVak_->setObjectName(QStringLiteral("berekeningLijst"));
    lijstVak_->setWidget(lijst_);
    lijstVak_->setWidgetResizable(true);
    lijstVak_->setFrameShape(QFrame::NoFrame);
    kolom->addWidget(lijstVak_, 1);

    connect(balk_, &TitelBalk::terug, this, [this] { omg_.navigator.pop(); });
    connect(kopieerKnop_, &QToolButton::clicked, this, &ProjectDetailScreen::kopieerAlles);

    projectenAbo_ = omg_.projecten.luister([this] { verversen(); });
    taalAbo_ = omg_.taal.luister([this] { verversen(); });
    verversen();
}

void ProjectDetailScreen::verversen() {
    AppLocalizations t = omg_.t();
    // The rows are rebuilt; the old ones go once the event that changed the list has been handled.
    while (lijstKolom_->count() > 1) {
        QLayoutItem* item = lijstKolom_->takeAt(0);
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }

    const Project* project = zoekProject(omg_.projecten.projecten(), projectId_);
    if (!project) {
        // Deleted elsewhere: show nothing and go.
        balk_->zetTitel(QString());
        kopieerKnop_->hide();
        leeg_->hide();
        lijstVak_->hide();
        sluitNaDitFrame();
        return;
    }

    balk_->zetTitel(qs(project->naam));
    TitelBalk::zetTip(kopieerKnop_, qs(t.projectKopieerAlles()));
    leeg_->setText(qs(t.berekeningLeeg()));
    const bool heeftBerekeningen = !project->berekeningen.empty();
    kopieerKnop_->setVisible(heeftBerekeningen);
    leeg_->setVisible(!heeftBerekeningen);
    lijstVak_->setVisible(heeftBerekeningen);

    const LokaleTijd nu = omg_.klok().lokaal;
    int positie = 0;
    for (std::size_t i = 0; i < project->berekeningen.size(); ++i) {
        const OpgeslaanBerekening& b = project->berekeningen[i];
        std::string id = b.id;
        if (i > 0) lijstKolom_->insertWidget(positie++, maakScheidingslijn());
        auto* rij = new BerekeningRij(
            b, herbereken(b, omg_.berekening.catalogus()), t, nu, [this, id] { laadBerekening(id); },
            [this, id] { verwijderBerekening(id); });
        rij->setObjectName(QStringLiteral("berekening_") + QString::fromStdString(id));
        lijstKolom_->insertWidget(positie++, rij);
    }
}

void ProjectDetailScreen::sluitNaDitFrame() {
    if (sluitGepland_) return;
    sluitGepland_ = true;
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
    if (!zelf || !toontNog() || !ja) return;
    // Looked up again: the list may have changed while the dialog was open.
    const Project* project = zoekProject(omg_.projecten.projecten(), projectId_);
    if (!project) return;
    for (const auto& b : project->berekeningen) {
        if (b.id != berekeningId) continue;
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
    const Project* project = zoekProject(omg_.projecten.projecten(), projectId_);
    if (!project) return;
    std::string naam;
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
    omg_.veilig([&] {
        QGuiApplication::clipboard()->setText(
            qs(projectRapportTekst(*project, omg_.berekening.catalogus(), t, omg_.klok().lokaal)));
        omg_.melding.toon(qs(t.snackProjectGekopieerd()), 2000);
    });
}

} // namespace veltrano
