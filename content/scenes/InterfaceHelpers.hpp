#pragma once

#include "engine/core/SceneObject.hpp"

namespace engine {
class App;
}

class MainMenuWindow;
class PauseWindow;

namespace content {

// The link assets of the menus' link buttons: remote-variable names and default addresses.
void RegisterLinkAssets(engine::App& app);
// The interface root's scaler: the layouts scale from a reference screen, 1920 by 1080 on phones and
// tablets and 1280 by 720 elsewhere, matched to the width, or to the height on very wide screens.
void AddInterfaceScaler(engine::SceneObject& root);
// The HUD button of the creative settings, shown in creative worlds; its opener lives on the root,
// which stays active.
void AddCreativeSettingsButton(engine::SceneObject& root, engine::SceneObject& hud);
// Under the main menu's panel, high enough to hold the link buttons and the version label.
inline constexpr float kMainMenuFooterHeight = 110.0f;
// The main menu's logo, version label and link buttons.
void AddMainMenuExtras(MainMenuWindow& window);
// The pause window's button in row `row` that lifts a stuck player.
void AddUnstuckButton(PauseWindow& window, int row);

}  // namespace content
