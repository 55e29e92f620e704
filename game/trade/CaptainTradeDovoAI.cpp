/*
 * Counts an idle timer down on each update and, when it runs out, draws a new random duration and
 * a new pose number; the timer restarts even without an animator.
 */
#include "game/trade/CaptainTradeDovoAI.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/math/Random.hpp"

void CaptainTradeDovoAI::WelcomeAnimation() {
    if (animator) animator->SetTrigger("Welcome");
}

void CaptainTradeDovoAI::ResetTimerIdlePos() {
    timerChangeIdleState = engine::SharedRandom().Range(minTimeInState, maxTimeInState);
}

void CaptainTradeDovoAI::Update() {
    timerChangeIdleState -= engine::CurrentTime().deltaTime();
    if (timerChangeIdleState > 0.0f) return;
    ResetTimerIdlePos();
    if (animator) animator->SetInteger("Idle", engine::SharedRandom().Range(0, kIdlePoses));
}
