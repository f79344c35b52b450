/*
 * Builds the main working screen. A title bar holds the profile badge, a language toggle and
 * buttons that push other screens onto the navigator; below it are a two-entry tab bar and a row
 * with the input panel, a vertical divider and the results. kiesLayout switches between the wide
 * form (both panes side by side, tabs hidden) and the narrow form (one pane per tab) when the
 * width crosses thema::maat::brededrempel(). toonTabInhoud then decides which pane shows and moves
 * keyboard focus along. vertaal redoes every text and tooltip whenever the language or the active
 * profile changes.
 */
#include "screens/home_screen.h"

#include "gebruikers_provider.h"
#include "iconen.h"
#include "language_provider.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/catalogus_screen.h"
#include "screens/correctiefactoren_screen.h"
#include "screens/invoer_screen.h"
#include "screens/kabelnetten_screen.h"
#include "screens/privacy_screen.h"
#include "screens/projecten_screen.h"
#include "screens/resultaten_screen.h"
#include "screens/uitleg_screen.h"
#include "sneltoetsen.h"
#include "thema.h"
#include "widgets/badge.h"
#include "widgets/navigator.h"
#include "widgets/sectie_card.h"
#include "widgets/tab_balk.h"
#include "widgets/titel_balk.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace veltrano {

namespace {

// The input panel: on a slightly raised surface in the wide layout.
class Paneel : public QWidget {
public:
    // Auto-fill makes Qt paint the palette's Window colour, which zetVerhoogd sets.
    Paneel() { setAutoFillBackground(true); }
    // True selects the raised surface colour, false the plain surface colour.
    void zetVerhoogd(bool verhoogd) {
        QPalette p = palette();
        p.setColor(QPalette::Window, verhoogd ? thema::kleur::oppervlakVerhoogd : thema::kleur::oppervlak);
        setPalette(p);
    }
};

} // namespace

