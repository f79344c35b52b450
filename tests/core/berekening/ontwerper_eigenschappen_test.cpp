/*
 * Runs the whole designer on 20000 random inputs and asserts, for each result, the rules that must
 * hold whatever the input. The catalogue is the standard one with deliberately odd custom cables
 * added in the fixture's SetUp. A seeded Generator builds each Invoer: it decides per input
 * whether the input is "wild", and its number helpers read that flag to mix boundary values and
 * nonsense into realistic ranges. Counters record how often each outcome occurred, and minimum
 * counts at the end fail the test if the generator stops reaching them.
 */
#include "berekening/benutting.h"
#include "berekening/ontwerper.h"
#include "data/catalogus.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace veltrano;

namespace {

// Infinity and NaN are among the nonsense values a wild input may receive.
constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::nan("");

// Odd custom cables that join the catalogue for the duration of the test, as a user could add them.
class MetVreemdeKabels : public ::testing::Test {
protected:
    // The cables carry zero, negative and huge figures, negative reactance and a negative izE3, a
    // zero or negative section, and a zero core count.
    void SetUp() override {
        auto maak = [](Geleidermateriaal g, Isolatiemateriaal i, double s, int n, double d, double r,
                       double iz) {
            KabelSpec k;
            k.naam = "vreemd";
            k.geleider = g;
            k.isolatie = i;
            k.doorsnedemm2 = s;
            k.aantalAders = n;
            k.buitendiameter = d;
            k.rAcPerKm20C = r;
            k.xAcPerKm = -r;
            k.izC = iz;
            k.izE = iz;
            k.izC3 = iz;
            k.izE3 = -iz;
            return k;
        };
        vreemd_ = {
            maak(Geleidermateriaal::koper, Isolatiemateriaal::epr, 4, 5, 0, 0, 40),
            maak(Geleidermateriaal::koper, Isolatiemateriaal::epr, 6, 5, -12, -3, -50),
            maak(Geleidermateriaal::koper, Isolatiemateriaal::epr, 10, 5, 1e308, 1e308, 1e308),
            maak(Geleidermateriaal::koper, Isolatiemateriaal::epr, 16, 1, 0.001, 0, 0),
            maak(Geleidermateriaal::aluminium, Isolatiemateriaal::epr, 0, 3, 20, 1, 100),
            maak(Geleidermateriaal::aluminium, Isolatiemateriaal::epr, -16, 3, 20, 1, 100),
            maak(Geleidermateriaal::koper, Isolatiemateriaal::xlpe, 295, 4, 70, 0.06, 700),
            maak(Geleidermateriaal::aluminium, Isolatiemateriaal::pvc, 16, 0, 15, 1.9, 60),
        };
        // Each odd cable is stored under the key catalogusSleutel gives it, in the same catalogue
        // the designer will read.
        for (const KabelSpec& k : vreemd_)
            catalogus_.zet(catalogusSleutel(k), k);
    }
    std::vector<KabelSpec> vreemd_;
    // This member is initialised when the fixture is constructed, before SetUp runs, so the odd
    // cables are added on top of the standard catalogue.
    KabelCatalogus catalogus_ = standaardCatalogus();
};

class Generator {
public:
    // A fixed seed gives the same sequence of inputs on every run, so a failing input can be
    // reproduced.
    explicit Generator(unsigned zaad) : rng_(zaad) {}

    template <class T> const T& kies(const std::vector<T>& opties) {
        return opties[std::uniform_int_distribution<std::size_t>(0, opties.size() - 1)(rng_)];
    }
    // Picks uniformly among all values alleWaarden gives for the enum.
    template <class E> E enumWaarde() {
        const auto alle = alleWaarden<E>();
        return alle[std::uniform_int_distribution<std::size_t>(0, alle.size() - 1)(rng_)];
    }
    bool munt(double kans = 0.5) { return std::bernoulli_distribution(kans)(rng_); }
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

