/*
 * Carries a guest's statistics and inventory cells to the room master as changes against the last
 * report. On the sending side a routine runs SendData about once a second; it compares a new
 * snapshot of the player with lastData and brings lastData up to date as it sends. On the
 * receiving side the two RPC handlers merge each report into that peer's own lastData, then hand
 * the whole record to the save manager. Both sides must walk the statistics in the same bit order,
 * because the values travel without names.
 */
#include "game/network/PlayerDataView.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace {

// Bits 0 to 6 stand for the seven statistics; the reader tests no higher bit, so the eighth one
// set here has no effect.
constexpr uint8_t kAllStats = 255;
// The least change of a float statistic that is reported.
constexpr float kStatStep = 0.01f;

// Reads the next value of a report as T; false when it is missing or of another type.
template <class T>
bool Take(const engine::ObjectArray& data, size_t& next, T& into) {
    if (next >= data.size()) return false;
    // The index moves past a value of the wrong type too; the caller then drops the whole report,
    // so nothing is read from a shifted place.
    const T* value = data[next++].As<T>();
    if (!value) return false;
    into = *value;
    return true;
}

}  // namespace

const engine::RpcTableBase& PlayerDataView::rpcTable() const {
    // Built on the first call and shared by all views of this type. The names must stay equal to
    // the strings passed to view->RPC in SendData and SendSlots.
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
    // The record gets a list of its own, so a change made through another holder of the old
    // pointer cannot alter it.
    if (lastData->playerStats.learnedDrafts)
        lastData->playerStats.learnedDrafts =
            std::make_shared<std::vector<Torvane::ItemType>>(*lastData->playerStats.learnedDrafts);
}

void PlayerDataView::Start() {
    auto* view = GetComponent<engine::NetworkView>();
    // The master starts no routine, as reports are addressed to the master itself.
    if (view && view->IsMine() && !AdditionalRPCs::IsRoomMaster() && view->owner())
        StartRoutine(SendEverySecond());
}

engine::Routine PlayerDataView::SendEverySecond() {
    if (auto* channel = GetComponent<AdditionalRPCs>()) {
        // Sending earlier would report the player as it stands before its data are in. Without an
        // AdditionalRPCs component this wait is skipped.
        co_await engine::WaitUntil([channel] {
            const SaveLoadManager* save = SaveLoadManager::Instance();
            return save && save->initialized && channel->AllDataHaveBeenReceived();
        });
    }
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        SendData();
    }
}

void PlayerDataView::SendData() {
    auto* view = GetComponent<engine::NetworkView>();
    Player* player = PlayerOwner();
    if (!view || !player) return;
    if (!lastData) {
        FillLastData();
        const BSIPlayerStats& stats = lastData->playerStats;
        view->RPC(
            "RPC_UpdatePlayerStats", engine::RpcTarget::MasterClient, kAllStats,
            engine::ObjectArray{stats.currentHealth, stats.currentFood, stats.currentWater, stats.currentExp,
                                stats.currentStamina, stats.lvl, stats.completeTutorialSailman});
        std::vector<BSIPlayerSlots> empty;
        SendSlots(true, empty, lastData->savingPlayerSlots);
        // The call above filled the list with the main cells; left in place, an extra cell equal
        // to the main cell at the same position would not be sent.
        empty.clear();
        SendSlots(false, empty, lastData->additionPlayerSlots);
        return;
    }
    const BSIPlayerData now(*player);
    BSIPlayerStats& last = lastData->playerStats;
    const BSIPlayerStats& fresh = now.playerStats;
    uint8_t flags = 0;
    engine::ObjectArray values;
    // The record takes a value only when that value is sent, so slow drift adds up: health going
    // from 50.000 to 50.004, 50.008 and 50.012 is compared with 50.000 each time and goes out at
    // the third step.
    const auto changed = [&](int bit, auto& into, auto value, bool differs) {
        if (!differs) return;
        into = value;
        values.emplace_back(value);
        flags = static_cast<uint8_t>(flags | (1u << bit));
    };
    // Comparisons with NaN are false, so a float that turns into NaN is not reported.
    const auto floatChanged = [](float from, float to) { return std::fabs(to - from) >= kStatStep; };
    // These calls must stay in bit order: values are appended as the calls run, and the reader
    // takes them from bit 0 upwards.
    changed(0, last.currentHealth, fresh.currentHealth,
            floatChanged(last.currentHealth, fresh.currentHealth));
    changed(1, last.currentFood, fresh.currentFood, floatChanged(last.currentFood, fresh.currentFood));
    changed(2, last.currentWater, fresh.currentWater, floatChanged(last.currentWater, fresh.currentWater));
    changed(3, last.currentExp, fresh.currentExp, floatChanged(last.currentExp, fresh.currentExp));
    changed(4, last.currentStamina, fresh.currentStamina,
            floatChanged(last.currentStamina, fresh.currentStamina));
    changed(5, last.lvl, fresh.lvl, last.lvl != fresh.lvl);
    changed(6, last.completeTutorialSailman, fresh.completeTutorialSailman,
            last.completeTutorialSailman != fresh.completeTutorialSailman);
    if (flags != 0)
        view->RPC("RPC_UpdatePlayerStats", engine::RpcTarget::MasterClient, flags, std::move(values));
    SendSlots(true, lastData->savingPlayerSlots, now.savingPlayerSlots);
    SendSlots(false, lastData->additionPlayerSlots, now.additionPlayerSlots);
}

