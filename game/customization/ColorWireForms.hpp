#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/math/Color.hpp"
#include "engine/net/NetValue.hpp"
#include "game/customization/SkinModel.hpp"
#include "game/saveload/ColorSkinModel.hpp"

// The room's network forms of a look's colours: a channel is its hundredths in one byte. The forms
// clamp every channel to 0 to 1 before encoding and after decoding, so nothing wraps.
namespace color_wire {

inline constexpr uint8_t kSkinModelCode = 'S';
inline constexpr uint8_t kColorSkinModelCode = 'M';
inline constexpr uint8_t kColorCode = 'C';

// The channel times 100, truncated, low 8 bits: 1.0 gives 100, 0.999 gives 99.
uint8_t ColorFloatToByte(float channel);
float ColorByteToFloat(uint8_t value);

// Three bytes: the selected colour's red, green and blue.
engine::Bytes Serialize(const SkinModel& model);
// A fresh state with only the colour taken (alpha 1); nothing, with a warning, for fewer than three
// bytes.
std::optional<SkinModel> DeserializeSkinModel(std::span<const uint8_t> bytes);

// Six bytes: the selection state, the selection type, then red, green, blue and alpha.
engine::Bytes Serialize(const ColorSkinModel& model);
// Nothing, with a warning, for fewer than six bytes or states outside their enumerations.
std::optional<ColorSkinModel> DeserializeColorSkinModel(std::span<const uint8_t> bytes);

}  // namespace color_wire

// The engine colour's network form: red, green, blue and alpha.
struct ColorNetModel {
    static engine::Bytes Serialize(const engine::Color& color);
    // Nothing, with a warning, for fewer than four bytes.
    static std::optional<engine::Color> Deserialize(std::span<const uint8_t> bytes);
};
