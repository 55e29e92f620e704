/*
 * Draws a 48 by 48 icon for an item purely from the words in its type name. The name runs through
 * an ordered rule table that yields a shape and a base colour, with the piece shape and a hashed
 * hue as the fallback, and further words then tint that colour. Each pixel is mapped into a -1..1
 * square and tested against the shape's formula; the same test a little further out tells outline
 * from fill. Nothing is kept between calls except the rule table.
 */
#include "content/items/ItemIcons.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"

namespace content {
namespace {

using engine::Color;

constexpr int kSide = 48;

enum class Glyph { Disc, Block, Planks, Stick, Tool, Fish, Drop, Seeds, Leaf, Ring, Cloth, Piece };

struct IconRule {
    // Unfilled slots are null pointers, which Contains skips; an empty string in their place would
    // match every name.
    std::array<const char*, 8> words;  // any of them in the type name picks the rule
    Glyph glyph;
    Color color;
};

const Color kWood{0.62f, 0.44f, 0.26f, 1.0f};
const Color kMetal{0.66f, 0.68f, 0.72f, 1.0f};
const Color kFood{0.86f, 0.62f, 0.34f, 1.0f};
const Color kGreen{0.36f, 0.66f, 0.3f, 1.0f};
const Color kWater{0.3f, 0.6f, 0.95f, 1.0f};
const Color kCloth{0.86f, 0.82f, 0.72f, 1.0f};

// First match wins, so the narrower words come before the wider ones.
const std::vector<IconRule>& Rules() {
    // "FishingRod" stops at "Rod" and becomes a tool, not a fish, and "Potato" meets its food rule
    // before "Pot" can claim it. Matching is a case-sensitive substring search, so "Pickaxe" needs
    // its own entry: "Axe" does not occur in it.
    static const std::vector<IconRule> rules{
        {{"Seeds"}, Glyph::Seeds, {0.66f, 0.52f, 0.3f, 1.0f}},
        {{"Hammer", "Axe", "Spear", "Rod", "Pickaxe", "Brush", "Katana", "Mace"}, Glyph::Tool, kMetal},
        {{"Whip", "Knukle", "Bow", "Arrow", "Bolt", "Pistol", "Extinguisher", "Flashlight"},
         Glyph::Tool,
         kMetal},
        {{"Fish", "Snails"}, Glyph::Fish, {0.58f, 0.7f, 0.8f, 1.0f}},
        {{"HookWithRope", "Hook"}, Glyph::Ring, {0.45f, 0.45f, 0.5f, 1.0f}},
        {{"Rope"}, Glyph::Ring, {0.8f, 0.64f, 0.38f, 1.0f}},
        {{"Full", "WaterBottle", "Watermaker", "WaterBarrel"}, Glyph::Drop, kWater},
        {{"Planks"}, Glyph::Planks, {0.76f, 0.6f, 0.38f, 1.0f}},
        {{"Tooth", "Bone", "Spoon", "Fork"}, Glyph::Stick, {0.92f, 0.9f, 0.84f, 1.0f}},
        {{"Copper"}, Glyph::Block, {0.82f, 0.5f, 0.3f, 1.0f}},
        {{"Sulfur"}, Glyph::Block, {0.92f, 0.86f, 0.3f, 1.0f}},
        {{"Coal"}, Glyph::Block, {0.2f, 0.2f, 0.22f, 1.0f}},
        {{"Stone", "Ore", "Dirt"}, Glyph::Block, {0.56f, 0.54f, 0.5f, 1.0f}},
        {{"Scrap", "Plate", "Metal", "Battery", "ElectronicParts", "LightBulb"}, Glyph::Block, kMetal},
        {{"Seaweed", "Palm", "Wheat", "Cabbage", "Leaf", "Herbar"}, Glyph::Leaf, kGreen},
        {{"Flower", "Poinsettia", "Strelitzia"}, Glyph::Leaf, {0.9f, 0.3f, 0.35f, 1.0f}},
        {{"Rag", "Skin", "Towel", "Curtains", "Flag", "Letter", "Page", "Clue"}, Glyph::Cloth, kCloth},
        {{"Meat", "Meet", "Meal", "Potato", "Carrot", "Coconut", "Bread", "Dough"}, Glyph::Disc, kFood},
        {{"Cookie", "CannedFood", "Pumpkin", "Bait", "Shell", "Pearl", "Head"}, Glyph::Disc, kFood},
        {{"Cup", "Bucket", "Bottle", "Glass", "Pot", "Kettle", "Teapot"},
         Glyph::Block,
         {0.72f, 0.8f, 0.88f, 1.0f}},
        {{"Log", "Floor", "Wall", "Ceil", "Roof", "Stairs", "Column", "Platform"}, Glyph::Planks, kWood},
        {{"Door", "Window", "Fence", "Railing", "Pier", "Ladder", "Rails", "Carpet"}, Glyph::Piece, kWood},
    };
    return rules;
}

bool Contains(std::string_view name, const char* word) {
    return word && name.find(word) != std::string_view::npos;
}

// Distance from (u, v) to the stretch between a and b. t is the projection onto the line, held to
// 0..1 so that points past an end measure to that end, which rounds the tips. For the stick, (0.1,
// -0.1) gives t = 0.5, nearest point (0, 0) and distance 0.141, just outside its 0.14. The two
// ends must differ, or the division is by zero.
float Segment(float u, float v, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(u - ax - t * dx, v - ay - t * dy);
}

bool Box(float u, float v, float cx, float cy, float hw, float hh) {
    return std::abs(u - cx) <= hw && std::abs(v - cy) <= hh;
}

// Whether the point (u, v) in -1..1 (v up) lies inside the glyph.
bool Inside(Glyph glyph, float u, float v) {
    const float r = std::hypot(u, v);
    switch (glyph) {
        case Glyph::Disc:
            return r < 0.62f;
        case Glyph::Block:
            return Box(u, v, 0.0f, 0.0f, 0.58f, 0.5f);
        case Glyph::Planks:
            return Box(u, v, 0.0f, 0.3f, 0.78f, 0.2f) || Box(u, v, 0.06f, -0.22f, 0.72f, 0.2f);
        case Glyph::Stick:
            return Segment(u, v, -0.62f, -0.62f, 0.62f, 0.62f) < 0.14f;
        case Glyph::Tool:
            return Segment(u, v, -0.66f, -0.66f, 0.3f, 0.3f) < 0.1f ||
                   Segment(u, v, 0.02f, 0.62f, 0.62f, 0.02f) < 0.18f;
        case Glyph::Fish: {
            // An ellipse with half axes of about 0.62 and 0.35, so the body reaches u = 0.47 and
            // overlaps the tail wedge that starts at 0.4.
            const float body = (u + 0.15f) * (u + 0.15f) / 0.38f + v * v / 0.12f;
            const bool tail = u > 0.4f && u < 0.8f && std::abs(v) < (u - 0.4f) * 1.1f;
            return body < 1.0f || tail;
        }
        case Glyph::Drop:
            // At v = -0.2 the triangle reaches 0.475 to each side, nearly the circle's 0.48, so
            // the two join without a visible step.
            return std::hypot(u, v + 0.2f) < 0.48f ||
                   (v >= -0.2f && v < 0.75f && std::abs(u) < (0.75f - v) * 0.5f);
        case Glyph::Seeds:
            return std::hypot(u + 0.35f, v + 0.2f) < 0.22f || std::hypot(u - 0.35f, v + 0.2f) < 0.22f ||
                   std::hypot(u, v - 0.35f) < 0.22f;
        case Glyph::Leaf: {
            // Coordinates turned by 45 degrees (0.7071 is 1/sqrt 2), so the long axis a runs along
            // the rising diagonal.
            const float a = (u + v) * 0.7071f, b = (v - u) * 0.7071f;
            return a * a / 0.5f + b * b / 0.08f < 1.0f;
        }
        case Glyph::Ring:
            return r > 0.36f && r < 0.62f;
        case Glyph::Cloth:
            return Box(u, v, 0.0f, 0.0f, 0.62f, 0.46f) && !(u > 0.3f && v > 0.16f && u - 0.3f > 0.46f - v);
        case Glyph::Piece:
            return Box(u, v, 0.0f, -0.2f, 0.56f, 0.42f) ||
                   (v > 0.22f && v < 0.72f && std::abs(u) < 0.72f - v);
    }
    return false;
}

Color Scaled(const Color& c, float f) {
    return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f),
            c.a};
}

