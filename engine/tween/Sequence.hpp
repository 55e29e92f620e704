#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.hpp"

namespace engine {

// Tweens, intervals and callbacks laid out on one time line. A tween put into a sequence is
// driven by it alone (its delay becomes an offset, its infinite loops one loop). The sequence
// runs its items in time order; on each loop (always restarting) they run again.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0.0f) { ease = Ease::Linear; }

    void Insert(float time, const Tween& tween);
    void InsertCallback(float time, std::function<void()> callback);
    void Append(const Tween& tween) { Insert(duration_, tween); }
    void Join(const Tween& tween) { Insert(lastStart_, tween); }
    void AppendInterval(float seconds) { duration_ += std::max(seconds, 0.0f); }
    void AppendCallback(std::function<void()> callback) { InsertCallback(duration_, std::move(callback)); }

private:
    struct Item {
        float time;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    void Add(Item item);
    void Render(float position, int32_t loop) override;

    std::vector<Item> items_;
    float lastStart_ = 0.0f;
    float lastPosition_ = -1.0f;
    int32_t renderedLoop_ = 0;
};

class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    SequenceCore* get() const { return static_cast<SequenceCore*>(core().get()); }
    bool Editable() const;
};

namespace Tweens {
inline Sequence MakeSequence() {
    return Sequence();
}
}  // namespace Tweens

}  // namespace engine
