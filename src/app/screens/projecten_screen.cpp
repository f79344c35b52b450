#include "screens/projecten_screen.h"

#include "iconen.h"
#include "klok.h"
#include "language_provider.h"
#include "naam.h"
#include "omgeving.h"
#include "projecten_provider.h"
#include "qt_tekst.h"
#include "screens/project_detail_screen.h"
#include "thema.h"
#include "util/tijd_label.h"
#include "widgets/badge.h"
#include "widgets/dialogen.h"
#include "widgets/navigator.h"
#include "widgets/rij_menu.h"
#include "widgets/sectie_card.h"
#include "widgets/titel_balk.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace veltrano {

namespace {

// A project in the list: folder badge, name, the number of calculations and the age of the last
// change, and the menu; clicking the row opens the project.
class ProjectRij : public QWidget {
public:
    ProjectRij(const QString& naam, const QString& ondertitel, std::function<void()> open)
        : open_(std::move(open)) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        auto* rij = new QHBoxLayout(this);
        rij->setContentsMargins(16, 10, 8, 10);
        rij->setSpacing(16);
        auto* badge = new IcoonBadge(20, 22);
        badge->setObjectName(QStringLiteral("badge"));
        badge->zetIcoon(QStringLiteral("folder"), thema::kleur::primairContainer,
                        thema::kleur::opPrimairContainer);
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);

        auto* teksten = new QVBoxLayout;
        teksten->setSpacing(2);
        auto* titel = new QLabel(naam);
        titel->setObjectName(QStringLiteral("naam"));
        titel->setFont(thema::font(thema::letter::body + 2, QFont::DemiBold));
        auto* onder = new QLabel(ondertitel);
        onder->setObjectName(QStringLiteral("ondertitel"));
        onder->setFont(thema::font(thema::letter::bodyKlein));
        thema::zetTekstKleur(onder, thema::kleur::omlijning);
        teksten->addWidget(titel);
        teksten->addWidget(onder);

        menuKnop_ = maakMenuKnop();
        rij->addWidget(badge);
        rij->addLayout(teksten, 1);
        rij->addWidget(menuKnop_);
    }

    QToolButton* menuKnop() const { return menuKnop_; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!underMouse()) return;
        QPainter p(this);
        p.fillRect(rect(), thema::kleur::oppervlakVerhoogd);
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) open_();
    }

private:
    std::function<void()> open_;
    QToolButton* menuKnop_;
};

} // namespace

ProjectenScreen::ProjectenScreen(Omgeving& omgeving, QWidget* parent)
    : QWidget(parent), omg_(omgeving), balk_(new TitelBalk(true)), leeg_(new QLabel),
      lijstVak_(new QScrollArea), lijst_(new QWidget), lijstKolom_(new QVBoxLayout(lijst_)),
      nieuwKnop_(new QPushButton(this)) {
    setObjectName(QStringLiteral("projectenScreen"));
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(balk_);

    leeg_->setObjectName(QStringLiteral("leegTekst"));
    leeg_->setAlignment(Qt::AlignCenter);
    leeg_->setWordWrap(true);
    thema::zetTekstKleur(leeg_, thema::kleur::omlijning);
    kolom->addWidget(leeg_, 1);

    // Room at the bottom so that the floating button never covers the last row.
    lijstKolom_->setContentsMargins(0, 0, 0, 96);
    lijstKolom_->setSpacing(0);
    lijstKolom_->addStretch(1);
    lijstVak_->setObjectName(QStringLiteral("projectLijst"));
    lijstVak_->setWidget(lijst_);
    lijstVak_->setWidgetResizable(true);
    lijstVak_->setFrameShape(QFrame::NoFrame);
    kolom->addWidget(lijstVak_, 1);

    nieuwKnop_->setObjectName(QStringLiteral("knopNieuwProject"));
    thema::zetRol(nieuwKnop_, "fab");
    nieuwKnop_->setIcon(iconen::icoon(QStringLiteral("create_new_folder"), thema::kleur::opPrimairContainer));
    nieuwKnop_->setIconSize({24, 24});
    nieuwKnop_->setCursor(Qt::PointingHandCursor);
    auto* schaduw = new QGraphicsDropShadowEffect(nieuwKnop_);
    schaduw->setBlurRadius(12);
    schaduw->setOffset(0, 3);
    QColor schaduwKleur = thema::kleur::opOppervlak;
    schaduwKleur.setAlphaF(0.3f);
    schaduw->setColor(schaduwKleur);
    nieuwKnop_->setGraphicsEffect(schaduw);
    connect(nieuwKnop_, &QPushButton::clicked, this, &ProjectenScreen::nieuwProject);
    connect(balk_, &TitelBalk::terug, this, [this] { omg_.navigator.pop(); });

    projectenAbo_ = omg_.projecten.luister([this] { verversen(); });
    taalAbo_ = omg_.taal.luister([this] { verversen(); });
    verversen();
}

