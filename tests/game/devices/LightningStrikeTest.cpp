/*
 * Drives lightning over a host and a guest and checks what a strike does to rods, chargers, fires
 * and save records. The fixture puts a weather object with the same view id on both peers, so a
 * hit decided by the host can reach the guest's copy. Tests write the roll's timer and chance
 * straight into the weather, step some frames, then read the pieces and the saving data. The
 * weather is a singleton per peer, which is why app() is called on a peer before its weather is
 * looked up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/building/FireDovoTemplate.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/devices/thunder/BatteryData.hpp"
#include "game/devices/thunder/ThunderChargerBaseBuilding.hpp"
#include "game/devices/thunder/ThunderTargetBaseBuilding.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/world/WeatherManager.hpp"
#include "game/world/effects/ParticleManager.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace devices_test {
namespace {

using Torvane::Building::ThunderChargerBaseBuilding;
using Torvane::Building::ThunderTargetBaseBuilding;

// A storm over a floor on both peers; the weather carries its scene view, owned by the host.
class LightningStrikeTest : public DevicesRoomTest {
protected:
    // A fatal assertion in the base SetUp leaves only that function, so the early return keeps the
    // loop from using peers that may not have been made.
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        for (Peer* peer : {host_.get(), guest_.get()}) {
            peer->app();
            engine::SceneObject& object = engine::SceneObject::Create("Weather");
            object.SetActive(false);  // the view takes its id when it comes on
            object.AddComponent<engine::NetworkView>().SetViewId(1);
            object.AddComponent<WeatherManager>().thunder = true;
            object.SetActive(true);
            engine::SceneObject::Create("Effects").AddComponent<ParticleManager>().fireDovoTemplate =
                content::kFireDovoTemplate;
            // With no rod built this floor is the only piece in the world, so a strike can set
            // nothing else on fire.
            peer->Built(BuildItemId::Floor, engine::Vector3{0.0f});
        }
    }
    // A rod on both peers under one id, each with a charger record on it.
    void BuildRods(bool chargerHoldsBattery) {
        for (Peer* peer : {host_.get(), guest_.get()}) {
            auto& rod = static_cast<ThunderTargetBaseBuilding&>(
                peer->Built(BuildItemId::ThunderTarget, engine::Vector3{0.0f, 1.0f, 0.0f}));
            auto& charger = static_cast<ThunderChargerBaseBuilding&>(
                peer->Built(BuildItemId::ThunderCharger, engine::Vector3{0.0f, 1.0f, 0.5f}));
            // The pid ties the charger's record to the rod. back() is the record added by the
            // Built call just above, so this line has to run before another charger is built.
            peer->saves().SavingData.thunderChargers.back().pid = rod.id;
            if (chargerHoldsBattery) charger.AddBattery(BatteryData::Write(SupplyPowerSaveData{0, 3}));
            (peer == host_.get() ? hostRod_ : guestRod_) = rod;
            (peer == host_.get() ? hostCharger_ : guestCharger_) = charger;
        }
        // A hit names its rod by id, so the guest finds its own copy only if both ids agree. A
        // failure here ends this helper but not the test that called it.
        ASSERT_EQ(hostRod_->id, guestRod_->id);
    }
    // Instance() answers for the current peer, so app() has to come first. The returned reference
    // goes on naming that peer's weather after a switch to the other one.
    static WeatherManager& Weather(Peer& peer) {
        peer.app();
        return *WeatherManager::Instance();
    }
    // The host's raft roll comes due on its next frame with a sure chance.
    void StrikeNow() {
        // The roll needs only the first frame; the other steps give the hit time to reach the
        // guest before the caller looks.
        WeatherManager& weather = Weather(*host_);
        weather.nextLightningDovoTime = 0.01f;
        weather.currentChanceLightningDovo = 2.0f;
        StepBoth(5);
    }

    engine::Ref<ThunderTargetBaseBuilding> hostRod_;
    engine::Ref<ThunderTargetBaseBuilding> guestRod_;
    engine::Ref<ThunderChargerBaseBuilding> hostCharger_;
    engine::Ref<ThunderChargerBaseBuilding> guestCharger_;
};

// The cases share one room and must keep their order: a rod, once built, stays, so "no rod" has to
// come first. The rod is built with an empty charger in the second case, and later cases change
// only the host's records. The 10 to 25 range of the last case therefore shows that the roll reads
// the records and not the charger piece.
TEST_F(LightningStrikeTest, ARaftRollTakesTheChargedRodsBoundsAndChanceElseThePlainOnes) {
    struct Case {
        std::string name;
        bool rod, battery, broken;
        float low, high, chance;
    };
    const std::vector<Case> cases = {
        {"no rod", false, false, false, 50.0f, 70.0f, 0.1f},
        {"rod with an empty charger", true, false, false, 50.0f, 70.0f, 0.1f},
        {"broken rod with a battery", true, true, true, 50.0f, 70.0f, 0.1f},
        {"rod with a battery", true, true, false, 10.0f, 25.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rod && !hostRod_) BuildRods(c.battery);
        if (hostRod_) {
            host_->app();
            // Both flags are written for each case, or the broken state of the third would carry
            // over into the fourth.
            host_->saves().SavingData.thunderChargers.back().hasBattery = c.battery;
            host_->saves().SavingData.thunderTargets.back().isBroken = c.broken;
        }
        WeatherManager& weather = Weather(*host_);
        for (int roll = 0; roll < 10; ++roll) {
            // A timer at zero makes the next step draw a new delay. Ten draws per case give a
            // value outside the bounds more chances to show up.
            weather.nextLightningDovoTime = 0.0f;
            host_->app().Step(1);
            EXPECT_GE(weather.nextLightningDovoTime, c.low);
            EXPECT_LE(weather.nextLightningDovoTime, c.high);
            EXPECT_FLOAT_EQ(weather.currentChanceLightningDovo, c.chance);
        }
    }
}

// Only the host is told to strike, so the guest's broken rod and filled charger must have come
// over the network.
TEST_F(LightningStrikeTest, TheMastersStrikeBreaksTheRodOnEveryPeerAndFillsItsCharger) {
    BuildRods(true);
    StrikeNow();
    for (Peer* peer : {host_.get(), guest_.get()}) {
        SCOPED_TRACE(peer == host_.get() ? "host" : "guest");
        peer->app();
        const ThunderTargetBaseBuilding& rod = peer == host_.get() ? *hostRod_ : *guestRod_;
        EXPECT_TRUE(rod.isBroken);
        EXPECT_TRUE(peer->saves().SavingData.thunderTargets.back().isBroken) << "the record follows";
        const ThunderChargerBaseBuilding& charger = peer == host_.get() ? *hostCharger_ : *guestCharger_;
        EXPECT_EQ(charger.BatteryCapacity(), 3);
        EXPECT_EQ(peer->saves().SavingData.thunderChargers.back().batteryCapacity, 0)
            << "the record follows at the next battery move";
        // The rod takes the hit, so no fire may start. The list may be unset or empty, and both
        // count as no fire.
        EXPECT_FALSE(peer->saves().SavingData.dovoFires && !peer->saves().SavingData.dovoFires->empty());
    }
}

TEST_F(LightningStrikeTest, WithoutARodTheStrikeSetsTheFloorOnFireAndAGuestNeverStrikes) {
    // The guest gets the same due timer and sure chance that StrikeNow gives the host. A timer
    // still at 0.01 after five steps shows that it is not even counted down there.
    WeatherManager& guestWeather = Weather(*guest_);
    guestWeather.nextLightningDovoTime = 0.01f;
    guestWeather.currentChanceLightningDovo = 2.0f;
    StepBoth(5);
    guest_->app();
    EXPECT_FLOAT_EQ(guestWeather.nextLightningDovoTime, 0.01f) << "a guest rolls no strikes";
    StrikeNow();
    host_->app();
    const auto& fires = host_->saves().SavingData.dovoFires;
    // This has to be an assertion, since front() below needs a list that is set and holds an
    // element.
    ASSERT_TRUE(fires && fires->size() == 1u);
    EXPECT_EQ(fires->front().idBuilding, host_->saves().SavingData.floors->front().id);
}

TEST_F(LightningStrikeTest, ARemoteHitComesOnlyFromTheOwnerAndNamesALiveRod) {
    BuildRods(true);
    WeatherManager& weather = Weather(*guest_);
    const int32_t floorId = guest_->saves().SavingData.floors->front().id;
    // Calling the method directly goes around the sender check, so these two lines test only how
    // the id is looked up.
    weather.RPC_OnThunderHit(floorId);
    weather.RPC_OnThunderHit(9999);
    EXPECT_FALSE(guestRod_->isBroken) << "a floor or a missing piece is no rod";
    engine::MessageInfo info;
    info.sender.actorNumber = 2;
    // Going through the table brings in the sender check. The two Invoke calls differ only in the
    // actor number, so the sender alone decides that 2 is refused and 1 is let through.
    EXPECT_EQ(weather.rpcTable().Invoke(weather, "RPC_OnThunderHit", {guestRod_->id}, info, 1, 1, 3),
              engine::RpcOutcome::NotAllowed);
    EXPECT_FALSE(guestRod_->isBroken);
    info.sender.actorNumber = 1;
    EXPECT_EQ(weather.rpcTable().Invoke(weather, "RPC_OnThunderHit", {guestRod_->id}, info, 1, 1, 3),
              engine::RpcOutcome::Called);
    EXPECT_TRUE(guestRod_->isBroken);
}

}  // namespace
}  // namespace devices_test
