#include "game/network/PlayerDataView.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace {

constexpr uint8_t kAllStats = 255;

// Reads the next value of a report as T; false when it is missing or of another type.
template <class T>
bool Take(const engine::ObjectArray& data, size_t& next, T& into) {
    if (next >= data.size()) return false;
    const T* value = data[next++].As<T>();
    if (!value) return false;
    into = *value;
    return true;
}

}  // namespace

const engine::RpcTableBase& PlayerDataView::rpcTable() const {
    static const auto table =
        engine::RpcTable<PlayerDataView>()
            .Add("RPC_UpdatePlayerStats", engine::RpcSender::Owner, &PlayerDataView::RPC_UpdatePlayerStats)
            .Add("RPC_UpdatePlayerSlots", engine::RpcSender::Owner, &PlayerDataView::RPC_UpdatePlayerSlots);
    return table;
}

Player* PlayerDataView::PlayerOwner() {
    if (!playerOwner_) playerOwner_ = GetComponentInParent<Player>(true);
    return playerOwner_.get();
}

void PlayerDataView::FillLastData() {
    if (lastData) return;
    Player* player = PlayerOwner();
    lastData = player ? BSIPlayerData(*player) : BSIPlayerData();
    if (lastData->playerStats.learnedDrafts)
        lastData->playerStats.learnedDrafts =
            std::make_shared<std::vector<Torvane::ItemType>>(*lastData->playerStats.learnedDrafts);
}

void PlayerDataView::SendData() {
    auto* view = GetComponent<engine::NetworkView>();
    Player* player = PlayerOwner();
    if (!view || !player) return;
    const BSIPlayerData now(*player);
    const BSIPlayerStats& stats = now.playerStats;
    view->RPC(
        "RPC_UpdatePlayerStats", engine::RpcTarget::MasterClient, kAllStats,
        engine::ObjectArray{stats.currentHealth, stats.currentFood, stats.currentWater, stats.currentExp,
                            stats.currentStamina, stats.lvl, stats.completeTutorialSailman});
    SendSlots(true, now.savingPlayerSlots);
    SendSlots(false, now.additionPlayerSlots);
    lastData = now;
}

void PlayerDataView::SendSlots(bool isMainSlots, const std::vector<BSIPlayerSlots>& slots) {
    engine::Bytes indexes;
    std::vector<int16_t> ids;
    std::vector<int16_t> quantities;
    engine::Bytes conditions;
    std::vector<std::string> data;
    for (size_t i = 0; i < slots.size(); ++i) {
        indexes.push_back(static_cast<uint8_t>(i));
        ids.push_back(static_cast<int16_t>(slots[i].propId));
        quantities.push_back(static_cast<int16_t>(slots[i].propQuant));
        conditions.push_back(static_cast<uint8_t>(slots[i].propCond));
        data.push_back(slots[i].data);
    }
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_UpdatePlayerSlots", engine::RpcTarget::MasterClient, isMainSlots, indexes, ids,
                  quantities, conditions, data);
}

void PlayerDataView::RPC_UpdatePlayerStats(uint8_t byteFlags, engine::ObjectArray data,
                                           const engine::MessageInfo& info) {
    if (!AdditionalRPCs::IsRoomMaster()) return;
    FillLastData();
    BSIPlayerStats stats = lastData->playerStats;
    size_t next = 0;
    const auto bit = [byteFlags](int index) { return (byteFlags >> index) & 1; };
    const bool read = (!bit(0) || Take(data, next, stats.currentHealth)) &&
                      (!bit(1) || Take(data, next, stats.currentFood)) &&
                      (!bit(2) || Take(data, next, stats.currentWater)) &&
                      (!bit(3) || Take(data, next, stats.currentExp)) &&
                      (!bit(4) || Take(data, next, stats.currentStamina)) &&
                      (!bit(5) || Take(data, next, stats.lvl)) &&
                      (!bit(6) || Take(data, next, stats.completeTutorialSailman));
    if (!read) {
        engine::LogWarning("RPC_UpdatePlayerStats with missing or wrong-typed values; dropped");
        return;
    }
    lastData->playerStats = stats;
    if (Player* player = PlayerOwner(); player && player->fpsController) {
        lastData->WritePlayerPos(player->fpsController->transform().position());
        lastData->WritePlayerRotation(player->fpsController->GetPlayerRotation());
    }
    Store(info);
}

void PlayerDataView::RPC_UpdatePlayerSlots(bool isMainSlots, engine::Bytes indexes,
                                           std::vector<int16_t> propId, std::vector<int16_t> propQuant,
                                           engine::Bytes propCond, std::vector<std::string> data,
                                           const engine::MessageInfo& info) {
    if (!AdditionalRPCs::IsRoomMaster()) return;
    const size_t count = indexes.size();
    if (propId.size() != count || propQuant.size() != count || propCond.size() != count ||
        data.size() != count) {
        engine::LogWarning("RPC_UpdatePlayerSlots with lists of different lengths; dropped");
        return;
    }
    FillLastData();
    std::vector<BSIPlayerSlots>& slots =
        isMainSlots ? lastData->savingPlayerSlots : lastData->additionPlayerSlots;
    if (count > 0) {
        const size_t largest = *std::max_element(indexes.begin(), indexes.end());
        if (largest >= slots.size()) slots.resize(largest + 1);
    }
    const Torvane::Database::DatabaseItem* database = Torvane::Database::DatabaseItem::Instance();
    for (size_t i = 0; i < count; ++i) {
        BSIPlayerSlots& slot = slots[indexes[i]];
        slot.propId = propId[i];
        slot.propQuant = propQuant[i];
        slot.propCond = propCond[i];
        slot.data = data[i];
        slot.propStack = database ? database->GetMaxStack(propId[i]) : slot.propStack;
    }
    Store(info);
    Player* player = PlayerOwner();
    if (!player || !player->Inventory) return;
    if (isMainSlots)
        player->Inventory->LoadMainInventory(slots);
    else
        player->Inventory->LoadAdditionalInventory(slots);
}

void PlayerDataView::Store(const engine::MessageInfo& info) {
    const std::string& userId = info.sender.userId;
    if (userId.empty() || userId == SaveLoadManager::HOST_PLAYER_SAVE_NAME) {
        engine::LogWarning("A report from a guest without a user id of its own is dropped");
        return;
    }
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->WritePlayerSaveData(*lastData, userId);
}
