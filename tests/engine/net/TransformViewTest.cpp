// The standard transform view and a view that extends it.
#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkTransformView.hpp"
#include "engine/net/NetworkView.hpp"
#include "tests/engine/net/NetTestSupport.hpp"

namespace net_testing {
namespace {

using engine::NetValue;
using engine::Quaternion;
using engine::Vector3;

// Streams a label after the pose and smooths only while `smoothing` is set.
class LabelledTransformView final : public engine::NetworkTransformView {
public:
    int32_t label = 0;
    bool smoothing = true;

    // Both directions handle the pose first and the label second, because values are read in the
    // order they were written. If the label is missing, the old one is kept.
    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override {
        NetworkTransformView::OnSerializeView(stream, info);
        if (stream.isWriting())
            stream.SendNext(label);
        else if (const auto received = stream.ReceiveNext<int32_t>())
            label = *received;
    }

protected:
    // Without the base step the copy stays where it is, while OnSerializeView goes on receiving
    // poses and labels.
    void Update() override {
        if (smoothing) NetworkTransformView::Update();
    }
};

// Both peers register the same names, since the guest builds its copy from its own templates.
// Components must also match between the peers, or the values of a stream would be read by the
// wrong one.
void RegisterMovers(engine::App& app) {
    app.templates().Register("Mover", [](engine::SceneObject& root) {
        root.AddComponent<engine::NetworkView>();
        root.AddComponent<engine::NetworkTransformView>();
    });
    app.templates().Register("Grower", [](engine::SceneObject& root) {
        root.AddComponent<engine::NetworkView>();
        auto& view = root.AddComponent<engine::NetworkTransformView>();
        // Rotation is left at its default, which the test of the parts relies on: it expects the
        // rotation to travel along with the scale.
        view.synchronizePosition = false;
        view.synchronizeScale = true;
    });
    app.templates().Register("Labelled", [](engine::SceneObject& root) {
        root.AddComponent<engine::NetworkView>();
        root.AddComponent<LabelledTransformView>();
    });
}

class TransformView : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        host_ = &InRoom("host", "raft");
        guest_ = &InRoom("guest", "raft");
        // Registration comes before any Spawn, so that the guest knows the template when the
        // host's object reaches it.
        for (Peer* peer : {host_, guest_}) RegisterMovers(peer->app());
    }

    // The owner's object and the guest's copy of it.
    std::pair<engine::Transform*, engine::Transform*> Spawn(const std::string& templateName,
                                                            const Vector3& position = {}) {
        engine::SceneObject* made =
            host_->service().Instantiate(templateName, position, engine::kIdentityRotation);
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // one. Failures are therefore recorded with EXPECT and reported as null pointers, and
        // callers assert on the copy before they use it.
        EXPECT_NE(made, nullptr);
        if (!made) return {};
        const int32_t id = made->GetComponent<engine::NetworkView>()->viewId();
        // The copy appears only some frames after the owner's object, so the pointer is looked up
        // again once the wait is over.
        EXPECT_TRUE(StepUntil([&] { return guest_->service().FindView(id) != nullptr; }));
        engine::NetworkView* copy = guest_->service().FindView(id);
        return {&made->transform(), copy ? &copy->transform() : nullptr};
    }

    Peer* host_ = nullptr;
    Peer* guest_ = nullptr;
};

TEST_P(TransformView, CopiesGlideToEachPoseWithinOneSendInterval) {
    auto [owner, copy] = Spawn("Mover", Vector3(10, 0, 0));
    ASSERT_TRUE(copy);
    // The starting pose has to arrive and settle first, as a first pose is taken at once and would
    // hide the glide.
    StepFrames(4);
    owner->SetPositionAndRotation(Vector3(16, 0, 0), engine::Euler(0, 90, 0));
    // The wait ends at the first frame in which the copy moves, so the next lines measure a single
    // step of the glide. The whole way is 6 units, from 10 to 16; a jump would show up as a first
    // step of 6 and break the bound of 4.
    ASSERT_TRUE(StepUntil([&] { return copy->position() != Vector3(10, 0, 0); }));
    const float firstStep = copy->position().x - 10.0f;
    EXPECT_GT(firstStep, 0.5f);
    EXPECT_LT(firstStep, 4.0f) << "glides, does not jump";
    float previous = copy->position().x;
    // The first step and these three make four frames, in which the copy must cover the whole way
    // without ever turning back.
    for (int frame = 0; frame < 3; ++frame) {
        StepFrames(1);
        EXPECT_GE(copy->position().x, previous);
        previous = copy->position().x;
    }
    EXPECT_NEAR(copy->position().x, 16.0f, 1e-3f) << "arrives within one send interval";
    EXPECT_LT(engine::Angle(copy->rotation(), engine::Euler(0, 90, 0)), 0.01f);
    EXPECT_EQ(owner->position(), Vector3(16, 0, 0)) << "the owner is never moved";
}

TEST_P(TransformView, TheFirstPoseAfterBeingEnabledIsTakenAtOnce) {
    auto [owner, copy] = Spawn("Mover");
    ASSERT_TRUE(copy);
    auto& view = *copy->gameObject().GetComponent<engine::NetworkTransformView>();
    // The copy takes its first pose before the view is turned off, so the jump checked at the end
    // can only come from enabling it again.
    StepFrames(4);
    view.SetEnabled(false);
    owner->SetPosition(Vector3(20, 0, 0));
    StepFrames(4);
    EXPECT_EQ(copy->position(), Vector3(0, 0, 0)) << "a disabled view does not move its copy";

    view.SetEnabled(true);
    // The wait stops at the first change of position. A glide would be caught there somewhere
    // between 0 and 20, so the exact 20 proves that the pose was taken in one step.
    ASSERT_TRUE(StepUntil([&] { return copy->position() != Vector3(0, 0, 0); }));
    EXPECT_EQ(copy->position(), Vector3(20, 0, 0));
}

