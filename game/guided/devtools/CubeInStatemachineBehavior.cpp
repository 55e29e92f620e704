/*
 * Writes a log line when the behaviour is constructed and at each state change, with times in
 * their shortest exact form.
 */
#include "game/guided/devtools/CubeInStatemachineBehavior.hpp"

#include <charconv>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"

namespace {

std::string Shortest(float value) {
    char buffer[32];
    // to_chars gives the fewest digits that read back as the same float, so 0.5f becomes "0.5" and
    // 1.0f becomes "1". It adds no terminator, so the string is cut at written.ptr.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

}  // namespace

CubeInStatemachineBehavior::CubeInStatemachineBehavior() {
    engine::LogInfo("Awake");
}

void CubeInStatemachineBehavior::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& state,
                                              int32_t) {
    engine::LogInfo("OnStateEnter " + Shortest(state.length) + " " + Shortest(state.normalizedTime));
}

void CubeInStatemachineBehavior::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& state,
                                             int32_t) {
    const std::string time = Shortest(state.normalizedTime);
    engine::LogInfo("Exit " + time + "  " + time);
}
