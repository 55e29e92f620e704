/*
 * Draws an app's frames through OpenGL: cameras into the screen or into render textures, then the
 * interface on top. The app's events open the frame with BeginFrame and close it with
 * DrawInterface, and DrawCamera runs in between. Clearing the screen is held back as a pending
 * flag, settled by the first camera drawn to it, the interface or a screen read. Framebuffers for
 * render textures are cached by texture and rebuilt when the size changes.
 */
#include "engine/gl/GlDevice.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Rect.hpp"
#include "engine/render/Texture.hpp"

namespace engine::gl {
namespace {

// Viewport of a rectangle in pixels, each side rounded to the nearest pixel.
void SetViewport(const Rect& pixels) {
    // Edges are rounded rather than sizes, so neighbours meet without gap or overlap: 0 to 100.5
    // and 100.5 to 201 become widths of 101 and 100, sharing the edge at 101.
    const auto x = static_cast<GLint>(std::lround(pixels.x));
    const auto y = static_cast<GLint>(std::lround(pixels.y));
    const auto w = static_cast<GLsizei>(std::lround(pixels.xMax())) - x;
    const auto h = static_cast<GLsizei>(std::lround(pixels.yMax())) - y;
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor box, so both get the same rectangle.
    glScissor(x, y, w, h);
}

std::vector<Color32> ReadBound(int width, int height) {
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads whichever framebuffer is bound, bottom row first, and waits for the GPU to finish
    // drawing into it.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

bool ClearsColor(CameraClearFlags flags) {
    return flags == CameraClearFlags::Skybox || flags == CameraClearFlags::SolidColor;
}

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.xMin() <= inner.xMin() && outer.yMin() <= inner.yMin() && outer.xMax() >= inner.xMax() &&
           outer.yMax() >= inner.yMax();
}

// Whether a camera that draws to the screen later in the frame clears all of this one's pixels.
bool HiddenByLaterCamera(const Camera& camera) {
    const Rect pixels = camera.pixelRect();
    // The depth must be strictly greater, so cameras of equal depth do not hide each other. A
    // later camera that clears only depth hides nothing either, since the colours below it stay
    // visible.
    for (const Camera* later : Camera::allCameras())
        if (later != &camera && later->isActiveAndEnabled() && !later->targetTexture() &&
            later->depth() > camera.depth() && ClearsColor(later->clearFlags()) &&
            Covers(later->pixelRect(), pixels))
            return true;
    return false;
}

}  // namespace

GlDevice::GlDevice(App& app, std::function<std::pair<int, int>()> screenSize)
    : app_(app),
      screenSize_(std::move(screenSize)),
      scene_(resources_, batch_),
      interface_(resources_, batch_) {
    RenderDevice::SetCurrent(this);
    // The callbacks capture this device, so their ids are kept for the destructor to unsubscribe.
    beforeUpdate_ = app_.beforeUpdate().Subscribe([this] { BeginFrame(); });
    afterRender_ = app_.afterRender().Subscribe([this] { DrawInterface(); });
}

GlDevice::~GlDevice() {
    app_.beforeUpdate().Unsubscribe(beforeUpdate_);
    app_.afterRender().Unsubscribe(afterRender_);
    App* previous = App::CurrentOrNull();
    // The current device is looked up with this device's own app made current, and the app that
    // was current before is then restored. The entry is cleared only while it still names this
    // device, so a successor stays in place.
    app_.MakeCurrent();
    if (RenderDevice::current() == this) RenderDevice::SetCurrent(nullptr);
    if (previous) previous->MakeCurrent();
}

void GlDevice::BeginFrame() {
    drawCalls_ = 0;
    sceneShown_ = false;
    resources_.DropUnused();
    // Entries whose texture is gone are erased, and their handles free the GL objects.
    std::erase_if(targets_, [](const auto& t) { return t.second.texture.expired(); });
    screenClearPending_ = true;
}

void GlDevice::ClearScreenIfPending() {
    if (!screenClearPending_) return;
    screenClearPending_ = false;
    const auto [width, height] = screenSize_();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Both the scissor test and the depth mask limit glClear, so they are reset for the clear to
    // reach every pixel and the depth buffer.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

bool GlDevice::BindTarget(const std::shared_ptr<RenderTexture>& texture) {
    Target& target = targets_[texture.get()];
    // The map is keyed by address, and a new texture can reuse the address of a destroyed one, so
    // the weak pointer is compared as well as the size.
    if (target.texture.lock() != texture || target.width != texture->width() ||
        target.height != texture->height()) {
        // Assigning an empty target frees the previous GL objects through their handles.
        target = Target{};
        target.texture = texture;
        target.width = texture->width();
        target.height = texture->height();
        GLuint name = 0;
        glGenFramebuffers(1, &name);
        target.framebuffer = Framebuffer(name);
        target.color = MakeTexture();
        glBindTexture(GL_TEXTURE_2D, target.color.get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // The default minifying filter expects mipmaps; with only level 0 present, the texture
        // would be incomplete for sampling.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glGenRenderbuffers(1, &name);
        target.depth = Renderbuffer(name);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth.get());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width, target.height);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color.get(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  target.depth.get());
        // The outcome is stored, so later calls at the same size return false without rebuilding
        // or logging again.
        target.complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!target.complete)
            LogError("Render texture '" + texture->name() + "' of " + std::to_string(target.width) + "x" +
                         std::to_string(target.height) + " cannot be drawn into on this device",
                     texture.get());
    }
    if (!target.complete) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.get());
    return true;
}

