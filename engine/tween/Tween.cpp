#include "engine/tween/Tween.hpp"

#include <cmath>
#include <limits>

#include "engine/core/Object.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

TweenCore::~TweenCore() = default;

bool TweenCore::TargetIsGone() const {
    return targetLife_ && !targetLife_->alive;
}

float TweenCore::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(std::max(loops, 1));
}

float TweenCore::Duration(bool includeLoops) const {
    return includeLoops ? TotalDuration() : duration_;
}

void TweenCore::Start() {
    started_ = true;
    Begin();
    if (speedBased) duration_ = DurationAtSpeed(duration_);
    if (onStart) onStart();
}

void TweenCore::Advance(float deltaTime) {
    if (killed_ || !playing_ || completed_) return;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += deltaTime;
        if (delayElapsed_ < delay_) return;
        deltaTime = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
    }
    if (!started_) Start();
    Goto(elapsed_ + deltaTime);
}

void TweenCore::Goto(float elapsed) {
    if (killed_) return;
    if (!started_) Start();
    const float total = TotalDuration();
    elapsed_ = std::min(elapsed, total);
    if (elapsed_ >= total) {
        const int32_t lastLoop = std::max(loops, 1) - 1;
        for (; lastLoop_ < lastLoop; ++lastLoop_)
            if (onStepComplete) onStepComplete();
        Render(duration_, lastLoop);
        if (onUpdate) onUpdate();
        completed_ = true;
        if (onStepComplete) onStepComplete();
        if (onComplete) onComplete();
        if (autoKill && !nested()) Kill(false);
        return;
    }
    const int32_t loop = duration_ > 0.0f ? static_cast<int32_t>(std::floor(elapsed_ / duration_)) : 0;
    for (; lastLoop_ < loop; ++lastLoop_) {
        Render(duration_, lastLoop_);
        if (onStepComplete) onStepComplete();
    }
    Render(elapsed_ - static_cast<float>(loop) * duration_, loop);
    if (onUpdate) onUpdate();
}

void TweenCore::Restart() {
    elapsed_ = 0.0f;
    lastLoop_ = 0;
    completed_ = false;
}

void TweenCore::Complete() {
    if (killed_ || completed_ || loops < 0) return;
    Goto(TotalDuration());
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    if (killed_) return;
    killed_ = true;
    if (onKill) onKill();
}

Tween& Tween::SetId(TweenId newId) {
    if (core_) core_->id = std::move(newId);
    return *this;
}

Tween& Tween::SetTarget(const Object& newTarget) {
    if (core_) {
        core_->target = TweenId(newTarget);
        core_->SetTargetLife(newTarget.life());
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay_ = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int32_t loops, LoopType type) {
    if (core_) {
        core_->loops = loops < 0 ? -1 : std::max(loops, 1);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool independentUpdate) {
    if (core_) {
        core_->updateType = type;
        core_->independentUpdate = independentUpdate;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
    if (core_) core_->independentUpdate = independentUpdate;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (core_) core_->speedBased = speedBased;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (core_) core_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (core_) core_->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (Usable()) core_->SetPlaying(true);
}

void Tween::Pause() {
    if (Usable()) core_->SetPlaying(false);
}

void Tween::Complete() {
    if (Usable()) core_->Complete();
}

void Tween::Kill(bool complete) {
    if (Usable()) core_->Kill(complete);
}

}  // namespace engine
