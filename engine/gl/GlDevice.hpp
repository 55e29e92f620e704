#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/Event.hpp"
#include "engine/gl/GpuResources.hpp"
#include "engine/gl/ImmediateBatch.hpp"
#include "engine/gl/InterfaceRenderer.hpp"
#include "engine/gl/SceneRenderer.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {
class App;
}

namespace engine::gl {

// The OpenGL 3.3 drawing of one app, on the context current when it is made (and whenever that
// app steps). It becomes the app's render device: cameras draw through it, the screen is cleared
// before each frame's updates and the interface is drawn over the scene after every camera.
class GlDevice final : public RenderDevice {
public:
    // `screenSize` answers the drawable size of the window in pixels.
    GlDevice(App& app, std::function<std::pair<int, int>()> screenSize);
    ~GlDevice() override;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    void DrawCamera(Camera& camera) override;
    PixelBlock ReadScreen() override;

    // Draw calls of the last frame drawn whole, the interface included.
    int drawCallsLastFrame() const { return drawCallsLastFrame_; }

private:
    struct Target {
        std::weak_ptr<RenderTexture> texture;
        int width = 0;
        int height = 0;
        Framebuffer framebuffer;
        TextureName color;
        Renderbuffer depth;
        bool complete = false;
    };

    void BeginFrame();
    // The frame starts black and without depth, cleared once something would show it: a camera that
    // clears all of the screen itself leaves no need.
    void ClearScreenIfPending();
    void DrawInterface();
    // Binds the target texture's framebuffer, made or remade to its size; false (logged once per
    // size) when the device cannot draw into one of that size.
    bool BindTarget(const std::shared_ptr<RenderTexture>& texture);

    App& app_;
    std::function<std::pair<int, int>()> screenSize_;
    GpuResources resources_;
    ImmediateBatch batch_;
    SceneRenderer scene_;
    InterfaceRenderer interface_;
    std::unordered_map<const RenderTexture*, Target> targets_;
    Event<>::Id beforeUpdate_ = 0;
    Event<>::Id afterRender_ = 0;
    int drawCalls_ = 0;
    bool sceneShown_ = false;  // some camera drew to the screen this frame
    bool screenClearPending_ = false;
    int drawCallsLastFrame_ = 0;
};

}  // namespace engine::gl
