/*
 * Plays a room of two peers, a host that acts as master and a guest, and checks that builds and
 * removals end the same on both. A guest's press on a carried snap place goes to the master, which
 * judges it, numbers it from its floorLastId and forwards it, and the guest builds when the
 * forward arrives. Messages that come before a peer has its world data wait until
 * WorldDataHaveBeenReceived is set. The tests act on one peer, then step both so that messages can
 * travel.
 */
#include <gtest/gtest.h>

#include "tests/game/building/BuildingRoom.hpp"

namespace building_test {
namespace {

class BuildingMessageTest : public BuildingRoom {};

TEST_F(BuildingMessageTest, AGuestsPressIsNumberedByTheMasterAndBuiltUnderThatIdEverywhere) {
    // The counters differ so that the wall's id tells who numbered it: 10 from the master, 7 from
    // the guest. Both must then stand at 11, the next free id, so the guest jumps there from 7.
    host_->world().floorLastId = 10;
    guest_->world().floorLastId = 7;
    BaseBuildTriggerCollider& snap = *SnapsFor(guest_->floor(), BuildItemId::Wall).front();
    guest_->AimAt(snap.transform().position());
    guest_->PressToBuild(BuildItemId::Wall);
    EXPECT_TRUE(guest_->IdsOf(BuildItemId::Wall).empty()) << "a guest's press builds nothing itself";
    EXPECT_EQ(guest_->world().floorLastId, 7);

    ASSERT_TRUE(StepUntil([&] { return !guest_->IdsOf(BuildItemId::Wall).empty(); }));
    EXPECT_EQ(host_->IdsOf(BuildItemId::Wall), std::vector<int32_t>{10});
    EXPECT_EQ(guest_->IdsOf(BuildItemId::Wall), std::vector<int32_t>{10});
    EXPECT_EQ(host_->world().floorLastId, 11);
    EXPECT_EQ(guest_->world().floorLastId, 11);
    // Gives a wrongly repeated message time to arrive and build a second wall.
    StepBoth(5);
    EXPECT_EQ(host_->IdsOf(BuildItemId::Wall).size(), 1u) << "the forward is not judged again";
}

TEST_F(BuildingMessageTest, ASnapPlaceWithoutACarryingPieceSendsNothingAndBuildsLocally) {
    guest_->app();
    BasePoolingBuilding& loose = guest_->Spawn(BuildItemId::Floor, engine::Vector3{4.0f, 1.0f, 0.0f});
    // Taken before the piece is destroyed, since loose may not be used afterwards. Only the piece
    // component goes; the object and its children live on.
    engine::SceneObject& looseObject = loose.gameObject();
    engine::DestroyImmediate(loose);  // its snap places stay, with no piece above them
    auto* set = looseObject.GetComponent<BuildTrigger>();
    ASSERT_NE(set, nullptr);
    // The set is active only while its snap place is looked up, as the search below does not ask
    // for inactive children.
    set->Activate(BuildItemId::Wall, false);
    BaseBuildTriggerCollider* snap = looseObject.GetComponentInChildren<BaseBuildTriggerCollider>();
    ASSERT_NE(snap, nullptr);
    set->Deactivate();
    guest_->AimAt(snap->transform().position(), looseObject.transform().position());
    guest_->PressToBuild(BuildItemId::Wall);
    EXPECT_EQ(guest_->IdsOf(BuildItemId::Wall).size(), 1u) << "built at once, without asking the master";
    // Ten steps are time enough for a message to show its effect on the host, so an empty list
    // there means none was sent.
    StepBoth(10);
    EXPECT_TRUE(host_->IdsOf(BuildItemId::Wall).empty()) << "nothing was sent";
}

TEST_F(BuildingMessageTest, MessagesBeforeTheWorldReplayInServerTimestampOrderAfterIt) {
    // The guest's own copy of the host's player; messages from the host are handled on it.
    Player& hostOnGuest = guest_->CopyOf(host_->player());
    guest_->player().AdditionalRPCs->WorldDataHaveBeenReceived = false;
    const std::vector<BaseBuildTriggerCollider*> snaps = SnapsFor(guest_->floor(), BuildItemId::Wall);
    // Each of the three messages needs a snap place of its own, so that no wall stands in the way
    // of another.
    ASSERT_GE(snaps.size(), 3u);
    struct Sent {
        int32_t stamp;  // the server's clock wraps between -16 and 16
        int32_t counter;
    };
    // They arrive as 12, 11, 13. Stamp -16 comes before 16, so 11 has to be replayed first; 12 and
    // 13 share a stamp and follow in the order they arrived.
    const Sent sent[] = {{16, 12}, {-16, 11}, {16, 13}};
    for (size_t i = 0; i < 3; ++i) {
        BaseBuildTriggerCollider& snap = *snaps[i];
        const engine::MessageInfo info = From(*host_, hostOnGuest, sent[i].stamp);
        guest_->app();
        // The handler is called directly instead of through a send, which lets the test choose
        // each stamp.
        hostOnGuest.Interactions->RPC_HandleBuilding(
            guest_->floor().id, snap.buildTrigger->GetChildIndex(snap),
            static_cast<uint8_t>(BuildItemId::Wall), engine::Vector3{0.0f}, snap.transform().position(),
            sent[i].counter, false, -1, info);
    }
    StepBoth(3);
    EXPECT_TRUE(guest_->IdsOf(BuildItemId::Wall).empty()) << "queued while the world is missing";
    guest_->player().AdditionalRPCs->WorldDataHaveBeenReceived = true;
    StepBoth(3);
    EXPECT_EQ(guest_->IdsOf(BuildItemId::Wall), (std::vector<int32_t>{11, 12, 13}));
    // One past the highest id received, 13, so the next piece cannot take a number already in use.
    EXPECT_EQ(guest_->world().floorLastId, 14);
}

// The peer's floors cost planks, so a removal that returns resources gives planks back.
void FloorsCostPlanks(Peer& peer) {
    // DatabaseItem::Instance() below names no peer, so the peer's app is called up first.
    peer.app();
    auto planks = std::make_shared<Torvane::UI::Database::BaseItem>();
    planks->itemType = Torvane::ItemType::Planks;
    planks->maxStack = 100;
    auto receipt = std::make_shared<Torvane::Database::BuildingReceipt>();
    receipt->output = {planks, BuildItemId::Floor};
    // One floor costs 20 planks. The chop test asks only for more than zero back, so it does not
    // depend on the share that is returned.
    receipt->inputs = {Torvane::InputItem{planks, 20}};
    auto* database = Torvane::Database::DatabaseItem::Instance();
    database->items.push_back(planks);
    database->buildingReceipts.push_back(receipt);
}

int32_t Planks(Peer& peer) {
    peer.app();
    return peer.player().Inventory->GetCountAtInventory(Torvane::ItemType::Planks);
}

TEST_F(BuildingMessageTest, AChopInTheRoomRemovesThePieceEverywhereAndOnlyTheChopperGetsResources) {
    // Both peers get the receipt, so a host with no planks at the end cannot be explained by a
    // floor that has no price there.
    FloorsCostPlanks(*host_);
    FloorsCostPlanks(*guest_);
    guest_->app();
    // The player passed in is the chopper, the one who is to receive the resources.
    guest_->floor().GetComponentInChildren<Torvane::Building::PoolDestructionObject>(true)->DestroyObject(
        &guest_->player());
    // Checked before any step: unlike a build, the chopper's own removal does not wait for the
    // master.
    EXPECT_FALSE(guest_->floor().gameObject().activeSelf());
    EXPECT_GT(Planks(*guest_), 0);
    ASSERT_TRUE(StepUntil([&] { return !host_->floor().gameObject().activeSelf(); }));
    EXPECT_TRUE(host_->world().floors->empty());
    EXPECT_EQ(Planks(*host_), 0) << "a receiver never gets resources";
}

TEST_F(BuildingMessageTest, ARemovalBeforeTheWorldWaitsForItAndABittenFloorGoesThroughTheMessage) {
    guest_->player().AdditionalRPCs->WorldDataHaveBeenReceived = false;
    host_->app();
    host_->player().AdditionalRPCs->SendRemoveBuildable(host_->floor().id, false, -1);
    // The sender removes its own floor at once, while the guest still has to queue the message.
    EXPECT_FALSE(host_->floor().gameObject().activeSelf());
    StepBoth(5);
    EXPECT_TRUE(guest_->floor().gameObject().activeSelf()) << "queued while the world is missing";
    guest_->player().AdditionalRPCs->WorldDataHaveBeenReceived = true;
    ASSERT_TRUE(StepUntil([&] { return !guest_->floor().gameObject().activeSelf(); }));

    // The same floor is set up on each peer by hand, without a build message.
    BasePoolingBuilding& hostFloor = host_->Spawn(BuildItemId::Floor, engine::Vector3{6.0f, 1.0f, 0.0f});
    hostFloor.OnBuildHammer();
    BasePoolingBuilding& guestFloor = guest_->Spawn(BuildItemId::Floor, engine::Vector3{6.0f, 1.0f, 0.0f});
    guestFloor.OnBuildHammer();
    // The removal names the piece by id, so it can only find the guest's floor if both peers gave
    // theirs the same number.
    ASSERT_EQ(hostFloor.id, guestFloor.id);
    host_->app();
    auto* health = hostFloor.GetComponentInChildren<Torvane::Building::BaseBuildingDamagable>(true);
    // So little health is left that a single AttackUpdate brings the floor down.
    health->SetHP(0.01f);
    health->AttackUpdate();
    EXPECT_FALSE(hostFloor.gameObject().activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !guestFloor.gameObject().activeSelf(); }));
}

