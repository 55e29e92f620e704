/*
 * Checks how damage zones, thorny objects and ladders track the players inside them, in a room
 * with a host and a guest peer. The tests call the trigger handlers directly instead of moving
 * bodies, then step time and read health or the zone's own player list. Damage is read from the
 * host's player, so a hit found by the guest's trap has to reach the host first. Calls to app()
 * come before touching a peer's objects, and again after stepping.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "game/building/removing/RemoveWithStanding.hpp"
#include "game/devices/climbing/ClimbingTrigger.hpp"
#include "game/devices/traps/LavaBaseBuilding.hpp"
#include "game/devices/traps/Thorns.hpp"
#include "game/devices/traps/TrapThornsBaseBuilding.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/camera/DisablePlayerScript.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace devices_test {
namespace {

using Torvane::Building::LavaBaseBuilding;
using Torvane::Building::TrapThornsBaseBuilding;

class TrapsAndLaddersTest : public DevicesRoomTest {
protected:
    // The peer's view of the player's body collider, the one zones meet.
    static engine::Collider& Body(Peer& peer, Player& player) {
        // Called for its effect, as the result is dropped: it picks the peer whose objects are
        // used next.
        peer.app();
        return *player.fpsController->GetComponent<engine::Collider>();
    }
    static float Health(Peer& peer) {
        peer.app();
        return peer.player().Stats->currentHealth;
    }
    static TrapTimedDamageTrigger& ZoneOf(BasePoolingBuilding& piece) {
        // Pass only thorns or lava pieces: whatever fails this cast is taken as lava without a
        // check.
        if (auto* thorns = dynamic_cast<TrapThornsBaseBuilding*>(&piece)) return *thorns->move;
        return *static_cast<LavaBaseBuilding&>(piece)._damageTrigger;
    }
    // Health regrows a little between frames, so hits are matched loosely.
    static constexpr float kHit = 0.25f;
    // Has to stay well below kHit, or a missed hit would pass: after one hit from 1.0, only 0.73
    // to 0.77 is accepted.
    static constexpr float kSlack = 0.02f;
};

TEST_F(TrapsAndLaddersTest, AFreshZoneHitsAtOnceThenOncePerSecondAndAReturnWaitsTheCooldown) {
    for (const BuildItemId type : {BuildItemId::TrapThorns, BuildItemId::Lava}) {
        SCOPED_TRACE(engine::EnumName(type));
        TrapTimedDamageTrigger& zone = ZoneOf(host_->Built(type, engine::Vector3{0.0f}));
        engine::Collider& body = Body(*host_, host_->player());
        // Refilled for each type, since the previous round ends three hits lower.
        host_->player().Stats->currentHealth = 1.0f;
        zone.OnTriggerEnter(body);
        // A duplicate entry must not bring a second hit, which would leave 0.5 instead of 0.75.
        zone.OnTriggerEnter(body);
        StepBoth(1);
        EXPECT_NEAR(Health(*host_), 1.0f - kHit, kSlack) << "the first entrant at once, once";
        StepSeconds(1.0f);
        EXPECT_NEAR(Health(*host_), 1.0f - 2 * kHit, kSlack) << "a second later";

        StepSeconds(0.8f);
        EXPECT_NEAR(Health(*host_), 1.0f - 2 * kHit, kSlack) << "the next hit is still 0.2 s away";
        host_->app();
        zone.OnTriggerExit(body);
        // The player is outside when the old schedule would have hit, 1.0 s after the last hit,
        // and returns at about 1.1 s.
        StepSeconds(0.3f);
        host_->app();
        zone.OnTriggerEnter(body);
        const float back = Health(*host_);
        // Rules out both an instant hit on return and one left over from the old schedule.
        StepSeconds(0.5f);
        EXPECT_NEAR(Health(*host_), back, kSlack) << "no hit on a return within the cooldown";
        // Now 1.1 s after the return, past one cooldown but short of two, so exactly one more hit
        // is expected.
        StepSeconds(0.6f);
        EXPECT_NEAR(Health(*host_), back - kHit, kSlack) << "a full cooldown after the return";
        host_->app();
        // Without this exit the zone would still hold the player while the next type is tested.
        zone.OnTriggerExit(body);
    }
}

TEST_F(TrapsAndLaddersTest, EveryPeersTrapHitsTheBodiesItSeesForTheirOwners) {
    host_->Built(BuildItemId::TrapThorns, engine::Vector3{0.0f});
    TrapTimedDamageTrigger& guestZone = ZoneOf(guest_->Built(BuildItemId::TrapThorns, engine::Vector3{0.0f}));
    host_->player().Stats->currentHealth = 1.0f;
    guest_->app();
    // The body is the guest's copy of the host's player, so the guest's zone finds the hit while
    // the health belongs to the host.
    guestZone.OnTriggerEnter(Body(*guest_, guest_->CopyOf(host_->player())));
    // Waits because the hit has to travel between peers. The 0.9 limit lies between full health
    // and the 0.75 left by one hit.
    ASSERT_TRUE(StepUntil([&] { return Health(*host_) < 0.9f; }));
    EXPECT_NEAR(Health(*host_), 1.0f - kHit, kSlack) << "the guest's trap hurt the host's body on the host";
}

TEST_F(TrapsAndLaddersTest, APlayerWhoseObjectIsDisabledInsideLeavesTheZone) {
    TrapTimedDamageTrigger& zone = ZoneOf(host_->Built(BuildItemId::TrapThorns, engine::Vector3{0.0f}));
    zone.OnTriggerEnter(Body(*host_, host_->player()));
    ASSERT_EQ(zone._players.size(), 1u);
    // No OnTriggerExit is sent, so the event alone has to clear the entry.
    DisablePlayerScript::OnPlayerDisabled().Raise(host_->player());
    EXPECT_TRUE(zone._players.empty());
}

TEST_F(TrapsAndLaddersTest, AThornyObjectHurtsOncePerEntry) {
    host_->app();
    auto& thorns = engine::SceneObject::Create("Bush").AddComponent<Thorns>();
    engine::Collider& body = Body(*host_, host_->player());
    host_->player().Stats->currentHealth = 1.0f;
    thorns.OnTriggerEnter(body);
    StepSeconds(2.0f);
    const float once = Health(*host_);
    EXPECT_LT(once, 0.95f);
    host_->app();
    thorns.OnTriggerEnter(body);
    // No step runs between the entry and this reading, so the hit has to land inside
    // OnTriggerEnter.
    EXPECT_LT(Health(*host_), once - 0.05f) << "a second entry is a second hit";
}

TEST_F(TrapsAndLaddersTest, RemovingALadderEndsBothClimbersClimbing) {
    BasePoolingBuilding& ladder = host_->Built(BuildItemId::Ladder, engine::Vector3{0.0f});
    ClimbingTrigger& zone = *ladder.GetComponentInChildren<ClimbingTrigger>(true);
    FirstPersonController& mine = *host_->player().fpsController;
    FirstPersonController& theirs = *host_->CopyOf(guest_->player()).fpsController;
    // The host's own player enters twice, around the guest's copy, to show that the list holds no
    // duplicates.
    for (FirstPersonController* climber : {&mine, &theirs, &mine})
        zone.OnTriggerEnter(*climber->GetComponent<engine::Collider>());
    EXPECT_EQ(zone.playersOnLadder.size(), 2u) << "a second entry keeps one entry";
    EXPECT_TRUE(mine.isClimbing);
    EXPECT_TRUE(theirs.isClimbing);

    zone.OnTriggerExit(*mine.GetComponent<engine::Collider>());
    EXPECT_FALSE(mine.isClimbing) << "leaving once ends climbing";
    // Climbs again so that the removal below finds both players on the ladder.
    zone.OnTriggerEnter(*mine.GetComponent<engine::Collider>());

    Torvane::Building::RemoveWithStanding(ladder, host_->saves().SavingData, false);
    EXPECT_FALSE(mine.isClimbing);
    EXPECT_FALSE(theirs.isClimbing);
    EXPECT_TRUE(zone.playersOnLadder.empty());
}

}  // namespace
}  // namespace devices_test