HomeScreen::HomeScreen(Omgeving& omgeving, QWidget* parent)
    : QWidget(parent), omg_(omgeving), balk_(new TitelBalk(false)),
      profiel_(new Badge(thema::kleur::secundairContainer, thema::kleur::opSecundairContainer,
                         thema::geschaald(16), thema::geschaald(14))),
      taalKnop_(new QToolButton), tabs_(new TabBalk), invoerPaneel_(new Paneel),
      scheiding_(maakScheidingslijn(Qt::Vertical)) {
    setObjectName(QStringLiteral("homeScreen"));

    profiel_->setObjectName(QStringLiteral("profielKnop"));
    // Clickable, so the badge emits clicked, which is connected below to switching profile.
    profiel_->zetKlikbaar(true);
    balk_->voegWidgetToe(profiel_);
    taalKnop_->setObjectName(QStringLiteral("taalKnop"));
    taalKnop_->setFont(thema::font(thema::geschaald(15), QFont::Bold));
    taalKnop_->setCursor(Qt::PointingHandCursor);
    thema::zetTekstKleur(taalKnop_, thema::kleur::primair);
    // Also sets ButtonText, the palette role a QToolButton draws its text with.
    QPalette tp = taalKnop_->palette();
    tp.setColor(QPalette::ButtonText, thema::kleur::primair);
    taalKnop_->setPalette(tp);
    balk_->voegWidgetToe(taalKnop_);
    // Each returned button is kept, so vertaal can set its tooltip and the constructor can connect
    // its click.
    privacy_ = balk_->voegKnopToe(QStringLiteral("knopPrivacy"), QStringLiteral("gpp_maybe"));
    uitleg_ = balk_->voegKnopToe(QStringLiteral("knopUitleg"), QStringLiteral("menu_book"));
    correctie_ = balk_->voegKnopToe(QStringLiteral("knopCorrectiefactoren"), QStringLiteral("calculate"));
    catalogus_ = balk_->voegKnopToe(QStringLiteral("knopCatalogus"), QStringLiteral("table_chart"));
    boom_ = balk_->voegKnopToe(QStringLiteral("knopBoom"), QStringLiteral("account_tree"));
    projecten_ = balk_->voegKnopToe(QStringLiteral("knopProjecten"), QStringLiteral("folder"));

    tabs_->setObjectName(QStringLiteral("tabs"));
    // Tab 0 is the input and tab 1 is the results; toonTabInhoud and vertaal both rely on this
    // order.
    tabs_->voegTabToe(QStringLiteral("edit_note"));
    tabs_->voegTabToe(QStringLiteral("bar_chart"));

    // Receives this screen, which implements TabKiezer's kiesTab and invoerGewijzigd.
    invoer_ = new InvoerScreen(omg_, *this);
    voegBerekenSneltoetsToe(invoer_);
    resultaten_ = new ResultatenScreen(omg_);
    // Where an outdated result says so, Ctrl+Enter calculates too: in the results and on the tabs.
    voegBerekenSneltoetsToe(resultaten_, invoer_);
    voegBerekenSneltoetsToe(tabs_, invoer_);
    auto* paneelKolom = new QVBoxLayout(invoerPaneel_);
    paneelKolom->setContentsMargins(0, 0, 0, 0);
    paneelKolom->addWidget(invoer_);

    auto* romp = new QHBoxLayout;
    romp->setContentsMargins(0, 0, 0, 0);
    romp->setSpacing(0);
    romp->addWidget(invoerPaneel_);
    romp->addWidget(scheiding_);
    // Stretch 1 gives the results whatever width the input panel leaves, which matters in the wide
    // form where that panel has a fixed width.
    romp->addWidget(resultaten_, 1);

    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(balk_);
    kolom->addWidget(tabs_);
    // Stretch 1 lets the body fill the height below the title bar and the tabs.
    kolom->addLayout(romp, 1);

    connect(profiel_, &QAbstractButton::clicked, this,
            [this] { omg_.veilig([this] { omg_.gebruikers.wisselGebruiker(); }); });
    connect(taalKnop_, &QToolButton::clicked, this, [this] {
        // Toggles only between "nl" and "en": from NL it goes to "en", and from any other locale
        // it goes to "nl".
        std::string nieuw = omg_.taal.isNL() ? "en" : "nl";
        omg_.veilig([&] { omg_.taal.setLocale(nieuw); });
    });
    // Every click pushes a new screen object onto the navigator.
    connect(privacy_, &QToolButton::clicked, this, [this] { omg_.navigator.push(new PrivacyScreen(omg_)); });
    connect(uitleg_, &QToolButton::clicked, this, [this] { omg_.navigator.push(new UitlegScreen(omg_)); });
    connect(correctie_, &QToolButton::clicked, this,
            [this] { omg_.navigator.push(new CorrectiefactorenScreen(omg_)); });
    connect(catalogus_, &QToolButton::clicked, this,
            [this] { omg_.navigator.push(new CatalogusScreen(omg_)); });
    connect(boom_, &QToolButton::clicked, this, [this] { omg_.navigator.push(new KabelnettenScreen(omg_)); });
    connect(projecten_, &QToolButton::clicked, this,
            [this] { omg_.navigator.push(new ProjectenScreen(omg_)); });
    // A tab change re-evaluates which pane is shown.
    connect(tabs_, &QTabBar::currentChanged, this, [this] { toonTabInhoud(); });

    taalAbo_ = omg_.taal.luister([this] { vertaal(); });
    gebruikersAbo_ = omg_.gebruikers.luister([this] { vertaal(); });
    vertaal();
    // The first kiesLayout call always applies its layout, because layoutGekozen_ starts false,
    // even when the width gives the default narrow form.
    kiesLayout(width() > thema::maat::brededrempel());
}

void HomeScreen::kiesTab(int index) {
    tabs_->setCurrentIndex(index);
}

void HomeScreen::invoerGewijzigd(bool gewijzigd) {
    // Marks the results as outdated while the input has changed since the last calculation.
    resultaten_->zetVerouderd(gewijzigd);
}

