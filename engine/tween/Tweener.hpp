#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/TweenValue.hpp"

namespace engine {

// A tween of one value read and written through a getter and a setter.
template <class T>
class Tweener final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // Aims at a new end value and plays again from the start; with snapStartValue the start is the
    // current value. A speed-based tween keeps its speed, so its duration follows the distance.
    void ChangeEndValue(const T& end, bool snapStartValue = true) {
        end_ = end;
        if (snapStartValue) start_ = getter_();
        if (speedBased) duration_ = DurationAtSpeed(speed_);
        Restart();
    }
    void SetRelative(bool relative) { relative_ = relative; }
    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

private:
    void Begin() override {
        start_ = getter_();
        if (relative_) end_ = TweenValue<T>::Add(start_, end_);
    }
    float DurationAtSpeed(float speed) const override {
        speed_ = speed;
        return speed > 0.0f ? TweenValue<T>::Distance(start_, end_) / speed : 0.0f;
    }
    void Render(float position, int32_t loop) override {
        float t = duration_ > 0.0f ? position / duration_ : 1.0f;
        if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
        T from = start_;
        T to = end_;
        if (loopType == LoopType::Incremental && loop > 0) {
            const T offset = TweenValue<T>::Offset(start_, end_, static_cast<float>(loop));
            from = TweenValue<T>::Add(start_, offset);
            to = TweenValue<T>::Add(end_, offset);
        }
        setter_(TweenValue<T>::Lerp(from, to, Evaluate(ease, t)));
    }

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    mutable float speed_ = 0.0f;
    bool relative_ = false;
};

// A tween handle that also reaches its value's end point.
template <class T>
class TweenerHandle : public Tween {
public:
    TweenerHandle() = default;
    explicit TweenerHandle(Tween tween) : Tween(std::move(tween)) {}

    void ChangeEndValue(const T& end, bool snapStartValue = true) {
        if (auto* tweener = get(); tweener && tweener->IsActive())
            tweener->ChangeEndValue(end, snapStartValue);
    }
    TweenerHandle& SetRelative(bool relative = true) {
        if (auto* tweener = get()) tweener->SetRelative(relative);
        return *this;
    }
    Tweener<T>* get() const { return dynamic_cast<Tweener<T>*>(core().get()); }
};

namespace Tweens {

// Tweens any value from its current one (read when the tween starts) to `end`.
template <class T>
TweenerHandle<T> To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T end,
                    float duration) {
    return TweenerHandle<T>(TweenManager::Current().Add(
        std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration)));
}

// As To, with `target` as the tween's target: killing by target finds it, and it stops without
// callbacks once the target is destroyed.
template <class T>
TweenerHandle<T> To(const Object& target, typename Tweener<T>::Getter getter,
                    typename Tweener<T>::Setter setter, T end, float duration) {
    TweenerHandle<T> tween = To<T>(std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(target);
    return tween;
}

}  // namespace Tweens

}  // namespace engine
