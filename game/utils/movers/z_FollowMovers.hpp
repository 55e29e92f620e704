#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsTypes.hpp"

// Moves a character controller by a constant speed.
class z_CharacterControllerMover : public engine::Behaviour {
public:
    engine::Ref<engine::CharacterController> characterController;
    engine::Vector3 speed{0.0f, 0.0f, 0.0f};

protected:
    void Update() override;
};

// Copies a source's world position and angles, axis by axis, with offsets, or trails it by whole
// tiles; a missing source is looked up by tag.
class z_CopyPositionAndRotation : public engine::Behaviour {
public:
    void Copy();
    // Takes each offset whose "on start" flag is clear from the current poses.
    void CalculateOffset();

    engine::Ref<engine::Transform> source;
    std::string findByTag;
    bool posX = true;
    bool posY = true;
    bool posZ = true;
    bool setMoveOffsetOnStart = true;
    bool moveOffsetLocal = false;
    engine::Vector3 moveOffset{0.0f};
    bool tileMovement = false;
    engine::Vector3 tileSize{0.0f};
    bool rotX = true;
    bool rotY = true;
    bool rotZ = true;
    bool setRotationOffsetOnStart = true;
    engine::Vector3 rotationOffset{0.0f};

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void TakeOffsets(bool move, bool rotation);
    engine::Vector3 TiledPosition(const engine::Vector3& s, engine::Vector3 p);
    bool warnedZeroTile_ = false;
};

// Moves straight towards a target at a limited speed (per smoothed frame time).
class z_FollowPosition : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float speed = 1.0f;

protected:
    void Update() override;
};

// Puts its object a set height above the ground below it.
class z_Grounder : public engine::Behaviour {
public:
    // Distance down to the first hit within 999 units; -1 when nothing is hit.
    float GetDistance() const;
    void Ground();

    float distanceToGround() const { return distanceToGround_; }
    float setDistanceToGround = 1.5f;
    float groundY = 0.0f;
    engine::LayerMask layerMask = engine::kAllLayers;
    engine::QueryTriggerInteraction queryTriggerInteraction = engine::QueryTriggerInteraction::Ignore;

private:
    float distanceToGround_ = 0.0f;
};
