/*
 * Checks how a building type is turned into an object from a pool table, and how item cells become
 * pickables in the world. The tests edit the tables or template names held by the fixture's
 * entities object and look at what it then creates, including the fallbacks when a table or
 * template has no match. The last test runs the table's own authoring checks on a small hand-made
 * table.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.hpp"
#include "game/building/BuildingPoolTables.hpp"
#include "game/items/DropItemPickable.hpp"
#include "game/player/Player.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"
#include "tests/support/DroppedItems.hpp"

namespace building_test {
namespace {

using Torvane::BuildingPoolItem;
using Torvane::BuildingPoolItemArray;
using Torvane::UI::Slots::SlotModel_t;

class PiecePoolsTest : public BuildingTestWorld {
protected:
    // The pool the object came from: its template's name.
    static std::string PoolOf(const engine::SceneObject& object) { return object.name(); }
};

TEST_F(PiecePoolsTest, APvPRoomTakesThePvPTableOnlyForTheTypesItLists) {
    // The PvP table lists the floor alone and gives it another template, so a piece of type
    // FloorLog shows that this table was used.
    entities_._ItemTemplatesPvp = BuildingPoolItemArray{{BuildingPoolItem{BuildItemId::Floor, "FloorLog"}}};
    struct Case {
        BuildItemId type;
        bool pvp;
        BuildItemId expected;
    };
    // A floor changes only when PvP is on; a wall in PvP is not listed there and comes from the
    // ordinary table.
    for (const Case c : {Case{BuildItemId::Floor, true, BuildItemId::FloorLog},
                         Case{BuildItemId::Floor, false, BuildItemId::Floor},
                         Case{BuildItemId::Wall, true, BuildItemId::Wall}}) {
        SCOPED_TRACE(engine::EnumName(c.type) + (c.pvp ? " in PvP" : ""));
        const auto* piece = entities_.CreateTemplateObject(c.type, c.pvp).GetComponent<BasePoolingBuilding>();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->buildItemId, c.expected);
    }
}

TEST_F(PiecePoolsTest, ATypeInNoTableGivesAnEmptyUndefinedObject) {
    entities_._ItemTemplates.value.clear();
    // The caller gets a real object even without a match, so a missing piece has to be noticed by
    // its absent component.
    engine::SceneObject& object = entities_.CreateTemplateObject(BuildItemId::Bed);
    EXPECT_EQ(object.name(), "Undefined");
    EXPECT_EQ(object.GetComponent<BasePoolingBuilding>(), nullptr);
}

TEST_F(PiecePoolsTest, AFrameInALogWindowComesFromItsOwnPoolAndOtherPairsFallBack) {
    // The second argument is the parent's type here, not the PvP flag, and the object's name shows
    // which pool it came from.
    const auto nameOf = [this](BuildItemId parent) {
        return entities_.CreateTemplateObject(BuildItemId::WindowFrame, parent).name();
    };
    const std::string plain = entities_.CreateTemplateObject(BuildItemId::WindowFrame).name();
    EXPECT_NE(nameOf(BuildItemId::WindowLogs), plain);
    EXPECT_EQ(nameOf(BuildItemId::Window), plain);
    EXPECT_EQ(nameOf(BuildItemId::None), plain);
}

TEST_F(PiecePoolsTest, ADroppedCellLiesOnTheGroundWithAllItsValues) {
    // The fields hold different values, so one lost or swapped on the way would show when the two
    // texts are compared.
    const SlotModel_t cell{static_cast<int32_t>(Torvane::ItemType::Rope), 40, 20, 7,
                           std::string("{\"a\":1}")};
    DropItemPickable* pickable =
        entities_.DropItemGround(cell, engine::Vector3{1.0f, 2.0f, 3.0f}, engine::kIdentityRotation);
    ASSERT_NE(pickable, nullptr);
    const auto drops = testing_support::DroppedItems();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].record.ToString(), cell.ToString());
    EXPECT_EQ(drops[0].position, (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(pickable->gameObject().CompareTag("Pickable"));
}

TEST_F(PiecePoolsTest, WithoutAUsableTemplateTheCellIsStillDroppedAndTheFaultLogged) {
    entities_.droppedItemTemplate = "NoSuchTemplate";
    // The returned pickable is not looked at; what counts is that the three planks still reach the
    // world.
    entities_.DropItemGround(SlotModel_t::Create(Torvane::ItemType::Planks, 3), engine::Vector3{0.0f},
                             engine::kIdentityRotation);
    const auto drops = testing_support::DroppedItems();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].record.quantity, 3);
    EXPECT_TRUE(log().Contains("gives no pickable", engine::LogLevel::Error));
}

TEST_F(PiecePoolsTest, ASwimmingPlayerDropsOneUnitHigher) {
    Player& player = engine::SceneObject::Create("Player").AddComponent<Player>();
    // The spawn position call takes no player, so the player has to be registered as the instance
    // first.
    Player::SetInstance(&player);
    player.transform().SetPosition(engine::Vector3{0.0f, 1.0f, 0.0f});
    const engine::Vector3 standing = entities_.GetDropItemSpawnPosition();
    // From a player at y 1 the item starts half a unit up and half a unit along z: 1 + 0.5 = 1.5.
    // Swimming adds one more, giving 2.5.
    EXPECT_NEAR(standing.y, 1.5f, 1e-5f);
    EXPECT_NEAR(standing.z, 0.5f, 1e-5f);
    player.SetCurrentState(PlayerState::Swimming);
    EXPECT_NEAR(entities_.GetDropItemSpawnPosition().y, standing.y + 1.0f, 1e-5f);
}

TEST_F(PiecePoolsTest, TheAuthoringChecksReportDuplicatesAndFillMissingTypes) {
    BuildingPoolItemArray table{
        {{BuildItemId::Bed, "a"}, {BuildItemId::Bed, "b"}, {BuildItemId::Floor, "c"}}};
    table.CheckDuplicate();
    EXPECT_TRUE(log().Contains("Bed is Duplicated"));
    EXPECT_FALSE(log().Contains("Floor is Duplicated"));
    table.CheckExistBuildItem(BuildItemId::Wall);
    EXPECT_TRUE(log().Contains("Exist : False"));
    table.FillNotExist();
    // The table starts with three entries covering two types. With N types in all, N - 2 are
    // added, and 3 + N - 2 = N + 1; the duplicate bed is reported but stays.
    EXPECT_EQ(table.value.size(), engine::EnumEntries<BuildItemId>().size() + 1);
}

}  // namespace
}  // namespace building_test
