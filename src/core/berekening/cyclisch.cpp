/*
 * Computes the cyclic rating factor M for buried cables, and holds the preset daily load profiles.
 * bereken first checks its inputs, then squares the hourly profile and takes its mean. For a group
 * of circuits it derives the image factor and a fictitious diameter, looks up the soil
 * diffusivity, and builds the external thermal resistance T4. It then evaluates the soil's
 * transient response at one to six hours through gamma and negEi, and weights it with the squared
 * load of the six hours ending at the peak. The result is 1/√ of that sum, used only when it is at
 * least 1.
 */
#include "berekening/cyclisch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace veltrano {

namespace {

// clang-format off
constexpr std::array<std::pair<double, double>, 11> diffusiviteitTabel{{
    {0.5, 8e-7}, {0.6, 7e-7}, {0.7, 6e-7}, {0.8, 6e-7}, {0.9, 5e-7}, {1.0, 5e-7},
    {1.2, 4e-7}, {1.5, 4e-7}, {2.0, 3e-7}, {2.5, 2e-7}, {3.0, 2e-7},
}};
// clang-format on

// Above this many circuits the image-factor product is continued by its asymptotic tail, so that an
// absurd circuit count cannot stall the calculation; the terms there differ from 1 by less than 1e-10
// for any realistic geometry.
constexpr int maxExacteTermen = 100000;

// The product over the other circuits k = 1 … N−1 of √((k·s)² + (2L)²)/(k·s): the distance to each
// circuit's image over the distance to the circuit. For example N = 2, s = 0.2 m and L = 0.8 m
// give √2.6/0.2 ≈ 8.06; a single circuit gives 1.
double beeldFactor(int nKringen, double s, double diepteM) {
    double f = 1;
    const int laatste = std::min(nKringen - 1, maxExacteTermen);
    for (int k = 1; k <= laatste; ++k) {
        const double ks = k * s;
        f *= std::sqrt(ks * ks + 4 * diepteM * diepteM) / ks;
    }
    // Reached only when N − 1 exceeds maxExacteTermen; the tail is summed as logarithms and
    // applied once through exp.
    if (nKringen - 1 > laatste) {
        // Σ ½·ln(1 + c²/k²) for k > K is close to ½·c²·(1/(K+½) − 1/(N−½)), c = 2L/s.
        const double c = 2 * diepteM / s;
        const double staart = 0.5 * c * c * (1 / (laatste + 0.5) - 1 / (nKringen - 0.5));
        f *= std::exp(staart);
    }
    return f;
}

} // namespace

// A function-local static, built on the first call and shared by every caller; it holds hours 0 to
// 23.
const std::vector<double>& CyclischeFactor::dagNachtProfiel() {
    static const std::vector<double> profiel{0.0, 0.0, 0.0, 0.0, 0.0, 0.1, 0.25, 0.6,  0.9,  1.0, 1.0, 1.0,
                                             1.0, 1.0, 1.0, 1.0, 0.9, 0.4, 0.2,  0.15, 0.05, 0.0, 0.0, 0.0};
    return profiel;
}

const std::vector<double>& CyclischeFactor::constantProfiel() {
    static const std::vector<double> profiel(24, 1.0);
    return profiel;
}

// Points into the shared statics; for eigen it gives nullptr, so the caller keeps its own hours.
const std::vector<double>* CyclischeFactor::profielVan(Voorkeuze voorkeuze) {
    switch (voorkeuze) {
    case Voorkeuze::constant: return &constantProfiel();
    case Voorkeuze::dagNacht: return &dagNachtProfiel();
    case Voorkeuze::eigen: break;
    }
    return nullptr;
}

// A series for 0 < x ≤ 1 and a rational approximation above it.
double CyclischeFactor::detail::negEi(double x) {
    if (x <= 0) return 0;
    if (x <= 1) {
        return -std::log(x) - 0.5772 + x - 0.2499 * x * x + 0.0552 * x * x * x - 0.0098 * x * x * x * x +
               0.0011 * x * x * x * x * x;
    }
    // For large x, exp overflows to infinity and the quotient becomes 0; the check also turns a
    // NaN denominator into 0.
    const double noemer = x * std::exp(x) * (x * x + 3.3307 * x + 1.6815);
    if (!(noemer > 0)) return 0;
    return (x * x + 2.3347 * x + 0.2506) / noemer;
}

// Linear interpolation in diffusiviteitTabel, held at 8e-7 up to ξ = 0.5 and at 2e-7 from ξ = 3.0.
// For example ξ = 1.1 lies between 5e-7 and 4e-7 and gives 4.5e-7.
double CyclischeFactor::detail::diffusiviteit(double xi) {
    if (xi <= 0.5) return 8e-7;
    if (xi >= 3.0) return 2e-7;
    for (std::size_t i = 0; i + 1 < diffusiviteitTabel.size(); ++i) {
        const auto [x0, d0] = diffusiviteitTabel[i];
        const auto [x1, d1] = diffusiviteitTabel[i + 1];
        if (x0 <= xi && xi <= x1) return d0 + (xi - x0) / (x1 - x0) * (d1 - d0);
    }
    // Reached only for a NaN ξ, where every comparison fails.
    return 5e-7;
}

