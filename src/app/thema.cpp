/*
 * Builds the application's look: the Fusion style, a palette and a style sheet filled from the
 * design colours, and a size scale taken from the desktop's base font. pasToeZonderStijlblad sets
 * the style, the palette and the scale, and gives the application a body font sized by that scale.
 * stijlblad then scales the sheet's min-height and min-width values and replaces the {name} colour
 * placeholders, so it must run after the scale is set, as pasToe does. geschaald and the maat and
 * letter helpers turn design pixels into scaled pixels from the same shared scale, and
 * zetTekstKleur sets a widget's text colour so that a later re-polish keeps it.
 */
#include "thema.h"

#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

namespace veltrano::thema {

namespace {

// The toolkit's default base font in pixels; the design's sizes are meant for it.
constexpr double standaardBasis = 12.0;
// The largest scale followed: beyond it the screens no longer fit any window.
constexpr double grootsteSchaal = 3.0;

// Every scaled value reads this. Only pasToeZonderStijlblad writes it, so until the theme is first
// applied geschaald returns design pixels unchanged.
double huidigeSchaal = 1.0;
// The font the theme last gave the application: applying the theme again with it keeps the scale.
std::optional<QFont> gezetteFont;

// HexRgb gives #rrggbb and drops any alpha, so a translucent colour in the sheet has to be written
// as rgba() instead, as {uitgeschakeld} is.
QString hex(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// Heights and widths that hold a line of text grow with it ("min-height: 40px" and "min-width: …");
// paddings, radii and lines stay. A plain scan: this runs on every start, before the first screen.
QString geschaaldeMinima(const QString& blad) {
    // Only these two properties are scaled; any other "min-" text is copied as it stands.
    static constexpr QLatin1StringView sleutels[] = {QLatin1StringView("min-height:"),
                                                     QLatin1StringView("min-width:")};
    const QStringView tekst(blad);
    QString uit;
    uit.reserve(blad.size());
    qsizetype vanaf = 0;
    qsizetype i = 0;
    // Text between matches is not copied inside the loop: vanaf marks where the not-yet-copied
    // text starts, and only a scaled number causes a copy.
    while ((i = tekst.indexOf(QLatin1StringView("min-"), i)) >= 0) {
        const auto sleutel = std::find_if(std::begin(sleutels), std::end(sleutels),
                                          [&](QLatin1StringView s) { return tekst.sliced(i).startsWith(s); });
        if (sleutel == std::end(sleutels)) {
            i += 4;
            continue;
        }
        i += sleutel->size();
        while (i < tekst.size() && tekst[i].isSpace()) ++i;
        const qsizetype cijfers = i;
        while (i < tekst.size() && tekst[i] >= u'0' && tekst[i] <= u'9') ++i;
        // If there are no digits or no px unit (for example "min-height: 0;"), the value stays in
        // the text untouched and the scan goes on from there.
        if (i == cijfers || !tekst.sliced(i).startsWith(u"px")) continue;
        // Copies the unchanged text up to the first digit, then the scaled number. vanaf moves to
        // the end of the digits, so "px" is copied with what follows. At scale 1.5, "min-height:
        // 48px" becomes "min-height: 72px".
        uit += tekst.sliced(vanaf, cijfers - vanaf);
        uit += QString::number(geschaald(tekst.sliced(cijfers, i - cijfers).toInt()));
        vanaf = i;
    }
    // Adds what follows the last scaled value, or the whole sheet if nothing was scaled.
    uit += tekst.sliced(vanaf);
    return uit;
}

QString stijlblad() {
    using namespace kleur;
    QString blad = QStringLiteral(R"(
QToolTip {
    color: {inverseOpOppervlak}; background: {inverseOppervlak}; border: none; border-radius: 4px;
    padding: 4px 8px;
}
QMenu {
    background: {oppervlak}; border: 1px solid {omlijningVariant}; border-radius: 4px; padding: 4px 0;
}
QMenu::item { padding: 0 24px 0 12px; min-height: 48px; }
QMenu::item:selected { background: {secundairContainer}; }
QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
QScrollBar::handle:vertical { background: {omlijningVariant}; border-radius: 3px; min-height: 32px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
QToolButton { border: none; border-radius: 20px; padding: 8px; }
QToolButton:hover { background: {oppervlakVariant}; }
QToolButton:pressed { background: {secundairContainer}; }
QPushButton[rol="gevuld"], QPushButton[rol="gevuldFout"] {
    color: {opPrimair}; background: {primair}; border: none; border-radius: 18px; padding: 10px 24px;
    font-weight: 600;
}
QPushButton[rol="gevuld"]:hover { background: {primairLicht}; }
QPushButton[rol="gevuldFout"] { color: {opFout}; background: {fout}; }
QPushButton[rol="tekst"] {
    color: {primair}; background: transparent; border: none; border-radius: 18px; padding: 10px 16px;
    font-weight: 600;
}
QPushButton[rol="tekst"]:hover { background: {oppervlakVariant}; }
QPushButton[rol="tekst"]:disabled { color: {uitgeschakeld}; }
QPushButton[rol="omlijnd"] {
    color: {primair}; background: transparent; border: 1px solid {omlijning}; border-radius: 20px;
    padding: 9px 24px; min-height: 22px; font-weight: 600;
}
QPushButton[rol="omlijnd"]:hover { background: {oppervlakVariant}; }
QPushButton[rol="omlijnd"]:pressed { background: {secundairContainer}; }
QPushButton[rol="fab"] {
    color: {opPrimairContainer}; background: {primairContainer}; border: none; border-radius: 16px;
    padding: 16px 20px; font-weight: 600;
}
QPushButton[rol="fab"]:hover { background: {secundairContainer}; }
/* The keyboard's place: a ring in the button's own shape, no dotted rectangle inside it. A radius no
   larger than half the height keeps the ends round. */
QToolButton:focus, QPushButton:focus { outline: none; }
QToolButton:focus { border: 2px solid {primair}; padding: 6px; }
QToolButton[compact="true"] { padding: 4px; border-radius: 16px; }
QToolButton[compact="true"]:focus { padding: 2px; }
QPushButton[rol="gevuld"]:focus {
    border: 2px solid {opPrimairContainer}; border-radius: 18px; padding: 8px 22px;
}
QPushButton[rol="gevuldFout"]:focus {
    border: 2px solid {opFoutContainer}; border-radius: 18px; padding: 8px 22px;
}
QPushButton[rol="tekst"]:focus { border: 2px solid {primair}; border-radius: 18px; padding: 8px 14px; }
QPushButton[rol="omlijnd"]:focus { border: 2px solid {primair}; padding: 8px 23px; }
QPushButton[rol="fab"]:focus { border: 2px solid {opPrimairContainer}; padding: 14px 18px; }
QComboBox QAbstractItemView {
    background: {oppervlak}; border: 1px solid {omlijningVariant}; outline: 0; padding: 4px 0;
}
QComboBox QAbstractItemView::item,
QComboBox QAbstractItemView::item:!selected {
    min-height: 36px; padding: 0 12px; color: {opOppervlak}; border: none;
}
QComboBox QAbstractItemView::item:selected {
    min-height: 36px; padding: 0 12px; border: none; background: {secundairContainer};
    color: {opSecundairContainer};
}
QDialog, QMessageBox { background: {oppervlakVerhoogd}; }
QLineEdit[rol="kaderInvoer"] { background: transparent; border: none; padding: 0; }
QLineEdit[rol="uur"] {
    background: transparent; border: 1px solid {omlijning}; border-radius: 4px; padding: 4px;
}
QLineEdit[rol="uur"]:focus { border: 2px solid {primair}; padding: 3px; }
QTableWidget[rol="naslag"],
QTableView[rol="catalogus"] {
    background: {kaart}; border: 1px solid {omlijningVariant}; gridline-color: {omlijningVariant};
    selection-background-color: {secundairContainer}; selection-color: {opSecundairContainer};
}
QTableWidget[rol="naslag"] QHeaderView::section,
QTableView[rol="catalogus"] QHeaderView::section {
    background: {primairContainer}; color: {opPrimairContainer}; border: none;
    border-bottom: 1px solid {omlijningVariant}; padding: 6px 10px; font-weight: 600;
}
QTableWidget[rol="naslag"] QScrollBar:horizontal,
QTableView[rol="catalogus"] QScrollBar:horizontal { background: transparent; height: 10px; margin: 2px; }
QTableWidget[rol="naslag"] QScrollBar::handle:horizontal,
QTableView[rol="catalogus"] QScrollBar::handle:horizontal {
    background: {omlijningVariant}; border-radius: 3px; min-width: 32px;
}
QTableWidget[rol="naslag"] QScrollBar::add-line:horizontal,
QTableView[rol="catalogus"] QScrollBar::add-line:horizontal,
QTableWidget[rol="naslag"] QScrollBar::sub-line:horizontal,
QTableView[rol="catalogus"] QScrollBar::sub-line:horizontal { width: 0; }
QTableWidget[rol="naslag"] QScrollBar::add-page:horizontal,
QTableView[rol="catalogus"] QScrollBar::add-page:horizontal,
QTableWidget[rol="naslag"] QScrollBar::sub-page:horizontal,
QTableView[rol="catalogus"] QScrollBar::sub-page:horizontal { background: none; }
QPushButton[rol="segment"] {
    color: {opOppervlak}; background: transparent; border: 1px solid {omlijning}; border-left: none;
    border-radius: 0; padding: 5px 14px; min-height: 20px; font-weight: 600;
}
QPushButton[rol="segment"][plaats="eerste"], QPushButton[rol="segment"][plaats="enig"] {
    border-left: 1px solid {omlijning}; border-top-left-radius: 16px; border-bottom-left-radius: 16px;
}
QPushButton[rol="segment"][plaats="laatste"], QPushButton[rol="segment"][plaats="enig"] {
    border-top-right-radius: 16px; border-bottom-right-radius: 16px;
}
QPushButton[rol="segment"]:hover { background: {oppervlakVariant}; }
QPushButton[rol="segment"]:checked { background: {secundairContainer}; color: {opSecundairContainer}; }
QTableView[rol="catalogus"] QToolButton { padding: 3px; border-radius: 14px; }
QTableView[rol="catalogus"]::corner { background: {kaart}; border: none; }
)");
    // Each name is wrapped in braces before it is replaced, so a name that begins another one
    // (primair and primairLicht) never matches inside it. primairLicht is primair made 15 %
    // lighter.
    const std::pair<const char*, QColor> kleuren[] = {
        {"inverseOpOppervlak", inverseOpOppervlak},
        {"inverseOppervlak", inverseOppervlak},
        {"oppervlakVerhoogd", oppervlakVerhoogd},
        {"kaart", kaart},
        {"oppervlakVariant", oppervlakVariant},
        {"oppervlak", oppervlak},
        {"omlijningVariant", omlijningVariant},
        {"omlijning", omlijning},
        {"secundairContainer", secundairContainer},
        {"opPrimairContainer", opPrimairContainer},
        {"opSecundairContainer", opSecundairContainer},
        {"opOppervlak", opOppervlak},
        {"primairContainer", primairContainer},
        {"primairLicht", primair.lighter(115)},
        {"opPrimair", opPrimair},
        {"primair", primair},
        {"opFoutContainer", opFoutContainer},
        {"opFout", opFout},
        {"fout", fout},
    };
    blad = geschaaldeMinima(blad);
    for (const auto& [naam, waarde] : kleuren)
        blad.replace(QLatin1Char('{') + QLatin1String(naam) + QLatin1Char('}'), hex(waarde));
    // Text of a control that cannot be used now: the text colour at 38 %, as in the palette.
    blad.replace(QStringLiteral("{uitgeschakeld}"), QStringLiteral("rgba(%1, %2, %3, 38%)")
                                                        .arg(opOppervlak.red())
                                                        .arg(opOppervlak.green())
                                                        .arg(opOppervlak.blue()));
    return blad;
}

// Maps the design colours onto the palette roles the Fusion style draws with wherever the style
// sheet sets nothing.
QPalette palet() {
    using namespace kleur;
    QPalette p;
    p.setColor(QPalette::Window, oppervlak);
    p.setColor(QPalette::WindowText, opOppervlak);
    p.setColor(QPalette::Base, oppervlak);
    p.setColor(QPalette::AlternateBase, oppervlakVariant);
    p.setColor(QPalette::Text, opOppervlak);
    p.setColor(QPalette::PlaceholderText, opOppervlakVariant);
    p.setColor(QPalette::Button, oppervlak);
    p.setColor(QPalette::ButtonText, opOppervlak);
    p.setColor(QPalette::BrightText, opPrimair);
    p.setColor(QPalette::Highlight, primair);
    p.setColor(QPalette::HighlightedText, opPrimair);
    p.setColor(QPalette::Link, primair);
    p.setColor(QPalette::ToolTipBase, inverseOppervlak);
    p.setColor(QPalette::ToolTipText, inverseOpOppervlak);
    p.setColor(QPalette::Light, oppervlak);
    p.setColor(QPalette::Midlight, oppervlakVariant);
    p.setColor(QPalette::Mid, omlijningVariant);
    p.setColor(QPalette::Dark, omlijning);
    p.setColor(QPalette::Shadow, opOppervlak);
    // Disabled text in these three roles is the normal text colour at 38 % opacity, the same value
    // the sheet's {uitgeschakeld} uses.
    for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        QColor uit = opOppervlak;
        uit.setAlphaF(0.38f);
        p.setColor(QPalette::Disabled, rol, uit);
    }
    return p;
}

} // namespace

namespace {

// Takes the colour by value and returns it with only its alpha changed; for example selectie is
// primairContainer at 40 % opacity.
QColor metDekking(QColor c, float dekking) {
    c.setAlphaF(dekking);
    return c;
}

} // namespace

QColor kleur::eigenKabelRij() {
    return metDekking(eigenKabelAccent, 0.3f);
}

QColor kleur::selectie() {
    return metDekking(primairContainer, 0.4f);
}

QColor kleur::muisZweem() {
    return metDekking(opOppervlak, 0.05f);
}

QColor kleur::waarschuwingNoot() {
    return metDekking(foutContainer, 0.5f);
}

QColor kleur::gedempteTekst() {
    return metDekking(opOppervlak, 0.65f);
}

double schaal() {
    return huidigeSchaal;
}

// Rounds halves away from zero: at scale 1.25, letter::body's 14 becomes 17.5 and then 18, and
// maat::rijHoogte's 48 becomes 60.
int geschaald(int pixels) {
    return static_cast<int>(std::lround(pixels * huidigeSchaal));
}

int maat::invoerPaneelBreedte() {
    return geschaald(430);
}

int maat::brededrempel() {
    return geschaald(720);
}

int maat::titelBalkHoogte() {
    return geschaald(56);
}

int maat::rijHoogte() {
    return geschaald(48);
}

int letter::body() {
    return geschaald(14);
}

int letter::bodyKlein() {
    return geschaald(12);
}

int letter::titelKlein() {
    return geschaald(14);
}

int letter::titel() {
    return geschaald(20);
}

// Starts from the application font, so the family set by the theme and the desktop is kept and
// only the pixel size and weight change. gewicht is cast straight to QFont::Weight, so it uses
// that enum's 100 to 900 scale.
QFont font(int pixels, int gewicht) {
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setWeight(static_cast<QFont::Weight>(gewicht));
    return f;
}

// The generic family name together with the Monospace style hint lets font matching pick a
// fixed-pitch face, even where no installed font is called monospace.
QFont monoFont(int pixels, int gewicht) {
    QFont f(QStringLiteral("monospace"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(pixels);
    f.setWeight(static_cast<QFont::Weight>(gewicht));
    return f;
}

// The scale must be set before the sheet is built, because stijlblad reads it when it scales the
// minima.
void pasToe(QApplication& app) {
    pasToeZonderStijlblad(app);
    pasStijlbladToe(app);
}

// It may be called again; the scale is recomputed only if the application font has changed since
// the last call.
void pasToeZonderStijlblad(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(palet());
    QFont basis = app.font();
    // Without this check the scale would grow with each call: at scale 1.5 the body font is set to
    // 21 px, and reading that back would give 21 / 12 = 1.75. On the first call the comparison is
    // with an empty optional, so the scale is always computed.
    if (basis != gezetteFont) {
        // The size the user's desktop (or QT_FONT_DPI, or the platform theme) asks for, in logical
        // pixels: a point size is turned into pixels at the screen's logical dpi.
        const double pixels = basis.pixelSize() > 0 ? basis.pixelSize() : QFontInfo(basis).pixelSize();
        // A 16 px desktop font gives 16 / 12 ≈ 1.33. A 10 px font gives 0.83, which is raised to
        // 1.0, so the design never shrinks. Anything above 36 px stops at 3.0.
        huidigeSchaal = std::clamp(pixels / standaardBasis, 1.0, grootsteSchaal);
    }
    // Whatever size the desktop asked for, the body font becomes the design's 14 pixels at the new
    // scale.
    basis.setPixelSize(letter::body());
    app.setFont(basis);
    // Read back from the application rather than taken from basis, so the check above compares
    // against the font exactly as the application holds it.
    gezetteFont = app.font();
}

// Replaces the whole sheet; a sheet built before a scale change keeps the old minima until this
// runs again.
void pasStijlbladToe(QApplication& app) {
    app.setStyleSheet(stijlblad());
}

// The sheet's [rol="…"] selectors match this property, for example rol "gevuld" for a filled
// button.
void zetRol(QWidget* knop, const char* rol) {
    knop->setProperty("rol", QString::fromLatin1(rol));
}

// Does nothing when WindowText was set explicitly and both text roles already hold this colour, so
// repeated calls with the same colour cause no re-polish.
void zetTekstKleur(QWidget* widget, const QColor& kleur) {
    const QPalette& huidig = widget->palette();
    if (huidig.isBrushSet(QPalette::Active, QPalette::WindowText) &&
        huidig.color(QPalette::WindowText) == kleur && huidig.color(QPalette::Text) == kleur)
        return;
    QPalette p = huidig;
    p.setColor(QPalette::WindowText, kleur);
    p.setColor(QPalette::Text, kleur);
    // The style sheet gives a widget back the palette it had when it was polished whenever it polishes
    // it again (as when a screen built beforehand is put into the window): a colour set after the
    // first polish is polished in, so that it stays.
    // Unpolishing also gives back the font the widget had at its last polish: a font set since then
    // (a value that turns bold) is set again.
    const bool gepolijst = widget->testAttribute(Qt::WA_WState_Polished);
    // Only a font set on the widget itself is remembered; an inherited font is left to follow its
    // parent.
    const std::optional<QFont> eigenFont =
        widget->testAttribute(Qt::WA_SetFont) ? std::optional(widget->font()) : std::nullopt;
    // The unpolish, set, polish sequence runs only on a widget that has already been polished; any
    // other widget just gets the palette set.
    if (gepolijst) widget->style()->unpolish(widget);
    widget->setPalette(p);
    if (gepolijst) widget->style()->polish(widget);
    if (eigenFont && widget->font() != *eigenFont) widget->setFont(*eigenFont);
}

} // namespace veltrano::thema
