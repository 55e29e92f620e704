#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/math/Vector.hpp"
#include "game/player/damage/AbstractDamagable.hpp"
#include "game/weapons/BaseWeapon.hpp"

namespace Torvane::Weapons {

// The owner's arms attack flag (set for the local player only) and the owner's block.
void SetOwnerAttackFlag(PlayerBaseWeapon& weapon, bool attack);
void SetOwnerBlock(PlayerBaseWeapon& weapon, bool block);
// Wears the owner's active cell while item wear is on and redraws the hotbar.
void WearOwnerCell(PlayerBaseWeapon& weapon);

// One attack variant of a melee weapon.
struct AnimationData {
    engine::AnimationClip clip;
    float lengthClip = 0.0f;  // filled at the first activation
};

// The swing timing shared by the close-combat tools: each swing hits once, at its middle.
class MeleeSwing : public PlayerBaseWeapon {
public:
    float AttackSpeed = 0.8f;  // seconds of one swing
    std::vector<AnimationData> attackAnimations;
    int32_t currentAttackType = 0;
    float startAttackAnimTime = 0.0f;
    float timeAttack = 0.0f;
    bool alreadyAttack = false;

    void Initialize() override;
    // Starts a swing now with a random variant.
    virtual void SetNextAttackTypeAnim();
    // The mid-swing hit: a short ray from the view against what can take damage.
    virtual void AttackRaycast() = 0;

protected:
    static float Now();
    // The frame logic runs offline or for the local owner, only while the game is not blocked.
    bool MayRunFrame();
    bool SwingEnded() const { return Now() > startAttackAnimTime + AttackSpeed; }
    // The owner's attack flag on the arms (the local player only) and the block flag.
    void SetAttackFlag(bool attack) { SetOwnerAttackFlag(*this, attack); }
    void SetBlock(bool block) { SetOwnerBlock(*this, block); }
    void SetAnimatorFloat(const char* name, float value);
    // The ray from the camera-control object (or the player's camera ray) and its hit.
    void HitWithRay(bool cameraRay, float reach, AbstractDamagable::DamageType damageType);
    void WearActiveCell() { WearOwnerCell(*this); }
};

}  // namespace Torvane::Weapons
