#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"

namespace Torvane::UI {

// Platforms as flags, to be combined.
enum class HidePlatform : int32_t {
    None = 0,
    PC = 1,
    Android = 2,
    Ios = 4,
    Switch = 8,
    EngineGameCore = 16,
    MicrosoftGameCore = 32,
};
constexpr HidePlatform operator|(HidePlatform a, HidePlatform b) {
    return static_cast<HidePlatform>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(HidePlatform flags, HidePlatform flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
}

// The flag of the platform the program runs on: Android, iPhone as Ios, any other PC.
HidePlatform RunningPlatform();

// Deactivates its object when created on one of the flagged platforms.
class HideByPlatform : public engine::Behaviour {
public:
    HidePlatform _hideFlags = HidePlatform::None;

    void UpdateVisible();
    bool IsHiding() const { return HasFlag(_hideFlags, RunningPlatform()); }
    void SetSwitchPlatform() { _hideFlags = HidePlatform::Switch; }

protected:
    void Awake() override { UpdateVisible(); }
};

}  // namespace Torvane::UI
