#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace Torvane::UI {

// The level bar: the experience of the current level, the level title, the maximum-level mark and
// the experience booster's multiplier with its time left, refreshed five times a second.
class LevelProgressBar : public engine::Behaviour {
public:
    static constexpr int32_t kMaxLevel = 25;
    static constexpr float kRefreshSeconds = 0.2f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ui::Slider> levelSlider;
    engine::Ref<engine::ui::Text> levelText;
    int32_t expMultiplayer = 1;
    std::chrono::system_clock::time_point expExpiredDate{};
    float delay = 0.0f;

    // The shop's current multiplier and the booster's end.
    void UpdateExpMultiplayerData();
    // The title with the local player's level, the maximum mark and the booster; none without a
    // local player. A booster under a second is ended at the shop.
    std::optional<std::string> GetNewText();
    // The multiplier and the time left in its largest whole unit: days, hours, minutes or seconds.
    std::string ConvertTimeToStr(int32_t secondsLeft) const {
        return LeftBonusText(expMultiplayer, secondsLeft);
    }
    // The same for any multiplier.
    static std::string LeftBonusText(int32_t multiplier, int32_t secondsLeft);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::string stringBuilder;
};

}  // namespace Torvane::UI
