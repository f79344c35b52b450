#pragma once

#include <array>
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

} // namespace veltrano
