/*
 * Rebinds actions by listening for the player's next input and checks what is captured, skipped,
 * timed out, stored and refused. A mapper is started on one map and action, watches input across
 * Steps, and stops after a capture or a time-out. Its events go into a journal that the tests
 * compare in order. A BindingStore over Preferences carries the result to a second app, or meets
 * damaged data when it loads.
 */
#include <gtest/gtest.h>

#include "engine/input/BindingStore.hpp"
#include "engine/input/InputMapper.hpp"
#include "engine/storage/Preferences.hpp"
#include "tests/engine/input/MappingFixture.hpp"

namespace mapping_test {
namespace {

using engine::ControllerType;
using engine::KeyCode;
using engine::ScriptedInput;

class RebindingTest : public MappingTest {
protected:
    engine::ControllerMap& KeyboardMap() {
        return *player().GetMap(ControllerType::Keyboard, 0, kDefaultCategory);
    }
    // Takes the first jump binding, so jump must have one at this point; front() on an empty list
    // is undefined.
    int32_t JumpBindingId() { return KeyboardMap().BindingsForAction(kJump).front()->id; }

    // Pass a binding's id as replace to overwrite it, or -1 to add a new one. Subscribing comes
    // before Start so that no event is missed. The ASSERT in here only leaves this helper, not the
    // test that called it.
    void Listen(engine::InputMapper& mapper, int32_t mapId, int32_t replace) {
        mapper.inputMapped().Subscribe([this](const engine::InputMappedEvent& e) {
            journal.push_back("mapped " + e.binding.elementIdentifierName);
        });
        mapper.stopped().Subscribe([this] { journal.push_back("stopped"); });
        ASSERT_TRUE(mapper.Start({0, mapId, kJump, engine::AxisRange::Positive, replace}));
    }

    std::vector<std::string> journal;
};

TEST_F(RebindingTest, ARebindingSurvivesARoundTripThroughTheStore) {
    const auto prefsFile = data_.path() / "prefs.json";
    engine::Preferences prefs(prefsFile);
    manager().SetBindingStore(std::make_unique<engine::BindingStore>(prefs));

    engine::InputMapper mapper;
    ScriptedInput::PressKey(KeyCode::Q);  // held before listening starts: not captured
    app().Step();
    Listen(mapper, KeyboardMap().id(), JumpBindingId());
    // Q is still down during this frame, and the mapper goes on running, so only a new press
    // counts.
    app().Step();
    EXPECT_TRUE(mapper.isRunning());
    ScriptedInput::PressKey(KeyCode::K);
    app().Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"mapped K", "stopped"}));
    EXPECT_FALSE(mapper.isRunning());
    // K is still held and now stands in for Space, so jump reads true without another press.
    app().Step();
    EXPECT_TRUE(player().GetButton(kJump));
    manager().bindingStore()->Save();

    // A second run of the game reads the stored binding back.
    engine::App second(testing_support::TestAppOptions(data_.path() / "second"));
    // A new Preferences object on the same file, so the binding has to come from what Save()
    // wrote.
    engine::Preferences reread(prefsFile);
    // The second app became current when it was built, so this is its manager and not the
    // fixture's.
    auto& secondManager = engine::InputManager::Current();
    // The store is set before Configure here, and the stored K still wins over the default Space.
    secondManager.SetBindingStore(std::make_unique<engine::BindingStore>(reread));
    secondManager.Configure(TestConfig());
    ScriptedInput::PressKey(KeyCode::K);
    second.Step();
    EXPECT_TRUE(secondManager.GetPlayer(0)->GetButton(kJump));
    ScriptedInput::PressKey(KeyCode::Space);
    second.Step();
    EXPECT_FALSE(secondManager.GetPlayer(0)->GetButtonDown(kJump));
    // Hands the current role back to the fixture's app before the second one goes out of scope.
    app().MakeCurrent();
}