void PlayerDataView::SendSlots(bool isMainSlots, std::vector<BSIPlayerSlots>& source,
                               const std::vector<BSIPlayerSlots>& target) {
    // Cells added here start as defaults, so a new cell that still equals a default one is not
    // sent.
    source.resize(target.size());
    engine::Bytes indexes;
    std::vector<int16_t> ids;
    std::vector<int16_t> quantities;
    engine::Bytes conditions;
    std::vector<std::string> data;
    for (size_t i = 0; i < target.size(); ++i) {
        const BSIPlayerSlots& want = target[i];
        BSIPlayerSlots& had = source[i];
        // A change of propStack alone also sends the cell, although the message has no field for
        // it; the receiver looks the stack up by id.
        if (had.propId == want.propId && had.propQuant == want.propQuant && had.propCond == want.propCond &&
            had.propStack == want.propStack && had.data == want.data)
            continue;
        had = want;
        indexes.push_back(static_cast<uint8_t>(i));
        ids.push_back(static_cast<int16_t>(want.propId));
        quantities.push_back(static_cast<int16_t>(want.propQuant));
        conditions.push_back(static_cast<uint8_t>(want.propCond));
        data.push_back(want.data);
    }
    if (indexes.empty()) return;
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_UpdatePlayerSlots", engine::RpcTarget::MasterClient, isMainSlots, std::move(indexes),
                  std::move(ids), std::move(quantities), std::move(conditions), std::move(data));
}

std::optional<size_t> PlayerDataView::CellCount(bool isMainSlots) {
    Player* player = PlayerOwner();
    if (!player || !player->Inventory) return std::nullopt;
    return isMainSlots ? player->Inventory->inventoryCells.size()
                       : player->Inventory->additionalInventory.size();
}

void PlayerDataView::RPC_UpdatePlayerStats(uint8_t byteFlags, engine::ObjectArray data,
                                           const engine::MessageInfo& info) {
    if (!AdditionalRPCs::IsRoomMaster()) return;
    // On the first report the record starts from this peer's copy of the player, which supplies
    // the statistics whose bits are not set.
    FillLastData();
    // Values are read into a copy, so a report that breaks off halfway leaves the record as it
    // was.
    BSIPlayerStats stats = lastData->playerStats;
    size_t next = 0;
    const auto bit = [byteFlags](int index) { return (byteFlags >> index) & 1; };
    // A bit that is not set takes nothing from the list. With flags 33, bits 0 and 5 are set, so
    // data[0] is read as currentHealth and data[1] as lvl.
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
    if (!std::isfinite(stats.currentHealth) || !std::isfinite(stats.currentFood) ||
        !std::isfinite(stats.currentWater) || !std::isfinite(stats.currentExp) ||
        !std::isfinite(stats.currentStamina)) {
        engine::LogWarning("RPC_UpdatePlayerStats with a value that is not finite; dropped");
        return;
    }
    lastData->playerStats = stats;
    // Position and rotation are not part of the report; they come from this peer's own copy of the
    // player, if it has a controller.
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
    // One index walks all five lists below, so a shorter list would be read past its end.
    if (propId.size() != count || propQuant.size() != count || propCond.size() != count ||
        data.size() != count) {
        engine::LogWarning("RPC_UpdatePlayerSlots with lists of different lengths; dropped");
        return;
    }
    const std::optional<size_t> cells = CellCount(isMainSlots);
    if (cells &&
        std::any_of(indexes.begin(), indexes.end(), [&](uint8_t index) { return index >= *cells; })) {
        engine::LogWarning("RPC_UpdatePlayerSlots for a cell the player does not have; dropped");
        return;
    }
    FillLastData();
    std::vector<BSIPlayerSlots>& slots =
        isMainSlots ? lastData->savingPlayerSlots : lastData->additionPlayerSlots;
    // For an empty list max_element returns the end iterator, which must not be dereferenced. With
    // 5 cells and a largest index of 7, the list grows to 8.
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
    // Storing comes before the inventory check, so the report is kept even when this peer has no
    // inventory to show it in.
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
    // Records are keyed by user id, so a guest's record must not take the key reserved for the
    // host.
    if (userId.empty() || userId == SaveLoadManager::HOST_PLAYER_SAVE_NAME) {
        engine::LogWarning("A report from a guest without a user id of its own is dropped");
        return;
    }
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->WritePlayerSaveData(*lastData, userId);
}
