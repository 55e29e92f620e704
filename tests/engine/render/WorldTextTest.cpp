/*
 * Checks the values a WorldText component stores and the box it derives from its text, its
 * character size and the position of its object. Both tests obtain the component through the
 * fixture's helper, which places it on a scene object of its own.
 */
#include "engine/render/WorldText.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Vector3;

class WorldTextTest : public testing_support::AppTest {
protected:
    // Makes a new object at each call, so the cases of a loop share neither text nor size.
    engine::WorldText& Text(const Vector3& at) {
        engine::SceneObject& object = engine::SceneObject::Create("text");
        object.transform().SetPosition(at);
        return object.AddComponent<engine::WorldText>();
    }
};

TEST_F(WorldTextTest, HoldsItsTextSizeAndColourWithoutAWindow) {
    engine::WorldText& text = Text(Vector3{0.0f});
    EXPECT_EQ(text.text(), "");
    text.SetText("3");
    text.SetCharacterSize(0.25f);
    text.SetColor(engine::Color{1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_EQ(text.text(), "3");
    EXPECT_FLOAT_EQ(text.characterSize(), 0.25f);
    EXPECT_FLOAT_EQ(text.color().g, 0.5f);
    text.SetCharacterSize(-1.0f);
    EXPECT_FLOAT_EQ(text.characterSize(), 0.0f) << "a size below zero is none";
}

TEST_F(WorldTextTest, ItsBoxCentresOnTheObjectAndGrowsWithTheLongestLineAndTheLines) {
    struct Case {
        std::string text;
        float size;
        float halfWidth;
        float halfHeight;
    };
    // Expected widths are multiples of the class's own constant, so they follow it if it changes.
    // For "12" at size 2 the line is 2 * 2 * w wide and 2 high, which halves to 2w and 1. For
    // "1\n234" the longer line counts, 3w wide, and two lines make the height 2.
    const float w = engine::WorldText::kCharacterWidth;
    for (const Case& c : std::vector<Case>{{"", 1.0f, 0.0f, 0.0f},
                                           {"7", 1.0f, 0.5f * w, 0.5f},
                                           {"12", 2.0f, 2.0f * w, 1.0f},
                                           {"1\n234", 1.0f, 1.5f * w, 1.0f}}) {
        SCOPED_TRACE(c.text);
        engine::WorldText& text = Text(Vector3{1.0f, 2.0f, 3.0f});
        text.SetText(c.text);
        text.SetCharacterSize(c.size);
        const engine::Bounds box = text.bounds();
        EXPECT_FLOAT_EQ(box.center.x, 1.0f);
        EXPECT_FLOAT_EQ(box.center.y, 2.0f);
        EXPECT_NEAR(box.extents.x, c.halfWidth, 1e-5f);
        EXPECT_NEAR(box.extents.y, c.halfHeight, 1e-5f);
        // The text is flat: its box has no depth.
        EXPECT_NEAR(box.extents.z, 0.0f, 1e-5f);
    }
}

}  // namespace
