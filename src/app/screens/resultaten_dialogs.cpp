#include "screens/resultaten_dialogs.h"

#include "qt_tekst.h"
#include "screens/projecten_dialogs.h"
#include "thema.h"
#include "widgets/dropdown_rij.h"
#include "widgets/omlijnd_kader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrano {

namespace {

QLabel* dialoogTitel(const QString& tekst) {
    auto* titel = new QLabel(tekst);
    titel->setObjectName(QStringLiteral("dialoogTitel"));
    titel->setFont(thema::font(22));
    titel->setWordWrap(true);
    return titel;
}

QVBoxLayout* dialoogKolom(QDialog* dialoog, const QString& titel) {
    dialoog->setWindowTitle(titel);
    dialoog->setMinimumWidth(380);
    auto* kolom = new QVBoxLayout(dialoog);
    kolom->setContentsMargins(24, 24, 24, 16);
    kolom->setSpacing(16);
    kolom->addWidget(dialoogTitel(titel));
    return kolom;
}

// An outlined text field with a caption; the field is returned.
QLineEdit* naamVeld(QVBoxLayout* kolom, const QString& label, const QString& hint = {}) {
    auto* kader = new OmlijndKader;
    kader->zetLabel(label);
    auto* veld = new QLineEdit;
    veld->setObjectName(QStringLiteral("naamVeld"));
    veld->setFrame(false);
    veld->setPlaceholderText(hint);
    thema::zetRol(veld, "kaderInvoer");
    kader->voegToe(veld, 1);
    kolom->addWidget(kader);
    return veld;
}

// Cancel and confirm as text buttons on the right; neither reacts to Enter by itself.
QPushButton* knoppen(QVBoxLayout* kolom, QDialog* dialoog, const QString& annuleren,
                     const QString& bevestigen) {
    auto* rij = new QHBoxLayout;
    rij->setSpacing(8);
    rij->addStretch(1);
    auto* nee = new QPushButton(annuleren);
    nee->setObjectName(QStringLiteral("knopAnnuleren"));
    auto* ja = new QPushButton(bevestigen);
    ja->setObjectName(QStringLiteral("knopBevestigen"));
    for (QPushButton* knop : {nee, ja}) {
        thema::zetRol(knop, "tekst");
        knop->setAutoDefault(false);
        knop->setCursor(Qt::PointingHandCursor);
        rij->addWidget(knop);
    }
    QObject::connect(nee, &QPushButton::clicked, dialoog, &QDialog::reject);
    kolom->addLayout(rij);
    return ja;
}

// Keeps the sentence capitals of a field as it is typed.
void volgZinnen(QLineEdit* veld, QString& vorige) {
    QObject::connect(veld, &QLineEdit::textEdited, veld, [veld, &vorige](const QString& tekst) {
        int cursor = veld->cursorPosition();
        QString aangepast = metHoofdletterBijZinsbegin(vorige, tekst, cursor);
        if (aangepast != tekst) {
            veld->setText(aangepast);
            veld->setCursorPosition(cursor);
        }
        vorige = aangepast;
    });
}

} // namespace

OpslaanInProjectDialoog::OpslaanInProjectDialoog(QWidget* ouder, const AppLocalizations& t,
                                                 std::vector<Project> projecten)
    : QDialog(ouder), t_(t), projecten_(std::move(projecten)), keuze_(new DropdownRij) {
    setObjectName(QStringLiteral("opslaanInProjectDialoog"));
    if (!projecten_.empty()) gekozenId_ = projecten_.front().id;
    auto* kolom = dialoogKolom(this, qs(t.berekeningSlaOp()));

    auto* velden = new QVBoxLayout;
    velden->setSpacing(12);
    keuze_->setObjectName(QStringLiteral("projectKeuze"));
    velden->addWidget(keuze_);
    veld_ = naamVeld(velden, qs(t.berekeningNaam()), qs(t.berekeningNaamHint()));
    kolom->addLayout(velden);
    QPushButton* opslaan = knoppen(kolom, this, qs(t.btnAnnuleren()), qs(t.btnOpslaan()));
    connect(opslaan, &QPushButton::clicked, this, &OpslaanInProjectDialoog::bijOpslaan);
    volgZinnen(veld_, vorige_);
    toonKeuze();
    veld_->setFocus();
}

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
    if (naam().isEmpty()) return;
    accept();
}

QString OpslaanInProjectDialoog::naam() const {
    return veld_->text().trimmed();
}

std::optional<OpslaanKeuze> OpslaanInProjectDialoog::vraag(QWidget* ouder, const AppLocalizations& t,
                                                           std::vector<Project> projecten) {
    OpslaanInProjectDialoog dialoog(ouder, t, std::move(projecten));
    if (dialoog.exec() != QDialog::Accepted) return std::nullopt;
    return OpslaanKeuze{dialoog.naam(), dialoog.gekozenProjectId()};
}

NieuwProjectEnOpslaanDialoog::NieuwProjectEnOpslaanDialoog(QWidget* ouder, const AppLocalizations& t)
    : QDialog(ouder) {
    setObjectName(QStringLiteral("nieuwProjectDialoog"));
    auto* kolom = dialoogKolom(this, qs(t.projectNieuw()));
    veld_ = naamVeld(kolom, qs(t.projectNaam()));
    QPushButton* toevoegen = knoppen(kolom, this, qs(t.btnAnnuleren()), qs(t.btnToevoegen()));
    connect(toevoegen, &QPushButton::clicked, this, &QDialog::accept);
    connect(veld_, &QLineEdit::returnPressed, this, &QDialog::accept);
    volgZinnen(veld_, vorige_);
    veld_->setFocus();
}

QString NieuwProjectEnOpslaanDialoog::naam() const {
    return veld_->text();
}

std::optional<QString> NieuwProjectEnOpslaanDialoog::vraag(QWidget* ouder, const AppLocalizations& t) {
    NieuwProjectEnOpslaanDialoog dialoog(ouder, t);
    if (dialoog.exec() != QDialog::Accepted) return std::nullopt;
    return dialoog.naam();
}

} // namespace veltrano
