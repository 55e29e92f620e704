/*
 * Keeps the enabled cameras in one registry, draws them in depth order at the app's camera stage,
 * and converts points between world, viewport and screen space. OnEnable and OnDisable add and
 * remove a camera from the registry, whose RenderAll calls Render on each one that is still
 * active. Size-dependent results go through pixelRect, which reads the target's size at each call,
 * so nothing needs refreshing after a resize. The point conversions work in the object's +Z
 * forward frame, while the matrices flip Z for the graphics convention.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/App.hpp"
#include "engine/core/EnabledList.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/ObjectListeners.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RendererVisibility.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

// Limits applied by SafeNear and SafeFar when clip distances are used, since a near plane of 0 or
// an empty near-far range would make the projection divide by zero. With both planes set to 0 the
// projection gets 0.01 and 0.02.
constexpr float kMinimumNearClip = 0.01f;
constexpr float kMinimumClipRange = 0.01f;

// The app's enabled cameras; renders them after every LateUpdate.
struct CameraRegistry {
    CameraRegistry() {
        // The subscription captures this, so the registry must stay at the same address for as
        // long as the stage can fire.
        App::Current().renderStage(RenderStage::Cameras).Subscribe([this] { RenderAll(); });
    }

    void RenderAll() {
        // Works on a copy, because callbacks run during a render may enable or disable cameras and
        // so change the list.
        std::vector<Camera*> order = cameras.Snapshot();
        // The stable sort leaves cameras of equal depth in their snapshot order.
        std::stable_sort(order.begin(), order.end(),
                         [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
        for (Camera* camera : order) {
            Ref<Camera> alive(camera);
            // Checked again at its turn, since an earlier camera's callbacks may have disabled
            // this one after the snapshot.
            if (!alive || !alive->isActiveAndEnabled()) continue;
            // Caught per camera, so one that throws a standard exception is logged and the rest
            // still render and the frame is still published.
            try {
                alive->Render();
            } catch (const std::exception& error) {
                App::Current().log().Exception(error, camera);
            }
        }
        RendererVisibility::PublishFrame();
    }

    EnabledList<Camera> cameras;
};

// Makes a texture the active one for the scope's life.
class ActiveTextureScope {
public:
    // The previous texture is saved in the initialiser list, before the body replaces it. The
    // destructor puts it back on every exit, including an exception, so scopes can nest.
    explicit ActiveTextureScope(std::shared_ptr<RenderTexture> texture) : previous_(RenderTexture::active()) {
        RenderTexture::SetActive(std::move(texture));
    }
    ~ActiveTextureScope() { RenderTexture::SetActive(std::move(previous_)); }
    // A copy would restore the previous texture a second time.
    ActiveTextureScope(const ActiveTextureScope&) = delete;
    ActiveTextureScope& operator=(const ActiveTextureScope&) = delete;

private:
    std::shared_ptr<RenderTexture> previous_;
};

CameraRegistry& Registry() {
    return AppStatic<CameraRegistry>::Get();
}

}  // namespace

Camera* Camera::main() {
    return Registry().cameras.FindFirst([](const Camera& c) { return c.CompareTag(kMainCameraTag); });
}

std::vector<Camera*> Camera::allCameras() {
    return Registry().cameras.Snapshot();
}

void Camera::OnEnable() {
    Registry().cameras.Add(*this);
}

void Camera::OnDisable() {
    Registry().cameras.Remove(*this);
}

void Camera::SetFieldOfView(float degrees) {
    // At 0 degrees the tangent used by the point conversions is 0 and they would divide by it;
    // towards 180 it grows without bound. A request for 200 is stored as 179.
    fieldOfView_ = std::clamp(degrees, 0.00001f, 179.0f);
}

void Camera::SetNearClipPlane(float distance) {
    // Stored as given, so the getter returns the caller's value; the lower limit is applied by
    // SafeNear on use.
    nearClipPlane_ = distance;
}

void Camera::SetFarClipPlane(float distance) {
    farClipPlane_ = distance;
}

float Camera::SafeNear() const {
    return std::max(nearClipPlane_, kMinimumNearClip);
}

float Camera::SafeFar() const {
    return std::max(farClipPlane_, SafeNear() + kMinimumClipRange);
}

// Clamps the edges rather than the size, so a rectangle reaching outside is cut off, not moved: x
// 0.5 with width 1 ends at 1.5, is cut to 1 and keeps width 0.5. A negative size becomes 0.
void Camera::SetRect(const Rect& viewport) {
    const float xMin = Clamp01(viewport.xMin());
    const float yMin = Clamp01(viewport.yMin());
    rect_ = Rect{xMin, yMin, Clamp01(viewport.xMax()) - xMin, Clamp01(viewport.yMax()) - yMin};
    rect_.width = std::max(rect_.width, 0.0f);
    rect_.height = std::max(rect_.height, 0.0f);
}

Rect Camera::pixelRect() const {
    const float targetWidth = static_cast<float>(targetTexture_ ? targetTexture_->width() : Screen::width());
    const float targetHeight =
        static_cast<float>(targetTexture_ ? targetTexture_->height() : Screen::height());
    // With rect x 0.5 and width 0.5 on a 1920 × 1080 target, the result starts at 960 and is 960 ×
    // 1080.
    return Rect{rect_.x * targetWidth, rect_.y * targetHeight, rect_.width * targetWidth,
                rect_.height * targetHeight};
}

int32_t Camera::pixelWidth() const {
    return static_cast<int32_t>(std::lround(pixelRect().width));
}

int32_t Camera::pixelHeight() const {
    return static_cast<int32_t>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // A viewport without height reports 1 instead of dividing by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    return glm::perspectiveRH_NO(fieldOfView_ * kDeg2Rad, aspect(), SafeNear(), SafeFar());
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Matrix4x4 pose =
        glm::translate(Matrix4x4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    // Flipping Z last means it acts first on a camera-space point: (0, 0, -5), in front of the
    // camera by the graphics convention, becomes (0, 0, 5) in the object's frame before rotation
    // and translation.
    return glm::scale(pose, Vector3{1.0f, 1.0f, -1.0f});
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return glm::inverse(cameraToWorldMatrix());
}

// Undoes the object's pose, then divides by the half-extent of the view at that distance. With a
// 90 degree field of view, aspect 1 and an unrotated camera at the origin, (5, 0, 10) gives x = (5
// / 10 + 1) / 2 = 0.75 and y = 0.5. Points behind the camera return a negative z with x and y
// mirrored, so callers must test z.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const float tanHalf = std::tan(fieldOfView_ * kDeg2Rad * 0.5f);
    // Avoids dividing by zero in the camera's own plane; the returned z is still the unadjusted
    // distance.
    const float z = std::abs(local.z) < 1e-7f ? 1e-7f : local.z;
    return Vector3{(local.x / (z * tanHalf * aspect()) + 1.0f) * 0.5f,
                   (local.y / (z * tanHalf) + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToLocal(const Vector3& viewport) const {
    const float tanHalf = std::tan(fieldOfView_ * kDeg2Rad * 0.5f);
    return Vector3{(viewport.x * 2.0f - 1.0f) * tanHalf * aspect() * viewport.z,
                   (viewport.y * 2.0f - 1.0f) * tanHalf * viewport.z, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    // A z of 0 yields the camera's position whatever x and y are, so callers need to supply a
    // distance.
    return transform().position() + transform().rotation() * ViewportToLocal(viewport);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect pixels = pixelRect();
    return Vector3{pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f,
                   pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect pixels = pixelRect();
    return Vector3{pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // The incoming z is ignored. SafeNear is above 0, so the point differs from the camera's
    // position and the direction is not zero.
    const Vector3 onNear = ViewportToWorldPoint(Vector3{viewport.x, viewport.y, SafeNear()});
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

template <class Callback>
void Camera::NotifyRenderCallbacks(Callback callback) {
    NotifyListeners<CameraRenderCallbacks>(gameObject(), callback);
}

void Camera::Render() {
    NotifyRenderCallbacks([](CameraRenderCallbacks& c) { c.OnPreCull(); });
    // Runs after OnPreCull, so changes made there to the camera's pose or mask count for this
    // render.
    RendererVisibility::MarkSeenBy(*this);
    NotifyRenderCallbacks([](CameraRenderCallbacks& c) { c.OnPreRender(); });
    // Declared here so that the target is active for drawing and for OnPostRender, but not for the
    // two earlier callbacks.
    const ActiveTextureScope active(targetTexture_);
    if (RenderDevice* device = RenderDevice::current()) {
        device->DrawCamera(*this);
    } else if (targetTexture_ &&
               (clearFlags_ == CameraClearFlags::Skybox || clearFlags_ == CameraClearFlags::SolidColor)) {
        // Without a device a Skybox clear also uses the background colour; Depth and Nothing leave
        // the texture's pixels alone.
        targetTexture_->Fill(ToColor32(backgroundColor_));
    }
    NotifyRenderCallbacks([](CameraRenderCallbacks& c) { c.OnPostRender(); });
}

}  // namespace engine
