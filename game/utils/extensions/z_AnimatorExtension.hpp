#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"

// Frame counts, frame numbers and playing tests of animators, for the animation preview tools;
// the animator comes first and the layer defaults to 0.
namespace z_AnimatorExtension {

// Frame rate times length plus one, rounded half to even: a clip counts its first and last frame.
int32_t GetFramesCount(const engine::AnimationClip& clip);
// 0 when the layer's current state plays no clip, else the frame count of its first clip.
int32_t GetCurrentStateFramesCount(const engine::Animator& animator, int32_t layer = 0);
// Normalised time times length, completed loops included.
float GetCurrentStateTime(const engine::Animator& animator, int32_t layer = 0);
float GetTime(const engine::AnimatorStateInfo& state);
// The frame within the current play of the state, rounded half to even.
int32_t GetCurrentFrameNumber(const engine::Animator& animator, int32_t layer = 0);
// Freezes the animator (speed 0) and shows the state at `frame` of the current state's frames.
void SetFrame(engine::Animator& animator, std::string_view stateName, int32_t layer, int32_t frame);
// Warns that the hash is not in the generated table and answers it as decimal text.
std::string GetName(const engine::AnimatorStateInfo& state);
std::string GetStateName(const engine::Animator& animator, int32_t layer = 0);
bool IsCurrentStateLooping(const engine::Animator& animator, int32_t layer = 0);
bool IsPlaying(const engine::Animator& animator);

}  // namespace z_AnimatorExtension
