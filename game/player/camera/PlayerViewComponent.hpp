#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/player/camera/CameraViewType.hpp"

namespace engine {
class NetworkView;
}

// On each player object: the owner sees its first-person arms, or its third-person body in the
// third-person and free-look views.
class PlayerViewComponent : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> firstViewContainer;                         // the arms
    engine::Ref<engine::Transform> thirdViewContainer;                           // the body models
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;  // last gathered

    // Arms or body for the view type; only for the owner (or without a network view).
    void ShowView(CameraViewType type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsOwner() const;
    void OnCustomizationLoaded() { ShowView(CameraViewType::FPS); }

    engine::Ref<engine::NetworkView> view_;
};
