/*
 * Follows a lost raft through its whole life: the schedule's wait, the spawn beside the players'
 * raft, the building of its pieces and chests, the drift, and the despawn that hands the pieces
 * back to the pool. LostRaftWorld adds the services this needs to a peer, and the offline fixture
 * and the room fixture both build on it. Many tests skip the wait by calling SpawnLostDovo, or
 * feed OnUpdate large time steps instead of stepping hundreds of seconds. Raft searches look at
 * the current peer, so the room tests select a peer before each use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/lostrafts/LostRaftsContent.hpp"
#include "content/transport/TransportContent.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/trade/WelcomeDovoTrigger.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/IndicatorController.hpp"
#include "game/ui/hud/BaseIndicatorUI.hpp"
#include "game/world/LostDovo.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/TransportManager.hpp"
#include "game/world/WeatherManager.hpp"
#include "game/world/lostrafts/LostDovoMovement.hpp"
#include "game/world/lostrafts/LostDovoSchedule.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace lostraft_test {

using shark_test::kFrameSeconds;
using shark_test::SharkPeer;
using Torvane::ItemType;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::Enums::BuildItemId;
using Torvane::LostRafts::LostDovoMovementState;

// The lost rafts of the raft scene on one peer: the players' raft's sides, the clock, the anchor
// count, the HUD's lost-raft indicator, a local player away from every raft and the transport
// manager with the lost rafts' schedule.
struct LostRaftWorld {
    explicit LostRaftWorld(SharkPeer& peer) {
        engine::App& app = peer.app();
        content::RegisterTransports(app);
        auto& raft = engine::SceneObject::Create("Raft").AddComponent<Torvane::Dovo::ZaduDevudid>();
        // The raft's sides lie at z 6 and z -6; the distance checks on the drift path subtract
        // this 6.
        raft.dovoData.CenterDovoLeftSide = {0.0f, 0.0f, 6.0f};
        raft.dovoData.CenterDovoRightSide = {0.0f, 0.0f, -6.0f};
        weather = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
        props = engine::SceneObject::Create("Props").AddComponent<PropsController>();
        indicator =
            engine::SceneObject::Create("LostDovoIndicator").AddComponent<Torvane::UI::BaseIndicatorUI>();
        // Starts switched off, so an active indicator later on can be put down to a lost raft.
        indicator->SetIsActive(false);
        // The indicator must be assigned before a raft spawns, because the HUD's controller is
        // where the tests expect it to be switched.
        BaseUIManager::Instance()->IndicatorController->LostDovoIndicator = indicator;
        // Fifty units below the surface, the player cannot count as aboard by accident; tests put
        // it aboard through Board.
        player = peer.Swimmer({0.0f, -50.0f, 0.0f});
        player->Stats->SetEnabled(false);  // never starves while the test runs
        engine::SceneObject& managers = engine::SceneObject::Create("Transports");
        // This call puts the schedule on the same object, which is why it can be fetched from
        // there afterwards.
        content::AddTransportManager(managers);
        schedule = managers.GetComponent<LostDovoSchedule>();
        // Exactly the play time from which lost rafts may come, so the tests need not play through
        // the first twenty minutes.
        peer.saves().SavingData.timePlayed = 1200.0f;
    }

    engine::Ref<WeatherManager> weather;
    engine::Ref<PropsController> props;
    engine::Ref<Torvane::UI::BaseIndicatorUI> indicator;
    engine::Ref<Player> player;
    engine::Ref<LostDovoSchedule> schedule;
};

// The built lost rafts on the current peer.
std::vector<LostDovo*> LostRafts() {
    // A raft object can exist without being built, for example when its document is missing, and
    // such a raft is left out.
    std::vector<LostDovo*> built;
    for (LostDovo* raft : engine::FindObjectsOfType<LostDovo>())
        if (raft->IsBuilt()) built.push_back(raft);
    return built;
}

// What a peer built: each piece's type, id and place on the raft, in the raft's order.
using PieceLine = std::tuple<BuildItemId, int32_t, int, int, int>;
// Describes the pieces in a form two peers can compare with plain equality, although their rafts
// have drifted to slightly different places.
std::vector<PieceLine> Pieces(const LostDovo& raft) {
    std::vector<PieceLine> lines;
    for (const BasePoolingBuilding* piece : raft.GetComponentsInChildren<BasePoolingBuilding>(true)) {
        // Places are taken relative to the raft and rounded to tenths: a local x of 1.26 becomes
        // 13. Small float differences between peers mostly vanish that way.
        const engine::Vector3 local = raft.transform().InverseTransformPoint(piece->transform().position());
        lines.emplace_back(piece->buildItemId, piece->id, static_cast<int>(std::lround(local.x * 10.0f)),
                           static_cast<int>(std::lround(local.y * 10.0f)),
                           static_cast<int>(std::lround(local.z * 10.0f)));
    }
    return lines;
}

// Returns the first match in the raft's order, or null when the raft has no piece of the type.
BasePoolingBuilding* PieceOf(const LostDovo& raft, BuildItemId type) {
    for (BasePoolingBuilding* piece : raft.GetComponentsInChildren<BasePoolingBuilding>(true))
        if (piece->buildItemId == type) return piece;
    return nullptr;
}

class LostRaftOfflineTest : public shark_test::SharkWorldTest {
protected:
    // The member is built from the base's peer, so that peer has to exist once the base
    // constructor is done; SetUp would be too late.
    LostRaftOfflineTest() : world(*world_) {}

    // A lost raft from the schedule, drifting after its first frames.
    LostDovo& Spawn() {
        // Calls the spawn directly, past the wait. No other built raft may be around, since the
        // check below expects exactly one.
        world.schedule->SpawnLostDovo();
        StepSeconds(2.0f * kFrameSeconds);
        const std::vector<LostDovo*> rafts = LostRafts();
        EXPECT_EQ(rafts.size(), 1u);
        return *rafts.front();
    }

    // A lost raft of the kind, built as on a peer without a room.
    LostDovo& Made(const char* kind) {
        // Creates the raft without initializing it, so a test can still change its chest content
        // or drop its document before it is built.
        engine::SceneObject* made = world_->app().templates().Instantiate(kind);
        EXPECT_NE(made, nullptr) << kind;
        return *made->GetComponent<LostDovo>();
    }

    // Edits the trigger's list directly, so being aboard does not depend on physics or on where
    // the player is. Clearing first keeps the player from being listed twice.
    static void Board(LostDovo& raft, Player& player, bool aboard) {
        raft.welcomeDovoTrigger->playersOnDovo.clear();
        if (aboard) raft.welcomeDovoTrigger->playersOnDovo.emplace_back(player.gameObject());
    }

    LostRaftWorld world;
};

TEST_F(LostRaftOfflineTest, NoLostRaftComesInTheFirstTwentyMinutesOfPlayNorWhileAnAnchorIsDown) {
    struct Case {
        const char* name;
        float played;
        bool anchorDown;
        bool comes;
    };
    const Case cases[] = {
        {"after 1199 s of play", 1199.0f, false, false},
        {"after 1200 s of play", 1200.0f, false, true},
        {"after 1200 s with an anchor down", 1200.0f, true, false},
    };
    for (const Case& c : cases) {
        // Every case gets a new peer. The fixture's own world belongs to the peer replaced here,
        // so the loop works with the fresh one.
        world_ = std::make_unique<SharkPeer>();
        LostRaftWorld fresh(*world_);
        // Must follow the construction above, which sets the play time to 1200 s.
        world_->saves().SavingData.timePlayed = c.played;
        if (c.anchorDown) fresh.props->OnAnchorDown();
        // Any wait is at most 600 s; the spawn follows on the next allowed frame.
        for (int update = 0; update < 3; ++update) fresh.schedule->OnUpdate(601.0f);
        EXPECT_EQ(LostRafts().size(), c.comes ? 1u : 0u) << c.name;
        if (!c.anchorDown) continue;
        fresh.props->OnAnchorUp();
        // The first update uses up the wait that the anchor held back, and the second is the frame
        // on which the raft may spawn.
        fresh.schedule->OnUpdate(601.0f);
        fresh.schedule->OnUpdate(kFrameSeconds);
        EXPECT_EQ(LostRafts().size(), 1u) << "raising the anchor lets the wait run";
    }
}

TEST_F(LostRaftOfflineTest, AfterALostRaftDespawnsTheNextComesThreeToSixHundredSecondsLater) {
    LostDovo& raft = Spawn();
    // Longer than the longest wait of 600 s, so a schedule that kept counting beside a living raft
    // would spawn a second one.
    world.schedule->OnUpdate(1000.0f);
    world.schedule->OnUpdate(kFrameSeconds);
    EXPECT_EQ(LostRafts().size(), 1u) << "no second raft while the first drifts";
    raft.DovoMovement()->Despawn();
    StepSeconds(kFrameSeconds);
    ASSERT_TRUE(LostRafts().empty());
    EXPECT_TRUE(world.schedule->_active);
    ASSERT_TRUE(world.schedule->_timerStartRunning);
    // The wait is drawn at random, so the test reads it and steps relative to it.
    const float wait = world.schedule->_timerStart;
    EXPECT_GE(wait, 300.0f);
    EXPECT_LE(wait, 600.0f);
    // With a wait of 450 s this runs 449 s, and one more frame still falls short. The extra second
    // below then carries it past the end.
    world.schedule->OnUpdate(wait - 1.0f);
    world.schedule->OnUpdate(kFrameSeconds);
    EXPECT_TRUE(LostRafts().empty()) << "the wait has not run out";
    world.schedule->OnUpdate(1.0f);
    world.schedule->OnUpdate(kFrameSeconds);
    EXPECT_EQ(LostRafts().size(), 1u);
}

// The expected cells follow from one index shared by all chests of a raft: tier loot moves it on,
// pearls are put at it without moving it. In the small raft the first chest gets loot in cell 0
// and pearls in cell 1, and the second continues with loot in cell 1 and pearls in cell 2. Without
// tier-one loot the index stays at 0, so both chests have pearls in cell 0.
TEST_F(LostRaftOfflineTest, EachKindFillsItsChestsAlongOneRunningCellIndex) {
    enum class Cell { Empty, TierOne, TierTwo, Pearls, BigPearls };
    struct Case {
        const char* name;
        const char* kind;
        bool withoutTierOne;
        std::vector<std::vector<Cell>> chests;  // the first cells of each chest, in the raft's order
    };
    const Case cases[] = {
        {"two small chests",
         content::kLostDovoSmallTemplate,
         false,
         {{Cell::TierOne, Cell::Pearls, Cell::Empty}, {Cell::Empty, Cell::TierOne, Cell::Pearls}}},
        {"one big chest",
         content::kLostDovoStoreTemplate,
         false,
         {{Cell::TierOne, Cell::TierTwo, Cell::BigPearls, Cell::Empty}}},
        {"two small chests without tier-one loot",
         content::kLostDovoSmallTemplate,
         true,
         {{Cell::Pearls, Cell::Empty}, {Cell::Pearls, Cell::Empty}}},
    };
    // The loot is drawn at random, so a cell is checked against the list of allowed types and not
    // against one item.
    const std::vector<ItemType> tierOne{ItemType::Planks, ItemType::Rope, ItemType::Scrap, ItemType::Rags};
    const std::vector<ItemType> tierTwo{ItemType::CannedFood, ItemType::WaterBottle,
                                        ItemType::SignalPistolAmmo};
    const auto holds = [](const std::vector<ItemType>& table, ItemType type) {
        return std::find(table.begin(), table.end(), type) != table.end();
    };
    for (const Case& c : cases) {
        LostDovo& raft = Made(c.kind);
        // Has to happen before Initialize, which fills the chests from this content.
        if (c.withoutTierOne) raft._chestContent.tierOneReward.clear();
        raft.Initialize();
        EXPECT_FALSE(world_->log().Contains("fewer cells than", engine::LogLevel::Error))
            << c.name << ": the document's storage records have the pieces' cells";
        const std::vector<Chest*> chests = raft.GetComponentsInChildren<Chest>(true);
        // The count is asserted because the loops below index both lists together.
        ASSERT_EQ(chests.size(), c.chests.size()) << c.name;
        for (size_t k = 0; k < chests.size(); ++k)
            for (size_t index = 0; index < c.chests[k].size(); ++index) {
                const Torvane::UI::Slots::SlotModel& cell = *chests[k]->slots[index];
                const ItemType type = cell.GetItemType();
                const int32_t count = cell.GetCount();
                const std::string where =
                    std::string(c.name) + ", chest " + std::to_string(k) + ", cell " + std::to_string(index);
                switch (c.chests[k][index]) {
                    case Cell::Empty:
                        EXPECT_TRUE(cell.IsEmpty()) << where;
                        break;
                    case Cell::TierOne:
                        EXPECT_TRUE(holds(tierOne, type)) << where;
                        break;
                    case Cell::TierTwo:
                        EXPECT_TRUE(holds(tierTwo, type)) << where;
                        break;
                    case Cell::Pearls:
                    case Cell::BigPearls:
                        EXPECT_EQ(type, ItemType::ShellPearl) << where;
                        EXPECT_GE(count, 5) << where;
                        // Both pearl kinds start at 5; the small raft's chests may hold up to 24
                        // and the big chest up to 49.
                        EXPECT_LE(count, c.chests[k][index] == Cell::Pearls ? 24 : 49) << where;
                        break;
                }
                if (!cell.IsEmpty()) {
                    EXPECT_GT(count, 0) << where;
                }
                // The saved ids run parallel to the slots, and empty cells are compared as well,
                // so filling a slot without updating the saved form is caught.
                EXPECT_EQ(chests[k]->IDs.at(index), static_cast<int32_t>(type)) << "the saved form follows";
            }
    }
}

TEST_F(LostRaftOfflineTest, AChestOnTheRaftIsSavedIntoTheRaftsOwnDocument) {
    LostDovo& raft = Made(content::kLostDovoSmallTemplate);
    raft.Initialize();
    Chest& chest = *raft.GetComponentsInChildren<Chest>(true).front();
    // Cell 2 of the first small chest is left empty by the filling, so the three ropes saved below
    // can come from this line alone.
    chest.slots[2]->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Rope), 0, 20, 3, "");
    chest.SaveData();

    EXPECT_FALSE(world_->log().Contains("not found in save data", engine::LogLevel::Error));
    // The raft's document must have a chest list here, as the pointer is followed without a check.
    const auto& own = *SavingData::ListOf(raft.savingData().chests);
    const auto record =
        std::find_if(own.begin(), own.end(), [&](const auto& r) { return r.id == chest.Id(); });
    ASSERT_NE(record, own.end());
    EXPECT_EQ(record->IDs->at(2), static_cast<int32_t>(ItemType::Rope));
    EXPECT_EQ(record->quants->at(2), 3);
    const auto* players = SavingData::ListOf(world_->saves().SavingData.chests);
    // A missing list is as good as a list without the record, because the players may have no
    // chest at all.
    EXPECT_TRUE(!players || std::none_of(players->begin(), players->end(), [&](const auto& r) {
        return r.id == chest.Id();
    })) << "the players' document keeps no record of it";
}

TEST_F(LostRaftOfflineTest, ARaftWithoutItsDocumentLogsAnErrorAndIsNotBuilt) {
    LostDovo& raft = Made(content::kLostDovoSmallTemplate);
    // Dropped before the start call, which is where the raft would be built from it.
    raft._savingDataWrapper.reset();
    // Called as a plain local method, so no room is needed and the result can be checked at once.
    raft.DovoMovement()->RPC_OnStartMovement({10.0f, 0.0f, 10.0f}, {-10.0f, 0.0f, 10.0f});
    EXPECT_TRUE(world_->log().Contains("_saving data isn't defined", engine::LogLevel::Error));
    EXPECT_FALSE(raft.IsBuilt());
    EXPECT_TRUE(raft.GetComponentsInChildren<BasePoolingBuilding>(true).empty());
}

TEST_F(LostRaftOfflineTest, ItDriftsBesideTheRaftOnItsOwnSideAndGetsNoPieceIdOfThePlayers) {
    // A last id of 37 for the players lets the test check that the raft's piece ids begin at 37
    // plus the offset, well away from ids the players' pieces use.
    world_->saves().SavingData.floorLastId = 37;
    // Side and distance are random, so several spawns are checked.
    for (int spawn = 0; spawn < 6; ++spawn) {
        LostDovo& raft = Spawn();
        LostDovoMovement& drift = *raft.DovoMovement();
        // Measured from the edge of the players' raft: a spawn at z -30 is 30 - 6 = 24 units away.
        // The allowed 10 to 58 therefore means an absolute z of 16 to 64.
        const float sideDistance = std::abs(drift.spawnPoint.z) - 6.0f;
        EXPECT_GE(sideDistance, 10.0f);
        EXPECT_LE(sideDistance, 58.0f);
        EXPECT_EQ(drift.spawnPoint.z > 0.0f, drift.isLeftSide);
        EXPECT_FLOAT_EQ(drift.despawnPoint.x - drift.spawnPoint.x, drift.isLeftSide ? 100.0f : -100.0f)
            << "left drifts towards +x, right towards -x";
        EXPECT_EQ(drift.currentState, LostDovoMovementState::MoveToDespawn);
        for (const PieceLine& piece : Pieces(raft)) EXPECT_GE(std::get<1>(piece), 37 + LostDovo::idOffset);
        // The raft must be gone before the next round, because Spawn expects to find exactly one.
        drift.Despawn();
        StepSeconds(kFrameSeconds);
    }
}

TEST_F(LostRaftOfflineTest, APlayerAboardStopsItAndSteppingOffLetsItDrift) {
    LostDovo& raft = Spawn();
    LostDovoMovement& drift = *raft.DovoMovement();
    EXPECT_TRUE(world.indicator->IsActive());
    EXPECT_EQ(world.indicator->target.get(), &drift.transform());
    Board(raft, *world.player, true);
    // One frame lets the raft notice the player; the position is noted after that, so the exact
    // comparison below is fair.
    StepSeconds(kFrameSeconds);
    const engine::Vector3 stoppedAt = drift.transform().position();
    StepSeconds(1.0f);
    EXPECT_EQ(drift.currentState, LostDovoMovementState::Stopped);
    EXPECT_EQ(drift.transform().position(), stoppedAt);
    EXPECT_FALSE(world.indicator->IsActive());
    Board(raft, *world.player, false);
    StepSeconds(1.0f);
    EXPECT_EQ(drift.currentState, LostDovoMovementState::MoveToDespawn);
    // One second of drift covers about 5 units. The tolerance of 0.6 allows for the frame or so it
    // takes to get going again.
    EXPECT_NEAR(engine::Distance(drift.transform().position(), stoppedAt), 5.0f, 0.6f);
    EXPECT_TRUE(world.indicator->IsActive());
}

TEST_F(LostRaftOfflineTest, AnchorsAndThePausedClockHoldItAsTheyShould) {
    using Step = std::function<void(float)>;
    struct Case {
        const char* name;
        // The arrangement receives the step function, so a case can let time pass between two of
        // its actions.
        std::function<void(LostRaftWorld&, LostDovo&, const Step&)> arrange;
        LostDovoMovementState state;
        bool moves;
    };
    const Case cases[] = {
        {"an anchor down, nobody aboard",
         [](LostRaftWorld& w, LostDovo&, const Step&) { w.props->OnAnchorDown(); },
         LostDovoMovementState::Stopped, false},
        {"the last anchor raised",
         [](LostRaftWorld& w, LostDovo&, const Step& step) {
             w.props->OnAnchorDown();
             step(1.0f);
             w.props->OnAnchorUp();
         },
         LostDovoMovementState::MoveToDespawn, true},
        {"a paused clock with a player aboard",
         [](LostRaftWorld& w, LostDovo& raft, const Step&) {
             // The clock stops before the player boards, and the expected state shows that
             // boarding is not acted on while it is paused.
             w.weather->SetPause(true);
             Board(raft, *w.player, true);
         },
         LostDovoMovementState::MoveToDespawn, false},
        {"a paused clock after stepping off",
         [](LostRaftWorld& w, LostDovo& raft, const Step& step) {
             // The raft gets a frame to stop before the clock is paused. Stepping off then brings
             // the state back to MoveToDespawn, yet the raft stays put, so a drifting state alone
             // does not mean that it moves.
             Board(raft, *w.player, true);
             step(kFrameSeconds);
             w.weather->SetPause(true);
             Board(raft, *w.player, false);
         },
         LostDovoMovementState::MoveToDespawn, false},
    };
    const Step step = [this](float seconds) { StepSeconds(seconds); };
    for (const Case& c : cases) {
        // Undoes what an earlier case may have left, since all cases share one world.
        world.weather->SetPause(false);
        LostDovo& raft = Spawn();
        LostDovoMovement& drift = *raft.DovoMovement();
        c.arrange(world, raft, step);
        // A frame passes before the position is noted, so movement from the frame of the change is
        // not counted.
        StepSeconds(kFrameSeconds);
        const engine::Vector3 before = drift.transform().position();
        StepSeconds(1.0f);
        EXPECT_EQ(drift.currentState, c.state) << c.name;
        EXPECT_EQ(drift.transform().position() != before, c.moves) << c.name;
        while (world.props->HasDownedAnchors()) world.props->OnAnchorUp();
        world.weather->SetPause(false);
        // Called directly, so the raft goes away whatever state the case left it in.
        drift.Despawn();
        StepSeconds(kFrameSeconds);
    }
}

TEST_F(LostRaftOfflineTest, AtTheEndOfItsPathItDespawnsAndItsPiecesGoBackToThePoolAsTheirOwn) {
    LostDovo& raft = Spawn();
    // At 50 units a second the path of 100 units takes 2 s, so the 3 s below are enough to reach
    // its end.
    raft.DovoMovement()->_speedMovement = 50.0f;
    // References are kept instead of raw pointers, because they test as empty when a piece has
    // been destroyed with the raft.
    std::vector<engine::Ref<BasePoolingBuilding>> pieces;
    for (BasePoolingBuilding* piece : raft.GetComponentsInChildren<BasePoolingBuilding>(true))
        pieces.emplace_back(*piece);
    ASSERT_FALSE(pieces.empty());
    StepSeconds(3.0f);
    EXPECT_TRUE(LostRafts().empty());
    EXPECT_TRUE(world.schedule->_timerStartRunning) << "the schedule's wait is re-armed";
    for (const engine::Ref<BasePoolingBuilding>& piece : pieces) {
        ASSERT_TRUE(piece) << "a piece went with the raft instead of back to the pool";
        // The pool hands pieces out again. One that still carried this flag would go on using the
        // lost raft's document when the players build it.
        EXPECT_FALSE(piece->useCustomSavingData());
        for (auto* destruction :
             piece->GetComponentsInChildren<Torvane::Building::PoolDestructionObject>(true))
            EXPECT_FALSE(destruction->_useCustomSavingData);
    }
    EXPECT_FALSE(world.indicator->IsActive());
}

TEST_F(LostRaftOfflineTest, ARemovedPieceBackInThePoolNeverTakesAPieceOfThePlayersRaftAlong) {
    // Leaves the small kind as the sole choice, so the raft is sure to have a chest and a chest
    // record.
    world.schedule->_lostDovoTemplates = {content::kLostDovoSmallTemplate};
    LostDovo& raft = Spawn();
    BasePoolingBuilding* lostChest = PieceOf(raft, BuildItemId::Chest);
    ASSERT_NE(lostChest, nullptr);
    const engine::Ref<BasePoolingBuilding> chestObject(*lostChest);
    // Read before the chest is removed, while its record is still in the document. The record's
    // pid names the piece below the chest.
    const int32_t floorId = raft.savingData().chests->front().pid;
    raft.GetPoolDestructionObjectById(lostChest->id)->RemoveBuildable(false);
    // A removed chest must leave the raft's hierarchy, or it would vanish together with the raft.
    ASSERT_FALSE(chestObject->transform().IsChildOf(raft.transform()));
    BasePoolingBuilding& own = world_->Built(BuildItemId::Chest, {0.0f, 1.0f, 0.0f});
    ASSERT_EQ(&own, chestObject.get()) << "the pool hands the removed chest out again";
    EXPECT_FALSE(own.useCustomSavingData());
    ASSERT_NE(raft.GetPoolDestructionObjectById(floorId), nullptr);
    // Removing a floor also takes what stands on it. If the floor still remembered the old chest,
    // the same object, by now the players' chest, would be removed with it.
    raft.GetPoolDestructionObjectById(floorId)->RemoveBuildable(false);
    EXPECT_TRUE(own.gameObject().activeSelf());
    const auto& chests = *world_->saves().SavingData.chests;
    EXPECT_TRUE(std::any_of(chests.begin(), chests.end(), [&](const SBIChest& r) { return r.id == own.id; }))
        << "the player's chest keeps its record";
}

TEST_F(LostRaftOfflineTest, AStateUpdateOfTheWrongShapeIsDroppedWithAWarning) {
    LostDovo& raft = Spawn();
    LostDovoMovement& drift = *raft.DovoMovement();
    const engine::Vector3 at = drift.transform().position();
    // A valid update is an int32 state followed by a position. The three arrays break this in
    // turn: the position is missing, 9 is not a known state, and the state has the type uint8.
    for (const engine::ObjectArray& values :
         {engine::ObjectArray{int32_t{2}}, engine::ObjectArray{int32_t{9}, engine::Vector3{0.0f}},
          engine::ObjectArray{uint8_t{2}, engine::Vector3{0.0f}}}) {
        engine::ViewStream stream = engine::ViewStream::ForReading(values);
        drift.OnSerializeView(stream, {});
        EXPECT_EQ(drift.currentState, LostDovoMovementState::MoveToDespawn);
        // The position must be untouched too, so an update is dropped as a whole and not half
        // applied.
        EXPECT_EQ(drift.transform().position(), at);
    }
    EXPECT_TRUE(
        world_->log().Contains("a state update of the wrong shape was dropped", engine::LogLevel::Warning));
    // The well-formed counterpart: state 2 is Stopped, and the position is taken over exactly.
    // Without it, a reader that drops everything would pass.
    engine::ViewStream good = engine::ViewStream::ForReading({int32_t{2}, engine::Vector3{1.0f, 0.0f, 2.0f}});
    drift.OnSerializeView(good, {});
    EXPECT_EQ(drift.currentState, LostDovoMovementState::Stopped);
    EXPECT_EQ(drift.transform().position(), (engine::Vector3{1.0f, 0.0f, 2.0f}));
}

// A master and a guest in one room, each with the lost rafts of the raft scene.
class LostRaftRoomTest : public shark_test::SharkRoomTest {
protected:
    void SetUp() override {
        SharkRoomTest::SetUp();
        // A failed ASSERT in the base returns from the base alone. Without this check the lines
        // below could follow null peers.
        if (HasFatalFailure()) return;
        hostWorld_ = std::make_unique<LostRaftWorld>(*host_);
        guestWorld_ = std::make_unique<LostRaftWorld>(*guest_);
        StepBoth(5);
    }

    void TearDown() override {
        // The worlds hold references into the peers' apps, so they are released before the base
        // takes the peers down.
        guestWorld_.reset();
        hostWorld_.reset();
        SharkRoomTest::TearDown();
    }

    std::vector<LostDovo*> RaftsOn(SharkPeer& peer) {
        // Makes the peer current, and it stays current after the return, so callers must select
        // the other peer again before acting on it.
        peer.app();
        return LostRafts();
    }

    std::unique_ptr<LostRaftWorld> hostWorld_;
    std::unique_ptr<LostRaftWorld> guestWorld_;
};

TEST_F(LostRaftRoomTest, BothPeersBuildTheSamePiecesAndRotationFromOneViewId) {
    // The kind, the side and the pieces vary from spawn to spawn, so several are compared.
    for (int spawn = 0; spawn < 3; ++spawn) {
        host_->app();
        hostWorld_->schedule->SpawnLostDovo();
        ASSERT_TRUE(StepUntil([&] { return RaftsOn(*guest_).size() == 1; }, 20));
        LostDovo& hostRaft = *RaftsOn(*host_).front();
        LostDovo& guestRaft = *RaftsOn(*guest_).front();
        // Two unset ids would also be equal, so the host's id is required to be a real one first.
        ASSERT_GT(hostRaft.DovoMovement()->NetViewId(), 0);
        EXPECT_EQ(guestRaft.DovoMovement()->NetViewId(), hostRaft.DovoMovement()->NetViewId());
        EXPECT_EQ(Pieces(guestRaft), Pieces(hostRaft));
        EXPECT_FLOAT_EQ(guestRaft.transform().eulerAngles().y, hostRaft.transform().eulerAngles().y);
        // The guest hears of the movement a little later, so the positions may differ slightly,
        // while pieces and rotation must agree.
        EXPECT_LT(engine::Distance(guestRaft.transform().position(), hostRaft.transform().position()), 1.0f);
        EXPECT_EQ(guestRaft.DovoMovement()->currentState, LostDovoMovementState::MoveToDespawn);
        // Looking up the guest's raft left the guest current, and the despawn has to run on the
        // owner.
        host_->app();
        hostRaft.DovoMovement()->Despawn();
        ASSERT_TRUE(StepUntil([&] { return RaftsOn(*guest_).empty(); }, 20))
            << "the owner's despawn reaches the guest";
    }
}

TEST_F(LostRaftRoomTest, AGuestNeitherSpawnsNorStartsTheMastersLostRaft) {
    guest_->app();
    guestWorld_->schedule->SpawnLostDovo();
    // Each update is longer than the longest wait, so a guest whose schedule ran would have
    // spawned by now.
    for (int update = 0; update < 3; ++update) guestWorld_->schedule->OnUpdate(601.0f);
    StepBoth(5);
    EXPECT_TRUE(RaftsOn(*guest_).empty());
    EXPECT_TRUE(RaftsOn(*host_).empty());

    host_->app();
    hostWorld_->schedule->SpawnLostDovo();
    ASSERT_TRUE(StepUntil([&] { return RaftsOn(*guest_).size() == 1; }, 20));
    host_->app();
    LostDovoMovement& hostDrift = *RaftsOn(*host_).front()->DovoMovement();
    // Copied before the guest's calls, to compare with afterwards.
    const engine::Vector3 despawn = hostDrift.despawnPoint;
    guest_->app();
    auto* view = RaftsOn(*guest_).front()->GetComponent<engine::NetworkView>();
    // The guest calls the raft's movement and visibility methods on the host. The points lie far
    // from any real path, so an accepted call would change the despawn point visibly.
    view->RPC("RPC_OnStartMovement", engine::RpcTarget::Others, engine::Vector3{500.0f, 0.0f, 500.0f},
              engine::Vector3{600.0f, 0.0f, 500.0f});
    view->RPC("RPC_SetActive", engine::RpcTarget::Others, false);
    StepBoth(3);
    host_->app();
    EXPECT_EQ(hostDrift.despawnPoint, despawn);
    EXPECT_TRUE(hostDrift.IsActive());
    // The unchanged raft alone could also mean that the calls never arrived; the warnings prove
    // that they did and were dropped.
    for (const char* call : {"RPC_OnStartMovement", "RPC_SetActive"})
        EXPECT_TRUE(
            host_->log().Contains(std::string("Dropped remote call '") + call, engine::LogLevel::Warning))
            << call;
}

}  // namespace lostraft_test
