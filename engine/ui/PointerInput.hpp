#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/ui/EventData.hpp"

namespace engine::ui {

class EventSystem;

// Turns the mouse, or the fingers while any touch the screen, into pointer events: enter and exit
// over the chain of hovered objects, down, up, click with a click count, the drag sequence, drop
// and scroll. Each goes to the nearest handler at or above the top-most object hit. A pointer is hit
// tested when it moves, presses or releases, or when what it hit went away; otherwise its hit and
// its hover state stay.
class PointerInput {
public:
    void Process(EventSystem& system);
    // The pointer's state this frame; null when the pointer is not known.
    const PointerEventData* Find(int pointerId, InputButton button = InputButton::Left) const;
    void Clear();

    // A second press on the same object within this time counts as a further click.
    static constexpr float kMultiClickSeconds = 0.3f;

private:
    void ProcessMouse(EventSystem& system);
    void ProcessTouches(EventSystem& system);
    PointerEventData& Data(int pointerId, InputButton button);

    // The mouse's last hit test and where it was made.
    struct MouseHit {
        Vector2 position{0.0f};
        bool locked = false;
        RaycastResult hit;
        bool hitSomething = false;
    };

    std::map<std::pair<int, int>, PointerEventData> pointers_;
    std::optional<MouseHit> mouseHit_;
};

// Sends exit events to the hovered objects that `target` is not below and enter events to the
// newly hovered ones, up to their common ancestor; a null target exits everything.
void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* target);

}  // namespace engine::ui
