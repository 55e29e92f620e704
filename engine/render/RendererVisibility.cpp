/*
 * Collects which enabled renderers the cameras of a frame can see, by testing their world boxes
 * against each camera's culling matrix. Cameras add sightings through MarkSeenBy, then
 * PublishFrame turns the flags into visibility changes and clears them for the next frame. InView
 * runs the same tests but leaves the flags alone.
 */
#include "engine/render/RendererVisibility.hpp"

#include <array>

#include "engine/core/App.hpp"
#include "engine/core/EnabledList.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraOverrides.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {
namespace {

struct Renderers {
    EnabledList<Renderer> enabled;
};

EnabledList<Renderer>& Enabled() {
    return AppStatic<Renderers>::Get().enabled;
}

// Whether some part of the box may lie inside the clip volume: false only when every corner is
// outside one of its six planes.
bool MayBeInView(const Bounds& box, const Matrix4x4& worldToClip) {
    std::array<Vector4, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the side on x, y and z, so i = 5 gives the corner (+, -, +).
        const Vector3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
        corners[static_cast<size_t>(i)] = worldToClip * Vector4(box.center + box.extents * sign, 1.0f);
    }
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f}) {
            bool allOutside = true;
            // Inside means -w <= c <= w: with w = 5 and x = 7, side 1 gives 5 - 7 = -2, outside.
            // Corners beyond different planes don't reject the box, so one near a frustum edge may
            // pass without being in view.
            for (const Vector4& c : corners) allOutside = allOutside && c.w + side * -c[axis] < 0.0f;
            if (allOutside) return false;
        }
    return true;
}

bool OnCullingLayers(const Camera& camera, const Renderer& renderer) {
    const auto mask = static_cast<uint32_t>(camera.cullingMask());
    // A mask of 5 holds layers 0 and 2: 5 >> 2 leaves 1, whose low bit is set.
    return ((mask >> renderer.gameObject().layer()) & 1u) != 0;
}

}  // namespace

void RendererVisibility::Add(Renderer& renderer) {
    Enabled().Add(renderer);
}

void RendererVisibility::Remove(Renderer& renderer) {
    Enabled().Remove(renderer);
}

void RendererVisibility::MarkSeenBy(const Camera& camera) {
    const Matrix4x4 worldToClip = CameraOverrides::CullingMatrixOf(camera);
    for (Renderer* renderer : Enabled().Snapshot()) {
        // One sighting is enough; testing a marked renderer again for a later camera could turn
        // its true back to false.
        if (renderer->seenThisFrame_ || !OnCullingLayers(camera, *renderer)) continue;
        renderer->seenThisFrame_ = MayBeInView(renderer->bounds(), worldToClip);
    }
}

std::vector<Renderer*> RendererVisibility::InView(const Camera& camera) {
    const Matrix4x4 worldToClip = CameraOverrides::CullingMatrixOf(camera);
    std::vector<Renderer*> seen;
    for (Renderer* renderer : Enabled().Snapshot())
        if (OnCullingLayers(camera, *renderer) && MayBeInView(renderer->bounds(), worldToClip))
            seen.push_back(renderer);
    return seen;
}

void RendererVisibility::PublishFrame() {
    for (Renderer* renderer : Enabled().Snapshot()) {
        Ref<Renderer> alive(renderer);
        const bool seen = renderer->seenThisFrame_;
        renderer->seenThisFrame_ = false;
        // Only a change is reported, and a renderer that an earlier callback in this loop disabled
        // is passed over.
        if (seen != renderer->isVisible_ && alive && alive->isActiveAndEnabled()) alive->SetVisible(seen);
    }
}

}  // namespace engine