TEST_F(RebindingTest, AnEmptySlotGainsABindingAndTheOldOneStays) {
    engine::InputMapper mapper;
    Listen(mapper, KeyboardMap().id(), -1);
    ScriptedInput::PressKey(KeyCode::J);
    app().Step();
    EXPECT_EQ(KeyboardMap().BindingsForAction(kJump).size(), 2u);
    // The first binding is still Space, since the new one was added behind it; deleting it leaves
    // J.
    EXPECT_TRUE(KeyboardMap().DeleteBinding(JumpBindingId()));
    EXPECT_EQ(KeyboardMap().BindingsForAction(kJump).front()->elementIdentifierName, "J");
}

TEST_F(RebindingTest, ListeningEndsAfterItsTimeOut) {
    engine::InputMapper mapper;
    mapper.options().timeoutSeconds = 0.5f;
    Listen(mapper, KeyboardMap().id(), JumpBindingId());
    // 3 frames are 0.375 s, short of the 0.5 s limit; the 2 after them bring it to 0.625 s. A
    // time-out raises stopped without mapped and leaves the old binding in place.
    app().Step(3);
    EXPECT_TRUE(journal.empty());
    app().Step(2);
    EXPECT_EQ(journal, std::vector<std::string>{"stopped"});
    EXPECT_EQ(KeyboardMap().BindingsForAction(kJump).front()->elementIdentifierName, "Space");
}

TEST_F(RebindingTest, IgnoredInputsAreSkipped) {
    engine::InputMapper mapper;
    mapper.options().ignoreMouseXAxis = true;
    mapper.options().allowButtonsOnFullAxisAssignment = false;
    // Subscribes by hand because Listen is fixed to jump and a positive range. The stopped event
    // is not recorded, so the journal holds captures only.
    mapper.inputMapped().Subscribe([this](const engine::InputMappedEvent& e) {
        journal.push_back("mapped " + e.binding.elementIdentifierName);
    });
    const auto* mouse = player().GetMap(ControllerType::Mouse, 0, kDefaultCategory);
    ASSERT_NE(mouse, nullptr);
    ASSERT_TRUE(mapper.Start({0, mouse->id(), kMove, engine::AxisRange::Full, -1}));
    app().Step();
    // Both inputs must be passed over: the button because a full axis takes no buttons here, the
    // sideways move because the X axis is ignored.
    ScriptedInput::PressMouse(0);
    ScriptedInput::MoveMouse({100.0f, 0.0f});
    app().Step();
    EXPECT_TRUE(journal.empty());
    // X stays at 100, so the vertical axis is the only one that moves in this frame.
    ScriptedInput::MoveMouse({100.0f, -100.0f});
    app().Step();
    EXPECT_EQ(journal, std::vector<std::string>{"mapped Mouse Vertical"});
    ScriptedInput::MoveMouse({100.0f, -150.0f});
    app().Step();
    EXPECT_FLOAT_EQ(player().GetAxis(kMove), -1.0f);
}

TEST_F(RebindingTest, DamagedStoredBindingsAreIgnored) {
    engine::Preferences prefs(data_.path() / "bad.json");
    // Action 4 is jump and exists, but no element has id 9999. The mouse entry below fails
    // earlier, as it is not JSON at all.
    prefs.SetString("InputMapping/Player0/Keyboard",
                    "[{\"controllerType\":0,\"bindings\":[{\"actionId\":4,"
                    "\"elementIdentifierId\":9999}]}]");
    prefs.SetString("InputMapping/Player0/Mouse", "not json");
    // The fixture has already configured the manager, so the stored maps are read inside this call
    // and the warnings are there without a Step.
    manager().SetBindingStore(std::make_unique<engine::BindingStore>(prefs));
    EXPECT_TRUE(log().Contains("unknown actions or elements", engine::LogLevel::Warning));
    EXPECT_TRUE(log().Contains("damaged", engine::LogLevel::Warning));
    // The stored list replaces the default one even though its only binding is dropped, so jump
    // ends up unbound and does not fall back to Space.
    EXPECT_TRUE(KeyboardMap().BindingsForAction(kJump).empty());
}

TEST_F(RebindingTest, StartingOnAMissingMapFails) {
    engine::InputMapper mapper;
    // Player 0 exists and only the map id is unknown; the same error message covers both.
    EXPECT_FALSE(mapper.Start({0, 12345, kJump}));
    EXPECT_TRUE(log().Contains("no such player", engine::LogLevel::Error));
}

}  // namespace
}  // namespace mapping_test
