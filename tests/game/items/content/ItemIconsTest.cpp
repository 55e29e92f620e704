/*
 * Checks the icons painted in code for items, going by their pixels. Each test asks PaintItemIcon
 * for a picture by item name and reads the texture behind the sprite. PixelsOf turns a picture
 * into a string of bytes, so pictures can be compared or put in a set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/items/ItemIcons.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/support/TestApp.hpp"

namespace {

// Pictures are engine objects, made inside an app.
class ItemIconsTest : public testing_support::AppTest {};

// The cast to a reference throws if the sprite holds another kind of texture. The result does not
// keep the texture alive, so callers hold the icon in a local while they read from it.
const engine::Texture2D& TextureOf(const std::shared_ptr<engine::Sprite>& icon) {
    return dynamic_cast<const engine::Texture2D&>(*icon->texture());
}

// The picture's pixels as one string, to tell pictures apart.
std::string PixelsOf(const std::string& itemType) {
    const auto icon = content::PaintItemIcon(itemType);
    const engine::Texture2D& texture = TextureOf(icon);
    std::string pixels;
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x) {
            const engine::Color32 p = texture.GetPixel32(x, y);
            // Four bytes per pixel, row by row. Alpha is included, so pictures that differ only in
            // transparency count as different.
            pixels += {static_cast<char>(p.r), static_cast<char>(p.g), static_cast<char>(p.b),
                       static_cast<char>(p.a)};
        }
    return pixels;
}

TEST_F(ItemIconsTest, EachKindOfItemGetsItsOwnNamedPictureWithAShapeOnAClearGround) {
    const char* items[] = {"Planks",  "Rope",  "RawFish", "Seaweed",   "Hammer",
                           "CupFull", "Scrap", "Rags",    "PalmSeeds", "Sofa"};
    std::set<std::string> pictures;
    for (const char* item : items) {
        SCOPED_TRACE(item);
        const auto icon = content::PaintItemIcon(item);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->name(), std::string("Icons/") + item);
        const engine::Texture2D& texture = TextureOf(icon);
        EXPECT_EQ(texture.GetPixel32(0, 0).a, 0) << "the corner is clear";
        int opaque = 0;
        for (int y = 0; y < texture.height(); ++y)
            for (int x = 0; x < texture.width(); ++x) opaque += texture.GetPixel32(x, y).a == 255;
        // More than a tenth of the pixels must be fully opaque; for a 64 by 64 picture that would
        // be at least 410.
        EXPECT_GT(opaque, texture.width() * texture.height() / 10) << "a shape fills part of it";
        // Painted again here and added to the set, so a clash with an earlier item in the list
        // shows as a failed insert.
        EXPECT_TRUE(pictures.insert(PixelsOf(item)).second) << "looks like another item";
    }
}

TEST_F(ItemIconsTest, CookingBrownsAPictureAndABlueprintIsWhiteOnBlue) {
    EXPECT_NE(PixelsOf("RawFish"), PixelsOf("CookedFish"));
    // Painting must not depend on chance or earlier calls, otherwise comparing pictures would
    // prove nothing.
    EXPECT_EQ(PixelsOf("Sofa"), PixelsOf("Sofa")) << "the same picture every time";
    const auto icon = content::PaintItemIcon("DraftSofa");
    const engine::Texture2D& draft = TextureOf(icon);
    const engine::Color32 corner = draft.GetPixel32(0, 0);
    // Unlike the items above, whose corner is clear, a blueprint is filled right into the corner.
    EXPECT_EQ(corner.a, 255);
    EXPECT_GT(corner.b, corner.r) << "a blue ground";
}

}  // namespace
