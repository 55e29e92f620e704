/*
 * Runs the puzzle popups: BasePuzzleWindow holds the shared flow of opening, winning and
 * cancelling, and three windows build and draw their own puzzle. Opening stores a success and a
 * close callback and calls GeneratePuzzle. The puzzle objects keep rules and state, while the
 * windows turn clicks and gamepad buttons into moves and copy the state to the scene. A solved
 * puzzle comes back through Hooks to OnFinishGame, and from there to Succeed. A session ends with
 * the success callback or the close callback, not both.
 */
#include "game/guided/GuidedWindows.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/input/InputController.hpp"
#include "game/devices/use/DeviceUse.hpp"

namespace {

using Torvane::InputSystem::InputController;
using Torvane::UI::Windows::Puzzle::BarelyBreak::BarelyBlock;
using Torvane::UI::Windows::Puzzle::BarelyBreak::BarelyBreakGame;
using Torvane::UI::Windows::Puzzle::BarelyBreak::Cell;
using Torvane::UI::Windows::Puzzle::OneLine::OneLineLevel;
using Torvane::UI::Windows::Puzzle::OneLine::PointVertex;

constexpr int32_t kHorizontalAction = 34;
constexpr int32_t kConfirmAction = 35;
constexpr int32_t kCancelAction = 36;

}  // namespace

void BasePuzzleWindow::OpenWindow(std::function<void()> correctSuccess, std::function<void()> close) {
    _correctAction = std::move(correctSuccess);
    _closeAction = std::move(close);
    WindowPopup::OpenWindow();
    ResetMarker();
    GeneratePuzzle();
}

void BasePuzzleWindow::Button_CloseWindow() {
    CloseWindow();
    ResetMarker();
}

void BasePuzzleWindow::OnFinishGame() {
    // A puzzle may report its end more than once; _finishing lets only the first report start the
    // tint, and a closed window ignores it.
    if (_finishing || !IsOpenWindow()) return;
    _finishing = true;
    if (!completeRect) {
        Succeed();
        return;
    }
    completeRect->gameObject().SetActive(true);
    _markerTint = engine::DOColor(*completeRect, colorComplete, kFinishSeconds);
    // The tween could outlive the window, so the callback tests a reference instead of holding a
    // plain `this`. Success waits until the tint is done.
    _markerTint.OnComplete([window = engine::Ref<BasePuzzleWindow>(*this)] {
        if (window) window->Succeed();
    });
}

// Ends the game as solved at once, without the tint and without asking the puzzle.
void BasePuzzleWindow::Button_Solve() {
    Succeed();
}

void BasePuzzleWindow::Update() {
    if (!CanControlGamepad()) return;
    const InputController* input = InputController::Instance();
    if (!input || !input->IsGamepadInput() || !input->Player()) return;
    engine::InputPlayer& player = *input->Player();
    UpdateGamepad(player);
    // UpdateGamepad may have closed the window in this same frame, so its state is tested again
    // before cancelling.
    if (IsOpenWindow() && player.GetButtonDown(kCancelAction)) Button_CloseWindow();
}

void BasePuzzleWindow::OnClose() {
    WindowPopup::OnClose();
    // A close during the tint keeps the chest locked.
    _markerTint.Kill();
    _finishing = false;
    // Dropping the success callback makes a cancelled game count as unsolved. Succeed has already
    // moved it out by the time it closes the window.
    _correctAction = nullptr;
    // Moved out before the call, because the callback may open the window again and store new
    // ones.
    std::function<void()> closed = std::move(_closeAction);
    _closeAction = nullptr;
    if (closed) closed();
}

Torvane::UI::Windows::Puzzle::PuzzleHooks BasePuzzleWindow::Hooks() {
    return {[](const engine::Guid& sound) { DeviceUse::PlaySound(sound); }, [this] { OnFinishGame(); }};
}

void BasePuzzleWindow::ResetMarker() {
    // Stopped first, or a running tint would go on writing over colorNormal.
    _markerTint.Kill();
    if (!completeRect) return;
    completeRect->gameObject().SetActive(false);
    completeRect->SetColor(colorNormal);
}

