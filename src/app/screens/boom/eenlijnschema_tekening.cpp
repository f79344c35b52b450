/*
 * Turns a network into the data its single-line diagram needs and paints that diagram with a
 * QPainter. SchemaInhoud::van walks the laid-out sections in tree order and collects, for each
 * one, its name, protection, cable, length, current, voltage drop from the source, end fault
 * current and whether it fails, so inhoud.secties matches indeling.secties() index for index.
 * tekenSchema paints the transformer block and only the sections whose painted extent meets the
 * given area, each through tekenSectie. All text is dropped once the scale makes 12-unit text
 * smaller than 4 device units.
 */
#include "screens/boom/eenlijnschema_tekening.h"

#include "berekening/boom_berekening.h"
#include "berekening/netwerk_controle.h"
#include "berekening/netwerk_rapport.h"
#include "l10n/app_localizations.h"
#include "models/kabel_boom.h"
#include "qt_tekst.h"
#include "thema.h"
#include "util/veilige_tekst.h"
#include "weergave.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace veltrano {

namespace {

using Indeling = EenlijnschemaIndeling;

constexpr double lijnDikte = 1.6;
constexpr double railDikte = 4;
// Text starts this far right of a section's line, the lines this far apart.
constexpr double tekstInspring = 12;
constexpr double regelAfstand = 17;
// The device symbol on a section's line, below the busbar it hangs from.
constexpr double symboolBoven = 34;
constexpr double symboolHoogte = 22;
// Text smaller than this on the device is not drawn: lines and symbols only.
constexpr double kleinsteLetter = 4;
// The diagram is laid out in fixed units and zoomed as a whole (and exported), so its text keeps the
// design's sizes whatever the desktop font.
constexpr int schemaLetter = 12;

// Shown in place of a value that is absent: no cable, no voltage drop, no fault current.
const QString streep = QStringLiteral("—");

// A line `dikte` drawing units wide, but never thinner than a device pixel (zoomed out far, a thinner
// line fades away).
QPen lijn(const QColor& kleur, double dikte, double schaal) {
    // Example: at schaal 0.25 a 1.6-unit line becomes 1/0.25 = 4 units wide, which is one device
    // pixel.
    return QPen(kleur, std::max(dikte, 1.0 / schaal));
}

QString metWaarde(std::string_view label, const QString& waarde) {
    return qs(label) + QStringLiteral(" = ") + waarde;
}

void tekenRegel(QPainter& p, double x, double y, double breedte, const QString& tekst) {
    // elidedText takes an int width, so breedte is truncated; longer text ends in an ellipsis
    // instead of running into the next column.
    const QString past = p.fontMetrics().elidedText(tekst, Qt::ElideRight, static_cast<int>(breedte));
    p.drawText(QPointF(x, y), past);
}

// An MCB: the line opens in a switch blade, with a cross at the fixed contact; a fuse: a box the line
// runs through; a typed tripping current: an empty box.
void tekenBeveiliging(QPainter& p, BeveiligingType type, double x, double y) {
    const double h = symboolHoogte;
    // MCB types draw the blade and return; handmatig draws a 12-wide box with the line through it
    // and returns; the gG types break out to the 10-wide box with the line through it below.
    switch (type) {
    case BeveiligingType::mcbB:
    case BeveiligingType::mcbC:
    case BeveiligingType::mcbD: {
        // A stub 3 units down, the blade from the symbol's bottom up to the left, and the cross
        // over the top 6 units.
        p.drawLine(QPointF(x, y), QPointF(x, y + 3));
        p.drawLine(QPointF(x, y + h), QPointF(x - 9, y + 5));
        p.drawLine(QPointF(x - 3, y), QPointF(x + 3, y + 6));
        p.drawLine(QPointF(x + 3, y), QPointF(x - 3, y + 6));
        return;
    }
    case BeveiligingType::handmatig:
        p.drawLine(QPointF(x, y), QPointF(x, y + h));
        p.drawRect(QRectF(x - 6, y, 12, h));
        return;
    case BeveiligingType::gg02:
    case BeveiligingType::gg04:
    case BeveiligingType::gg1:
    case BeveiligingType::gg5: break;
    }
    p.drawRect(QRectF(x - 5, y, 10, h));
    p.drawLine(QPointF(x, y), QPointF(x, y + h));
}

void tekenSectie(QPainter& p, const SchemaInhoud& inhoud, const AppLocalizations& t, std::size_t i,
                 const SchemaWeergave& stand, bool metTekst) {
    const Indeling::Sectie& s = inhoud.indeling.secties()[i];
    const SchemaSectie& g = inhoud.secties[i];
    // Only true when the selection holds this index; an empty selection highlights nothing.
    const bool geselecteerd = stand.selectie == i;
    if (geselecteerd) {
        p.setPen(Qt::NoPen);
        p.setBrush(thema::kleur::selectie());
        p.drawRoundedRect(s.vak().adjusted(4, 4, -4, -4), 8, 8);
    }
    // A failing section draws its line, symbols and every text line in the error colour.
    const QColor kleur = g.faalt ? thema::kleur::fout : thema::kleur::opOppervlak;
    // A selected section's line is 1.6 × 1.8 = 2.88 units wide.
    QPen pen = lijn(kleur, geselecteerd ? lijnDikte * 1.8 : lijnDikte, stand.schaal);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);

