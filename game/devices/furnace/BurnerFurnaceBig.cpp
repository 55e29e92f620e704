/*
 * Runs one food through one burner: SetCook starts the timer, OnCook counts it down and swaps the
 * raw type for the cooked one, and UpdateView redraws from the model. The model pointer is used
 * unchecked and must not be null.
 */
#include "game/devices/furnace/BurnerFurnaceBig.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "game/items/DatabaseItem.hpp"

namespace Torvane::Building {

void BurnerFurnaceBig::SetCook(ItemType type) {
    const auto turn = static_cast<float>(engine::SharedRandom().Range(0, 360));
    transform().Rotate(engine::Vector3{0.0f, turn, 0.0f}, false);
    model->foodType = type;
    model->timerCook = Database::DatabaseItem::GetTimeCock(type);
    UpdateView();
}

bool BurnerFurnaceBig::OnCook(float deltaTime) {
    // An empty or finished burner stops here, so each food reports being done only once.
    if (model->timerCook <= 0.0f) return false;
    model->timerCook -= deltaTime;
    if (model->timerCook > 0.0f) return false;
    model->timerCook = 0.0f;
    // Views are found by raw type, so this has to come before foodType turns into the cooked type.
    if (FoodWorldView* view = GetView(model->foodType)) view->SetCockedView(true);
    model->foodType = Database::DatabaseItem::GetCockedType(model->foodType);
    return true;
}

void BurnerFurnaceBig::UpdateView() {
    DisableAll();
    if (IsEmpty()) return;
    const bool cooked = HoldsCooked();
    // Cooked food is mapped back to its raw type because the views are keyed by that.
    const ItemType raw = cooked ? Database::DatabaseItem::GetRawFoodType(model->foodType) : model->foodType;
    if (FoodWorldView* view = GetView(raw)) {
        view->SetCockedView(cooked);
        view->SetRandomRotation();
    }
}

void BurnerFurnaceBig::Reset() {
    model->foodType = ItemType::None;
    model->timerCook = 0.0f;
    UpdateView();
}

void BurnerFurnaceBig::DisableAll() {
    for (FoodWorldView& view : views) view.DisableAll();
}

FoodWorldView* BurnerFurnaceBig::GetView(ItemType type) {
    for (FoodWorldView& view : views)
        if (view.itemType == type) return &view;
    return nullptr;
}

}  // namespace Torvane::Building