void ProjectenScreen::verversen() {
    AppLocalizations t = omg_.t();
    balk_->zetTitel(qs(t.navProjecten()));
    leeg_->setText(qs(t.projectenLeeg()));
    TitelBalk::zetTip(nieuwKnop_, qs(t.projectNieuw()));
    plaatsKnop();

    const auto& projecten = omg_.projecten.projecten();
    leeg_->setVisible(projecten.empty());
    lijstVak_->setVisible(!projecten.empty());

    // The rows are rebuilt; the old ones go once the event that changed the list has been handled.
    while (lijstKolom_->count() > 1) {
        QLayoutItem* item = lijstKolom_->takeAt(0);
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const LokaleTijd nu = omg_.klok().lokaal;
    int positie = 0;
    for (std::size_t i = 0; i < projecten.size(); ++i) {
        const Project& p = projecten[i];
        std::string id = p.id;
        if (i > 0) lijstKolom_->insertWidget(positie++, maakScheidingslijn());
        QString ondertitel = qs(
            t.projectOndertitel(static_cast<int>(p.berekeningen.size()), leeftijdLabel(p.gewijzigd, nu, t)));
        auto* rij = new ProjectRij(qs(p.naam), ondertitel, [this, id] { openProject(id); });
        rij->setObjectName(QStringLiteral("project_") + QString::fromStdString(id));
        zetRijMenu(
            rij, rij->menuKnop(), QStringLiteral("projectMenu"), qs(t.projectHernoemen()),
            [this, id] { hernoemProject(id); }, qs(t.projectVerwijderen()),
            [this, id] { verwijderProject(id); });
        lijstKolom_->insertWidget(positie++, rij);
    }
}

bool ProjectenScreen::toontNog() const {
    return isVisible() && omg_.navigator.bovenste() == this;
}

void ProjectenScreen::nieuwProject() {
    AppLocalizations t = omg_.t();
    QPointer<ProjectenScreen> zelf(this);
    auto naam = NaamDialoog::vraag(this, Hoofdletters::zinsbegin, qs(t.projectNieuw()), qs(t.projectNaam()),
                                   QString(), qs(t.btnAnnuleren()), qs(t.btnToevoegen()));
    if (!zelf || !toontNog() || !naam || zonderWitruimte(ss(*naam)).empty()) return;
    omg_.veilig([&] { omg_.projecten.maakProject(ss(*naam)); });
}

void ProjectenScreen::hernoemProject(const std::string& id) {
    AppLocalizations t = omg_.t();
    QString huidig;
    for (const auto& p : omg_.projecten.projecten())
        if (p.id == id) huidig = qs(p.naam);
    QPointer<ProjectenScreen> zelf(this);
    auto naam = NaamDialoog::vraag(this, Hoofdletters::zinsbegin, qs(t.projectHernoemen()),
                                   qs(t.projectNaam()), huidig, qs(t.btnAnnuleren()), qs(t.btnOpslaan()));
    if (!zelf || !toontNog() || !naam || zonderWitruimte(ss(*naam)).empty()) return;
    omg_.veilig([&] { omg_.projecten.hernoemProject(id, ss(*naam)); });
}

void ProjectenScreen::verwijderProject(const std::string& id) {
    AppLocalizations t = omg_.t();
    QPointer<ProjectenScreen> zelf(this);
    bool ja = BevestigDialoog::vraag(this, qs(t.projectVerwijderen()), qs(t.projectVerwijderenVraag()),
                                     qs(t.btnAnnuleren()), qs(t.projectVerwijderen()),
                                     BevestigDialoog::Soort::verwijderen);
    if (!zelf || !toontNog() || !ja) return;
    omg_.veilig([&] { omg_.projecten.verwijderProject(id); });
}

void ProjectenScreen::openProject(const std::string& id) {
    omg_.navigator.push(new ProjectDetailScreen(omg_, id));
}

void ProjectenScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    plaatsKnop();
}

void ProjectenScreen::plaatsKnop() {
    QSize maat = nieuwKnop_->sizeHint();
    nieuwKnop_->setGeometry(width() - maat.width() - 16, height() - maat.height() - 16, maat.width(),
                            maat.height());
    nieuwKnop_->raise();
}

} // namespace veltrano