TEST_P(TransformView, OnlyTheEnabledPartsTravel) {
    auto [owner, copy] = Spawn("Grower", Vector3(5, 0, 0));
    ASSERT_TRUE(copy);
    // Moving the copy by hand makes a wrongly sent position visible: it would pull the copy back
    // towards 5.
    copy->SetPosition(Vector3(-1, 0, 0));
    owner->SetLocalScale(Vector3(2, 2, 2));
    owner->SetRotation(engine::Euler(0, 45, 0));
    // The arrival of the scale is the signal that an update was applied; the rotation must be
    // complete by the same frame.
    ASSERT_TRUE(StepUntil([&] { return copy->localScale() == Vector3(2, 2, 2); }));
    EXPECT_LT(engine::Angle(copy->rotation(), engine::Euler(0, 45, 0)), 0.01f);
    EXPECT_EQ(copy->position(), Vector3(-1, 0, 0)) << "position is not synchronised";
}

TEST_P(TransformView, AnExtendingViewStreamsAfterThePoseAndPicksItsSteps) {
    auto [owner, copy] = Spawn("Labelled");
    ASSERT_TRUE(copy);
    auto& writer = *owner->gameObject().GetComponent<LabelledTransformView>();
    auto& reader = *copy->gameObject().GetComponent<LabelledTransformView>();
    writer.label = 7;
    owner->SetPosition(Vector3(0, 0, 4));
    // Waiting for label and position together shows that the extra value does not disturb the
    // reading of the pose.
    ASSERT_TRUE(StepUntil([&] { return reader.label == 7 && copy->position() == Vector3(0, 0, 4); }));

    // Only the reader's smoothing is turned off. The new label still arrives, so the unchanged
    // position comes from the skipped step and not from a missing update.
    reader.smoothing = false;
    owner->SetPosition(Vector3(0, 0, 9));
    writer.label = 8;
    ASSERT_TRUE(StepUntil([&] { return reader.label == 8; }));
    // Six frames are more than a glide needs, so a copy that was still moving would have left 4 by
    // now.
    StepFrames(6);
    EXPECT_EQ(copy->position(), Vector3(0, 0, 4)) << "the extension skipped the smoothing";
}

TEST_P(TransformView, MalformedUpdatesLeaveTheCopyAlone) {
    auto [owner, copy] = Spawn("Mover", Vector3(3, 0, 0));
    ASSERT_TRUE(copy);
    (void)owner;
    auto& view = *copy->gameObject().GetComponent<engine::NetworkTransformView>();
    const float nan = std::nanf("");
    const float inf = INFINITY;
    // An update for this view holds a position and then a rotation. The last three rows have a
    // good position of (1, 1, 1) beside a bad rotation, so they fail if the position is applied
    // before the rotation has been checked.
    const std::vector<std::pair<const char*, engine::ObjectArray>> updates = {
        {"empty", {}},
        {"position not finite", {NetValue(Vector3(nan, 0, 0)), NetValue(engine::kIdentityRotation)}},
        {"position of another type", {NetValue("here"), NetValue(engine::kIdentityRotation)}},
        {"rotation missing", {NetValue(Vector3(1, 1, 1))}},
        {"rotation of zero length", {NetValue(Vector3(1, 1, 1)), NetValue(Quaternion(0, 0, 0, 0))}},
        {"rotation not finite", {NetValue(Vector3(1, 1, 1)), NetValue(Quaternion(inf, 0, 0, 0))}},
    };
    engine::MessageInfo info;
    // The host joined first and owns the object, so the updates claim to come from actor 1.
    info.sender.actorNumber = 1;
    // The view is called directly here and not from a frame of the guest's app, so the test makes
    // that app current itself.
    guest_->app().MakeCurrent();
    // Turning the view off and on makes it take the next pose at once. A bad update that got
    // through would then move the copy immediately instead of waiting for a later step.
    view.SetEnabled(false);
    view.SetEnabled(true);
    for (const auto& [name, values] : updates) {
        SCOPED_TRACE(name);
        // Clearing the captured log makes each row produce its own warning; otherwise the first
        // one would satisfy all the rows after it.
        guest_->app().log().ClearCapture();
        engine::ViewStream stream = engine::ViewStream::ForReading(values);
        view.OnSerializeView(stream, info);
        EXPECT_EQ(copy->position(), Vector3(3, 0, 0));
        EXPECT_TRUE(guest_->app().log().Contains("malformed transform update", engine::LogLevel::Warning));
    }
    // The rotation has length 2, and dividing by it gives (1, 0, 0, 0), the identity. So a length
    // other than one is accepted, unlike a length of zero.
    engine::ViewStream sound = engine::ViewStream::ForReading(
        {NetValue(Vector3(1, 1, 1)), NetValue(Quaternion(2.0f, 0.0f, 0.0f, 0.0f))});
    view.OnSerializeView(sound, info);
    // This also shows that the refused updates did not use up the first pose after enabling.
    EXPECT_EQ(copy->position(), Vector3(1, 1, 1)) << "the first sound pose since enabled, taken at once";
    EXPECT_EQ(copy->rotation(), engine::kIdentityRotation) << "normalised";
}

INSTANTIATE_TEST_SUITE_P(Loopback, TransformView, ::testing::Values(BackendKind::Loopback), BackendName);

}  // namespace
}  // namespace net_testing
