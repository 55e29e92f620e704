#pragma once

#include <cstdint>

namespace Torvane::AI {

// The numbers of one kind of land animal: health, speeds, senses and attack timing.
struct AIStats {
    int32_t maxHealth = 35;
    float moveSpeed = 1.0f;  // units per second
    float runSpeed = 2.0f;   // the running sound and dust start at this speed
    float lookRange = 25.0f;
    float lookAngle = 90.0f;  // full opening, degrees
    float hearRange = 6.0f;
    float minChangePosTime = 30.0f;  // bounds of the idle time before wandering, seconds
    float maxChangePosTime = 60.0f;
    float attackSphereCastRadius = 1.0f;
    float attackRange = 1.0f;  // the chase ends and biting starts within it
    float attackRate = 1.0f;   // seconds between bites
    float timePrepareSecondaryAttack = 2.5f;
    float timerCooldownAfterSecondaryAttack = 2.5f;
    float minDistanceSecondaryAttack = 5.5f;  // the band from which a charge may start
    float maxDistanceSecondaryAttack = 6.5f;
    float chaseRange = 15.0f;  // a chased target this far away is given up
    float maxHunger = 100.0f;  // kept with the data, read by nothing
    float speedIncreasedHunger = 0.2f;
};

}  // namespace Torvane::AI
