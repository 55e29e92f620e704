#pragma once

#include <optional>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/weapons/HookState.hpp"

class ArmsAnimator;

namespace Scripts::Weapons::Hook {

// Writes every hook animation change to the first-person arms, the body's animator and the extra
// animators registered by cosmetic hand models, in that order.
class HookAnimatorBridge : public engine::Behaviour {
public:
    engine::Ref<ArmsAnimator> _playerArmsAnimator;

    void AddAnimator(engine::Animator& animator);
    void RemoveAnimator(engine::Animator& animator);
    const std::vector<engine::Ref<engine::Animator>>& Animators() const { return _animators; }

    void HookOnChangeStateAnim(HookState hookState);
    void Hook_SwingUpdateAnim(bool canThrow);
    void Hook_SetPullingAnim(bool isPulling);
    void Hook_SetIdleAnim(bool isIdle);
    void Hook_ResetHookAnim();

protected:
    void Awake() override;

private:
    // The four flags; an empty one is left as it is.
    struct Flags {
        std::optional<bool> swing{}, hookThrow{}, idle{}, pull{};
    };
    void Write(const Flags& flags, bool onlyActiveOwnAnimators = false);

    std::vector<engine::Ref<engine::Animator>> _animators;
};

}  // namespace Scripts::Weapons::Hook

// Registers its animator with the hook's bridge while its component is enabled.
class HookAnimatorBridgeSetter : public engine::Behaviour {
public:
    engine::Ref<Scripts::Weapons::Hook::HookAnimatorBridge> bridge;
    engine::Ref<engine::Animator> animator;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
