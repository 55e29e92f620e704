/*
 * Builds the state machines that drive the whip and the crossbow, and puts an animator running
 * them on a weapon object. Controllers are kept in a registry by name and shared: the first call
 * builds one, and later calls get the same one back whatever lengths they pass. States are joined
 * by name, and the transitions test parameters that other code sets on the animator. Each action
 * state is left when its own flag drops, and returns to a rest state.
 */
#include "content/weapons/WeaponAnimators.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.hpp"

namespace content {
namespace {

using Mode = engine::AnimatorConditionMode;
using engine::AnimatorCondition;
using engine::AnimatorState;
using engine::AnimatorStateTransition;

// These names are the registry keys, so another controller registered under the same name would be
// found in place of the one built here.
constexpr const char* kWhipController = "Whip";
constexpr const char* kCrossbowController = "Crossbow";
constexpr const char* kHasAmmo = "Crossbow_HasAmmo";

// Fields not named here keep their defaults. The conditions of one transition are meant to hold
// together, which BackToRest relies on.
AnimatorStateTransition To(std::string destination, std::vector<AnimatorCondition> conditions) {
    return {.destination = std::move(destination), .conditions = std::move(conditions)};
}

// The threshold matters for Greater and Less. The flag tests, If and IfNot, leave it at 0.
AnimatorCondition When(Mode mode, std::string parameter, float threshold = 0.0f) {
    return {.mode = mode, .parameter = std::move(parameter), .threshold = threshold};
}

// The loop flag is on for action states too: if a flag is held longer than the clip, the clip
// repeats until a transition leads out.
AnimatorState Looping(std::string name, float seconds, std::vector<AnimatorStateTransition> transitions) {
    return {.name = std::move(name), .loop = true, .length = seconds, .transitions = std::move(transitions)};
}

// Returns what the registry holds under the name, not the argument itself, so the first caller and
// later ones get their controller by the same route.
std::shared_ptr<const engine::AnimatorController> Registered(
    std::shared_ptr<engine::AnimatorController> made) {
    engine::AnimatorControllers::Register(made);
    return engine::AnimatorControllers::Find(made->name);
}

std::shared_ptr<const engine::AnimatorController> WhipController(float swingSeconds) {
    // The lookup ignores swingSeconds. If the whip is first built with 0.9 and later asked for
    // with 1.2, the attack state still lasts 0.9.
    if (auto found = engine::AnimatorControllers::Find(kWhipController)) return found;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = kWhipController;
    controller->parameters = {engine::BoolParameter("Blocked"), engine::BoolParameter("Attack")};
    // No transition joins attack and block directly. Going from one to the other passes through
    // Whip_Idle once the first flag has dropped.
    controller->layers.push_back(
        {.name = "Base Layer",
         .states = {Looping("Whip_Idle", 1.0f,
                            {To("Whip_Attack", {When(Mode::If, "Attack")}),
                             To("Whip_Block", {When(Mode::If, "Blocked")})}),
                    Looping("Whip_Attack", swingSeconds, {To("Whip_Idle", {When(Mode::IfNot, "Attack")})}),
                    Looping("Whip_Block", 1.0f, {To("Whip_Idle", {When(Mode::IfNot, "Blocked")})})}});
    return Registered(controller);
}

// From either rest: the reload, the shot and the block; each leads back to the rest the ammo gives.
std::vector<AnimatorStateTransition> FromRest() {
    return {To("Crossbow_Reload", {When(Mode::If, "Reload")}),
            To("Crossbow_Shoot", {When(Mode::If, "Attack")}),
            To("Crossbow_Block", {When(Mode::If, "Blocked")})};
}

// The flag must be the one that led into the state, or the state would be left on the wrong
// signal. With "Reload" dropped and the ammo value at 1, the Greater test leads to
// Crossbow_Loaded; at 0, Less leads to Crossbow_Empty. Both tests are strict, so the value should
// be clearly on one side of 0.5.
std::vector<AnimatorStateTransition> BackToRest(const char* flag) {
    return {To("Crossbow_Loaded", {When(Mode::IfNot, flag), When(Mode::Greater, kHasAmmo, 0.5f)}),
            To("Crossbow_Empty", {When(Mode::IfNot, flag), When(Mode::Less, kHasAmmo, 0.5f)})};
}

std::shared_ptr<const engine::AnimatorController> CrossbowController(float shotSeconds, float reloadSeconds) {
    if (auto found = engine::AnimatorControllers::Find(kCrossbowController)) return found;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = kCrossbowController;
    controller->parameters = {engine::FloatParameter(kHasAmmo), engine::BoolParameter("Reload"),
                              engine::BoolParameter("Blocked"), engine::BoolParameter("Attack")};
    // FromRest returns a fresh list each time, so each rest state can add its own link to the
    // other. Those links test just the ammo value, so a change of ammo at rest swaps the rest
    // state without any flag.
    std::vector<AnimatorStateTransition> empty = FromRest();
    empty.push_back(To("Crossbow_Loaded", {When(Mode::Greater, kHasAmmo, 0.5f)}));
    std::vector<AnimatorStateTransition> loaded = FromRest();
    loaded.push_back(To("Crossbow_Empty", {When(Mode::Less, kHasAmmo, 0.5f)}));
    controller->layers.push_back({.name = "Base Layer",
                                  .states = {Looping("Crossbow_Empty", 1.0f, std::move(empty)),
                                             Looping("Crossbow_Loaded", 1.0f, std::move(loaded)),
                                             Looping("Crossbow_Reload", reloadSeconds, BackToRest("Reload")),
                                             Looping("Crossbow_Shoot", shotSeconds, BackToRest("Attack")),
                                             Looping("Crossbow_Block", 1.0f, BackToRest("Blocked"))}});
    return Registered(controller);
}

// The animator belongs to the object and the controller is shared, so two whips run the same
// states, each through an animator of its own.
engine::Animator& AddAnimator(engine::SceneObject& object,
                              const std::shared_ptr<const engine::AnimatorController>& controller) {
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    return animator;
}

}  // namespace

engine::Animator& AddWhipAnimator(engine::SceneObject& whip, float swingSeconds) {
    return AddAnimator(whip, WhipController(swingSeconds));
}

// The two lengths become the playing times of the shoot and reload states. They should match the
// times the weapon script works with, or picture and action drift apart.
engine::Animator& AddCrossbowAnimator(engine::SceneObject& crossbow, float shotSeconds, float reloadSeconds) {
    return AddAnimator(crossbow, CrossbowController(shotSeconds, reloadSeconds));
}

}  // namespace content
