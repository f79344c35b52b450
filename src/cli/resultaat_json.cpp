/*
 * Turns a calculation result into JSON in two ways that share one field list. velden walks every
 * field of Resultaten in a fixed order and hands each to a visitor. NaarJson puts each field into
 * a Json object, and NaarTekst writes it straight to a JsonSchrijver. The visitor's overload is
 * chosen by the field's C++ type, so a field added to velden reaches both outputs at once. A field
 * of a type without an overload does not compile.
 */
#include "resultaat_json.h"

#include <cmath>

namespace veltrano::cli {

namespace {

// Every field of a result, in order, handed to `v` as (key, value).
template <class V> void velden(const Resultaten& r, V& v) {
    // NaarTekst writes the keys in exactly this order, so moving a line here moves the key in the
    // text output.
    v("kabel", r.kabel);
    v("aMinKortsluit", r.aMinKortsluit);
    v("stroomTotaal", r.stroomTotaal);
    v("thetaEff", r.thetaEff);
    v("fTemperatuur", r.fTemperatuur);
    v("fLegging", r.fLegging);
    v("fBundel", r.fBundel);
    v("fGrond", r.fGrond);
    v("mCyclisch", r.mCyclisch);
    v("fHarm", r.fHarm);
    v("nulpuntsstroomMaatgevend", r.nulpuntsstroomMaatgevend);
    v("iNulpunt", r.iNulpunt);
    v("fTotaal", r.fTotaal);
    v("nParallel", r.nParallel);
    v("iPerKabel", r.iPerKabel);
    v("iz0", r.iz0);
    v("iz", r.iz);
    v("margePct", r.margePct);
    v("maatgevendePositie", r.maatgevendePositie);
    v("fH", r.fH);
    v("fV", r.fV);
    v("fBundelHoek", r.fBundelHoek);
    v("izHoek", r.izHoek);
    v("margeHoekPct", r.margeHoekPct);
    v("tGeleiderCentrum", r.tGeleiderCentrum);
    v("tGeleiderHoek", r.tGeleiderHoek);
    v("deltaUV", r.deltaUV);
    v("deltaUPct", r.deltaUPct);
    v("spanningsvalOk", r.spanningsvalOk);
    v("verliesWPerM", r.verliesWPerM);
    v("deltaT", r.deltaT);
    v("tGeleider", r.tGeleider);
    v("tMax", r.tMax);
    v("temperatuurOk", r.temperatuurOk);
    v("kortsluitDeltaT", r.kortsluitDeltaT);
    v("kortsluitEindtemp", r.kortsluitEindtemp);
    v("kortsluitOk", r.kortsluitOk);
    v("maxLengteM", r.maxLengteM);
    v("ikEindA", r.ikEindA);
    v("maxLengteOk", r.maxLengteOk);
    v("zbOhm", r.zbOhm);
    v("zNetOhm", r.zNetOhm);
    v("ik3fBronA", r.ik3fBronA);
    v("ik1fBronA", r.ik1fBronA);
    v("zKabelLusOhm", r.zKabelLusOhm);
    v("ik1fEindA", r.ik1fEindA);
    v("voldoet", r.voldoet);
    v("fouten", r.fouten);
    v("waarschuwingen", r.waarschuwingen);
}

// Writes each field into `j` under its key; a second call with the same key would replace the
// earlier value.
struct NaarJson {
    Json& j;

    void operator()(VasteSleutel k, const std::optional<KabelSpec>& w) {
        // An absent cable becomes JSON null; a present one is inserted as the object that
        // KabelSpec::toJson builds.
        j[std::string(k.tekst())] = w ? w->toJson() : Json(nullptr);
    }
    void operator()(VasteSleutel k, double w) {
        // NaN and the infinities are not valid JSON numbers, so a non-finite real is stored as
        // null.
        j[std::string(k.tekst())] = std::isfinite(w) ? Json(w) : Json(nullptr);
    }
    void operator()(VasteSleutel k, const std::optional<double>& w) {
        // An absent optional and a present but non-finite value both give null.
        j[std::string(k.tekst())] = w && std::isfinite(*w) ? Json(*w) : Json(nullptr);
    }
    void operator()(VasteSleutel k, bool w) { j[std::string(k.tekst())] = w; }
    void operator()(VasteSleutel k, const std::optional<bool>& w) {
        j[std::string(k.tekst())] = w ? Json(*w) : Json(nullptr);
    }
    void operator()(VasteSleutel k, int w) { j[std::string(k.tekst())] = w; }
    void operator()(VasteSleutel k, const std::optional<std::pair<int, int>>& w) {
        // The position pair becomes a two-element array in [first, second] order, e.g. column 2
        // and layer 3 give [2, 3].
        j[std::string(k.tekst())] = w ? Json::array({w->first, w->second}) : Json(nullptr);
    }
    void operator()(VasteSleutel k, const std::vector<std::string>& w) {
        Json a = Json::array();
        for (const auto& t : w)
            a.push_back(t);
        j[std::string(k.tekst())] = std::move(a);
    }
};

// Writes the same fields as text in the order velden calls it. Each overload writes the key first
// and then exactly one value, which keeps keys and values paired in the writer's object.
struct NaarTekst {
    JsonSchrijver& s;

    void operator()(VasteSleutel k, const std::optional<KabelSpec>& w) {
        s.vasteSleutel(k);
        if (w) {
            // The cable's object is built as a Json value first and then handed to the writer
            // whole.
            s.waarde(w->toJson());
        } else {
            s.null();
        }
    }
    void operator()(VasteSleutel k, double w) {
        s.vasteSleutel(k);
        s.reeel(w);
    }
    void operator()(VasteSleutel k, const std::optional<double>& w) {
        s.vasteSleutel(k);
        if (w) {
            s.reeel(*w);
        } else {
            s.null();
        }
    }
    void operator()(VasteSleutel k, bool w) {
        s.vasteSleutel(k);
        s.waarheid(w);
    }
    void operator()(VasteSleutel k, const std::optional<bool>& w) {
        s.vasteSleutel(k);
        if (w) {
            s.waarheid(*w);
        } else {
            s.null();
        }
    }
    void operator()(VasteSleutel k, int w) {
        s.vasteSleutel(k);
        s.geheel(w);
    }
    void operator()(VasteSleutel k, const std::optional<std::pair<int, int>>& w) {
        s.vasteSleutel(k);
        if (w) {
            // The pair is written as an array of two integers, matching what NaarJson builds.
            s.beginArray();
            s.geheel(w->first);
            s.geheel(w->second);
            s.eindArray();
        } else {
            s.null();
        }
    }
    void operator()(VasteSleutel k, const std::vector<std::string>& w) {
        s.vasteSleutel(k);
        s.beginArray();
        for (const auto& t : w)
            s.tekst(t);
        s.eindArray();
    }
};

} // namespace

// Starts from an empty object, so the result holds only the keys that velden visits.
Json resultaatNaarJson(const Resultaten& r) {
    Json j = Json::object();
    NaarJson v{j};
    velden(r, v);
    return j;
}

// Writes one complete object: beginObject, every field, the optional "naam", then eindObject. The
// caller places it, e.g. as one element of an array of circuits.
void schrijfResultaat(JsonSchrijver& schrijver, const Resultaten& r, const std::string* naam) {
    schrijver.beginObject();
    NaarTekst v{schrijver};
    velden(r, v);
    // A null `naam` leaves the key out altogether rather than writing null.
    if (naam) {
        schrijver.vasteSleutel("naam");
        schrijver.tekst(*naam);
    }
    schrijver.eindObject();
}

} // namespace veltrano::cli
