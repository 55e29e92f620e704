/*
 * Runs a boar in a two-peer room and checks what passes from the master's animal to the guest's
 * copy. Each test changes the owner on the host, steps both peers until the guest agrees, and then
 * compares hit points or loot. Both peers share one process, so a test calls app() on a peer
 * before it uses that peer's objects, and again after stepping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/world/LandAnimals.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "game/items/SlotModel.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"
#include "game/world/animals/DeadAnimalInteractionObject.hpp"
#include "tests/game/world/AnimalWorldTest.hpp"

namespace animal_test {
namespace {

using Torvane::ItemType;

// The master's boar, with its copy on the guest.
class AnimalRoomTest : public shark_test::SharkRoomTest {
protected:
    void SetUp() override {
        SharkRoomTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the code would go on with an unfinished room.
        if (HasFatalFailure()) return;
        AddAnimalWorld(*host_);
        AddAnimalWorld(*guest_);
        owner = &MakeAnimal(*host_, content::kCabanTemplate, {0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(StepUntil([&] {
            guest_->app();
            return engine::FindObjectOfType<AICharacter>() != nullptr;
        }));
        guest_->app();
        copy = engine::FindObjectOfType<AICharacter>();
    }

    AICharacter* owner = nullptr;
    AICharacter* copy = nullptr;
};

TEST_F(AnimalRoomTest, OnlyTheOwnerThinksAndTheGuestFollowsItsHitPoints) {
    guest_->app();
    EXPECT_FALSE(copy->IsMine());
    EXPECT_FALSE(copy->agent->enabled()) << "the owner's pose arrives over the network";
    host_->app();
    EXPECT_TRUE(owner->IsMine());
    owner->hp = 12;
    ASSERT_TRUE(StepUntil([&] { return copy->hp == 12; }));
}

TEST_F(AnimalRoomTest, ADeadBoarsLootWithStuckArrowsReachesTheGuestEqual) {
    host_->app();
    owner->bowArrowContainer->AddBowArrow(ItemType::BowArrow_Level1);
    owner->bowArrowContainer->AddBowArrow(ItemType::BowArrow_Level1);
    owner->bowArrowContainer->AddBowArrow(ItemType::CrossbowBolt);
    owner->Die();
    // Five cells are the boar's own three items plus one per arrow type: two arrows share a cell
    // and the bolt takes another, giving the quantities 1, 1, 1, 2, 1.
    ASSERT_TRUE(StepUntil([&] { return copy->lootModel->length() == 5; }));
    EXPECT_EQ(copy->lootModel->propID, owner->lootModel->propID);
    EXPECT_EQ(copy->lootModel->quantity, owner->lootModel->quantity);
    EXPECT_EQ(copy->lootModel->maxStack, owner->lootModel->maxStack);
    EXPECT_EQ(copy->lootModel->propCond, std::vector<int32_t>(5, 0));
    EXPECT_EQ(copy->lootModel->quantity, (std::vector<int32_t>{1, 1, 1, 2, 1}));
    guest_->app();
    EXPECT_TRUE(copy->Damagable->IsDead()) << "the hit points streamed";
}

TEST_F(AnimalRoomTest, LootFromAGuestOrWithUnequalArraysIsDropped) {
    guest_->app();
    // The arrays match in length here, so the sender is the sole reason to refuse this message.
    copy->GetComponent<engine::NetworkView>()->RPC("RPC_UpdateLoot", engine::RpcTarget::Others,
                                                   std::vector<int16_t>{67}, engine::Bytes{1});
    host_->app();
    owner->GetComponent<engine::NetworkView>()->RPC("RPC_UpdateLoot", engine::RpcTarget::Others,
                                                    std::vector<int16_t>{67, 74}, engine::Bytes{1});
    // A message that must have no effect gives nothing to wait for, so a fixed number of steps is
    // run.
    StepBoth(10);
    host_->app();
    EXPECT_EQ(owner->lootModel->length(), 0) << "only the owner sends loot";
    guest_->app();
    EXPECT_EQ(copy->lootModel->length(), 0);
    EXPECT_TRUE(guest_->log().Contains("was dropped", engine::LogLevel::Warning));
    host_->app();
    // The same call with equal arrays gets through, which shows that the length caused the earlier
    // drop.
    owner->GetComponent<engine::NetworkView>()->RPC("RPC_UpdateLoot", engine::RpcTarget::Others,
                                                    std::vector<int16_t>{67, 74}, engine::Bytes{1, 3});
    ASSERT_TRUE(StepUntil([&] { return copy->lootModel->length() == 2; }));
    EXPECT_EQ(copy->lootModel->quantity, (std::vector<int32_t>{1, 3}));
}

}  // namespace
}  // namespace animal_test
