#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/PlayerSaveData.hpp"
#include "game/saveload/BSIPlayerSlots.hpp"
#include "game/saveload/BSIPlayerStats.hpp"

class CharacterStats;
class Player;

// A saved player: name, statistics and place, one record per main cell and one per extra cell.
struct BSIPlayerData : BaseSavingItem {
    std::string nickName;
    BSIPlayerStats playerStats;
    std::vector<BSIPlayerSlots> savingPlayerSlots;
    std::vector<BSIPlayerSlots> additionPlayerSlots;

    using Cells = std::vector<engine::Ref<Torvane::UI::Slots::SlotModel>>;

    BSIPlayerData() = default;
    // The record of a live player: its controller's place and rotation, statistics and both
    // inventories.
    explicit BSIPlayerData(const Player& player);

    // The statistics; the learned list is the statistics' own list object, shared.
    void WritePlayerStats(const CharacterStats& stats);

    void WritePlayerPos(const engine::Vector3& position) {
        playerStats.playerSpawnPoint = Vector3Record::From(position);
    }
    void WritePlayerRotation(const engine::Vector3& euler) {
        playerStats.playerRotation = Vector3Record::From(euler);
    }
    // The place and the cells of a player's snapshot.
    void WritePlayerState(const PlayerSaveData& state) {
        WritePlayerPos(state.playerPos);
        WritePlayerRotation(state.playerRotation);
        WriteMainPlayerSlots(state.mainInventory);
        WriteAdditionalSlots(state.additionalInventory);
    }
    void WriteMainPlayerSlots(const Cells& cells) { savingPlayerSlots = SlotsOf(cells); }
    void WriteAdditionalSlots(const Cells& cells) { additionPlayerSlots = SlotsOf(cells); }

    // One record per cell, from entry 0 of each.
    static std::vector<BSIPlayerSlots> SlotsOf(const Cells& cells) {
        std::vector<BSIPlayerSlots> slots;
        slots.reserve(cells.size());
        for (const auto& cell : cells) {
            const auto record = cell ? cell->GetSlotModelAt(0) : std::nullopt;
            if (!record) {
                slots.emplace_back();
                continue;
            }
            slots.push_back(BSIPlayerSlots{record->propID, record->quantity, record->propCond,
                                           record->maxStack, record->data.value_or(std::string())});
        }
        return slots;
    }
};
DRIFTWOOD_FIELDS(BSIPlayerData, nickName, playerStats, savingPlayerSlots, additionPlayerSlots)
