/*
 * Gives windows and toasts their shared show and hide behaviour. AddWindowLook adds a canvas group
 * and an animator to an object, and the animator's controller is made once per name and then
 * reused from the registry. Each state of that controller creates a WindowLook, which drives the
 * canvas group of whichever object is being animated.
 */
#include "content/ui/WindowLayout.hpp"

#include <algorithm>
#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/anim/ShowHideController.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace content {
namespace {

enum class Look { Shown, FadingOut, Hidden };

// Shows the window's canvas group while the show states play; the hide state fades it out and
// the hidden state keeps it out, both letting taps through.
class WindowLook : public engine::StateMachineBehaviour {
public:
    explicit WindowLook(Look look) : look_(look) {}

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int32_t) override {
        engine::ui::CanvasGroup* group = animator.GetComponent<engine::ui::CanvasGroup>();
        if (!group) return;
        // Input is switched on entry, so a window stops reacting as soon as it starts to fade,
        // while it is still visible.
        group->SetInteractable(look_ == Look::Shown);
        group->SetBlocksRaycasts(look_ == Look::Shown);
        group->SetAlpha(Alpha(state));
    }
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int32_t) override {
        if (engine::ui::CanvasGroup* group = animator.GetComponent<engine::ui::CanvasGroup>())
            group->SetAlpha(Alpha(state));
    }

private:
    float Alpha(const engine::AnimatorStateInfo& state) const {
        switch (look_) {
            case Look::Shown:
                return 1.0f;
            case Look::FadingOut:
                // A quarter into the clip the alpha is 0.75. The clamp keeps it at 0 if the time
                // runs past 1.
                return std::clamp(1.0f - state.normalizedTime, 0.0f, 1.0f);
            case Look::Hidden:
                break;
        }
        return 0.0f;
    }

    Look look_;
};

std::shared_ptr<const engine::AnimationClip> Clip(const std::string& name,
                                                  std::vector<engine::AnimationEvent> events = {}) {
    return std::make_shared<const engine::AnimationClip>(engine::AnimationClip{
        .name = name, .length = kWindowClipSeconds, .isLooping = false, .events = std::move(events)});
}

std::shared_ptr<const engine::AnimatorController> MakeController(const std::string& name) {
    std::vector<engine::AnimationEvent> hideEvents;
    // Only toasts get the event. It sits at the very end of the clip, so the message is removed
    // after the fade and not during it.
    if (name == kToastAnimator)
        hideEvents.push_back({.time = kWindowClipSeconds, .functionName = "DestroyMessageObj"});
    // Copied into a controller that can be changed, since the states get their behaviours below.
    auto controller = std::make_shared<engine::AnimatorController>(
        *engine::MakeShowHideController({.name = name,
                                         .showClip = Clip(name + "Show"),
                                         .hideClip = Clip(name + "Hide", std::move(hideEvents))}));
    for (engine::AnimatorState& state : controller->layers.front().states) {
        // Any state with another name counts as shown, so a state added later would appear at full
        // alpha unless it is handled here.
        const Look look = state.name == "Hide"     ? Look::FadingOut
                          : state.name == "Hidden" ? Look::Hidden
                                                   : Look::Shown;
        // A factory is stored instead of an instance, so one shared controller can produce
        // separate behaviours.
        state.behaviours.push_back([look] { return std::make_unique<WindowLook>(look); });
    }
    return controller;
}

std::shared_ptr<const engine::AnimatorController> Controller(const char* name) {
    // Objects using the same name share one controller; it is built and registered only when the
    // lookup finds none.
    if (auto controller = engine::AnimatorControllers::Find(name)) return controller;
    engine::AnimatorControllers::Register(MakeController(name));
    return engine::AnimatorControllers::Find(name);
}

}  // namespace

engine::SceneObject& CreateWindowObject(engine::ui::RectTransform& parent, const std::string& name,
                                        const char* animatorName) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &parent);
    engine::ui::RectTransform& rect = engine::ui::RectOf(object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta(engine::Vector2(0.0f));
    rect.SetAnchoredPosition(engine::Vector2(0.0f));
    AddWindowLook(object, animatorName);
    return object;
}

void AddWindowLook(engine::SceneObject& object, const char* animatorName) {
    engine::ui::CanvasGroup& group = object.AddComponent<engine::ui::CanvasGroup>();
    // Hidden and letting taps through until the animator enters its first state, so the object
    // does not flash up or block input before that.
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    object.AddComponent<engine::Animator>().SetRuntimeAnimatorController(Controller(animatorName));
}

}  // namespace content