int HomeScreen::gekozenTab() const {
    return tabs_->currentIndex();
}

void HomeScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The threshold is strict: a width equal to brededrempel counts as narrow.
    kiesLayout(event->size().width() > thema::maat::brededrempel());
}

void HomeScreen::kiesLayout(bool breed) {
    // Skips the work when this form is already applied, so repeated resize events within one form
    // do nothing.
    if (layoutGekozen_ && breed == breed_) return;
    layoutGekozen_ = true;
    breed_ = breed;
    tabs_->setVisible(!breed);
    scheiding_->setVisible(breed);
    // The network button appears only in the wide form.
    boom_->setVisible(breed);
    // The cast relies on invoerPaneel_ having been created as a Paneel in the constructor.
    static_cast<Paneel*>(invoerPaneel_)->zetVerhoogd(breed);
    if (breed) {
        // setFixedWidth sets both the minimum and the maximum, so the narrow branch resets both to
        // free the panel's width again.
        invoerPaneel_->setFixedWidth(thema::maat::invoerPaneelBreedte());
    } else {
        invoerPaneel_->setMinimumWidth(0);
        invoerPaneel_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // The title depends on breed_, so it is set again after every switch.
    toonTitel(omg_.t());
    toonTabInhoud();
}

void HomeScreen::toonTabInhoud() {
    // Wide shows both panes. Narrow shows only the pane for the current tab: at index 1,
    // invoerZichtbaar is false and resultatenZichtbaar is true.
    bool invoerZichtbaar = breed_ || tabs_->currentIndex() == 0;
    bool resultatenZichtbaar = breed_ || tabs_->currentIndex() == 1;
    // The keyboard goes along to the tab now shown, instead of to whatever control comes next.
    QWidget* focus = QApplication::focusWidget();
    // Focus is read before anything is hidden, because hiding a pane moves the focus on its own.
    const bool focusInInvoer = focus && invoerPaneel_->isAncestorOf(focus);
    const bool focusInResultaten = focus && resultaten_->isAncestorOf(focus);
    // The pane that stays or becomes visible is shown first, so focus can move into it before the
    // other pane is hidden below.
    if (invoerZichtbaar) invoerPaneel_->show();
    if (resultatenZichtbaar) resultaten_->show();
    if (focusInInvoer && !invoerZichtbaar) resultaten_->setFocus();
    if (focusInResultaten && !resultatenZichtbaar) invoer_->setFocus();
    invoerPaneel_->setVisible(invoerZichtbaar);
    resultaten_->setVisible(resultatenZichtbaar);
}

void HomeScreen::vertaal() {
    AppLocalizations t = omg_.t();
    auto actief = omg_.gebruikers.actieveGebruiker();
    // With no active profile, the badge gets an empty name.
    profiel_->zetNaam(actief ? qs(actief->naam) : QString());
    TitelBalk::zetTip(profiel_, qs(t.gebruikerWisselen()));
    toonTitel(t);
    taalKnop_->setText(qs(t.taalWisselKnop()));
    TitelBalk::zetTip(privacy_, qs(t.tipPrivacy()));
    TitelBalk::zetTip(uitleg_, qs(t.navBerekeningswijze()));
    TitelBalk::zetTip(correctie_, qs(t.navCorrectiefactoren()));
    TitelBalk::zetTip(catalogus_, qs(t.navKabelcatalogus()));
    TitelBalk::zetTip(boom_, qs(t.navBoomberekening()));
    TitelBalk::zetTip(projecten_, qs(t.navProjecten()));
    tabs_->setTabText(0, qs(t.tabInvoer()));
    tabs_->setTabText(1, qs(t.tabResultaten()));
}

void HomeScreen::toonTitel(const AppLocalizations& t) {
    // The wide and narrow forms use different title texts.
    balk_->zetTitel(qs(breed_ ? t.titelHomeBreed() : t.titelHomeSmal()));
}

} // namespace veltrano
