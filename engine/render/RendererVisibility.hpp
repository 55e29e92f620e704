#pragma once

#include <vector>

namespace engine {

class Camera;
class Renderer;

// Which renderers the cameras of a frame see. Cameras mark what they see as they render; once
// every camera has rendered, renderers whose visibility changed tell their objects.
class RendererVisibility {
public:
    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);
    static void MarkSeenBy(const Camera& camera);
    // Enabled renderers on the camera's culling layers whose boxes may lie in its view, in the
    // order they were enabled.
    static std::vector<Renderer*> InView(const Camera& camera);
    static void PublishFrame();
};

}  // namespace engine
