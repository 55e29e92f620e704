#pragma once

namespace engine {

// Tunables of the contact solver, per world.
struct SolverSettings {
    // Passes of sequential impulses over every contact and joint per step.
    int velocityIterations = 12;
    // Coulomb friction coefficient of every contact (no unit): tangent impulse ≤ friction × normal.
    float friction = 0.6f;
    // Penetration left alone by position correction, in metres.
    float allowedPenetration = 0.005f;
    // Share of the remaining penetration removed per step by position correction (0 to 1).
    float correctionFraction = 0.8f;
    // Angular speeds are clamped to this, in radians per second.
    float maxAngularSpeed = 50.0f;
    // Share of last step's impulse a contact starts from when the same features touch again
    // (0 to 1; 0 starts every step cold).
    float warmStartFraction = 1.0f;
};

}  // namespace engine
