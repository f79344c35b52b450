/*
 * Draws a QTabBar entirely by hand. voegTabToe stores the icon name in iconen_ and appends a tab,
 * so the name sits at that tab's index. The size hints ask for room for icon, gap and full text,
 * and allow the text to shrink to nothing. paintEvent fills the bar, draws its bottom line, then
 * for each visible tab a centred icon and elided text, an underline under the chosen one and a
 * ring when the bar has focus.
 */
#include "widgets/tab_balk.h"

#include "iconen.h"
#include "thema.h"

#include <QPainter>

namespace veltrano {

namespace {
constexpr int icoonMaat = 20;
constexpr int tussenruimte = 8;
} // namespace

TabBalk::TabBalk(QWidget* parent) : QTabBar(parent) {
    setExpanding(true);
    setDrawBase(false);
    setDocumentMode(true);
    setCursor(Qt::PointingHandCursor);
    setFont(thema::font(thema::letter::body(), QFont::DemiBold));
}

int TabBalk::voegTabToe(const QString& icoonNaam) {
    iconen_ << icoonNaam;
    return addTab(QString());
}

QSize TabBalk::tabSizeHint(int index) const {
    // Icon, gap, text and 32 px padding: a 60 px text gives 20 + 8 + 60 + 32 = 120 wide, always 48
    // high.
    int breedte = icoonMaat + tussenruimte + fontMetrics().horizontalAdvance(tabText(index)) + 32;
    return {breedte, 48};
}

QSize TabBalk::minimumTabSizeHint(int index) const {
    // Narrow enough for the icon alone plus 16 px: 36 px.
    return {icoonMaat + 16, tabSizeHint(index).height()};
}

void TabBalk::paintEvent(QPaintEvent*) {
    using namespace thema::kleur;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), oppervlak);
    p.fillRect(QRect(0, height() - 1, width(), 1), omlijningVariant);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i)) continue;
        QRect vak = tabRect(i);
        bool gekozen = i == currentIndex();
        QColor kleur = gekozen ? primair : opOppervlakVariant;
        // Room left for text: a 100 px tab gives 100 - 20 - 8 - 16 = 56 px.
        int ruimte = vak.width() - icoonMaat - tussenruimte - 16;
        QString tekst = fontMetrics().elidedText(tabText(i), Qt::ElideRight, std::max(0, ruimte));
        int inhoud =
            icoonMaat + (tekst.isEmpty() ? 0 : tussenruimte + fontMetrics().horizontalAdvance(tekst));
        int x = vak.center().x() - inhoud / 2;
        int midden = vak.center().y();
        // value(i) yields an empty name for an index past the list.
        iconen::icoon(iconen_.value(i), kleur)
            .paint(&p, QRect(x, midden - icoonMaat / 2, icoonMaat, icoonMaat));
        p.setPen(kleur);
        p.drawText(QRect(x + icoonMaat + tussenruimte, vak.top(), inhoud, vak.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, tekst);
        if (gekozen) {
            p.setPen(Qt::NoPen);
            p.setBrush(primair);
            // The underline spans icon and text, 3 px high at the tab's bottom.
            p.drawRoundedRect(QRectF(x, vak.bottom() - 2, inhoud, 3), 1.5, 1.5);
        }
        if (gekozen && hasFocus()) {
            // Where the keyboard is: the arrow keys choose the other tab.
            p.setPen(QPen(primair, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(vak).adjusted(3, 5, -3, -7), 8, 8);
        }
    }
}

} // namespace veltrano
