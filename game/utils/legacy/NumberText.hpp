#pragma once

#include <string>

// Numbers as fixed texts: a period as the decimal separator, whatever the culture.
namespace number_text {

// `value` with exactly `decimals` digits after the point, rounded to the nearest ("F3").
std::string Fixed(double value, int decimals);

// The whole number with at least `digits` digits, a minus sign before them when negative ("00").
std::string Padded(long long value, int digits);

}  // namespace number_text
