#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/StateMachineBehaviour.hpp"

namespace engine {

// The numbers are the animation system's own codes.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name{};
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;

    // NameHash of the name, by which parameters are also set.
    int32_t nameHash() const;
};

AnimatorControllerParameter FloatParameter(std::string name, float defaultValue = 0.0f);
AnimatorControllerParameter IntParameter(std::string name, int32_t defaultValue = 0);
AnimatorControllerParameter BoolParameter(std::string name, bool defaultValue = false);
AnimatorControllerParameter TriggerParameter(std::string name);

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If and IfNot test a bool or a trigger; the others compare a float or an int with the threshold.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter{};
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    std::string destination{};
    std::vector<AnimatorCondition> conditions{};
    // With an exit time the transition waits until the source's normalised time reaches it (each
    // loop, for looping sources and exit times below 1).
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Blend time: seconds, or a fraction of the source's length without a fixed duration.
    float duration = 0.0f;
    bool hasFixedDuration = true;
    // Normalised time at which the destination starts.
    float offset = 0.0f;
    // For transitions from any state: whether one may restart the current state.
    bool canTransitionToSelf = false;
};

using StateBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

struct AnimatorState {
    std::string name{};
    std::vector<std::shared_ptr<const AnimationClip>> clips{};
    float speed = 1.0f;
    // Float parameter multiplying the speed; empty for none.
    std::string speedParameter{};
    // Defaults: the first clip's loop flag and length (a state without clips lasts 1 s, no loop).
    std::optional<bool> loop{};
    std::optional<float> length{};
    std::string tag{};
    std::vector<AnimatorStateTransition> transitions{};
    std::vector<StateBehaviourFactory> behaviours{};

    bool looping() const;
    float duration() const;
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    // Empty: the first state.
    std::string defaultState{};
    std::vector<AnimatorState> states{};
    // Checked before the current state's own transitions.
    std::vector<AnimatorStateTransition> anyStateTransitions{};
};

// An animator controller as content declares it.
struct AnimatorController {
    std::string name{};
    std::vector<AnimatorControllerParameter> parameters{};
    std::vector<AnimatorControllerLayer> layers{};

    // What is wrong with the declaration: unknown destinations and parameters, duplicate names,
    // conditions of the wrong parameter type, transitions that could never fire.
    std::vector<std::string> Problems() const;
    const AnimatorControllerParameter* FindParameter(std::string_view name) const;
};

// The controller with some clips replaced, matched by the original clip's name.
std::shared_ptr<const AnimatorController> MakeOverrideController(
    const AnimatorController& base, std::string name,
    const std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& clipOverrides);

// The app's controllers by name, registered by content.
namespace AnimatorControllers {

// Refuses (with logged errors) a controller with problems; returns whether it was registered.
bool Register(std::shared_ptr<const AnimatorController> controller);
std::shared_ptr<const AnimatorController> Find(std::string_view name);

}  // namespace AnimatorControllers

}  // namespace engine
