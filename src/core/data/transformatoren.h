#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace veltrano {

// A distribution transformer rating.
struct TransformatorSpec {
    double kva;    // rated power S_n, kVA
    double uccPct; // short-circuit voltage u_cc, %

    // "250 kVA  —  Ucc = 4%"
    std::string naam() const;

    bool operator==(const TransformatorSpec&) const = default;
};

// clang-format off
inline constexpr std::array<TransformatorSpec, 11> standaardTransformatoren{{
    {50, 4}, {100, 4}, {160, 4}, {250, 4}, {400, 4}, {630, 6},
    {800, 6}, {1000, 6}, {1250, 6}, {1600, 6}, {2000, 6},
}};
// clang-format on

// The transformer a source starts with and falls back to: 250 kVA, 4 %.
inline constexpr std::size_t standaardTransformatorIndex = 3;

// Position in the standard list of the entry with both this rating and this u_cc; the 250 kVA entry
// when there is none.
std::size_t transformatorIndex(double kva, double uccPct);

// The first standard entry with this rating (its u_cc comes with it); the 250 kVA entry when there is
// none.
const TransformatorSpec& transformatorMetVermogen(double kva);

} // namespace veltrano
