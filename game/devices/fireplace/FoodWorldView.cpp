/*
 * Switches and turns the pair of models that stand for one food. SetCockedView shows exactly one
 * of the two, DisableAll hides both, and a model that is not set is skipped.
 */
#include "game/devices/fireplace/FoodWorldView.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "game/utils/legacy/TransformExt.hpp"

namespace Torvane::Building {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetYaw(const engine::Ref<engine::SceneObject>& object, float yaw) {
    if (object) Utils::Extension::TransformExt::SetYLocalRotation(object->transform(), yaw);
}

}  // namespace

void FoodWorldView::DisableAll() {
    Show(raw, false);
    Show(cooked, false);
}

void FoodWorldView::SetCockedView(bool isCooked) {
    Show(raw, !isCooked);
    Show(cooked, isCooked);
}

void FoodWorldView::SetRandomRotation() {
    if (!randomizeRotation) return;
    const auto yaw = static_cast<float>(engine::SharedRandom().Range(0, 360));
    // Both models get the same yaw, so the food keeps its direction when cooked replaces raw.
    SetYaw(raw, yaw);
    SetYaw(cooked, yaw);
}

}  // namespace Torvane::Building
