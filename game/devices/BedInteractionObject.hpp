#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/player/ArmsAnimator.hpp"

// A sleeping place: the player lies down, and once every player of the room lies in a bed the
// clock skips to the next morning, or by day to the evening.
class BedInteractionObject : public InteractionObject {
public:
    static constexpr const char* LieOnBed = "LieOnBed";
    static constexpr const char* SleepBed = "SleepBed";
    static constexpr const char* WakeUpBed = "WakeUpBed";
    static constexpr float kMorningHour = 7.0f;
    static constexpr float kEveningHour = 18.0f;
    static constexpr float kNightUntil = 23.99f;  // the night window's upper bound

    engine::Ref<engine::Transform> targetCamPos;
    engine::Ref<engine::Transform> ThirdPersonAnimatorPosition;
    engine::Vector3 localPosition;  // the camera pivot's local pose before lying down
    engine::Quaternion localRotation;
    engine::Ref<Player> currentInstigator;  // whose body is held on this bed
    ArmsAnimator::SleepItemInteract _sleepItemInteract = ArmsAnimator::SleepItemInteract::Bed;

    void Interact(Player& instigator, bool forceAction) override;
    // Offline, or every player of the room lies in a bed.
    static bool AreAllPlayersReady();
    // The clock after a sleep begun at the hour: 7:00 of the next day from the evening or the
    // small hours, else 18:00 of the same day; the day change runs when a day begins.
    static void MoveClock();
    void OnWakeUpComplete(Player& sleeper);

protected:
    void Update() override;

private:
    engine::Routine SleepSequence(engine::Ref<Player> sleeper);
    void WakingStep(engine::Ref<Player> sleeper);
};
