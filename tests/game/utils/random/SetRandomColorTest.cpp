/*
 * Checks that SetRandomColor colours both of its targets from the list, gives the renderer a
 * material of its own, and fails on an empty list before touching anything.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/utils/random/z_SetRandomColor.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class SetRandomColorTest : public testing_support::AppTest {
protected:
    // Must stay declared above tint, whose initializer uses it.
    engine::SceneObject& object = engine::SceneObject::Create("Tinted");
    z_SetRandomColor& tint = object.AddComponent<z_SetRandomColor>();
};

TEST_F(SetRandomColorTest, ColoursTheGraphicAndTheRenderersOwnMaterialFromTheList) {
    auto& image = object.AddComponent<engine::ui::Image>();
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>("Standard");
    renderer.SetSharedMaterial(shared);
    tint.target1 = &image;
    tint.target2 = &renderer;
    // With a single entry the random pick has one possible result.
    tint.colors = {engine::color::red};

    tint.SetRandomColor();

    EXPECT_EQ(image.color(), engine::color::red);
    EXPECT_EQ(renderer.sharedMaterial()->color(), engine::color::red);
    // The renderer now holds a different material, so others that use the shared one keep their
    // colour.
    EXPECT_NE(renderer.sharedMaterial(), shared);
    EXPECT_EQ(shared->color(), engine::Color{});
}

TEST_F(SetRandomColorTest, AnEmptyListFailsWithoutChangingAColour) {
    auto& image = object.AddComponent<engine::ui::Image>();
    tint.target1 = &image;
    // The image is still white afterwards, so the pick fails before a colour is assigned.
    EXPECT_THROW(tint.SetRandomColor(), std::out_of_range);
    EXPECT_EQ(image.color(), engine::color::white);
}

}  // namespace
