/*
 * Checks that a hit, a shot or a throw made on one peer has its effect exactly once in a room of
 * two or three. Prepare gives each peer the damage layers, friendly fire and a sea; tests then
 * place bodies, act through one peer's weapon and step the room until the copies agree. Health,
 * Arrows and Shoot make the peer they are given the current one, so code that goes on with another
 * peer must call its app() first. The damage checks use numbers at which a second hit would show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/world/SharkContent.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/weapons/BaitWater.hpp"
#include "game/weapons/Bow.hpp"
#include "game/weapons/PlayerWeaponPvPTrigger.hpp"
#include "game/weapons/SignalPistol.hpp"
#include "game/weapons/SignalPistolBullet.hpp"
#include "game/weapons/arrows/BowArrow.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"
#include "game/weapons/melee/MeleeWeapons.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/Shark.hpp"
#include "game/world/TransportManager.hpp"
#include "game/world/transport/BaseTransport.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace devices_test {
namespace {

using Torvane::Weapons::BaitWater;
using Torvane::Weapons::MeleeState;

// The default tolerance of Near for places that reach another peer over the network.
constexpr float kNear = 0.05f;
// A player's health lost to one hit, from the damage table: a katana, an arrow outside PvP.
constexpr float kKatanaLoss = 0.23f;
constexpr float kArrowLoss = 0.05f;
// The swimming zone as the ocean content lays it out: a deep trigger whose top is the sea level.
constexpr float kSeaLevel = 0.5f;
constexpr float kSeaDepth = 100.0f;

bool Near(const engine::Vector3& a, const engine::Vector3& b, float within = kNear) {
    return engine::Magnitude(a - b) <= within;
}

// The room's peers with the content's damage layers, in a world with friendly fire.
// A moving transport that counts the flares it is told of.
class FlareWitness : public BaseTransport {
public:
    int told = 0;
    // Stays true so that the witness counts as a transport under way.
    bool IsMoving() const override { return true; }
    // Only the number of calls matters: a flare reported twice would show as 2.
    void CheckInteract(const engine::Vector3& /*position*/) override { ++told; }
};

class WeaponsRoomTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        Prepare(*host_);
        Prepare(*guest_);
    }
    // The second guest joins after SetUp, so it is prepared here; without this its world would
    // lack the layers and the sea.
    void AddSecondGuest() {
        DevicesRoomTest::AddSecondGuest();
        if (!HasFatalFailure()) Prepare(*secondGuest_);
    }
    // The host comes first, then the guest, then the second guest if there is one. Tests match
    // their own per-peer lists to this order by index.
    std::vector<Peer*> Peers() {
        std::vector<Peer*> peers{host_.get(), guest_.get()};
        if (secondGuest_) peers.push_back(secondGuest_.get());
        return peers;
    }

    static void Prepare(Peer& peer) {
        peer.app();
        auto& layers = engine::SceneObject::Create("Layers").AddComponent<LayerManager>();
        // Melee and arrows share one mask, which covers players, the shark and the default layer.
        layers.damagableLayerMask = z_Layers::lmDefault | z_Layers::lmPlayer | z_Layers::lmShark;
        layers.bowArrowLayerMask = layers.damagableLayerMask;
        peer.saves().GameConfig.FriendlyFire = true;
        engine::SceneObject& sea = engine::SceneObject::Create("SwimmingZone");
        sea.SetTag("Water/SwminingZone");
        // The box is centred on its transform, so the centre lies half its depth below the
        // surface: 0.5 - 50 = -49.5, which puts the top at 0.5.
        sea.transform().SetPosition({0.0f, kSeaLevel - kSeaDepth * 0.5f, 0.0f});
        auto& zone = sea.AddComponent<engine::BoxCollider>();
        zone.SetSize({400.0f, kSeaDepth, 400.0f});
        zone.SetIsTrigger(true);
    }
    // The peer's player holds the item and its arms take it out.
    void TakeOut(Peer& peer, ItemType item, int32_t quantity = 1) {
        peer.Hold(item, quantity);
        peer.app();
        ActiveItem& hand = *peer.player().Inventory->activeSlot;
        // Setting the same slot model again makes the hand take up the item just placed in it; the
        // two seconds after it cover the arms' motion.
        hand.SetSlotModel(*hand.slotModel);
        StepSeconds(2.0f);
    }
    // The owner puts its player's body at the place; every peer's copy follows it there.
    void PlaceBody(Peer& owner, const engine::Vector3& at) {
        owner.app();
        owner.player().fpsController->transform().SetPosition(at);
        // A failed ASSERT in a helper leaves only the helper, so callers check HasFatalFailure
        // afterwards.
        ASSERT_TRUE(StepUntil([&] {
            for (Peer* peer : Peers())
                if (peer != &owner &&
                    !Near(peer->CopyOf(owner.player()).fpsController->transform().position(), at))
                    return false;
            return true;
        }));
    }
    static float Health(Peer& peer) {
        peer.app();
        return peer.player().Stats->currentHealth;
    }
    // The peer's bow shoots one arrow from the place with the force.
    static void Shoot(Peer& peer, const engine::Vector3& from, const engine::Vector3& force) {
        peer.app();
        Bow& bow = *peer.player().bow;
        // The spawn point is moved rather than the player, so the arrow's path does not depend on
        // where the shooter stands or looks.
        bow.spawnArrowPoint->SetPosition(from);
        bow.Shoot(force);
    }
    static size_t Arrows(Peer& peer) {
        peer.app();
        return engine::FindObjectsOfType<BowArrow>().size();
    }
};

