/*
 * Lays tweens and callbacks out on one time line and plays them from a single position. The
 * Sequence handle forwards edits to its SequenceCore until playback has moved on, and Render then
 * drives the children. Items stay sorted by time, which fixes the order in which they run.
 */
#include "engine/tween/Sequence.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

void SequenceCore::Add(Item item) {
    // upper_bound places an item after those with the same time, so ties run in the order they
    // were added.
    const auto at = std::upper_bound(items_.begin(), items_.end(), item.time,
                                     [](float time, const Item& other) { return time < other.time; });
    items_.insert(at, std::move(item));
}

void SequenceCore::Insert(float time, const Tween& tween) {
    const std::shared_ptr<TweenCore>& child = tween.core();
    if (!child || !child->IsActive() || child->nested() || child.get() == this) {
        App::Current().log().Error("A sequence takes only a live tween that is in no other sequence");
        return;
    }
    child->parent_ = this;
    // An endless child would leave the sequence without a finite length.
    if (child->loops < 0) child->loops = 1;
    // The child's delay moves into its start: inserted at 2 with a delay of 0.5, it starts at 2.5.
    // Join then lines up with 2.5, because lastStart_ includes the delay.
    const float start = std::max(time, 0.0f) + child->delay_;
    child->delay_ = 0.0f;
    lastStart_ = start;
    duration_ = std::max(duration_, start + child->Duration());
    Add(Item{start, child, nullptr});
}

void SequenceCore::InsertCallback(float time, std::function<void()> callback) {
    time = std::max(time, 0.0f);
    duration_ = std::max(duration_, time);
    Add(Item{time, nullptr, std::move(callback)});
}

void SequenceCore::Render(float position, int32_t loop) {
    if (loop != renderedLoop_) {
        for (Item& item : items_)
            if (item.tween) item.tween->Restart();
        // Item times are never negative, so -1 lets callbacks at time 0 fire again in the new
        // loop.
        lastPosition_ = -1.0f;
        renderedLoop_ = loop;
    }
    for (Item& item : items_) {
        // A callback or child may have ended this sequence, so this is checked before each item.
        if (!IsActive()) return;
        if (item.callback) {
            // The range excludes the last position and includes the current one, so a callback at
            // 1.0 fires on the step from 0.9 to 1.1 and not on the next step forward.
            if (lastPosition_ < item.time && item.time <= position) item.callback();
        } else if (position >= item.time && !item.tween->IsComplete()) {
            item.tween->Goto(position - item.time);
        }
    }
    lastPosition_ = position;
}

Sequence::Sequence() : Tween(TweenManager::Current().Add(std::make_shared<SequenceCore>())) {}

// Edits made when this is false are dropped silently, though the calls still chain.
bool Sequence::Editable() const {
    // A started sequence keeps its layout.
    return get() && get()->IsActive() && get()->Elapsed() == 0.0f;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (Editable()) get()->Append(tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (Editable()) get()->Join(tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (Editable()) get()->Insert(time, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (Editable()) get()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (Editable()) get()->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (Editable()) get()->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace engine
