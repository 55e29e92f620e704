/*
 * Derives frame counts, times and playing state from what the animator reports for one layer. The
 * frame functions build on each other: the clip's count feeds the state's count, which turns
 * normalised time into a frame number and back. Only SetFrame changes the animator.
 */
#include "game/utils/extensions/z_AnimatorExtension.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/math/Rounding.hpp"

namespace z_AnimatorExtension {

int32_t GetFramesCount(const engine::AnimationClip& clip) {
    // At 30 frames per second a clip of 2 seconds has 61 frames, numbered 0 to 60.
    return engine::RoundToInt(clip.frameRate * clip.length + 1.0f);
}

int32_t GetCurrentStateFramesCount(const engine::Animator& animator, int32_t layer) {
    const auto clips = animator.GetCurrentAnimatorClipInfo(layer);
    if (clips.empty() || !clips.front().clip) return 0;
    return GetFramesCount(*clips.front().clip);
}

float GetTime(const engine::AnimatorStateInfo& state) {
    return state.normalizedTime * state.length;
}

float GetCurrentStateTime(const engine::Animator& animator, int32_t layer) {
    return GetTime(animator.GetCurrentAnimatorStateInfo(layer));
}

int32_t GetCurrentFrameNumber(const engine::Animator& animator, int32_t layer) {
    const float t = animator.GetCurrentAnimatorStateInfo(layer).normalizedTime;
    // Dropping the whole part removes completed loops: 2.25 becomes 0.25, which with 61 frames is
    // 15.25 and so frame 15.
    const float withinPlay = std::fmod(t, 1.0f);
    return engine::RoundToInt(withinPlay * static_cast<float>(GetCurrentStateFramesCount(animator, layer)));
}

void SetFrame(engine::Animator& animator, std::string_view stateName, int32_t layer, int32_t frame) {
    // The count is read before Play, so it belongs to the state current at the call, even when
    // `stateName` is another one.
    const int32_t frames = GetCurrentStateFramesCount(animator, layer);
    animator.SetSpeed(0.0f);
    animator.Play(stateName, layer, static_cast<float>(frame) / static_cast<float>(frames));
}

std::string GetName(const engine::AnimatorStateInfo& state) {
    const std::string hash = std::to_string(state.shortNameHash);
    engine::LogWarning("State hash " + hash + " is not in z_AnimStates. Please, run code generation");
    return hash;
}

std::string GetStateName(const engine::Animator& /*animator*/, int32_t /*layer*/) {
    return {};
}

bool IsCurrentStateLooping(const engine::Animator& animator, int32_t layer) {
    // Looping may be set on the state or on its clip, and either is enough; only the first clip is
    // consulted.
    if (animator.GetCurrentAnimatorStateInfo(layer).loop) return true;
    const auto clips = animator.GetCurrentAnimatorClipInfo(layer);
    return !clips.empty() && clips.front().clip && clips.front().clip->isLooping;
}

bool IsPlaying(const engine::Animator& animator) {
    // A stopped animator is not playing, whatever its layers hold; this includes one frozen by
    // SetFrame.
    if (animator.speed() == 0.0f) return false;
    for (int32_t layer = 0; layer < animator.layerCount(); ++layer) {
        // Layers without a clip, or whose state has no speed, are passed over; a single advancing
        // layer settles the answer.
        if (animator.GetCurrentAnimatorClipInfo(layer).empty()) continue;
        const engine::AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(layer);
        if (state.speed == 0.0f || state.speedMultiplier == 0.0f) continue;
        // A state that does not loop counts as playing through its first pass, the exact end at
        // 1.0 included, and beyond that only during a transition.
        if (IsCurrentStateLooping(animator, layer) || state.normalizedTime <= 1.0f ||
            animator.IsInTransition(layer))
            return true;
    }
    return false;
}

}  // namespace z_AnimatorExtension
