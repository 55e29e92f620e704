/*
 * Drives an animator by state name and by frame number. Update handles the keys first and then
 * reads the state name, frame count and current frame back from layer 0; the frame steps and
 * titles work from those readings.
 */
#include "game/utils/scene/z_AnimatorPreviewController.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"
#include "game/utils/collections/z_ArrayExtension.hpp"
#include "game/utils/extensions/z_AnimatorExtension.hpp"

void z_AnimatorPreviewController::StepState(int step) {
    if (statesNames.empty()) return;
    int stepped = index;
    const std::string& name = z_ArrayExtension::GetNext(statesNames, stepped, step);
    index = stepped;
    animator->Play(name);
}

void z_AnimatorPreviewController::ReplayState() {
    if (index < 0 || index >= static_cast<int32_t>(statesNames.size())) return;
    animator->Play(statesNames[static_cast<size_t>(index)], -1, 0.0f);
}

void z_AnimatorPreviewController::StopState() {
    // A toggle: any positive speed becomes 0, and anything else becomes 1, so 0.5 comes back as 1.
    speed = speed > 0.0f ? 0.0f : 1.0f;
    OnSpeedChanged();
}

void z_AnimatorPreviewController::OnSpeedChanged() {
    animator->SetSpeed(speed);
}

void z_AnimatorPreviewController::SetFrame(int32_t frame) {
    speed = 0.0f;
    OnSpeedChanged();
    // With 30 frames LastFrame asks for 30 and lands on 29, and PrevFrame at 0 asks for -1 and
    // stays at 0. The inner max keeps the bounds valid when the count is 0.
    z_AnimatorExtension::SetFrame(*animator, stateName, 0,
                                  std::clamp(frame, 0, std::max(0, totalFrames - 1)));
}

void z_AnimatorPreviewController::Update() {
    using engine::Input;
    if (Input::GetKeyDown(prevAnimationKey))
        PrevState();
    else if (Input::GetKeyDown(replyAnimationKey))
        ReplayState();
    if (Input::GetKeyDown(nextAnimationKey)) NextState();
    if (!animator) return;
    stateName = z_AnimatorExtension::GetStateName(*animator, 0);
    totalFrames = z_AnimatorExtension::GetCurrentStateFramesCount(*animator, 0);
    currentFrame = z_AnimatorExtension::GetCurrentFrameNumber(*animator, 0);
}
