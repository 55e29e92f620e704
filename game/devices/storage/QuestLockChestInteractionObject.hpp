#pragma once

#include <string>

#include "game/devices/storage/IslandChestInteractionObject.hpp"

// An island chest locked by a digit code entered on the keypad.
class QuestLockChestInteractionObject : public IslandChestInteractionObject {
public:
    static constexpr int32_t kCodeLength = 6;

    std::string code;  // the digits that open it

    void InteractInner(Player& player) override;

protected:
    std::optional<engine::ObjectArray> LockState() const override { return LockFlagState(); }
    void ReceiveState(const engine::ObjectArray& data) override;

private:
    void OpenKeypad(Player& player);
};
