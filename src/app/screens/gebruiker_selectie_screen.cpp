/*
 * Lists the local profiles as rows and lets the user pick, add, rename or delete one. The
 * constructor subscribes to the profile store and to the language, so a change to either makes
 * verversen rebuild every row and every translated text. Each row's callbacks carry the profile id
 * by value and send their action through omg_.veilig. The dialog methods wait for the user's
 * answer and then check a QPointer before acting, because the screen may be gone by the time the
 * dialog returns.
 */
#include "screens/gebruiker_selectie_screen.h"

#include "gebruikers_provider.h"
#include "language_provider.h"
#include "naam.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/gebruiker_selectie_dialogs.h"
#include "thema.h"
#include "widgets/badge.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace veltrano {

namespace {

// A profile in the list: badge, name and menu; clicking the row picks the profile.
LijstRij* maakGebruikerRij(const QString& naam, std::function<void()> kies) {
    // Left margin 16, the other sides 8; the pick callback is moved into the row, which runs it
    // when the row is clicked.
    auto* rij = new LijstRij(QMargins(16, 8, 8, 8), std::move(kies));
    auto* badge = new Badge(thema::kleur::primairContainer, thema::kleur::opPrimairContainer,
                            thema::geschaald(20), thema::geschaald(16));
    badge->setObjectName(QStringLiteral("badge"));
    badge->zetNaam(naam);
    // The badge ignores the mouse, so a click on it reaches the row underneath and picks the
    // profile.
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* label = new QLabel(naam);
    label->setObjectName(QStringLiteral("naam"));
    label->setFont(thema::font(thema::letter::body() + 2, QFont::DemiBold));
    rij->rij()->addWidget(badge);
    // Stretch 1 lets the name take the row's spare width.
    rij->rij()->addWidget(label, 1);
    return rij;
}

} // namespace

// The list settings include 96 of space below the list and an add button that opens the
// new-profile dialog.
GebruikerSelectieScreen::GebruikerSelectieScreen(Omgeving& omgeving, QWidget* parent)
    : LijstScherm({.lijstNaam = QStringLiteral("profielLijst"),
                   .ruimteOnder = 96,
                   .toevoegNaam = QStringLiteral("knopNieuwProfiel"),
                   .toevoegIcoon = QStringLiteral("person_add"),
                   .toevoegen = [this] { nieuwProfiel(); }},
                  parent),
      omg_(omgeving) {
    setObjectName(QStringLiteral("gebruikerSelectieScreen"));
    // Both subscriptions rebuild the list, one on profile changes and one on language changes.
    // They are kept in members so they last as long as the screen.
    gebruikersAbo_ = omg_.gebruikers.luister([this] { verversen(); });
    taalAbo_ = omg_.taal.luister([this] { verversen(); });
    // Fills the list once at construction, so it is not empty before the first change arrives.
    verversen();
}

void GebruikerSelectieScreen::verversen() {
    AppLocalizations t = omg_.t();
    zetTitel(qs(t.gebruikerSelectieTitel()));
    zetLeegTekst(qs(t.gebruikerSelectieLeeg()));
    zetToevoegTekst(qs(t.gebruikerNieuw()));

    std::vector<QWidget*> rijen;
    for (const Gebruiker& g : omg_.gebruikers.gebruikers()) {
        // A local copy of the id, captured by value below, so each callback keeps its own id
        // however the profile list changes later.
        const std::string id = g.id;
        LijstRij* rij = maakGebruikerRij(
            qs(g.naam), [this, id] { omg_.veilig([&] { omg_.gebruikers.selecteerGebruiker(id); }); });
        // Gives each row a name built from its id, for example "profiel_" followed by the id.
        rij->setObjectName(QStringLiteral("profiel_") + QString::fromStdString(id));
        rij->voegMenuToe(
            QStringLiteral("profielMenu"), qs(t.tipMeerOpties()), qs(t.gebruikerHernoemen()),
            [this, id] { hernoemProfiel(id); }, qs(t.gebruikerVerwijderen()),
            [this, id] { verwijderProfiel(id); });
        rijen.push_back(rij);
    }
    // All rows are handed over in one call.
    toonRijen(rijen);
}

void GebruikerSelectieScreen::nieuwProfiel() {
    AppLocalizations t = omg_.t();
    // Becomes null if the screen is destroyed while the dialog waits for the user.
    QPointer<GebruikerSelectieScreen> zelf(this);
    auto naam = vraagProfielNaam(this, qs(t.gebruikerNieuw()), qs(t.gebruikerNaam()), QString(),
                                 qs(t.btnAnnuleren()), qs(t.btnToevoegen()), qs(t.naamTeLang()));
    // Nothing happens on cancel (empty optional), when the screen is gone, or when the name is
    // only whitespace: "   " strips to "" and returns here. A name that passes is passed on as
    // typed, not stripped.
    if (!zelf || !naam || zonderWitruimte(ss(*naam)).empty()) return;
    omg_.veilig([&] { omg_.gebruikers.maakGebruiker(ss(*naam)); });
}

void GebruikerSelectieScreen::hernoemProfiel(const std::string& id) {
    AppLocalizations t = omg_.t();
    QString huidig;
    // A linear scan for the current name. If the id is not found, huidig stays empty and the
    // dialog opens blank.
    for (const auto& g : omg_.gebruikers.gebruikers())
        if (g.id == id) huidig = qs(g.naam);
    QPointer<GebruikerSelectieScreen> zelf(this);
    auto naam = vraagProfielNaam(this, qs(t.gebruikerHernoemen()), qs(t.gebruikerNaam()), huidig,
                                 qs(t.btnAnnuleren()), qs(t.btnOpslaan()), qs(t.naamTeLang()));
    if (!zelf || !naam || zonderWitruimte(ss(*naam)).empty()) return;
    omg_.veilig([&] { omg_.gebruikers.hernoemGebruiker(id, ss(*naam)); });
}

void GebruikerSelectieScreen::verwijderProfiel(const std::string& id) {
    AppLocalizations t = omg_.t();
    QPointer<GebruikerSelectieScreen> zelf(this);
    // Both the title and the confirm button use the delete text.
    bool ja = vraagProfielVerwijderen(this, qs(t.gebruikerVerwijderen()), qs(t.gebruikerVerwijderenVraag()),
                                      qs(t.btnAnnuleren()), qs(t.gebruikerVerwijderen()));
    if (!zelf || !ja) return;
    omg_.veilig([&] { omg_.gebruikers.verwijderGebruiker(id); });
}

} // namespace veltrano
