#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/world/rewards/Rewards.hpp"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The reward shown once everything on the island is collected: pearls, doubled once by an ad.
class IslandResourceCompleteWindow : public WindowPopup {
public:
    static constexpr const char* kDescriptionKey = "IslandResourceCompleteWindow/Description";
    static constexpr const char* kCurrencyGlyph = "<sprite=0>";

    engine::Ref<engine::SceneObject> _x2Button;
    z_AdPlacementRef _adPlacement;
    engine::Ref<engine::ui::Button> _rewardDayButton;
    int32_t _currencyCount = 0;
    engine::Ref<engine::ui::Text> _descriptionText;

    int32_t addedCount() const { return _addedCount; }
    bool isDoubled() const { return _isDoubled; }

    void Button_TakeBonus();
    void Button_X2Bonus();
    // Grants the amount in pearls or shell pearls.
    void Reward(Torvane::Island::CurrencyType currency);

protected:
    void OnOpen() override;

private:
    void DrawDescription();

    int32_t _addedCount = 0;
    bool _isDoubled = false;
};
