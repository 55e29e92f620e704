// Two booted games on a driftwood-server process: a guest joins a hosted slot whose world travels
// in three parts, stands on the host's raft with its own cells, and each game shows the other's
// held item, look and name.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/core/App.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/PlayerNickNameNameplate.hpp"
#include "game/network/SaveDataParts.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "game/ui/menu/SelectSlotWindow.hpp"
#include "tests/apps/driftwood/BootedCoopSteps.hpp"
#include "tests/support/BootedRoomRig.hpp"

namespace {

using testing_support::BootedRoomRig;
using Torvane::GameState;

using booted_coop::InGame;
using booted_coop::Ui;

// Letters gzip shortens by about a quarter only.
std::string Letters(size_t size) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::mt19937 random(5);
    std::string text(size, 'a');
    for (char& c : text) c = kAlphabet[random() % (sizeof(kAlphabet) - 1)];
    return text;
}

// This game's copy of the other game's player.
Player* OtherPlayer() {
    for (Player* player : TorvanePlayerManager::Players())
        if (player != Player::Instance()) return player;
    return nullptr;
}

// Puts the item into a hotbar cell of the local player and takes that cell into the hand.
void Hold(size_t cell, int32_t item) {
    PlayerInventory& inventory = *Player::Instance()->Inventory;
    inventory.hotBar[cell]->SetSlotModelAt(0, item, 100, 1, 1, "");
    inventory.activeSlot->SetActiveSlot(*inventory.hotBar[cell], static_cast<int32_t>(cell));
}

// The other player's copy holds that hotbar cell with the item, wears the look named so and
// shows the name over its body.
bool ShowsOther(size_t cell, int32_t item, const std::string& name) {
    const Player* other = OtherPlayer();
    if (!other || !other->Inventory || !other->NickNameNameplate) return false;
    const auto& hotBar = other->Inventory->hotBar;
    const auto held = cell < hotBar.size() ? hotBar[cell]->GetSlotModelAt(0) : std::nullopt;
    const CustomizationPlayer* look = other->CurrentCustomizationPlayer();
    return held && held->propID == item && other->Inventory->activeSlot->slotModel == hotBar[cell] && look &&
           look->playerName == name && other->NickNameNameplate->lastName() == name;
}

TEST(BootedCoopViewsTest, AGuestGetsAThreePartWorldAndEachGameShowsTheOthersItemLookAndName) {
    BootedRoomRig rig(BootedRoomRig::Server::Process);
    rig.AddGame();
    ASSERT_FALSE(testing::Test::HasFailure());

    // A saved world in the first slot, hosted online from the slot row.
    ASSERT_NO_FATAL_FAILURE(booted_coop::SaveAWorldAndShareItsInvite(rig));
    SelectSlotWindow& slots = *Ui().SelectSlotWindow;
    slots.continueButton->onClick().Raise();
    ASSERT_TRUE(rig.StepUntil([] { return engine::RoomService::Get().InRoom() && InGame(); }, 3000))
        << rig.LogOf(0);
    const std::string note = Letters(90000);
    const std::string room = LobbyController::GetRoomName(0);
    SaveLoadManager::Instance()->SavingData.pathPreview = note;
    Player::Instance()->Inventory->inventoryCells[0]->SetSlotModelAt(0, 5, 100, 1, 1, "host's own");

    // A long path preview in the world, so that it needs three parts; the guest follows by the
    // room's name.
    size_t guest = 0;
    ASSERT_NO_FATAL_FAILURE(booted_coop::JoinAsGuest(rig, room, guest));
    const std::string guestLog = rig.LogOf(guest);
    const size_t at = guestLog.find("RPC_ResponseWorldSaveData ");
    ASSERT_NE(at, std::string::npos) << guestLog;
    EXPECT_GT(std::stoul(guestLog.substr(at + std::string("RPC_ResponseWorldSaveData ").size())),
              2 * save_data_parts::kPartBytes)
        << "the world came in three parts";

    // The guest stands on the host's raft with cells of its own.
    rig.On(guest, [&] {
        EXPECT_EQ(SaveLoadManager::Instance()->SavingData.pathPreview.value_or(""), note);
        for (const auto& cell : Player::Instance()->Inventory->inventoryCells) {
            const auto record = cell->GetSlotModelAt(0);
            EXPECT_FALSE(record && record->data.value_or("") == "host's own")
                << "the host's cells stay the host's";
        }
    });
    EXPECT_TRUE(rig.StepUntil(
        [&] {
            const Player* visitor = OtherPlayer();
            const Player* host = Player::Instance();
            if (!visitor || !visitor->fpsController || !host->fpsController) return false;
            const engine::Vector3 on = visitor->fpsController->transform().position();
            const engine::Vector3 raft = host->fpsController->transform().position();
            return on.y > raft.y - 1.0f && std::abs(on.x - raft.x) < 8.0f && std::abs(on.z - raft.z) < 8.0f;
        },
        3000))
        << "the guest's body stands by the host's raft";

    // Items, looks and names both ways. Each player keeps its choice: the game's own start-up may
    // select another cell or load the saved look meanwhile.
    const auto dress = [](const std::string& name, size_t cell, int32_t item) {
        Player& local = *Player::Instance();
        CustomizationPlayer* look = local.CurrentCustomizationPlayer();
        if (look && look->playerName != name) look->playerName = name;
        const auto& hotBar = local.Inventory->hotBar;
        const auto held = hotBar[cell]->GetSlotModelAt(0);
        if (local.Inventory->activeSlot->slotModel != hotBar[cell] || !held || held->propID != item)
            Hold(cell, item);
    };
    EXPECT_TRUE(rig.StepUntil(
        [&] {
            rig.On(0, [&] { dress("Skipper", 1, 6); });
            rig.On(guest, [&] { dress("Deckhand", 3, 7); });
            return ShowsOther(3, 7, "Deckhand") && rig.On(guest, [] { return ShowsOther(1, 6, "Skipper"); });
        },
        3000))
        << rig.LogOf(0) << rig.LogOf(guest);
}

}  // namespace
