#include "widgets/getal_veld.h"

#include "qt_tekst.h"
#include "thema.h"
#include "util/getal_format.h"
#include "widgets/omlijnd_kader.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <charconv>

namespace veltrano {

QString alleenGetalTekens(const QString& tekst) {
    QString uit;
    uit.reserve(tekst.size());
    for (QChar c : tekst) {
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'-') uit.append(c);
    }
    return uit;
}

std::optional<double> leesDecimaal(const QString& tekst) {
    static const QRegularExpression vorm(QStringLiteral(R"(^-?(\d+(\.\d*)?|\.\d+)$)"));
    QString punt = tekst;
    punt.replace(u',', u'.');
    if (!vorm.match(punt).hasMatch()) return std::nullopt;
    std::string s = punt.toStdString();
    double waarde = 0;
    auto [eind, fout] = std::from_chars(s.data(), s.data() + s.size(), waarde);
    if (fout != std::errc{} || eind != s.data() + s.size()) return std::nullopt;
    return waarde;
}

GetalVeld::GetalVeld(QWidget* parent)
    : QWidget(parent), kader_(new OmlijndKader(this)), invoer_(new QLineEdit), eenheid_(new QLabel) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, thema::maat::eenheid, 0, thema::maat::eenheid);
    kolom->addWidget(kader_);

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
}

void GetalVeld::stel(const QString& label, const QString& eenheid, double waarde, double min,
                     std::optional<double> max, int decimalen) {
    kader_->zetLabel(label);
    eenheid_->setText(eenheid);
    eenheid_->setVisible(!eenheid.isEmpty());
    min_ = min;
    max_ = max;
    decimalen_ = decimalen;
    // The first value is always written; later ones only when they differ and the user is not typing.
    if (!getoond_ || (waarde != *getoond_ && !invoer_->hasFocus()))
        invoer_->setText(qs(vast(waarde, decimalen)));
    getoond_ = waarde;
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

void GetalVeld::bijBewerking(const QString& tekst) {
    QString gefilterd = alleenGetalTekens(tekst);
    if (gefilterd != tekst) {
        // Put the cursor where it was, less the characters that were dropped before it.
        int cursor = invoer_->cursorPosition();
        int weg = static_cast<int>(tekst.left(cursor).size() - alleenGetalTekens(tekst.left(cursor)).size());
        invoer_->setText(gefilterd);
        invoer_->setCursorPosition(cursor - weg);
    }
    auto waarde = leesDecimaal(gefilterd);
    if (!waarde) return;
    if (*waarde < min_ || (max_ && *waarde > *max_)) return;
    emit gewijzigd(*waarde);
}

} // namespace veltrano
