// How much of its limit each check of a result uses, from the figures of the result.

#include "berekening/benutting.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace veltrano;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// 10 mm² Cu PVC (short-circuit limit 160 °C) carrying 32 A of its 40 A, 1.5 % of 3 % drop, 50 °C at
// an ambient of 30 °C and a maximum of 70 °C, a fault checked (A_min 5 mm², end temperature 79 °C) and
// 25 m of the 100 m the protective device covers.
Resultaten figuren() {
    Resultaten r;
    KabelSpec k;
    k.naam = "10 mm² Cu PVC 5×";
    k.doorsnedemm2 = 10;
    r.kabel = k;
    r.iPerKabel = 32;
    r.iz = 40;
    r.deltaUPct = 1.5;
    r.spanningsvalOk = true;
    r.thetaEff = 30;
    r.tGeleider = 50;
    r.tMax = 70;
    r.temperatuurOk = true;
    r.aMinKortsluit = 5;
    r.kortsluitEindtemp = 79;
    r.kortsluitOk = true;
    r.maxLengteM = 100;
    r.maxLengteOk = true;
    return r;
}

const Invoer invoer = Invoer{}.copyWith({.lengteM = 25, .maxSpanningsvalPct = 3});

struct Geval {
    const char* naam;
    Resultaten resultaat;
    Invoer invoer;
    std::vector<Benutting> verwacht;
};

Resultaten met(Resultaten r, const std::function<void(Resultaten&)>& wijzig) {
    wijzig(r);
    return r;
}

} // namespace

TEST(Benutting, ElkeCheckTegenZijnGrens) {
    using enum Criterium;
    const Geval gevallen[] = {
        {"every check",
         figuren(),
         invoer,
         {{belastbaarheid, 0.8, true},
          {spanningsval, 0.5, true},
          {temperatuur, 0.5, true},
          {kortsluit, 0.5, true},
          {maxLengte, 0.25, true}}},
        {"no fault current, no protective device",
         met(figuren(),
             [](Resultaten& r) {
                 r.kortsluitOk.reset();
                 r.maxLengteM.reset();
                 r.maxLengteOk.reset();
             }),
         invoer,
         {{belastbaarheid, 0.8, true}, {spanningsval, 0.5, true}, {temperatuur, 0.5, true}}},
        // The neutral current is the design basis: 48 A on 40 A.
        {"neutral current governs",
         met(figuren(),
             [](Resultaten& r) {
                 r.nulpuntsstroomMaatgevend = true;
                 r.iNulpunt = 48;
                 r.kortsluitOk.reset();
                 r.maxLengteOk.reset();
             }),
         invoer,
         {{belastbaarheid, 1.2, false}, {spanningsval, 0.5, true}, {temperatuur, 0.5, true}}},
        // Failed checks go over 1, each with its own verdict.
        {"everything over its limit",
         met(figuren(),
             [](Resultaten& r) {
                 r.iz = 16;
                 r.deltaUPct = 4.5;
                 r.spanningsvalOk = false;
                 r.tGeleider = 90;
                 r.temperatuurOk = false;
                 r.kortsluitEindtemp = 205;
                 r.kortsluitOk = false;
                 r.maxLengteM = 20;
                 r.maxLengteOk = false;
             }),
         invoer,
         {{belastbaarheid, 2, false},
          {spanningsval, 1.5, false},
          {temperatuur, 1.5, false},
          {kortsluit, 1.5, false},
          {maxLengte, 1.25, false}}},
        // A forced cross-section under the short-circuit minimum fails that check, whatever the end
        // temperature.
        {"under the short-circuit minimum",
         met(figuren(),
             [](Resultaten& r) {
                 r.aMinKortsluit = 12.5;
                 r.maxLengteOk.reset();
             }),
         invoer,
         {{belastbaarheid, 0.8, true},
          {spanningsval, 0.5, true},
          {temperatuur, 0.5, true},
          {kortsluit, 1.25, false}}},
        // Without a typed fault current (the source's fault current checked) only the temperature counts.
        {"fault from the source only",
         met(figuren(),
             [](Resultaten& r) {
                 r.aMinKortsluit = 0;
                 r.kortsluitEindtemp = 115;
                 r.maxLengteOk.reset();
             }),
         invoer,
         {{belastbaarheid, 0.8, true},
          {spanningsval, 0.5, true},
          {temperatuur, 0.5, true},
          {kortsluit, 0.5, true}}},
        // No length covered at all: the source alone is too weak for the device.
        {"zero limits",
         met(figuren(),
             [](Resultaten& r) {
                 r.deltaUPct = 0;
                 r.kortsluitOk.reset();
                 r.maxLengteM = 0;
                 r.maxLengteOk = false;
             }),
         invoer.copyWith({.maxSpanningsvalPct = 0}),
         {{belastbaarheid, 0.8, true},
          {spanningsval, 0, true},
          {temperatuur, 0.5, true},
          {maxLengte, inf, false}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::vector<Benutting> gekregen = benutting(g.invoer, g.resultaat);
        ASSERT_EQ(gekregen.size(), g.verwacht.size());
        for (std::size_t i = 0; i < gekregen.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gekregen[i].toets, g.verwacht[i].toets);
            EXPECT_DOUBLE_EQ(gekregen[i].fractie, g.verwacht[i].fractie);
            EXPECT_EQ(gekregen[i].ok, g.verwacht[i].ok);
        }
    }
}

TEST(Benutting, ZonderKabelGeenBalken) {
    Resultaten r = figuren();
    r.kabel.reset();
    EXPECT_TRUE(benutting(invoer, r).empty());
}
