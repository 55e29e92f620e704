#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"

// The part of a course track that shuttles between the track's stop points.
class MovePlatform : public engine::Behaviour {
public:
    enum class MovementType { None = 0, Left = 1, Right = 2 };

    float _speedMovement = 4.0f;  // units per second
    bool canRightMove = true;
    bool canLeftMove = true;
    MovementType _movementType = MovementType::None;

    // A stop point of the side blocks that side and turns the part.
    void OnTriggerLimiter(bool isRight);
    // Both sides blocked: stops; else None and Right go Left, Left goes Right.
    void ChangeDirectionMovement();
    void SetBlockRightSideMovement(bool block) { canRightMove = !block; }
    void SetBlockLeftSideMovement(bool block) { canLeftMove = !block; }

protected:
    // Right moves along the part's own -z, Left along its +z, while that side is free.
    void Update() override;
};

// A trigger zone at one end of a track: it stops moving parts unless it lets them pass.
class PlatformStopTrigger : public engine::Behaviour {
public:
    bool isRightSide = false;
    bool _canMove = false;
    engine::Ref<MovePlatform> _movePlatform;  // the part that last entered or left

    bool IsRightSide() const { return isRightSide; }
    bool IsActive() const { return _canMove; }
    // True lets parts pass; false stops them again and frees and turns the remembered part.
    void SetActive(bool canMove);
    // The remembered part's flag for this side becomes the opposite of `block`.
    void UpdateRestrictionMovement(bool block);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