    // The line from the busbar above, through the device, down to its own busbar or to the load.
    const double x = s.x;
    const double symboolY = s.yBoven + symboolBoven;
    // A section without children stops 18 units above its row's end, where the arrow tip goes; one
    // with children runs down to its own busbar.
    const double einde = s.heeftKinderen ? s.yOnder : s.yOnder - 18;
    if (g.beveiligingType) {
        p.drawLine(QPointF(x, s.yBoven), QPointF(x, symboolY));
        tekenBeveiliging(p, *g.beveiligingType, x, symboolY);
        p.drawLine(QPointF(x, symboolY + symboolHoogte), QPointF(x, einde));
    } else {
        p.drawLine(QPointF(x, s.yBoven), QPointF(x, einde));
    }
    if (s.heeftKinderen) {
        QPen rail = lijn(kleur, railDikte, stand.schaal);
        rail.setCapStyle(Qt::SquareCap);
        p.setPen(rail);
        // From 6 units left of its own line to 6 past its last child's line; the square cap adds
        // half the pen width at each end.
        p.drawLine(QPointF(x - 6, s.yOnder), QPointF(s.railTot + 6, s.yOnder));
    } else {
        // A load: an arrow head at the end of the line.
        p.setBrush(kleur);
        p.setPen(Qt::NoPen);
        // Tip at the line's end, base 8 units above it and 12 units wide.
        p.drawPolygon(QPolygonF({QPointF(x - 6, einde - 8), QPointF(x + 6, einde - 8), QPointF(x, einde)}));
    }
    // Lines, symbols and busbars are still painted when the text is too small to draw.
    if (!metTekst) return;

