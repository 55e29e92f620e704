/*
 * Keeps a list of fingers, each with the first and last frame in which it shows, and turns it into
 * touches for a requested frame. Begin, Move and End act on the finger still down under an id; At
 * only compares frame numbers, so it changes nothing and can be asked repeatedly.
 */
#include "engine/input/Touches.hpp"

#include <algorithm>

namespace engine {

// Skips lifted fingers because a lifted one can still be listed under an id that has landed again.
// The pointer goes stale once fingers_ grows or shrinks.
Touches::Finger* Touches::Active(int32_t fingerId) {
    for (Finger& f : fingers_)
        if (f.id == fingerId && f.endedFrame < 0) return &f;
    return nullptr;
}

void Touches::Begin(int32_t fingerId, const Vector2& position, int32_t nowFrame) {
    std::erase_if(fingers_,
                  [nowFrame](const Finger& f) { return f.endedFrame >= 0 && f.endedFrame <= nowFrame; });
    // A second Begin for a finger that is still down is ignored, leaving its start and position
    // alone.
    if (Active(fingerId)) return;
    Finger& finger = fingers_.emplace_back();
    finger.id = fingerId;
    finger.position.Set(position, nowFrame);
    finger.beganFrame = nowFrame + 1;
}

void Touches::Move(int32_t fingerId, const Vector2& position, int32_t nowFrame) {
    Finger* finger = Active(fingerId);
    if (!finger) return;
    // The motion must be taken before the position is set; the other way round it would be zero.
    finger->delta.Add(position - finger->position.latest(), nowFrame);
    finger->position.Set(position, nowFrame);
}

void Touches::End(int32_t fingerId, int32_t nowFrame) {
    if (Finger* finger = Active(fingerId)) finger->endedFrame = std::max(nowFrame + 1, finger->beganFrame);
}

std::vector<Touch> Touches::At(int32_t frame) const {
    std::vector<Touch> touches;
    for (const Finger& f : fingers_) {
        if (frame < f.beganFrame || (f.endedFrame >= 0 && frame > f.endedFrame)) continue;
        Touch& t = touches.emplace_back();
        t.fingerId = f.id;
        t.position = f.position.At(frame);
        t.deltaPosition = f.delta.At(frame);
        // The order of the tests decides. A finger that lands and lifts in frame 10 has both
        // frames at 11 and reads Ended there; one that moves as it lands reads Began.
        t.phase = frame == f.endedFrame                    ? TouchPhase::Ended
                  : frame == f.beganFrame                  ? TouchPhase::Began
                  : t.deltaPosition != Vector2(0.0f, 0.0f) ? TouchPhase::Moved
                                                           : TouchPhase::Stationary;
    }
    return touches;
}

}  // namespace engine
