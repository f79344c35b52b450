#include "widgets/woord_label.h"

#include "weergave.h"
#include "widgets/toegankelijk.h"

#include <QEvent>

namespace veltrano {

WoordLabel::WoordLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
}

void WoordLabel::zetTekst(const QString& tekst) {
    if (tekst == tekst_ && !text().isEmpty()) return;
    tekst_ = tekst;
    // What is drawn holds joiners; a screen reader gets the text as given.
    if (const QString naam = voorLezer(tekst); naam != accessibleName()) setAccessibleName(naam);
    schikOpnieuw();
}

void WoordLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    schikOpnieuw();
}

void WoordLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) schikOpnieuw();
}

void WoordLabel::schikOpnieuw() {
    // Where a word does not fit depends on the width: drawn anew when the width or the font changes.
    const QString getoond = weergave::afbrekenBijSpaties(tekst_, fontMetrics(), contentsRect().width());
    if (getoond != text()) setText(getoond);
}

} // namespace veltrano
