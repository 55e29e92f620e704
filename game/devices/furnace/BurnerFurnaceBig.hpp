#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/devices/BurnerFurnaceBigModel.hpp"
#include "game/devices/fireplace/FireplaceFood.hpp"
#include "game/devices/fireplace/FoodWorldView.hpp"

namespace Torvane::Building {

// One burner of a multi-food fire: the food it holds, the time it still cooks and the food model
// it shows. Its model is the record's own object once a record refreshes.
class BurnerFurnaceBig : public engine::Behaviour {
public:
    std::vector<FoodWorldView> views;
    std::shared_ptr<BurnerFurnaceBigModel> model = std::make_shared<BurnerFurnaceBigModel>();
    std::shared_ptr<const FireplaceFood> _fireplaceFood;

    // The food goes on at a random turn, with its cooking time from the item database.
    void SetCook(ItemType type);
    // Cooks by `deltaTime`; whether the food became done in this step.
    bool OnCook(float deltaTime);
    void UpdateView();
    void Reset();
    void DisableAll();
    FoodWorldView* GetView(ItemType type);
    bool IsEmpty() const { return model->foodType == ItemType::None; }
    ItemType GetFoodType() const { return model->foodType; }
    float GetRemainingTime() const { return model->timerCook; }
    bool HoldsCooked() const { return _fireplaceFood && _fireplaceFood->IsCookedFood(model->foodType); }
};

}  // namespace Torvane::Building