TEST_F(WeaponsRoomTest, InAPvPRoomAKatanaHitsATargetOncePerWindowThroughItsTriggerAndNeverByItsRay) {
    // Each peer keeps its own room settings, so the PvP flag is set on both.
    for (Peer* peer : Peers()) {
        peer->app();
        LobbyController::room().isPvPRoom = true;
    }
    TakeOut(*host_, ItemType::Katana);
    host_->app();
    Katana& katana = *host_->player().katana;
    ASSERT_EQ(katana.currentState, MeleeState::Idle);
    engine::SceneObject& trigger = katana.transform().Find("PvPTrigger")->gameObject();
    const engine::Transform& aim = host_->player().cameraControll->transform();
    // The guest stands in the swing's ray; the blade's trigger is far away.
    PlaceBody(*guest_, aim.position() + aim.forward() * 1.5f);
    if (HasFatalFailure()) return;
    host_->app();
    // With the trigger out of reach, only the ray could hurt the guest, and the check below shows
    // that it does not.
    trigger.transform().SetPosition({200.0f, 200.0f, 200.0f});
    engine::VirtualInput::Current().PressButton("Action");
    // Part of the attack window stays open after this wait, which leaves room for the trigger's
    // first hit.
    StepSeconds(katana.AttackSpeed * 0.7f);
    host_->app();
    ASSERT_EQ(katana.currentState, MeleeState::Attack);
    EXPECT_FLOAT_EQ(Health(*guest_), 1.0f) << "no ray in a PvP room, past the swing's hit time";

    // The blade reaches the guest's copy and stays on it, reported every physics step: one hit in
    // the rest of this window, one in the next swing's.
    host_->app();
    // The blade is moved onto the host's copy of the guest, because the swing is judged in the
    // host's world.
    trigger.transform().SetPosition(host_->CopyOf(guest_->player()).fpsController->transform().position());
    katana.GetComponentInChildren<Torvane::Weapons::PlayerWeaponPvPTrigger>(true)->UseOnStay = true;
    StepSeconds(0.2f);
    // 1.0 - 0.23 = 0.77. The contact is reported again and again during these 0.2 seconds, yet
    // only the first report may count.
    EXPECT_NEAR(Health(*guest_), 1.0f - kKatanaLoss, 0.01f) << "one hit in the first window";
    // The button is still held, so a new swing follows and opens a second window: 1.0 - 0.46 =
    // 0.54.
    StepSeconds(katana.AttackSpeed);
    EXPECT_NEAR(Health(*guest_), 1.0f - 2.0f * kKatanaLoss, 0.01f) << "one hit in the second";
    host_->app();
    engine::VirtualInput::Current().ReleaseButton("Action");
}

