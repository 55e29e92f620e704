#pragma once

#include "engine/core/Component.hpp"

// Moves back and forth along its right axis: `movementSpeed` a frame, turning every
// `movementOffsetStartPos` seconds.
class MoverCube : public engine::Behaviour {
public:
    float movementSpeed = 0.0f;
    float movementOffsetStartPos = 1.0f;

protected:
    void Update() override;

private:
    float sinceTurn_ = 0.0f;
    float direction_ = 1.0f;
};
