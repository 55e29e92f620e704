/*
 * Ties the profile widget to the game state. The listener hears every state change, removes the
 * widget that is open, and opens a new one only for the pause and the main menu; a tap on that
 * widget opens the player menu.
 */
#include "game/modules/pelorin/windows/ui_PlayerProfileWidget.hpp"

#include <string>

#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "game/core/GameManager.hpp"
#include "game/modules/pelorin/windows/PelorinAccess.hpp"
#include "game/modules/pelorin/windows/ui_PlayerMenuWindow.hpp"

namespace Pelorin {

void ui_PlayerProfileWidget::Awake() {
    ui_Window::Awake();
    if (openMenuButton) openMenuButton->onClick().Subscribe([] { ShowNewWindow<ui_PlayerMenuWindow>(); });
}

void ui_PelorinGameStateListener::Start() {
    // The event is given this object itself rather than a Ref, so OnDestroy has to unsubscribe
    // before the object goes away.
    Torvane::GameManager::GameStateChanged().Subscribe(this,
                                                       &ui_PelorinGameStateListener::OnGameStateChanged);
    subscribed_ = true;
}

void ui_PelorinGameStateListener::OnDestroy() {
    // Start may not have run before the object is destroyed; the flag keeps OnDestroy from
    // removing a subscription that was never made.
    if (subscribed_)
        Torvane::GameManager::GameStateChanged().Unsubscribe(
            this, &ui_PelorinGameStateListener::OnGameStateChanged);
}

void ui_PelorinGameStateListener::OnGameStateChanged(Torvane::GameState state) {
    engine::LogInfo("Game state changed to " + engine::EnumName(state));
    // One widget at most: going from the pause straight to the main menu replaces it.
    if (ui_WindowManager* manager = ui_WindowManager::Instance())
        if (const engine::Ref<ui_PlayerProfileWidget> widget =
                manager->GetLastOpenedWindow<ui_PlayerProfileWidget>())
            widget->HideAndDestroy();
    // By now the old widget is gone, so going from Pause to MainMenu opens one fresh widget, and
    // any other state leaves none.
    if (state == Torvane::GameState::Pause || state == Torvane::GameState::MainMenu)
        ShowNewWindow<ui_PlayerProfileWidget>();
}

}  // namespace Pelorin
