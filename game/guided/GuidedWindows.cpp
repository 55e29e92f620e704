#include "game/guided/GuidedWindows.hpp"

#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "game/core/input/InputController.hpp"
#include "game/devices/use/DeviceUse.hpp"

namespace {

using Torvane::InputSystem::InputController;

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
    if (_finishing || !IsOpenWindow()) return;
    _finishing = true;
    if (!completeRect) {
        Succeed();
        return;
    }
    completeRect->gameObject().SetActive(true);
    _markerTint = engine::DOColor(*completeRect, colorComplete, kFinishSeconds);
    _markerTint.OnComplete([window = engine::Ref<BasePuzzleWindow>(*this)] {
        if (window) window->Succeed();
    });
}

void BasePuzzleWindow::Button_Solve() {
    Succeed();
}

void BasePuzzleWindow::Update() {
    if (!CanControlGamepad()) return;
    const InputController* input = InputController::Instance();
    if (!input || !input->IsGamepadInput() || !input->Player()) return;
    engine::InputPlayer& player = *input->Player();
    UpdateGamepad(player);
    if (IsOpenWindow() && player.GetButtonDown(kCancelAction)) Button_CloseWindow();
}

void BasePuzzleWindow::OnClose() {
    WindowPopup::OnClose();
    // A close during the tint keeps the chest locked.
    _markerTint.Kill();
    _finishing = false;
    _correctAction = nullptr;
    std::function<void()> closed = std::move(_closeAction);
    _closeAction = nullptr;
    if (closed) closed();
}

Torvane::UI::Windows::Puzzle::PuzzleHooks BasePuzzleWindow::Hooks() {
    return {[](const engine::Guid& sound) { DeviceUse::PlaySound(sound); }, [this] { OnFinishGame(); }};
}

void BasePuzzleWindow::ResetMarker() {
    _markerTint.Kill();
    if (!completeRect) return;
    completeRect->gameObject().SetActive(false);
    completeRect->SetColor(colorNormal);
}

void BasePuzzleWindow::Succeed() {
    std::function<void()> solved = std::move(_correctAction);
    _correctAction = nullptr;
    _closeAction = nullptr;
    CloseWindow();
    ResetMarker();
    if (solved) solved();
}

void JigsawPuzzleWindow::GeneratePuzzle() {
    currentPicture = puzzle.GeneratePuzzle(engine::SharedRandom());
    const InputController* input = InputController::Instance();
    if (input && input->IsGamepadInput()) puzzle.UpdateSelected();
}

void JigsawPuzzleWindow::UpdateGamepad(engine::InputPlayer& player) {
    if (player.GetButtonDown(kHorizontalAction)) puzzle.SelectPrevious();
    if (player.GetNegativeButtonDown(kHorizontalAction)) puzzle.SelectNext();
    if (player.GetButtonDown(kConfirmAction)) puzzle.RotateSelected();
}

void OneLinePuzzleWindow::Update() {
    BasePuzzleWindow::Update();
    if (Torvane::UI::Windows::Puzzle::OneLine::OneLineLevel* level = puzzle.CurrentLevel())
        level->Update(engine::App::Current().time().deltaTime());
}

void OneLinePuzzleWindow::GeneratePuzzle() {
    puzzle.GeneratePuzzle(engine::SharedRandom());
}
