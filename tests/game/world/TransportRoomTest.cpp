/*
 * Tests the ships, airplanes and icebergs that pass the raft, first in an offline game and then
 * with a master and a guest in one room. TransportWorld builds the same scene for a peer, and its
 * TransportManager picks a transport by the clock or is told to Spawn one. A flare reaches the
 * transports through OnInteractPlayer and may make them leave a crate. Find and Instance calls
 * work on the current peer, which calling app() on a peer selects, so room tests call it before
 * touching that peer's objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/items/PickableTemplates.hpp"
#include "content/transport/TransportContent.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/player/stats/GenItemInfo.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/TransportManager.hpp"
#include "game/world/WeatherManager.hpp"
#include "game/world/transport/AirPlane.hpp"
#include "game/world/transport/AirplaneDrop.hpp"
#include "game/world/transport/AirplaneView.hpp"
#include "game/world/transport/IcebergShedule.hpp"
#include "game/world/transport/Trauler.hpp"
#include "game/world/transport/TraulerDrop.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace transport_test {

using shark_test::kFrameSeconds;
using shark_test::SharkPeer;

// The middle of the raft's downstream edge, 20 units out along x; the expected crate positions are
// counted from here.
constexpr engine::Vector3 kRaftDownstream{20.0f, 0.0f, 0.0f};

// The transports of the raft scene on one peer: a raft 40 units long and wide around the origin,
// a clock standing at 9:00 in the first day window, a player of level 10 and the transport
// manager with its iceberg timer.
struct TransportWorld {
    // Makes this peer current, then registers the templates and gives them to the spawner before
    // the manager is added. The player and the raft also exist by then. The clock at 9:00 lies
    // between 8:00 and 10:00, so a transport can be chosen without waiting for a window to open.
    explicit TransportWorld(SharkPeer& peer, int32_t level = 10) {
        engine::App& app = peer.app();
        content::RegisterTransports(app);
        engine::SceneObject::Create("PlayerSpawner").AddComponent<PlayerSpawner>().NetTransportTemplates =
            content::NetTransportTemplates();
        auto& raft = engine::SceneObject::Create("Raft").AddComponent<Torvane::Dovo::ZaduDevudid>();
        raft.dovoData.DovoBounds = {engine::vec3::zero, {20.0f, 1.0f, 20.0f}};
        raft.dovoData.CenterDovoFlowSide = kRaftDownstream;
        raft.dovoData.CenterDovoLeftSide = {0.0f, 0.0f, 20.0f};
        weather = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
        weather->cycle = 9.0f;
        weather->pause = true;  // offline the clock then stands still
        christmas = engine::SceneObject::Create("Christmas").AddComponent<ChristmasManager>();
        Player& player = peer.Swimmer({0.0f, 0.0f, 0.0f}, true);
        player.Stats->SetPlayerLevel(level, false);
        // Fed for as long as the test runs: a starved player's death would end play.
        player.Stats->SetEnabled(false);
        engine::SceneObject& managers = engine::SceneObject::Create("Transports");
        content::AddTransportManager(managers);
        manager = managers.GetComponent<TransportManager>();
        icebergs = managers.GetComponent<IcebergShedule>();
    }

    engine::Ref<WeatherManager> weather;
    engine::Ref<ChristmasManager> christmas;
    engine::Ref<TransportManager> manager;
    engine::Ref<IcebergShedule> icebergs;
};

// The transport of that kind made over the network (view id above 0), on the current peer.
template <class T>
T* NetworkCopy() {
    // Copies with view id 0 are the scene's offline transports and are passed over. Without a
    // network copy the result is null, which callers check with a fatal assertion.
    for (T* found : engine::FindObjectsOfType<T>())
        if (found->NetViewId() > 0) return found;
    return nullptr;
}

std::vector<int32_t> Quantities(const BasePickable& crate) {
    // A crate that has no slot model yet counts as one with no cells.
    return crate.slotModel ? crate.slotModel->quantity : std::vector<int32_t>{};
}

// A point from which the angle between the trawler's start and where it is now is `degrees`.
engine::Vector3 ShotAtAngle(const engine::Vector3& start, const engine::Vector3& now, float degrees) {
    const engine::Vector3 middle = (start + now) * 0.5f;
    const engine::Vector3 along = engine::Normalized(now - start);
    // A quarter turn in the horizontal plane. It has unit length when both points are at the same
    // height, and the points must differ, or there is no direction to normalize.
    const engine::Vector3 side{-along.z, 0.0f, along.x};
    const float half = engine::Distance(start, now) * 0.5f;
    // The shooter stands on the perpendicular bisector, where half the distance divided by the
    // tangent of half the angle is the distance from the middle. With the points 10 apart, 90
    // degrees gives 5 / tan(45) = 5 units and 60 degrees gives 5 / tan(30), about 8.7. The angle
    // must lie between 0 and 180 degrees.
    return middle + side * (half / std::tan(glm::radians(degrees) * 0.5f));
}

// One offline game with its transports.
class TransportOfflineTest : public shark_test::SharkWorldTest {
protected:
    // The base class has already made world_ when this runs, so the transports are added to a
    // finished peer.
    TransportOfflineTest() : world(*world_) {}

    bool StepUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrameSeconds));
        // The condition is tested before each frame, so one that already holds costs no step, and
        // it is tested once more at the end to include the effect of the last frame.
        for (int frame = 0; frame < frames && !done(); ++frame) world_->app().Step();
        return done();
    }

    TransportWorld world;
};

TEST_F(TransportOfflineTest, NoTransportStartsOnAnIslandInCreativeModeWithAWindowOpenOrBelowLevelTen) {
    struct Case {
        const char* name;
        std::function<void(SharkPeer&, TransportWorld&)> arrange;
        bool starts;
    };
    const Case cases[] = {
        {"at sea in play", [](SharkPeer&, TransportWorld&) {}, true},
        {"on an island", [](SharkPeer& peer, TransportWorld&) { peer.game().IsIsland = true; }, false},
        {"in creative mode", [](SharkPeer& peer, TransportWorld&) { peer.game().IsCreativeMode = true; },
         false},
        {"with a window open",
         [](SharkPeer& peer, TransportWorld&) { peer.game().ChangeState(Torvane::GameState::DialogWindow); },
         false},
        {"at level 9",
         [](SharkPeer&, TransportWorld&) { Player::Instance()->Stats->SetPlayerLevel(9, false); }, false},
    };
    for (const Case& c : cases) {
        // Each row gets its own peer, so an island flag or an open window cannot reach the next
        // one. From here on fresh must be used, since the fixture's world belongs to the peer just
        // replaced.
        world_ = std::make_unique<SharkPeer>();
        TransportWorld fresh(*world_);
        // Applied after the scene is complete, so level 9 replaces the level 10 set during
        // construction.
        c.arrange(*world_, fresh);
        // A choice waits at most the window's span by the clock: 8:00 to 10:00 is 192 s.
        EXPECT_EQ(StepUntil([&] { return fresh.manager->AnyMoving(); }, 200.0f), c.starts) << c.name;
    }
}

TEST_F(TransportOfflineTest, AChosenTypeWithoutATransportRetriesOnlyOnceThePauseHasRunOut) {
    // The single entry makes the airplane the certain choice, and its empty transport makes the
    // spawn fail.
    world.manager->allTransport = {{TransportType::Airplane, {}, 1}};
    world.manager->OnStart();
    // A time above zero shows that the attempt was made and the pause begun.
    ASSERT_TRUE(
        StepUntil([&] { return world_->saves().SavingData.lastSpawningTransportTime > 0.0f; }, 200.0f));
    EXPECT_EQ(world.manager->nextSpawnType, TransportType::Airplane) << "the choice stays";
    EXPECT_FLOAT_EQ(world_->saves().SavingData.lastSpawningTransportTime,
                    world.manager->timeIntervalForTransport);
    // Ten seconds later the rest must be the full interval less ten. Another attempt in between
    // would have set it back to the full interval.
    StepSeconds(10.0f);
    EXPECT_NEAR(world_->saves().SavingData.lastSpawningTransportTime,
                world.manager->timeIntervalForTransport - 10.0f, 0.01f)
        << "no new attempt restarts the pause before it has run out";
}

TEST_F(TransportOfflineTest, IcebergsComeOnlyInTheChristmasEventAfterThreeHundredSecondsOfPlay) {
    struct Case {
        const char* name;
        bool christmas;
        float secondsInWindow;  // spent with a window open first
        float startsAfter;      // seconds from the start; 0 for never
    };
    const Case cases[] = {
        {"outside the event", false, 0.0f, 0.0f},
        {"in the event", true, 0.0f, 300.0f},
        {"in the event after 50 s in a window", true, 50.0f, 350.0f},
    };
    for (const Case& c : cases) {
        world_ = std::make_unique<SharkPeer>();
        TransportWorld fresh(*world_, 1);  // below level 10: only the iceberg's timer runs
        fresh.christmas->model().active = c.christmas;
        const auto passing = [&] { return fresh.icebergs->Iceberg->IsMoving(); };
        world_->game().ChangeState(Torvane::GameState::DialogWindow);
        // Time in a window must not count as play, so the 50 seconds here push the start from 300
        // to 350.
        StepSeconds(c.secondsInWindow);
        world_->game().ChangeState(Torvane::GameState::InGame);
        // Waits until half a second before the expected start. In the event that is 300 - 0.5 - 0
        // = 299.5 seconds, and after the window 350 - 0.5 - 50 = 299.5 as well. Outside the event
        // 399.5 seconds must pass without an iceberg.
        const float before = (c.startsAfter > 0.0f ? c.startsAfter : 400.0f) - 0.5f - c.secondsInWindow;
        EXPECT_FALSE(StepUntil(passing, before)) << c.name;
        if (c.startsAfter > 0.0f) {
            // One second more reaches from half a second before the expected start to half a
            // second after it, which pins the time from both sides.
            EXPECT_TRUE(StepUntil(passing, 1.0f)) << c.name;
        }
    }
}

TEST_F(TransportOfflineTest, ACrateFillsOneCellPerCargoEntryNeverRollsTheMaximumAndFloatsAtItsTarget) {
    content::AddDebrisServices(world_->app());
    GenItemInfo cargo;
    // The first two ranges leave a single possible value, 1 and 3, while the third allows 2, 3 or
    // 4.
    cargo.ItemsGenInfos = {
        {Torvane::ItemType::Planks, 1, 2}, {Torvane::ItemType::Rope, 3, 4}, {Torvane::ItemType::Scrap, 2, 5}};
    engine::SceneObject* made = world_->app().templates().Instantiate(content::kTraulerDropTemplate);
    ASSERT_NE(made, nullptr);
    TraulerDrop& crate = *made->GetComponent<TraulerDrop>();
    crate.traulerDropGenItemInfo = cargo;
    // Were 5 drawn as often as the other values, forty rolls would miss it about once in a hundred
    // thousand runs. The size check also shows that a new roll replaces the cells and does not add
    // to them.
    for (int roll = 0; roll < 40; ++roll) {
        crate.SpawnItems();
        const std::vector<int32_t> cells = Quantities(crate);
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(cells[0], 1) << "[1, 2) gives 1";
        EXPECT_EQ(cells[1], 3);
        EXPECT_GE(cells[2], 2);
        EXPECT_LE(cells[2], 4) << "the maximum itself is never drawn";
    }
    const engine::Vector3 target{35.0f, 1.0f, -4.0f};
    crate.Spawn(target);
    EXPECT_EQ(crate.transform().position(), target);
    // After Spawn the crate is left to physics and the water: its body is no longer kinematic and
    // floating is on.
    EXPECT_FALSE(crate.rig->isKinematic());
    EXPECT_TRUE(crate.waterFloating->enabled());
    ASSERT_NE(PropsController::Instance(), nullptr);
    // The crate's floating part is entered in PropsController's list of spawned objects as the
    // newest one.
    EXPECT_EQ(PropsController::Instance()->spawnedObjects.back().get(), crate.waterFloating.get());
}

TEST_F(TransportOfflineTest, TheAirplanesCrateWearsTheSeasonsLookAndComesDownOnItsParachuteToFloat) {
    for (const bool christmas : {false, true}) {
        world.christmas->model().active = christmas;
        engine::SceneObject* made = world_->app().templates().Instantiate(content::kAirplaneDropTemplate);
        ASSERT_NE(made, nullptr);
        // The crate starts at height 60 and away from its target, so both the fall and the way
        // across are covered.
        made->transform().SetPosition({10.0f, 60.0f, 5.0f});
        AirplaneDrop& crate = *made->GetComponent<AirplaneDrop>();
        // The target has height 0, yet the crate must come to rest at height 1.
        crate.Spawn({35.0f, 0.0f, -4.0f});
        EXPECT_EQ(crate.christmasView->activeSelf(), christmas);
        EXPECT_EQ(crate.normalView->activeSelf(), !christmas);
        EXPECT_FALSE(crate.waterFloating->enabled()) << "still in the air";
        ASSERT_TRUE(StepUntil([&] { return !crate.IsFalling(); }, 30.0f)) << christmas;
        EXPECT_EQ(crate.transform().position(), (engine::Vector3{35.0f, 1.0f, -4.0f}));
        EXPECT_TRUE(crate.waterFloating->enabled());
        // After landing the parachute of the current season is folded away by a zero scale.
        EXPECT_EQ((christmas ? crate.parachuteChristmas : crate.parachute)->localScale(), engine::vec3::zero);
    }
}

TEST_F(TransportOfflineTest, EachFlightOfTheAirplaneWearsTheSeasonsLook) {
    engine::SceneObject* made = world_->app().templates().Instantiate(content::kAirplaneTemplate);
    ASSERT_NE(made, nullptr);
    AirPlane& plane = *made->GetComponent<AirPlane>();
    const AirplaneView& look = *made->GetComponent<AirplaneView>();
    // True when all objects of the views of that type are active, so one inactive object is enough
    // for false.
    const auto shown = [&](AirplaneViewType type) {
        for (const AirplaneViewData& view : look.AirplaneViewDatas)
            if (view.viewType == type)
                for (const auto& object : view.activateObjects)
                    if (!object->activeSelf()) return false;
        return true;
    };
    for (const bool christmas : {true, false}) {
        // The season is changed between flights of the same plane, so the look has to be chosen
        // again in StartMovement, and the second flight must take the Christmas objects off.
        world.christmas->model().active = christmas;
        plane.StartMovement();
        EXPECT_EQ(shown(AirplaneViewType::Christmas), christmas);
        EXPECT_EQ(shown(AirplaneViewType::Normal), !christmas);
        plane.StopMovement();
    }
}

TEST_F(TransportOfflineTest, TheDeveloperTrawlerDropSendsACrateTenUnitsDownstreamOfTheRaftAtHeightOne) {
    world.manager->DropTraulerImmidiate();
    const std::vector<TraulerDrop*> crates = engine::FindObjectsOfType<TraulerDrop>();
    ASSERT_EQ(crates.size(), 1u);
    EXPECT_EQ(crates.front()->transform().position(),
              (engine::Vector3{kRaftDownstream.x + 10.0f, 1.0f, 0.0f}));
    EXPECT_EQ(Quantities(*crates.front()).size(), 4u) << "the trawler's cargo table";
}

// A master and a guest in one room, each with the transports of the raft scene.
class TransportRoomTest : public shark_test::SharkRoomTest {
protected:
    // A fatal failure in the base's SetUp returns from that function alone, so it is checked here
    // before the peers are dereferenced. The frames at the end let the network objects made by the
    // master reach the guest.
    void SetUp() override {
        SharkRoomTest::SetUp();
        if (HasFatalFailure()) return;
        hostWorld_ = std::make_unique<TransportWorld>(*host_);
        guestWorld_ = std::make_unique<TransportWorld>(*guest_);
        StepBoth(5);
    }

    void TearDown() override {
        // The worlds hold references to objects of the peers, so they go before the base class
        // takes the peers down. After an early return from SetUp they are null and resetting them
        // does nothing.
        guestWorld_.reset();
        hostWorld_.reset();
        SharkRoomTest::TearDown();
    }

    // The flare pistol's shot runs on every peer with the shooter's position.
    void FireFlare(const engine::Vector3& from) {
        // Called for its effect of making the host current; without it the manager would look up
        // the other peer's singletons.
        host_->app();
        hostWorld_->manager->OnInteractPlayer(from);
        guest_->app();
        guestWorld_->manager->OnInteractPlayer(from);
    }

    template <class T>
    size_t Count(SharkPeer& peer) {
        peer.app();
        return engine::FindObjectsOfType<T>().size();
    }

    // The master's own schedule sends nothing more, so that only the test's transport passes.
    void StopSchedule() {
        host_->app();
        // Clearing the windows prevents new choices, and ResetVars then drops a choice already
        // made during SetUp.
        hostWorld_->manager->windowTransportMovements.clear();
        hostWorld_->manager->ResetVars();
    }

    std::unique_ptr<TransportWorld> hostWorld_;
    std::unique_ptr<TransportWorld> guestWorld_;
};

TEST_F(TransportRoomTest, OnlyTheMasterRunsTheScheduleAndItsTransportsAreTheNetworkCopies) {
    // Index 0 is the first day window, where the clock stands; -1 on the guest means that no
    // window has been handled there.
    ASSERT_TRUE(StepUntil([&] { return hostWorld_->manager->lastWindowTimeIndex == 0; }, 50));
    EXPECT_NE(hostWorld_->manager->nextSpawnType, TransportType::None);
    guest_->app();
    EXPECT_EQ(guestWorld_->manager->lastWindowTimeIndex, -1) << "the guest chose nothing";
    EXPECT_EQ(guestWorld_->manager->nextSpawnType, TransportType::None);
    host_->app();
    for (const PValueTransportSpawn& entry : hostWorld_->manager->allTransport)
        EXPECT_GT(entry.Transport->NetViewId(), 0) << engine::EnumName(entry.TransportType);
}

TEST_F(TransportRoomTest, AGuestsFlareMakesTheMastersAirplaneDropOneCrateWhoseCellsReachTheGuest) {
    StopSchedule();
    struct Case {
        const char* name;
        float ahead;  // where the shooter stands along the airplane's course; negative is behind
        int flares;
        size_t crates;
    };
    const Case cases[] = {
        {"ahead", 30.0f, 1, 1},
        {"9 units behind", -9.0f, 1, 1},
        {"11 units behind", -11.0f, 1, 0},
        {"two flares ahead", 30.0f, 2, 1},
    };
    for (const Case& c : cases) {
        // Crates from earlier rows stay in the scene, so a row is judged by the increase and not
        // by the total.
        const size_t cratesBefore = Count<AirplaneDrop>(*host_);
        host_->app();
        AirPlane* plane = NetworkCopy<AirPlane>();
        ASSERT_NE(plane, nullptr);
        hostWorld_->manager->Spawn(TransportType::Airplane);
        guest_->app();
        AirPlane* guestPlane = NetworkCopy<AirPlane>();
        ASSERT_NE(guestPlane, nullptr);
        // Waiting on the guest's copy, not the master's, shows that the start has crossed the
        // network before the flare is fired.
        ASSERT_TRUE(StepUntil([&] { return guestPlane->IsMoving(); }, 20)) << c.name;
        host_->app();
        // Measured from the plane's position at this moment. At -9 the flare still counts and at
        // -11 it does not, so the limit lies between 9 and 11 units behind.
        const engine::Vector3 shooter =
            plane->transform().position() + plane->transform().forward() * c.ahead;
        // Fired without a frame in between, so the second flare arrives while the first is still
        // being handled and must not add a crate.
        for (int flare = 0; flare < c.flares; ++flare) FireFlare(shooter);
        StepBoth(3);
        EXPECT_EQ(Count<AirplaneDrop>(*host_) - cratesBefore, c.crates) << c.name;
        // The next row uses the same plane, so its flight has to be over first.
        ASSERT_TRUE(StepUntil([&] { return !plane->IsMoving(); }, 400)) << c.name;
        if (c.crates == 0) continue;
        host_->app();
        const std::vector<int32_t> cells = Quantities(*engine::FindObjectsOfType<AirplaneDrop>().back());
        guest_->app();
        // The copy that moved on the guest is the master's; the transports of the guest's own
        // manager are separate objects and stay still.
        EXPECT_FALSE(guestWorld_->manager->AnyMoving()) << "the guest's own transports never started";
        ASSERT_FALSE(engine::FindObjectsOfType<AirplaneDrop>().empty()) << c.name;
        EXPECT_EQ(Quantities(*engine::FindObjectsOfType<AirplaneDrop>().back()), cells) << c.name;
        EXPECT_EQ(cells.size(), 6u) << "one cell per cargo entry";
    }
}

TEST_F(TransportRoomTest, AGuestCannotShowOrSteerTheMastersTransportButMayAskTheOwnerForItsState) {
    StopSchedule();
    host_->app();
    AirPlane* plane = NetworkCopy<AirPlane>();
    ASSERT_NE(plane, nullptr);
    guest_->app();
    AirPlane* guestPlane = NetworkCopy<AirPlane>();
    ASSERT_NE(guestPlane, nullptr);
    auto* view = guestPlane->GetComponent<engine::NetworkView>();
    // Sent from the guest, which does not own the airplane. The master must drop both calls and
    // log a warning for each, leaving its plane hidden and still.
    view->RPC("RPC_SetActive", engine::RpcTarget::Others, true);
    view->RPC("RPC_OnStartMovement", engine::RpcTarget::Others, engine::Vector3{1.0f, 60.0f, 1.0f},
              engine::kIdentityRotation);
    StepBoth(3);
    host_->app();
    EXPECT_FALSE(plane->IsActive());
    EXPECT_FALSE(plane->IsMoving());
    for (const char* call : {"RPC_SetActive", "RPC_OnStartMovement"})
        EXPECT_TRUE(
            host_->log().Contains(std::string("Dropped remote call '") + call, engine::LogLevel::Warning))
            << call;

    hostWorld_->manager->Spawn(TransportType::Airplane);
    ASSERT_TRUE(StepUntil([&] { return guestPlane->IsMoving(); }, 20));
    guest_->app();
    // A direct call that changes the guest's copy alone, while the master's plane flies on.
    guestPlane->RPC_SetActive(false);  // as a peer that missed the start
    // Asking for the state is allowed to a peer that is not the owner, unlike the two calls above.
    view->RPC("RPC_CheckActiveState", engine::RpcTarget::Others);
    EXPECT_TRUE(StepUntil([&] { return guestPlane->IsActive() && guestPlane->IsMoving(); }, 20))
        << "the owner answers with its state and its pose";
}

TEST_F(TransportRoomTest, ATrawlerIgnoresAFlareAtNinetyTwoDegreesOrMore) {
    StopSchedule();
    struct Case {
        float degrees;
        bool asksForCrate;
    };
    // The flare works at 91 degrees and no longer at 92. The third row follows one that left
    // needDrop true, so it also relies on Spawn starting a passage with the flag cleared.
    for (const Case& c : {Case{60.0f, true}, Case{91.0f, true}, Case{92.0f, false}, Case{135.0f, false}}) {
        host_->app();
        Trauler* trawler = NetworkCopy<Trauler>();
        ASSERT_NE(trawler, nullptr);
        hostWorld_->manager->Spawn(TransportType::Ship);
        // Five seconds of travel put some distance between the start point and the trawler; with
        // both in one place there would be no angle to construct.
        StepBoth(static_cast<int>(5.0f / kFrameSeconds));
        host_->app();
        FireFlare(ShotAtAngle(trawler->spawnPoint, trawler->transform().position(), c.degrees));
        host_->app();
        EXPECT_EQ(trawler->needDrop, c.asksForCrate) << c.degrees;
    }
}

TEST_F(TransportRoomTest, TwoFlaresAtATrawlerGiveOneCrateFifteenUnitsDownstreamOfTheRaftsEdge) {
    StopSchedule();
    host_->app();
    Trauler* trawler = NetworkCopy<Trauler>();
    ASSERT_NE(trawler, nullptr);
    hostWorld_->manager->Spawn(TransportType::Ship);
    StepBoth(20);
    // The flares come while the raft still has its first size, and the second must not order
    // another crate.
    FireFlare(engine::vec3::zero);
    FireFlare(engine::vec3::zero);
    // The raft grows after the flares, from an edge at x 20, z 0 to one at x 32, z 3. The crate
    // must follow the new edge, so the place has to be read when the crate is dropped, not when it
    // is ordered.
    const engine::Vector3 grown = kRaftDownstream + engine::Vector3{12.0f, 0.0f, 3.0f};
    for (SharkPeer* peer : {host_.get(), guest_.get()}) {
        peer->app();
        // Both peers get the new edge, as they would if each had the same grown raft.
        Torvane::Dovo::ZaduDevudid::Instance()->dovoData.CenterDovoFlowSide = grown;
    }
    ASSERT_TRUE(StepUntil([&] { return Count<TraulerDrop>(*host_) > 0; }, 1000));
    host_->app();
    const TraulerDrop& crate = *engine::FindObjectsOfType<TraulerDrop>().front();
    // 32 + 15 = 47 along x, with z taken from the edge, 3.
    EXPECT_NEAR(crate.transform().position().x, grown.x + 15.0f, 0.01f);
    EXPECT_NEAR(crate.transform().position().z, grown.z, 0.01f);
    // The count is taken after the passage has ended, so a second crate dropped late would still
    // be seen.
    ASSERT_TRUE(StepUntil([&] { return !trawler->IsMoving(); }, 1000));
    EXPECT_EQ(Count<TraulerDrop>(*host_), 1u);
    EXPECT_EQ(Count<TraulerDrop>(*guest_), 1u);
    EXPECT_EQ(trawler->countSpawnedDrops, 0) << "reset when the passage ends";
}

}  // namespace transport_test
