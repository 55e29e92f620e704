/*
 * Turns hook states and events into partial sets of four animator flags and passes each set to
 * Write, which applies it to the animators. A flag left out of a set keeps its current value, so
 * the pose after a call can depend on the calls before it. The setter at the end adds and removes
 * an extra animator as its component is enabled and disabled.
 */
#include "game/weapons/hook/HookAnimatorBridge.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/PlayerAnimConstant.hpp"

namespace Scripts::Weapons::Hook {
namespace {

using C = PlayerAnimConstant;

void Apply(engine::Animator& animator, int32_t id, std::optional<bool> value) {
    if (value) animator.SetBool(id, *value);
}

}  // namespace

void HookAnimatorBridge::Awake() {
    if (!_playerArmsAnimator)
        if (ArmsAnimator* arms = GetComponentInParent<ArmsAnimator>(true)) _playerArmsAnimator = *arms;
}

void HookAnimatorBridge::AddAnimator(engine::Animator& animator) {
    // An animator already in the list is not added again, so a repeated registration does not make
    // Write set it twice.
    if (std::find(_animators.begin(), _animators.end(), engine::Ref<engine::Animator>(animator)) ==
        _animators.end())
        _animators.emplace_back(animator);
}

void HookAnimatorBridge::RemoveAnimator(engine::Animator& animator) {
    std::erase(_animators, engine::Ref<engine::Animator>(animator));
}

void HookAnimatorBridge::Write(const Flags& flags, bool onlyActiveOwnAnimators) {
    const auto write = [&flags](engine::Animator& animator) {
        Apply(animator, C::HookSwingHash, flags.swing);
        Apply(animator, C::HookThrowHash, flags.hookThrow);
        Apply(animator, C::HookIdleHash, flags.idle);
        Apply(animator, C::HookPull, flags.pull);
    };
    // The activity condition applies to the two animators of the arms alone; registered ones are
    // written either way.
    const auto own = [&](engine::Animator* animator) {
        if (animator && (!onlyActiveOwnAnimators || animator->isActiveAndEnabled())) write(*animator);
    };
    if (ArmsAnimator* arms = _playerArmsAnimator.get()) {
        own(arms->firstPersonAnimator.get());
        own(arms->ThirdPersonAnimator());
    }
    // A copy, so that a write that changes the set cannot invalidate the loop.
    const std::vector<engine::Ref<engine::Animator>> registered = _animators;
    for (const engine::Ref<engine::Animator>& animator : registered)
        if (animator) write(*animator);
}

void HookAnimatorBridge::HookOnChangeStateAnim(HookState hookState) {
    switch (hookState) {
        case HookState::None:
            // Swing and throw keep their values here, while Idle clears both.
            Write({.idle = true, .pull = false});
            break;
        case HookState::Idle:
            Write({.swing = false, .hookThrow = false, .idle = true, .pull = false});
            break;
        case HookState::PreThrow:
            // Swing is left as it was; the later Throw state clears it together with the throw
            // flag.
            Write({.hookThrow = true, .idle = false});
            break;
        case HookState::Throw:
        case HookState::RopePull:
            // Idle is not written, so the false set by PreThrow still holds while the hook flies.
            Write({.swing = false, .hookThrow = false});
            break;
        case HookState::Die:
            Write({.swing = false, .hookThrow = false, .idle = true});
            break;
        default:
            break;
    }
}

void HookAnimatorBridge::Hook_SwingUpdateAnim(bool canThrow) {
    // Both branches clear the throw flag, but idle is written only when a throw is not possible.
    if (canThrow)
        Write({.swing = true, .hookThrow = false});
    else
        Write({.swing = false, .hookThrow = false, .idle = true});
}

void HookAnimatorBridge::Hook_SetPullingAnim(bool isPulling) {
    Write({.pull = isPulling});
}

void HookAnimatorBridge::Hook_SetIdleAnim(bool isIdle) {
    Write({.idle = isIdle});
}

void HookAnimatorBridge::Hook_ResetHookAnim() {
    Write({.swing = false, .hookThrow = false}, true);
}

}  // namespace Scripts::Weapons::Hook

void HookAnimatorBridgeSetter::OnEnable() {
    if (bridge && animator) bridge->AddAnimator(*animator);
}

void HookAnimatorBridgeSetter::OnDisable() {
    // Both references must still be the ones used in OnEnable, otherwise the earlier registration
    // stays in the bridge.
    if (bridge && animator) bridge->RemoveAnimator(*animator);
}
