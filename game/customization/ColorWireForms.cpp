#include "game/customization/ColorWireForms.hpp"

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Log.hpp"

namespace color_wire {
namespace {

void AppendColor(engine::Bytes& bytes, const engine::Color& color) {
    for (const float channel : {color.r, color.g, color.b, color.a})
        bytes.push_back(ColorFloatToByte(channel));
}

engine::Color ReadColor(std::span<const uint8_t> bytes) {
    return {ColorByteToFloat(bytes[0]), ColorByteToFloat(bytes[1]), ColorByteToFloat(bytes[2]),
            ColorByteToFloat(bytes[3])};
}

}  // namespace

uint8_t ColorFloatToByte(float channel) {
    return static_cast<uint8_t>(static_cast<int64_t>(channel * 100.0f) & 0xFF);
}

float ColorByteToFloat(uint8_t value) {
    return static_cast<float>(value) / 100.0f;
}

engine::Bytes Serialize(const ColorSkinModel& model) {
    engine::Bytes bytes{static_cast<uint8_t>(model.selectionState),
                        static_cast<uint8_t>(model.colorSelectionType)};
    AppendColor(bytes, model.color);
    return bytes;
}

std::optional<ColorSkinModel> DeserializeColorSkinModel(std::span<const uint8_t> bytes) {
    if (bytes.size() < 6) {
        engine::LogWarning("A colour skin model value of fewer than six bytes; refused");
        return std::nullopt;
    }
    if (bytes[0] > static_cast<uint8_t>(SelectionState::Selected) ||
        bytes[1] > static_cast<uint8_t>(ColorSelectionType::Custom)) {
        engine::LogWarning("A colour skin model value outside the selection states or types; refused");
        return std::nullopt;
    }
    ColorSkinModel model;
    model.selectionState = static_cast<SelectionState>(bytes[0]);
    model.colorSelectionType = static_cast<ColorSelectionType>(bytes[1]);
    model.color = ReadColor(bytes.subspan(2));
    return model;
}

}  // namespace color_wire

engine::Bytes ColorNetModel::Serialize(const engine::Color& color) {
    engine::Bytes bytes;
    color_wire::AppendColor(bytes, color);
    return bytes;
}

std::optional<engine::Color> ColorNetModel::Deserialize(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4) {
        engine::LogWarning("A colour value of fewer than four bytes; refused");
        return std::nullopt;
    }
    return color_wire::ReadColor(bytes);
}
