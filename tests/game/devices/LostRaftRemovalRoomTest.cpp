/*
 * Checks that a piece removed from a lost raft on the guest also goes from the master's copy, and
 * that nothing else does. The host creates the raft through the room, and SetUp waits until the
 * guest has built its own copy. Pieces are matched across the peers by id.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/lostrafts/LostRaftsContent.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/RoomService.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"
#include "game/world/LostDovo.hpp"
#include "game/world/lostrafts/LostDovoMovement.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace {

// The built lost raft on the peer, or none.
LostDovo* BuiltRaft(devices_test::Peer& peer) {
    // A raft that has arrived but is not built yet counts as none, so callers can poll this until
    // it is ready.
    peer.app();
    for (LostDovo* raft : engine::FindObjectsOfType<LostDovo>())
        if (raft->IsBuilt()) return raft;
    return nullptr;
}

// A master and a guest, entered, with the master's lost raft drifting on both.
class LostRaftRemovalRoomTest : public devices_test::DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        // Both peers need the templates before the host instantiates the raft, because the guest
        // makes its copy from its own registration.
        for (devices_test::Peer* peer : {host_.get(), guest_.get()}) content::RegisterLostRafts(peer->app());
        host_->app();
        engine::SceneObject* made = engine::RoomService::Get().Instantiate(
            content::kLostDovoSmallTemplate, engine::vec3::zero, engine::kIdentityRotation);
        ASSERT_NE(made, nullptr);
        made->GetComponent<LostDovo>()->DovoMovement()->StartMovement();
        ASSERT_TRUE(StepUntil([&] { return BuiltRaft(*guest_) != nullptr; }));
    }
};

TEST_F(LostRaftRemovalRoomTest, APieceTheGuestRemovesGoesFromTheMastersCopyOfThatLostRaftOnly) {
    LostDovo& guestRaft = *BuiltRaft(*guest_);
    // The first chest is removed and the last must stay, so the raft needs at least two chests.
    const int32_t chestId = guestRaft.savingData().chests->front().id;
    guest_->app();
    Torvane::Building::PoolDestructionObject* chest = guestRaft.GetPoolDestructionObjectById(chestId);
    ASSERT_NE(chest, nullptr);
    chest->RemoveBuildable(false);
    // No frame has been stepped yet, so the guest's own copy must lose the piece at once.
    EXPECT_EQ(guestRaft.GetPoolDestructionObjectById(chestId), nullptr) << "the remover's own copy";
    LostDovo& hostRaft = *BuiltRaft(*host_);
    EXPECT_TRUE(StepUntil([&] {
        // Stepping can leave the other peer current, so the host is selected again on each poll.
        host_->app();
        return hostRaft.GetPoolDestructionObjectById(chestId) == nullptr;
    })) << "the master's copy keeps the piece";
    host_->app();
    EXPECT_NE(hostRaft.GetPoolDestructionObjectById(guestRaft.savingData().chests->back().id), nullptr)
        << "the other chest stays";
    const auto* worldChests = host_->saves().SavingData.chests ? &*host_->saves().SavingData.chests : nullptr;
    EXPECT_TRUE(!worldChests || worldChests->empty()) << "the players' world gains no record";
}

}  // namespace
