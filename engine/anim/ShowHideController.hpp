#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.hpp"

namespace engine {

// The state machine of a window shown and hidden by triggers: "Hidden" (the default), "Show" and
// "Hide", entered from any state by the triggers "Show" and "Hide"; the show and hide clips play
// at the speed of the float parameter named by speedParameter (default 1). After its clip, Show
// rests in "Shown".
struct ShowHideDeclaration {
    std::string name{};
    std::shared_ptr<const AnimationClip> showClip{};
    std::shared_ptr<const AnimationClip> hideClip{};
    std::string showTrigger = "Show";
    std::string hideTrigger = "Hide";
    std::string speedParameter = "AnimSpeedMultiplayer";
};

std::shared_ptr<const AnimatorController> MakeShowHideController(const ShowHideDeclaration& declaration);

}  // namespace engine
