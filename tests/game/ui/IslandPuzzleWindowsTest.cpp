/*
 * Plays the three island puzzle windows as the scenes lay them out: sliding numbers, turning rings
 * and a one-line drawing. Each fixture builds the windows, opens one with a solved and a closed
 * action that only count, and steps once. The tests then press tiles, rings or points the way
 * input would and compare the views with the puzzle state behind them. A solved puzzle must run
 * just the solved action, given a little time, and an unsolved close just the other.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "content/scenes/IslandChestWindows.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::UI::Windows::Puzzle::BarelyBreak::BarelyBlock;
using Torvane::UI::Windows::Puzzle::BarelyBreak::BarelyBreakGame;
using Torvane::UI::Windows::Puzzle::BarelyBreak::Cell;

// The game's sliding-number window as the scenes lay it out, opened with counting actions.
class SlidingPuzzleWindowTest : public UiTestWorld {
protected:
    SlidingPuzzleWindowTest() {
        content::AddPuzzleWindows(ui, canvas());
        window = &*ui.UnlockChestBarelyBreakWindow;
        window->OpenWindow([this] { ++solved; }, [this] { ++closed; });
        app().Step();
    }

    // Scans row by row and yields nothing if no cell holds the gap; the caller dereferences the
    // result, so it counts on a dealt puzzle.
    std::optional<Cell> Gap() const {
        for (int32_t y = 0; y < window->puzzle.sizeY; ++y)
            for (int32_t x = 0; x < window->puzzle.sizeX; ++x)
                if (window->puzzle.NumberAt({x, y}) == BarelyBreakGame::kGap) return Cell{x, y};
        return std::nullopt;
    }

    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    BarelyBreakPuzzleWindow* window = nullptr;
    int solved = 0;
    int closed = 0;
};

TEST_F(SlidingPuzzleWindowTest, ADealLaysOutEightLabelledTilesWithTheFirstFocused) {
    for (int32_t number = 0; number < 8; ++number) {
        BarelyBlock* block = window->BlockOf(number);
        ASSERT_NE(block, nullptr) << number;
        EXPECT_EQ(block->numberText->text(), std::to_string(number + 1));
        const Cell cell = *window->puzzle.CellOf(number);
        EXPECT_EQ(block->rect->anchoredPosition(),
                  window->puzzle.CellPosition(window->rect->rect().size(), cell));
    }
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->currentSelectedGameObject(),
              &window->BlockOf(window->puzzle.FirstBlock())->gameObject());
}

TEST_F(SlidingPuzzleWindowTest, APressedTileBesideTheGapMovesIntoIt) {
    const Cell gap = *Gap();
    // Takes the left neighbour, or the right one when the gap lies in column 0: a gap at x 2 gives
    // x 1, and a gap at x 0 gives x 1 too.
    const Cell beside = gap.x > 0 ? Cell{gap.x - 1, gap.y} : Cell{gap.x + 1, gap.y};
    BarelyBlock& block = *window->BlockOf(window->puzzle.NumberAt(beside));
    block.Button->onClick().Raise();
    EXPECT_EQ(window->puzzle.CellOf(block.number), gap);
    EXPECT_EQ(block.rect->anchoredPosition(), window->puzzle.CellPosition(window->rect->rect().size(), gap));
}

TEST_F(SlidingPuzzleWindowTest, ClosingUnsolvedRunsTheCloseAction) {
    window->Button_CloseWindow();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(solved, 0);
    EXPECT_FALSE(window->IsOpenWindow());
}

// The ring window as the scenes lay it out: a fixed centre of radius 70 and rings of 140 and 210.
class RingPuzzleWindowTest : public UiTestWorld {
protected:
    RingPuzzleWindowTest() {
        content::AddPuzzleWindows(ui, canvas());
        window = &*ui.JigsawPuzzleGameWindow;
        window->OpenWindow([this] { ++solved; }, [this] { ++closed; });
        app().Step();
    }

    // A click `distance` to the right of the rings' centre, in screen units.
    void ClickAt(float distance) {
        const engine::Transform& rings = window->container->transform();
        engine::ui::PointerEventData click;
        const engine::Vector3 centre = rings.position();
        // Distances are in the layout's units, so they are multiplied by the scale: at a scale of
        // 0.5, 100 units become 50 on the screen.
        click.position = {centre.x + distance * rings.lossyScale().x, centre.y};
        window->OnPointerClick(click);
    }

    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    JigsawPuzzleWindow* window = nullptr;
    int solved = 0;
    int closed = 0;
};

TEST_F(RingPuzzleWindowTest, ClicksTurnTheRingsUntilThePictureIsWhole) {
    auto& rings = window->puzzle.rings;
    ASSERT_EQ(rings.size(), 3u);
    EXPECT_EQ(rings[0].angle, 0.0f) << "the centre is fixed";
    // No turning ring is dealt upright, so the puzzle cannot open already solved.
    for (size_t i = 1; i < rings.size(); ++i)
        EXPECT_TRUE(rings[i].angle == 90.0f || rings[i].angle == 180.0f);
    const float middle = rings[1].angle;
    // 100 lies beyond the centre's 70 and within 140, so it reaches the middle ring.
    ClickAt(100.0f);
    EXPECT_NE(rings[1].angle, middle);
    ClickAt(260.0f);  // outside every ring
    for (const auto& [ring, distance] : {std::pair{size_t{1}, 100.0f}, std::pair{size_t{2}, 180.0f}}) {
        // From a multiple of 90 degrees at most three quarter turns are needed, and the limit of 4
        // ends the loop if a ring never comes upright. The check comes first, as the click above
        // may already have set the middle ring right.
        for (int turn = 0; turn < 4 && !rings[ring].IsUpright(); ++turn) ClickAt(distance);
    }
    EXPECT_TRUE(window->puzzle.isComplete);
    StepSeconds(1.2f);
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(window->IsOpenWindow());
}

// The one-line window as the scenes lay it out, on its first drawing: a square with one diagonal.
class OneLinePuzzleWindowTest : public UiTestWorld {
protected:
    OneLinePuzzleWindowTest() {
        content::AddPuzzleWindows(ui, canvas());
        window = &*ui.OneLinePuzzleGameWindow;
        // Has to be set before the window opens, so that the first drawing is taken, whose points
        // the tests press.
        window->puzzle.randomizeLevel = false;
        window->OpenWindow([this] { ++solved; }, [this] { ++closed; });
        app().Step();
    }

    void Press(size_t point) {
        window->levelViews[0]
            .points[point]
            ->gameObject()
            .GetComponent<engine::ui::Button>()
            ->onClick()
            .Raise();
    }

    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    OneLinePuzzleWindow* window = nullptr;
    int solved = 0;
    int closed = 0;
};

TEST_F(OneLinePuzzleWindowTest, TheDrawingIsTracedByPressingItsPoints) {
    ASSERT_EQ(window->levelViews.size(), 3u) << "every shipped drawing keeps the rules";
    EXPECT_TRUE(window->levelViews[0].root->activeSelf());
    EXPECT_FALSE(window->levelViews[1].root->activeSelf());
    EXPECT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(),
              &window->levelViews[0].points[0]->gameObject());
    Press(0);
    Press(1);
    EXPECT_TRUE(window->levelViews[0].highlights[0]->activeSelf());
    EXPECT_EQ(window->levelViews[0].points[1]->color(), window->successColor);
    // With the first two presses the stroke runs 0, 1, 2, 3, 0, 2: four sides, then the diagonal.
    // Points 0 and 2 join three lines each, so a full stroke must start at one and end at the
    // other.
    for (const size_t point : {2u, 3u, 0u, 2u}) Press(point);
    EXPECT_TRUE(window->IsFinishing());
    StepSeconds(1.2f);
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(window->IsOpenWindow());
}

TEST_F(OneLinePuzzleWindowTest, AStuckStrokeBlinksRedThenStartsAgain) {
    // Starting at point 1 the stroke uses three sides and the diagonal. It ends at 2, whose three
    // lines are all drawn, while the side between 0 and 1 is still missing.
    for (const size_t point : {1u, 2u, 3u, 0u, 2u}) Press(point);
    EXPECT_EQ(window->levelViews[0].points[2]->color(), window->errorColor);
    StepSeconds(2.0f);
    for (const auto& highlight : window->levelViews[0].highlights) EXPECT_FALSE(highlight->activeSelf());
    for (const auto& point : window->levelViews[0].points) EXPECT_EQ(point->color(), window->normalColor);
    window->Button_CloseWindow();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(solved, 0);
}

}  // namespace
}  // namespace ui_test
