/*
 * Connects a FishNet component to the piece's life cycle, its saved record and its network
 * messages. Fill finds the net among the children, and the other methods do without it if there is
 * none. RPC_Update tells a take from a catch by the length of the array and checks a catch before
 * showing it.
 */
#include "game/devices/nets/FishNetBaseBuilding.hpp"

#include <string>

#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/MessageInfo.hpp"

namespace Torvane::Building {

void FishNetBaseBuilding::Fill() {
    PoolingPiece::Fill();
    fishNet = GetComponentInChildren<FishNet>(true);
}

void FishNetBaseBuilding::OnBuildHammer() {
    // The reset comes before the base call, so a record filled during that call gets an empty,
    // waiting net.
    if (fishNet) fishNet->Reset();
    PoolingPiece::OnBuildHammer();
}

void FishNetBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    if (!fishNet) return;
    fishNet->Reset();
    // Reset changes only the state; without this the model of the last catch would stay visible.
    fishNet->UpdateView();
}

void FishNetBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    const auto* own = dynamic_cast<const SBIFishNet*>(&record);
    if (own && fishNet) fishNet->Load(*own);
}

void FishNetBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIFishNet*>(&record); own && fishNet) {
        own->catchedItem = fishNet->gotchaItem;
        own->active = fishNet->active;
        own->timerFishing = fishNet->timerFishing;
    }
}

void FishNetBaseBuilding::RPC_Update(const engine::ObjectArray& data, const engine::MessageInfo& info) {
    if (!fishNet) return;
    if (data.empty()) {
        fishNet->Reset();
        fishNet->UpdateView();
        return;
    }
    // The value stays null for two or more entries, or for one that is not an int32, and the next
    // check then drops the message.
    const int32_t* value = data.size() == 1 ? data.front().As<int32_t>() : nullptr;
    const std::string from = " from actor " + std::to_string(info.sender.actorNumber) + " for fish net " +
                             std::to_string(id) + "; dropped";
    if (!value || !engine::IsDefined(static_cast<ItemType>(*value))) {
        engine::LogWarning("A fish net state that is not one item type" + from);
        return;
    }
    // Takes have already returned above, so this limits only catches: the draw belongs to the
    // master.
    if (!info.sender.isMasterClient) {
        engine::LogWarning("A fish net catch not sent by the room's master" + from);
        return;
    }
    fishNet->ShowCatch(static_cast<ItemType>(*value));
}

}  // namespace Torvane::Building
