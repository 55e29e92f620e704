/*
 * Checks how two hub clients, A and B, keep one raft in step through the server. A placed piece
 * starts under a local id and takes the server's id when the answer comes, and the other game then
 * builds it under that same id. Removing takes two calls, one that takes the piece down locally
 * and one that reports it to the server. The tests run either through the server, stepping until
 * its answers arrive, or by handing a record straight to the receiving handler.
 */
#include <gtest/gtest.h>

#include "HubPeer.hpp"
#include "engine/serial/Record.hpp"
#include "game/building/helpers/z_BuildingHelper.hpp"

namespace network_test {
namespace {

using Torvane::Building::z_BuildingHelper;

class HubBuildingsTest : public HubTest {
protected:
    // Both joined, each with the room's starting floor rebuilt from the server's list.
    void SetUp() override {
        HubTest::SetUp();
        ConnectBoth();
        // Piece 0 is the starting floor. Waiting for it in both games keeps the rebuild from the
        // server's list from mixing with the pieces a test places.
        ASSERT_TRUE(StepUntil([&] { return a_->Piece(0) && b_->Piece(0); })) << a_->Log();
    }
};

TEST_F(HubBuildingsTest, APlacedPieceTakesTheServersIdAndEveryOtherGameBuildsItUnderThatId) {
    // Taken before B receives anything, to show later that a received piece does not use up one of
    // B's own local ids.
    const int32_t counterOfB = b_->save().SavingData.floorLastId;
    BasePoolingBuilding& floor = a_->Place(BuildItemId::Floor, {3.0f, 1.0f, 0.0f});
    // Copied because floor.id itself changes when the answer comes. The old value is needed to
    // check that no save record stays under it.
    const int32_t localId = floor.id;
    ASSERT_LT(localId, 50000);
    ASSERT_TRUE(StepUntil([&] { return floor.id >= 50000; })) << a_->Log();
    EXPECT_EQ(floor.id, 50000);
    EXPECT_NE(a_->Record(50000), nullptr) << "the save record takes the id too";
    EXPECT_EQ(a_->Record(localId), nullptr);
    EXPECT_TRUE(a_->Logged("Build"));

    ASSERT_TRUE(StepUntil([&] { return b_->Piece(50000) != nullptr; }));
    EXPECT_EQ(b_->Piece(50000)->buildItemId, BuildItemId::Floor);
    EXPECT_NEAR(b_->Piece(50000)->transform().position().x, 3.0f, 1e-4f);
    EXPECT_NE(b_->Record(50000), nullptr);
    EXPECT_EQ(b_->save().SavingData.floorLastId, counterOfB) << "a received piece leaves the counter alone";

    // B takes it down; A's copy goes.
    b_->app();
    // The first call takes the piece down in B alone. The second one reports it, and without it A
    // would keep its copy.
    z_BuildingHelper::RemoveBuilding(50000);
    b_->buildings().OnPlayerRemovedBuilding(50000);
    EXPECT_TRUE(b_->Logged("OnPlayerRemovedBuilding 50000"));
    ASSERT_TRUE(StepUntil([&] { return a_->Piece(50000) == nullptr; }));
    EXPECT_TRUE(a_->Logged("onRemovedBuilding"));
    EXPECT_TRUE(a_->Logged("On Removed"));
    EXPECT_NE(a_->Piece(0), nullptr) << "the starting floor stays";
}

TEST_F(HubBuildingsTest, TheServerRefusesToRemoveAPieceBelowItsFirstId) {
    // Only the report is sent, with no local removal, so it is the server that has to turn down id
    // 0.
    b_->buildings().OnPlayerRemovedBuilding(0);
    BasePoolingBuilding& floor = a_->Place(BuildItemId::Floor, {3.0f, 1.0f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return floor.id == 50000 && b_->Piece(50000); }));
    // A later join rebuilds the raft from the list: the starting floor was never removed.
    a_->buildings().LoadBuildings();
    StepFrames(30);
    EXPECT_NE(a_->Piece(0), nullptr);
    EXPECT_NE(a_->Piece(50000), nullptr);
}

// Hands records to the handler directly, with ids the server did not give out, so the outcome
// depends on the receiving side alone. The three records cover a missing parent, a live parent and
// an unknown type.
TEST_F(HubBuildingsTest, AReceivedPieceKeepsItsIdAndAMissingParentLeavesItAtItsWorldPose) {
    HubPeer& a = *a_;
    const int32_t counter = a.save().SavingData.floorLastId;
    z_BuildingNetworkData record;
    record.id = 40123;
    record.buildItemId = static_cast<uint8_t>(BuildItemId::Chest);
    record.parentId = 777;  // no such piece
    record.position = engine::Vector3{5.0f, 2.0f, -1.0f};
    record.rotation = engine::Vector3{0.0f, 90.0f, 0.0f};
    a.buildings().OnSomeonePlacedBuilding(record);
    BasePoolingBuilding* chest = a.Piece(40123);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->transform().parent(), nullptr);
    EXPECT_NEAR(chest->transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(chest->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(a.save().SavingData.floorLastId, counter);

    record.id = 40124;
    // The chest built above is the parent now, so the same handler must attach the new piece
    // instead of leaving it free.
    record.parentId = 40123;
    a.buildings().OnSomeonePlacedBuilding(record);
    ASSERT_NE(a.Piece(40124), nullptr);
    EXPECT_EQ(a.Piece(40124)->transform().parent(), &chest->transform()) << "a live parent is used";

    record.id = 40125;
    record.buildItemId = 33;  // names no building type
    a.buildings().OnSomeonePlacedBuilding(record);
    EXPECT_EQ(a.Piece(40125), nullptr);
    EXPECT_TRUE(a.Logged("unknown type 33", engine::LogLevel::Warning));
}

TEST_F(HubBuildingsTest, AnAnswerForAPieceRemovedMeanwhileIsIgnored) {
    BasePoolingBuilding& floor = a_->Place(BuildItemId::Floor, {3.0f, 1.0f, 0.0f});
    const int32_t localId = floor.id;
    // Runs before any frame is stepped, so the piece is gone before the server's answer can be
    // handled. The removal is not reported, which is why B still builds the piece.
    z_BuildingHelper::RemoveBuilding(localId);
    ASSERT_TRUE(StepUntil([&] { return b_->Piece(50000) != nullptr; }));
    // B may get the piece before A gets its answer, so a few more frames let that answer arrive
    // and be ignored.
    StepFrames(10);
    EXPECT_EQ(a_->Piece(50000), nullptr) << "the removed piece took no id";
    EXPECT_EQ(a_->Piece(localId), nullptr);
}

}  // namespace
}  // namespace network_test
