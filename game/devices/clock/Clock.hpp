#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

// The wall clock's hands follow the world clock while the weather runs.
class Clock : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> hoursArrow;
    engine::Ref<engine::Transform> minutesArrow;

    // The turn about the local z axis, in degrees: the hours hand jumps once an hour.
    static float HoursAngle(float hourOfDay);
    static float MinutesAngle(float hourOfDay);

    void UpdateClocks();

protected:
    void Update() override;
};
