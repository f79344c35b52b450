#include "berekening/benutting.h"

#include "data/materiaal_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrano {

namespace {

// A figure's share of its limit. Against a limit of zero or less, a figure over it is infinitely far
// over, one within it uses none of it. Not a number stays not a number.
double deel(double teller, double noemer) {
    if (noemer > 0 || std::isnan(teller) || std::isnan(noemer)) return teller / noemer;
    return teller > noemer ? std::numeric_limits<double>::infinity() : 0;
}

} // namespace

std::vector<Benutting> benutting(const Invoer& in, const Resultaten& r) {
    if (!r.kabel) return {};
    const KabelSpec& kabel = *r.kabel;
    const double iDesign = r.nulpuntsstroomMaatgevend ? r.iNulpunt : r.iPerKabel;
    std::vector<Benutting> uit;
    uit.push_back({Criterium::belastbaarheid, deel(iDesign, r.iz), r.iz >= iDesign});
    uit.push_back({Criterium::spanningsval, deel(r.deltaUPct, in.maxSpanningsvalPct), r.spanningsvalOk});
    uit.push_back(
        {Criterium::temperatuur, deel(r.tGeleider - r.thetaEff, r.tMax - r.thetaEff), r.temperatuurOk});
    if (r.kortsluitOk) {
        const double tMaxKortsluit = isolatieProps(kabel.isolatie).tMaxKortsluit;
        const double doorsnede = deel(r.aMinKortsluit, kabel.doorsnedemm2);
        const double eindtemp = deel(r.kortsluitEindtemp - r.tMax, tMaxKortsluit - r.tMax);
        const double fractie =
            std::isnan(doorsnede) || std::isnan(eindtemp) ? std::nan("") : std::max(doorsnede, eindtemp);
        uit.push_back(
            {Criterium::kortsluit, fractie, *r.kortsluitOk && kabel.doorsnedemm2 >= r.aMinKortsluit});
    }
    if (r.maxLengteOk && r.maxLengteM) {
        uit.push_back({Criterium::maxLengte, deel(in.lengteM, *r.maxLengteM), *r.maxLengteOk});
    }
    return uit;
}

} // namespace veltrano
