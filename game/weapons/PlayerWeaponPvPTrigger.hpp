#pragma once

#include "engine/core/Object.hpp"
#include "game/weapons/BaseWeapon.hpp"

namespace Torvane::Weapons {

// A trigger on a weapon's blade or head that reports what it touches to its weapon.
class PlayerWeaponPvPTrigger : public BaseWeapon {
public:
    static constexpr const char* kLayerName = "PvPWeaponTrigger";

    engine::Ref<PlayerBaseWeapon> weapon;  // else the closest one among the parent objects
    bool UseOnStay = false;                // also report every physics step while a collider stays

protected:
    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace Torvane::Weapons
