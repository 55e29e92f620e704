/*
 * Shows either the default hand models or those of one customization item, together with that
 * item's animator controller. Activate looks for the id among the entries; on a match it first
 * hides the defaults and turns all entries off, then turns on the matching ones.
 */
#include "game/player/models/CustomizationModelActivator.hpp"

#include <algorithm>

namespace Torvane {
namespace {

void SetShown(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
    for (const engine::Ref<engine::SceneObject>& object : objects)
        if (object) object->SetActive(shown);
}

}  // namespace

void CustomizationActivatorData::OverrideAnimator(bool on) {
    // Needs both the entry's flag and an animator; otherwise the current controller stays.
    if (!_overrideAnimator || !_playerAnimator) return;
    _playerAnimator->SetRuntimeAnimatorController(on ? _overriderAnimator : _sourceAnimatorController);
}

void CustomizationActivatorData::OverrideColliderBounds(bool on) {
    // Turning off does nothing here, so `_prevBounds` keeps the last recorded value.
    if (_overrideColliderSize && on && _collider) _prevBounds = _collider->bounds();
}

bool CustomizationModelActivator::ContainsItem(std::string_view itemId) const {
    return std::any_of(
        handsCustomizations.begin(), handsCustomizations.end(),
        [itemId](const CustomizationActivatorData& data) { return data.customizationItem.id == itemId; });
}

void CustomizationModelActivator::SetVisibleDefault(bool visible) {
    SetShown(defaultHandObj, visible);
}

void CustomizationModelActivator::DisableAllItemObjs() {
    // Goes through all entries, shown or not, since no record is kept of which one is active.
    for (CustomizationActivatorData& data : handsCustomizations) {
        SetShown(data.handsObj, false);
        data.OverrideAnimator(false);
        data.OverrideColliderBounds(false);
    }
}

void CustomizationModelActivator::DeactivateAll() {
    SetVisibleDefault(false);
    DisableAllItemObjs();
}

void CustomizationModelActivator::Activate(std::string_view itemId) {
    if (!ContainsItem(itemId)) {
        SetVisibleDefault(true);
        for (CustomizationActivatorData& data : handsCustomizations) SetShown(data.handsObj, false);
        return;
    }
    SetVisibleDefault(false);
    // The other items' controllers go too, so an item without one never keeps another's.
    DisableAllItemObjs();
    for (CustomizationActivatorData& data : handsCustomizations) {
        // The loop does not stop at the first match. If two entries with the id share an animator,
        // the later one's controller stays.
        if (data.customizationItem.id != itemId) continue;
        SetShown(data.handsObj, true);
        data.OverrideAnimator(true);
        data.OverrideColliderBounds(true);
    }
}

}  // namespace Torvane
