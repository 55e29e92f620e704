#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/CanvasGroup.hpp"

// The full-screen damage overlay: blood while the local player is hurt, poison while poisoned,
// as opaque as the health is low, faded out when the damage stops.
class DamageIndicator : public engine::Behaviour {
public:
    static constexpr float kFadeInTick = 0.1f;
    static constexpr float kFadeOutTick = 0.025f;
    static constexpr float kRestingAlpha = 0.1f;

    bool active = false;
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<engine::SceneObject> bloodObj;
    engine::Ref<engine::SceneObject> poisonObj;
    engine::Ref<engine::ui::CanvasGroup> blood;
    engine::Ref<engine::ui::CanvasGroup> bloodVignete;
    engine::Ref<engine::ui::CanvasGroup> poison;
    engine::Ref<engine::ui::CanvasGroup> poisonVignete;
    engine::Ref<engine::Animator> Animator;
    bool poisoned = false;

    engine::ui::CanvasGroup* DamageHood() const { return (poisoned ? poison : blood).get(); }
    engine::ui::CanvasGroup* Vignette() const { return (poisoned ? poisonVignete : bloodVignete).get(); }

    // Shows the overlay and follows the health every tenth of a second; a fade under way stops.
    void Hurtness(bool poisoned);
    void Safeness();
    // Off also stops the fading steps.
    void SetActiveAll(bool value);
    // The overlay animation's "poison" trigger.
    void SetPoisonTick();

private:
    engine::Routine Begin();
    engine::Routine End();
    void SetAlpha(float alpha);

    engine::RoutineHandle following_;
    engine::RoutineHandle fading_;
};
