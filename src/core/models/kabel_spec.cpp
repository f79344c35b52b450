/*
 * Writes a catalogue cable to JSON and reads it back, and builds the key by which catalogue cables
 * are matched. Every field is written. On reading all are required except the three-phase
 * ampacities izC3 and izE3, which default to 0, the value a multi-core cable has.
 */
#include "models/kabel_spec.h"

namespace veltrano {

Json KabelSpec::toJson() const {
    using json::reeel;
    Json j = Json::object();
    j["naam"] = naam;
    j["doorsnedemm2"] = reeel(doorsnedemm2);
    j["aantalAders"] = aantalAders;
    j["geleider"] = identifier(geleider);
    j["isolatie"] = identifier(isolatie);
    j["buitendiameter"] = reeel(buitendiameter);
    j["rAcPerKm20C"] = reeel(rAcPerKm20C);
    j["xAcPerKm"] = reeel(xAcPerKm);
    j["izC"] = reeel(izC);
    j["izE"] = reeel(izE);
    j["izC3"] = reeel(izC3);
    j["izE3"] = reeel(izE3);
    return j;
}

KabelSpec KabelSpec::fromJson(const Json& j) {
    using namespace json;
    object(j, "a cable");
    KabelSpec k;
    k.naam = tekst(j, "naam");
    k.doorsnedemm2 = getal(j, "doorsnedemm2");
    k.aantalAders = geheel(j, "aantalAders");
    k.geleider = enumWaarde<Geleidermateriaal>(j, "geleider");
    k.isolatie = enumWaarde<Isolatiemateriaal>(j, "isolatie");
    k.buitendiameter = getal(j, "buitendiameter");
    k.rAcPerKm20C = getal(j, "rAcPerKm20C");
    k.xAcPerKm = getal(j, "xAcPerKm");
    k.izC = getal(j, "izC");
    k.izE = getal(j, "izE");
    k.izC3 = optioneelGetal(j, "izC3").value_or(0);
    k.izE3 = optioneelGetal(j, "izE3").value_or(0);
    return k;
}

CatalogusSleutel catalogusSleutel(const KabelSpec& kabel) {
    return {kabel.geleider, kabel.isolatie, kabel.doorsnedemm2, kabel.aantalAders};
}

} // namespace veltrano