void BasePuzzleWindow::Succeed() {
    // Both callbacks leave the members before CloseWindow; otherwise OnClose would drop the
    // success callback and run the close one. The success callback runs last, with the window shut
    // and the marker reset, so it may open another game.
    std::function<void()> solved = std::move(_correctAction);
    _correctAction = nullptr;
    _closeAction = nullptr;
    CloseWindow();
    ResetMarker();
    if (solved) solved();
}

void BarelyBreakPuzzleWindow::GeneratePuzzle() {
    _blocks.clear();
    if (gameFieldContainer) {
        // The list is copied before the loop, since destroying a tile may change the container's
        // children.
        const std::vector<engine::Transform*> tiles = gameFieldContainer->transform().children();
        for (engine::Transform* tile : tiles) engine::Destroy(tile->gameObject());
    }
    puzzle.GeneratePuzzle();
    for (int32_t y = 0; y < puzzle.sizeY; ++y) {
        for (int32_t x = 0; x < puzzle.sizeX; ++x) {
            const int32_t number = puzzle.NumberAt({x, y});
            // The gap gets no tile. Without a container no tiles are made, though the puzzle
            // itself is still generated.
            if (number == BarelyBreakGame::kGap || !gameFieldContainer) continue;
            engine::SceneObject* object = engine::App::Current().templates().Instantiate(
                barelyBlockTemplate, &gameFieldContainer->transform());
            BarelyBlock* block = object ? object->GetComponent<BarelyBlock>() : nullptr;
            if (!block) {
                engine::LogError(
                    "The sliding puzzle's tile template \"" + barelyBlockTemplate + "\" makes no tile", this);
                return;
            }
            block->Init(number, [this](BarelyBlock& pressed) { ClickAction(pressed); });
            Place(*block, {x, y});
            _blocks.emplace_back(*block);
        }
    }
    SelectFirstBlock();
}

void BarelyBreakPuzzleWindow::ClickAction(BarelyBlock& block) {
    // The puzzle decides whether the tile can move; without a returned cell the tile stays where
    // it is.
    const std::optional<Cell> to = puzzle.ClickAction(block.number);
    if (to) Place(block, *to);
}

void BarelyBreakPuzzleWindow::SelectFirstBlock() {
    // Gamepad navigation needs a selected object to start from.
    BarelyBlock* first = BlockOf(puzzle.FirstBlock());
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!first || !first->Button) return;
    if (events) events->SetSelectedGameObject(&first->Button->gameObject());
    first->Button->Select();
}

BarelyBlock* BarelyBreakPuzzleWindow::BlockOf(int32_t number) const {
    // A reference can be empty once its tile is destroyed, so it is tested before its number is
    // read.
    for (const engine::Ref<BarelyBlock>& block : _blocks) {
        if (block && block->number == number) return block.get();
    }
    return nullptr;
}

void BarelyBreakPuzzleWindow::Place(BarelyBlock& block, Cell cell) const {
    if (!block.rect || !rect) return;
    const engine::Vector2 field = rect->rect().size();
    // Anchors and pivot share the corner (0, 1), so the position runs from that corner of the
    // field to the same corner of the tile. With both anchors on one point, the size delta is the
    // tile's full size.
    block.rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    block.rect->SetPivot({0.0f, 1.0f});
    block.rect->SetSizeDelta(puzzle.BlockSize(field));
    block.rect->SetAnchoredPosition(puzzle.CellPosition(field, cell));
}

void JigsawPuzzleWindow::OnPointerClick(engine::ui::PointerEventData& eventData) {
    // A solved picture takes no more clicks, so it cannot be turned while the marker is tinting.
    if (!container || puzzle.isComplete) return;
    const engine::Vector3 local =
        container->transform().InverseTransformPoint({eventData.position.x, eventData.position.y, 0.0f});
    // A container scaled to zero can make the conversion infinite or NaN; such a click is dropped
    // before it reaches the puzzle.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
    puzzle.OnPointerClick({local.x, local.y});
}

