#pragma once

#include <QColor>
#include <QFont>

class QApplication;
class QWidget;

namespace veltrano::thema {

// The light colour scheme generated from the seed blue #2196F3.
namespace kleur {
inline const QColor primair{0x00, 0x61, 0xA4};
inline const QColor opPrimair{0xFF, 0xFF, 0xFF};
inline const QColor primairContainer{0xD1, 0xE4, 0xFF};
inline const QColor opPrimairContainer{0x00, 0x1D, 0x36};
inline const QColor secundair{0x53, 0x5F, 0x70};
inline const QColor secundairContainer{0xD7, 0xE3, 0xF7};
inline const QColor opSecundairContainer{0x10, 0x1C, 0x2B};
inline const QColor oppervlak{0xFD, 0xFC, 0xFF};
inline const QColor opOppervlak{0x1A, 0x1C, 0x1E};
inline const QColor oppervlakVariant{0xDF, 0xE2, 0xEB};
inline const QColor opOppervlakVariant{0x43, 0x47, 0x4E};
// Outlines, and the quiet texts of lists (subtitles, dates, empty lists): dark enough for text.
inline const QColor omlijning{0x6C, 0x70, 0x78};
inline const QColor omlijningVariant{0xC3, 0xC7, 0xCF};
inline const QColor fout{0xBA, 0x1A, 0x1A};
inline const QColor opFout{0xFF, 0xFF, 0xFF};
inline const QColor foutContainer{0xFF, 0xDA, 0xD6};
inline const QColor opFoutContainer{0x41, 0x00, 0x02};
// The third accent of the scheme: boundary values that are neither reference nor failure.
inline const QColor tertiair{0x6B, 0x57, 0x78};
// Surface raised by one level: the surface with a trace of the primary colour.
inline const QColor oppervlakVerhoogd{0xF1, 0xF4, 0xFA};
// Cards on a raised surface.
inline const QColor kaart{0xFF, 0xFF, 0xFF};
// Dark bar of the transient messages.
inline const QColor inverseOppervlak{0x2F, 0x30, 0x33};
inline const QColor inverseOpOppervlak{0xF1, 0xF0, 0xF4};
// Neutral grey of empty states and their hints: dark enough to read at 4.5:1 on every surface it is
// drawn on, a selected row of the network tree included.
inline const QColor grijs{0x61, 0x61, 0x61};

// Colours that carry a meaning in results and hints, dark enough to be read as text at 4.5:1 on the
// cards, on their own backgrounds and on a selected row of the network tree.
inline const QColor voldoet{48, 122, 52};
inline const QColor voldoetAchtergrond{232, 245, 233};
inline const QColor faalt{204, 43, 43};
inline const QColor faaltAchtergrond{255, 235, 238};
inline const QColor waarschuwing{181, 82, 0};
inline const QColor waarschuwingAchtergrond{255, 243, 224};
inline const QColor margeWaarschuwing{167, 84, 0};

// Custom cables in the catalogue: the legend swatch in the accent itself, the rows in the accent at
// 30 % over the table.
inline const QColor eigenKabelAccent{0xFF, 0xC1, 0x07};
QColor eigenKabelRij();

// Translucent colours laid over a surface, with text on them: a selected section of the network (in
// its tree and diagram), a tree row under the mouse, the fill of a warning note, and a dimmed line of
// text (still 4.5:1 on the verdict's green and red).
QColor selectie();
QColor muisZweem();
QColor waarschuwingNoot();
QColor gedempteTekst();
} // namespace kleur

// The scale of the type: the application's base font when the theme was applied, against the
// toolkit's default of 12 px (9 pt at 96 dpi). 1 at the default font and never below, so a user who
// chose a larger desktop font gets larger text and the lengths that hold it.
double schaal();
// A length of the design at the default font, grown with the type.
int geschaald(int pixels);

// Spacing in logical pixels.
namespace maat {
inline constexpr int eenheid = 4;
inline constexpr int schermMarge = 12;
inline constexpr int kaartMarge = 6;   // vertical, around a card
inline constexpr int kaartBinnen = 16; // inside a card
inline constexpr int kaartHoek = 12;
inline constexpr int veldHoek = 4;
inline constexpr int veldBinnenH = 12;
inline constexpr int veldBinnenV = 10;
// Lengths that hold text grow with the type.
int invoerPaneelBreedte();
int brededrempel(); // wider than this: input and results side by side
int titelBalkHoogte();
int rijHoogte(); // a row of a list or a menu
} // namespace maat

// Type scale, in logical pixels (14, 12, 14 and 20 at the default font).
namespace letter {
int body();
int bodyKlein();
int titelKlein();
int titel();
} // namespace letter

QFont font(int pixels, int gewicht = QFont::Normal);
QFont monoFont(int pixels, int gewicht = QFont::Normal);

// Fusion style, the palette, the application font and the style sheet.
void pasToe(QApplication& app);
// The same in two steps, for a start-up that builds its window before the style sheet is set.
void pasToeZonderStijlblad(QApplication& app);
void pasStijlbladToe(QApplication& app);

// Gives a push button one of the looks of the style sheet: "gevuld" (filled, primary), "gevuldFout"
// (filled, error colour), "tekst" (text button), "omlijnd" (outlined: primary text, a thin outline,
// rounded ends) or "fab" (floating extended button).
void zetRol(QWidget* knop, const char* rol);

// Colours a label's text.
void zetTekstKleur(QWidget* widget, const QColor& kleur);

} // namespace veltrano::thema
