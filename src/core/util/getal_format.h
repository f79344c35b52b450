#pragma once

#include <string>

namespace veltrano {

// Fixed-point notation with a point and no grouping; ties are rounded away from zero on the exact
// binary value (2.5 -> "3", 0.125 -> "0.13"). Non-finite values are written "inf", "-inf" or "nan".
std::string vast(double waarde, int decimalen);

// Shortest text that reads back as the same real, always with a decimal point: 16.0, 2.5, 1e+21.
std::string kaal(double waarde);

// The integer part (truncated toward zero) in decimal digits: 630.9 -> "630", -2.5 -> "-2". A value
// beyond the range of a 64-bit integer, or not finite, is written as vast(waarde, 0) of its integer part.
std::string geheelDeel(double waarde);

// Whole values without decimal point (25), others in the shortest form that reads back as the same
// real (1.5, 0.075).
std::string kortste(double waarde);

// Cross-section label: whole values without decimals (16), others in their shortest form (1.5).
std::string doorsnedeLabel(double mm2);

// Fixed-point notation with `cijfers` significant digits, ties away from zero: 13.3, 0.0494, 0.780.
// Never in exponent notation: a value with more whole digits keeps them all (1234 with 3 digits).
std::string significant(double waarde, int cijfers);

} // namespace veltrano