// The result is opaque whatever alpha the inputs have, and t is not clamped.
Color Mixed(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

engine::Color32 ToPixel(const Color& c, float alpha) {
    // Clamping comes before the cast because a value past 255 would not fit the byte; 0.5 becomes
    // 127.5 and rounds to 128.
    auto byte = [](float f) { return static_cast<uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(alpha)};
}

// A name no rule knows still gets its own steady hue.
Color HueOf(std::string_view name) {
    // Scales the hash to 0 up to 6, one unit for each sixth of the colour circle. A remainder of
    // 90 gives 1.5, so x is 0.5 and sextant 1 yields (0.5, 1, 0); greying it by 0.45 leaves about
    // (0.55, 0.82, 0.27).
    const float hue = static_cast<float>(std::hash<std::string_view>{}(name) % 360u) / 60.0f;
    const float x = 1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f);
    const std::array<Color, 6> sextants{Color{1, x, 0, 1}, Color{x, 1, 0, 1}, Color{0, 1, x, 1},
                                        Color{0, x, 1, 1}, Color{x, 0, 1, 1}, Color{1, 0, x, 1}};
    return Mixed(sextants[static_cast<size_t>(hue) % 6], Color{0.6f, 0.6f, 0.6f, 1.0f}, 0.45f);
}

}  // namespace

