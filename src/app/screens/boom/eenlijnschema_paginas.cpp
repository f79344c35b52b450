#include "screens/boom/eenlijnschema_paginas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace veltrano {

namespace {

using Indeling = EenlijnschemaIndeling;

constexpr double schermEenhedenPerInch = 96;

// Cuts [0, lengte) into parts no longer than `ruimte`: the first after `kop` plus whole steps of
// `stap`, every later one whole steps of `stap`. Each part ends on a boundary between columns (or
// rows) of the drawing, so that no section is cut through while one fits on a page.
std::vector<std::pair<double, double>> snijd(double lengte, double ruimte, double kop, double stap) {
    std::vector<std::pair<double, double>> delen;
    const double perDeel = std::max(1.0, std::floor(ruimte / stap));
    double begin = 0;
    double grens = kop + std::max(1.0, std::floor((ruimte - kop) / stap)) * stap;
    while (true) {
        if (lengte - begin <= ruimte || grens >= lengte) {
            delen.emplace_back(begin, lengte);
            return delen;
        }
        delen.emplace_back(begin, grens);
        begin = grens;
        grens += perDeel * stap;
    }
}

} // namespace

EenlijnschemaPaginas::EenlijnschemaPaginas(SchemaInhoud inhoud, AppLocalizations t, double eenhedenPerInch)
    : inhoud_(std::move(inhoud)), t_(t), eenhedenPerInch_(eenhedenPerInch) {}

EenlijnschemaPaginas::Verdeling EenlijnschemaPaginas::verdeling(const QSizeF& vlak) const {
    Verdeling v;
    const QSizeF grootte = inhoud_.indeling.grootte();
    if (vlak.isEmpty() || grootte.isEmpty()) {
        v.delen.emplace_back(QPointF(0, 0), grootte);
        return v;
    }
    // The page area in drawing units at full size.
    const double eenheid = eenhedenPerInch_ / schermEenhedenPerInch;
    const QSizeF ruimte = vlak / eenheid;
    const double passend = std::min(ruimte.width() / grootte.width(), ruimte.height() / grootte.height());
    if (passend >= kleinsteSchaal) {
        v.schaal = std::min(1.0, passend);
        v.delen.emplace_back(QPointF(0, 0), grootte);
        return v;
    }
    // One column and one row of sections (with the margins) always fit a page, however small.
    v.schaal = std::min({kleinsteSchaal, ruimte.width() / (Indeling::kolomBreedte + 2 * Indeling::marge),
                         ruimte.height() / (Indeling::rijHoogte + 2 * Indeling::marge)});
    const QSizeF opPagina = ruimte / v.schaal;
    const auto kolommen = snijd(grootte.width(), opPagina.width(), Indeling::marge, Indeling::kolomBreedte);
    const auto rijen = snijd(grootte.height(), opPagina.height(), Indeling::marge + Indeling::bronHoogte,
                             Indeling::rijHoogte);
    for (const auto& [boven, onder] : rijen)
        for (const auto& [links, rechts] : kolommen)
            v.delen.emplace_back(QPointF(links, boven), QPointF(rechts, onder));
    return v;
}

int EenlijnschemaPaginas::aantalPaginas(const QSizeF& vlak) const {
    return static_cast<int>(verdeling(vlak).delen.size());
}

void EenlijnschemaPaginas::tekenPagina(QPainter& p, int pagina, const QRectF& vlak) const {
    const Verdeling v = verdeling(vlak.size());
    if (pagina < 0 || pagina >= static_cast<int>(v.delen.size())) return;
    const QRectF deel = v.delen[static_cast<std::size_t>(pagina)];
    const double factor = v.schaal * eenhedenPerInch_ / schermEenhedenPerInch;
    p.save();
    p.setClipRect(vlak);
    p.translate(vlak.topLeft());
    p.scale(factor, factor);
    p.translate(-deel.topLeft());
    // Only this part: what reaches over its edges is left to the page that holds it.
    p.setClipRect(deel, Qt::IntersectClip);
    tekenSchema(p, inhoud_, t_, deel, {.schaal = factor});
    p.restore();
}

} // namespace veltrano
