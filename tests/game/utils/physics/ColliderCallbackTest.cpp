/*
 * Checks which contacts a z_ColliderCallback lets through, in what order it raises its events, and
 * how z_OnTriggerTransmitter hands trigger contacts to a receiver above it. The fixture subscribes
 * to the enter events and writes them into a string journal; the tests call the handlers directly
 * instead of stepping the app, then compare the journal. Filters are fields set before the call,
 * and MakeCollider supplies the other party with the layer, tag and trigger flag under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/utils/physics/z_ColliderCallback.hpp"
#include "game/utils/physics/z_OnTriggerTransmitter.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;
using testing::ElementsAre;
using FilterType = z_ColliderCallback::FilterType;

namespace {

class ColliderCallbackTest : public testing_support::AppTest {
protected:
    // journal is declared after callback but is still constructed before this body runs, so the
    // lambdas that capture this find it ready.
    ColliderCallbackTest() : callback(SceneObject::Create("Volume").AddComponent<z_ColliderCallback>()) {
        // A contact that passes leaves two entries, one with the other object's name and one bare
        // word, so the journal also shows which event came first.
        callback.onTriggerEnter1.Subscribe(
            [this](engine::Collider& c) { journal.push_back("enter1 " + c.gameObject().name()); });
        callback.onTriggerEnter.Subscribe([this] { journal.push_back("enter"); });
        callback.onCollisionEnter1.Subscribe([this](const engine::Collision& c) {
            journal.push_back("hit1 " + c.collider().gameObject().name());
        });
        callback.onCollisionEnter.Subscribe([this] { journal.push_back("hit"); });
    }
    // The defaults (layer 0, "Untagged", not a trigger) describe a collider that an unchanged
    // callback lets through.
    engine::BoxCollider& MakeCollider(const std::string& name, int layer = 0,
                                      const std::string& tag = "Untagged", bool trigger = false) {
        SceneObject& object = SceneObject::Create(name);
        object.SetLayer(layer);
        object.SetTag(tag);
        auto& collider = object.AddComponent<engine::BoxCollider>();
        collider.SetIsTrigger(trigger);
        return collider;
    }

    z_ColliderCallback& callback;
    std::vector<std::string> journal;
};

TEST_F(ColliderCallbackTest, PassingContactsRaiseTheEventWithTheArgumentThenThePlainOne) {
    engine::BoxCollider& other = MakeCollider("Crate");
    callback.OnTriggerEnter(other);
    callback.OnCollisionEnter(engine::Collision(other, engine::Vector3(0.0f), {}));
    callback.OnTriggerExit(other);  // no subscribers: nothing happens
    EXPECT_THAT(journal, ElementsAre("enter1 Crate", "enter", "hit1 Crate", "hit"));
}

TEST_F(ColliderCallbackTest, IgnoringTriggersDropsTriggerCollidersOnly) {
    callback.ignoreTriggers = true;
    // Layer and tag equal those of the crate below, so the trigger flag alone decides the
    // difference.
    callback.OnTriggerEnter(MakeCollider("Sensor", 0, "Untagged", true));
    EXPECT_TRUE(journal.empty());
    callback.OnTriggerEnter(MakeCollider("Crate"));
    EXPECT_THAT(journal, ElementsAre("enter1 Crate", "enter"));
}

TEST_F(ColliderCallbackTest, LayerAndTagFiltersLetThroughByTheirType) {
    struct Case {
        int32_t layerMask;
        FilterType layerType;
        std::vector<std::string> tags;
        FilterType tagType;
        int layer;
        std::string tag;
        bool passes;
    };
    // 1 << 8 is the bit of layer 8: Ignore rejects layer 8 and passes 9, Consider does the
    // reverse. Tags work the same way. The row with mask 0 and Consider still passes, so an empty
    // mask switches the layer filter off instead of rejecting everything. In the last row the
    // layer passes and the tag does not, which shows that both filters must agree.
    const Case cases[] = {
        {1 << 8, FilterType::Ignore, {}, FilterType::Ignore, 8, "Untagged", false},
        {1 << 8, FilterType::Ignore, {}, FilterType::Ignore, 9, "Untagged", true},
        {1 << 8, FilterType::Consider, {}, FilterType::Ignore, 8, "Untagged", true},
        {1 << 8, FilterType::Consider, {}, FilterType::Ignore, 9, "Untagged", false},
        {0, FilterType::Ignore, {"Player"}, FilterType::Ignore, 0, "Player", false},
        {0, FilterType::Ignore, {"Player"}, FilterType::Ignore, 0, "Shark", true},
        {0, FilterType::Consider, {"Player"}, FilterType::Consider, 0, "Player", true},
        {0, FilterType::Ignore, {"Player"}, FilterType::Consider, 0, "Shark", false},
        {1 << 8, FilterType::Consider, {"Player"}, FilterType::Ignore, 8, "Player", false},
    };
    for (const Case& c : cases) {
        // The same callback serves the whole table, so all four filter fields are set again for
        // every row; otherwise a row would inherit settings from the one before.
        callback.layerFilter = c.layerMask;
        callback.layerFilterType = c.layerType;
        callback.tagFilter = c.tags;
        callback.tagFilterType = c.tagType;
        EXPECT_EQ(callback.Filter(MakeCollider("Other", c.layer, c.tag)), c.passes)
            << "layer " << c.layer << " tag " << c.tag;
    }
}

TEST_F(ColliderCallbackTest, ACollisionIsFilteredByTheColliderThatWasHit) {
    SceneObject& body = SceneObject::Create("Body");
    // The parent is on the masked layer 8 and the part on 9. Were the filter to look at the
    // parent, the contact would be dropped and the journal would stay empty.
    body.SetLayer(8);
    engine::BoxCollider& part = MakeCollider("Part", 9);
    part.transform().SetParent(&body.transform());
    callback.layerFilter = 1 << 8;
    callback.OnCollisionEnter(engine::Collision(part, engine::Vector3(0.0f), {}));
    EXPECT_THAT(journal, ElementsAre("hit1 Part", "hit"));
}

// Behaviour lets it be added to an object, i_TriggerReceiver is the interface the transmitter
// forwards to. Its journal is separate from the fixture's.
class Receiver : public engine::Behaviour, public i_TriggerReceiver {
public:
    void OnTriggerEnter(engine::Collider& other) override {
        journal.push_back("enter " + other.gameObject().name());
    }
    void OnTriggerExit(engine::Collider& other) override {
        journal.push_back("exit " + other.gameObject().name());
    }
    std::vector<std::string> journal;
};

TEST_F(ColliderCallbackTest, TheTransmitterForwardsToTheNearestReceiverAndWithoutOneNothing) {
    SceneObject& raft = SceneObject::Create("Raft");
    auto& receiver = raft.AddComponent<Receiver>();
    // The receiver sits on the parent, so the transmitter has to search upwards from its own
    // object.
    SceneObject& child = SceneObject::Create("Deck", &raft.transform());
    auto& transmitter = child.AddComponent<z_OnTriggerTransmitter>();
    engine::BoxCollider& other = MakeCollider("Shark");

    transmitter.OnTriggerEnter(other);  // no target yet
    EXPECT_TRUE(receiver.journal.empty());

    // Reset looks up the receiver, so it must run once the object hangs below it; until then
    // contacts are dropped without an error.
    transmitter.Reset();
    transmitter.OnTriggerEnter(other);
    transmitter.OnTriggerExit(other);
    EXPECT_THAT(receiver.journal, ElementsAre("enter Shark", "exit Shark"));
}

}  // namespace
