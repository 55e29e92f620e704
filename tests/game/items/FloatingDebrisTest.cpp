/*
 * Follows debris from its seeded contents through drifting, anchoring and hooking to its release,
 * and also covers dropped items and shark carcasses. The fixture builds the services and a local
 * player, whose hook shares the hooked state with the floating object. Contents are rolled into
 * one reused set of cells and copied out for comparison. Movement tests mostly call Step on the
 * object with a chosen time step, while falling, delayed release and removal need real frames of
 * the app.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/building/PieceTemplates.hpp"
#include "content/building/RaftBounds.hpp"
#include "content/items/ItemContent.hpp"
#include "content/items/PickableTemplates.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/DebrisLoot.hpp"
#include "game/items/DropItemPickable.hpp"
#include "game/items/SharkPickable.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/items/WaterPickable.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/weapons/Hook.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/support/TestApp.hpp"

namespace items_test {
namespace {

using Torvane::ItemType;
using Torvane::UI::Slots::SlotModel;
using Torvane::UI::Slots::SlotModel_t;

// A raft scene's services offline: content, items, weather, raft bounds, the hotbar window and a
// local player with a hook.
class FloatingWorld : public testing_support::AppTest {
protected:
    FloatingWorld() {
        // Content is registered first, because the database and the player below are instantiated
        // from templates.
        content::RegisterAll(app());
        app().templates().Instantiate(content::kDatabaseItemTemplate);
        engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
        engine::SceneObject::Create("Tutorial").AddComponent<TutorialManager>();
        content::AddRaftBounds();
        ui_ = &engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
        engine::SceneObject& hotbar = engine::SceneObject::Create("BottomPanelWindow");
        ui_->BottomPanelWindow = &hotbar.AddComponent<BottomPanelWindow>();
        player_ = app().templates().Instantiate(PlayerSpawner::kPlayerTemplate)->GetComponent<Player>();
        // Makes this player the shared instance. The tests then reach the same player's hook and
        // body through player_.
        Player::SetInstance(player_);
        cells_ = &engine::SceneObject::Create("Cells").AddComponent<SlotModel>();
    }

    // A floating object at the origin with the given drift speed.
    WaterFloating& MakeFloating(float speed) {
        engine::SceneObject& object =
            *app().templates().Instantiate(content::DebrisTemplateName(WaterPickableType::Planks));
        auto& floating = *object.GetComponent<WaterFloating>();
        // The speed is set only after these frames, so the object settles with its template's own
        // speed. Both speed fields get the same value, so the current and the starting speed agree
        // when a test begins.
        Step(floating, 0.0f);
        app().Step(2);  // risen to the surface
        floating.speed = floating.startingSpeed = speed;
        return floating;
    }
    // Bypasses the app's frame time, so ramps can be checked against exact sums of dt.
    void Step(WaterFloating& floating, float dt, int steps = 1) {
        for (int i = 0; i < steps; ++i) floating.Step(dt, false, false, 0.0f, 0.0f, 0.0f);
    }
    // Every roll overwrites the same cells, but the result is returned by value, so earlier rolls
    // can still be compared with later ones.
    std::vector<SlotModel_t> Roll(WaterPickableType kind, uint32_t seed, int32_t level) {
        DebrisRollContext context;
        context.playerLevel = level;
        RollDebrisContents(kind, seed, context, *cells_);
        return cells_->GetSlotModels();
    }
    // Joins all cells into one string, so that two whole rolls compare in a single check and a
    // mismatch prints readably.
    static std::string Text(const std::vector<SlotModel_t>& cells) {
        std::string text;
        for (const SlotModel_t& cell : cells) text += cell.ToString() + "|";
        return text;
    }

    BaseUIManager* ui_ = nullptr;
    Player* player_ = nullptr;
    SlotModel* cells_ = nullptr;
};

TEST_F(FloatingWorld, OneSeedRollsOneBarrelAndOnlyLevelGatedCellsDraw) {
    // The last seed is larger than a signed 32-bit integer can hold, so it covers the upper half
    // of the unsigned range.
    for (uint32_t seed : {1u, 7u, 100001u, 4000000000u}) {
        const std::string first = Text(Roll(WaterPickableType::Barrel, seed, 12));
        EXPECT_EQ(Text(Roll(WaterPickableType::Barrel, seed, 12)), first) << seed;
        // Level 12 lies below the palm seeds' gate of 20, so the last cell must be empty for each
        // seed.
        const std::vector<SlotModel_t> barrel = Roll(WaterPickableType::Barrel, seed, 12);
        ASSERT_EQ(barrel.size(), 9u);
        EXPECT_EQ(barrel[0].itemType(), ItemType::Planks);
        EXPECT_GE(barrel[0].quantity, 3);
        EXPECT_LE(barrel[0].quantity, 4);
        EXPECT_EQ(barrel[3].quantity, 2) << "rags, no draw";
        // The snail cell may come up empty, but an occupied one must hold at least one snail,
        // never a stack of zero.
        EXPECT_TRUE(barrel[2].propID == 0 ||
                    (barrel[2].itemType() == ItemType::Snails && barrel[2].quantity >= 1))
            << "no snails leave the cell empty";
        EXPECT_EQ(barrel[8].propID, 0) << "palm seeds only from level 20";
    }
}

TEST_F(FloatingWorld, ABoxBelowLevelTenNeverHoldsTheSignalPistolOrItsAmmunition) {
    // Summed over all seeds, because a single box at level 10 may well hold neither item.
    int gatedFinds = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        const std::vector<SlotModel_t> low = Roll(WaterPickableType::Box, seed, 9);
        ASSERT_EQ(low.size(), 6u);
        EXPECT_EQ(low[3].propID, 0) << seed;
        EXPECT_EQ(low[4].propID, 0) << seed;
        const std::vector<SlotModel_t> high = Roll(WaterPickableType::Box, seed, 10);
        gatedFinds += high[3].quantity + high[4].quantity;
        // Levels 9 and 10 use the same seed, so a gated cell that disturbed the draws before it
        // would show up as a different first cell.
        EXPECT_EQ(high[0].ToString(), low[0].ToString()) << "the cells before the gated ones draw alike";
    }
    EXPECT_GT(gatedFinds, 0) << "at level 10 the gated cells do draw";
}

struct SmallDebrisCase {
    WaterPickableType kind;
    ItemType item;
    int32_t min;
    int32_t max;
};

TEST_F(FloatingWorld, SingleCellDebrisRollsItsRange) {
    for (const SmallDebrisCase& c : {SmallDebrisCase{WaterPickableType::Planks, ItemType::Planks, 1, 3},
                                     SmallDebrisCase{WaterPickableType::Rags, ItemType::Rags, 2, 4},
                                     SmallDebrisCase{WaterPickableType::Straw, ItemType::Seaweed, 2, 4}}) {
        std::vector<int32_t> seen;
        // Each range has three values. If they are equally likely, 60 rolls miss a given end with
        // a chance of (2/3)^60, about 3 in 100 billion. The seeds are fixed, so the outcome does
        // not vary between runs.
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            const std::vector<SlotModel_t> cells = Roll(c.kind, seed, 1);
            ASSERT_EQ(cells.size(), 1u);
            EXPECT_EQ(cells[0].itemType(), c.item);
            seen.push_back(cells[0].quantity);
        }
        // Equality instead of a bound: both ends must really turn up, which shows that the range
        // includes its maximum.
        EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), c.min) << engine::EnumName(c.kind);
        EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), c.max) << engine::EnumName(c.kind);
    }
    // The cells still hold the last straw roll. They are cleared first, so an empty result is not
    // confused with leftovers.
    cells_->Init(0);
    EXPECT_TRUE(Roll(WaterPickableType::SharkProp, 3, 1).empty()) << "kinds without a table roll nothing";
}

TEST_F(FloatingWorld, WithTheAnchorDownTheDriftRampsToZeroAtOnePerSecondAndBack) {
    WaterFloating& floating = MakeFloating(0.5f);
    floating.AnchorDown();
    // At one per second, 0.1 s takes 0.5 down to 0.4. Five more such steps would reach -0.1, so
    // the ramp has to stop at 0.
    Step(floating, 0.1f);
    EXPECT_NEAR(floating.speed, 0.4f, 1e-5f);
    Step(floating, 0.1f, 5);
    EXPECT_FLOAT_EQ(floating.speed, 0.0f);
    EXPECT_FALSE(floating.isChangedSpeed);
    const float x = floating.transform().position().x;
    Step(floating, 0.1f, 3);
    EXPECT_FLOAT_EQ(floating.transform().position().x, x) << "no drift at speed 0";
    floating.AnchorUp();
    Step(floating, 0.2f);
    EXPECT_NEAR(floating.speed, 0.2f, 1e-5f);
    // The speed stands at 0.2, and another 0.6 s would bring 0.8, so the ramp has to stop at 0.5.
    Step(floating, 0.2f, 3);
    EXPECT_FLOAT_EQ(floating.speed, 0.5f) << "back to the remembered speed";
    EXPECT_LT(floating.transform().position().x, x) << "drifting again, towards -x";
}

struct RopeCase {
    // Becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores. Hence "Point" in place of a decimal point.
    std::string name;
    float distance;
    bool onRaft;
    bool released;
};

class RopeTest : public FloatingWorld, public testing::WithParamInterface<RopeCase> {};

TEST_P(RopeTest, AHookedObjectIsReleasedFarAwayOrAtTheRaft) {
    const RopeCase& c = GetParam();
    WaterFloating& floating = MakeFloating(0.0f);
    // The rope's length is measured from the body that moves, the first-person controller, so the
    // object is placed relative to it.
    const engine::Vector3 body = player_->fpsController->transform().position();
    floating.transform().SetPosition(body + engine::Vector3{c.distance, 0.0f, 0.0f});
    Hook& hook = *player_->hook;
    // The hook starts out of the hand, so inHand turning true later is a sign of the release.
    hook.inHand = false;
    floating.OnHooked();
    ASSERT_TRUE(floating.isHooked);
    ASSERT_EQ(hook.hookedItem.get(), &floating);
    if (c.onRaft) {
        engine::SceneObject& deck = engine::SceneObject::Create("Deck");
        // The layer constant is a bit mask but SetLayer wants an index. Counting the trailing
        // zeros converts it: a mask of 256 would give layer 8.
        deck.SetLayer(std::countr_zero(static_cast<uint32_t>(z_Layers::lmDovo)));
        deck.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3{4.0f, 0.2f, 4.0f});
        // The deck hangs 1.5 units above the object, at whatever place the object was given.
        deck.transform().SetPosition(floating.transform().position() + engine::Vector3{0.0f, 1.5f, 0.0f});
        floating.reachedDovo = true;
    }
    // Closed beforehand, so that an open hotbar afterwards can only come from the step. It opens
    // when the rope breaks from distance, not on arrival at the raft.
    ui_->BottomPanelWindow->CloseWindow();
    // Called directly, because the fixture's helper passes false for the first flag.
    floating.Step(0.02f, true, false, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(floating.isHooked, !c.released);
    EXPECT_EQ(hook.inHand, c.released);
    EXPECT_EQ(ui_->BottomPanelWindow->IsOpenWindow(), c.released && !c.onRaft) << "the rope broke";
    EXPECT_TRUE(hook.hookedItem) << "a released object is let go a moment later";
    // The release shows at once in isHooked and inHand, but the hook keeps its reference for a
    // while, so time has to pass before it is checked again.
    if (c.released) app().StepSeconds(1.0f);
    EXPECT_EQ(static_cast<bool>(hook.hookedItem), !c.released);
    EXPECT_EQ(floating.forcePulling, false) << "no pull is left on it";
}

// The first two cases sit on either side of the limit: 35 units release and 34.9 still hold. The
// raft case is far below it, so only the raft can cause its release.
INSTANTIATE_TEST_SUITE_P(Ropes, RopeTest,
                         testing::Values(RopeCase{"At35Units", 35.0f, false, true},
                                         RopeCase{"At34Point9Units", 34.9f, false, false},
                                         RopeCase{"AtTheRaft", 2.0f, true, true}),
                         [](const testing::TestParamInfo<RopeCase>& info) { return info.param.name; });

TEST_F(FloatingWorld, ADroppedItemFloatsOnceItTouchesWaterAndCanThenBeHooked) {
    engine::SceneObject& water = engine::SceneObject::Create("Sea");
    water.SetTag("Water");
    auto& sea = water.AddComponent<engine::BoxCollider>();
    // Four units high and centred at y = -2, the box has its surface at y = 0. As a trigger it
    // lets the item, dropped from y = 3, fall in instead of landing on top.
    sea.SetSize(engine::Vector3{50.0f, 4.0f, 50.0f});
    sea.SetIsTrigger(true);
    water.transform().SetPosition(engine::Vector3{0.0f, -2.0f, 0.0f});
    auto& entities = engine::SceneObject::Create("Entities").AddComponent<Torvane::EntitiesManager>();
    content::SetUpEntitiesManager(entities);
    DropItemPickable* drop = entities.DropItemGround(
        SlotModel_t::Create(ItemType::Rope, 3), engine::Vector3{5.0f, 3.0f, 5.0f}, engine::kIdentityRotation);
    ASSERT_NE(drop, nullptr);
    ASSERT_TRUE(drop->waterFloating && drop->hookableTrigger);
    app().Step();
    EXPECT_FALSE(drop->isWaterActive);
    EXPECT_FALSE(drop->hookableTrigger->gameObject().activeInHierarchy()) << "nothing to hook while it falls";
    // The loop ends on the first frame in water. The limit of 120 frames turns an item that never
    // gets there into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 120 && !drop->isWaterActive; ++frame) app().Step();
    ASSERT_TRUE(drop->isWaterActive);
    EXPECT_TRUE(drop->waterFloating->isFloating);
    EXPECT_TRUE(drop->hookableTrigger->gameObject().activeInHierarchy());
    player_->hook->inHand = false;
    // Hooked through the trigger, as opposed to the floating object itself, so this also covers
    // the trigger passing the call on.
    drop->hookableTrigger->OnHooked();
    EXPECT_TRUE(drop->waterFloating->isHooked);
    EXPECT_EQ(player_->hook->hookedItem.get(), drop->waterFloating.get());
}

TEST_F(FloatingWorld, ADroppedItemDisappearsWhenASavedGameLoads) {
    auto& entities = engine::SceneObject::Create("Entities").AddComponent<Torvane::EntitiesManager>();
    content::SetUpEntitiesManager(entities);
    DropItemPickable* drop = entities.DropItemGround(
        SlotModel_t::Create(ItemType::Rope, 3), engine::Vector3{5.0f, 3.0f, 5.0f}, engine::kIdentityRotation);
    ASSERT_NE(drop, nullptr);
    // The reference turns false once the object is destroyed. The raw pointer could not tell and
    // must not be used after the step.
    const engine::Ref<DropItemPickable> dropped(*drop);
    SaveLoadManager::GameStartedLoaded().Raise(0);
    app().Step();
    EXPECT_FALSE(dropped);
}

TEST_F(FloatingWorld, ASharkKilledWithThreeArrowsOfOneTypeLeavesMeatAHeadAndOneArrowCell) {
    BowArrowContainer& arrows = engine::SceneObject::Create("Shark").AddComponent<BowArrowContainer>();
    for (int i = 0; i < 3; ++i) arrows.AddBowArrow(ItemType::BowArrow_Level1);
    // An arrow type with a count of zero must not get a cell, which the expected total of three
    // cells checks.
    arrows.bowArrowData[ItemType::CrossbowBolt] = 0;
    // The amount of meat is rolled, so the bounds are checked on many carcasses. The arrows are
    // the same for each, so filling one carcass must not use them up.
    for (int kill = 0; kill < 20; ++kill) {
        auto& carcass =
            *app().templates().Instantiate(content::kSharkCarcassTemplate)->GetComponent<SharkPickable>();
        carcass.InitSlotModel(arrows, Torvane::AI::SharkViewType::Normal);
        const std::vector<SlotModel_t> cells = carcass.slotModel->GetSlotModels();
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(cells[0].itemType(), ItemType::RawShark);
        EXPECT_GE(cells[0].quantity, 1);
        EXPECT_LE(cells[0].quantity, 3);
        EXPECT_EQ(cells[1].ToString(),
                  SlotModel_t({static_cast<int32_t>(ItemType::SharkHead), 0, 1, 1, ""}).ToString());
        EXPECT_EQ(cells[2].itemType(), ItemType::BowArrow_Level1);
        EXPECT_EQ(cells[2].quantity, 3);
        // No frame is stepped in this loop, so each carcass is removed at once instead of piling
        // up.
        engine::DestroyImmediate(carcass.gameObject());
    }
}

}  // namespace
}  // namespace items_test
