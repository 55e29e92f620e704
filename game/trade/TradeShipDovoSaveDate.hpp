#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Quaternion.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/saveload/Vector3Record.hpp"
#include "game/trade/TradeItemModel.hpp"
#include "game/trade/TradeMentionData.hpp"
#include "game/trade/TradeShipDovo.hpp"

namespace Torvane::AI::Transport {

// A rotation in a save record: the members "x", "y", "z" and "w".
struct QuaternionRecord {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static QuaternionRecord From(const engine::Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
    engine::Quaternion ToQuaternion() const { return engine::Quaternion{w, x, y, z}; }
};
DRIFTWOOD_FIELDS(QuaternionRecord, x, y, z, w)

struct TradeShipDovoPathRecord {
    Vector3Record spawnPoint;
    Vector3Record despawnPoint;
    bool isLeftSide = false;
    Vector3Record targetPosition;
    QuaternionRecord targetRotation;

    TradeShipDovoPathInfo ToPath() const {
        return {spawnPoint.ToVector(), despawnPoint.ToVector(), isLeftSide, targetPosition.ToVector(),
                targetRotation.ToQuaternion()};
    }
};
DRIFTWOOD_FIELDS(TradeShipDovoPathRecord, spawnPoint, despawnPoint, isLeftSide, targetPosition,
                 targetRotation)

// A moored trader's raft with the trader's flags, likes and the goods still on the stands.
struct TradeShipDovoSaveDate {
    std::optional<TradeShipDovoPathRecord> pathInfo;  // never written, read when present
    Vector3Record position;
    Vector3Record rotation;  // Euler angles in degrees, each in [0, 360)
    TradeShipDovoState state = TradeShipDovoState::StopOnDovo;
    bool canBuyFlayer = true;
    bool welcomeDialogSpoken = false;
    std::optional<TradeMentionData> currentMentionData;
    std::optional<TradeMentionData> nextMentionData;
    std::vector<TradeItemModel> tradeItemModels;
    bool canBuyCustomization = true;
    std::optional<std::string> customizationItemId;
    int32_t dayOfGameSpawned = 0;
};
DRIFTWOOD_FIELDS(TradeShipDovoSaveDate, pathInfo, position, rotation, state, canBuyFlayer,
                 welcomeDialogSpoken, currentMentionData, nextMentionData, tradeItemModels,
                 canBuyCustomization, customizationItemId, dayOfGameSpawned)

}  // namespace Torvane::AI::Transport
