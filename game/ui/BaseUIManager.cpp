#include "game/ui/BaseUIManager.hpp"

#include "engine/core/Find.hpp"

void BaseUIManager::CloseAll() {
    if (DamageIndicator) DamageIndicator->SetActiveAll(false);
    for (WindowPopup* window : engine::FindObjectsOfType<WindowPopup>(true)) window->CloseWindow();
}

bool IsShown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeSelf();
}

void BaseUIManager::DeactivateAllWeaponsUI() {
    for (engine::Ref<engine::SceneObject>* button :
         {&buttonHook, &buildingPlan, &chopButton, &fishingStart, &fishingFinish, &buttonAttack,
          &buttonExinguish, &buttonShot, &buttonReload, &buttonBowAttack, &buttonArrowTypeSwitch,
          &buttonSwitchLight, &buttonReloadFlashlight, &paintingPlan, &buttonBait})
        if (*button) (*button)->SetActive(false);
}