struct SpacingCase {
    const char* name;
    BuildItemId type;
    bool built;
};

class FloorSpacingTest : public BuildingMessageTest, public testing::WithParamInterface<SpacingCase> {};

TEST_P(FloorSpacingTest, TheMasterRefusesAFloorWithinOneUnitOfALiveFloorOfItsOwnType) {
    const SpacingCase& c = GetParam();
    const std::vector<BaseBuildTriggerCollider*> snaps = SnapsFor(host_->floor(), c.type);
    ASSERT_FALSE(snaps.empty());
    BaseBuildTriggerCollider& snap = *snaps.front();
    // A message cannot carry a pointer to the snap place, so it names it by the carrying piece's
    // id and this index within its trigger set.
    const int32_t index = snap.buildTrigger->GetChildIndex(snap);
    const engine::Vector3 place = snap.transform().position();
    // A live floor 0.9 from the snap place whose blocker and body are off, so only the spacing rule can
    // refuse.
    host_->app();
    // 0.9 is inside the one unit limit, so a new Floor is refused here. A FloorLog at the same
    // spot passes, because the near floor is of another type.
    BasePoolingBuilding& near = host_->Spawn(BuildItemId::Floor, place + engine::Vector3{0.0f, 0.0f, 0.9f});
    near.OnBuildHammer();
    for (auto* blocker : near.GetComponentsInChildren<Torvane::Building::BuildBlockerTrigger>(true))
        blocker->gameObject().SetActive(false);
    if (engine::Transform* body = near.transform().Find("Body")) body->gameObject().SetActive(false);
    // Counted after the near floor is placed, since in the Floor case that floor is itself among
    // the ids.
    const size_t hostBefore = host_->IdsOf(c.type).size();
    const int32_t guestCounter = guest_->world().floorLastId;

    Player& guestOnHost = host_->CopyOf(guest_->player());
    const engine::MessageInfo info = From(*guest_, guestOnHost);
    host_->app();
    guestOnHost.Interactions->RPC_HandleBuilding(host_->floor().id, index, static_cast<uint8_t>(c.type),
                                                 engine::Vector3{0.0f}, place, 0, false, -1, info);
    StepBoth(10);
    EXPECT_EQ(host_->IdsOf(c.type).size(), hostBefore + (c.built ? 1u : 0u));
    if (c.built) {
        EXPECT_EQ(guest_->IdsOf(c.type), host_->IdsOf(c.type)) << "forwarded under the master's id";
    } else {
        EXPECT_EQ(guest_->world().floorLastId, guestCounter) << "nothing was forwarded";
        // This log line belongs to a different refusal; its absence shows that the blocked-place
        // check was not what stopped the floor.
        EXPECT_FALSE(host_->log().Contains("Can nto build")) << "refused by the spacing rule";
    }
}

// The case's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must differ between cases.
INSTANTIATE_TEST_SUITE_P(Types, FloorSpacingTest,
                         testing::Values(SpacingCase{"Floor", BuildItemId::Floor, false},
                                         SpacingCase{"FloorLog", BuildItemId::FloorLog, true}),
                         [](const testing::TestParamInfo<SpacingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace building_test
