/*
 * Shows the whole resource list, leaving the building and redrawing of rows to the shared row
 * functions and keeping their views in _views. Init has to run before UpdateView has rows to
 * redraw. Update adds gamepad scrolling and closing.
 */
#include "game/ui/island/IslandResourceFullWindow.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "game/core/GameManager.hpp"
#include "game/ui/island/IslandResourceRows.hpp"
#include "game/ui/menu/MenuGamepad.hpp"

void IslandResourceFullWindow::Init(const Torvane::Island::CollectableItems& items) {
    if (!_container) return;
    // The filter accepts every item, so no entry is left out by type.
    BuildIslandResourceRows(
        *_container, _islandResourceCollectedUITemplate, items, [](Torvane::ItemType) { return true; },
        _views);
}

void IslandResourceFullWindow::UpdateView() {
    RedrawIslandResourceRows(_views);
}

void IslandResourceFullWindow::SetProgress(float progress) {
    if (_progressSlider) _progressSlider->SetValue(progress);
}

void IslandResourceFullWindow::Button_Close() {
    CloseWindow();
    if (auto* game = Torvane::GameManager::Instance()) game->SetGameState(Torvane::GameState::InGame);
}

void IslandResourceFullWindow::Update() {
    engine::InputPlayer* player = MenuGamepad::PlayerFor(*this);
    if (!player) return;
    const float axis = player->GetAxis(kScrollAction);
    // Small stick drift is ignored: an axis of 0.05 doesn't scroll. Beyond the dead zone the step
    // scales with frame time, and the clamp keeps the position between 0 and 1.
    if (_scrollRect && std::abs(axis) > kScrollDeadZone) {
        const float step = axis * _speedScroll.y * engine::App::Current().time().deltaTime();
        _scrollRect->SetVerticalNormalizedPosition(
            std::clamp(_scrollRect->verticalNormalizedPosition() + step, 0.0f, 1.0f));
    }
    if (player->GetButtonDown(kCloseAction)) Button_Close();
}
