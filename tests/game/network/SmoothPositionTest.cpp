// A floating prop's copy on a guest: the positions it is handed move it by jumps and glides.
#include <gtest/gtest.h>

#include "CoopRoom.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/SmoothPositionView.hpp"

namespace network_test {
namespace {

class SmoothPositionTest : public CoopRoomTest {
protected:
    void SetUp() override {
        CoopRoomTest::SetUp();
        if (HasFatalFailure()) return;
        for (CoopPeer* peer : {host_.get(), guest_.get()})
            peer->app().templates().Register("Prop", [](engine::SceneObject& root) {
                root.AddComponent<engine::NetworkView>();
                root.AddComponent<SmoothPositionView>();
            });
        // Makes the host current, so that it is the one that creates the prop and owns it.
        host_->app();
        engine::SceneObject* made =
            engine::RoomService::Get().Instantiate("Prop", {}, engine::kIdentityRotation);
        ASSERT_NE(made, nullptr);
        id_ = made->GetComponent<engine::NetworkView>()->viewId();
        // The cache maps view ids to views and is read per peer, so the guest is selected again on
        // every pass. Once the id is there, Copy() can use at() without throwing.
        ASSERT_TRUE(StepUntil([&] {
            guest_->app();
            return SmoothPositionView::Cache().count(id_) > 0;
        }));
    }
    SmoothPositionView& Copy() {
        guest_->app();
        return *SmoothPositionView::Cache().at(id_);
    }
    int32_t id_ = 0;
};

TEST_F(SmoothPositionTest, ACopyJumpsWhenFarAndGlidesAFifthOfAUnitAFrameUntilCloserThanOne) {
    SmoothPositionView& copy = Copy();
    engine::Transform& at = copy.transform();
    copy.SetNetworkPosition({5.0f, 0.0f, 0.0f});
    EXPECT_EQ(at.position(), engine::Vector3(5.0f, 0.0f, 0.0f)) << "the first position is taken by a jump";
    // The step from 5 to 8 is 3 units, over the limit of 2.
    copy.SetNetworkPosition({8.0f, 0.0f, 0.0f});
    EXPECT_EQ(at.position(), engine::Vector3(8.0f, 0.0f, 0.0f)) << "beyond 2 units it jumps";

    // Now the gap is 1.5 units, between the two limits, so the call only starts a glide and the
    // position stays at 8 until a frame runs.
    copy.SetNetworkPosition({9.5f, 0.0f, 0.0f});
    EXPECT_EQ(at.position(), engine::Vector3(8.0f, 0.0f, 0.0f));
    guest_->app().Step();
    EXPECT_NEAR(at.position().x, 8.2f, 1e-4f);
    guest_->app().Step();
    EXPECT_NEAR(at.position().x, 8.4f, 1e-4f);
    // The gap goes 1.5, 1.3, 1.1, 0.9. The first of these ten frames brings it under 1 and ends
    // the glide at 8.6, and the other nine change nothing.
    guest_->app().Step(10);
    EXPECT_NEAR(at.position().x, 8.6f, 1e-4f) << "closer than 1 unit it stops";
    EXPECT_FALSE(copy.Syncing());

    // The host's cache holds the original under the same id.
    host_->app();
    auto& owned = *SmoothPositionView::Cache().at(id_);
    owned.SetNetworkPosition({1.0f, 0.0f, 0.0f});
    // The same 1.5 unit gap that makes the guest's copy glide leaves the owner's object at 1 after
    // five frames.
    owned.SetNetworkPosition({2.5f, 0.0f, 0.0f});
    host_->app().Step(5);
    EXPECT_EQ(owned.transform().position(), engine::Vector3(1.0f, 0.0f, 0.0f)) << "the owner does not glide";
}

}  // namespace
}  // namespace network_test