void GlDevice::DrawCamera(Camera& camera) {
    const std::shared_ptr<RenderTexture>& texture = camera.targetTexture();
    const bool toTexture = texture != nullptr;
    const Rect pixels = camera.pixelRect();
    const CameraClearFlags flags = camera.clearFlags();
    // Clearing both and drawn to every pixel: nothing of the frame's first clear would show.
    bool clearsWholeScreen = false;
    if (toTexture) {
        if (texture->width() == 0 || texture->height() == 0 || !BindTarget(texture)) return;
    } else {
        // Set before the hidden check: a skipped camera still counts, because the later one covers
        // its pixels.
        sceneShown_ = true;
        // Returning here leaves the clear pending for the camera that hides this one.
        if (HiddenByLaterCamera(camera)) return;
        const auto [width, height] = screenSize_();
        clearsWholeScreen = ClearsColor(flags) && Covers(pixels, Rect{0.0f, 0.0f, static_cast<float>(width),
                                                                      static_cast<float>(height)});
        if (clearsWholeScreen)
            screenClearPending_ = false;
        else
            ClearScreenIfPending();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    if (pixels.width < 1.0f || pixels.height < 1.0f) return;
    SetViewport(pixels);
    // Keeps this camera's clear inside its own rectangle, so the rest of the screen stays as
    // drawn.
    glEnable(GL_SCISSOR_TEST);
    GLbitfield clear = 0;
    if (flags == CameraClearFlags::SolidColor) {
        const Color background = camera.backgroundColor();
        glClearColor(background.r, background.g, background.b, background.a);
        clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (flags == CameraClearFlags::Skybox || flags == CameraClearFlags::Depth) {
        // The sky is drawn over every pixel the meshes leave, so a skybox needs no colour cleared.
        clear = GL_DEPTH_BUFFER_BIT;
    }
    // The frame's first clear, which this camera replaces, would also have reset the stencil.
    if (clearsWholeScreen) clear |= GL_STENCIL_BUFFER_BIT;
    glDepthMask(GL_TRUE);
    if (clear) glClear(clear);
    scene_.Draw(camera, drawCalls_);
    glDisable(GL_SCISSOR_TEST);
    if (toTexture) {
        // The pixels are copied back to the texture object after each camera drawn into it, which
        // makes the CPU wait for the GPU.
        texture->StoreDrawnPixels(ReadBound(texture->width(), texture->height()));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

void GlDevice::DrawInterface() {
    // If no camera has settled the clear, it happens here, so the interface does not land on old
    // pixels.
    ClearScreenIfPending();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const auto [width, height] = screenSize_();
    interface_.Draw(width, height, sceneShown_, drawCalls_);
    // Published only once the interface is drawn, so a reader in mid-frame gets the total of a
    // finished frame.
    drawCallsLastFrame_ = drawCalls_;
}

PixelBlock GlDevice::ReadScreen() {
    // The binding is saved and put back, so a read between draws does not redirect what follows.
    // Settling the pending clear first keeps stale pixels out of the result.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    ClearScreenIfPending();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const auto [width, height] = screenSize_();
    PixelBlock block{width, height, ReadBound(width, height)};
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return block;
}

}  // namespace engine::gl
