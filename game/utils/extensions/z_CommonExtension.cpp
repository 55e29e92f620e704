/*
 * Small helpers for colour text, random chances and disk space, each independent of the others.
 */
#include "game/utils/extensions/z_CommonExtension.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/App.hpp"
#include "engine/math/Rounding.hpp"

namespace z_CommonExtension {

std::string ToHex(const engine::Color& color) {
    const auto channel = [](float value) {
        // Clamping keeps a channel to two digits, so the text fits eight characters and the
        // terminator; 0.5 gives 127.5, rounded to 128, written 80.
        return static_cast<unsigned>(
            std::clamp(engine::RoundToEven(static_cast<double>(value) * 255.0), 0.0, 255.0));
    };
    char text[9];
    std::snprintf(text, sizeof(text), "%02X%02X%02X%02X", channel(color.r), channel(color.g),
                  channel(color.b), channel(color.a));
    return text;
}

engine::Color SetAlpha(const engine::Color& color, float alpha) {
    engine::Color copy = color;
    copy.a = alpha;
    return copy;
}

bool TryChance(float value, float maxValue) {
    // With `value` 25 and `maxValue` 100, draws under 0.25 succeed.
    return engine::SharedRandom().Value() * maxValue < value;
}

std::filesystem::space_info GetDriveInfo(const std::filesystem::path& file) {
    // A relative path has no root, so it is made absolute first.
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    return std::filesystem::space(folder.root_path());
}

}  // namespace z_CommonExtension
