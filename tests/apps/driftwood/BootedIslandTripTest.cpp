/*
 * Plays kayak trips and checks what each scene change leaves behind. A round trip uses up the
 * page, lands player and kayak at the island's spawners and comes back to a raft with a traveled
 * kayak; a trip to an island that fails to load must end on the raft as well. The last test stays
 * ashore to read a letter and open a key chest by aimed input. Travel runs over many app steps, so
 * progress is polled with StepUntil and a step limit.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/serial/Record.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/building/pieces/FlagPieces.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/devices/KayakInteractionObject.hpp"
#include "game/devices/storage/QuestLockKeyChestInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/GiftWindows.hpp"
#include "game/ui/windows/RouteChoiceWindow.hpp"
#include "game/ui/windows/TreasureChestInventoryWindow.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/IslandPickableUIListener.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/quests/QuestLetterInteractionObject.hpp"
#include "tests/apps/driftwood/BootedIslandTrip.hpp"
#include "tests/apps/driftwood/BootedUse.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::ItemType;
using Torvane::Building::KayakBaseBuilding;
using Type = IslandRouteListData::IslandType;
using booted_test::ActiveScene;
using booted_test::BootedIslandTripTest;
using booted_test::First;
using booted_test::LookAt;
using booted_test::PressUse;
using booted_test::UseCenter;

// The journal's count of an item, -1 when the island does not list it.
int32_t Collected(ItemType item) {
    // The result is -1 as well while there is no journal, so a caller can tell "not listed yet"
    // from 0, which means listed with none collected.
    const IslandPickableUIListener* journal = IslandPickableUIListener::Instance();
    if (journal)
        for (const auto& [listed, counter] : journal->SortedItems())
            if (listed == item) return counter->Current;
    return -1;
}

TEST_F(BootedIslandTripTest, TheKayakTakesThePlayerToThePagesIslandAndBackToTheRaftAsSaved) {
    ASSERT_EQ(Pages(), 1);
    Use(*kayak_);
    TravelFromTheWindow();
    ASSERT_TRUE(StepUntil([this] { return OnIslandInPlay(); }, 3000)) << Errors();
    // This reference is good only while ashore: the return clears CurrentIslandData, as checked
    // below, so island must not be read after the kayak is used again.
    IslandData& island = *IslandManager::Instance()->CurrentIslandData;
    EXPECT_EQ(island.islandType, Type::Island2);
    EXPECT_EQ(Pages(), 0) << "the used page is gone";
    const engine::Vector3 body = Player::Instance()->fpsController->transform().position();
    EXPECT_LT(glm::distance(body, island.playerSpawner->position()), 2.0f) << "the player came ashore";
    KayakBaseBuilding* arrived = nullptr;
    // The kayak is looked up anew in the island scene instead of going through kayak_, which was
    // built on the raft. The last one found wins.
    for (KayakBaseBuilding* kayak : engine::FindObjectsOfType<KayakBaseBuilding>()) arrived = kayak;
    ASSERT_NE(arrived, nullptr);
    EXPECT_LT(glm::distance(arrived->transform().position(), island.kayakSpawner->position()), 1.0f);

    // The way home needs no route: using the kayak ashore is enough, and no window step follows.
    Use(*arrived);
    ASSERT_TRUE(StepUntil(
        [] {
            return ActiveScene() == Torvane::SceneController::SurvivalSceneName &&
                   State() == GameState::InGame;
        },
        3000))
        << Errors();
    EXPECT_FALSE(GameManager::Instance()->IsIsland);
    EXPECT_EQ(IslandManager::Instance()->CurrentIslandData.get(), nullptr);
    bool traveledKayak = false;
    // One kayak with the flag is enough, whatever the order or number of those found.
    for (KayakBaseBuilding* kayak : engine::FindObjectsOfType<KayakBaseBuilding>())
        traveledKayak = traveledKayak || kayak->isTraveled;
    EXPECT_TRUE(traveledKayak) << "the raft is rebuilt with the kayak that made the trip";
}

TEST_F(BootedIslandTripTest, AFailedIslandDownloadOfflineReturnsToTheRaftWithTheIslandFlagCleared) {
    // Island2 is the island of route_, so this must be changed before travel for the load to fail.
    // The loop takes references, so the manager's own list is edited.
    for (IslandReference& reference : IslandManager::Instance()->islands)
        if (reference.islandType == Type::Island2) reference.sceneReference = "islands/Missing";
    Use(*kayak_);
    TravelFromTheWindow();
    // Waiting for the flag to rise comes first: before departure the raft scene is active and the
    // flag is still clear, so the next wait could otherwise pass at once without a trip.
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->IsIsland; }, 10));
    ASSERT_TRUE(StepUntil(
        [] {
            return ActiveScene() == Torvane::SceneController::SurvivalSceneName &&
                   !GameManager::Instance()->IsIsland && !IslandManager::FromIsland();
        },
        3000))
        << Errors();
    const SaveLoadManager* save = SaveLoadManager::Instance();
    ASSERT_NE(save, nullptr);
    // Fatal, because front() on an empty list would be undefined.
    ASSERT_EQ(save->SavingData.kayaks.size(), 1u) << "the world as saved before the trip";
    EXPECT_TRUE(save->SavingData.kayaks.front().isTraveled);
}

TEST_F(BootedIslandTripTest, OnTheIslandALetterIsReadAndAKeyChestOpensThroughTheUseInput) {
    Use(*kayak_);
    TravelFromTheWindow();
    ASSERT_TRUE(StepUntil([this] { return OnIslandInPlay(); }, 3000)) << Errors();
    // Waiting for exactly 0 rides out the -1 given before the journal is filled. It also fixes the
    // starting count, so the 1 expected later comes from reading this letter.
    ASSERT_TRUE(StepUntil([] { return Collected(ItemType::Letter) == 0; }, 200))
        << "the island's journal lists its letter";
    Interactions& hands = *Player::Instance()->Interactions;

    QuestLetterInteractionObject* letter = First<QuestLetterInteractionObject>();
    ASSERT_NE(letter, nullptr) << "the island's template has a letter near the landing place";
    // The target is checked before the press, which tells a failure to aim from a failure to open
    // the window.
    LookAt(UseCenter(*letter));
    EXPECT_EQ(hands.lastInteractionObject.get(), letter) << "the view is on the letter";
    PressUse();
    LetterWindow& reading = *Ui().LetterWindow;
    ASSERT_TRUE(StepUntil([&] { return reading.IsOpenWindow(); }, 50));
    EXPECT_EQ(State(), GameState::DialogWindow);
    EXPECT_FALSE(reading.letterText->text().empty());
    EXPECT_EQ(Collected(ItemType::Letter), 1);
    // The letter has to be closed and play resumed before the chest can be aimed at and used.
    reading.Button_Yes();
    ASSERT_TRUE(StepUntil([] { return State() == GameState::InGame; }, 50));

    QuestLockKeyChestInteractionObject* chest = First<QuestLockKeyChestInteractionObject>();
    ASSERT_NE(chest, nullptr);
    // The chest itself names the item it needs, so the test holds no key type of its own. The item
    // must be in the inventory before the press for the lock to open.
    Inventory().AddItem(chest->needItemPlayerInventory, 1, true);
    LookAt(UseCenter(*chest));
    EXPECT_EQ(hands.lastInteractionObject.get(), chest) << "the view is on the chest";
    PressUse();
    TreasureChestInventoryWindow& treasure = *Ui().TreasureChestInventoryWindow;
    ASSERT_TRUE(StepUntil([&] { return treasure.IsOpenWindow(); }, 100));
    EXPECT_EQ(State(), GameState::ChestTreasureInventory);
    EXPECT_FALSE(chest->isLocked);
    EXPECT_EQ(Collected(ItemType::ChestIsland), 1);
    treasure.Button_Close();
    ASSERT_TRUE(StepUntil([] { return State() == GameState::InGame; }, 50));
    // Catches errors reported along the way that upset none of the states checked above.
    EXPECT_EQ(Errors(), "");
}

}  // namespace
