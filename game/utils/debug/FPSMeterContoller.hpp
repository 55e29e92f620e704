#pragma once

#include "game/utils/singletons/Singleton.hpp"

// The frame-rate meter; for now it only keeps whether the game manager has switched it on.
class FPSMeterContoller : public Torvane::Utils::Singleton<FPSMeterContoller> {
public:
    bool isActive = false;

    // Switches the meter on for good.
    void OnGameManagerAwake() { isActive = true; }
};
