#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

class Player;

// The camera of the death screen: it backs away from the dead player's spot, on the side away
// from his killer, looking at the killer; with no killer it backs away along its own forward axis.
class PvPCameraKillerDemonstration : public engine::Behaviour {
public:
    static constexpr float kBackAwaySpeed = 2.0f;

    float Distance = 3.0f;
    engine::Ref<engine::Transform> CameraContainer;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<Player> killer;
    float currentDistance = 0.0f;

    void Init(Player* killerPlayer);

protected:
    void Update() override;
};
