/*
 * Holds one piece of debris at a time: Catch marks both sides, Update notices when the hold has
 * ended, and Reset ends it from the net's side.
 */
#include "game/devices/nets/ResourceNet.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/WaterFloating.hpp"

namespace Torvane::Building {

bool ResourceNet::Catch(WaterFloating& floating) {
    if (gotProp) return false;
    gotProp = true;
    waterFloating = floating;
    floating.atNet = true;
    if (pointAlign) {
        // Only x and z come from the point and the debris keeps its height: a point at (4, 1, 7)
        // and debris at y 0.2 give (4, 0.2, 7).
        engine::Vector3 at = pointAlign->position();
        at.y = floating.transform().position().y;
        floating.transform().SetPosition(at);
    }
    return true;
}

void ResourceNet::Reset() {
    // Cleared before the early return, so a net whose reference is already empty can catch again.
    gotProp = false;
    if (!waterFloating) return;
    waterFloating->atNet = false;
    if (BasePickable* pickable = waterFloating->pickable.get(); pickable && pickable->slotModel)
        for (int32_t cell = 0; cell < pickable->slotModel->length(); ++cell)
            pickable->slotModel->ResetSlotAt(cell);
    waterFloating = nullptr;
}

void ResourceNet::Update() {
    if (!gotProp) return;
    if (waterFloating && waterFloating->gameObject().activeInHierarchy() && waterFloating->atNet) return;
    gotProp = false;
    waterFloating = nullptr;
}

}  // namespace Torvane::Building
