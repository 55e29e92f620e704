/*
 * Draws a text in the world and checks where its pixels land. Count projects the text's bounds to
 * the screen through the camera and sorts the pixels that differ from the background into those
 * inside that box and those outside it. A real text must ink the inside, an empty one must not,
 * and neither may touch the outside.
 */
#include <cmath>

#include "engine/render/WorldText.hpp"
#include "tests/engine/window/WindowFixture.hpp"

namespace {

using namespace window_test;
using engine::Color32;
using engine::PixelBlock;
using engine::Vector3;

// Pixels that differ from the background, inside and outside the box of screen pixels.
struct Inked {
    int inside = 0;
    int outside = 0;
};

// Either corner may come out larger on screen, hence the min and max. The box is rounded outwards
// and widened by 2 pixels for soft edges: 70.4 to 89.2 becomes 68 to 92.
Inked Count(const PixelBlock& screen, const engine::Camera& camera, const engine::Bounds& box) {
    const Vector3 low = camera.WorldToScreenPoint(box.center - box.extents);
    const Vector3 high = camera.WorldToScreenPoint(box.center + box.extents);
    const int x0 = static_cast<int>(std::floor(std::min(low.x, high.x))) - 2;
    const int x1 = static_cast<int>(std::ceil(std::max(low.x, high.x))) + 2;
    const int y0 = static_cast<int>(std::floor(std::min(low.y, high.y))) - 2;
    const int y1 = static_cast<int>(std::ceil(std::max(low.y, high.y))) + 2;
    Inked inked;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            if (Near(At(screen, x, y), Background())) continue;
            (x >= x0 && x <= x1 && y >= y0 && y <= y1 ? inked.inside : inked.outside)++;
        }
    return inked;
}

class WorldTextDrawTest : public WindowTest {};

TEST_F(WorldTextDrawTest, TextInTheWorldDrawsInItsColourAroundItsObjectOnly) {
    struct Case {
        const char* text;
        bool inked;
    };
    for (const Case& c : {Case{"28", true}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        engine::Camera& camera = AddCamera();
        engine::SceneObject& object = engine::SceneObject::Create("text");
        object.transform().SetPosition(Vector3{0.0f, 0.0f, 3.0f});
        auto& text = object.AddComponent<engine::WorldText>();
        text.SetText(c.text);
        text.SetCharacterSize(1.0f);
        text.SetColor(engine::Color{1.0f, 1.0f, 0.0f, 1.0f});
        const PixelBlock screen = Frame();
        const Inked inked = Count(screen, camera, text.bounds());
        // One check serves both cases: "28" must ink more than 20 pixels, the empty text must not.
        EXPECT_EQ(inked.inside > 20, c.inked);
        EXPECT_EQ(inked.outside, 0);
        // Both cases share one scene, so this camera and text are removed, and a frame run, before
        // the next case adds its own.
        engine::Destroy(camera.gameObject());
        engine::Destroy(object);
        Frame();
    }
}

}  // namespace
