#pragma once

#include "models/enums.h"

#include <array>
#include <span>
#include <utility>

namespace veltrano {

// Conductor material constants.
struct GeleiderProp {
    double rho20;   // resistivity at 20 °C, Ω·mm²/m
    double alpha20; // temperature coefficient at 20 °C, 1/K

    // DC resistance of one conductor per metre (Ω/m) at cross-section S (mm²) and temperature θ (°C);
    // positive infinity when S is not positive.
    double rDc(double doorsnedeMm2, double temperatuurC) const;
};

// Insulation temperatures, all in °C.
struct IsolatieProp {
    double tMaxBedrijf;   // maximum continuous conductor temperature
    double tMaxKortsluit; // maximum short-circuit final temperature
    double tReferentie;   // reference ambient
};

const GeleiderProp& geleiderProps(Geleidermateriaal geleider);
const IsolatieProp& isolatieProps(Isolatiemateriaal isolatie);

// Adiabatic material constant k (A·√s/mm²) per conductor and insulation.
double kWaarden(Geleidermateriaal geleider, Isolatiemateriaal isolatie);

using TabelRij = std::pair<double, double>;

// IEC 60228 maximum DC resistance at 20 °C, Ω/km by cross-section (400 mm² is not listed).
// clang-format off
inline constexpr std::array<TabelRij, 16> iec60228Cu{{
    {1.5, 12.1}, {2.5, 7.41}, {4, 4.61}, {6, 3.08}, {10, 1.83}, {16, 1.15}, {25, 0.727}, {35, 0.524},
    {50, 0.387}, {70, 0.268}, {95, 0.193}, {120, 0.153}, {150, 0.124}, {185, 0.0991}, {240, 0.0754},
    {300, 0.0601},
}};
inline constexpr std::array<TabelRij, 11> iec60228Al{{
    {16, 1.91}, {25, 1.2}, {35, 0.868}, {50, 0.641}, {70, 0.443}, {95, 0.32}, {120, 0.253}, {150, 0.206},
    {185, 0.164}, {240, 0.125}, {300, 0.1},
}};
// clang-format on

// Resistance at 20 °C in Ω/m: the IEC 60228 value where the cross-section is listed, else ρ20 / S.
double iec60228R20PerM(Geleidermateriaal geleider, double doorsnedeMm2);

// gG fuse minimum tripping current I_a (A) by rated current In (A), per disconnection-time class.
// clang-format off
inline constexpr std::array<TabelRij, 9> ggData02{{
    {10, 130}, {16, 175}, {20, 250}, {25, 320}, {32, 420}, {40, 530}, {50, 675}, {63, 860}, {80, 1150},
}};
inline constexpr std::array<TabelRij, 9> ggData04{{
    {10, 80}, {16, 110}, {20, 155}, {25, 195}, {32, 265}, {40, 330}, {50, 430}, {63, 540}, {80, 720},
}};
inline constexpr std::array<TabelRij, 9> ggData1{{
    {10, 46}, {16, 65}, {20, 90}, {25, 115}, {32, 150}, {40, 190}, {50, 250}, {63, 315}, {80, 420},
}};
inline constexpr std::array<TabelRij, 9> ggData5{{
    {10, 22}, {16, 32}, {20, 45}, {25, 57}, {32, 75}, {40, 95}, {50, 125}, {63, 160}, {80, 215},
}};
// clang-format on

// gG fuse tripping current, interpolated between rated values and held at the ends of the table.
double ggOpzoeken(std::span<const TabelRij> tabel, double inA);

} // namespace veltrano
