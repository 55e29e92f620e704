#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

// A ring puzzle window with its marker, opened with counting actions on a picture of one fixed
// ring and one ring a quarter from upright.
class PuzzleWindowTest : public UiTestWorld {
protected:
    PuzzleWindowTest() : window(Window<JigsawPuzzleWindow>("Jigsaw")) {
        engine::SceneObject& marker =
            engine::ui::CreateUiObject("CompleteRect", &engine::ui::RectOf(window.gameObject()));
        window.completeRect = engine::Ref<engine::ui::Image>(marker.AddComponent<engine::ui::Image>());
        window.puzzle.pictureCount = 1;
        window.puzzle.rings = {{100.0f, false, true, 0.0f}, {200.0f, true, true, 0.0f}};
        window.OpenWindow([this] { ++solved; }, [this] { ++closed; });
        app().Step();
        window.puzzle.rings[1].angle = 90.0f;
    }

    JigsawPuzzleWindow& window;
    int solved = 0;
    int closed = 0;
};

TEST_F(PuzzleWindowTest, OpeningDealsAPuzzleAndHidesTheMarker) {
    EXPECT_TRUE(window.IsOpenWindow());
    EXPECT_FALSE(window.completeRect->gameObject().activeSelf());
    EXPECT_EQ(window.completeRect->color(), window.colorNormal);
}

TEST_F(PuzzleWindowTest, TheFinishTintsTheMarkerThenSucceedsOnce) {
    window.puzzle.RotateSelected();  // the selection is on the fixed centre: nothing turns
    window.puzzle.RotatePart(1);
    ASSERT_TRUE(window.IsFinishing());
    EXPECT_TRUE(window.completeRect->gameObject().activeSelf());
    StepSeconds(0.5f);
    // Turned away and back within the second: the marker runs on, no second success.
    window.puzzle.isComplete = false;
    window.puzzle.rings[1].angle = 90.0f;
    window.puzzle.RotatePart(1);
    EXPECT_EQ(solved, 0);
    EXPECT_TRUE(window.IsOpenWindow());
    StepSeconds(0.6f);
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(window.IsOpenWindow());
    StepSeconds(1.0f);
    EXPECT_EQ(solved, 1);
}

TEST_F(PuzzleWindowTest, ClosingUnsolvedRunsOnlyTheCloseAction) {
    window.Button_CloseWindow();
    EXPECT_FALSE(window.IsOpenWindow());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(solved, 0);

    // Closed during the tint: the chest stays locked.
    window.OpenWindow([this] { ++solved; }, [this] { ++closed; });
    app().Step();
    window.puzzle.rings[1].angle = 90.0f;
    window.puzzle.RotatePart(1);
    window.Button_CloseWindow();
    StepSeconds(1.5f);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(solved, 0);
    EXPECT_FALSE(window.completeRect->gameObject().activeSelf());
}

}  // namespace
}  // namespace ui_test
