#include "veltrano_app.h"

#include "eerste_paint.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/gebruiker_selectie_screen.h"
#include "screens/home_screen.h"
#include "widgets/melding_balk.h"
#include "widgets/navigator.h"

#include <QLocale>
#include <QScreen>
#include <QStackedLayout>

namespace veltrano {

AppRouter::AppRouter(Omgeving& omgeving, QWidget* parent) : QWidget(parent), omg_(omgeving) {
    auto* laag = new QStackedLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    abo_ = omg_.gebruikers.luister([this] { kies(); });
    kies();
}

void AppRouter::kies() {
    bool actief = omg_.gebruikers.actieveGebruikerId().has_value();
    if (scherm_ && actief == actief_) return;
    actief_ = actief;
    // Screens opened on top of the old one belong to it.
    omg_.navigator.popTotBodem();
    auto* laag = static_cast<QStackedLayout*>(layout());
    if (scherm_) {
        // The old screen may be the one whose event changed the profile: it goes once that is handled.
        laag->removeWidget(scherm_);
        scherm_->hide();
        scherm_->deleteLater();
    }
    if (actief) {
        scherm_ = new HomeScreen(omg_);
    } else {
        scherm_ = new GebruikerSelectieScreen(omg_);
    }
    laag->addWidget(scherm_);
    laag->setCurrentWidget(scherm_);
}

VeltranoApp::VeltranoApp(std::unique_ptr<Voorzieningen> voorzieningen, QWidget* parent)
    : QMainWindow(parent), voorzieningen_(std::move(voorzieningen)),
      berekening_(voorzieningen_->custom.catalogus()) {
    setWindowTitle(QStringLiteral("Veltrano"));
    // The screens leave what the first frame does not show until this window has been painted.
    wachtOpEerstePaint(*this);
    auto* midden = new QWidget;
    setCentralWidget(midden);
    navigator_ = new Navigator(midden);
    auto* laag = new QStackedLayout(midden);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->addWidget(navigator_);
    melding_ = new MeldingBalk(midden);

    Voorzieningen& v = *voorzieningen_;
    omgeving_ = std::make_unique<Omgeving>(
        Omgeving{v.custom, v.taal, v.projecten, v.gebruikers, v.boom, berekening_, *navigator_, *melding_});
    omgeving_->opslag = v.opslag.get();
    router_ = new AppRouter(*omgeving_);
    router_->setObjectName(QStringLiteral("router"));
    navigator_->push(router_);

    taalAbo_ = v.taal.luister([this] { pasTaalToe(); });
    pasTaalToe();
    // What was set aside while loading is said at once; what is set aside later (the projects are read
    // when first shown) once the screen that read it is done.
    apartGezetAbo_ = v.apartGezet.luister(
        [this] { QMetaObject::invokeMethod(this, &VeltranoApp::meldApartGezet, Qt::QueuedConnection); });
    meldApartGezet();
    // The narrow layout stays usable down to this size: the title bar with all its buttons and the
    // cards of the form.
    setMinimumSize(360, 480);
    // Wide enough for input and results side by side, where the screen allows it.
    QSize maat(1200, 800);
    if (QScreen* scherm = screen()) maat = maat.boundedTo(scherm->availableGeometry().size());
    resize(maat);
}

VeltranoApp::~VeltranoApp() {
    // The screens listen to the stores: they go before the stores do.
    // Deleted in place: taken out of the window first, the whole tree would be restyled on its way out.
    delete centralWidget();
}

void VeltranoApp::meldApartGezet() {
    const auto gezet = voorzieningen_->apartGezet.neemAlle();
    if (gezet.empty()) return;
    const AppLocalizations t = omgeving_->t();
    const std::string plaats = voorzieningen_->opslag->plaats();
    QStringList regels;
    for (const ApartGezet& a : gezet) {
        std::string_view wat;
        switch (a.wat) {
        case OpgeslagenGegevens::profielen: wat = t.gegevensProfielen(); break;
        case OpgeslagenGegevens::projecten: wat = t.gegevensProjecten(); break;
        case OpgeslagenGegevens::kabelnet: wat = t.gegevensKabelnet(); break;
        case OpgeslagenGegevens::eigenKabels: wat = t.gegevensEigenKabels(); break;
        }
        regels << qs(a.bewaardOnder.empty() ? t.nietApartGezet(wat, plaats, a.reden)
                                            : t.apartGezet(wat, a.bewaardOnder, plaats));
    }
    // Long enough to read a file name, once per message.
    melding_->toon(regels.join(QLatin1Char(' ')), 10000 * static_cast<int>(regels.size()));
}

void VeltranoApp::pasTaalToe() {
    setLocale(QLocale(QString::fromStdString(voorzieningen_->taal.locale())));
}

} // namespace veltrano