    // Realistic values with the boundaries of the rules mixed in; in a wild input also outright nonsense.
    double getal(std::vector<double> grenzen, double lo, double hi) {
        // A tame input takes a boundary value 10% of the time and a uniform value otherwise. A
        // wild one takes a boundary 35% of the time, then nonsense in 0.65 × 0.1 = 6.5%, and a
        // uniform value in the remaining 58.5%.
        if (munt(wild_ ? 0.35 : 0.1)) return kies(grenzen);
        if (wild_ && munt(0.1)) return kies(std::vector<double>{0, -1, -1e9, 1e-300, 1e300, inf, -inf, nan});
        return uniform(lo, hi);
    }
    int geheel(std::vector<int> grenzen, int lo, int hi) {
        // The uniform integer range is inclusive at both ends, unlike the real-valued one.
        if (munt(wild_ ? 0.4 : 0.05)) return kies(grenzen);
        return std::uniform_int_distribution<int>(lo, hi)(rng_);
    }

    Invoer invoer() {
        // This is set before any field is drawn, so about 40% of inputs are wild in every field at
        // once.
        wild_ = munt(0.4);
        // Fields left out of w keep the default Invoer value. The optional ones (power, bundle,
        // protection, forced size, profile, upstream impedance) are only sometimes set.
        Invoer i;
        InvoerWijziging w;
        w.systeem = enumWaarde<Systeemtype>();
        w.spanningV = getal({0, 230, 400, 24}, 1, 1000);
        w.stroomA = getal({0, 32, 0.001, 4000}, 0, 500);
        if (munt(0.3)) w.vermogenW = getal({0, 22000, -1}, 0, 300000);
        w.cosPhi = getal({0, 1, 1.2, 0.95}, 0.5, 1);
        w.lengteM = getal({0, 25, 0.1, 5000}, 0, 500);
        w.legging = enumWaarde<Leggingswijze>();
        w.geleider = enumWaarde<Geleidermateriaal>();
        w.isolatie = enumWaarde<Isolatiemateriaal>();
        w.omgevingstempC = getal({30, 70, 90, -40, 69.999}, -20, 80);
        w.grondtempC = getal({20, 70, 90, 0}, -5, 60);
        w.lambdaGrond = getal({0.5, 0.7, 1.0, 1.5, 2.0, 2.5, 3.0, 0.3}, 0.1, 4);
        if (munt(0.4)) {
            w.bundel = BundelConfig{geheel({0, 1, 2, 9, 10, 12, 20, 21, -3, 1000000}, -2, 30),
                                    geheel({0, 1, 2, 10, 11, 50, -1, 1000000}, -2, 30), uniform(0, 100)};
        }
        w.maxSpanningsvalPct = getal({0, 3, 5, 100}, 0, 10);
        // Half of all inputs have no fault current at all.
        w.kortsluitstroomA = munt() ? 0.0 : getal({0, 6000, 50000, 1e6}, 0, 10000);
        w.kortsluitduurMs = getal({0, 100, 500, 5000}, 0, 1000);
        if (munt(0.6)) w.beveiligingType = enumWaarde<BeveiligingType>();
        if (munt(0.6)) w.beveiligingWaarde = getal({0, 10, 12, 80, 100, 6}, 0, 400);
        w.zonlichtToeslagK = getal({0, 15, 40}, 0, 30);
        w.derdeHarmonischePct = getal({0, 15, 33, 45, 15.0001, 33.0001, 45.0001, 100}, 0, 80);
        if (munt(0.3)) {
            w.forceerDoorsnedemm2 = kies(std::vector<double>{1.5, 2.0, 4, 16, 295, 400, 0, -16, 1e9, nan});
        }
        w.nParallel = geheel({0, 1, 2, 3, -5, 1000000, std::numeric_limits<int>::max()}, -2, 6);
        w.aantalAders = geheel({0, 1, 3, 4, 5, 6, -1}, 1, 5);
        w.geleidersPerKring = geheel({2, 3, 4, 5, 0}, 0, 6);
        w.diepteM = getal({0, 0.7, 0.01, 10}, 0, 3);
        if (munt(0.4)) {
            // Profiles mostly have 24 values. The rest have 0, 1, 23, 25 or 48, and 5% of the
            // values fall outside 0..1 or are NaN.
            std::size_t lengte = munt(0.8) ? 24 : kies(std::vector<std::size_t>{0, 1, 23, 25, 48});
            std::vector<double> p(lengte);
            for (double& v : p)
                v = munt(0.05) ? kies(std::vector<double>{0, -1, 2, 1e6, nan}) : uniform(0, 1);
            w.cyclischProfiel = p;
        }
        w.cyclischNKringen = geheel({0, 1, 2, 3, 10, -1, 200000}, 1, 8);
        w.cyclischAanliggend = munt();
        w.cyclischHartOpHartMm = getal({0, 70, 1e6}, 0, 500);
        w.bronimpedantieActief = munt();
        BronConfig bron;
        bron.transformatorHandmatig = munt();
        bron.transformatorKva = getal({250, 0, 2000, 50}, 10, 3000);
        bron.transformatorUccPct = getal({4, 6, 0}, 1, 10);
        bron.aardingsstelsel = enumWaarde<Aardingsstelsel>();
        bron.skNetOneindig = munt();
        bron.skNetMva = getal({100, 0, 500}, 1, 1000);
        w.bron = bron;
        if (munt(0.3)) w.zUpstreamHandmatigMohm = getal({0, 50, 1e6}, 0, 500);
        // All changes are applied in a single copyWith on a default Invoer.
        return i.copyWith(w);
    }

private:
    std::mt19937 rng_;
    bool wild_ = false;
};

bool begintMet(const std::string& tekst, const char* begin) {
    // rfind starting at position 0 can only match at the very start, so this is a prefix test.
    return tekst.rfind(begin, 0) == 0;
}

bool heeftMelding(const std::vector<std::string>& lijst, const char* begin) {
    for (const auto& m : lijst) {
        if (begintMet(m, begin)) return true;
    }
    return false;
}

} // namespace

