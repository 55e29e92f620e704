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
// The interface root's scaler: on phones and tablets a reference screen of 1920 by 1080, matched
// to the height on very wide screens; elsewhere pixels stay pixels.
void AddInterfaceScaler(engine::SceneObject& root);
// The HUD button of the creative settings, shown in creative worlds; its opener lives on the root,
// which stays active.
void AddCreativeSettingsButton(engine::SceneObject& root, engine::SceneObject& hud);
// The main menu's logo, version label and link buttons.
void AddMainMenuExtras(MainMenuWindow& window);
// The pause window's button that lifts a stuck player.
void AddUnstuckButton(PauseWindow& window);

}  // namespace content
