/*
 * Paints round pictures pixel by pixel and registers them by name, so that HUD images have
 * something to show. PaintRing does the drawing, and a disc is simply a ring without a hole.
 * RegisterHudSprites has to run before DefaultToDisc, which looks up the disc registered there.
 */
#include "content/ui/HudSprites.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"

namespace content {
namespace {

constexpr int kSide = 128;
constexpr const char* kDisc = "stick_knob";

// A white circle filling the square, opaque from `inner` (relative to the radius) to the edge,
// with a one-pixel soft rim.
std::shared_ptr<engine::Sprite> Circle(float inner) {
    return PaintRing(inner, 0, engine::color::white);
}

}  // namespace

std::shared_ptr<engine::Sprite> PaintRing(float inner, int sectors, const engine::Color& color) {
    auto texture = std::make_shared<engine::Texture2D>(kSide, kSide, engine::TextureFormat::RGBA32, false);
    std::vector<engine::Color32> pixels(static_cast<size_t>(kSide) * kSide);
    const float radius = kSide * 0.5f;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The half moves the sample to the pixel's middle, which keeps the picture symmetrical
            // about the centre at 64.
            const float dx = x + 0.5f - radius;
            const float dy = y + 0.5f - radius;
            const float d = std::hypot(dx, dy);
            // Coverage falls from full at a distance of 63 to none at 64, so a pixel at 63.5 is
            // half transparent.
            const float outside = std::clamp(d - (radius - 1.0f), 0.0f, 1.0f);
            // The inner edge is softened the same way: for 0.8 the hole's radius is 51.2, and a
            // pixel at 50.7 is half covered. With `inner` at 0 the value is never above 0, so
            // there is no hole.
            const float hole = std::clamp(inner * radius - d, 0.0f, 1.0f);
            const float alpha = (1.0f - outside) * (1.0f - hole);
            float shade = 1.0f;
            if (sectors > 0) {
                // Maps the angle from -pi..pi to 0..1, starting at the left side. With 8 sectors a
                // turn of 0.3 gives 2.4, so sector 2, which is even and stays bright. Use an even
                // count: with an odd one the first and last sectors, which touch, are both bright.
                const float turn = (std::atan2(dy, dx) + 3.14159265f) / (2.0f * 3.14159265f);
                shade = static_cast<int>(turn * static_cast<float>(sectors)) % 2 == 0 ? 1.0f : 0.75f;
            }
            const auto channel = [shade](float c) {
                return static_cast<uint8_t>(std::clamp(c * shade, 0.0f, 1.0f) * 255.0f);
            };
            // The shade darkens the colour channels only, never the alpha. Those channels are
            // clamped but color.a is not, so it has to lie within 0 to 1.
            pixels[static_cast<size_t>(y) * kSide + x] = {channel(color.r), channel(color.g),
                                                          channel(color.b),
                                                          static_cast<uint8_t>(alpha * color.a * 255.0f)};
        }
    texture->SetPixels32(pixels);
    return engine::Sprite::Create(texture, {0.0f, 0.0f, kSide, kSide}, {0.5f, 0.5f});
}

void RegisterHudSprites() {
    // The disc stands for the whole set: once it is registered, a repeated call leaves the
    // pictures as they are.
    if (engine::NamedImages::FindSprite(kDisc)) return;
    engine::NamedImages::RegisterSprite("stick_base", Circle(0.8f));
    const std::shared_ptr<engine::Sprite> disc = Circle(0.0f);
    engine::NamedImages::RegisterSprite(kDisc, disc);
    // Both names share one sprite, so the disc is painted only once.
    engine::NamedImages::RegisterSprite("button_pressed", disc);
}

void DefaultToDisc(const std::string& spriteName) {
    if (!engine::NamedImages::FindSprite(spriteName))
        engine::NamedImages::RegisterSprite(spriteName, engine::NamedImages::FindSprite(kDisc));
}

}  // namespace content
