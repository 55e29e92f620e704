/*
 * Draws catches for a fish net and shares them with the room. Update gathers time until
 * TryCatchFish draws from the weighted table; a catch then blocks further draws until
 * TakeCatchItem resets the net. State changes do not touch the models by themselves, so UpdateView
 * has to follow them.
 */
#include "game/devices/nets/FishNet.hpp"

#include <utility>

#include "engine/core/App.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/world/WeatherManager.hpp"

using Torvane::ItemType;

void FishNet::Awake() {
    std::vector<std::pair<ItemType, int32_t>> weights;
    for (const ItemTypeGO& entry : fishNetObjects) weights.emplace_back(entry.ItemType, entry.pValue);
    if (!weights.empty()) weightCatch.emplace(weights);
    if (!building) building = GetComponentInParent<Torvane::Building::BasePoolingBuilding>(true);
}

void FishNet::Update() {
    // In a room one peer draws and the others receive the result, since separate random draws
    // would differ.
    if (LobbyController::InRoom() && !LobbyController::IsMasterClient()) return;
    if (!active || !DeviceUse::InPlayingState() || gotchaItem != ItemType::None) return;
    const WeatherManager* weather = WeatherManager::Instance();
    if (!weather) return;
    timerFishing += engine::CurrentTime().deltaTime() * weather->hourInSeconds() / 24.0f;
    // The excess is dropped: at 1.2 the attempt runs and the timer restarts at 0, not at 0.2.
    if (timerFishing > 1.0f) TryCatchFish();
}

void FishNet::TryCatchFish() {
    // With an empty catch table there is no randomizer, and each attempt catches nothing.
    const ItemType draw = weightCatch ? weightCatch->TakeOne() : ItemType::None;
    timerFishing = 0.0f;
    gotchaItem = draw;
    // An empty draw keeps the net trying; a catch makes it inactive until Reset.
    active = draw == ItemType::None;
    if (draw != ItemType::None) {
        UpdateView();
        if (LobbyController::InRoom() && LobbyController::IsMasterClient())
            Send(engine::ObjectArray{engine::NetValue::FromEnum(draw)});
    }
    RefreshRecords();
}

void FishNet::UpdateView() {
    // With no catch, every entry that is not None compares unequal, so all the models are hidden.
    for (const ItemTypeGO& entry : fishNetObjects)
        if (entry.ItemType != ItemType::None) DeviceUse::SetShown(entry.object, entry.ItemType == gotchaItem);
}

void FishNet::TakeCatchItem() {
    Reset();
    UpdateView();
    RefreshRecords();
    // The empty array is the message for a take; RPC_Update answers it with a reset.
    if (LobbyController::InRoom()) Send(engine::ObjectArray{});
}

void FishNet::Reset() {
    timerFishing = 0.0f;
    gotchaItem = ItemType::None;
    active = true;
}

void FishNet::Load(const SBIFishNet& record) {
    gotchaItem = record.catchedItem;
    active = record.active;
    timerFishing = record.timerFishing;
    UpdateView();
}

void FishNet::ShowCatch(ItemType catchItem) {
    // The item alone stops Update from drawing, even while active is still true.
    gotchaItem = catchItem;
    UpdateView();
}

void FishNet::RefreshRecords() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdateFishNets();
}

void FishNet::Send(engine::ObjectArray data) const {
    Player* local = Player::Instance();
    if (building && local && local->AdditionalRPCs)
        local->AdditionalRPCs->UpdateBuilding(*building, std::move(data));
}
