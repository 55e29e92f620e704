#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"

// Plays a phantom's animations by itself: swimming below a height, walking at its speed and, now
// and then, eating.
class z_NetworkPlayerPhantomAnimator : public engine::Behaviour {
public:
    engine::Vector2 eatingAnimationTimeout{5.0f, 50.0f};  // seconds between two eating animations
    std::vector<std::string> eatingAnimation{"Eat_Bread",  "Eat_Shark",       "Eat_CupFull",
                                             "Eat_Carrot", "Eat_WaterBottle", "Eat_Potato",
                                             "Eat_Fish",   "Eat_CannedFood"};
    float swimmingMinY = 1.25f;
    float maxVelocity = 3.0f;
    float velocityToAnimatorRatio = 1.0f;

    float currentVelocity() const { return currentVelocity_; }
    float nextEatingTime() const { return nextEatingTime_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Animator* FoundAnimator();
    void ScheduleEating();

    engine::Ref<engine::Animator> animator_;
    float nextEatingTime_ = 0.0f;
    float currentVelocity_ = 0.0f;
    engine::Vector3 lastPosition_{0.0f};
};
