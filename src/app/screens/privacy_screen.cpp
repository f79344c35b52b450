/*
 * Builds the privacy page as a single column of labels: a large heading, the last-updated line, an
 * introduction, seven numbered sections and the version label. Sectie groups a heading and its
 * content in one widget and adds that widget to the page when it is constructed, so sections
 * appear in the order their Sectie objects are made. The only gaps are the explicit kleineRuimte
 * and groteRuimte spacings, since the column's own spacing is zero.
 */
#include "screens/privacy_screen.h"

#include "omgeving.h"
#include "qt_tekst.h"
#include "thema.h"
#include "widgets/naslag_blokken.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <span>

namespace veltrano {

namespace {

// The gap in pixels between a heading and its content, and before and after each bullet list.
constexpr int kleineRuimte = 8;
// The gap after each section and between the page's top-level blocks.
constexpr int groteRuimte = 24;

QLabel* bodyTekst(std::string_view tekst) {
    return maakNaslagTekst(qs(tekst), thema::letter::body(), thema::kleur::opOppervlak);
}

// A bullet in a slightly larger font and the text beside it, top-aligned.
QWidget* bulletRij(std::string_view tekst) {
    auto* rij = new QWidget;
    rij->setObjectName(QStringLiteral("bulletRij"));
    auto* lijn = new QHBoxLayout(rij);
    // A bottom margin of 4 separates bullet items, because the row layout itself has no spacing.
    lijn->setContentsMargins(0, 0, 0, 4);
    lijn->setSpacing(0);
    auto* bullet = new QLabel(QStringLiteral("• "));
    bullet->setFont(thema::font(thema::geschaald(16)));
    QLabel* label = bodyTekst(tekst);
    label->setObjectName(QStringLiteral("bulletTekst"));
    // The bullet keeps its own width and sits at the top, and the text takes the remaining width
    // through stretch 1.
    lijn->addWidget(bullet, 0, Qt::AlignTop);
    lijn->addWidget(label, 1);
    return rij;
}

// A numbered section: the heading "{number}. {title}", a small gap, the content; a larger gap after it.
class Sectie {
public:
    // The widget goes into pagina at once, and Sectie keeps only pointers for filling it. A
    // temporary Sectie, as for sections 3 to 7, therefore still leaves its section on the page.
    Sectie(QVBoxLayout* pagina, int nummer, std::string_view titel) : widget_(new QWidget) {
        // Section 3, for example, gets the object name sectie_3.
        widget_->setObjectName(QStringLiteral("sectie_%1").arg(nummer));
        kolom_ = new QVBoxLayout(widget_);
        kolom_->setContentsMargins(0, 0, 0, groteRuimte);
        kolom_->setSpacing(0);
        // The heading reads, for example, "3. " followed by the title, in a size two below
        // thema::letter::titel().
        QLabel* kop = maakNaslagTekst(QStringLiteral("%1. %2").arg(nummer).arg(qs(titel)),
                                      thema::letter::titel() - 2, thema::kleur::opOppervlak, QFont::Bold);
        kop->setObjectName(QStringLiteral("kop"));
        kolom_->addWidget(kop);
        kolom_->addSpacing(kleineRuimte);
        pagina->addWidget(widget_);
    }

    void tekst(std::string_view tekst) { kolom_->addWidget(bodyTekst(tekst)); }
    // A small gap before and after the list, with one bulletRij per item.
    void bullets(std::span<const std::string_view> items) {
        kolom_->addSpacing(kleineRuimte);
        for (std::string_view item : items)
            kolom_->addWidget(bulletRij(item));
        kolom_->addSpacing(kleineRuimte);
    }

private:
    QWidget* widget_;
    QVBoxLayout* kolom_;
};

} // namespace

PrivacyScreen::PrivacyScreen(Omgeving& omgeving, QWidget* parent) : NaslagPagina(omgeving, parent) {
    setObjectName(QStringLiteral("privacyScreen"));
    bouw();
}

QString PrivacyScreen::titel() const {
    return qs(omg_.t().privacyTitel());
}

void PrivacyScreen::vul(QVBoxLayout* kolom) {
    const AppLocalizations t = omg_.t();
    // Zero spacing, so the only gaps are the explicit ones added below.
    kolom->setSpacing(0);
    kolom->addSpacing(kleineRuimte);
    // The page heading is four above the title size, which makes it six above the section
    // headings.
    QLabel* kop = maakNaslagTekst(qs(t.privacyTitel()), thema::letter::titel() + 4, thema::kleur::opOppervlak,
                                  QFont::Bold);
    kop->setObjectName(QStringLiteral("privacyKop"));
    kolom->addWidget(kop);
    kolom->addSpacing(kleineRuimte);
    QLabel* bijgewerkt = maakNaslagTekst(qs(t.privacyBijgewerkt()), thema::letter::bodyKlein(),
                                         thema::kleur::opOppervlakVariant);
    bijgewerkt->setObjectName(QStringLiteral("bijgewerkt"));
    kolom->addWidget(bijgewerkt);
    kolom->addSpacing(groteRuimte);
    kolom->addWidget(bodyTekst(t.privacyIntro()));
    kolom->addSpacing(groteRuimte);

    // Sections 1 and 2 have an introduction, a bullet list and a closing text; the remaining
    // sections have one body text each.
    Sectie een(kolom, 1, t.privacy1Titel());
    een.tekst(t.privacy1Intro());
    een.bullets(t.privacy1Bullets());
    een.tekst(t.privacy1Slot());

    Sectie twee(kolom, 2, t.privacy2Titel());
    twee.tekst(t.privacy2Intro());
    twee.bullets(t.privacy2Bullets());
    twee.tekst(t.privacy2Slot());

    Sectie(kolom, 3, t.privacy3Titel()).tekst(t.privacy3Body());
    Sectie(kolom, 4, t.privacy4Titel()).tekst(t.privacy4Body());
    Sectie(kolom, 5, t.privacy5Titel()).tekst(t.privacy5Body());
    Sectie(kolom, 6, t.privacy6Titel()).tekst(t.privacy6Body());
    Sectie(kolom, 7, t.privacy7Titel()).tekst(t.privacy7Body());

    // The version label closes the page, centred, with a large gap on either side.
    kolom->addSpacing(groteRuimte);
    QLabel* versie =
        maakNaslagTekst(qs(t.versieLabel()), thema::letter::bodyKlein(), thema::kleur::opOppervlakVariant);
    versie->setObjectName(QStringLiteral("versie"));
    versie->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    kolom->addWidget(versie);
    kolom->addSpacing(groteRuimte);
}

} // namespace veltrano