// E1 of the own cable plus N − 1 times the mutual term at the fictitious distance df, divided by
// the steady logarithm: 2·ln(4L·f/De), or 2·ln(4L/De) for one circuit. A denominator that is not
// positive gives 0.
double CyclischeFactor::detail::gamma(int nKringen, double t, double de, double df, double delta,
                                      double diepteM, double f, double s) {
    const double eEigen = negEi(de * de / (16 * t * delta));
    if (nKringen > 1 && s > 0) {
        const double eWederzijds = negEi(df * df / (16 * t * delta));
        const double noemer = 2 * std::log(4 * diepteM * f / de);
        if (noemer > 0) return (eEigen + (nKringen - 1) * eWederzijds) / noemer;
    } else {
        const double noemer = 2 * std::log(4 * diepteM / de);
        if (noemer > 0) return eEigen / noemer;
    }
    return 0;
}

double CyclischeFactor::bereken(const Parameters& p) {
    using namespace detail;
    const int n = p.nKringen;
    const std::span<const double> profiel = p.profiel;
    const double diepteM = p.diepteM;
    const double w = p.verliesWPerM;
    const double de = p.buitendiameterM;
    const double s = p.hartOpHartM;
    const double xi = p.xi;
    if (profiel.size() != 24 || n <= 0 || !(de > 0) || !(diepteM > 0) || !(xi > 0)) return 1;

    // Loss goes with the square of the current, so the hours are weighted as (I/Imax)²; mu is
    // their daily mean.
    std::array<double, 24> y{};
    double som = 0;
    for (std::size_t h = 0; h < 24; ++h) {
        y[h] = profiel[h] * profiel[h];
        som += y[h];
    }
    const double mu = som / 24;

    const bool wederzijds = n > 1 && s > 0;
    const double f = wederzijds ? beeldFactor(n, s, diepteM) : 1.0;
    const bool beeld = wederzijds && f > 1;
    // A fictitious distance chosen so that (4L/df)^(N−1) equals f, letting one mutual term stand
    // for all the other circuits.
    const double df = beeld ? 4 * diepteM / std::pow(f, 1.0 / (n - 1)) : de;
    const double delta = diffusiviteit(xi);

    // External thermal resistance of the own cable, plus the mutual heating of the other circuits.
    const double u = 2 * diepteM / de;
    double t4 = 0;
    // Touching and spaced circuits use different formulas. With u ≤ 1, that is L ≤ De/2, T4 stays
    // 0, and the factor returned is 1.
    if (p.aanliggend) {
        const double arg = u > 1 ? u + std::sqrt(u * u - 1) - 0.63 : 0;
        if (u > 1 && arg > 0) t4 = (1.5 * xi / std::numbers::pi) * std::log(arg);
    } else if (u > 1) {
        t4 = (xi / (2 * std::numbers::pi)) * std::log(u + std::sqrt(u * u - 1));
    }
    // Adds the mutual heating of the other circuits, ξ·ln(f)/2π.
    if (beeld) t4 += xi * std::log(f) / (2 * std::numbers::pi);

    const double deltaTheta = p.tMaxC - p.grondtempC;
    if (!(deltaTheta > 0) || !(w > 0) || !(t4 > 0)) return 1;

    // k is the part of the allowed rise Δθ that the soil takes at full loss. thetaR[0] stays 0,
    // the response at time zero.
    const double k = w * t4 / deltaTheta;
    std::array<double, 7> thetaR{};
    for (int i = 1; i <= 6; ++i) {
        thetaR[static_cast<std::size_t>(i)] = 1 - k + k * gamma(n, i * 3600.0, de, df, delta, diepteM, f, s);
    }

    // Largest profile value; with equal maxima the latest hour is the peak.
    double yMax = profiel[0];
    for (double v : profiel)
        yMax = std::max(yMax, v);
    if (!(yMax > 0)) return 1;
    // Scanning back from hour 23 finds the latest of equal maxima. The day–night profile is 1.0
    // from hour 9 to 15, so its peak is 15.
    int piek = 0;
    for (int h = 23; h >= 0; --h) {
        if (profiel[static_cast<std::size_t>(h)] >= yMax) {
            piek = h;
            break;
        }
    }

    double somS = 0;
    for (int i = 0; i <= 5; ++i) {
        // Hours before the peak wrap past midnight: with the peak at hour 2, i = 5 takes hour 21.
        const double yi = y[static_cast<std::size_t>(((piek - i) % 24 + 24) % 24)];
        somS += yi * (thetaR[static_cast<std::size_t>(i + 1)] - thetaR[static_cast<std::size_t>(i)]);
    }
    // Hours further back count at the daily mean. For a constant profile the sum telescopes to 1 −
    // thetaR[0] = 1, which gives M = 1.
    somS += mu * (1 - thetaR[6]);

    // A sum above 1 would give M below 1; that case, and any non-finite sum, yields 1.
    if (somS > 0 && std::isfinite(somS)) {
        const double m = 1 / std::sqrt(somS);
        if (std::isfinite(m) && m >= 1) return m;
    }
    return 1;
}

} // namespace veltrano
