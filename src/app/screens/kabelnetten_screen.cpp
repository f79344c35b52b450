/*
 * Lists the cable networks that omg_.boom reports, one row each, and turns the title-bar add and
 * import buttons and each row's menu into the create, open, export and delete steps. The
 * constructor subscribes to tree changes and to language changes, and either one calls verversen,
 * which resets every text and rebuilds all rows. Each step that shows a modal dialog checks
 * afterwards, through a QPointer and toontNog, that the screen still exists and is on top before
 * it acts. Store calls run through omg_.veilig, and a BoomScreen is pushed only when that reports
 * success.
 */
#include "screens/kabelnetten_screen.h"

#include "boom_provider.h"
#include "iconen.h"
#include "language_provider.h"
#include "naam.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/boom/kabelnet_bestanden.h"
#include "screens/boom_screen.h"
#include "thema.h"
#include "widgets/dialogen.h"
#include "widgets/navigator.h"
#include "widgets/rij_menu.h"
#include "widgets/titel_balk.h"

#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace veltrano {

// Back pops this screen off the navigator, and the add button starts nieuwKabelnet; both callbacks
// are stored by LijstScherm and run on a click.
KabelnettenScreen::KabelnettenScreen(Omgeving& omgeving, QWidget* parent)
    : LijstScherm({.terug = [this] { omg_.navigator.pop(); },
                   .lijstNaam = QStringLiteral("kabelnetLijst"),
                   .ruimteOnder = 96,
                   .toevoegNaam = QStringLiteral("knopNieuwKabelnet"),
                   .toevoegIcoon = QStringLiteral("add"),
                   .toevoegen = [this] { nieuwKabelnet(); }},
                  parent),
      omg_(omgeving),
      importKnop_(titelBalk()->voegKnopToe(QStringLiteral("knopKabelnetImporteren"), iconen::importeren)) {
    setObjectName(QStringLiteral("kabelnettenScreen"));
    connect(importKnop_, &QToolButton::clicked, this, &KabelnettenScreen::importeer);
    // Tree changes and language changes both redraw the whole list; the two subscriptions are held
    // in members for as long as the screen lives.
    boomAbo_ = omg_.boom.luister([this] { verversen(); });
    taalAbo_ = omg_.taal.luister([this] { verversen(); });
    // Fills the screen once here; later redraws come from the two listeners.
    verversen();
}

// Rebuilds from scratch. Titles, tips and the empty text are set again in the current language,
// and every row is made anew from omg_.boom.netten() and handed to toonRijen.
void KabelnettenScreen::verversen() {
    const AppLocalizations t = omg_.t();
    zetTitel(qs(t.titKabelnetten()));
    titelBalk()->zetTerugTip(qs(t.tipTerug()));
    zetLeegTekst(qs(t.lblGeenBoom()));
    zetToevoegTekst(qs(t.btnNieuwKabelnet()));
    TitelBalk::zetTip(importKnop_, qs(t.ttKabelnetImporteren()));

    std::vector<QWidget*> rijen;
    for (const KabelnetOverzicht& net : omg_.boom.netten()) {
        // Copied so the row's lambdas capture the id by value and keep it after the loop moves on
        // to the next network.
        const std::string id = net.id;
        // The subtitle is the source line built from the transformer rating, short-circuit voltage
        // and earthing code, then a spaced dot separator, then the conductor count.
        const QString ondertitel = qs(t.boomBronRegel(net.bron.transformatorKva, net.bron.transformatorUccPct,
                                                      code(net.bron.aardingsstelsel))) +
                                   QStringLiteral("  ·  ") + qs(t.aantalLeidingen(net.leidingen));
        LijstRij* rij = maakBadgeRij(QStringLiteral("account_tree"), qs(net.naam), ondertitel,
                                     [this, id] { openKabelnet(id); });
        rij->setObjectName(QStringLiteral("kabelnet_") + QString::fromStdString(id));
        // Each row's menu offers open, export and delete; only the delete entry sets the boolean
        // field.
        rij->voegMenuToe(
            QStringLiteral("kabelnetMenu"), qs(t.tipMeerOpties()),
            {{"menuOpenen", "open_in_new", qs(t.kabelnetOpenen()), false, [this, id] { openKabelnet(id); }},
             {"menuExporteren", "file_upload", qs(t.ttKabelnetExporteren()), false,
              [this, id] { exporteerKabelnet(id); }},
             {"menuVerwijderen", "delete", qs(t.btnVerwijderBoom()), true,
              [this, id] { verwijderKabelnet(id); }}});
        rijen.push_back(rij);
    }
    toonRijen(rijen);
}

