#pragma once

#include "l10n/app_localizations.h"
#include "models/enums.h"

#include <QString>
#include <optional>

class QFontMetrics;

namespace veltrano::weergave {

// How figures of a result are written on screen. Every rule uses the core's fixed-point formatting
// (a point, no grouping, ties away from zero).

// A number with a fixed number of decimals.
QString getal(double waarde, int decimalen);

// A signed number: "+" in front when it is 0 or more, its own minus sign otherwise.
QString metTeken(double waarde, int decimalen);

// An impedance given in ohms: from 1 Ω up (and for a value that is not a number) in ohms with 4
// decimals, below that in milliohms with 2 decimals. 0.0256 -> "25.60 mΩ", 1.2 -> "1.2000 Ω".
QString impedantie(double ohm);

// A current given in amperes: from 1000 A up in kiloamperes with 2 decimals, below that in amperes
// without decimals. 4510.5 -> "4.51 kA", 850.4 -> "850 A".
QString stroom(double ampere);

// The share of a limit in use as a percentage with 1 decimal: 0.873 -> "87.3%". Beyond 999.9 % (an
// infinite share among them) "> 999.9%"; not a number "—".
QString benutting(double fractie);

// A cross-section in its shortest exact form with at least one decimal, then " mm²": "2.5 mm²",
// "16.0 mm²".
QString doorsnede(double mm2);

// The short code of an installation method: its description up to the first double blank ("A1", "C").
QString leggingCode(Leggingswijze legging);

// The conductors of one circuit of single-core cables, in Dutch for both languages:
// "4 geleiders per kring  (L1 + L2 + L3 + N)". Empty for a system that is not AC.
QString singelConfiguratie(const AppLocalizations& t, Systeemtype systeem, int geleidersPerKring);

// The limits of a numeric field as its helper line shows them, each number in its shortest form:
// "1 – 20", "0.1 – 1", "-30 – 70"; "≥ 0.1" without an upper limit.
QString grenzen(double min, std::optional<double> max);

// The text made to wrap at blanks only: no line break inside a token ("B.52.20", "Ω/km", "52.E.1"),
// nor between a number and the word after it ("2500.00 mΩ"), nor before a reference that starts with
// a digit or holds one with a point ("IEC 60949", "tabel B.52.20"). Two or more blanks always allow a
// break. What the user reads is unchanged: no-break blanks and invisible word joiners are put in.
QString afbrekenBijSpaties(const QString& tekst);

// The same for a label `breedte` pixels wide in the font of `maat`: a part that the rules above keep
// together but that is wider than the label may break at its own blanks, and a single word wider than
// the label anywhere, so that nothing is cut off.
QString afbrekenBijSpaties(const QString& tekst, const QFontMetrics& maat, int breedte);

} // namespace veltrano::weergave
