#pragma once

#include "game/devices/storage/IslandChestInteractionObject.hpp"
#include "game/ui/BaseUIManager.hpp"

// An island chest locked by a puzzle minigame; every peer draws the same puzzle from the island's
// seed.
class ChestPuzzleGameInteractionObject : public IslandChestInteractionObject {
public:
    ChestPuzzleType chestPuzzleType = ChestPuzzleType::None;
    bool randomizeOnStart = true;

    void Init() override;
    void InteractInner(Player& player) override;
    // Without a window for the type the state stays `ChestPuzzle` and nothing shows.
    void OpenPuzzleWindow(Player& player);
    // The puzzle for the local player (an editor hook).
    void OpenPuzzleWindowTest();

protected:
    std::optional<engine::ObjectArray> LockState() const override { return LockFlagState(); }
    void ReceiveState(const engine::ObjectArray& data) override;
};
