/*
 * Solves or abandons the puzzles of an island chest in the booted game and checks that the chest
 * opens only when its puzzle is solved. The fixture travels to an island, stands the player by the
 * chest and chooses the puzzle kind, and OpenChest then goes through the normal use input. Every
 * test runs twice, once headless with scripted input and once with SDL events sent to a hidden
 * window. ClickAt and Tap hide that difference, so the test bodies are the same for both. Solved
 * puzzles end in ExpectTheChestOpens, which follows the game through the treasure window back to
 * play.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <glm/geometric.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "content/input/InputContent.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Gamepad.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiDriver.hpp"
#include "engine/window/FrontEnd.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/storage/ChestPuzzleGameInteractionObject.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/TreasureChestInventoryWindow.hpp"
#include "game/world/IslandData.hpp"
#include "game/world/IslandManager.hpp"
#include "tests/apps/driftwood/BootedIslandTrip.hpp"
#include "tests/apps/driftwood/BootedUse.hpp"
#include "tests/apps/driftwood/BootedWindow.hpp"

namespace {

using booted_test::First;
using booted_test::LookAt;
using booted_test::PressUse;
using booted_test::UseCenter;
using Torvane::GameState;
using Torvane::UI::Windows::Puzzle::BarelyBreak::BarelyBreakGame;
using Torvane::UI::Windows::Puzzle::BarelyBreak::Cell;
using Torvane::UI::Windows::Puzzle::Jigsaw::JigsawRing;

// A 3 x 3 grid read from the top left, the gap as `BarelyBreakGame::kGap`.
using Grid = std::array<int32_t, 9>;

// The numbers to press, in order, that slide `from` into order; empty when it is in order.
std::vector<int32_t> SolvingPresses(const Grid& from) {
    // A breadth-first search over whole grids, so the result is a shortest solution. The start
    // must be reachable from the solved order by sliding; for another arrangement the search runs
    // out and the lookup of the solved grid throws.
    Grid solved{};
    for (int32_t i = 0; i < 8; ++i) solved[static_cast<size_t>(i)] = i;
    solved[8] = BarelyBreakGame::kGap;
    // Maps each grid seen to the grid before it and the number pressed to get there. The start
    // points to itself, which also marks it as seen.
    std::map<Grid, std::pair<Grid, int32_t>> cameFrom{{from, {from, BarelyBreakGame::kGap}}};
    std::queue<Grid> open;
    open.push(from);
    while (!open.empty() && !cameFrom.contains(solved)) {
        const Grid grid = open.front();
        open.pop();
        size_t gap = 0;
        while (grid[gap] != BarelyBreakGame::kGap) ++gap;
        // The gap's index splits into column and row, so index 7 is column 1, row 2. A neighbour
        // off the board is skipped, which also prevents a slide from wrapping round to the next
        // row.
        for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            const int x = static_cast<int>(gap % 3) + dx;
            const int y = static_cast<int>(gap / 3) + dy;
            if (x < 0 || x > 2 || y < 0 || y > 2) continue;
            Grid next = grid;
            std::swap(next[gap], next[static_cast<size_t>(y * 3 + x)]);
            // emplace succeeds only for a grid not seen before, so the first and shortest way to
            // it is kept and no grid is queued twice. The stored number is the tile that moves
            // into the gap, which is the one a player presses.
            if (cameFrom.emplace(next, std::pair{grid, grid[static_cast<size_t>(y * 3 + x)]}).second)
                open.push(next);
        }
    }
    std::vector<int32_t> presses;
    // Walks back from the solved grid and puts each press in front, which restores playing order.
    // For 0 to 6, gap, 7 there is one step back and the result is just 7; a grid already in order
    // gives an empty list.
    for (Grid at = solved; at != from; at = cameFrom.at(at).first)
        presses.insert(presses.begin(), cameFrom.at(at).second);
    return presses;
}

// Where the puzzles are played: headless with scripted input, or drawn into a hidden window and
// played with the window's own mouse and key events.
enum class Screen { Headless, Window };

// The booted game ashore on an island, beside one of its puzzle chests.
class BootedIslandChestTest : public booted_test::BootedIslandTripTest,
                              public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        // The window is opened before the base SetUp runs, so the game starts with it already in
        // place.
        if (GetParam() == Screen::Window) {
            std::string error;
            frontEnd_ =
                booted_window::OpenHiddenWindow(app(), booted_window::kWidth, booted_window::kHeight, error);
            ASSERT_NE(frontEnd_, nullptr) << error;
            RemoteConfig::SetVariables({{"skipCutscene", "1"}});  // its events wait for a player in a window
        }
        BootedIslandTripTest::SetUp();
        if (HasFatalFailure()) return;
        GoAshore();
        if (HasFatalFailure()) return;
        chest_ = First<ChestPuzzleGameInteractionObject>();
        ASSERT_NE(chest_, nullptr) << "the island has a puzzle chest";
        const engine::Vector3 at = chest_->transform().position();
        const engine::Vector3 landing =
            IslandManager::Instance()->CurrentIslandData->playerSpawner->position();
        // The direction from the chest to the landing point, flattened, so the player stands on
        // the side they came from. With the landing 10 units east of the chest, the player is put
        // 1.5 units east of it and 1 unit up, then has half a second to drop to the ground.
        engine::Vector3 away = landing - at;
        away.y = 0.0f;
        Player::Instance()->fpsController->WarpToPosition(at + glm::normalize(away) * 1.5f +
                                                          engine::Vector3{0.0f, 1.0f, 0.0f});
        app().StepSeconds(0.5f);
    }

    // The chest, set to `kind`, is used through the use input; its puzzle window opens.
    void OpenChest(ChestPuzzleType kind) {
        // Set before the use press, because using the chest is what opens the window for its kind.
        chest_->chestPuzzleType = kind;
        LookAt(UseCenter(*chest_));
        // Checked before pressing, so a wrong aim is told apart from a chest that does not react.
        ASSERT_EQ(Player::Instance()->Interactions->lastInteractionObject.get(), chest_)
            << "the view is on the chest";
        PressUse();
        BasePuzzleWindow* window = Ui().GetPuzzleWindow(kind);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(StepUntil([window] { return window->IsOpenWindow(); }, 100));
        EXPECT_EQ(State(), GameState::ChestPuzzle);
        // One more frame after opening, so the window has been updated before a test sends input
        // to it.
        app().Step();
    }

    // After the marker's tint the puzzle closes and the unlocked chest shows its treasure.
    void ExpectTheChestOpens(const BasePuzzleWindow& window) {
        TreasureChestInventoryWindow& treasure = *Ui().TreasureChestInventoryWindow;
        // Closing the puzzle takes time after the last move, so this waits up to 200 frames for
        // the treasure window and only then checks the puzzle window and the lock.
        ASSERT_TRUE(StepUntil([&] { return treasure.IsOpenWindow(); }, 200)) << Errors();
        EXPECT_FALSE(window.IsOpenWindow());
        EXPECT_FALSE(chest_->isLocked);
        EXPECT_EQ(State(), GameState::ChestTreasureInventory);
        treasure.Button_Close();
        ASSERT_TRUE(StepUntil([] { return State() == GameState::InGame; }, 50));
        EXPECT_EQ(Errors(), "");
    }

    // The device leaves the app before the app goes.
    void TearDown() override {
        frontEnd_.reset();
        // The base comes last, as the front end was opened on the app that the base still holds.
        BootedIslandTripTest::TearDown();
    }

    // One left click at a screen point (origin bottom left).
    void ClickAt(engine::Vector2 point) {
        if (!frontEnd_) {
            engine::ScriptedInput::MoveMouse(point);
            // Press and release are both scripted before the single step, so the whole click falls
            // within one frame.
            engine::ScriptedInput::PressMouse(0);
            engine::ScriptedInput::ReleaseMouse(0);
            app().Step();
            return;
        }
        // The pointer is moved first so that the button events meet the right control. Each event
        // gets a frame of its own, so a click takes three frames here and one frame headless.
        for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            booted_window::PushMouse(*frontEnd_, type, static_cast<int>(point.x), static_cast<int>(point.y));
            WindowFrame();
        }
    }

    // A key tapped: pressed in one frame and released in the next.
    void Tap(engine::KeyCode key, SDL_Keycode sdlKey) {
        if (!frontEnd_) {
            engine::ui::UiDriver(app()).PressKey(key);
            return;
        }
        // Down and up go into separate frames, so the game sees the key held for one frame.
        for (const bool down : {true, false}) {
            booted_window::PushKey(*frontEnd_, sdlKey, down);
            WindowFrame();
        }
    }

    // Turns a direction into the matching arrow key in both key codes, the engine's and SDL's.
    // None sends nothing.
    void MoveSelection(engine::ui::MoveDirection direction) {
        using engine::ui::MoveDirection;
        switch (direction) {
            case MoveDirection::Left:
                return Tap(engine::KeyCode::LeftArrow, SDLK_LEFT);
            case MoveDirection::Right:
                return Tap(engine::KeyCode::RightArrow, SDLK_RIGHT);
            case MoveDirection::Up:
                return Tap(engine::KeyCode::UpArrow, SDLK_UP);
            case MoveDirection::Down:
                return Tap(engine::KeyCode::DownArrow, SDLK_DOWN);
            case MoveDirection::None:
                return;
        }
    }

    // Not owned: the chest belongs to the game's scene. SetUp fills this in, and the tests rely on
    // it not being null.
    ChestPuzzleGameInteractionObject* chest_ = nullptr;
    // Null in the headless runs, and the input helpers test exactly that to choose between
    // scripted input and window events.
    std::unique_ptr<engine::window::FrontEnd> frontEnd_;

private:
    void WindowFrame() {
        // Events are pumped before the step, so input queued just before the call is seen in this
        // same frame.
        frontEnd_->PumpEvents();
        app().Step();
    }
};

TEST_P(BootedIslandChestTest, EachPuzzleClosedUnsolvedReturnsToPlayWithTheChestLocked) {
    // The same chest is used for all three kinds, which also shows that an abandoned puzzle leaves
    // it usable for the next.
    for (const ChestPuzzleType kind :
         {ChestPuzzleType::BarelyBreak, ChestPuzzleType::JigsawRing, ChestPuzzleType::OneLine}) {
        SCOPED_TRACE(static_cast<int>(kind));
        OpenChest(kind);
        if (HasFatalFailure()) return;
        BasePuzzleWindow& window = *Ui().GetPuzzleWindow(kind);
        window.Button_CloseWindow();
        ASSERT_TRUE(StepUntil([] { return State() == GameState::InGame; }, 50));
        EXPECT_FALSE(window.IsOpenWindow());
        EXPECT_TRUE(chest_->isLocked);
    }
    EXPECT_EQ(Errors(), "");
}

TEST_P(BootedIslandChestTest, TheOneLineDrawingTracedWithClicksOpensTheChest) {
    OneLinePuzzleWindow& window = *Ui().OneLinePuzzleGameWindow;
    // Turned off before the chest is used, so that the window opens with its first level, whose
    // points the clicks below rely on.
    window.puzzle.randomizeLevel = false;
    OpenChest(ChestPuzzleType::OneLine);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(window.levelViews.empty());
    // Draws the sides 0-1, 1-2, 2-3 and 3-0, then the diagonal 0-2. Points 0 and 2 have three
    // lines each, so a single stroke has to start at one of them and end at the other.
    for (const size_t point : {0u, 1u, 2u, 3u, 0u, 2u}) {
        // Corners 0 and 2 lie opposite each other, so half their sum is the centre of the point.
        const auto corners = window.levelViews[0].points.at(point)->rectTransform().GetWorldCorners();
        ClickAt((engine::Vector2(corners[0]) + engine::Vector2(corners[2])) * 0.5f);
    }
    EXPECT_TRUE(window.IsFinishing()) << "the square with its diagonal is traced";
    ExpectTheChestOpens(window);
}

TEST_P(BootedIslandChestTest, TheRingsTurnedWithClicksOpenTheChest) {
    OpenChest(ChestPuzzleType::JigsawRing);
    if (HasFatalFailure()) return;
    JigsawPuzzleWindow& window = *Ui().JigsawPuzzleGameWindow;
    const engine::Transform& rings = window.container->transform();
    // Each ring is clicked at a distance to the right of the centre that falls on its own band,
    // 100 for ring 1 and 180 for ring 2. The distance is in the container's units and is scaled to
    // the screen: at a scale of 0.5, 100 becomes 50 pixels.
    for (const auto& [ring, distance] : {std::pair{size_t{1}, 100.0f}, std::pair{size_t{2}, 180.0f}}) {
        // Clicking stops as soon as the ring is upright, since a further click would turn it away
        // again. Four turns are the limit, so a ring that does not respond fails the check below.
        for (int turn = 0; turn < 4 && !window.puzzle.rings.at(ring).IsUpright(); ++turn) {
            const engine::Vector3 centre = rings.position();
            ClickAt({centre.x + distance * rings.lossyScale().x, centre.y});
        }
    }
    EXPECT_TRUE(window.puzzle.isComplete);
    ExpectTheChestOpens(window);
}

TEST_P(BootedIslandChestTest, ConfirmAndCancelOnTheGamepadInOneFrameTurnTheSelectedRingThenClose) {
    const int32_t pad = engine::ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
    app().Step(2);
    OpenChest(ChestPuzzleType::JigsawRing);
    if (HasFatalFailure()) return;
    JigsawPuzzleWindow& window = *Ui().JigsawPuzzleGameWindow;
    // The stick's negative side picks the next ring out from the fixed centre, and makes the
    // gamepad the device in use.
    engine::ScriptedInput::SetGamepadAxis(pad, engine::GamepadAxis::LeftStickX, -1.0f);
    app().Step(2);
    // The stick is let go again so that the selection stays on the ring just picked.
    engine::ScriptedInput::SetGamepadAxis(pad, engine::GamepadAxis::LeftStickX, 0.0f);
    app().Step(2);
    const JigsawRing& ring = window.puzzle.rings.at(static_cast<size_t>(window.puzzle.selectedRing));
    ASSERT_TRUE(ring.selected && ring.canRotate);
    // ring is a reference into the puzzle and follows the turn, so the angle before it has to be
    // copied.
    const float before = ring.angle;

    // Both buttons go down before the one step, so confirm and cancel arrive in the same frame.
    // Confirm has to act first, because a window that has already closed would leave the ring
    // unturned.
    engine::ScriptedInput::SetGamepadButton(pad, engine::GamepadButton::South, true);
    engine::ScriptedInput::SetGamepadButton(pad, engine::GamepadButton::East, true);
    app().Step();
    EXPECT_NE(ring.angle, before) << "confirm turned the ring";
    EXPECT_FALSE(window.IsOpenWindow()) << "cancel closed the window after";
    engine::ScriptedInput::SetGamepadButton(pad, engine::GamepadButton::South, false);
    engine::ScriptedInput::SetGamepadButton(pad, engine::GamepadButton::East, false);
    ASSERT_TRUE(StepUntil([] { return State() == GameState::InGame; }, 50));
    // Turning a ring and closing is not solving, so the chest must still be locked.
    EXPECT_TRUE(chest_->isLocked);
}

TEST_P(BootedIslandChestTest, TheTilesSlidWithArrowsAndReturnOpenTheChest) {
    OpenChest(ChestPuzzleType::BarelyBreak);
    if (HasFatalFailure()) return;
    BarelyBreakPuzzleWindow& window = *Ui().UnlockChestBarelyBreakWindow;
    ASSERT_EQ(window.puzzle.sizeX, 3);
    ASSERT_EQ(window.puzzle.sizeY, 3);
    Grid grid{};
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x) grid[static_cast<size_t>(y * 3 + x)] = window.puzzle.NumberAt({x, y});
    engine::ui::UiDriver driver(app());
    // Finds which numbered tile has the focus and returns its present cell. It is asked anew after
    // each key, since both the focus and the tiles move. The gap has no tile, so the search covers
    // 0 to 7 only.
    const auto selectedCell = [&]() -> Cell {
        for (int32_t number = 0; number < 8; ++number)
            if (driver.selected() == &window.BlockOf(number)->gameObject())
                return *window.puzzle.CellOf(number);
        ADD_FAILURE() << "no tile has the focus";
        return {};
    };
    for (const int32_t number : SolvingPresses(grid)) {
        // Moves the focus one key at a time to the tile to be pressed. Twelve moves are more than
        // a 3 x 3 board needs, and the limit ends the loop if the focus is stuck.
        for (int move = 0; move < 12 && selectedCell() != *window.puzzle.CellOf(number); ++move) {
            const Cell from = selectedCell();
            const Cell to = *window.puzzle.CellOf(number);
            // An arrow toward the gap jumps over it, so go round the gap on the other axis.
            const Cell sideways{from.x + (to.x > from.x ? 1 : -1), from.y};
            // From (0,0) to (2,1) with the gap at (1,0), the way right is blocked, so Down comes
            // first and Right follows along row 1. In the same row Right is used even across the
            // gap. When the columns are equal the first test fails, so a sideways cell off the
            // board is not read.
            if (from.x != to.x &&
                (from.y == to.y || window.puzzle.NumberAt(sideways) != BarelyBreakGame::kGap))
                MoveSelection(from.x < to.x ? engine::ui::MoveDirection::Right
                                            : engine::ui::MoveDirection::Left);
            else
                MoveSelection(from.y < to.y ? engine::ui::MoveDirection::Down
                                            : engine::ui::MoveDirection::Up);
        }
        ASSERT_EQ(selectedCell(), *window.puzzle.CellOf(number)) << "the arrows reach tile " << number;
        // Return presses the focused tile, which slides it into the gap and brings the board to
        // the next grid of the solution.
        Tap(engine::KeyCode::Return, SDLK_RETURN);
    }
    EXPECT_TRUE(window.puzzle.IsInOrder());
    ExpectTheChestOpens(window);
}

// The second argument gives each run a readable suffix, so a failing test name tells which kind of
// input it used.
INSTANTIATE_TEST_SUITE_P(Screens, BootedIslandChestTest, testing::Values(Screen::Headless, Screen::Window),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return info.param == Screen::Window ? "InAWindow" : "Headless";
                         });

}  // namespace
