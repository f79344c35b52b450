/*
 * Draws cards and titled cards. Kaart paints a rounded, outlined surface and stacks what it is
 * given in one column. SectieCard puts a header (icon, title), a divider and an inner column
 * inhoud_ into that column, and voegToe fills the inner one. The title also becomes the accessible
 * name of item views inside the card through noemLijsten, both when a view is added and when the
 * title changes.
 */
#include "widgets/sectie_card.h"

#include "iconen.h"
#include "thema.h"
#include "widgets/toegankelijk.h"
#include "widgets/woord_label.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace veltrano {

namespace {

class Lijn : public QFrame {
public:
    Lijn(Qt::Orientation richting, QWidget* parent) : QFrame(parent) {
        if (richting == Qt::Horizontal) {
            // One pixel thick and stretching along its length.
            setFixedHeight(1);
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        } else {
            setFixedWidth(1);
            setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The line is the whole 1 px rectangle filled in one colour.
        p.fillRect(rect(), thema::kleur::omlijningVariant);
    }
};

} // namespace

QFrame* maakScheidingslijn(Qt::Orientation richting, QWidget* parent) {
    return new Lijn(richting, parent);
}

Kaart::Kaart(QWidget* parent) : QFrame(parent), kolom_(new QVBoxLayout(this)) {
    using namespace thema::maat;
    // Vertical margins are 4 px smaller than the horizontal ones.
    kolom_->setContentsMargins(kaartBinnen, kaartBinnen - 4, kaartBinnen, kaartBinnen - 4);
    kolom_->setSpacing(0);
    // As high as its content at the width it is given (wrapped texts included), never higher.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void Kaart::voegToe(QWidget* kind) {
    kolom_->addWidget(kind);
}

void Kaart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(thema::kleur::omlijningVariant, 1));
    p.setBrush(thema::kleur::kaart);
    // The half-pixel inset puts the 1 px pen on pixel centres so no edge of the outline is
    // clipped.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), thema::maat::kaartHoek,
                      thema::maat::kaartHoek);
}

SectieCard::SectieCard(const QString& icoonNaam, QWidget* parent)
    : Kaart(parent), titel_(new WoordLabel), inhoud_(new QVBoxLayout) {
    auto* kop = new QHBoxLayout;
    kop->setContentsMargins(0, 4, 0, 0);
    kop->setSpacing(thema::maat::eenheid * 2);
    auto* icoon = new QLabel;
    const int icoonMaat = thema::geschaald(18);
    icoon->setPixmap(iconen::icoon(icoonNaam, thema::kleur::primair).pixmap(icoonMaat, icoonMaat));
    icoon->setFixedSize(icoonMaat, icoonMaat);
    titel_->setObjectName(QStringLiteral("sectieTitel"));
    titel_->setFont(thema::font(thema::letter::titelKlein(), QFont::Bold));
    thema::zetTekstKleur(titel_, thema::kleur::primair);
    kop->addWidget(icoon, 0, Qt::AlignVCenter);
    kop->addWidget(titel_, 1);
    kolom()->addLayout(kop);
    // Equal space above and below the divider.
    kolom()->addSpacing(thema::maat::eenheid * 2);
    kolom()->addWidget(maakScheidingslijn());
    kolom()->addSpacing(thema::maat::eenheid * 2);
    inhoud_->setContentsMargins(0, 0, 0, 0);
    inhoud_->setSpacing(thema::maat::eenheid);
    kolom()->addLayout(inhoud_);
}

namespace {

// A table or list in a card is named by the card's title for assistive technology, unless it was
// given a name of its own.
void noemLijsten(QWidget* binnen, const QString& oud, const QString& nieuw) {
    // findChildren searches the whole tree; the widget itself is added when it is a view, since
    // findChildren leaves it out.
    QList<QAbstractItemView*> lijsten = binnen->findChildren<QAbstractItemView*>();
    if (auto* zelf = qobject_cast<QAbstractItemView*>(binnen)) lijsten.prepend(zelf);
    for (QAbstractItemView* lijst : lijsten) {
        // Not the list a drop-down opens, which is a window of its own.
        if (lijst->window() != binnen->window()) continue;
        // Only an unnamed view or one still named by the old title is renamed, so a name given
        // elsewhere is kept.
        if (lijst->accessibleName().isEmpty() || lijst->accessibleName() == oud)
            lijst->setAccessibleName(nieuw);
    }
}

} // namespace

void SectieCard::zetTitel(const QString& titel) {
    // Taken before the title changes, so views that carry the old title can be recognised.
    const QString oud = voorLezer(titel_->tekst());
    // A long title wraps at a blank, never inside "52.E.1".
    titel_->zetTekst(titel);
    noemLijsten(this, oud, voorLezer(titel));
}

QString SectieCard::titel() const {
    return titel_->tekst();
}

void SectieCard::voegToe(QWidget* kind) {
    inhoud_->addWidget(kind);
    // Without a title nothing is named yet; zetTitel later walks the whole card and names them.
    if (!titel_->tekst().isEmpty()) noemLijsten(kind, QString(), voorLezer(titel_->tekst()));
}

} // namespace veltrano
