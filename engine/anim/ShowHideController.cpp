/*
 * Builds a one-layer animator controller from the names and clips of a declaration. States,
 * transitions and parameters refer to each other by name, so a string such as "Shown" must match
 * in both places where it is written. The result is returned through a pointer to const, so
 * holders cannot change it through that pointer.
 */
#include "engine/anim/ShowHideController.hpp"

namespace engine {

std::shared_ptr<const AnimatorController> MakeShowHideController(const ShowHideDeclaration& d) {
    const auto onTrigger = [](const std::string& trigger, const char* destination) {
        return AnimatorStateTransition{.destination = destination,
                                       .conditions = {{AnimatorConditionMode::If, trigger, 0.0f}}};
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->name = d.name;
    controller->parameters = {TriggerParameter(d.showTrigger), TriggerParameter(d.hideTrigger),
                              FloatParameter(d.speedParameter, 1.0f)};
    AnimatorControllerLayer layer;
    layer.states.push_back(AnimatorState{.name = "Hidden"});
    layer.states.push_back(
        AnimatorState{.name = "Show",
                      .clips = {d.showClip},
                      .speedParameter = d.speedParameter,
                      .loop = false,
                      .transitions = {AnimatorStateTransition{
                          .destination = "Shown", .hasExitTime = true, .exitTime = 1.0f}}});
    layer.states.push_back(AnimatorState{.name = "Shown", .loop = false});
    layer.states.push_back(AnimatorState{
        .name = "Hide", .clips = {d.hideClip}, .speedParameter = d.speedParameter, .loop = false});
    layer.anyStateTransitions = {onTrigger(d.showTrigger, "Show"), onTrigger(d.hideTrigger, "Hide")};
    // A declaration without a clip still gives a list of one element, a null. Erasing it leaves
    // that state with no clips, and it has to happen before the layer is moved into the
    // controller.
    for (AnimatorState& state : layer.states) std::erase(state.clips, nullptr);
    controller->layers.push_back(std::move(layer));
    return controller;
}

}  // namespace engine
