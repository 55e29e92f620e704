#pragma once

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace content {

// The animators of the window layouts: "Show" and "Hide" triggers, the "AnimSpeedMultiplayer"
// speed, and a canvas group on the window that the states show and hide (the hide state fades it
// out and takes away its taps). The toast animator's hide clip ends with the event
// "DestroyMessageObj".
inline constexpr const char* kWindowAnimator = "Window";
inline constexpr const char* kToastAnimator = "Toast";
inline constexpr float kWindowClipSeconds = 0.25f;

// A closed window's object over its whole parent: canvas group, animator, then the window W.
template <class W>
W& AddWindowObject(engine::ui::RectTransform& parent, const std::string& name,
                   const char* animatorName = kWindowAnimator);

// The object of a window layout before its window component: hidden look and its animator.
engine::SceneObject& CreateWindowObject(engine::ui::RectTransform& parent, const std::string& name,
                                        const char* animatorName);
// Gives an object the hidden look and the animator of a window layout.
void AddWindowLook(engine::SceneObject& object, const char* animatorName);

template <class W>
W& AddWindowObject(engine::ui::RectTransform& parent, const std::string& name, const char* animatorName) {
    return CreateWindowObject(parent, name, animatorName).AddComponent<W>();
}

}  // namespace content
