/*
 * Checks how peers in a room agree on who holds an island chest. Each peer has its own copy of the
 * chest, and openings travel between them as interaction messages that carry the opener's view id.
 * The tests act on one peer's copy, step the room until the messages have arrived, and then
 * compare what the peers show.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.hpp"
#include "game/devices/storage/QuestLockKeyChestInteractionObject.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/Interactions.hpp"
#include "tests/game/world/IslandChestSetUp.hpp"

namespace islands_test {
namespace {

using Type = IslandRouteListData::IslandType;
using RPCInteractType = IslandChestInteractionObject::RPCInteractType;

class IslandChestRoomTest : public IslandsRoomTest {
protected:
    // Every peer on the same small island; the key chest there, needing no key.
    void ArriveAll(int players) {
        Meet(players);
        for (auto& each : peers_) {
            auto* chest = ChestOf<QuestLockKeyChestInteractionObject>(ArriveWithChests(*each, Type::Island1));
            ASSERT_NE(chest, nullptr);
            chest->needItemPlayerInventory = ItemType::None;
            chests_.emplace_back(*chest);
        }
    }
    // The app() call is made for its effect, not its result: it turns to this peer before its
    // chest is used.
    QuestLockKeyChestInteractionObject& chest(size_t index) {
        peer(index).app();
        return *chests_[index];
    }
    int32_t ViewId(size_t index) { return TorvanePlayerManager::GetNetViewID(peer(index).player()); }
    // The chest is tested for null first, since otherwise an unset chest would equal an unset
    // OpenedChest and count as held.
    bool Holds(size_t index) {
        return chest(index).Chest &&
               peer(index).player().Interactions->OpenedChest.get() == chest(index).Chest.get();
    }
    bool TreasureShown(size_t index) { return peer(index).ui().TreasureChestInventoryWindow->IsOpenWindow(); }

    std::vector<engine::Ref<QuestLockKeyChestInteractionObject>> chests_;
};

TEST_F(IslandChestRoomTest, OfTwoPlayersOpeningAtOnceTheSmallerViewIdKeepsTheChest) {
    ArriveAll(2);
    const size_t smaller = ViewId(0) < ViewId(1) ? 0 : 1;
    const size_t larger = 1 - smaller;
    // No step runs between the two calls, so neither peer's message can be delivered before the
    // other has opened.
    for (size_t index : {size_t{0}, size_t{1}}) chest(index).Interact(peer(index).player(), true);
    ASSERT_TRUE(TreasureShown(0) && TreasureShown(1)) << "both opened before either heard of the other";

    ASSERT_TRUE(StepUntil([&] { return !TreasureShown(larger); }));
    // Half a second more lets late messages arrive, so the checks below see the settled state and
    // not a passing one.
    StepSeconds(0.5f);
    EXPECT_TRUE(TreasureShown(smaller));
    EXPECT_TRUE(Holds(smaller));
    EXPECT_FALSE(Holds(larger));
    // Read on the losing peer's copy, which must now name the winner as the chest's user.
    Player* keeper = chest(larger).Chest->ActiveUser.get();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(TorvanePlayerManager::GetNetViewID(*keeper), ViewId(smaller));
}

TEST_F(IslandChestRoomTest, AnOpeningNamingAnotherPlayerThanItsSenderIsDropped) {
    ArriveAll(3);
    // The holder is not the smallest view id, so a genuine opening by the smallest would take it.
    size_t smallest = 0;
    for (size_t index : {size_t{1}, size_t{2}})
        if (ViewId(index) < ViewId(smallest)) smallest = index;
    // The offsets give three different peers: if the smallest id is at index 2, the holder is 0
    // and the sender is 1.
    const size_t holder = (smallest + 1) % 3;
    const size_t sender = (smallest + 2) % 3;
    chest(holder).Interact(peer(holder).player(), true);
    ASSERT_TRUE(TreasureShown(holder));

    const int32_t named = ViewId(smallest);
    peer(sender).app();
    peer(sender).player().AdditionalRPCs->UpdateInteractionObject(
        chest(sender).Id(),
        engine::ObjectArray{engine::NetValue::FromEnum(RPCInteractType::OpenChest), named});
    // The warning shows that the holder received the message. Without this wait the checks below
    // would pass simply because nothing had arrived yet.
    ASSERT_TRUE(StepUntil(
        [&] { return peer(holder).log().Contains("names another player", engine::LogLevel::Warning); }));
    EXPECT_TRUE(TreasureShown(holder));
    EXPECT_TRUE(Holds(holder));
}

}  // namespace
}  // namespace islands_test
