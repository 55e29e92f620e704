/*
 * Converts colours between floats, bytes and text. Text is parsed into bytes first, by hex digits
 * or by name, and only then turned into floats, while output to hex goes the other way through
 * ToColor32. The parsing helpers report failure as an empty optional, which TryParseHtmlColor
 * turns into false.
 */
#include "engine/math/Color.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "engine/math/Mathf.hpp"
#include "engine/math/Rounding.hpp"
#include "engine/serial/Hex.hpp"

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// Names must be in lower case, since the search lowers only the text it is given. The array size
// must match the number of entries: a spare entry would have an empty name and so match empty
// text. Some colours have two names, such as cyan and aqua.
constexpr std::array<NamedColor, 22> kHtmlColorNames{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

uint8_t ToByte(float channel) {
    // Rounding to an integer comes before the clamp, and the clamp before the cast, so 1.2 becomes
    // 306 and then 255 instead of wrapping round. A channel of 0.5 gives 127.5, which rounds to
    // 128.
    return static_cast<uint8_t>(std::clamp(RoundToInt(channel * 255.0f), 0, 255));
}

std::optional<Color32> FindNamedColor(std::string_view text) {
    const auto sameName = [text](const NamedColor& named) {
        // Lengths must agree too, so "redd" does not match "red". The cast is needed because
        // std::tolower is undefined for negative char values, which non-ASCII bytes can be.
        return std::ranges::equal(named.name, text, [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        });
    };
    const auto* found = std::ranges::find_if(kHtmlColorNames, sameName);
    if (found == kHtmlColorNames.end()) return std::nullopt;
    return found->value;
}

// Digits of "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" without the '#'.
std::optional<Color32> ParseHexColor(std::string_view digits) {
    // Alpha starts at 255 and is overwritten only when the text has a fourth channel, so "F80"
    // ends as 255, 136, 0, 255.
    std::array<uint8_t, 4> channels{0, 0, 0, 255};
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    const bool longForm = digits.size() == 6 || digits.size() == 8;
    if (!shortForm && !longForm) return std::nullopt;
    const size_t digitsPerChannel = shortForm ? 1 : 2;
    for (size_t channel = 0; channel * digitsPerChannel < digits.size(); ++channel) {
        const auto value = ParseHexByte(digits.substr(channel * digitsPerChannel, digitsPerChannel));
        if (!value) return std::nullopt;
        // One hex digit times 17 is the digit in both halves of the byte (16 + 1), which spreads
        // 0..15 exactly over 0..255.
        channels[channel] = shortForm ? static_cast<uint8_t>(*value * 17) : *value;  // 0xA -> 0xAA
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

Color32 ToColor32(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(const Color32& color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

Color Lerp(const Color& a, const Color& b, float t) {
    // Clamping once here allows the unclamped form for each channel.
    t = Clamp01(t);
    return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
            LerpUnclamped(a.a, b.a, t)};
}

// Goes through bytes, so channels outside 0..1 are cut off: {1, 0.5, 0, 1} gives "FF8000FF".
std::string ToHex(const Color& color) {
    const Color32 bytes = ToColor32(color);
    const std::array<uint8_t, 4> channels{bytes.r, bytes.g, bytes.b, bytes.a};
    return HexUpper(channels);
}

bool TryParseHtmlColor(std::string_view text, Color& result) {
    // The '#' alone picks the parser. Hex digits without it are looked up as a name and fail, and
    // a lone "#" fails on its length.
    const std::optional<Color32> parsed =
        text.starts_with('#') ? ParseHexColor(text.substr(1)) : FindNamedColor(text);
    if (!parsed) return false;
    result = ToColor(*parsed);
    return true;
}

}  // namespace engine
