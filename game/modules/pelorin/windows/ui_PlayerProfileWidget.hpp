#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/GameState.hpp"
#include "game/ui/windowkit/ui_Window.hpp"

namespace Pelorin {

// The signed-in player's avatar and name over the pause window and the main menu; a tap on it
// opens the player menu.
class ui_PlayerProfileWidget : public ui_Window {
public:
    engine::Ref<engine::ui::Button> openMenuButton;

protected:
    void Awake() override;
};

// Shows a profile widget while the game is paused or in its main menu.
class ui_PelorinGameStateListener : public engine::Behaviour {
public:
    void OnGameStateChanged(Torvane::GameState state);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace Pelorin
