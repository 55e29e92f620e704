/*
 * Shifts the object by a fixed step each frame and flips the direction on a timer.
 */
#include "game/guided/devtools/MoverCube.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"

void MoverCube::Update() {
    if (movementSpeed <= 0.0f) return;
    sinceTurn_ += engine::CurrentTime().deltaTime();
    // Turning comes before the move, so this frame's step already goes the new way.
    if (sinceTurn_ >= movementOffsetStartPos) {
        sinceTurn_ = 0.0f;
        direction_ = -direction_;
    }
    engine::Transform& self = transform();
    self.SetLocalPosition(self.localPosition() + self.right() * (movementSpeed * direction_));
}
