/*
 * Exercises the static calls of z_BuildingHelper that place, renumber and remove pieces and choose
 * the type to build, together with the snapping switches and the button that shows them. A piece
 * and its record in the world's building graph are separate things tied by the id and by the
 * record's baseBuilding, so the id tests look at both sides. Build leaves a piece at id 0, while
 * pieces from Built already have an id and a record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/ui/Image.hpp"
#include "game/building/helpers/ui_SnappingButtons.hpp"
#include "game/building/helpers/z_BuildSnappingSettings.hpp"
#include "game/building/helpers/z_BuildingHelper.hpp"
#include "game/saveload/SavingBuildableItem.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Building::z_BuildingHelper;
using Torvane::Building::z_BuildSnappingSettings;

class BuildingHelperTest : public BuildingTestWorld {
protected:
    // Walks the graph afresh on each call, so it sees renumbered and removed records. Returns null
    // when no record has the id.
    SavingBuildableItem* RecordWithId(int32_t id) {
        for (const NodeBuilding& node : world().GetBuildingGraph(false))
            if (node.data->id == id) return node.data;
        return nullptr;
    }
};

// The pose handed to Build, then the height and angles the piece must end up with; x has to stay
// as given for each type.
struct PoseCase {
    BuildItemId type;
    engine::Vector3 position;
    engine::Vector3 rotation;
    float expectedHeight;
    engine::Vector3 expectedRotation;
};

TEST_F(BuildingHelperTest, ANewPieceTakesThePoseRulesOfItsType) {
    // Floors are the strictest: height 5 becomes 1, the tilt is dropped and the turn of 90 becomes
    // 25. A lift keeps its height and turn but loses the tilt of 10 about x and z. A table keeps
    // the whole pose.
    const PoseCase cases[] = {
        {BuildItemId::Floor, {2.0f, 5.0f, 0.0f}, {10.0f, 90.0f, 10.0f}, 1.0f, {0.0f, 25.0f, 0.0f}},
        {BuildItemId::FloorLog, {2.0f, 5.0f, 0.0f}, {10.0f, 90.0f, 10.0f}, 1.0f, {0.0f, 25.0f, 0.0f}},
        {BuildItemId::Lift, {2.0f, 5.0f, 0.0f}, {10.0f, 90.0f, 10.0f}, 5.0f, {0.0f, 90.0f, 0.0f}},
        {BuildItemId::Table, {2.0f, 5.0f, 0.0f}, {10.0f, 90.0f, 10.0f}, 5.0f, {10.0f, 90.0f, 10.0f}},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        // The -1 stands for no parent, so the piece must end up at the root of the scene.
        BasePoolingBuilding* piece = z_BuildingHelper::Build(c.type, c.position, c.rotation, -1);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->transform().parent(), nullptr);
        EXPECT_NEAR(piece->transform().position().y, c.expectedHeight, 1e-4f);
        EXPECT_NEAR(piece->transform().position().x, 2.0f, 1e-4f);
        const engine::Vector3 angles = piece->transform().eulerAngles();
        EXPECT_NEAR(angles.x, c.expectedRotation.x, 1e-3f);
        EXPECT_NEAR(angles.y, c.expectedRotation.y, 1e-3f);
        EXPECT_NEAR(angles.z, c.expectedRotation.z, 1e-3f);
        EXPECT_EQ(piece->id, 0) << "the caller runs the build step";
    }
}

TEST_F(BuildingHelperTest, APieceHangsOnTheLivePieceWithTheParentIdAndOnNothingOtherwise) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor);
    // One id of a live piece, the -1 for no parent, and an id that no piece has. The last two must
    // still give a chest, only without a parent.
    for (const int32_t parentId : {floor.id, -1, 77}) {
        SCOPED_TRACE(parentId);
        BasePoolingBuilding* chest = z_BuildingHelper::Build(BuildItemId::Chest, engine::Vector3{0.0f},
                                                             engine::Vector3{0.0f}, parentId);
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->transform().parent(), parentId == floor.id ? &floor.transform() : nullptr);
    }
}

TEST_F(BuildingHelperTest, ChangingAnIdRenumbersThePieceAndItsRecord) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor);
    BasePoolingBuilding& wall = Built(BuildItemId::Wall);
    z_BuildingHelper::ChangeBuildingId(wall, 60001);
    EXPECT_EQ(wall.id, 60001);
    // The record is found under the new id and still points at the same wall, so it was renumbered
    // along with the piece and not replaced by another piece's record.
    ASSERT_NE(RecordWithId(60001), nullptr);
    EXPECT_EQ(RecordWithId(60001)->baseBuilding.get(), &wall);
    EXPECT_EQ(RecordWithId(floor.id)->baseBuilding.get(), &floor) << "other records keep their ids";
    EXPECT_FALSE(log().Contains("has no record", engine::LogLevel::Warning));
}

TEST_F(BuildingHelperTest, APieceWithoutARecordIsRenumberedWithAWarning) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor);
    // Takes the records away while the floor itself stays in the scene, which leaves
    // ChangeBuildingId a piece with nothing to renumber beside it.
    world().floors->clear();
    z_BuildingHelper::ChangeBuildingId(floor, 60002);
    EXPECT_EQ(floor.id, 60002);
    // Renumbering must not make up a record for the piece.
    EXPECT_EQ(RecordWithId(60002), nullptr);
    EXPECT_TRUE(log().Contains("has no record", engine::LogLevel::Warning));
}

TEST_F(BuildingHelperTest, RemovingByIdTakesDownThePieceAndWhatStandsOnIt) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor);
    BasePoolingBuilding& other = Built(BuildItemId::Floor, engine::Vector3{3.0f, 0.0f, 0.0f});
    // The wall is a child of the floor's transform, and this is what ties its removal to the
    // floor's. The other floor has no such tie and must survive.
    BasePoolingBuilding& wall = Built(BuildItemId::Wall, engine::Vector3{0.0f}, &floor.transform());
    // The ids are copied while the pieces are still standing, because the lookups after the
    // removal need the numbers they had before it.
    const int32_t floorId = floor.id, wallId = wall.id, otherId = other.id;
    z_BuildingHelper::RemoveBuilding(999);  // no such piece
    EXPECT_NE(BasePoolingBuilding::GetById(floorId), nullptr);
    z_BuildingHelper::RemoveBuilding(floorId);
    EXPECT_EQ(BasePoolingBuilding::GetById(floorId), nullptr);
    EXPECT_EQ(BasePoolingBuilding::GetById(wallId), nullptr);
    EXPECT_EQ(BasePoolingBuilding::GetById(otherId), &other);
    EXPECT_EQ(RecordWithId(floorId), nullptr);
    EXPECT_EQ(RecordWithId(wallId), nullptr);
}

TEST_F(BuildingHelperTest, ChoosingATypeRaisesTheChangeWithIt) {
    std::vector<BuildItemId> seen;
    z_BuildingHelper::onBuildingItemIdChanged().Subscribe([&](BuildItemId type) { seen.push_back(type); });
    z_BuildingHelper::SetBuildingItemId(BuildItemId::Wall);
    z_BuildingHelper::SetBuildingItemId(BuildItemId::None);
    // Choosing None is raised like any other type, so listeners also learn that nothing is chosen
    // any more. The whole list is compared, so an extra or missing event fails too.
    EXPECT_EQ(seen, (std::vector<BuildItemId>{BuildItemId::Wall, BuildItemId::None}));
    EXPECT_EQ(z_BuildingHelper::currentBuildingItemId(), BuildItemId::None);
}

TEST_F(BuildingHelperTest, SnappingTurnedOnTwiceAndOffOnceIsOff) {
    z_BuildSnappingSettings& settings = *z_BuildSnappingSettings::Instance();
    // The switch is a plain on or off for each type and not a count: a count would stand at 2 - 1
    // = 1 after these calls and leave the table on. The chest's switch must not be touched by the
    // table's.
    settings.SetEnabled(BuildItemId::Table, true);
    settings.SetEnabled(BuildItemId::Table, true);
    settings.SetEnabled(BuildItemId::Chest, true);
    settings.SetEnabled(BuildItemId::Table, false);
    EXPECT_FALSE(settings.IsEnabled(BuildItemId::Table));
    EXPECT_TRUE(settings.IsEnabled(BuildItemId::Chest));
}

TEST_F(BuildingHelperTest, TheSnappingButtonsFollowTheChosenTypeAndTheToggle) {
    // The button is expected for types that can be placed freely, so the steps below only make
    // sense if the table is such a type and the wall is not.
    ASSERT_TRUE(Preview(BuildItemId::Table).FreePlacement());
    ASSERT_FALSE(Preview(BuildItemId::Wall).FreePlacement());
    auto& manager =
        engine::SceneObject::Create("Snapping").AddComponent<Torvane::Building::ui_SnappingButtonManager>();
    manager.snappingPositionButton = engine::SceneObject::Create("SnappingButton");
    auto& image = engine::SceneObject::Create("Icon").AddComponent<engine::ui::Image>();
    auto& button = manager.snappingPositionButton->AddComponent<Torvane::Building::ui_SnappingChangeButton>();
    button.targetImages = {engine::Ref<engine::ui::Image>(image)};
    button.snappingEnabledSprite = "SnapOn";
    button.snappingDisabledSprite = "SnapOff";

    struct Step {
        BuildItemId chosen;
        bool buttonShown;
    };
    // The table comes first and last: the button has to return after being hidden, and the table
    // is left as the chosen type for the press that follows.
    for (const Step step : {Step{BuildItemId::Table, true}, Step{BuildItemId::Wall, false},
                            Step{BuildItemId::None, false}, Step{BuildItemId::Table, true}}) {
        SCOPED_TRACE(engine::EnumName(step.chosen));
        z_BuildingHelper::SetBuildingItemId(step.chosen);
        EXPECT_EQ(manager.snappingPositionButton->activeSelf(), step.buttonShown);
    }
    // Snapping has not been turned on for the table yet, so the icon starts with the disabled
    // sprite.
    EXPECT_EQ(image.spriteName(), "SnapOff");
    // Input is read while the app steps, so the press and the release each get a step of their
    // own. Snapping must flip once over the pair; a second flip on the release would put it back
    // to off.
    engine::VirtualInput::Current().PressButton("SnappingPositionChange");
    app().Step();
    engine::VirtualInput::Current().ReleaseButton("SnappingPositionChange");
    app().Step();
    // The press acts on the type chosen last, here the table, and the icon has to follow the
    // switch.
    EXPECT_TRUE(z_BuildSnappingSettings::Instance()->IsEnabled(BuildItemId::Table));
    EXPECT_EQ(image.spriteName(), "SnapOn");
}

}  // namespace
}  // namespace building_test