std::shared_ptr<engine::Sprite> PaintItemIcon(std::string_view itemTypeName) {
    const bool draft = itemTypeName.starts_with("Draft");
    // A blueprint is matched by the piece it stands for: "DraftWall" is looked up as "Wall".
    const std::string_view name = draft ? itemTypeName.substr(5) : itemTypeName;
    Glyph glyph = Glyph::Piece;
    Color color = HueOf(name);
    for (const IconRule& rule : Rules())
        if (std::ranges::any_of(rule.words, [&](const char* word) { return Contains(name, word); })) {
            glyph = rule.glyph;
            color = rule.color;
            break;
        }
    // The tints stack in this order, each replacing half of the colour so far, so a later one
    // weighs more than an earlier one.
    if (Contains(name, "Cooked") || Contains(name, "Coocked"))
        color = Mixed(color, {0.5f, 0.3f, 0.15f, 1.0f}, 0.5f);
    if (Contains(name, "Poison") || Contains(name, "Zombie"))
        color = Mixed(color, {0.4f, 0.85f, 0.2f, 1.0f}, 0.5f);
    if (Contains(name, "Durable")) color = Mixed(color, {0.3f, 0.32f, 0.38f, 1.0f}, 0.5f);
    // Overrides the rule's colour and the tints; a blueprint keeps just the glyph.
    if (draft) color = {0.9f, 0.95f, 1.0f, 1.0f};
    const Color blueprint{0.2f, 0.36f, 0.66f, 1.0f};

    auto texture = std::make_shared<engine::Texture2D>(kSide, kSide, engine::TextureFormat::RGBA32, false);
    std::vector<engine::Color32> pixels(static_cast<size_t>(kSide) * kSide);
    // Samples pixel centres: index 0 gives -0.979 and index 47 gives 0.979, so row 0 holds the
    // bottom of the shape.
    const auto at = [](int i) { return (static_cast<float>(i) + 0.5f) / kSide * 2.0f - 1.0f; };
    const float rim = 2.0f / kSide * 2.0f;  // two pixels of outline
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float u = at(x), v = at(y);
            engine::Color32& pixel = pixels[static_cast<size_t>(y) * kSide + x];
            pixel = draft ? ToPixel(blueprint, 1.0f) : engine::Color32{0, 0, 0, 0};
            if (!Inside(glyph, u, v)) continue;
            // A point belongs to the outline when a step of two pixels in one of four directions
            // leaves the glyph, so the ring's hole gets an inner outline too.
            const bool edge = !Inside(glyph, u + rim, v) || !Inside(glyph, u - rim, v) ||
                              !Inside(glyph, u, v + rim) || !Inside(glyph, u, v - rim);
            const Color lit = Scaled(color, 0.85f + 0.25f * v);  // lighter towards the top
            pixel = ToPixel(edge ? Scaled(color, draft ? 1.0f : 0.45f) : (draft ? blueprint : lit), 1.0f);
            // Replaces the plain blueprint colour just written with one a fifth of the way to
            // white, so the body stands out from the background.
            if (draft && !edge) pixel = ToPixel(Mixed(blueprint, color, 0.2f), 1.0f);
        }
    texture->SetPixels32(pixels);
    auto icon = engine::Sprite::Create(texture, {0.0f, 0.0f, kSide, kSide}, {0.5f, 0.5f});
    // Uses the full name with its prefix, so a blueprint and its piece get different names. A
    // failed Create is passed on as null.
    if (icon) icon->SetName("Icons/" + std::string(itemTypeName));
    return icon;
}

}  // namespace content