    const double tx = x + tekstInspring;
    // 240 − 22 − 12 − 6 = 200 units, so the text stays inside the section's column.
    const double breedte = Indeling::kolomBreedte - Indeling::lijnInspring - tekstInspring - 6;
    // The name sits 20 units below the busbar; the five lines below it follow 17 apart, the last
    // at yBoven + 105.
    double y = s.yBoven + 20;
    p.setPen(kleur);
    p.setFont(thema::font(13, QFont::DemiBold));
    tekenRegel(p, tx, y, breedte, g.naam);
    p.setFont(thema::font(schemaLetter));
    // A failing section keeps the error colour for all its lines.
    if (!g.faalt) p.setPen(thema::kleur::opOppervlakVariant);
    const QString beveiliging = g.beveiligingType
                                    ? qs(beveiligingKort(*g.beveiligingType, g.beveiligingWaarde))
                                    : qs(t.selectiviteitGeenBeveiliging());
    // No cable gives a dash; more than one in parallel gives the localized parallel name;
    // otherwise the cable's own name.
    const QString kabel = !g.kabel          ? streep
                          : g.nParallel > 1 ? qs(t.parallelKabelNaam(g.nParallel, ss(*g.kabel)))
                                            : *g.kabel;
    const QString lengte = weergave::getal(g.lengteM, 1) + QStringLiteral(" m  ·  I_b ") +
                           weergave::getal(g.ibA, 1) + QStringLiteral(" A");
    const QString deltaU =
        metWaarde(t.netwerkSpanningsvalVanafBron(),
                  g.deltaUBronPct ? weergave::getal(*g.deltaUBronPct, 3) + QLatin1Char('%') : streep);
    const QString ik = metWaarde(
        t.schemaIk1fEinde(), g.ik1fEindA ? weergave::getal(*g.ik1fEindA, 0) + QStringLiteral(" A") : streep);
    for (const QString* regel : {&beveiliging, &kabel, &lengte, &deltaU, &ik}) {
        y += regelAfstand;
        tekenRegel(p, tx, y, breedte, *regel);
    }
}

void tekenBron(QPainter& p, const SchemaInhoud& inhoud, const AppLocalizations& t, double schaal,
               bool metTekst) {
    const double x = inhoud.indeling.bronX();
    const double boven = Indeling::marge + 6;
    const double r = 11;
    // Two windings, one over the other, and the line down to the main busbar.
    QPen pen = lijn(thema::kleur::primair, lijnDikte, schaal);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Circles of radius 11 centred 1.6 r apart, so they overlap; the line down starts at the lower
    // circle's bottom, boven + 3.6 r.
    p.drawEllipse(QPointF(x, boven + r), r, r);
    p.drawEllipse(QPointF(x, boven + 2.6 * r), r, r);
    p.setPen(lijn(thema::kleur::opOppervlak, lijnDikte, schaal));
    p.drawLine(QPointF(x, boven + 3.6 * r), QPointF(x, inhoud.indeling.hoofdRailY()));
    QPen rail = lijn(thema::kleur::opOppervlak, railDikte, schaal);
    rail.setCapStyle(Qt::SquareCap);
    p.setPen(rail);
    p.drawLine(QPointF(x - 6, inhoud.indeling.hoofdRailY()),
               QPointF(inhoud.indeling.hoofdRailTot() + 6, inhoud.indeling.hoofdRailY()));
    if (!metTekst) return;

    const QRectF vak = inhoud.indeling.bronVak();
    // Text starts right of the circles: the circles' full width plus 8 units.
    const double tx = x + 2 * r + 8;
    const double breedte = vak.right() - tx;
    double y = vak.top() + 16;
    p.setPen(thema::kleur::opOppervlak);
    p.setFont(thema::font(15, QFont::Bold));
    tekenRegel(p, tx, y, breedte, inhoud.naam);
    y += regelAfstand + 2;
    p.setFont(thema::font(13, QFont::DemiBold));
    tekenRegel(p, tx, y, breedte, qs(t.lblBoomTransformator()));
    p.setFont(thema::font(schemaLetter));
    y += regelAfstand;
    const BronConfig& bron = inhoud.bron;
    tekenRegel(
        p, tx, y, breedte,
        qs(t.boomBronRegel(bron.transformatorKva, bron.transformatorUccPct, code(bron.aardingsstelsel))));
    // The source impedance at 400 V, as the source fault current is computed.
    const double zb = bron.impedantieOhm(400);
    // Without a positive impedance the line is skipped and the limit line moves up into its place.
    if (zb > 0) {
        y += regelAfstand;
        p.setPen(thema::kleur::primair);
        tekenRegel(p, tx, y, breedte, qs(t.boomBronImpedantie(zb * 1000, inhoud.ik3fBronA / 1000)));
    }
    y += regelAfstand;
    p.setPen(thema::kleur::opOppervlakVariant);
    tekenRegel(p, tx, y, breedte,
               metWaarde(t.bronMaxSpanningsvalTotaal(),
                         weergave::getal(inhoud.maxSpanningsvalTotaalPct, 1) + QLatin1Char('%')));
}

} // namespace

