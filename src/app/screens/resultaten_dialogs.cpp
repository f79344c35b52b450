/*
 * Two modal dialogs used when a calculation is saved. One picks an existing project and a name for
 * the calculation. The other asks for the name of a new project. Each is run through its static
 * vraag, which calls exec on a local dialog and returns an empty optional when it is not accepted.
 * The first keeps the chosen project id in gekozenId_, which the drop-down's callback updates, and
 * checks the name only when Save is pressed. The second leaves enabling its Add button to
 * begrensNaam.
 */
#include "screens/resultaten_dialogs.h"

#include "qt_tekst.h"
#include "widgets/dialogen.h"
#include "widgets/dropdown_rij.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrano {

namespace {

// Cancel and confirm as text buttons on the right; neither reacts to Enter by itself.
QPushButton* tekstKnoppen(QVBoxLayout* kolom, QDialog* ouder, const QString& annuleren,
                          const QString& bevestigen) {
    // Enter is not wired here, unlike NieuwProjectEnOpslaanDialoog, which calls enterBevestigt on
    // its buttons.
    dialoog::Knoppen rij = dialoog::knoppen(kolom, ouder, annuleren, bevestigen, "tekst");
    rij.annuleren->setCursor(Qt::PointingHandCursor);
    rij.bevestigen->setCursor(Qt::PointingHandCursor);
    return rij.bevestigen;
}

} // namespace

OpslaanInProjectDialoog::OpslaanInProjectDialoog(QWidget* ouder, const AppLocalizations& t,
                                                 std::vector<Project> projecten)
    : QDialog(ouder), t_(t), projecten_(std::move(projecten)), keuze_(new DropdownRij) {
    setObjectName(QStringLiteral("opslaanInProjectDialoog"));
    // The first project is chosen at the start. With an empty list, gekozenId_ stays an empty
    // string.
    if (!projecten_.empty()) gekozenId_ = projecten_.front().id;
    auto* kolom = dialoog::kolom(this, qs(t.berekeningSlaOp()), 380);

    auto* velden = new QVBoxLayout;
    velden->setSpacing(12);
    keuze_->setObjectName(QStringLiteral("projectKeuze"));
    velden->addWidget(keuze_);
    veld_ = dialoog::naamVeld(velden, qs(t.berekeningNaam()), {}, qs(t.berekeningNaamHint()));
    kolom->addLayout(velden);
    QPushButton* opslaan = tekstKnoppen(kolom, this, qs(t.btnAnnuleren()), qs(t.btnOpslaan()));
    connect(opslaan, &QPushButton::clicked, this, &OpslaanInProjectDialoog::bijOpslaan);
    dialoog::begrensNaam(velden, veld_, opslaan, qs(t.naamTeLang()));
    dialoog::volgHoofdletters(veld_, Hoofdletters::zinsbegin);
    // Runs after keuze_ and gekozenId_ are set, because toonKeuze reads both to fill the
    // drop-down.
    toonKeuze();
    veld_->setFocus();
}

// Rebuilds the drop-down from projecten_ every time. Each project id is a value, and its project's
// name is the entry's text (an empty text if no project matches). gekozenId_ is the current value.
// Picking an entry stores the id and calls toonKeuze again, so the shown choice follows the new
// id.
void OpslaanInProjectDialoog::toonKeuze() {
    std::vector<std::string> ids;
    for (const Project& p : projecten_)
        ids.push_back(p.id);
    keuze_->stel<std::string>(
        qs(t_.projectKiezen()), ids, gekozenId_,
        [this](const std::string& id) {
            for (const Project& p : projecten_)
                if (p.id == id) return qs(p.naam);
            return QString();
        },
        [this](const std::string& id) {
            gekozenId_ = id;
            toonKeuze();
        });
}

void OpslaanInProjectDialoog::bijOpslaan() {
    // naam() is trimmed, so a name of only blanks is refused just like an empty one, and the
    // dialog stays open.
    if (naam().isEmpty()) {
        // Refused: back to the field that needs the name.
        veld_->setFocus();
        return;
    }
    accept();
}

QString OpslaanInProjectDialoog::naam() const {
    return veld_->text().trimmed();
}

std::optional<OpslaanKeuze> OpslaanInProjectDialoog::vraag(QWidget* ouder, const AppLocalizations& t,
                                                           std::vector<Project> projecten) {
    OpslaanInProjectDialoog dialoog(ouder, t, std::move(projecten));
    if (dialoog.exec() != QDialog::Accepted) return std::nullopt;
    // The name and the id are read after exec returns, while the local dialog still exists.
    return OpslaanKeuze{dialoog.naam(), dialoog.gekozenProjectId()};
}

NieuwProjectEnOpslaanDialoog::NieuwProjectEnOpslaanDialoog(QWidget* ouder, const AppLocalizations& t)
    : QDialog(ouder) {
    setObjectName(QStringLiteral("nieuwProjectDialoog"));
    auto* kolom = dialoog::kolom(this, qs(t.projectNieuw()), 380);
    veld_ = dialoog::naamVeld(kolom, qs(t.projectNaam()));
    dialoog::Knoppen knoppen =
        dialoog::knoppen(kolom, this, qs(t.btnAnnuleren()), qs(t.btnToevoegen()), "tekst");
    knoppen.annuleren->setCursor(Qt::PointingHandCursor);
    knoppen.bevestigen->setCursor(Qt::PointingHandCursor);
    dialoog::enterBevestigt(knoppen);
    QPushButton* toevoegen = knoppen.bevestigen;
    connect(toevoegen, &QPushButton::clicked, this, &QDialog::accept);
    // A project needs a name: Add (and Enter) wait until the field holds more than blanks, and a name
    // that fits.
    dialoog::begrensNaam(kolom, veld_, toevoegen, qs(t.naamTeLang()), true);
    dialoog::volgHoofdletters(veld_, Hoofdletters::zinsbegin);
    veld_->setFocus();
}

QString NieuwProjectEnOpslaanDialoog::naam() const {
    // Returned without trimming, unlike the other dialog's naam, so the caller gets the text
    // exactly as typed.
    return veld_->text();
}

std::optional<QString> NieuwProjectEnOpslaanDialoog::vraag(QWidget* ouder, const AppLocalizations& t) {
    NieuwProjectEnOpslaanDialoog dialoog(ouder, t);
    if (dialoog.exec() != QDialog::Accepted) return std::nullopt;
    return dialoog.naam();
}

} // namespace veltrano
