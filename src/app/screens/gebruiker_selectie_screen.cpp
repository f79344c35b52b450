#include "screens/gebruiker_selectie_screen.h"

#include "gebruikers_provider.h"
#include "iconen.h"
#include "language_provider.h"
#include "naam.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/gebruiker_selectie_dialogs.h"
#include "thema.h"
#include "widgets/badge.h"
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

// A profile in the list: badge, name and menu; clicking the row picks the profile.
class GebruikerRij : public QWidget {
public:
    GebruikerRij(const QString& naam, std::function<void()> kies) : kies_(std::move(kies)) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        auto* rij = new QHBoxLayout(this);
        rij->setContentsMargins(16, 8, 8, 8);
        rij->setSpacing(16);
        auto* badge = new Badge(thema::kleur::primairContainer, thema::kleur::opPrimairContainer, 20, 16);
        badge->setObjectName(QStringLiteral("badge"));
        badge->zetNaam(naam);
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* label = new QLabel(naam);
        label->setObjectName(QStringLiteral("naam"));
        label->setFont(thema::font(thema::letter::body + 2, QFont::DemiBold));
        menuKnop_ = maakMenuKnop();
        rij->addWidget(badge);
        rij->addWidget(label, 1);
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
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) kies_();
    }

private:
    std::function<void()> kies_;
    QToolButton* menuKnop_;
};

} // namespace

GebruikerSelectieScreen::GebruikerSelectieScreen(Omgeving& omgeving, QWidget* parent)
    : QWidget(parent), omg_(omgeving), balk_(new TitelBalk(false)), leeg_(new QLabel),
      lijstVak_(new QScrollArea), lijst_(new QWidget), lijstKolom_(new QVBoxLayout(lijst_)),
      nieuwKnop_(new QPushButton(this)) {
    setObjectName(QStringLiteral("gebruikerSelectieScreen"));
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(balk_);

    leeg_->setObjectName(QStringLiteral("leegTekst"));
    leeg_->setAlignment(Qt::AlignCenter);
    leeg_->setWordWrap(true);
    thema::zetTekstKleur(leeg_, thema::kleur::omlijning);
    kolom->addWidget(leeg_, 1);

    lijstKolom_->setContentsMargins(0, 0, 0, 96);
    lijstKolom_->setSpacing(0);
    lijstKolom_->addStretch(1);
    lijstVak_->setObjectName(QStringLiteral("profielLijst"));
    lijstVak_->setWidget(lijst_);
    lijstVak_->setWidgetResizable(true);
    lijstVak_->setFrameShape(QFrame::NoFrame);
    kolom->addWidget(lijstVak_, 1);

    nieuwKnop_->setObjectName(QStringLiteral("knopNieuwProfiel"));
    thema::zetRol(nieuwKnop_, "fab");
    nieuwKnop_->setIcon(iconen::icoon(QStringLiteral("person_add"), thema::kleur::opPrimairContainer));
    nieuwKnop_->setIconSize({24, 24});
    nieuwKnop_->setCursor(Qt::PointingHandCursor);
    auto* schaduw = new QGraphicsDropShadowEffect(nieuwKnop_);
    schaduw->setBlurRadius(12);
    schaduw->setOffset(0, 3);
    QColor schaduwKleur = thema::kleur::opOppervlak;
    schaduwKleur.setAlphaF(0.3f);
    schaduw->setColor(schaduwKleur);
    nieuwKnop_->setGraphicsEffect(schaduw);
    connect(nieuwKnop_, &QPushButton::clicked, this, &GebruikerSelectieScreen::nieuwProfiel);

    gebruikersAbo_ = omg_.gebruikers.luister([this] { verversen(); });
    taalAbo_ = omg_.taal.luister([this] { verversen(); });
    verversen();
}

void GebruikerSelectieScreen::verversen() {
    AppLocalizations t = omg_.t();
    balk_->zetTitel(qs(t.gebruikerSelectieTitel()));
    leeg_->setText(qs(t.gebruikerSelectieLeeg()));
    nieuwKnop_->setText(qs(t.gebruikerNieuw()));
    nieuwKnop_->adjustSize();
    plaatsKnop();

    const auto& gebruikers = omg_.gebruikers.gebruikers();
    leeg_->setVisible(gebruikers.empty());
    lijstVak_->setVisible(!gebruikers.empty());

    // The rows are rebuilt; the old ones go once the event that changed the list has been handled.
    while (lijstKolom_->count() > 1) {
        QLayoutItem* item = lijstKolom_->takeAt(0);
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    int positie = 0;
    for (std::size_t i = 0; i < gebruikers.size(); ++i) {
        const Gebruiker& g = gebruikers[i];
        std::string id = g.id;
        if (i > 0) lijstKolom_->insertWidget(positie++, maakScheidingslijn());
        auto* rij = new GebruikerRij(
            qs(g.naam), [this, id] { omg_.veilig([&] { omg_.gebruikers.selecteerGebruiker(id); }); });
        rij->setObjectName(QStringLiteral("profiel_") + QString::fromStdString(id));
        zetRijMenu(
            rij, rij->menuKnop(), QStringLiteral("profielMenu"), qs(t.gebruikerHernoemen()),
            [this, id] { hernoemProfiel(id); }, qs(t.gebruikerVerwijderen()),
            [this, id] { verwijderProfiel(id); });
        lijstKolom_->insertWidget(positie++, rij);
    }
}

void GebruikerSelectieScreen::nieuwProfiel() {
    AppLocalizations t = omg_.t();
    QPointer<GebruikerSelectieScreen> zelf(this);
    auto naam = vraagProfielNaam(this, qs(t.gebruikerNieuw()), qs(t.gebruikerNaam()), QString(),
                                 qs(t.btnAnnuleren()), qs(t.btnToevoegen()));
    if (!zelf || !naam || zonderWitruimte(ss(*naam)).empty()) return;
    omg_.veilig([&] { omg_.gebruikers.maakGebruiker(ss(*naam)); });
}

void GebruikerSelectieScreen::hernoemProfiel(const std::string& id) {
    AppLocalizations t = omg_.t();
    QString huidig;
    for (const auto& g : omg_.gebruikers.gebruikers())
        if (g.id == id) huidig = qs(g.naam);
    QPointer<GebruikerSelectieScreen> zelf(this);
    auto naam = vraagProfielNaam(this, qs(t.gebruikerHernoemen()), qs(t.gebruikerNaam()), huidig,
                                 qs(t.btnAnnuleren()), qs(t.btnOpslaan()));
    if (!zelf || !naam || zonderWitruimte(ss(*naam)).empty()) return;
    omg_.veilig([&] { omg_.gebruikers.hernoemGebruiker(id, ss(*naam)); });
}

void GebruikerSelectieScreen::verwijderProfiel(const std::string& id) {
    AppLocalizations t = omg_.t();
    QPointer<GebruikerSelectieScreen> zelf(this);
    bool ja = vraagProfielVerwijderen(this, qs(t.gebruikerVerwijderen()), qs(t.gebruikerVerwijderenVraag()),
                                      qs(t.btnAnnuleren()), qs(t.gebruikerVerwijderen()));
    if (!zelf || !ja) return;
    omg_.veilig([&] { omg_.gebruikers.verwijderGebruiker(id); });
}

void GebruikerSelectieScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    plaatsKnop();
}

void GebruikerSelectieScreen::plaatsKnop() {
    QSize maat = nieuwKnop_->sizeHint();
    nieuwKnop_->setGeometry(width() - maat.width() - 16, height() - maat.height() - 16, maat.width(),
                            maat.height());
    nieuwKnop_->raise();
}

} // namespace veltrano