void JigsawPuzzleWindow::Update() {
    // The base step handles the gamepad first, so a ring turned in this frame is drawn in the same
    // frame.
    BasePuzzleWindow::Update();
    DrawRings();
}

void JigsawPuzzleWindow::GeneratePuzzle() {
    currentPicture = puzzle.GeneratePuzzle(engine::SharedRandom());
    const InputController* input = InputController::Instance();
    // RotateSelected acts on the selection, so gamepad play needs one before the first press; a
    // pointer click brings its own position.
    if (input && input->IsGamepadInput()) puzzle.UpdateSelected();
    DrawRings();
}

void JigsawPuzzleWindow::UpdateGamepad(engine::InputPlayer& player) {
    if (player.GetButtonDown(kHorizontalAction)) puzzle.SelectPrevious();
    if (player.GetNegativeButtonDown(kHorizontalAction)) puzzle.SelectNext();
    if (player.GetButtonDown(kConfirmAction)) puzzle.RotateSelected();
}

void JigsawPuzzleWindow::DrawRings() {
    // Stops at the shorter list: 4 images with 3 rings draw 3.
    for (size_t i = 0; i < ringImages.size() && i < puzzle.rings.size(); ++i) {
        if (!ringImages[i]) continue;
        ringImages[i]->transform().SetLocalEulerAngles({0.0f, 0.0f, puzzle.rings[i].angle});
        ringImages[i]->SetColor(puzzle.rings[i].selected ? selectedColor : unselectColor);
    }
}

void OneLinePuzzleWindow::ClickPoint(size_t index) {
    if (OneLineLevel* level = puzzle.CurrentLevel()) level->OnClick(index);
    DrawLevel();
}

void OneLinePuzzleWindow::Update() {
    BasePuzzleWindow::Update();
    if (OneLineLevel* level = puzzle.CurrentLevel()) level->Update(engine::App::Current().time().deltaTime());
    DrawLevel();
}

void OneLinePuzzleWindow::GeneratePuzzle() {
    puzzle.GeneratePuzzle(engine::SharedRandom());
    for (size_t i = 0; i < levelViews.size(); ++i) {
        // With currentLevelIndex 1, the roots at 0 and 2 are switched off and only the one at 1 is
        // shown.
        if (levelViews[i].root)
            levelViews[i].root->SetActive(static_cast<int32_t>(i) == puzzle.currentLevelIndex);
    }
    DrawLevel();
    // The cast turns a negative index into a very large one, so the single comparison with size()
    // rejects it too.
    const auto index = static_cast<size_t>(puzzle.currentLevelIndex);
    if (index >= levelViews.size() || levelViews[index].points.empty() || !levelViews[index].points[0])
        return;
    engine::SceneObject& first = levelViews[index].points[0]->gameObject();
    // The window's focus step, a frame after opening, keeps it on the first point.
    if (auto* button = first.GetComponent<engine::ui::Button>())
        _defaultSelectable = engine::Ref<engine::ui::Selectable>(*button);
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&first);
}

// Points and highlights are matched to the level by position, so a view's lists must keep the
// order of the level's points and lines. Surplus entries on either side are not drawn.
void OneLinePuzzleWindow::DrawLevel() {
    const OneLineLevel* level = puzzle.CurrentLevel();
    const auto index = static_cast<size_t>(puzzle.currentLevelIndex);
    if (!level || index >= levelViews.size()) return;
    const LevelView& view = levelViews[index];
    for (size_t i = 0; i < view.points.size() && i < level->points.size(); ++i) {
        if (!view.points[i]) continue;
        switch (level->points[i].Status) {
            case PointVertex::PointVertexStatus::Normal:
                view.points[i]->SetColor(normalColor);
                break;
            case PointVertex::PointVertexStatus::Success:
                view.points[i]->SetColor(successColor);
                break;
            case PointVertex::PointVertexStatus::Error:
                view.points[i]->SetColor(errorColor);
                break;
        }
    }
    for (size_t i = 0; i < view.highlights.size() && i < level->lines.size(); ++i) {
        if (view.highlights[i]) view.highlights[i]->SetActive(level->lines[i].IsHighlighted);
    }
}
