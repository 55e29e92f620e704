/*
 * Turns an eaten item into changes of the food, water and health bars. ChangedValueStats looks up
 * the item's fractions, raises the food and water shares for a seated player and passes each bar
 * in turn to Apply, which bounds the value and reports a rise to the HUD, the experience and the
 * toasts.
 */
#include "game/player/food/FoodBalance.hpp"

#include <algorithm>
#include <string>

#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/ui/CharacterStatsUI.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/extensions/z_NumberExtensions.hpp"

namespace {

// One bar's part of a stat change.
struct BarChange {
    // Pointers to members let one Apply serve all three bars: this one picks the statistic, the
    // next the HUD method that animates it.
    float CharacterStats::*value;
    void (CharacterStatsUI::*smooth)(float, float);
    const char* messageKey;
    AddExpType experience;
};

void Apply(const BarChange& bar, float change, CharacterStats& stats, CharacterStatsUI* hud, float duration) {
    float& value = stats.*bar.value;
    const float old = value;
    // A rise is capped at 1 and a fall stops at 0. From 0.9, a change of 0.25 ends at 1.0, not
    // 1.15.
    value = change >= 0.0f ? std::min(old + change, 1.0f) : std::max(old + change, 0.0f);
    // A fall or an already full bar ends here: the value is stored, but there is no animation,
    // experience or toast.
    if (value <= old) return;
    if (hud) (hud->*bar.smooth)(value, duration);
    // Counts the real rise, not the item's nominal value: 0.9 to 1.0 gives 10 points even if the
    // item offers 0.25.
    const int32_t points = z_NumberExtensions::Round((value - old) * 100.0f);
    // The experience goes to the local player, whoever owns the `stats` passed in.
    if (Player* local = Player::Instance(); local && local->Stats)
        local->Stats->AddExp(bar.experience, points);
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage(engine::FormatText(engine::Localization::Current().GetText(bar.messageKey),
                                               std::to_string(points)));
}

}  // namespace

SaturabilityParameters FoodBalance::GetSaturability(Torvane::ItemType item) const {
    // A later entry for the same item is never reached.
    for (const Saturability& entry : foodSaturabilities)
        if (entry.ItemType == item) return entry.parameters;
    return {};
}

void FoodBalance::ChangedValueStats(Torvane::ItemType item, bool isSitting, CharacterStats& stats,
                                    CharacterStatsUI* hud, int smoothDuration) const {
    SaturabilityParameters change = GetSaturability(item);
    if (isSitting) {
        // With the default 0.5, a food change of 0.2 becomes 0.2 * 1.5 = 0.3. Negative changes
        // grow by the same factor, and health is not scaled.
        change.foodChanged *= 1.0f + saturationSittingMultiplayer;
        change.waterChanged *= 1.0f + saturationSittingMultiplayer;
    }
    const auto duration = static_cast<float>(smoothDuration);
    Apply({&CharacterStats::currentFood, &CharacterStatsUI::SetFoodSmooth, "FoodController/Add/Food",
           AddExpType::Restore_Food_1Point},
          change.foodChanged, stats, hud, duration);
    Apply({&CharacterStats::currentWater, &CharacterStatsUI::SetWaterSmooth, "FoodController/Add/Water",
           AddExpType::Restore_Water_1Point},
          change.waterChanged, stats, hud, duration);
    Apply({&CharacterStats::currentHealth, &CharacterStatsUI::SetHealthSmooth, "FoodController/Add/Health",
           AddExpType::Restore_Health_1Point},
          change.healthChanged, stats, hud, duration);
}
