/*
 * Keeps the snapping controls in step with the type chosen for building. Both classes listen to
 * the shared event of z_BuildingHelper: one shows or hides its button object, the other remembers
 * the type and picks a sprite. A toggle press goes from the input through the change button into
 * z_BuildSnappingSettings, and the sprite is then read back from there. Subscriptions are paired:
 * Awake with OnDestroy, OnEnable with OnDisable.
 */
#include "game/building/helpers/ui_SnappingButtons.hpp"

#include "game/building/helpers/z_BuildSnappingSettings.hpp"
#include "game/building/helpers/z_BuildingHelper.hpp"
#include "game/core/input/InputController.hpp"

namespace Torvane::Building {

using Enums::BuildItemId;

void ui_SnappingButtonManager::Awake() {
    z_BuildingHelper::onBuildingItemIdChanged().Subscribe(this,
                                                          &ui_SnappingButtonManager::OnBuildingItemIdChanged);
}

void ui_SnappingButtonManager::OnDestroy() {
    z_BuildingHelper::onBuildingItemIdChanged().Unsubscribe(
        this, &ui_SnappingButtonManager::OnBuildingItemIdChanged);
}

void ui_SnappingButtonManager::OnBuildingItemIdChanged(BuildItemId type) {
    if (snappingPositionButton)
        snappingPositionButton->SetActive(type != BuildItemId::None &&
                                          z_BuildSnappingSettings::IsSupported(type));
}

void ui_SnappingChangeButton::OnEnable() {
    z_BuildingHelper::onBuildingItemIdChanged().Subscribe(this,
                                                          &ui_SnappingChangeButton::OnBuildingItemIdChanged);
    // The event reports later choices only, so a type chosen while this button was disabled has to
    // be read here before the first redraw.
    buildItemId = z_BuildingHelper::currentBuildingItemId();
    Redraw();
}

void ui_SnappingChangeButton::OnDisable() {
    z_BuildingHelper::onBuildingItemIdChanged().Unsubscribe(
        this, &ui_SnappingChangeButton::OnBuildingItemIdChanged);
}

void ui_SnappingChangeButton::OnBuildingItemIdChanged(BuildItemId type) {
    buildItemId = type;
    Redraw();
}

void ui_SnappingChangeButton::Update() {
    const auto* input = InputSystem::InputController::Instance();
    z_BuildSnappingSettings* settings = z_BuildSnappingSettings::Instance();
    if (!input || !settings || !input->Input().snappingPositionChangeDown) return;
    settings->SetEnabled(buildItemId, !settings->IsEnabled(buildItemId));
    Redraw();
}

void ui_SnappingChangeButton::Redraw() {
    // Without a settings instance this is false, so the images get the disabled sprite.
    const bool on = z_BuildSnappingSettings::IsEnabledInScene(buildItemId);
    for (const engine::Ref<engine::ui::Image>& image : targetImages)
        if (image) image->SetSpriteName(on ? snappingEnabledSprite : snappingDisabledSprite);
}

}  // namespace Torvane::Building
