/*
 * Shows the active profile's projects as list rows and runs the dialogs that create, rename,
 * delete and import them. verversen rebuilds every row and text, and it runs at construction, on
 * each change to the project store or the language, and once a minute. Each row opens its project
 * on click and has a menu for rename and delete. The title bar adds an import button, and the
 * list's add button creates a project. The dialogs are modal, so after each one returns the code
 * checks through a QPointer and toontNog that the screen still exists and is on top before it
 * changes the store inside omg_.veilig.
 */
#include "screens/projecten_screen.h"

#include "iconen.h"
#include "klok.h"
#include "language_provider.h"
#include "models/namen_inkorten.h"
#include "models/project_bestand.h"
#include "naam.h"
#include "omgeving.h"
#include "projecten_provider.h"
#include "qt_tekst.h"
#include "screens/project_detail_screen.h"
#include "thema.h"
#include "util/tijd_label.h"
#include "widgets/bestand_keuze.h"
#include "widgets/dialogen.h"
#include "widgets/melding_balk.h"
#include "widgets/navigator.h"
#include "widgets/titel_balk.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace veltrano {

// The minute tick re-runs verversen, so the age in each subtitle, computed by leeftijdLabel
// against the clock's current time, stays up to date while the screen is open.
ProjectenScreen::ProjectenScreen(Omgeving& omgeving, QWidget* parent)
    : LijstScherm({.terug = [this] { omg_.navigator.pop(); },
                   .lijstNaam = QStringLiteral("projectLijst"),
                   .ruimteOnder = 96,
                   .toevoegNaam = QStringLiteral("knopNieuwProject"),
                   .toevoegIcoon = QStringLiteral("create_new_folder"),
                   .toevoegen = [this] { nieuwProject(); },
                   .elkeMinuut = [this] { verversen(); }},
                  parent),
      omg_(omgeving),
      importKnop_(titelBalk()->voegKnopToe(QStringLiteral("knopProjectImporteren"), iconen::importeren)) {
    setObjectName(QStringLiteral("projectenScreen"));
    connect(importKnop_, &QToolButton::clicked, this, &ProjectenScreen::importeer);
    // Both subscriptions are kept in members, and each one redraws the whole list.
    projectenAbo_ = omg_.projecten.luister([this] { verversen(); });
    taalAbo_ = omg_.taal.luister([this] { verversen(); });
    verversen();
}

// Nothing is reused between calls. Every row is created anew from the store's current list, so a
// deleted project disappears and a renamed one shows its new name.
void ProjectenScreen::verversen() {
    AppLocalizations t = omg_.t();
    zetTitel(qs(t.navProjecten()));
    titelBalk()->zetTerugTip(qs(t.tipTerug()));
    zetLeegTekst(qs(t.projectenLeeg()));
    zetToevoegTip(qs(t.projectNieuw()));
    TitelBalk::zetTip(importKnop_, qs(t.ttProjectImporteren()));

    const LokaleTijd nu = omg_.klok().lokaal;
    std::vector<QWidget*> rijen;
    for (const Project& p : omg_.projecten.projecten()) {
        // The id is copied by value into the row's lambdas because p is only a reference into the
        // store's list, which the callbacks outlive.
        const std::string id = p.id;
        const QString ondertitel = qs(
            t.projectOndertitel(static_cast<int>(p.berekeningen.size()), leeftijdLabel(p.gewijzigd, nu, t)));
        LijstRij* rij =
            maakBadgeRij(QStringLiteral("folder"), qs(p.naam), ondertitel, [this, id] { openProject(id); });
        // Naming each row "project_" plus its id gives every project a distinct object name.
        rij->setObjectName(QStringLiteral("project_") + QString::fromStdString(id));
        rij->voegMenuToe(
            QStringLiteral("projectMenu"), qs(t.tipMeerOpties()), qs(t.projectHernoemen()),
            [this, id] { hernoemProject(id); }, qs(t.projectVerwijderen()),
            [this, id] { verwijderProject(id); });
        rijen.push_back(rij);
    }
    toonRijen(rijen);
}

// Is false once the user has navigated to another screen or the screen is hidden. The dialog's
// event loop lets that happen while it waits for an answer.
bool ProjectenScreen::toontNog() const {
    return isVisible() && omg_.navigator.bovenste() == this;
}

