/*
 * Checks how the trader's raft picks a path, answers a flare, moors, leaves and reads its streamed
 * state, and how its goods are bought, all within one game. TradeRaftWorld sets up the players'
 * raft and the trader, and the fixture's Restart gives a case a new pair of them. The raft tests
 * place pieces and piers first, since StartMovement chooses the path from what is already built,
 * then step the app and follow currentState. GoodsWorld does without the raft and sets goods,
 * purse and inventory directly, so payment and delivery are tested on their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "content/trade/TradeContent.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/building/preview/PhantomManager.hpp"
#include "game/items/DropItemPickable.hpp"
#include "game/items/SlotModel.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/MoneyManagerNetView.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/trade/TradeItemInteractionObject.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/WelcomeDovoTrigger.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace trade_raft_test {

using shark_test::BuildItemId;
using shark_test::SharkPeer;
using Torvane::ItemType;
using Torvane::Building::BasePoolingBuilding;

// The players' raft's left edge is at z = 10, its right edge at z = -10; the trader's paths
// pass 30 units beyond them.
struct TradeRaftWorld {
    explicit TradeRaftWorld(SharkPeer& peer) {
        engine::App& app = peer.app();
        // Registered before the raft is instantiated below, which looks its template up by name in
        // the same app.
        content::RegisterTrade(app);
        auto& dovo = engine::SceneObject::Create("Raft").AddComponent<Torvane::Dovo::ZaduDevudid>();
        dovo.dovoData.CenterDovoLeftSide = {0.0f, 0.0f, 10.0f};
        dovo.dovoData.CenterDovoRightSide = {0.0f, 0.0f, -10.0f};
        raft = app.templates().Instantiate(content::kTradeShipDovoTemplate)->GetComponent<TradeShipDovo>();
    }

    engine::Ref<TradeShipDovo> raft;
};

// Works out the expected mooring apart from the raft's own code: from the piece, go offset units
// along the z axis of a floor in its default rotation, forwards for the left side and backwards
// for the right, then drop to height 0.
engine::Vector3 MooringBeside(const engine::Vector3& piece, bool leftSide, float offset) {
    const engine::Quaternion floor = engine::Euler(Torvane::Building::PhantomManager::defaultFloorRotation);
    engine::Vector3 target = piece + offset * (floor * engine::Vector3{0.0f, 0.0f, leftSide ? 1.0f : -1.0f});
    target.y = 0.0f;
    return target;
}

class TradeShipDovoTest : public shark_test::SharkWorldTest {
protected:
    TradeShipDovoTest() : trade_(std::make_unique<TradeRaftWorld>(*world_)) {}

    TradeShipDovo& raft() { return *trade_->raft; }
    // A fresh game with its trader's raft.
    void Restart() {
        // The trade world refers to objects of the old game, so it is released before that game is
        // replaced.
        trade_.reset();
        world_ = std::make_unique<SharkPeer>();
        trade_ = std::make_unique<TradeRaftWorld>(*world_);
    }
    // Builds a pier and then marks its saved record as open, matching the two by id. The pier has
    // to be built first, as its record is what gets changed.
    void OpenPier(const engine::Vector3& at) {
        const BasePoolingBuilding& pier = world_->Built(BuildItemId::Pier, at);
        for (SBIPier& record : world_->saves().SavingData.piers)
            if (record.id == pier.id) record.isOpen = true;
    }
    // The condition is tested before each frame, so one that already holds costs no step, and once
    // more at the end, so one met by the last frame still counts. Gives false when the time runs
    // out.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds && !done(); t += shark_test::kFrameSeconds) world_->app().Step();
        return done();
    }

    std::unique_ptr<TradeRaftWorld> trade_;
};

TEST(TradeShipDovoLineTest, TheNearestPointOfASegmentIsClampedToItsEnds) {
    struct Case {
        const char* name;
        engine::Vector3 origin, end, point, nearest;
    };
    // In the reversed case the point lies 7 of 10 units along from x = 10, which gives x = 3. For
    // x = 15 the fraction would be 1.5 and is held to 1, the end. A segment of no length has no
    // direction to project on, and its one point is the answer.
    const Case cases[] = {
        {"beside the middle", {0, 0, 0}, {10, 0, 0}, {4, 0, 3}, {4, 0, 0}},
        {"before the start", {0, 0, 0}, {10, 0, 0}, {-5, 0, 2}, {0, 0, 0}},
        {"past the end", {0, 0, 0}, {10, 0, 0}, {15, 0, -2}, {10, 0, 0}},
        {"a reversed segment", {10, 0, 0}, {0, 0, 0}, {3, 0, 1}, {3, 0, 0}},
        {"a segment of no length", {2, 0, 2}, {2, 0, 2}, {7, 0, 7}, {2, 0, 2}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 found = TradeShipDovo::FindNearestPointOnLine(c.origin, c.end, c.point);
        EXPECT_NEAR(engine::Distance(found, c.nearest), 0.0f, 1e-4f) << c.name;
    }
}

TEST_F(TradeShipDovoTest,
       WithTwoOpenPiersItTakesThePathNearestEitherPierAndMooresBesideTheOutermostPieceThere) {
    struct Case {
        const char* name;
        float leftPierZ;  // the right pier at z = -9 is 31 units from its path
        bool leftSide;
        engine::Vector3 piece;
    };
    // The paths run at z = 40 and z = -40. The right pier at -9 is 31 away from its path; a left
    // pier at 7 is 33 away, so the right path wins, and one at 11 is 29 away, so the left path
    // wins.
    const Case cases[] = {
        // Upstream of the right pier (x 5 or less), the piece with the smallest z.
        {"the right pier is nearer", 7.0f, false, {-4.0f, 0.0f, -10.0f}},
        // Downstream of the left pier (x -3 or more), the piece with the greatest z.
        {"the left pier is nearer", 11.0f, true, {1.0f, 0.0f, 12.0f}},
    };
    for (const Case& c : cases) {
        Restart();
        // Each side has a decoy farther out but on the wrong side of its pier: the piece at x = 8,
        // z = -11 is past the right pier's x of 5, and the one at x = -6, z = 13 is short of the
        // left pier's x of -3. The piece in the middle is eligible both times but never outermost.
        for (const engine::Vector3& at :
             {engine::Vector3{-4.0f, 0.0f, -10.0f}, engine::Vector3{8.0f, 0.0f, -11.0f},
              engine::Vector3{1.0f, 0.0f, 12.0f}, engine::Vector3{-6.0f, 0.0f, 13.0f},
              engine::Vector3{0.0f, 0.0f, 0.0f}})
            world_->Built(BuildItemId::Floor, at);
        OpenPier({5.0f, 0.0f, -9.0f});
        OpenPier({-3.0f, 0.0f, c.leftPierZ});
        raft().StartMovement();
        // Asserted because the path is read through this reference on the lines below.
        ASSERT_TRUE(raft().currentPath) << c.name;
        EXPECT_EQ(raft().currentState, TradeShipDovoState::MoveToDovo) << c.name;
        EXPECT_EQ(raft().currentPath->isLeftSide, c.leftSide) << c.name;
        const engine::Vector3 target = MooringBeside(c.piece, c.leftSide, raft().offsetFromDovoFloor);
        EXPECT_NEAR(engine::Distance(raft().currentPath->targetPosition, target), 0.0f, 1e-3f) << c.name;
        ASSERT_TRUE(StepUntil([&] { return raft().currentState == TradeShipDovoState::StopOnDovo; }, 60.0f))
            << c.name;
        // The stop is allowed to be up to a unit off, unlike the chosen target above, which must
        // match closely.
        EXPECT_LT(engine::Distance(raft().transform().position(), target), 1.0f) << c.name;
        EXPECT_FALSE(raft().IsMoving()) << c.name;
    }
}

TEST_F(TradeShipDovoTest, AFlareCallsAPassingRaftOnlyFromAheadOrAtMostTenUnitsBehind) {
    struct Case {
        const char* name;
        float ahead;  // along the raft's heading from where it is
        bool withPieces;
        bool called;
    };
    // The limit is 10 units behind the raft, so -9 still calls it and -11 does not. The last case
    // differs from the first only in having no pieces built, which leaves the raft nowhere to
    // moor.
    const Case cases[] = {
        {"ahead", 20.0f, true, true},
        {"9 units behind", -9.0f, true, true},
        {"11 units behind", -11.0f, true, false},
        {"ahead, with no piece on its side", 20.0f, false, false},
    };
    for (const Case& c : cases) {
        Restart();
        if (c.withPieces)
            for (const engine::Vector3& at :
                 {engine::Vector3{0.0f, 0.0f, 8.0f}, engine::Vector3{0.0f, 0.0f, -8.0f}})
                world_->Built(BuildItemId::Floor, at);
        raft().StartMovement();
        EXPECT_FALSE(raft().canMoveToDovo) << "a call is allowed once the setting-out frame is over";
        world_->app().Step();
        ASSERT_TRUE(raft().canMoveToDovo) << c.name;
        // The shooter is placed along the raft's own heading, so a negative distance is behind it
        // whichever path it took.
        const engine::Vector3 shooter =
            raft().transform().position() + raft().transform().forward() * c.ahead;
        raft().CheckInteract(shooter);
        EXPECT_EQ(raft().currentState,
                  c.called ? TradeShipDovoState::MoveToDovo : TradeShipDovoState::MoveToDespawn)
            << c.name;
        // An accepted call clears the flag; a refused one leaves it set, and the raft can still be
        // called.
        EXPECT_EQ(raft().canMoveToDovo, !c.called) << c.name;
    }
}

TEST_F(TradeShipDovoTest, AFlareWhileItMooresOrLeavesDoesNothing) {
    world_->Built(BuildItemId::Floor, {0.0f, 0.0f, 8.0f});
    world_->Built(BuildItemId::Floor, {0.0f, 0.0f, -8.0f});
    raft().StartMovement();
    world_->app().Step();
    const engine::Vector3 ahead = raft().transform().position() + raft().transform().forward() * 20.0f;
    raft().CheckInteract(ahead);
    ASSERT_EQ(raft().currentState, TradeShipDovoState::MoveToDovo);
    const engine::Vector3 mooring = raft().currentPath->targetPosition;
    // A second flare from another spot ahead. The target must stay exactly as it was, so the first
    // call's choice of place is final.
    raft().CheckInteract(raft().transform().position() + raft().transform().forward() * 5.0f);
    EXPECT_EQ(raft().currentPath->targetPosition, mooring);
    raft().ChangeState(TradeShipDovoState::MoveToDespawn);
    // The state alone does not decide the answer: a raft passing by is in MoveToDespawn as well
    // and can be called, as the test above shows, but one that has already been called and is now
    // leaving must sail on.
    raft().CheckInteract(raft().transform().position() + raft().transform().forward() * 5.0f);
    EXPECT_EQ(raft().currentState, TradeShipDovoState::MoveToDespawn);
}

TEST_F(TradeShipDovoTest, AMooredRaftLeavesOnlyAfterTheGoodbyeWithNobodyAboard) {
    struct Case {
        const char* name;
        bool goodbye;
        bool aboard;
        bool leaves;
    };
    const Case cases[] = {
        {"no goodbye", false, false, false},
        {"goodbye with a player aboard", true, true, false},
        {"goodbye with nobody aboard", true, false, true},
    };
    Player& visitor = world_->Swimmer({0.0f, 0.0f, 0.0f});
    WelcomeDovoTrigger& boarding = *raft().triggerController.WelcomeDovoTrigger;
    for (const Case& c : cases) {
        // The cases share one raft, so each makes it active again, loads a path and puts it at the
        // mooring by hand, and ends by setting the state to None. No pier, floor or voyage is
        // needed.
        raft().SetActive(true);
        raft().LoadPathInfo(TradeShipDovoPathInfo{{-50.0f, 0.0f, 40.0f},
                                                  {50.0f, 0.0f, 40.0f},
                                                  true,
                                                  {0.0f, 0.0f, 16.0f},
                                                  engine::kIdentityRotation});
        raft().WarpToDovo();
        raft().ChangeState(TradeShipDovoState::StopOnDovo);
        boarding.playersOnDovo.clear();
        if (c.aboard) boarding.playersOnDovo.emplace_back(visitor.gameObject());
        // Set after the change of state, so nothing done on entering StopOnDovo can overwrite it.
        // It also clears the goodbye left by the case before.
        raft().sayGoodbayLater = c.goodbye;
        world_->app().Step();
        EXPECT_EQ(raft().currentState == TradeShipDovoState::MoveToDespawn, c.leaves) << c.name;
        if (c.aboard) {
            // The goodbye is not said again here: the one already given has to be remembered until
            // the last visitor is off.
            boarding.playersOnDovo.clear();
            world_->app().Step();
            EXPECT_EQ(raft().currentState, TradeShipDovoState::MoveToDespawn)
                << "stepping off lets it go at once";
        }
        raft().ChangeState(TradeShipDovoState::None);
    }
}

TEST_F(TradeShipDovoTest, AStateUpdateOfTheWrongShapeIsDroppedWithAWarning) {
    // The first update has too few values, the second has the right types but a state of 9 that is
    // not accepted, and the third starts with a number where a bool belongs. The first two carry a
    // good flag, yet canMoveToDovo stays false, so an update is applied whole or not at all.
    for (const engine::ObjectArray& values :
         {engine::ObjectArray{true}, engine::ObjectArray{true, uint8_t{9}},
          engine::ObjectArray{int32_t{1}, uint8_t{2}}}) {
        engine::ViewStream stream = engine::ViewStream::ForReading(values);
        raft().OnSerializeView(stream, {});
        EXPECT_EQ(raft().currentState, TradeShipDovoState::None);
        EXPECT_FALSE(raft().canMoveToDovo);
    }
    EXPECT_TRUE(
        world_->log().Contains("a state update of the wrong shape was dropped", engine::LogLevel::Warning));
    // Sent to the same raft, so it also shows that dropped updates do not stop later ones. The
    // state value 2 reads as MoveToDovo.
    engine::ViewStream good = engine::ViewStream::ForReading({true, uint8_t{2}});
    raft().OnSerializeView(good, {});
    EXPECT_TRUE(raft().canMoveToDovo);
    EXPECT_EQ(raft().currentState, TradeShipDovoState::MoveToDovo);
}

// Goods on a stand of one game and a local buyer.
struct GoodsWorld {
    explicit GoodsWorld(SharkPeer& peer) : peer(peer) {
        content::RegisterTrade(peer.app());
        money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
        buyer = peer.Swimmer({0.0f, 0.0f, 0.0f}, true);
    }

    TradeItemInteractionObject& Goods(ItemType item, int32_t count, int32_t price) {
        auto* goods =
            peer.app()
                .templates()
                .Instantiate(content::kTradeGoodsTemplate, {3.0f, 0.0f, 0.0f}, engine::kIdentityRotation)
                ->GetComponent<TradeItemInteractionObject>();
        goods->internalId = std::numeric_limits<int32_t>::min();
        goods->isStaticId = true;
        goods->Init(0, item, count, price, nullptr, "{\"kept\":1}");
        return *goods;
    }
    // Every main cell but the last `free` holds a stone.
    void LeaveFreeCells(size_t free) {
        // Adding free to the index, instead of taking it from the unsigned size, keeps the bound
        // from wrapping round when free exceeds the number of cells; then no cell is filled. With
        // 10 cells and free = 1, cells 0 to 8 get a stone.
        const auto cells = buyer->Inventory->AllInventoryCells();
        for (size_t i = 0; i + free < cells.size(); ++i)
            cells[i]->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Stone), 0, 1, 1, {});
    }
    int32_t Held(ItemType item) {
        int32_t held = 0;
        for (const auto& cell : buyer->Inventory->AllInventoryCells())
            if (cell->IsItemType(item)) held += cell->GetCount();
        return held;
    }
    // Counts units, not drops. One drop can hold several entries, with propID and quantity matched
    // by index, and a drop without a slot model adds nothing.
    int32_t Dropped(ItemType item) {
        int32_t dropped = 0;
        for (const DropItemPickable* drop : engine::FindObjectsOfType<DropItemPickable>())
            for (size_t i = 0; drop->slotModel && i < drop->slotModel->propID.size(); ++i)
                if (drop->slotModel->propID[i] == static_cast<int32_t>(item))
                    dropped += drop->slotModel->quantity[i];
        return dropped;
    }

    // Held by reference, so the peer has to outlive this world.
    SharkPeer& peer;
    engine::Ref<MoneyManager> money;
    engine::Ref<Player> buyer;
};

using TradeGoodsTest = shark_test::SharkWorldTest;

TEST_F(TradeGoodsTest, BuyingPaysThePriceAndWhatDoesNotFitIsDroppedInFrontOfTheBuyer) {
    struct Case {
        const char* name;
        int32_t shells;
        size_t freeCells;
        bool bought;
        int32_t shellsLeft;
        int32_t held;
        int32_t dropped;
    };
    // With 50 shells and one free cell the price of 30 leaves 20, one rope goes into the cell and
    // the other 4 - 1 = 3 are dropped. A sale thus needs room for a single unit, not for the whole
    // stack; with no free cell nothing is paid or taken, and 29 shells are refused however much
    // room there is.
    const Case cases[] = {
        {"exactly the price, room for all", 30, 5, true, 0, 4, 0},
        {"more than the price, room for one", 50, 1, true, 20, 1, 3},
        {"no room for one unit", 50, 0, false, 50, 0, 0},
        {"too few shell pearls", 29, 5, false, 29, 0, 0},
    };
    for (const Case& c : cases) {
        world_ = std::make_unique<SharkPeer>();
        GoodsWorld shop(*world_);
        shop.money->model().MoneyTrade = c.shells;
        shop.LeaveFreeCells(c.freeCells);
        // Kept as a Ref because a sale destroys the goods: the Ref then tests as empty, where a
        // plain reference would dangle.
        engine::Ref<TradeItemInteractionObject> goods(shop.Goods(ItemType::Rope, 4, 30));
        goods->Interact(*shop.buyer, true);
        world_->app().Step();
        EXPECT_EQ(shop.money->GetMoneyShell(), c.shellsLeft) << c.name;
        EXPECT_EQ(shop.Held(ItemType::Rope), c.held) << c.name;
        EXPECT_EQ(shop.Dropped(ItemType::Rope), c.dropped) << c.name;
        EXPECT_EQ(!goods, c.bought) << "the goods leave the stand only when bought: " << c.name;
    }
}

TEST_F(TradeGoodsTest, AnotherPlayersRepeatedPurchaseItsKnownShellsCoverTakesTheGoodsOffWithoutPaying) {
    GoodsWorld shop(*world_);
    // The local purse could cover the price too, so charging the wrong player would show as 70
    // instead of 100 at the end.
    shop.money->model().MoneyTrade = 100;
    Player& other =
        *world_->app().templates().Instantiate(PlayerSpawner::kPlayerTemplate)->GetComponent<Player>();
    other.gameObject().AddComponent<MoneyManagerNetView>().MoneyTrade = 30;  // as last streamed here
    engine::Ref<TradeItemInteractionObject> goods(shop.Goods(ItemType::Rope, 4, 30));
    // The buyer must not be the local player, or the uses below would follow the paying path.
    ASSERT_FALSE(other.IsLocal());
    goods->Interact(other, false);
    world_->app().Step();
    EXPECT_TRUE(goods) << "only a repeated use counts";
    // The 30 shells known for the other player cover the price exactly, so this peer takes the
    // goods away, but it neither pays nor fills the local inventory.
    goods->Interact(other, true);
    world_->app().Step();
    EXPECT_FALSE(goods);
    EXPECT_EQ(shop.money->GetMoneyShell(), 100);
    EXPECT_EQ(shop.Held(ItemType::Rope), 0);
}

}  // namespace trade_raft_test
