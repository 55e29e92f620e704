#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/player/camera/LookSettings.hpp"

// First-person look: turns the yaw transform (the body) and the pitch transform (the view) toward
// targets moved by the look input.
class MouseLook : public LookSettings {
public:
    virtual ~MouseLook() = default;

    float AngleRotateSit = 90.0f;  // how far the seated view may turn from the seat's facing
    engine::Quaternion m_CharacterTargetRot = engine::kIdentityRotation;
    engine::Quaternion m_CameraTargetRot = engine::kIdentityRotation;
    engine::Ref<engine::Transform> rotateY;
    engine::Ref<engine::Transform> rotateX;

    void Init(engine::Transform* yaw, engine::Transform* pitch);
    // The targets become the transforms' current local rotations.
    void SaveLocalRotationValues();

    // Seated: past AngleRotateSit from the seat anchor's facing the yaw target returns a degree a
    // frame; both transforms ease toward their targets.
    virtual void LookRotationSit(const engine::Transform* viewPoint, float lookX, float lookY,
                                 float deltaTime);
    virtual void LookRotation(float lookX, float lookY, float deltaTime);

private:
    // A transform turned by something else since the last look (a spawn, a load, an animation)
    // makes its rotation the new target; so does the first look.
    void AdoptOutsideTurns();
    void RememberApplied();

    bool applied_ = false;
    engine::Quaternion appliedYaw_ = engine::kIdentityRotation;
    engine::Quaternion appliedPitch_ = engine::kIdentityRotation;
};