TEST_F(WeaponsRoomTest, AnArrowHurtsAPlayerOnlyOnItsShootersPeerAndDealsOneHitInARoomOfThree) {
    AddSecondGuest();
    if (HasFatalFailure()) return;
    const engine::Vector3 muzzle{0.0f, 1.5f, 10.0f};
    PlaceBody(*guest_, {20.0f, 1.5f, 0.0f});
    // The host stands 2.5 in front of the muzzle on the arrow's line, while the other two are 20
    // to either side and out of its way.
    PlaceBody(*host_, muzzle + engine::Vector3{0.0f, 0.0f, 2.5f});
    PlaceBody(*secondGuest_, {-20.0f, 1.5f, 0.0f});
    if (HasFatalFailure()) return;
    Shoot(*guest_, muzzle, {0.0f, 0.2f, 1.0f});
    ASSERT_TRUE(StepUntil([&] {
        return Arrows(*host_) == 0 && Arrows(*guest_) == 0 && Arrows(*secondGuest_) == 0;
    })) << "the hit removes the arrow everywhere";
    // Extra time for a late or repeated damage message to arrive.
    StepSeconds(1.0f);
    // One hit leaves 0.95. If each of the three peers dealt its own, the host would be at 0.85.
    EXPECT_NEAR(Health(*host_), 1.0f - kArrowLoss, 0.01f) << "one arrow hit, from the shooter's peer";
    EXPECT_FLOAT_EQ(Health(*guest_), 1.0f);
    EXPECT_FLOAT_EQ(Health(*secondGuest_), 1.0f);
}

TEST_F(WeaponsRoomTest, AGuestsArrowTakesFiveFromTheMastersSharkOnceAndIsCountedOnce) {
    AddSecondGuest();
    if (HasFatalFailure()) return;
    std::vector<EnemyManager*> enemies;
    // Every peer gets its own enemy registry, kept in the order of Peers(), so enemies[0] is the
    // master's.
    for (Peer* peer : Peers()) {
        peer->app();
        content::RegisterSharks(peer->app());
        auto& registry = engine::SceneObject::Create("Enemies").AddComponent<EnemyManager>();
        content::SetUpSharks(registry);
        enemies.push_back(&registry);
    }
    host_->app();
    host_->saves().GameConfig.SharkBehavior = SharkBehavior::Normal;
    enemies[0]->ResurrectShark();
    Shark& shark = *enemies[0]->GetRandomShark();
    shark.SetEnabled(false);  // it holds still where it is put
    const engine::Vector3 sharkAt{0.0f, 1.5f, 16.0f};
    shark.transform().SetPositionAndRotation(sharkAt, engine::kIdentityRotation);
    const int32_t fullHP = shark.currentHP;
    // The arrow flies in the guest's world, so the shark's copies must reach its new place before
    // the shot. The loop starts at 1 because index 0 is the original.
    ASSERT_TRUE(StepUntil([&] {
        for (size_t i = 1; i < enemies.size(); ++i) {
            Peers()[i]->app();
            const Shark* copy = enemies[i]->GetRandomShark();
            if (!copy || !Near(copy->transform().position(), sharkAt)) return false;
        }
        return true;
    }));
    // All players are moved well off the line between the muzzle and the shark.
    for (Peer* peer : Peers()) PlaceBody(*peer, {peer == guest_.get() ? 20.0f : -20.0f, 1.5f, 0.0f});
    if (HasFatalFailure()) return;
    Shoot(*guest_, sharkAt - engine::Vector3{0.0f, 0.0f, 4.0f}, {0.0f, 0.2f, 1.0f});
    ASSERT_TRUE(
        StepUntil([&] { return Arrows(*host_) == 0 && Arrows(*guest_) == 0 && Arrows(*secondGuest_) == 0; }));
    StepSeconds(1.0f);
    host_->app();
    // Read on the master, which owns the shark's health. Three peers counting the same arrow would
    // take 15 instead of 5.
    EXPECT_EQ(shark.currentHP, fullHP - 5);
    // The arrow is also stored in the shark once, as a single arrow of the first level.
    EXPECT_EQ(shark.bowArrowContainer->bowArrowData,
              (std::map<ItemType, int32_t>{{ItemType::BowArrow_Level1, 1}}));
}

