#include "game/weapons/PlayerWeaponPvPTrigger.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/LayerMask.hpp"

namespace Torvane::Weapons {

void PlayerWeaponPvPTrigger::OnEnable() {
    const int layer = engine::LayerMask::NameToLayer(kLayerName);
    if (layer >= 0) gameObject().SetLayer(layer);
}

void PlayerWeaponPvPTrigger::Start() {
    if (!weapon)
        if (PlayerBaseWeapon* found = GetComponentInParent<PlayerBaseWeapon>(true)) weapon = *found;
}

void PlayerWeaponPvPTrigger::OnTriggerEnter(engine::Collider& other) {
    if (weapon) weapon->OnPvPTriggerEnter(other);
}

void PlayerWeaponPvPTrigger::OnTriggerStay(engine::Collider& other) {
    if (UseOnStay && weapon) weapon->OnPvPTriggerEnter(other);
}

}  // namespace Torvane::Weapons
