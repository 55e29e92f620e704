#include "game/ui/BaseUIManager.hpp"

#include "engine/core/Find.hpp"

void BaseUIManager::CloseAll() {
    if (DamageIndicator) DamageIndicator->SetActiveAll(false);
    for (WindowPopup* window : engine::FindObjectsOfType<WindowPopup>(true)) window->CloseWindow();
}

bool IsShown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeSelf();
}
