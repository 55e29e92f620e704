/*
 * Moves a track's part along its own z axis and turns it where a stop point blocks the way. The
 * triggers write the part's two side flags, and the part reads them each frame together with its
 * current direction. A part whose direction is None, or whose side is blocked, stands still.
 */
#include "game/building/course/MovePlatform.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"

void MovePlatform::OnTriggerLimiter(bool isRight) {
    if (isRight)
        SetBlockRightSideMovement(true);
    else
        SetBlockLeftSideMovement(true);
    ChangeDirectionMovement();
}

void MovePlatform::ChangeDirectionMovement() {
    if (!canLeftMove && !canRightMove) {
        _movementType = MovementType::None;
        return;
    }
    _movementType = _movementType == MovementType::Left ? MovementType::Right : MovementType::Left;
}

void MovePlatform::Update() {
    float direction = 0.0f;
    if (_movementType == MovementType::Right && canRightMove) direction = -1.0f;
    if (_movementType == MovementType::Left && canLeftMove) direction = 1.0f;
    if (direction == 0.0f) return;
    const float step = direction * _speedMovement * engine::App::Current().time().deltaTime();
    engine::Transform& own = transform();
    own.SetPosition(own.position() + own.rotation() * engine::Vector3{0.0f, 0.0f, step});
}

void PlatformStopTrigger::SetActive(bool canMove) {
    _canMove = canMove;
    if (canMove) return;
    // Freeing the side comes before turning: with both sides still blocked,
    // ChangeDirectionMovement would set None and the part would stay put.
    UpdateRestrictionMovement(false);
    if (_movePlatform) _movePlatform->ChangeDirectionMovement();
}

void PlatformStopTrigger::UpdateRestrictionMovement(bool block) {
    if (!_movePlatform) return;
    if (isRightSide)
        _movePlatform->SetBlockRightSideMovement(block);
    else
        _movePlatform->SetBlockLeftSideMovement(block);
}

void PlatformStopTrigger::OnTriggerEnter(engine::Collider& other) {
    if (_canMove) return;
    auto* part = other.GetComponentInParent<MovePlatform>();
    if (!part) return;
    _movePlatform = part;
    part->OnTriggerLimiter(isRightSide);
}

void PlatformStopTrigger::OnTriggerExit(engine::Collider& other) {
    // _canMove is not checked here, so a part stopped before the trigger was opened still gets its
    // side back when it leaves.
    auto* part = other.GetComponentInParent<MovePlatform>();
    if (!part) return;
    _movePlatform = part;
    UpdateRestrictionMovement(false);
}
