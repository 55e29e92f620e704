#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/net/ViewStream.hpp"

class Player;

// The streamed copy of a player's money. The owner writes its currency record's pearls, shell
// pearls and bought extra cells; every other peer keeps the last values received.
class MoneyManagerNetView : public engine::Behaviour, public engine::StreamObserver {
public:
    int32_t Money = 0;
    int32_t MoneyTrade = 0;
    int32_t BoughtAdditionalSlots = 0;

    // The player's view (its `RemoteMoneyManager`), or none for a player made without one.
    static const MoneyManagerNetView* Of(const Player& player);

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;
};
