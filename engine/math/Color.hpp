#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Linear RGBA with channels nominally in [0, 1]; a default colour is transparent black.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    bool operator==(const Color&) const = default;
};

// RGBA in bytes, as images and colour codes store it.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

namespace color {
inline constexpr Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};  // a slightly warm yellow
inline constexpr Color cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color grey = gray;
inline constexpr Color clear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace color

// Each channel times 255, rounded halves to even and clamped to 0..255.
Color32 ToColor32(const Color& color);
Color ToColor(const Color32& color);

// Channel-wise interpolation; t is clamped to [0, 1].
Color Lerp(const Color& a, const Color& b, float t);

// Eight upper-case hex digits RRGGBBAA, without '#'.
std::string ToHex(const Color& color);

// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (alpha opaque when absent) or a colour name such as
// "red" or "darkblue" (case-insensitive). Leaves `result` unchanged and returns false otherwise.
bool TryParseHtmlColor(std::string_view text, Color& result);

}  // namespace engine
