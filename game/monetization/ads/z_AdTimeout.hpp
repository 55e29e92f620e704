#pragma once

#include "engine/core/App.hpp"

// When a placement may show again, in game seconds since the run started; kept in memory only.
struct z_AdTimeout {
    float willAvailableTime = 0.0f;

    static float Now() { return engine::App::Current().time().time(); }
    // Elapsed once `startTimeout` seconds have passed from now.
    static z_AdTimeout StartingIn(float startTimeout) { return {Now() + startTimeout}; }

    float timeLeft() const { return willAvailableTime - Now(); }
    bool isElapsed() const { return willAvailableTime <= Now(); }
    void Reset(float timeout) { willAvailableTime = Now() + timeout; }
};
