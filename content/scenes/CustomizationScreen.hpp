#pragma once

namespace engine {
class App;
}

namespace content {

// The customization screen: the stage with its camera, light and two bodies, and the canvas with
// the page tabs, the item strips, the name and body controls and the screen's popups.
inline constexpr const char* kCustomizationScreenTemplate = "CustomizationScreen";
inline constexpr const char* kCustomizationCategoryTemplate = "CustomizationCategory";
inline constexpr const char* kCustomizationSkinItemTemplate = "CustomizationSkinItem";
inline constexpr const char* kSkinSetCategoryTemplate = "CustomizationSkinSetCategory";
inline constexpr const char* kWeaponSkinCategoryTemplate = "CustomizationWeaponSkinCategory";

void RegisterCustomizationScreen(engine::App& app);

}  // namespace content
