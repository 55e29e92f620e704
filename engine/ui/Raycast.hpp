#pragma once

#include <vector>

#include "engine/ui/EventData.hpp"

namespace engine {
class Camera;
}

namespace engine::ui {

// A component that decides whether a pointer position may hit the graphics of its object and of the
// objects below it; asked only while it is enabled on an active object.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // The event camera is null for canvases drawn over the screen.
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

// Every graphic hit by a screen point, top-most first: higher canvas render order first, then the
// later canvas, then the later drawn graphic (children draw over their parents, later siblings over
// earlier ones). A graphic is hit when it is an enabled raycast target on an active object in a
// canvas, the point is inside its rectangle and every mask above it, no canvas group above it
// stops blocking raycasts, and every raycast filter on it or above it lets the point through.
std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);

}  // namespace engine::ui
