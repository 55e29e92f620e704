/*
 * Checks the aquarium's water levels, its weight limit for fish, taking fish out, and its save
 * record. A press on the interaction object either pours a bucket, adds the held fish or takes a
 * fish, depending on the tank's water, its contents and what the player holds. Some tests call the
 * tank directly to reach a starting state quickly and then press as a player would. Water has to
 * come before fish in these tests, since a dry tank refuses them.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/devices/aquarium/AquariumBaseBuilding.hpp"
#include "game/devices/aquarium/AquriumInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/world/scene/FishMovementZone.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::Building::AquariumBaseBuilding;
using Torvane::Building::AquariumFishAI;

// An aquarium on the host with the authored fish table.
class AquariumTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        SetRain(false);
        piece_ = static_cast<AquariumBaseBuilding&>(
            host_->Built(BuildItemId::Aquarium, engine::Vector3{0.0f, 0.0f, 2.0f}));
    }
    Torvane::Building::Aquarium& Tank() { return *piece_->aquarium; }
    // Selects the host, performs one press with the given item and then lets time pass. Bucket
    // presses ask for 6 seconds, so that pouring has finished before the water and the held item
    // are read.
    void HostUses(ItemType held, float settleSeconds = 1.0f) {
        host_->app();
        UseHolding(*host_, *piece_->GetComponentInChildren<AquriumInteractionObject>(true), held, false);
        StepSeconds(settleSeconds);
    }

    engine::Ref<AquariumBaseBuilding> piece_;
};

TEST_F(AquariumTest, ThreeBucketsFillTheTankAndTheFullTankTakesNoMoreWater) {
    HostUses(ItemType::RawFish);
    EXPECT_EQ(host_->Held(), ItemType::RawFish) << "a tank without water takes no fish";
    // Exactly one water object is visible per level: at level 2 it is index 1, with 0 and 2
    // hidden. The emptied bucket stays in the hand.
    for (int level = 1; level <= 3; ++level) {
        HostUses(ItemType::BucketFull, 6.0f);
        EXPECT_EQ(Tank().waterCapacity, level);
        EXPECT_EQ(host_->Held(), ItemType::Bucket);
        for (int shown = 0; shown < 3; ++shown)
            EXPECT_EQ(Tank().waterLevels[shown]->activeSelf(), shown == level - 1);
    }
    HostUses(ItemType::BucketFull, 6.0f);
    EXPECT_EQ(Tank().waterCapacity, 3);
    EXPECT_EQ(host_->Held(), ItemType::BucketFull) << "the full tank no longer offers the bucket";
}

TEST_F(AquariumTest, FishUpToAWeightOfExactlyTenAreTakenAndOneMoreIsRefused) {
    // One level of water is enough for the fish, and adding it directly skips the pouring time.
    Tank().AddWater();
    for (ItemType fish : {ItemType::RawFishBig_1, ItemType::RawFish, ItemType::RawFishSmall_2}) {
        HostUses(fish);
        EXPECT_EQ(host_->Held(), ItemType::None) << engine::EnumName(fish);
    }
    // The three fish together weigh exactly 10, so the limit is inclusive. Even a small fish no
    // longer fits.
    EXPECT_EQ(Tank().currentWeight, 10);
    EXPECT_FALSE(Tank().CanAddFish(ItemType::RawFishSmall_3));
    EXPECT_EQ(Tank().GetSpawnedFishType(),
              (std::vector<ItemType>{ItemType::RawFishBig_1, ItemType::RawFish, ItemType::RawFishSmall_2}));
    FishMovementZone& zone = *Tank().GetCurrentFishMovementZone();
    for (const auto& fish : Tank().spawnedFishAi) {
        const engine::Vector3 at = fish->transform().position();
        // Clamp leaves a point inside the zone where it is, so a distance near zero means the fish
        // is inside.
        EXPECT_NEAR(glm::length(zone.Clamp(at) - at), 0.0f, 1e-3f) << "every fish swims in the level's zone";
    }
}

TEST_F(AquariumTest, ATankWithFishGivesOneOfThemToAnyPressAndTakesNoWater) {
    Tank().AddWater();
    Tank().AddFish(ItemType::RawFish);
    Tank().AddFish(ItemType::RawPoisonFish);
    std::set<ItemType> drawn;
    // The draw is random. Forty tries make it very unlikely that one of two evenly drawn fish
    // never shows up.
    for (int i = 0; i < 40; ++i) drawn.insert(Tank().GetRandomFishType());
    EXPECT_EQ(drawn, (std::set<ItemType>{ItemType::RawFish, ItemType::RawPoisonFish}));
    HostUses(ItemType::BucketFull, 6.0f);
    EXPECT_EQ(Tank().waterCapacity, 1) << "with fish in, a press takes a fish instead";
    EXPECT_EQ(Tank().spawnedFishAi.size(), 1u);
    host_->app();
    // Either fish may have been taken, so the two counts are added and must give 1.
    EXPECT_EQ(host_->player().Inventory->GetCountAtInventory(ItemType::RawFish) +
                  host_->player().Inventory->GetCountAtInventory(ItemType::RawPoisonFish),
              1);
}

TEST_F(AquariumTest, ARecordRebuildsTheFishAndAPooledTankIsEmpty) {
    SBIAquarium record;
    record.id = piece_->id;
    record.waterCapacity = 2;
    record.spawnedFishType = std::vector<ItemType>{ItemType::RawFishSmall_3, ItemType::RawBeautifulFish};
    host_->app();
    piece_->Load(record);
    // Loading adds up the weight again from the listed fish, because the test's record gives no
    // weight.
    EXPECT_EQ(Tank().currentWeight, 5);
    EXPECT_EQ(Tank().GetSpawnedFishType(), *record.spawnedFishType);
    SBIAquarium saved;
    piece_->WriteSavingData(saved);
    EXPECT_EQ(saved.waterCapacity, 2);
    EXPECT_EQ(saved.spawnedFishType, record.spawnedFishType);
    // Returning the piece to the pool must clear water, fish and weight, or its next use would
    // begin with old contents.
    piece_->OnDeactivated();
    EXPECT_EQ(Tank().waterCapacity, 0);
    EXPECT_TRUE(Tank().spawnedFishAi.empty());
    EXPECT_EQ(Tank().currentWeight, 0);
}

}  // namespace
}  // namespace devices_test
