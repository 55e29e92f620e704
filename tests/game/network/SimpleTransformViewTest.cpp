// An object that can hang under others, streamed from a host to a guest: free it follows the world
// pose, under another transform view it takes the local pose, under a player its owner sends nothing.
#include <gtest/gtest.h>

#include "CoopRoom.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/network/SimpleTransformNetView.hpp"

namespace network_test {
namespace {

// Both peers live in one process, and the helpers below pick the peer before they touch its
// objects. Each test starts with an original on the host and its copy already present on the
// guest.
class SimpleTransformViewTest : public CoopRoomTest {
protected:
    void SetUp() override {
        CoopRoomTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the code below would go on with peers that may not exist.
        if (HasFatalFailure()) return;
        // Both peers need the template under the same name, because the guest builds its copy from
        // its own registration.
        for (CoopPeer* peer : {host_.get(), guest_.get()}) {
            peer->app().templates().Register("Carried", [](engine::SceneObject& root) {
                root.AddComponent<engine::NetworkView>();
                root.AddComponent<SimpleTransformNetView>();
            });
            // A local object that moves its children with a transform view of its own.
            engine::SceneObject& carrier = engine::SceneObject::Create("Carrier");
            carrier.AddComponent<engine::NetworkTransformView>();
            // At 100 units from the origin, local and world positions cannot be mistaken for each
            // other: a child at local (0, 2, 0.5) stands at world (100, 2, 0.5).
            carrier.transform().SetPosition({100.0f, 0.0f, 0.0f});
            (peer == host_.get() ? hostCarrier_ : guestCarrier_) =
                engine::Ref<engine::Transform>(carrier.transform());
        }
        // Called for its effect, not its result: the static lookups that follow, such as
        // RoomService::Get, then work on the host.
        host_->app();
        engine::SceneObject* made =
            engine::RoomService::Get().Instantiate("Carried", {}, engine::kIdentityRotation);
        ASSERT_NE(made, nullptr);
        original_ = engine::Ref<engine::SceneObject>(*made);
        // The view id is the same on both peers, so it is what Copy uses to pick the guest's
        // object out of all views there.
        id_ = made->GetComponent<engine::NetworkView>()->viewId();
        // Waiting here lets the tests use Copy() without a null check.
        ASSERT_TRUE(StepUntil([&] { return Copy() != nullptr; }));
    }
    SimpleTransformNetView* Copy() {
        guest_->app();
        for (auto* view : engine::FindObjectsOfType<SimpleTransformNetView>())
            if (view->networkView() && view->networkView()->viewId() == id_) return view;
        return nullptr;
    }
    // Selects the given peer as well, like Copy and Original, so the last helper called decides
    // which peer is current.
    engine::Transform& CarrierOf(CoopPeer& peer) {
        peer.app();
        return *(&peer == host_.get() ? hostCarrier_ : guestCarrier_);
    }
    engine::Transform& Original() {
        host_->app();
        return original_->transform();
    }
    engine::Ref<engine::SceneObject> original_;
    engine::Ref<engine::Transform> hostCarrier_;
    engine::Ref<engine::Transform> guestCarrier_;
    int32_t id_ = 0;
};

TEST_F(SimpleTransformViewTest, AFreeCopyFollowsTheWorldPose) {
    Original().SetPosition({3.0f, 1.0f, -2.0f});
    // Copy() is looked up anew on each pass, which also makes the guest current again after the
    // frames have run.
    EXPECT_TRUE(StepUntil([&] {
        return engine::Distance(Copy()->transform().position(), {3.0f, 1.0f, -2.0f}) < 1e-3f;
    })) << guest_->Problems();
    EXPECT_FALSE(Copy()->hasTransformViewInParent());
}

TEST_F(SimpleTransformViewTest, ACopyUnderAnotherTransformViewTakesTheLocalPoseAndIsLeftToThatView) {
    // The parent is set by hand on each side, under that side's own carrier, so the two objects
    // hang alike before any local pose is compared.
    Copy()->transform().SetParent(&CarrierOf(*guest_), false);
    Original().SetParent(&CarrierOf(*host_), false);
    Original().SetLocalPosition({0.0f, 2.0f, 0.5f});
    ASSERT_TRUE(StepUntil([&] {
        return engine::Distance(Copy()->transform().localPosition(), {0.0f, 2.0f, 0.5f}) < 1e-4f;
    })) << guest_->Problems();
    EXPECT_TRUE(Copy()->hasTransformViewInParent());
    EXPECT_FALSE(Copy()->viewInPlayer());
    // Ten more frames give the smoothing time to act. If it still pulled towards a world position,
    // the copy would drift from its local place by more than the tolerance.
    StepFrames(10);
    EXPECT_LT(engine::Distance(Copy()->transform().localPosition(), {0.0f, 2.0f, 0.5f}), 1e-4f)
        << "the world-pose smoothing leaves it where its parent carries it";
}

TEST_F(SimpleTransformViewTest, UnderAPlayerItsOwnerStreamsNothing) {
    Original().SetParent(&host_->player().transform(), false);
    engine::ViewStream written = engine::ViewStream::ForWriting();
    host_->app();
    // Called directly with a writing stream, so the count shows exactly what the owner would send,
    // with no frames or network in between.
    original_->GetComponent<SimpleTransformNetView>()->OnSerializeView(written, {});
    EXPECT_EQ(written.Count(), 0u);
    EXPECT_TRUE(original_->GetComponent<SimpleTransformNetView>()->viewInPlayer());

    // Detaching the same object turns streaming back on, which shows that the parent is looked at
    // when writing and not just once at the start.
    Original().SetParent(nullptr, true);
    engine::ViewStream free = engine::ViewStream::ForWriting();
    original_->GetComponent<SimpleTransformNetView>()->OnSerializeView(free, {});
    EXPECT_EQ(free.Count(), 4u) << "world position and rotation, then local position and rotation";
}

}  // namespace
}  // namespace network_test
