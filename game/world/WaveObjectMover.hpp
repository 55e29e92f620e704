#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

// Rocks a raft piece, the kayak, the pier or an anchor on the waves around its rest pose, in step
// with the weather's wave time and height, while the player's raft-sway setting allows it.
class WaveObjectMover : public engine::Behaviour {
public:
    static constexpr float kWaveAmplitude = 0.2f;
    static constexpr float kRestHeightWhenStill = 1.0f;

    float multiplier = 1.0f;  // scales height and roll
    bool randomizeRotation = false;
    bool randomizeHeight = false;
    float rnd = -0.025f;  // the object's own height offset
    engine::Vector3 startPosition{0.0f};
    engine::Quaternion startRotation = engine::kIdentityRotation;
    engine::Vector3 currentPosition{0.0f};
    bool isActive = false;

    // Records the rest pose where the object stands now, with its own height offset.
    void InitWave();
    // Sway on or off; never in a PvP room, and the component goes off in the online hub. When the
    // sway ends up off the object rests where it is at height 1.
    void SetSwayStatus(bool on);
    // Back to the player's raft-sway setting.
    void RestoreSwayStatus();
    void DisableSway() { SetSwayStatus(false); }
    void ResetTransform();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
};
