#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/player/camera/CameraOrbit.hpp"
#include "game/world/RainSplashView.hpp"

// The pause and main-menu camera rig: a pause camera on a slowly turning orbit and its rain
// splash, shown whenever the local player's body is away or the game sits in its menus.
class MainMenuLookAtPoint : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> pauseGameCamera;
    engine::Ref<::CameraOrbit> CameraOrbit;
    engine::Ref<engine::SceneObject> rainPause;
    engine::Ref<engine::MeshRenderer> rainPauseMeshRenderer;
    engine::Ref<RainSplashView> _rainSplashView;

    // Shows or hides the pause camera and its orbit; the sun reflections show either way. On an
    // island the rig moves to the local player's body and the camera back to its rest pose.
    void SetEnabled(bool enable);
    void EnableSplash();
    void DisableSplash();
    void SetSplashView(RainSplashType type);
};
