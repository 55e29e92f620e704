// Floating props' positions between a host and a guest through the room's props group: in its
// update and as the answer to the guest's request.
#include <gtest/gtest.h>

#include "CoopRoom.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/network/PropsGroupSyncPositionView.hpp"
#include "game/network/SmoothPositionView.hpp"

namespace network_test {
namespace {

// Places one prop on the host and checks how its ground position reaches the guest's copy, either
// as an answer to a request or in the group's package. SetUp builds the same group object on both
// peers and waits until the prop's copy is in the guest's cache. The height is not taken from the
// host, so the tests give the host's prop a different one and expect the copy to keep 0.5.
constexpr int32_t kGroupViewId = 4;

class PropsPositionsTest : public CoopRoomTest {
protected:
    void SetUp() override {
        CoopRoomTest::SetUp();
        if (HasFatalFailure()) return;
        for (CoopPeer* peer : {host_.get(), guest_.get()}) {
            peer->app().templates().Register("Prop", [](engine::SceneObject& root) {
                root.AddComponent<engine::NetworkView>();
                root.AddComponent<SmoothPositionView>();
            });
            engine::SceneObject& group = engine::SceneObject::Create("PropsGroupSync");
            group.SetActive(false);  // the view takes its id when it comes on
            // Both peers use the same fixed id, so that the two group views belong together.
            group.AddComponent<engine::NetworkView>().SetViewId(kGroupViewId);
            group.AddComponent<PropsGroupSyncPositionView>();
            group.SetActive(true);
        }
        host_->app();
        engine::SceneObject* made =
            engine::RoomService::Get().Instantiate("Prop", {}, engine::kIdentityRotation);
        // Leaves only SetUp if it fails; the lines after it dereference the object.
        ASSERT_NE(made, nullptr);
        prop_ = engine::Ref<engine::SceneObject>(*made);
        id_ = made->GetComponent<engine::NetworkView>()->viewId();
        // A larger id makes sure that the full id is found again from its lower 16 bits on the
        // guest; a small one would match without that step.
        ASSERT_GT(id_, 0xFFFF) << "network view ids run past the 16 bits they travel in";
        ASSERT_TRUE(StepUntil([&] {
            guest_->app();
            return SmoothPositionView::Cache().count(id_) > 0;
        }));
        // The copy's first position is taken by a jump; later ones glide or jump.
        Copy().SetNetworkPosition({0.0f, 0.5f, 0.0f});
    }
    SmoothPositionView& Copy() {
        // Makes the guest's game current as a side effect, so host code after a call to Copy()
        // needs host_->app() first. The cache belongs to the current game, and at() throws if the
        // copy is not in it.
        guest_->app();
        return *SmoothPositionView::Cache().at(id_);
    }
    engine::Ref<engine::SceneObject> prop_;
    int32_t id_ = 0;
};

TEST_F(PropsPositionsTest, AGuestsRequestIsAnsweredWithEveryPropsGroundPosition) {
    host_->app();
    // The height of -3 is there to be ignored: only x and z may reach the copy.
    prop_->transform().SetPosition({6.0f, -3.0f, 4.0f});
    guest_->app();
    PropsGroupSyncPositionView::RequestPositions();
    // x is 0 before the answer and 6 after it, so it tells when the position has arrived.
    ASSERT_TRUE(StepUntil([&] { return Copy().NetworkPosition().x == 6.0f; })) << guest_->Problems();
    EXPECT_EQ(Copy().NetworkPosition(), engine::Vector3(6.0f, 0.5f, 4.0f)) << "the copy keeps its own height";
    EXPECT_EQ(Copy().transform().position(), engine::Vector3(6.0f, 0.5f, 4.0f)) << "far off: a jump";
}

TEST_F(PropsPositionsTest, APackagedPositionTravelsInTheGroupsUpdate) {
    host_->app();
    PropsGroupSyncPositionView& group = *PropsGroupSyncPositionView::Instance();
    prop_->transform().SetPosition({-5.0f, 2.0f, 1.5f});
    group.AddToPackage(*prop_->GetComponent<engine::NetworkView>());
    // Moved and added again before anything is sent: the package must hold the later x of -7, not
    // the -5 from the first call.
    prop_->transform().SetPosition({-7.0f, 2.0f, 1.5f});
    group.AddToPackage(*prop_->GetComponent<engine::NetworkView>());
    ASSERT_EQ(group.package.size(), 1u) << "one entry a view, refreshed";

    engine::ViewStream written = engine::ViewStream::ForWriting();
    group.OnSerializeView(written, {});
    // Writing empties the package, so a position goes out once and the next write starts from
    // nothing.
    EXPECT_TRUE(group.package.empty());
    ASSERT_EQ(written.Count(), 3u) << "count, id, ground position";

    guest_->app();
    // The values are handed straight to the guest's group, so the result does not depend on when
    // the room sends.
    engine::ViewStream read = engine::ViewStream::ForReading(written.values());
    PropsGroupSyncPositionView::Instance()->OnSerializeView(read, {});
    // x and z are the host's last ones, while its height of 2 is left out and the copy stays at
    // 0.5.
    EXPECT_EQ(Copy().NetworkPosition(), engine::Vector3(-7.0f, 0.5f, 1.5f));

    host_->app();
    engine::ViewStream empty = engine::ViewStream::ForWriting();
    group.OnSerializeView(empty, {});
    EXPECT_EQ(empty.Count(), 0u) << "an empty package writes nothing";
}

TEST_F(PropsPositionsTest, AFullPackageAsksForTheNextSendAndAloneInTheRoomNothingIsKept) {
    host_->app();
    PropsGroupSyncPositionView& group = *PropsGroupSyncPositionView::Instance();
    // With a limit of 0 a single entry is already too many.
    group.PackageLimit = 0;
    // Starts the timer at zero, so that reaching SendTime can only be the work of the call below.
    group.sendTimeElapsed = 0.0f;
    group.AddToPackage(*prop_->GetComponent<engine::NetworkView>());
    EXPECT_EQ(group.sendTimeElapsed, group.SendTime) << "past the limit the package is due";

    guest_->app();
    engine::RoomService::Get().LeaveRoom();
    // The host learns of the leave some steps later, and until then it still counts two players
    // and would keep the entry.
    ASSERT_TRUE(StepUntil([&] {
        host_->app();
        return engine::RoomService::Get().currentRoom()->playerCount() == 1;
    }));
    host_->app();
    group.AddToPackage(*prop_->GetComponent<engine::NetworkView>());
    // The entry from the first part must be gone too, not just the new one refused.
    EXPECT_TRUE(group.package.empty());
}

}  // namespace
}  // namespace network_test
