/*
 * Builds the debug text for animators in three passes: it keeps the live ones that have a
 * controller, takes a snapshot of those that are playing, then sorts the snapshots and prints one
 * line for each. Nothing is kept between calls, so the text reflects the moment BuildText runs.
 */
#include "game/utils/anim/ui_AnimatorStatesInfo.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/extensions/z_AnimatorExtension.hpp"

namespace {

// Reads layer 0 only, so states on other layers never show up. The animator must have a
// controller, which is dereferenced unchecked; BuildText filters for that beforehand.
ui_AnimatorStatesInfo::AnimatorInfo Describe(const engine::Animator& animator) {
    const engine::AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
    ui_AnimatorStatesInfo::AnimatorInfo info;
    info.stateHash = state.shortNameHash;
    info.entityName = animator.gameObject().name();
    info.animatorControllerName = animator.runtimeAnimatorController()->name;
    info.stateName = z_AnimatorExtension::GetName(state);
    info.stateLength = state.length;
    info.stateTime = z_AnimatorExtension::GetCurrentStateTime(animator, 0);
    info.stateFrame = z_AnimatorExtension::GetCurrentFrameNumber(animator, 0);
    info.stateFrames = z_AnimatorExtension::GetCurrentStateFramesCount(animator, 0);
    // The effective speed of the state: a speed of 2 with a multiplier of 0.5 gives 1. The
    // animator's own speed stays separate.
    info.stateSpeed = state.speed * state.speedMultiplier;
    info.animatorSpeed = animator.speed();
    return info;
}

// For example, object "Door" in state "Open" at frame 12 of 30 gives "Door.Open | 12 / 30 | 0.40 /
// 1.00 sec". The times are cut to fit the buffer if they are extremely long.
std::string Line(const ui_AnimatorStatesInfo::AnimatorInfo& info) {
    char times[64];
    std::snprintf(times, sizeof times, "%.2f / %.2f sec", static_cast<double>(info.stateTime),
                  static_cast<double>(info.stateLength));
    return info.entityName + "." + info.stateName + " | " + std::to_string(info.stateFrame) + " / " +
           std::to_string(info.stateFrames) + " | " + times + "\n";
}

}  // namespace

std::string ui_AnimatorStatesInfo::BuildText() {
    std::vector<const engine::Animator*> withController;
    for (const engine::Animator* animator : engine::FindObjectsOfType<engine::Animator>())
        if (engine::IsAlive(animator) && animator->runtimeAnimatorController())
            withController.push_back(animator);
    std::vector<AnimatorInfo> playing;
    for (const engine::Animator* animator : withController)
        if (z_AnimatorExtension::IsPlaying(*animator)) playing.push_back(Describe(*animator));
    // Sorting by hash puts animators in the same state next to each other, though not
    // alphabetically; the stable sort keeps the found order among equals.
    std::stable_sort(playing.begin(), playing.end(),
                     [](const AnimatorInfo& a, const AnimatorInfo& b) { return a.stateHash < b.stateHash; });

    std::string text = "Active animators: " + std::to_string(playing.size()) + " / " +
                       std::to_string(withController.size()) + "\n";
    for (const AnimatorInfo& info : playing) text += Line(info);
    return text;
}
