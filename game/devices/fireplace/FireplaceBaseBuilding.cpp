/*
 * Ties the fire place model to the life of its building piece. The model is found in Fill, and the
 * other methods do their model work only when it is present. Its state is copied out when a record
 * is filled or written and copied back on load. Returning to the pool resets the model, so a
 * reused piece does not show old food or fire.
 */
#include "game/devices/fireplace/FireplaceBaseBuilding.hpp"

#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/SlotModel_t.hpp"

namespace Torvane::Building {

void FireplaceBaseBuilding::Fill() {
    PoolingPiece::Fill();
    model = GetComponentInChildren<FirePlace>(true);
}

void FireplaceBaseBuilding::OnEnable() {
    PoolingPiece::OnEnable();
    GameManager::StartedNewGame().Subscribe(this, &FireplaceBaseBuilding::StopSounds);
}

void FireplaceBaseBuilding::OnDisable() {
    // Pairs with the subscription in OnEnable, so a disabled piece is no longer called on a new
    // game.
    GameManager::StartedNewGame().UnsubscribeOwner(this);
    PoolingPiece::OnDisable();
}

void FireplaceBaseBuilding::StopSounds() {
    AudioManager* audio = AudioManager::Instance();
    if (audio && model) audio->StopAll(model->gameObject(), engine::StopMode::Immediate);
}

void FireplaceBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    if (model) model->Reset();
    StopSounds();
}

void FireplaceBaseBuilding::OnTravelIsland() {
    PoolingPiece::OnTravelIsland();
    StopSounds();
}

void FireplaceBaseBuilding::OnBuildHammer() {
    PoolingPiece::OnBuildHammer();
    if (model) DeviceUse::TurnBlockerToYaw(model->buildBlockerTrigger, transform());
    TutorialManager::StepDone(&TutorialManager::waitFirePlaceBuild);
}

void FireplaceBaseBuilding::PlaceFromRecord(const SavingBuildableItem& record) {
    PoolingPiece::PlaceFromRecord(record);
    // The blocker is turned here too, since placing from a record does not pass through
    // OnBuildHammer.
    if (model) DeviceUse::TurnBlockerToYaw(model->buildBlockerTrigger, transform());
}

void FireplaceBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    const auto* own = dynamic_cast<const SBIFurnace*>(&record);
    // A record of another type leaves the model as it was.
    if (own && model) model->Load(*own);
}

void FireplaceBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIFurnace*>(&record); own && model) model->WriteTo(*own);
}

void FireplaceBaseBuilding::FillOwnFields(SBIFurnace& record) {
    if (model) model->WriteTo(record);
}

void FireplaceBaseBuilding::DropResources() {
    if (!model) return;
    if (model->foodType != ItemType::None)
        DropResourceIfCan(UI::Slots::SlotModel_t::Create(model->foodType, 1));
    // A plank is given back only while no fire is shown; a burning one counts as spent.
    if (model->gotWood && !model->HasFire())
        DropResourceIfCan(UI::Slots::SlotModel_t::Create(ItemType::Planks, 1));
}

}  // namespace Torvane::Building
