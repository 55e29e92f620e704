#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/math/Ray.hpp"
#include "engine/render/Rect.hpp"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Flags: which depth textures a camera renders for its effects.
namespace DepthTextureMode {
inline constexpr int32_t None = 0;
inline constexpr int32_t Depth = 1;
inline constexpr int32_t DepthNormals = 2;
}  // namespace DepthTextureMode

inline constexpr const char* kMainCameraTag = "MainCamera";

// Components on a camera's object that implement this hear about each of its renders.
class CameraRenderCallbacks {
public:
    virtual ~CameraRenderCallbacks() = default;
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
};

// A perspective view of the scene from its object's position and rotation. Camera space here is the
// object's own frame (+Z forward); the matrices follow the usual graphics convention (camera looks
// down -Z, clip depth -1..1).
class Camera : public Behaviour {
public:
    // The enabled camera on an active object tagged "MainCamera", first in creation order; null when none.
    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Camera*> allCameras();
    static int32_t allCamerasCount() { return static_cast<int32_t>(allCameras().size()); }

    // Vertical field of view in degrees, kept within (0, 179].
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance);
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance);
    // Cameras render in increasing depth; later ones draw over earlier ones.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit n set: objects on layer n are seen.
    int32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(int32_t mask) { cullingMask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    // DepthTextureMode flags.
    int32_t depthTextureMode() const { return depthTextureMode_; }
    void SetDepthTextureMode(int32_t flags) { depthTextureMode_ = flags; }

    // Normalised viewport rectangle on the target, each side clamped to [0, 1].
    Rect rect() const { return rect_; }
    void SetRect(const Rect& viewport);
    // The viewport in pixels of the target (the render texture, else the screen).
    Rect pixelRect() const;
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;
    float aspect() const;

    // Renders into this texture instead of the screen when set.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    // Screen points are in pixels with the origin at the bottom left, viewport points in [0, 1]
    // over the viewport; z is the distance in front of the camera in world units.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // Rays start on the near plane and point away from the camera through the point.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // One render: pre-cull, pre-render, the target cleared as the clear flags say, post-render.
    // The frame loop renders every enabled camera after LateUpdate.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Camera-frame point (+Z forward) for a viewport point at distance z.
    Vector3 ViewportToLocal(const Vector3& viewport) const;
    float SafeNear() const;
    float SafeFar() const;
    template <class Callback>
    void NotifyRenderCallbacks(Callback callback);

    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float depth_ = 0.0f;
    int32_t cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 0.0f};
    int32_t depthTextureMode_ = DepthTextureMode::None;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace engine
