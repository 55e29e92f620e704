#pragma once

// A deadline on the engine's scaled clock.
class z_Timeout {
public:
    virtual ~z_Timeout() = default;

    static float now();
    // Strictly after the deadline.
    virtual bool IsElapsed() const { return nextTime < now(); }
    virtual void Restart() { nextTime = now() + delay; }
    void Restart(float newDelay) {
        delay = newDelay;
        Restart();
    }
    // Time since the deadline; negative before it.
    float elapsed() const { return now() - nextTime; }
    // -1 right after a restart, 0 at the deadline.
    float elapsedNormalized() const { return (now() - nextTime) / delay; }

    float nextTime = 0.0f;
    float delay = -1.0f;
};
