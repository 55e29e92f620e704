#pragma once

#include <typeinfo>

#include "engine/math/Color.hpp"
#include "engine/serial/Json.hpp"

namespace Torvane::JsonConverter {

// How saved records store colours: an object with the number members "a", "r", "g" and "b".
class TorvaneColorConverter {
public:
    static constexpr bool CanRead = true;

    // The float and the 8-bit colour.
    static bool CanConvert(const std::type_info& type);

    // Null for a missing colour, else the object with its members in the order a, r, g, b.
    static engine::Json WriteJson(const engine::Color* value);
    // Byte colours are not written: throws std::bad_cast.
    [[noreturn]] static engine::Json WriteJson(const engine::Color32* value);

    // Null reads as all channels 0. Members are found by name in any order; a missing member or
    // one that is no number throws std::invalid_argument, and so does a byte channel that rounds
    // (halves to even) outside 0 to 255.
    static engine::Color ReadColor(const engine::Json& json);
    static engine::Color32 ReadColor32(const engine::Json& json);
};

}  // namespace Torvane::JsonConverter