// True only while the screen is visible and on top of the navigator. A dialog answer that arrives
// after another screen was pushed, or after this one was hidden, is ignored.
bool KabelnettenScreen::toontNog() const {
    return isVisible() && omg_.navigator.bovenste() == this;
}

void KabelnettenScreen::nieuwKabelnet() {
    const AppLocalizations t = omg_.t();
    // exec runs a nested event loop in which this screen can be deleted; when that happens the
    // QPointer turns null.
    QPointer<KabelnettenScreen> zelf(this);
    NaamDialoog dialoog(this, Hoofdletters::geen, qs(t.btnNieuwKabelnet()), qs(t.lblLeidingNaam()),
                        qs(t.boomStandaardNaam()), qs(t.boomAnnuleren()), qs(t.boomOk()), qs(t.naamTeLang()));
    // Selects the proposed default name, so typing replaces it instead of appending to it.
    if (auto* veld = dialoog.findChild<QLineEdit*>(QStringLiteral("naamVeld"))) veld->selectAll();
    const bool ok = dialoog.exec() == QDialog::Accepted;
    // zelf is tested first, because toontNog reads members of this.
    if (!zelf || !ok || !toontNog()) return;
    const std::string naam = zonderWitruimte(ss(dialoog.naam()));
    // A name that zonderWitruimte leaves empty creates nothing.
    if (naam.empty()) return;
    // The new tree is opened on a BoomScreen only when omg_.veilig reports that the creation
    // succeeded.
    if (omg_.veilig([&] { omg_.boom.maakNieuweBoom(naam); })) omg_.navigator.push(new BoomScreen(omg_));
}

void KabelnettenScreen::openKabelnet(const std::string& id) {
    if (omg_.veilig([&] { omg_.boom.open(id); })) omg_.navigator.push(new BoomScreen(omg_));
}

void KabelnettenScreen::exporteerKabelnet(const std::string& id) {
    std::optional<KabelBoom> boom;
    // boom is set only inside the step. When veilig reports failure nothing is exported, so the
    // dereference below follows only a successful lookup.
    if (!omg_.veilig([&] { boom = omg_.boom.net(id); })) return;
    kabelnetbestand::exporteer(this, omg_, *boom);
}

void KabelnettenScreen::verwijderKabelnet(const std::string& id) {
    const AppLocalizations t = omg_.t();
    QString naam;
    // An id that is not in the list leaves naam empty, and the dialog then shows no name.
    for (const auto& net : omg_.boom.netten())
        if (net.id == id) naam = qs(net.naam);
    QPointer<KabelnettenScreen> zelf(this);
    const bool ja = BevestigDialoog::vraag(this, qs(t.btnVerwijderBoom()), naam, qs(t.boomAnnuleren()),
                                           qs(t.boomVerwijderen()), BevestigDialoog::Soort::verwijderen);
    // The answer counts only if the screen survived the dialog and is still on top.
    if (!zelf || !toontNog() || !ja) return;
    // The result of veilig is not used here.
    omg_.veilig([&] { omg_.boom.verwijderNet(id); });
}

void KabelnettenScreen::importeer() {
    kabelnetbestand::importeer(this, omg_);
}

} // namespace veltrano
