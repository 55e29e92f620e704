/*
 * Translates colours to and from JSON. Float colours go through the engine's record reader and
 * writer, and a failed read is turned into an exception. Byte colours are read member by member:
 * Channel fetches the number, then ByteChannel rounds it and checks its range.
 */
#include "game/utils/legacy/TorvaneColorConverter.hpp"

#include <stdexcept>
#include <string>

#include "engine/math/Rounding.hpp"
#include "engine/serial/Record.hpp"

namespace Torvane::JsonConverter {

namespace {

double Channel(const engine::Json& json, const char* name) {
    if (!json.is_object()) throw std::invalid_argument("A colour is written as an object");
    const auto member = json.find(name);
    if (member == json.end() || !member->is_number())
        throw std::invalid_argument(std::string("The colour member \"") + name +
                                    "\" is missing or no number");
    return member->get<double>();
}

uint8_t ByteChannel(const engine::Json& json, const char* name) {
    // Rounded before the range test, so 255.4 passes as 255 while 255.5 becomes 256 and is
    // refused.
    const double value = engine::RoundToEven(Channel(json, name));
    // Negating the in-range test also rejects NaN, which fails both comparisons. The cast below
    // needs a value that fits a byte.
    if (!(value >= 0.0 && value <= 255.0))
        throw std::invalid_argument(std::string("The colour member \"") + name + "\" is no byte");
    return static_cast<uint8_t>(value);
}

}  // namespace

bool TorvaneColorConverter::CanConvert(const std::type_info& type) {
    return type == typeid(engine::Color) || type == typeid(engine::Color32);
}

engine::Json TorvaneColorConverter::WriteJson(const engine::Color* value) {
    return value ? engine::DriftwoodToJson(*value) : engine::Json(nullptr);
}

engine::Json TorvaneColorConverter::WriteJson(const engine::Color32*) {
    throw std::bad_cast();
}

engine::Color TorvaneColorConverter::ReadColor(const engine::Json& json) {
    engine::Color color;
    engine::JsonProblems problems;
    // Only the first problem is reported, which relies on a failed read having recorded at least
    // one.
    if (!engine::DriftwoodReadJson(json, color, problems)) throw std::invalid_argument(problems.front());
    return color;
}

engine::Color32 TorvaneColorConverter::ReadColor32(const engine::Json& json) {
    if (json.is_null()) return {};
    // Braces evaluate from left to right, so with several bad members the exception names the
    // first in the order r, g, b, a.
    return {ByteChannel(json, "r"), ByteChannel(json, "g"), ByteChannel(json, "b"), ByteChannel(json, "a")};
}

}  // namespace Torvane::JsonConverter