TEST_F(WeaponsRoomTest, AGuestsBaitLiesOnTheMastersSeaWhereItWasThrown) {
    // The guest starts at x = 0 and z = 0, so the distance thrown can later be read straight from
    // the bait's own x and z.
    PlaceBody(*guest_, {0.0f, 1.5f, 0.0f});
    if (HasFatalFailure()) return;
    TakeOut(*guest_, ItemType::Bait, 3);
    guest_->app();
    engine::VirtualInput::Current().PressButton("Bait");
    // The button is held for a while and then released, and the wait for the bait begins after
    // that.
    StepSeconds(0.6f);
    guest_->app();
    engine::VirtualInput::Current().ReleaseButton("Bait");
    const auto baitOf = [](Peer& peer) -> BaitWater* {
        peer.app();
        const std::vector<BaitWater*> baits = engine::FindObjectsOfType<BaitWater>();
        // Anything but exactly one bait gives null, so a missing bait and a doubled one both fail
        // the checks.
        return baits.size() == 1 ? baits.front() : nullptr;
    };
    ASSERT_TRUE(StepUntil([&] {
        const BaitWater* thrown = baitOf(*guest_);
        return thrown && thrown->onWater;
    })) << "the bait lands on the sea";
    StepSeconds(1.0f);
    BaitWater* thrown = baitOf(*guest_);
    ASSERT_NE(thrown, nullptr);
    // The place is copied before the host becomes current, and the host's bait is compared with
    // it.
    const engine::Vector3 lies = thrown->transform().position();
    EXPECT_NEAR(lies.y, kSeaLevel, 0.3f);
    // Height is left out, so a bait that merely dropped at the guest's feet would fail.
    EXPECT_GT(engine::Magnitude(engine::Vector3{lies.x, 0.0f, lies.z}), 1.0f) << "it was thrown away";
    BaitWater* copy = baitOf(*host_);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(Near(copy->transform().position(), lies, 0.1f));
}

TEST_F(WeaponsRoomTest, AFlareShowsOnceOnEveryPeerAndEveryPeersTransportsAreTold) {
    AddSecondGuest();
    if (HasFatalFailure()) return;
    std::vector<FlareWitness*> witnesses;
    for (Peer* peer : Peers()) {
        peer->app();
        auto& transports = engine::SceneObject::Create("Transports").AddComponent<TransportManager>();
        witnesses.push_back(&engine::SceneObject::Create("Witness").AddComponent<FlareWitness>());
        // The witness is the only transport listed, so each peer's count comes from its own flare.
        transports.allTransport = {{TransportType::Airplane, *witnesses.back(), 1}};
    }
    guest_->app();
    // The ammunition goes into the inventory first, because Reload takes the round from there.
    guest_->player().Inventory->AddItem(ItemType::SignalPistolAmmo, 1, false);
    TakeOut(*guest_, ItemType::SignalPistol);
    // TakeOut changes only the guest's own hand, so the pistol is put into the hand of its copy on
    // the other two peers as well.
    for (Peer* peer : {host_.get(), secondGuest_.get()}) {
        ActiveItem& hand = *peer->CopyOf(guest_->player()).Inventory->activeSlot;
        hand.slotModel->SetSlotModelAt(0, static_cast<int32_t>(ItemType::SignalPistol), 100, 1, 1, "");
        hand.SetSlotModel(*hand.slotModel);
    }
    StepSeconds(2.0f);
    guest_->app();
    SignalPistol& pistol = *guest_->player().signalPistol;
    ASSERT_TRUE(pistol.canUse);
    pistol.Reload();
    // The reload takes time; the ammunition check after it makes sure that the shot is a real one.
    StepSeconds(3.1f);
    guest_->app();
    ASSERT_EQ(pistol.CurrentAmmo(), 1);
    pistol.Shoot();
    StepSeconds(1.5f);
    for (size_t i = 0; i < witnesses.size(); ++i) {
        SCOPED_TRACE(i);
        // The search for bullets covers the current peer's world, so each peer is made current
        // before its count.
        Peers()[i]->app();
        EXPECT_EQ(engine::FindObjectsOfType<SignalPistolBullet>().size(), 1u);
        EXPECT_EQ(witnesses[i]->told, 1);
    }
}

}  // namespace
}  // namespace devices_test
