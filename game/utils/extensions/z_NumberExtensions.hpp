#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// Operations on numbers; the number comes first.
namespace z_NumberExtensions {

// To the nearest integer, halves to even.
int32_t Round(float value);
int32_t Max0(int32_t value);

// "mm:ss" under an hour, else hours (days counted in), minutes and seconds: "25:00:00".
std::string ToTimerString(std::chrono::milliseconds duration);
// As ToTimerString, with `format` under an hour: "mm" and "m" minutes, "ss" and "s" seconds,
// "\" before a literal character. An unknown pattern letter is logged and "mm\:ss" used instead.
std::string SecondsToTimerString(float seconds, std::string_view format = "mm\\:ss");

}  // namespace z_NumberExtensions
