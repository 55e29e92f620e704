#include "game/utils/legacy/TorvaneColorConverter.hpp"

#include <stdexcept>
#include <string>

#include "engine/math/Rounding.hpp"
#include "engine/serial/JsonNumbers.hpp"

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
    const double value = engine::RoundToEven(Channel(json, name));
    if (!(value >= 0.0 && value <= 255.0))
        throw std::invalid_argument(std::string("The colour member \"") + name + "\" is no byte");
    return static_cast<uint8_t>(value);
}

}  // namespace

bool TorvaneColorConverter::CanConvert(const std::type_info& type) {
    return type == typeid(engine::Color) || type == typeid(engine::Color32);
}

engine::Json TorvaneColorConverter::WriteJson(const engine::Color* value) {
    if (!value) return nullptr;
    engine::Json object = engine::Json::object();
    object["a"] = engine::JsonFloat(value->a);
    object["r"] = engine::JsonFloat(value->r);
    object["g"] = engine::JsonFloat(value->g);
    object["b"] = engine::JsonFloat(value->b);
    return object;
}

engine::Json TorvaneColorConverter::WriteJson(const engine::Color32*) {
    throw std::bad_cast();
}

engine::Color TorvaneColorConverter::ReadColor(const engine::Json& json) {
    if (json.is_null()) return {};
    return {static_cast<float>(Channel(json, "r")), static_cast<float>(Channel(json, "g")),
            static_cast<float>(Channel(json, "b")), static_cast<float>(Channel(json, "a"))};
}

engine::Color32 TorvaneColorConverter::ReadColor32(const engine::Json& json) {
    if (json.is_null()) return {};
    return {ByteChannel(json, "r"), ByteChannel(json, "g"), ByteChannel(json, "b"), ByteChannel(json, "a")};
}

}  // namespace Torvane::JsonConverter
