#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/Json.hpp"

namespace engine {

// Floating numbers are written as the reference .NET writer writes them: the shortest digits that
// read back to the same value, laid out like its round-trip format ("0.1", "1.5E+20", "1E-05") and
// always with a decimal point or an exponent ("1.0").
//
// nlohmann keeps every floating value as a double, which would print a float's extra binary digits
// (0.1f as 0.10000000149011612). So a float enters a Json through JsonFloat(), which stores the double
// nearest to the float's own shortest decimal text (0.1f becomes the double 0.1); the writer's
// shortest double digits then reproduce the float's digits exactly, and reading converts back to the
// same float. The one difference left: the reference switches a float to exponent form from 1E+07,
// a double only from 1E+15, and here every value follows the double layout.
//
// Values that are not finite are stored and written as the strings "NaN", "Infinity" and "-Infinity".
Json JsonFloat(float value);
Json JsonDouble(double value);

// "NaN", "Infinity" or "-Infinity" for values that are not finite.
std::optional<std::string_view> NonFiniteName(double value);

// A number, or one of the three non-finite strings, as a double; nullopt for anything else.
std::optional<double> ReadJsonFloating(const Json& value);

// The float nearest to `value`; past the float range, infinity of the same sign.
float NarrowToFloat(double value);

// Appends the text of a floating value as written in JSON (finite values only).
void AppendJsonFloating(std::string& out, double value);

}  // namespace engine
