#pragma once

namespace engine {

// Tunables of the contact solver, per world. A value outside its range counts as the nearest
// end of it, and not-a-number as 0.
struct SolverSettings {
    // Passes of sequential impulses over every contact and joint per step (0 or more).
    int velocityIterations = 12;
    // Coulomb friction coefficient of every contact (no unit, 0 or more): tangent impulse ≤
    // friction × normal impulse.
    float friction = 0.6f;
    // Penetration left alone by position correction, in metres (0 or more).
    float allowedPenetration = 0.005f;
    // Share of the remaining penetration removed per step by position correction (0 to 1).
    float correctionFraction = 0.8f;
    // Angular speeds are clamped to this, in radians per second (0 or more).
    float maxAngularSpeed = 50.0f;
    // Share of last step's impulse a contact starts from when the same features touch again
    // (0 to 1; 0 starts every step cold).
    float warmStartFraction = 1.0f;
};

}  // namespace engine
