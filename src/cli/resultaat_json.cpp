#include "resultaat_json.h"

#include <cmath>

namespace veltrano::cli {

namespace {

Json reeel(double waarde) {
    return std::isfinite(waarde) ? Json(waarde) : Json(nullptr);
}

Json reeel(const std::optional<double>& waarde) {
    return waarde ? reeel(*waarde) : Json(nullptr);
}

Json waarheid(const std::optional<bool>& waarde) {
    return waarde ? Json(*waarde) : Json(nullptr);
}

Json teksten(const std::vector<std::string>& lijst) {
    Json a = Json::array();
    for (const auto& t : lijst)
        a.push_back(t);
    return a;
}

} // namespace

Json resultaatNaarJson(const Resultaten& r) {
    Json j = Json::object();
    j["kabel"] = r.kabel ? r.kabel->toJson() : Json(nullptr);
    j["aMinKortsluit"] = reeel(r.aMinKortsluit);
    j["stroomTotaal"] = reeel(r.stroomTotaal);
    j["thetaEff"] = reeel(r.thetaEff);
    j["fTemperatuur"] = reeel(r.fTemperatuur);
    j["fLegging"] = reeel(r.fLegging);
    j["fBundel"] = reeel(r.fBundel);
    j["fGrond"] = reeel(r.fGrond);
    j["mCyclisch"] = reeel(r.mCyclisch);
    j["fHarm"] = reeel(r.fHarm);
    j["nulpuntsstroomMaatgevend"] = r.nulpuntsstroomMaatgevend;
    j["iNulpunt"] = reeel(r.iNulpunt);
    j["fTotaal"] = reeel(r.fTotaal);
    j["nParallel"] = r.nParallel;
    j["iPerKabel"] = reeel(r.iPerKabel);
    j["iz0"] = reeel(r.iz0);
    j["iz"] = reeel(r.iz);
    j["margePct"] = reeel(r.margePct);
    j["maatgevendePositie"] = r.maatgevendePositie
                                  ? Json::array({r.maatgevendePositie->first, r.maatgevendePositie->second})
                                  : Json(nullptr);
    j["fH"] = reeel(r.fH);
    j["fV"] = reeel(r.fV);
    j["fBundelHoek"] = reeel(r.fBundelHoek);
    j["izHoek"] = reeel(r.izHoek);
    j["margeHoekPct"] = reeel(r.margeHoekPct);
    j["tGeleiderCentrum"] = reeel(r.tGeleiderCentrum);
    j["tGeleiderHoek"] = reeel(r.tGeleiderHoek);
    j["deltaUV"] = reeel(r.deltaUV);
    j["deltaUPct"] = reeel(r.deltaUPct);
    j["spanningsvalOk"] = r.spanningsvalOk;
    j["verliesWPerM"] = reeel(r.verliesWPerM);
    j["deltaT"] = reeel(r.deltaT);
    j["tGeleider"] = reeel(r.tGeleider);
    j["tMax"] = reeel(r.tMax);
    j["temperatuurOk"] = r.temperatuurOk;
    j["kortsluitDeltaT"] = reeel(r.kortsluitDeltaT);
    j["kortsluitEindtemp"] = reeel(r.kortsluitEindtemp);
    j["kortsluitOk"] = waarheid(r.kortsluitOk);
    j["maxLengteM"] = reeel(r.maxLengteM);
    j["ikEindA"] = reeel(r.ikEindA);
    j["maxLengteOk"] = waarheid(r.maxLengteOk);
    j["zbOhm"] = reeel(r.zbOhm);
    j["zNetOhm"] = reeel(r.zNetOhm);
    j["ik3fBronA"] = reeel(r.ik3fBronA);
    j["ik1fBronA"] = reeel(r.ik1fBronA);
    j["zKabelLusOhm"] = reeel(r.zKabelLusOhm);
    j["ik1fEindA"] = reeel(r.ik1fEindA);
    j["voldoet"] = r.voldoet;
    j["fouten"] = teksten(r.fouten);
    j["waarschuwingen"] = teksten(r.waarschuwingen);
    return j;
}

} // namespace veltrano::cli
