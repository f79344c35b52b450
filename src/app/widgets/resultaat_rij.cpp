#include "widgets/resultaat_rij.h"

#include "thema.h"
#include "weergave.h"
#include "widgets/toegankelijk.h"
#include "widgets/woord_label.h"

#include <QGridLayout>
#include <algorithm>

namespace veltrano {

namespace {

// The width of the widest part of the label's text in its font: of the parts kept together (a number
// and its unit, a word and its reference), or of its single words.
int langsteDeel(const WoordLabel* label, bool samenGehouden) {
    const QFontMetrics maat = label->fontMetrics();
    const QString tekst = samenGehouden ? weergave::afbrekenBijSpaties(label->tekst()) : label->tekst();
    int langste = 0;
    for (const QString& deel : tekst.split(QLatin1Char(' ')))
        langste = std::max(langste, maat.horizontalAdvance(deel));
    return langste;
}

} // namespace

ResultaatRij::ResultaatRij(QWidget* parent)
    : QWidget(parent), label_(new WoordLabel), waarde_(new WoordLabel), rij_(new QGridLayout(this)) {
    rij_->setContentsMargins(0, thema::maat::eenheid / 2, 0, thema::maat::eenheid / 2);
    rij_->setHorizontalSpacing(thema::maat::eenheid * 2);
    rij_->setColumnStretch(0, 5);
    rij_->setColumnStretch(1, 4);
    label_->setObjectName(QStringLiteral("label"));
    waarde_->setObjectName(QStringLiteral("waarde"));
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    waarde_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    waarde_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    waarde_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    thema::zetTekstKleur(label_, thema::kleur::opOppervlakVariant);
    rij_->addWidget(label_, 0, 0, Qt::AlignTop);
    rij_->addWidget(waarde_, 0, 1, Qt::AlignTop);
}

void ResultaatRij::stel(const QString& label, const QString& waarde, std::optional<QColor> kleur, bool vet) {
    // Both break only at their blanks: never inside "B.52.20", nor between a number and its unit.
    label_->zetTekst(label);
    waarde_->zetTekst(waarde);
    // The value reads as what it is, with the value itself after it.
    if (waarde_->accessibleName() != label) waarde_->setAccessibleName(label);
    if (const QString tekst = voorLezer(waarde); tekst != waarde_->accessibleDescription())
        waarde_->setAccessibleDescription(tekst);
    waarde_->setFont(thema::monoFont(thema::letter::body() - 1, vet ? QFont::Bold : QFont::Normal));
    thema::zetTekstKleur(waarde_, kleur.value_or(thema::kleur::opOppervlak));
    verdeel();
}

QString ResultaatRij::label() const {
    return label_->tekst();
}

QString ResultaatRij::waarde() const {
    return waarde_->tekst();
}

int ResultaatRij::labelBreedte(int breedte, int labelWoord, int waardeWoord) {
    breedte = std::max(breedte, 0);
    const int gewoon = breedte * 5 / 9;
    const int minstens = std::min(labelWoord, breedte);
    const int hoogstens = breedte - std::min(waardeWoord, breedte);
    // Both words fit side by side: as near the usual share as they allow.
    if (minstens <= hoogstens) return std::clamp(gewoon, minstens, hoogstens);
    // They do not: each gives up in proportion to its word.
    return labelWoord + waardeWoord > 0
               ? static_cast<int>(static_cast<long long>(breedte) * labelWoord / (labelWoord + waardeWoord))
               : gewoon;
}

void ResultaatRij::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    verdeel();
}

void ResultaatRij::verdeel() {
    const QMargins m = rij_->contentsMargins();
    const int breedte = width() - m.left() - m.right() - rij_->horizontalSpacing();
    if (breedte <= 0) return;
    // The parts kept together where both fit side by side, else at least the single words.
    const int labelDeel = langsteDeel(label_, true);
    const int waardeDeel = langsteDeel(waarde_, true);
    const int label = labelDeel + waardeDeel <= breedte
                          ? labelBreedte(breedte, labelDeel, waardeDeel)
                          : labelBreedte(breedte, langsteDeel(label_, false), langsteDeel(waarde_, false));
    // Both columns ignore their contents' size, so the stretch factors alone share the width.
    const int waarde = std::max(breedte - label, 1);
    if (rij_->columnStretch(0) == label && rij_->columnStretch(1) == waarde) return;
    rij_->setColumnStretch(0, std::max(label, 1));
    rij_->setColumnStretch(1, waarde);
}

} // namespace veltrano
