#include "widgets/getal_veld.h"

#include "qt_tekst.h"
#include "thema.h"
#include "util/getal_format.h"
#include "util/getal_invoer.h"
#include "weergave.h"
#include "widgets/omlijnd_kader.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>

namespace veltrano {

QString alleenGetalTekens(const QString& tekst) {
    QString uit;
    uit.reserve(tekst.size());
    for (QChar c : tekst) {
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'-') uit.append(c);
    }
    return uit;
}

GetalVeld::GetalVeld(QWidget* parent)
    : QWidget(parent), kader_(new OmlijndKader(this)), invoer_(new QLineEdit), eenheid_(new QLabel),
      hulp_(new QLabel) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, thema::maat::eenheid, 0, thema::maat::eenheid);
    kolom->setSpacing(2);
    kolom->addWidget(kader_);
    // The helper line under the box, shown with the error state: the limits of the field.
    hulp_->setObjectName(QStringLiteral("hulpTekst"));
    hulp_->setFont(thema::font(thema::letter::bodyKlein()));
    hulp_->setContentsMargins(thema::maat::veldBinnenH, 0, thema::maat::veldBinnenH, 0);
    thema::zetTekstKleur(hulp_, thema::kleur::fout);
    hulp_->hide();
    kolom->addWidget(hulp_);

    invoer_->setFrame(false);
    invoer_->setObjectName(QStringLiteral("tekst"));
    invoer_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    thema::zetRol(invoer_, "kaderInvoer");
    invoer_->setAttribute(Qt::WA_MacShowFocusRect, false);
    thema::zetTekstKleur(eenheid_, thema::kleur::opOppervlakVariant);
    kader_->voegToe(invoer_, 1);
    kader_->voegToe(eenheid_);
    kader_->setFocusProxy(invoer_);
    setFocusProxy(invoer_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(invoer_, &QLineEdit::textEdited, this, &GetalVeld::bijBewerking);
    invoer_->installEventFilter(this);
}

void GetalVeld::stel(const QString& label, const QString& eenheid, double waarde, double min,
                     std::optional<double> max, int decimalen) {
    kader_->zetLabel(label);
    // A screen reader names the field by its label and gives the unit after it.
    if (invoer_->accessibleName() != label) invoer_->setAccessibleName(label);
    if (invoer_->accessibleDescription() != eenheid) invoer_->setAccessibleDescription(eenheid);
    eenheid_->setText(eenheid);
    eenheid_->setVisible(!eenheid.isEmpty());
    min_ = min;
    max_ = max;
    decimalen_ = decimalen;
    if (QString grens = weergave::grenzen(min, max); grens != hulp_->text()) hulp_->setText(grens);
    // The first value is always written; later ones only when they differ and the user is not typing.
    if (!getoond_ || (waarde != *getoond_ && !invoer_->hasFocus())) {
        invoer_->setText(qs(vast(waarde, decimalen)));
        toonFout(false);
    }
    getoond_ = waarde;
    inGebruik_ = waarde;
}

QString GetalVeld::tekst() const {
    return invoer_->text();
}

QString GetalVeld::label() const {
    return kader_->label();
}

QString GetalVeld::eenheid() const {
    return eenheid_->text();
}

bool GetalVeld::toontFout() const {
    return kader_->fout();
}

void GetalVeld::toonFout(bool fout) {
    kader_->zetFout(fout);
    if (hulp_->isHidden() == fout) hulp_->setVisible(fout);
}

bool GetalVeld::eventFilter(QObject* object, QEvent* event) {
    if (object != invoer_ || event->type() != QEvent::FocusOut) return QWidget::eventFilter(object, event);
    // A menu or another window taking the focus for a moment leaves the edit as it is.
    const Qt::FocusReason reden = static_cast<QFocusEvent*>(event)->reason();
    if (reden == Qt::PopupFocusReason || reden == Qt::ActiveWindowFocusReason)
        return QWidget::eventFilter(object, event);
    const std::optional<double> voorBewerking = std::exchange(voorBewerking_, std::nullopt);
    if (kader_->fout()) {
        // Leaving a text that was not taken over: what was passed on while typing it ("1" of "1.05")
        // was never meant, so the value from before the edit is in use again and shown.
        if (voorBewerking && voorBewerking != inGebruik_) {
            inGebruik_ = voorBewerking;
            emit gewijzigd(*voorBewerking);
        }
        if (inGebruik_) invoer_->setText(qs(vast(*inGebruik_, decimalen_)));
        toonFout(false);
    }
    return QWidget::eventFilter(object, event);
}

void GetalVeld::bijBewerking(const QString& tekst) {
    QString gefilterd = alleenGetalTekens(tekst);
    if (gefilterd != tekst) {
        // Put the cursor where it was, less the characters that were dropped before it.
        int cursor = invoer_->cursorPosition();
        int weg = static_cast<int>(tekst.left(cursor).size() - alleenGetalTekens(tekst.left(cursor)).size());
        invoer_->setText(gefilterd);
        invoer_->setCursorPosition(cursor - weg);
    }
    if (!voorBewerking_) voorBewerking_ = inGebruik_;
    const std::optional<double> waarde = leesGetal(ss(gefilterd));
    const bool aanvaard = waarde && *waarde >= min_ && (!max_ || *waarde <= *max_);
    toonFout(!aanvaard);
    if (!aanvaard) return;
    // The owner's redraw, while it is told, may put another value in use.
    inGebruik_ = *waarde;
    emit gewijzigd(*waarde);
}

} // namespace veltrano
