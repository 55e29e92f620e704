#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenId.hpp"

namespace engine {

class Object;
struct ObjectLife;
class Sequence;

enum class LoopType { Restart, Yoyo, Incremental };
// Per frame (after Update) or in physics steps.
enum class UpdateType { Normal, Fixed };

// A timed change and its settings. Made by the shortcuts and by Sequence; plays from the next
// update of its kind unless paused. Callbacks run in this order at the end: step complete,
// complete, then kill when the tween kills itself (auto-kill, the default).
class TweenCore {
public:
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Advances a root tween by one update.
    void Advance(float deltaTime);
    void Complete();
    void Kill(bool complete);

    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return elapsed_; }
    float Delay() const { return delay_; }
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !completed_; }
    void SetPlaying(bool playing) { playing_ = playing; }
    bool IsComplete() const { return completed_; }
    bool nested() const { return parent_ != nullptr; }
    bool TargetIsGone() const;
    // Killed without callbacks: its target is gone.
    void Drop() { killed_ = true; }

    TweenId id;
    TweenId target;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Normal;
    int32_t loops = 1;
    bool independentUpdate = false;
    bool autoKill = true;
    bool speedBased = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

protected:
    friend class Tween;
    friend class SequenceCore;

    explicit TweenCore(float duration) : duration_(duration) {}

    // Reads start values; runs when the tween first starts playing (after its delay).
    virtual void Begin() {}
    // The duration of a speed-based tween moving at `speed` from its start values.
    virtual float DurationAtSpeed(float speed) const { return speed; }
    // Shows the tween at `position` seconds into loop number `loop`.
    virtual void Render(float position, int32_t loop) = 0;
    // Moves to `elapsed` seconds from the start (loops included) and runs what falls due.
    void Goto(float elapsed);
    void Restart();
    void SetTargetLife(std::shared_ptr<const ObjectLife> life) { targetLife_ = std::move(life); }

    float duration_;
    float delay_ = 0.0f;

private:
    void Start();
    float TotalDuration() const;

    std::shared_ptr<const ObjectLife> targetLife_;
    TweenCore* parent_ = nullptr;
    float elapsed_ = 0.0f;
    float delayElapsed_ = 0.0f;
    int32_t lastLoop_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool playing_ = true;
};

// Handle to a tween; every call on a killed tween does nothing. Setters chain.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetId(TweenId id);
    Tween& SetTarget(const Object& target);
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // -1 loops forever.
    Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(UpdateType type, bool independentUpdate = false);
    // True: unscaled frame time.
    Tween& SetUpdate(bool independentUpdate);
    Tween& SetAutoKill(bool autoKill);
    // The duration given to the shortcut becomes a speed in units per second.
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Play();
    void Pause();
    // Jumps to the end and runs the completion (then the kill, with auto-kill). Infinite loops
    // cannot complete.
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const { return core_ && core_->IsActive(); }
    bool IsPlaying() const { return core_ && core_->IsPlaying(); }
    bool IsComplete() const { return core_ && core_->IsComplete(); }
    float Duration(bool includeLoops = true) const { return core_ ? core_->Duration(includeLoops) : 0.0f; }
    float Elapsed() const { return core_ ? core_->Elapsed() : 0.0f; }

    const std::shared_ptr<TweenCore>& core() const { return core_; }
    explicit operator bool() const { return IsActive(); }

private:
    bool Usable() const { return core_ && core_->IsActive() && !core_->nested(); }

    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
