#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

struct z_PlayerTeleportPoint {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{engine::kIdentityRotation};
};

// Remembers camera viewpoints and moves the camera through them: one key adds the current view
// (the oldest goes beyond `maxPointCount`), another travels to the next, both together forget
// them all. In a running game the points live only as long as the component.
class z_BasePlayerTeleporter : public engine::Behaviour {
public:
    struct Data {
        std::vector<z_PlayerTeleportPoint> points;
        z_PlayerTeleportPoint lastPointOnPreviousPlayMode;
        z_PlayerTeleportPoint lastEditorCameraPoint;
    };

    virtual engine::Transform& GetPlayerCameraTransform() = 0;
    virtual void SetPlayerCameraPositionAndRotation(const engine::Vector3& position,
                                                    const engine::Quaternion& rotation) = 0;

    // A fresh record with room for one point more than the limit; a running game has no store
    // to read from.
    void LoadPoints();
    // A running game has no store to write to, so the points stay in `data`.
    void SavePoints() {}
    void TravelToNext();

    Data data;
    int32_t maxPointCount = 9;
    engine::KeyCode addNewPointKeyCode = engine::KeyCode::LeftBracket;
    engine::KeyCode moveToNextPointKeyCode = engine::KeyCode::RightBracket;
    engine::KeyCode movePlayerToSceneCamera = engine::KeyCode::Equals;
    int32_t nextPointIndex = 0;

protected:
    void Awake() override { LoadPoints(); }
    void Update() override;
    void OnDisable() override;

private:
    z_PlayerTeleportPoint CameraPoint();
};