SchemaInhoud SchemaInhoud::van(const KabelBoom& boom) {
    // Uses the results resultatenVan computes for this network.
    return van(boom, resultatenVan(boom));
}

SchemaInhoud SchemaInhoud::van(const KabelBoom& boom, const std::vector<const Resultaten*>& resultaten) {
    SchemaInhoud uit;
    // Names on one line and without anything that turns the text around, as the reports write them.
    uit.naam = qs(veiligeTekst(boom.naam));
    uit.bron = boom.bron;
    uit.ik3fBronA = ik3fBron(boom);
    uit.maxSpanningsvalTotaalPct = boom.maxSpanningsvalTotaalPct;
    // One index serves the layout and both analyses, so they all see the same tree.
    const BoomIndex index(boom.nodes);
    uit.indeling = EenlijnschemaIndeling(boom, index);
    const auto spanningsval = spanningsvalVanafBron(boom, index, resultaten);
    const auto selectiviteit = selectiviteitPerSectie(boom, index, resultaten);
    uit.secties.reserve(uit.indeling.secties().size());
    for (const auto& s : uit.indeling.secties()) {
        const LeidingNode& node = boom.nodes[s.positie];
        const Invoer& in = node.invoer;
        // Results are indexed by network position, like nodes; with no result the cable and fault
        // current stay empty, and failing then depends only on voltage drop and selectivity.
        const Resultaten* r = resultaten[s.positie];
        SchemaSectie g;
        g.id = qs(node.id);
        g.naam = qs(veiligeTekst(node.naam));
        // Protection is kept only when both type and value are set; otherwise the line is drawn
        // straight and the text reads as no protection.
        if (in.beveiligingType && in.beveiligingWaarde) {
            g.beveiligingType = in.beveiligingType;
            g.beveiligingWaarde = *in.beveiligingWaarde;
        }
        if (r && r->kabel) {
            g.kabel = qs(veiligeTekst(r->kabel->naam));
            g.nParallel = r->nParallel;
        }
        g.lengteM = in.lengteM;
        g.ibA = in.effectieveStroom();
        g.deltaUBronPct = spanningsval[s.positie];
        g.ik1fEindA = r ? r->ik1fEindA : std::nullopt;
        // Fails if the calculation is not satisfied, the voltage drop from the source exceeds the
        // network's limit, or selectivity fails.
        g.faalt = (r && !r->voldoet) ||
                  (g.deltaUBronPct && !binnenSpanningsvalGrens(boom, *g.deltaUBronPct)) ||
                  (selectiviteit[s.positie] && faaltSelectiviteit(*selectiviteit[s.positie]));
        // Appended in secties() order, which keeps index i the same in both lists for tekenSectie.
        uit.secties.push_back(std::move(g));
    }
    return uit;
}

void tekenSchema(QPainter& p, const SchemaInhoud& inhoud, const AppLocalizations& t, const QRectF& gebied,
                 const SchemaWeergave& stand) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // 12 × schaal ≥ 4 means schaal ≥ 1/3; at 0.3 the text would be 3.6 units, so none is drawn.
    const bool metTekst = stand.schaal * schemaLetter >= kleinsteLetter;
    // The transformer block together with an 8-unit margin around the main busbar, from bronX − 8
    // to hoofdRailTot + 8.
    const QRectF bron = inhoud.indeling.bronVak().united(
        QRectF(inhoud.indeling.bronX() - 8, inhoud.indeling.hoofdRailY() - 8,
               inhoud.indeling.hoofdRailTot() - inhoud.indeling.bronX() + 16, 16));
    if (bron.intersects(gebied)) tekenBron(p, inhoud, t, stand.schaal, metTekst);
    for (std::size_t i : inhoud.indeling.zichtbaar(gebied))
        tekenSectie(p, inhoud, t, i, stand, metTekst);
    // Undoes the render hints, pens, brushes and fonts set by the painting above.
    p.restore();
}

} // namespace veltrano
