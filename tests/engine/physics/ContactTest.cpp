/*
 * Checks which contact moments reach which objects, and in what order, for triggers and for solid
 * collisions. ContactLog components on both sides write into one journal owned by the fixture; a
 * test changes the scene, usually steps the app, and compares the journal with the exact list
 * expected. One fixture pairs a static volume with a kinematic mover, the other drops a dynamic
 * ball on a floor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Collision.hpp"
#include "engine/physics/Physics.hpp"
#include "tests/engine/physics/PhysicsTestSupport.hpp"

using engine::Collider;
using engine::Collision;
using engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Writes "label.Moment(other)" for each contact moment it hears.
class ContactLog final : public engine::Behaviour {
public:
    // Keeps a reference to the journal, so that several logs share one list and the order between
    // objects can be seen.
    ContactLog(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    std::vector<Collision> collisions;  // copies of what collision moments received

protected:
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { Record("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Record("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Record("CollisionExit", c); }

private:
    void Note(const char* moment, const Collider& other) {
        journal_.push_back(label_ + "." + moment + "(" + other.gameObject().name() + ")");
    }
    // Writes the journal line like a trigger moment and also keeps the Collision, so that a test
    // can look at its impulse and contacts after the step is over.
    void Record(const char* moment, const Collision& c) {
        Note(moment, c.collider());
        collisions.push_back(c);
    }

    std::vector<std::string>& journal_;
    std::string label_;
};

class Contacts : public physics_testing::PhysicsTest {
public:
    // A static trigger volume at the origin and a kinematic mover outside it.
    Contacts() {
        // The volume spans -1 to 1 on each axis and the mover starts at x 4.5 to 5.5, so they are
        // apart until MoveIn.
        volume = &Box("volume", {0, 0, 0}, Vector3(2.0f));
        volume->SetIsTrigger(true);
        volume->gameObject().AddComponent<ContactLog>(journal, "volume");
        mover = &Sphere("mover", {5, 0, 0}, 0.5f);
        mover->gameObject().AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        mover->gameObject().AddComponent<ContactLog>(journal, "mover");
    }
    // Hands over the journal and leaves it empty, so each check covers just what was heard since
    // the last Take.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    // Sets the mover in the middle of the volume and runs one step, in which the enter moments are
    // delivered.
    void MoveIn() {
        mover->transform().SetPosition({0, 0, 0});
        app().Step();
    }

    std::vector<std::string> journal;
    engine::BoxCollider* volume = nullptr;
    engine::SphereCollider* mover = nullptr;
};

TEST_F(Contacts, KinematicBodyInAStaticVolumeEntersStaysAndExits) {
    MoveIn();
    // ElementsAre checks the order too: the volume, made first, hears before the mover.
    EXPECT_THAT(Take(), ElementsAre("volume.TriggerEnter(mover)", "mover.TriggerEnter(volume)"));
    app().Step();
    EXPECT_THAT(Take(), ElementsAre("volume.TriggerStay(mover)", "mover.TriggerStay(volume)"));
    mover->transform().SetPosition({5, 0, 0});
    app().Step();
    EXPECT_THAT(Take(), ElementsAre("volume.TriggerExit(mover)", "mover.TriggerExit(volume)"));
    app().Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Contacts, KinematicAgainstStaticSolidsGivesNoCollision) {
    volume->SetIsTrigger(false);
    MoveIn();
    app().Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Contacts, TwoTriggersMeetWhenOneHasABody) {
    mover->SetIsTrigger(true);
    MoveIn();
    EXPECT_THAT(Take(), ElementsAre("volume.TriggerEnter(mover)", "mover.TriggerEnter(volume)"));
}

TEST_F(Contacts, StaticCollidersInAStaticVolumeStayUnheard) {
    Sphere("rock", {0, 0, 0}).gameObject().AddComponent<ContactLog>(journal, "rock");
    // Two steps leave room for an enter and a stay, and neither may come, as no side has a
    // Rigidbody.
    app().Step(2);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Contacts, SwitchingTheTriggerFlagEndsOneKindOfContact) {
    MoveIn();
    Take();
    volume->SetIsTrigger(false);
    app().Step();
    // The pair still overlaps but is now kinematic against static solid, so the exit is not
    // followed by a collision enter.
    EXPECT_THAT(Take(), ElementsAre("volume.TriggerExit(mover)", "mover.TriggerExit(volume)"));
}

// One way to take the mover out of play while it is inside the volume, with the way back if there
// is one. Both functions get the fixture, since the scene does not exist yet when the table is
// made.
struct SwitchOff {
    const char* name;
    std::function<void(Contacts&)> off;
    std::function<void(Contacts&)> on;  // may be empty
};

void PrintTo(const SwitchOff& c, std::ostream* os) {
    *os << c.name;
}

// Uses WithParamInterface because Contacts already brings in the test base class that
// TestWithParam would add a second time.
class SwitchingOffInside : public Contacts, public testing::WithParamInterface<SwitchOff> {};

TEST_P(SwitchingOffInside, OnlyTheSideStillOnHearsTheExitAndComingBackEntersAfresh) {
    MoveIn();
    Take();
    GetParam().off(*this);
    app().Step();
    EXPECT_THAT(Take(), ElementsAre("volume.TriggerExit(mover)"));
    app().Step();
    EXPECT_THAT(Take(), IsEmpty());
    // Destruction has no way back, and the mover pointer must not be used after it.
    if (!GetParam().on) return;
    GetParam().on(*this);
    app().Step();
    EXPECT_THAT(Take(), ElementsAre("volume.TriggerEnter(mover)", "mover.TriggerEnter(volume)"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SwitchingOffInside,
    testing::Values(SwitchOff{"collider disabled", [](Contacts& t) { t.mover->SetEnabled(false); },
                              [](Contacts& t) { t.mover->SetEnabled(true); }},
                    SwitchOff{"object deactivated",
                              [](Contacts& t) { t.mover->gameObject().SetActive(false); },
                              [](Contacts& t) { t.mover->gameObject().SetActive(true); }},
                    SwitchOff{"object destroyed",
                              [](Contacts& t) { engine::DestroyImmediate(t.mover->gameObject()); },
                              {}}));

// Switching off ends the contact even though no step runs in between. The mover's side was off at
// that moment, so just the volume hears the exit; the next step then finds the overlap anew and
// both hear an enter.
TEST_F(Contacts, ReenablingBeforeTheStepGivesAFreshEnter) {
    MoveIn();
    Take();
    mover->SetEnabled(false);
    mover->SetEnabled(true);
    app().Step();
    EXPECT_THAT(Take(), ElementsAre("volume.TriggerExit(mover)", "volume.TriggerEnter(mover)",
                                    "mover.TriggerEnter(volume)"));
}

TEST_F(Contacts, SwitchingOffAHierarchyWithBothSidesTellsNobody) {
    engine::SceneObject& group = Object("group", {0, 0, 0});
    // Volume under group and mover under volume: one switch on the group takes out both sides
    // together, so neither is left on to hear an exit.
    volume->transform().SetParent(&group.transform());
    mover->transform().SetParent(&volume->transform());
    MoveIn();
    Take();
    group.SetActive(false);
    group.SetActive(true);
    engine::DestroyImmediate(group);
    // Checked without another step, since the group and both colliders are gone by now.
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Contacts, DisablingTheVolumeTellsTheMover) {
    MoveIn();
    Take();
    volume->SetEnabled(false);
    // No step comes before this check: the exit is delivered from within SetEnabled.
    EXPECT_THAT(Take(), ElementsAre("mover.TriggerExit(volume)"));
}

TEST_F(Contacts, TheLayerMatrixAndIgnoredPairsFilterContacts) {
    mover->gameObject().SetLayer(8);
    volume->gameObject().SetLayer(9);
    engine::Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers the other way round, as the matrix is symmetric.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 8));
    MoveIn();
    EXPECT_THAT(Take(), IsEmpty());
    engine::Physics::IgnoreLayerCollision(8, 9, false);
    // The layers are allowed again here, so the silence in the next step is owed to the ignored
    // pair alone.
    engine::Physics::IgnoreCollision(*mover, *volume);
    app().Step();
    EXPECT_THAT(Take(), IsEmpty());
    engine::Physics::IgnoreCollision(*mover, *volume, false);
    app().Step();
    // The mover has been inside all along; lifting the last filter is enough for an enter.
    EXPECT_THAT(Take(), ElementsAre("volume.TriggerEnter(mover)", "mover.TriggerEnter(volume)"));
}

TEST_F(Contacts, ChildCollidersReportToTheirBodyToo) {
    engine::SceneObject& child = Object("child", {5, 0, 0}, &mover->transform());
    child.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    child.AddComponent<ContactLog>(journal, "child");
    // With the mover's own sphere off, the child's box is the one collider that can touch the
    // volume. The mover still hears of it, because its Rigidbody owns the child's collider.
    mover->SetEnabled(false);
    MoveIn();
    EXPECT_THAT(Take(), ElementsAre("volume.TriggerEnter(child)", "child.TriggerEnter(volume)",
                                    "mover.TriggerEnter(volume)"));
}

class Collisions : public physics_testing::PhysicsTest {
protected:
    Collisions() {
        Box("floor", {0, -0.5f, 0}, {10, 1, 10}).gameObject().AddComponent<ContactLog>(journal, "floor");
        // The ball's lowest point starts at 0.6 - 0.5 = 0.1 above the floor, so the contact begins
        // some steps into the fall and not at once.
        ball = &Sphere("ball", {0, 0.6f, 0}, 0.5f);
        ball->gameObject().AddComponent<engine::Rigidbody>();
        ballLog = &ball->gameObject().AddComponent<ContactLog>(journal, "ball");
    }
    std::vector<std::string> journal;
    engine::SphereCollider* ball = nullptr;
    ContactLog* ballLog = nullptr;
};

TEST_F(Collisions, ADynamicBodyLandingCarriesImpulseAndContacts) {
    // Stops at the first step that writes anything, so no stay moment follows the enter; 30 steps
    // of 0.02 allow 0.6 seconds for the fall.
    for (int i = 0; i < 30 && journal.empty(); ++i) app().Step();
    ASSERT_THAT(journal, ElementsAre("floor.CollisionEnter(ball)", "ball.CollisionEnter(floor)"));
    // A reference into the log's vector, which the next recorded collision may reallocate, so it
    // is used before the next Step and not after.
    const Collision& landing = ballLog->collisions.at(0);
    EXPECT_EQ(landing.collider().gameObject().name(), "floor");
    EXPECT_GT(landing.impulse().y, 0.0f);
    ASSERT_GE(landing.contactCount(), 1);
    EXPECT_NEAR(landing.GetContact(0).normal.y, 1.0f, 1e-4f) << "from the floor towards the ball";
    EXPECT_NEAR(landing.GetContact(0).point.y, 0.0f, 0.02f);
    journal.clear();
    app().Step();
    EXPECT_THAT(journal, ElementsAre("floor.CollisionStay(ball)", "ball.CollisionStay(floor)"));
    journal.clear();
    // Lifts the ball clear of the floor, so the next step finds the contact gone.
    ball->transform().SetPosition({0, 3, 0});
    app().Step();
    EXPECT_THAT(journal, ElementsAre("floor.CollisionExit(ball)", "ball.CollisionExit(floor)"));
}

TEST_F(Collisions, AHandlerThatThrowsIsLoggedAndTheRestStillHear) {
    class Thrower final : public engine::Behaviour {
    protected:
        void OnCollisionEnter(const Collision&) override { throw std::runtime_error("thrown in a contact"); }
    };
    // Capture has to begin before the landing, as the error is logged during the step.
    log().StartCapture();
    ball->gameObject().AddComponent<Thrower>();
    for (int i = 0; i < 30 && journal.empty(); ++i) app().Step();
    // Both entries must be there despite the exception, which also must not escape from Step.
    EXPECT_THAT(journal, ElementsAre("floor.CollisionEnter(ball)", "ball.CollisionEnter(floor)"));
    EXPECT_TRUE(log().Contains("thrown in a contact", engine::LogLevel::Error));
}

}  // namespace
