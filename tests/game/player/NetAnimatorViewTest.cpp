/*
 * Passes animator parameters from one object to another through view streams, without a network.
 * Update steps the app and collects what the sender writes, Deliver feeds such a list to the
 * receiver, and some tests call ProcessNewParameters directly. The lists are flat: a name hash
 * with its value, or a lone hash for a trigger, closed by a 0. What the sender last sent decides
 * what its next update holds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/network/SimpleNetAnimatorView.hpp"
#include "tests/support/TestApp.hpp"

namespace player_test {
namespace {

using Type = engine::AnimatorControllerParameterType;

std::shared_ptr<const engine::AnimatorController> SyncedController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "SyncTest";
    controller->parameters = {{.name = "Speed", .type = Type::Float},
                              {.name = "ItemType", .type = Type::Int},
                              {.name = "Jumping", .type = Type::Bool},
                              {.name = "Hit", .type = Type::Trigger}};
    controller->layers.push_back({.states = {{.name = "Idle", .loop = true}}});
    return controller;
}

int32_t Hash(const char* name) {
    return engine::Animator::StringToHash(name);
}

// Two copies of one animated object outside a room, where every view is the owner's: one streams,
// the other is handed the updates as a peer would be.
class NetAnimatorViewTest : public testing_support::AppTest {
protected:
    NetAnimatorViewTest() : sender_(Make("Sender")), receiver_(Make("Receiver")) {}

    static SimpleNetAnimatorView& Make(const char* name) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.AddComponent<engine::NetworkView>();
        object.AddComponent<engine::Animator>().SetRuntimeAnimatorController(SyncedController());
        return object.AddComponent<SimpleNetAnimatorView>();
    }

    engine::ObjectArray Update() {
        app().Step(1);
        engine::ViewStream stream = engine::ViewStream::ForWriting();
        sender_.OnSerializeView(stream, {});
        return stream.values();
    }

    void Deliver(engine::ObjectArray values) {
        engine::ViewStream stream = engine::ViewStream::ForReading(std::move(values));
        receiver_.OnSerializeView(stream, {});
    }

    engine::Animator& sent() { return *sender_.Animator; }
    engine::Animator& received() { return *receiver_.Animator; }

    SimpleNetAnimatorView& sender_;
    SimpleNetAnimatorView& receiver_;
};

TEST_F(NetAnimatorViewTest, ChangedValuesAndRaisedTriggersReachThePeer) {
    sent().SetFloat("Speed", 2.5f);
    sent().SetInteger("ItemType", 13);
    sent().SetBool("Jumping", true);
    sent().SetTrigger("Hit");
    const engine::ObjectArray values = Update();
    ASSERT_FALSE(values.empty());
    // The -1 stands in when the last entry is not an int, so the check fails instead of
    // dereferencing an empty result.
    EXPECT_EQ(values.back().As<int32_t>() ? *values.back().As<int32_t>() : -1, 0) << "ended by 0";
    Deliver(values);
    EXPECT_FLOAT_EQ(received().GetFloat("Speed"), 2.5f);
    EXPECT_EQ(received().GetInteger("ItemType"), 13);
    EXPECT_TRUE(received().GetBool("Jumping"));
    EXPECT_TRUE(received().GetBool("Hit"));
}

TEST_F(NetAnimatorViewTest, OnlyDifferencesAreSentAndAnUnchangedUpdateIsEmpty) {
    sent().SetFloat("Speed", 1.0f);
    // This update sends 1.0 and makes it the value later ones are compared with, so 3.0 followed
    // by 1.0 counts as no change.
    Update();
    EXPECT_TRUE(Update().empty()) << "nothing changed: not even the 0";
    sent().SetFloat("Speed", 3.0f);
    sent().SetFloat("Speed", 1.0f);
    EXPECT_TRUE(Update().empty()) << "set back to the value last sent";
    sent().SetInteger("ItemType", 4);
    const engine::ObjectArray values = Update();
    // The hash, its value and the closing 0. Speed, unchanged, is absent.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(*values[0].As<int32_t>(), Hash("ItemType"));
    EXPECT_EQ(*values[1].As<int32_t>(), 4);
}

TEST_F(NetAnimatorViewTest, ATriggerConsumedBeforeTheUpdateIsStillSent) {
    sent().SetTrigger("Hit");
    app().Step(1);  // noted while pending
    // The trigger is down again by the time of the update, so it can be sent just because the
    // earlier frame noted it.
    sent().ResetTrigger("Hit");
    const engine::ObjectArray values = Update();
    // A trigger has no value: its hash and the closing 0 make two entries.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(*values[0].As<int32_t>(), Hash("Hit"));
    EXPECT_TRUE(Update().empty()) << "sent once";
}

TEST_F(NetAnimatorViewTest, ReadingStopsAtAnUnknownHashOrAMalformedEntry) {
    // Each list but one puts Jumping after the bad entry, so a false there proves that reading
    // stopped. With the unknown hash 12345, ItemType has already become 5 and stays so. With the
    // value missing, Jumping comes first and is kept, while ItemType stays 0.
    const struct {
        const char* name;
        engine::ObjectArray values;
        int32_t itemType;
        bool jumping;
    } cases[] = {
        {"unknown hash",
         {Hash("ItemType"), int32_t{5}, int32_t{12345}, Hash("Jumping"), true, int32_t{0}},
         5,
         false},
        {"wrong type", {Hash("ItemType"), true, Hash("Jumping"), true, int32_t{0}}, 0, false},
        {"not finite",
         {Hash("Speed"), std::numeric_limits<float>::quiet_NaN(), Hash("Jumping"), true},
         0,
         false},
        {"value missing", {Hash("Jumping"), true, Hash("ItemType")}, 0, true},
        {"not a hash", {std::string("x"), Hash("Jumping"), true}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to defaults, as one receiver serves the whole loop and a value accepted in one case
        // would blur the next result.
        received().SetInteger("ItemType", 0);
        received().SetBool("Jumping", false);
        receiver_.ProcessNewParameters(c.values);
        EXPECT_EQ(received().GetInteger("ItemType"), c.itemType);
        EXPECT_EQ(received().GetBool("Jumping"), c.jumping);
        EXPECT_FALSE(std::isnan(received().GetFloat("Speed")));
    }
}

TEST_F(NetAnimatorViewTest, TheFullStateHoldsEveryValueButNoTrigger) {
    sent().SetInteger("ItemType", 7);
    sent().SetTrigger("Hit");
    Update();
    const engine::ObjectArray all = sender_.GetAllParameters();
    // Three pairs and the 0 make 7. The order is by type, int then float then bool, and not that
    // of the controller, which lists Speed first.
    ASSERT_EQ(all.size(), 7u) << "int, float and bool pairs and the closing 0";
    EXPECT_EQ(*all[0].As<int32_t>(), Hash("ItemType"));
    EXPECT_EQ(*all[1].As<int32_t>(), 7);
    EXPECT_EQ(*all[2].As<int32_t>(), Hash("Speed"));
    EXPECT_EQ(*all[4].As<int32_t>(), Hash("Jumping"));
    EXPECT_EQ(*all[6].As<int32_t>(), 0);
    receiver_.ProcessNewParameters(all);
    EXPECT_EQ(received().GetInteger("ItemType"), 7);
    // For a trigger, GetBool tells whether it is pending; replaying a full state must not raise
    // it.
    EXPECT_FALSE(received().GetBool("Hit"));
}

}  // namespace
}  // namespace player_test
