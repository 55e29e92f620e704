#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/items/ItemType.hpp"

class CharacterStats;
class CharacterStatsUI;

// What one item changes, as fractions of a full bar; negative values lower the bar.
struct SaturabilityParameters {
    float waterChanged = 0.0f;
    float foodChanged = 0.0f;
    float healthChanged = 0.0f;
};

struct Saturability {
    std::string name;  // a label for the editor
    Torvane::ItemType ItemType = Torvane::ItemType::None;
    SaturabilityParameters parameters;
};

// What each food, drink and healing item restores.
class FoodBalance : public engine::Object {
public:
    FoodBalance() : engine::Object("FoodBalance") {}

    float saturationSittingMultiplayer = 0.5f;  // extra share of food and water while seated
    std::vector<Saturability> foodSaturabilities;

    // The first entry's parameters for the item; all 0 without one.
    SaturabilityParameters GetSaturability(Torvane::ItemType item) const;
    // Applies the item's changes to the statistics, bounded to 0..1. Each rise moves its bar over
    // `smoothDuration` seconds, gives the local player its points as experience and shows a toast.
    void ChangedValueStats(Torvane::ItemType item, bool isSitting, CharacterStats& stats,
                           CharacterStatsUI* hud, int smoothDuration) const;
};
