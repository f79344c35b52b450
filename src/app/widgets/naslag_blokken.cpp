/*
 * Builds the read-only text blocks of reference pages: selectable plain-text labels in a theme
 * font and colour, a fixed-width label column, a formula in a filled box with an optional
 * explanation, a bordered note with an info or warning icon, and a label and value row. Every
 * label goes through maakOpNaslagTekst, which also sets an accessible name whenever voorLezer
 * rewrites the text.
 */
#include "widgets/naslag_blokken.h"

#include "iconen.h"
#include "thema.h"
#include "widgets/gevuld_vlak.h"
#include "widgets/toegankelijk.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace veltrano {

namespace {

// A label that asks for exactly breedte pixels of width and never grows past them, while the
// layout may still shrink it to its minimum. Its preferred height is that of its text at that
// width.
class KolomLabel : public QLabel {
public:
    explicit KolomLabel(int breedte) : breedte_(breedte) { setMaximumWidth(breedte); }

    QSize sizeHint() const override {
        // A word-wrapped label has height-for-width, so the height is that of the text wrapped at
        // breedte_.
        const int hoogte = hasHeightForWidth() ? heightForWidth(breedte_) : QLabel::sizeHint().height();
        return {breedte_, hoogte};
    }
    QSize minimumSizeHint() const override {
        // The minimum width is capped at breedte_, so a long unbreakable word cannot widen the
        // column past it.
        const QSize minimum = QLabel::minimumSizeHint();
        return {std::min(breedte_, minimum.width()), minimum.height()};
    }

private:
    int breedte_;
};

void maakOpNaslagTekst(QLabel* label, const QString& tekst, int pixels, const QColor& kleur, int gewicht) {
    label->setText(tekst);
    // A text that voorLezer leaves unchanged gets no accessible name here.
    if (const QString gelezen = voorLezer(tekst); gelezen != tekst) label->setAccessibleName(gelezen);
    // Plain text shows characters that look like markup literally instead of formatting them.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFont(thema::font(pixels, gewicht));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    thema::zetTekstKleur(label, kleur);
}

} // namespace

QLabel* maakNaslagTekst(const QString& tekst, int pixels, const QColor& kleur, int gewicht) {
    auto* label = new QLabel;
    maakOpNaslagTekst(label, tekst, pixels, kleur, gewicht);
    return label;
}

QLabel* maakKolomTekst(const QString& tekst, int breedte, int pixels, const QColor& kleur, int gewicht) {
    auto* label = new KolomLabel(breedte);
    maakOpNaslagTekst(label, tekst, pixels, kleur, gewicht);
    return label;
}

QLabel* maakFormuleRegel(const QString& formule, const QColor& kleur) {
    // The font set by maakNaslagTekst is replaced by the monospace one at the same size, one pixel
    // above small body text.
    QLabel* label = maakNaslagTekst(formule, thema::letter::bodyKlein() + 1, kleur);
    label->setFont(thema::monoFont(thema::letter::bodyKlein() + 1));
    return label;
}

FormuleVak::FormuleVak(const QString& formule, const QString& uitleg, QWidget* parent) : QWidget(parent) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 2, 0, 2);
    kolom->setSpacing(thema::maat::eenheid);
    auto* vlak = new GevuldVlak(thema::kleur::oppervlakVariant, {12, 8, 12, 8});
    formule_ = maakFormuleRegel(formule, thema::kleur::opOppervlak);
    formule_->setObjectName(QStringLiteral("formule"));
    vlak->kolom()->addWidget(formule_);
    kolom->addWidget(vlak);
    // Without an explanation no label is made, uitleg_ stays unset, and uitleg returns an empty
    // string.
    if (!uitleg.isEmpty()) {
        uitleg_ = maakNaslagTekst(uitleg, thema::letter::bodyKlein(), thema::kleur::opOppervlakVariant);
        uitleg_->setObjectName(QStringLiteral("formuleUitleg"));
        kolom->addWidget(uitleg_);
    }
}

QString FormuleVak::formule() const {
    return formule_->text();
}

QString FormuleVak::uitleg() const {
    return uitleg_ ? uitleg_->text() : QString();
}

NootVak::NootVak(const QString& tekst, bool waarschuwing, QWidget* parent)
    : QFrame(parent), waarschuwing_(waarschuwing) {
    const QColor& voorgrond = waarschuwing ? thema::kleur::opFoutContainer : thema::kleur::opPrimairContainer;
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(12, 10, 12, 10);
    rij->setSpacing(thema::maat::eenheid * 2);
    auto* icoon = new QLabel;
    const QString icoonNaam = waarschuwing ? QStringLiteral("warning_amber") : QStringLiteral("info_outline");
    const QColor& icoonKleur = waarschuwing ? thema::kleur::fout : thema::kleur::primair;
    // The icon is fixed at 18 by 18 and added with top alignment, so it stays beside the first
    // line of wrapped text.
    icoon->setPixmap(iconen::icoon(icoonNaam, icoonKleur).pixmap(18, 18));
    icoon->setFixedSize(18, 18);
    tekst_ = maakNaslagTekst(tekst, thema::letter::bodyKlein(), voorgrond);
    tekst_->setObjectName(QStringLiteral("nootTekst"));
    rij->addWidget(icoon, 0, Qt::AlignTop);
    rij->addWidget(tekst_, 1);
}

QString NootVak::tekst() const {
    return tekst_->text();
}

// The border uses the icon's colour at 35 percent opacity. The rect is inset by half a pixel so
// the 1-pixel pen lands on whole pixels and is not clipped at the edges.
void NootVak::paintEvent(QPaintEvent*) {
    const QColor vulling = waarschuwing_ ? thema::kleur::waarschuwingNoot() : thema::kleur::primairContainer;
    QColor rand = waarschuwing_ ? thema::kleur::fout : thema::kleur::primair;
    rand.setAlphaF(0.35f);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(rand, 1));
    p.setBrush(vulling);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

LabelWaardeRij::LabelWaardeRij(const QString& label, const QString& waarde, int labelBreedte, QWidget* parent)
    : QWidget(parent) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 2, 0, 2);
    rij->setSpacing(thema::maat::eenheid * 2);
    // The label column keeps labelBreedte, so the labels of stacked rows line up; the value takes
    // the remaining width.
    label_ =
        maakKolomTekst(label, labelBreedte, thema::letter::bodyKlein(), thema::kleur::opOppervlakVariant);
    label_->setObjectName(QStringLiteral("label"));
    waarde_ = maakNaslagTekst(waarde, thema::letter::bodyKlein(), thema::kleur::opOppervlak);
    waarde_->setObjectName(QStringLiteral("waarde"));
    rij->addWidget(label_);
    rij->addWidget(waarde_, 1);
}

QString LabelWaardeRij::label() const {
    return label_->text();
}

QString LabelWaardeRij::waarde() const {
    return waarde_->text();
}

} // namespace veltrano
