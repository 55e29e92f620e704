/*
 * Packs colours and their selection states into short byte strings and unpacks them. The channel
 * helpers clamp around the raw conversions, and the two colour helpers fix the order red, green,
 * blue, alpha for every form that carries alpha. Readers check the length before touching a byte
 * and ignore bytes beyond those they need.
 */
#include "game/customization/ColorWireForms.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Log.hpp"

namespace color_wire {
namespace {

uint8_t EncodeChannel(float channel) {
    // Clamping has to come before the conversion, which keeps only the low 8 bits.
    return ColorFloatToByte(std::clamp(channel, 0.0f, 1.0f));
}

float DecodeChannel(uint8_t value) {
    // A byte can hold more than 100: 255 would read as 2.55 and is brought down to 1.
    return std::clamp(ColorByteToFloat(value), 0.0f, 1.0f);
}

void AppendColor(engine::Bytes& bytes, const engine::Color& color) {
    for (const float channel : {color.r, color.g, color.b, color.a}) bytes.push_back(EncodeChannel(channel));
}

engine::Color ReadColor(std::span<const uint8_t> bytes) {
    // Needs at least four bytes and does not check; both callers test the size first.
    return {DecodeChannel(bytes[0]), DecodeChannel(bytes[1]), DecodeChannel(bytes[2]),
            DecodeChannel(bytes[3])};
}

}  // namespace

uint8_t ColorFloatToByte(float channel) {
    // Without a clamp the mask wraps: 3.0 becomes 300 and is stored as 44.
    return static_cast<uint8_t>(static_cast<int64_t>(channel * 100.0f) & 0xFF);
}

float ColorByteToFloat(uint8_t value) {
    return static_cast<float>(value) / 100.0f;
}

engine::Bytes Serialize(const SkinModel& model) {
    const engine::Color& color = model.selectedColor;
    return {EncodeChannel(color.r), EncodeChannel(color.g), EncodeChannel(color.b)};
}

std::optional<SkinModel> DeserializeSkinModel(std::span<const uint8_t> bytes) {
    if (bytes.size() < 3) {
        engine::LogWarning("A skin model value of fewer than three bytes; refused");
        return std::nullopt;
    }
    SkinModel model;
    // Alpha is not sent for this form, so it is set to opaque.
    model.selectedColor = {DecodeChannel(bytes[0]), DecodeChannel(bytes[1]), DecodeChannel(bytes[2]), 1.0f};
    return model;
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
    // Checked before the casts below, so no enumeration value outside the accepted range is ever
    // made from received bytes.
    if (bytes[0] > static_cast<uint8_t>(SelectionState::Selected) ||
        bytes[1] > static_cast<uint8_t>(ColorSelectionType::Custom)) {
        engine::LogWarning("A colour skin model value outside the selection states or types; refused");
        return std::nullopt;
    }
    ColorSkinModel model;
    model.selectionState = static_cast<SelectionState>(bytes[0]);
    model.colorSelectionType = static_cast<ColorSelectionType>(bytes[1]);
    // Skips the two state bytes; the size test above leaves at least four for the colour.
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
