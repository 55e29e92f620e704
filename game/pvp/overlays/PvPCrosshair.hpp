#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Color.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Image.hpp"
#include "game/ui/WindowPopup.hpp"

// The PvP crosshair: out-of-range and hit sprites for the held weapon, and the shield icon with
// the block's cooldown, its refusal pulse and its ready animation.
class PvPCrosshair : public WindowPopup {
public:
    static constexpr float kTargetRayLength = 50.0f;
    static constexpr float kPulseScale = 1.3f;
    static constexpr float kCooldownCompleteTime = 0.5f;

    std::string CrosshairOutRange;
    std::string CrosshairDefault;
    std::string CrosshairOnHit;
    engine::Ref<engine::SceneObject> CrosshairContainer;
    engine::Ref<engine::ui::Image> Crosshair;
    float OnHitScaleFactor = 1.0f;
    float OnHitScaleTime = 0.15f;
    int32_t TargetLayerMask = 0;
    engine::Ref<engine::SceneObject> ShieldContainer;
    engine::Ref<engine::ui::Image> ShieldOutline;
    engine::Ref<engine::ui::Image> ShieldImage;
    engine::Color BlockOutlineCooldownColor{1.0f, 0.3f, 0.3f, 1.0f};
    engine::Color BlockOutlineDefaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool CrosshairOnHitAnim = false;
    bool ScaleCantBlockActive = false;
    bool CooldownCompleteAnimPlayed = false;
    engine::Ref<engine::Transform> localPlayer;

    // The attacker's hit on another player.
    void OnHit();
    // The local player blocked a hit: the shield scales to 1.3 and back.
    void OnBlockDamage();
    // The held weapon's reach, or -1.
    float GetAttackDistance() const;

protected:
    void OnOpen() override;
    void OnClose() override;
    void Update() override;

private:
    void UpdateCrosshairSprite();
    void UpdateShield();
    void SetCrosshairSprite(const std::string& sprite);
    void SetInGameCrosshairActive(bool active);
    engine::Routine HitAnimation();
    engine::Routine ShieldPulse(float halfTime, std::function<void()> onComplete);
    engine::Routine CooldownCompleteAnimation();

    engine::RoutineHandle refusalPulse_;
};
