#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/items/ItemType.hpp"
#include "game/utils/legacy/WeightedRandomizer.hpp"
#include "game/weapons/BaseWeapon.hpp"

// The held bucket for sea water: shown only during a use, it draws, pours and waters by its
// animations, and a draw may bring up a small fish from its weighted table.
class Bucket final : public Torvane::Weapons::PlayerBaseWeapon {
public:
    // What a drawn bucket may hold; `None` brings up nothing.
    struct BucketFishData {
        Torvane::ItemType fishType = Torvane::ItemType::None;
        engine::Ref<engine::SceneObject> fish;  // the model shown in the bucket, may be absent
        int32_t pValue = 0;                     // weight
    };

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> waterChecker;         // the point the sea-water test aims at
    engine::Ref<engine::Transform> lockActionViewPoint;  // the view turns to it during a sea-water use
    engine::Ref<engine::SceneObject> water;
    std::vector<BucketFishData> BucketFishDatas;

    // Draws from the sea.
    void DrawWater() { Use("Backet_Draw"); }
    // Pours back into the sea, and into water makers and the aquarium.
    void PourWater() { Use("Backet_Pour"); }
    void PourWater_WaterMaker() { Use("Backet_Pour"); }
    // Waters a garden bed or a palm box.
    void PourWater_Watering() { Use("Backet_Pour_Watering"); }
    // The arms' animation shows or hides the water; shown on the local player's own bucket, a fish
    // may come with it.
    void ToggleWater(bool visible);
    void HideAllFishBucket();

private:
    void Use(const char* trigger);
    // The table's index drawn by weight (the randomizer made from the table on the first draw);
    // none for an empty table.
    std::optional<size_t> DrawEntry();
    // The item of the drawn entry goes into the inventory, hotbar excluded, with its toast.
    void GiveFish(Torvane::ItemType fish);

    std::optional<WeightedRandomizer<size_t>> _weightedRandomizer;
};
