#pragma once

namespace engine {
class App;
class SceneObject;
}  // namespace engine
class CustomizationManager;
class PlayerNameChangeUI;

namespace content {

inline constexpr const char* kSkinColorTemplate = "CustomizationSkinColor";
inline constexpr const char* kSkinCustomColorTemplate = "CustomizationSkinColorCustom";

// The screen's two colour windows over the canvas (the item palette and the free colour), each a
// colour field with its marker and the gamepad's hold, and the skin-colour row.
void RegisterCustomizationColorTemplates(engine::App& app);
void AddColorWindows(CustomizationManager& manager, engine::SceneObject& canvas);
void AddSkinColorRow(CustomizationManager& manager, engine::SceneObject& canvas, PlayerNameChangeUI& name);

}  // namespace content