void ProjectenScreen::nieuwProject() {
    AppLocalizations t = omg_.t();
    // The QPointer turns null if the screen is destroyed while the modal dialog runs its event
    // loop, so it must be checked before this is used again.
    QPointer<ProjectenScreen> zelf(this);
    auto naam = NaamDialoog::vraag(this, Hoofdletters::zinsbegin, qs(t.projectNieuw()), qs(t.projectNaam()),
                                   QString(), qs(t.btnAnnuleren()), qs(t.btnToevoegen()), qs(t.naamTeLang()));
    // Returns without creating anything on cancel, or for a name that zonderWitruimte reduces to
    // empty, such as one made only of spaces.
    if (!zelf || !toontNog() || !naam || zonderWitruimte(ss(*naam)).empty()) return;
    omg_.veilig([&] { omg_.projecten.maakProject(ss(*naam)); });
}

void ProjectenScreen::hernoemProject(const std::string& id) {
    AppLocalizations t = omg_.t();
    QString huidig;
    // The loop does not break, so with duplicate ids the last match wins. If the id is not found,
    // huidig stays empty and the dialog starts blank.
    for (const auto& p : omg_.projecten.projecten())
        if (p.id == id) huidig = qs(p.naam);
    QPointer<ProjectenScreen> zelf(this);
    auto naam =
        NaamDialoog::vraag(this, Hoofdletters::zinsbegin, qs(t.projectHernoemen()), qs(t.projectNaam()),
                           huidig, qs(t.btnAnnuleren()), qs(t.btnOpslaan()), qs(t.naamTeLang()));
    if (!zelf || !toontNog() || !naam || zonderWitruimte(ss(*naam)).empty()) return;
    omg_.veilig([&] { omg_.projecten.hernoemProject(id, ss(*naam)); });
}

void ProjectenScreen::verwijderProject(const std::string& id) {
    AppLocalizations t = omg_.t();
    QPointer<ProjectenScreen> zelf(this);
    bool ja = BevestigDialoog::vraag(this, qs(t.projectVerwijderen()), qs(t.projectVerwijderenVraag()),
                                     qs(t.btnAnnuleren()), qs(t.projectVerwijderen()),
                                     BevestigDialoog::Soort::verwijderen);
    // Cancel, a destroyed screen, or a screen no longer on top deletes nothing.
    if (!zelf || !toontNog() || !ja) return;
    omg_.veilig([&] { omg_.projecten.verwijderProject(id); });
}

void ProjectenScreen::openProject(const std::string& id) {
    // A new detail screen is built on every open and pushed on top, which makes toontNog false
    // until it is popped.
    omg_.navigator.push(new ProjectDetailScreen(omg_, id));
}

void ProjectenScreen::importeer() {
    const AppLocalizations t = omg_.t();
    QPointer<ProjectenScreen> zelf(this);
    auto gelezen = bestand::kiesEnLees(this, omg_, qs(t.ttProjectImporteren()), qs(t.bestandFilterJson()),
                                       [](std::string_view tekst) { return leesProjectBestand(tekst); });
    // No value means the user cancelled or the file could not be read, and nothing is imported.
    // Here only the screen's existence is checked, not toontNog.
    if (!zelf || !gelezen) return;
    Project project = std::move(*gelezen);
    // kortNamenIn shortens over-long names in the project before import and returns how many it
    // shortened. For example, 2 shortened names make the message pass through metNamenIngekort
    // with 2.
    const auto gekort = static_cast<int>(kortNamenIn(project));
    omg_.veilig([&] {
        // The message takes the name and the calculation count from the stored project under the
        // returned id, not from the file's copy.
        const std::string id = omg_.projecten.importeerProject(std::move(project));
        for (const Project& p : omg_.projecten.projecten()) {
            if (p.id != id) continue;
            const std::string melding =
                t.projectGeimporteerd(p.naam, static_cast<int>(p.berekeningen.size()));
            omg_.melding.toon(qs(gekort > 0 ? t.metNamenIngekort(melding, gekort) : melding));
        }
    });
}

} // namespace veltrano