TEST_F(MetVreemdeKabels, OntwerperHoudtZichAanDeInvariantenVoorWillekeurigeInvoer) {
    Generator gen(20261215);
    // How often each outcome was reached: a generator that never reaches one tests little.
    int metKabel = 0, zonderKabel = 0, spanningsvalFout = 0, kortsluitFout = 0, lengteFout = 0,
        tempWaarschuwing = 0;
    for (int run = 0; run < 20000; ++run) {
        const Invoer invoer = gen.invoer();
        // Each run builds a fresh designer on the same fixture catalogue.
        const Resultaten r = KabelOntwerper(invoer, catalogus_).bereken();
        // A failing assertion prints the input as JSON, so it can be replayed.
        SCOPED_TRACE(invoer.toJson().dump());

        // The verdict holds exactly when there are no errors, and every error says something.
        ASSERT_EQ(r.voldoet, r.fouten.empty());
        for (const auto& m : r.fouten)
            ASSERT_FALSE(m.empty());
        ASSERT_GE(r.nParallel, 1);

        // With no cable, nothing that depends on one may be filled in, and the run stops here.
        if (!r.kabel) {
            ++zonderKabel;
            ASSERT_FALSE(r.voldoet);
            ASSERT_FALSE(r.kortsluitOk || r.maxLengteOk || r.zbOhm);
            ASSERT_FALSE(r.maatgevend);
            ASSERT_TRUE(benutting(invoer, r).empty());
            continue;
        }
        ++metKabel;
        // The cable is the catalogue entry for the input's materials and cores: forced, or a standard size.
        const KabelSpec& k = *r.kabel;
        ASSERT_EQ(k.geleider, invoer.geleider);
        ASSERT_EQ(k.isolatie, invoer.isolatie);
        ASSERT_EQ(k.aantalAders, invoer.aantalAders);
        // A forced size must come back exactly, even an odd one. A walked size must be a standard
        // size no smaller than the short-circuit minimum.
        if (invoer.forceerDoorsnedemm2) {
            ASSERT_EQ(k.doorsnedemm2, *invoer.forceerDoorsnedemm2);
        } else {
            const auto maten = standaardDoorsnedes(invoer.geleider);
            ASSERT_NE(std::find(maten.begin(), maten.end(), k.doorsnedemm2), maten.end());
            ASSERT_GE(k.doorsnedemm2, r.aMinKortsluit);
            ASSERT_FALSE(r.margePct <
                         0); // a chosen cable carries its design current (NaN for infinite input)
            // The walk passes a size over for the short-circuit minimum only, and says so.
            ASSERT_TRUE(r.maatgevend == Criterium::belastbaarheid || r.maatgevend == Criterium::kortsluit);
            if (r.maatgevend == Criterium::kortsluit) {
                ASSERT_TRUE(
                    std::any_of(r.waarschuwingen.begin(), r.waarschuwingen.end(), [](const std::string& w) {
                        return w.find(" mm² voldoet aan stroomeis maar niet aan kortsluit-eis") !=
                               std::string::npos;
                    }));
            }
        }
        ASSERT_TRUE(r.maatgevend);
        // Any cable has some governing criterion. A forced size that fails the verdict or the
        // temperature check must report itself as the cause.
        if (invoer.forceerDoorsnedemm2 && !(r.voldoet && r.temperatuurOk)) {
            ASSERT_EQ(r.maatgevend, Criterium::geforceerd);
        }
        // A bar over its limit is a failed check, a bar within it a passed one.
        for (const Benutting& b : benutting(invoer, r)) {
            SCOPED_TRACE(static_cast<int>(b.toets));
            // A NaN fraction is skipped, because it compares false both ways.
            if (std::isnan(b.fractie)) continue;
            if (b.ok) {
                ASSERT_LE(b.fractie, 1);
            } else {
                ASSERT_GE(b.fractie, 1);
            }
        }
        // Every failed check leaves its message.
        if (!r.spanningsvalOk) {
            ++spanningsvalFout;
            ASSERT_TRUE(heeftMelding(r.fouten, "Spanningsval "));
        }
        // kortsluitOk is optional: it is only checked when it is present and false.
        if (r.kortsluitOk && !*r.kortsluitOk) {
            ++kortsluitFout;
            ASSERT_TRUE(heeftMelding(r.fouten, "Kortsluittoets: eindtemp "));
        }
        if (r.maxLengteOk && !*r.maxLengteOk) {
            ++lengteFout;
            ASSERT_TRUE(heeftMelding(r.fouten, "Leidinglengte "));
        }
        if (!r.temperatuurOk) {
            ++tempWaarschuwing;
            ASSERT_TRUE(heeftMelding(r.waarschuwingen, "Geleidertemp. "));
        }
        if (!invoer.bronimpedantieActief) {
            ASSERT_FALSE(r.zbOhm);
        }
        // Maximum length, its verdict and the end fault current are filled in together or not at
        // all.
        ASSERT_EQ(r.maxLengteOk.has_value(), r.maxLengteM.has_value());
        ASSERT_EQ(r.maxLengteOk.has_value(), r.ikEindA.has_value());
    }
    // Each outcome must occur often enough in the 20000 runs to count as tested.
    EXPECT_GT(metKabel, 2000);
    EXPECT_GT(zonderKabel, 2000);
    EXPECT_GT(spanningsvalFout, 100);
    EXPECT_GT(kortsluitFout, 100);
    EXPECT_GT(lengteFout, 100);
    EXPECT_GT(tempWaarschuwing, 100);
}
