#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"

namespace engine {
class Camera;
class PlayableDirector;
class Transform;
}  // namespace engine

class IntroCutsceneManager;

namespace Torvane::UI::Cutscene {

class CameraFreeLook;

// A quick-time event of the intro cutscene, begun by the timeline. While it runs the player may look
// around with the free-look camera; at its end it may send the timeline to `jumpingTime`, first
// flying the camera to a set place when asked.
class BaseQTE : public engine::Behaviour {
public:
    // End at once (the gauges fill by themselves instead).
    bool skip = false;
    bool canCameraRotate = true;
    bool enableCrosshair = true;
    bool jumpTimelineAfter = false;
    float jumpingTime = 37.0f;
    engine::Ref<CameraFreeLook> fpsCamera;
    engine::Ref<engine::Transform> fpsCameraTransform;
    bool interpolateCameraAfterEnd = false;
    engine::Vector3 positionInterpolate{0.0f};
    engine::Vector3 rotationInterpolate{0.0f};
    float durationInterpolate = 1.0f;

    virtual void Begin();
    virtual void End();
    // Places the button at the point's screen position; a point behind the camera is mirrored.
    static void AlignButton(const engine::Camera& camera, engine::Transform& button,
                            const engine::Vector3& point);

protected:
    static IntroCutsceneManager* Manager();
    static engine::PlayableDirector* Timeline();
    // The frame's time.
    static float FrameSeconds();
};

}  // namespace Torvane::UI::Cutscene
