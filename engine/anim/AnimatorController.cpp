/*
 * Validates animator controllers, derives variants with other clips and keeps the accepted ones
 * findable by name. Register runs Problems over the whole declaration, and a single complaint
 * keeps the controller out of the registry that Find reads. Problems covers parameters, states and
 * default states itself and hands transitions to CheckTransition, which appends to the same list,
 * so one pass reports everything. MakeOverrideController works apart from the registry: its result
 * must be passed to Register before Find can return it.
 */
#include "engine/anim/AnimatorController.hpp"

#include <set>

#include "engine/core/App.hpp"
#include "engine/math/Hash.hpp"

namespace engine {

int32_t AnimatorControllerParameter::nameHash() const {
    return NameHash(name);
}

// This and the next three helpers fill the struct by position (name, type, float, int, bool), so
// reordering its fields would break them.
AnimatorControllerParameter FloatParameter(std::string name, float defaultValue) {
    return {std::move(name), AnimatorControllerParameterType::Float, defaultValue, 0, false};
}
AnimatorControllerParameter IntParameter(std::string name, int32_t defaultValue) {
    return {std::move(name), AnimatorControllerParameterType::Int, 0.0f, defaultValue, false};
}
AnimatorControllerParameter BoolParameter(std::string name, bool defaultValue) {
    return {std::move(name), AnimatorControllerParameterType::Bool, 0.0f, 0, defaultValue};
}
AnimatorControllerParameter TriggerParameter(std::string name) {
    return {std::move(name), AnimatorControllerParameterType::Trigger, 0.0f, 0, false};
}

// Tests whether the optional is set, not its value: an explicit false wins over a looping clip.
// Otherwise only the first clip counts, and an absent or null one means no loop.
bool AnimatorState::looping() const {
    if (loop) return *loop;
    return !clips.empty() && clips.front() && clips.front()->isLooping;
}

// An explicit length is returned as given, even 0; the 1 s fallback also covers a null first clip.
float AnimatorState::duration() const {
    if (length) return *length;
    return !clips.empty() && clips.front() ? clips.front()->length : 1.0f;
}

// Returns the first match, or null. The pointer goes into the parameters vector, so changing that
// vector can invalidate it.
const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    for (const AnimatorControllerParameter& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

namespace {

bool IsBoolLike(AnimatorControllerParameterType type) {
    return type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
}

void CheckTransition(const AnimatorController& controller, const AnimatorControllerLayer& layer,
                     const AnimatorStateTransition& transition, const std::string& from,
                     std::vector<std::string>& problems) {
    const std::string where =
        "layer '" + layer.name + "', transition " + from + " -> '" + transition.destination + "'";
    // Searches the layer itself because Problems is still collecting state names at this point; a
    // transition to a state declared later must pass.
    bool destinationFound = false;
    for (const AnimatorState& s : layer.states)
        destinationFound = destinationFound || s.name == transition.destination;
    if (!destinationFound) problems.push_back(where + ": no such state");
    if (transition.conditions.empty() && !transition.hasExitTime)
        problems.push_back(where + ": needs a condition or an exit time");
    for (const AnimatorCondition& condition : transition.conditions) {
        const AnimatorControllerParameter* parameter = controller.FindParameter(condition.parameter);
        if (!parameter) {
            problems.push_back(where + ": unknown parameter '" + condition.parameter + "'");
            // Without a parameter there is no type to check, but the remaining conditions still
            // get their turn.
            continue;
        }
        const bool boolMode =
            condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::IfNot;
        const bool numberEquality = condition.mode == AnimatorConditionMode::Equals ||
                                    condition.mode == AnimatorConditionMode::NotEqual;
        // If on a float fails (true != false), as does Greater on a trigger (false != true).
        // Greater on an int or float passes; Equals on a float gets past the first test and fails
        // the second, as equality is for ints only.
        if (boolMode != IsBoolLike(parameter->type) ||
            (numberEquality && parameter->type != AnimatorControllerParameterType::Int))
            problems.push_back(where + ": condition does not fit parameter '" + condition.parameter + "'");
    }
}

}  // namespace

std::vector<std::string> AnimatorController::Problems() const {
    std::vector<std::string> problems;
    std::set<std::string, std::less<>> parameterNames;
    for (const AnimatorControllerParameter& p : parameters)
        if (!parameterNames.insert(p.name).second) problems.push_back("duplicate parameter '" + p.name + "'");
    if (layers.empty()) problems.push_back("no layers");
    for (const AnimatorControllerLayer& layer : layers) {
        // Fresh for each layer, so two layers may use the same state name. Three equal names
        // within one layer give two messages.
        std::set<std::string, std::less<>> stateNames;
        for (const AnimatorState& state : layer.states) {
            if (!stateNames.insert(state.name).second)
                problems.push_back("layer '" + layer.name + "': duplicate state '" + state.name + "'");
            if (!state.speedParameter.empty()) {
                const AnimatorControllerParameter* p = FindParameter(state.speedParameter);
                if (!p || p->type != AnimatorControllerParameterType::Float)
                    problems.push_back("state '" + state.name + "': speed parameter '" +
                                       state.speedParameter + "' is not a float parameter");
            }
            for (const AnimatorStateTransition& t : state.transitions)
                CheckTransition(*this, layer, t, "'" + state.name + "'", problems);
        }
        if (layer.states.empty()) problems.push_back("layer '" + layer.name + "' has no states");
        // Has to follow the state loop, when the set holds every name of the layer.
        if (!layer.defaultState.empty() && !stateNames.contains(layer.defaultState))
            problems.push_back("layer '" + layer.name + "': unknown default state '" + layer.defaultState +
                               "'");
        for (const AnimatorStateTransition& t : layer.anyStateTransitions)
            CheckTransition(*this, layer, t, "any state", problems);
    }
    return problems;
}

// Works on a copy, so the base keeps its clips. Each slot is looked up once by its base clip's
// name: with A -> B and B -> C, a slot holding A ends up with B, not C. Explicit state lengths and
// loop flags carry over unchanged.
std::shared_ptr<const AnimatorController> MakeOverrideController(
    const AnimatorController& base, std::string name,
    const std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& clipOverrides) {
    auto controller = std::make_shared<AnimatorController>(base);
    controller->name = std::move(name);
    for (AnimatorControllerLayer& layer : controller->layers)
        for (AnimatorState& state : layer.states)
            for (auto& clip : state.clips)
                if (clip)
                    if (auto it = clipOverrides.find(clip->name); it != clipOverrides.end())
                        clip = it->second;
    return controller;
}

namespace {

struct ControllerRegistry {
    // The transparent comparator lets Find search with a string_view without building a string.
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> byName;
};

}  // namespace

namespace AnimatorControllers {

// Logs every problem before refusing; a null controller is refused without a message. Registering
// a name again replaces the earlier entry, while holders of the old pointer keep that controller
// alive.
bool Register(std::shared_ptr<const AnimatorController> controller) {
    Log& log = App::Current().log();
    if (!controller) return false;
    const std::vector<std::string> problems = controller->Problems();
    for (const std::string& problem : problems)
        log.Error("Animator controller '" + controller->name + "': " + problem);
    if (!problems.empty()) return false;
    // The key can still be read through the pointer here: std::move is only a cast, and the
    // assignment empties it after the map slot is found.
    AppStatic<ControllerRegistry>::Get().byName[controller->name] = std::move(controller);
    return true;
}

std::shared_ptr<const AnimatorController> Find(std::string_view name) {
    const auto& byName = AppStatic<ControllerRegistry>::Get().byName;
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

}  // namespace AnimatorControllers

}  // namespace engine
