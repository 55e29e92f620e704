#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/net/MessageInfo.hpp"
#include "engine/net/NetValue.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/saveload/BSIPlayerData.hpp"

class Player;

// A guest's report view. On the guest it sends its player's statistics and cells to the master; on
// the master the view of that guest keeps the guest's record and stores it after each report.
class PlayerDataView : public engine::Behaviour, public engine::RpcReceiver {
public:
    // On a guest's own player: once its world and record are in, reports every second.
    void Start() override;
    // The first call sends every statistic and every cell that is not empty; later calls only the
    // statistics and cells that changed since the last report.
    void SendData();

    // The seven statistics for the bits set in the flags, in bit order.
    void RPC_UpdatePlayerStats(uint8_t byteFlags, engine::ObjectArray data, const engine::MessageInfo& info);
    // The cells at the positions, main or extra; the maximum stack comes from the item database.
    void RPC_UpdatePlayerSlots(bool isMainSlots, engine::Bytes indexes, std::vector<int16_t> propId,
                               std::vector<int16_t> propQuant, engine::Bytes propCond,
                               std::vector<std::string> data, const engine::MessageInfo& info);

    const engine::RpcTableBase& rpcTable() const override;

private:
    Player* PlayerOwner();
    void FillLastData();
    engine::Routine SendEverySecond();
    // Brings `source` to `target`, sending the cells that differ.
    void SendSlots(bool isMainSlots, std::vector<BSIPlayerSlots>& source,
                   const std::vector<BSIPlayerSlots>& target);
    // The number of main or extra cells of the guest's player here; none without an inventory.
    std::optional<size_t> CellCount(bool isMainSlots);
    // The record goes to the save manager under the guest's user id.
    void Store(const engine::MessageInfo& info);

    engine::Ref<Player> playerOwner_;
    std::optional<BSIPlayerData> lastData;
};
