/*
 * Checks the on/off switches, the resolution chooser and the components that follow a setting
 * elsewhere in the scene. Switches and chooser are changed directly, and then their events, the
 * record and the screen are read. Listeners work the other way round: the test writes the record
 * or raises a static event and looks at the camera, the input bridge or an object's visibility.
 * Several events carry no value, so the record has to be written before they are raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/CameraInputBridge.hpp"
#include "engine/ui/Dropdown.hpp"
#include "game/core/settings/SettingsListeners.hpp"
#include "game/core/settings/SettingsResolutionOption.hpp"
#include "tests/game/core/settings/SettingsWindowFixture.hpp"

namespace settings_test {
namespace {

// The options are in the order of the list, largest first, and the position is part of the check
// because a dropdown value is an index into it.
struct ListCase {
    int32_t width, height;
    std::vector<std::string> options;
};

class ResolutionListTest : public testing::TestWithParam<ListCase> {};

TEST_P(ResolutionListTest, TheListHoldsTheSupportedSizesOnceWithTheNativeMarked) {
    const ListCase& c = GetParam();
    std::vector<std::string> options;
    for (const CustomResolution& entry : SettingsResolutionOption::BuildList(c.width, c.height))
        options.push_back(SettingsResolutionOption::OptionText(entry));
    EXPECT_EQ(options, c.options);
}

// The native size comes first with its mark, followed by the sizes that are smaller than the
// display. At 1920x1080 the native size is also a standard one and must not be listed twice. The
// 2400x1080 display offers 1280x591 where the others offer 1280x720.
INSTANTIATE_TEST_SUITE_P(
    Displays, ResolutionListTest,
    testing::Values(ListCase{1600, 900, {"1600x900 (*)", "1280x720", "640x360"}},
                    ListCase{2400, 1080, {"2400x1080 (*)", "1920x1080", "1280x591", "640x360"}},
                    ListCase{1280, 720, {"1280x720 (*)", "640x360"}},
                    ListCase{1920, 1080, {"1920x1080 (*)", "1280x720", "640x360"}}));

class SettingsSwitchesTest : public SettingsWindowFixture {
protected:
    // The fog switch is used as the sample; it can be reached without opening the window first.
    SettingsOptionSwitcher& Switcher() { return *window().fogToggle; }
};

TEST_F(SettingsSwitchesTest, AShownValueRaisesOnlyWhenItChangesAndOnlyWithCallback) {
    SettingsOptionSwitcher& fog = Switcher();
    int on = 0, off = 0;
    fog.on.Subscribe([&on] { ++on; });
    fog.off.Subscribe([&off] { ++off; });
    // Goes on and then off without callbacks, so that the switch has truly changed and ends in a
    // known off state for the steps below.
    fog.SetOption(true, false);
    fog.SetOption(false, false);
    EXPECT_EQ(on + off, 0) << "silent sets never raise";
    EXPECT_FALSE(fog.innerValue);
    // The two toggles are a pair that must mirror innerValue, even when the change was silent.
    EXPECT_TRUE(fog.offToggle->isOn());

    fog.SetOption(true, true);
    EXPECT_EQ(on, 1);
    fog.SetOption(true, true);
    EXPECT_EQ(on, 1) << "a switch that already shows on raises nothing";
    EXPECT_TRUE(fog.onToggle->isOn());
    EXPECT_FALSE(fog.offToggle->isOn());
    fog.SetOption(false, true);
    EXPECT_EQ(off, 1);
    EXPECT_FALSE(fog.innerValue);
}

TEST_F(SettingsSwitchesTest, ToggleValueAfterTouchInputDoesNothing) {
    SettingsOptionSwitcher& fog = Switcher();
    fog.SetOption(true, false);
    int raised = 0;
    fog.off.Subscribe([&raised] { ++raised; });
    // Nothing in this test switches the input device, and in that state the call must leave both
    // the value and the event alone.
    fog.ToggleValue();
    EXPECT_TRUE(fog.innerValue);
    EXPECT_EQ(raised, 0);
}

TEST_F(SettingsSwitchesTest, TheResolutionChooserShowsTheStoredSizeAndAppliesAChoice) {
    // The list is built from the stored native size and not from the screen. 1600x900 gives three
    // entries, and the stored 1280x720 is the second of them, hence a value of 1.
    record().nativeResolutionWidth = 1600;
    record().nativeResolutionHeight = 900;
    record().currentResolutionWidth = 1280;
    record().currentResolutionHeight = 720;
    record().IsFullScreen = false;
    engine::SceneObject& object = engine::ui::CreateUiObject("Resolution");
    engine::ui::Dropdown& list = object.AddComponent<engine::ui::Dropdown>();
    SettingsResolutionOption& chooser = object.AddComponent<SettingsResolutionOption>();
    // The list and the record must both be in place before the update, which fills the options and
    // selects the stored size.
    chooser.resolutionList = list;
    chooser.UpdateViewDropdown();
    ASSERT_EQ(list.options().size(), 3u);
    EXPECT_EQ(list.value(), 1);

    std::vector<std::pair<float, float>> changes;
    SettingsResolutionOption::ResolutionChanged().Subscribe(
        [&changes](float width, float height) { changes.emplace_back(width, height); });
    // Entry 2 is 640x360. One choice has to reach the record, the screen and the event, and the
    // screen stays windowed because the record says it is not full screen.
    list.SetValue(2);
    EXPECT_EQ(record().currentResolutionWidth, 640);
    EXPECT_EQ(record().currentResolutionHeight, 360);
    EXPECT_EQ(engine::Screen::width(), 640);
    EXPECT_EQ(engine::Screen::fullScreenMode(), engine::FullScreenMode::Windowed);
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>>{{640.0f, 360.0f}}));
}

TEST_F(SettingsSwitchesTest, TheCameraBridgeFollowsTheStoredAndTheChangedSensitivity) {
    engine::SceneObject::Create("Bridge").AddComponent<CameraBridgeSensetivityListener>();
    // The loaded event has no argument, so the listener reads 0.4 from the record and sets 12, a
    // factor of 30. The changed event brings its own value, and 2 gives 60 although the record
    // still holds 0.4.
    record().Sensetivity = 0.4f;
    SettingsGameManager::SettingsLoaded().Raise();
    EXPECT_FLOAT_EQ(engine::CameraInputBridge::Current().absoluteAxisSensitivity(), 12.0f);
    SettingsWindow::SensetivityChanged().Raise(2.0f);
    EXPECT_FLOAT_EQ(engine::CameraInputBridge::Current().absoluteAxisSensitivity(), 60.0f);
}

TEST_F(SettingsSwitchesTest, ListenersFollowTheirSettingOnlyWhileActive) {
    engine::SceneObject& holder = engine::SceneObject::Create("Listeners");
    engine::Camera& camera = holder.AddComponent<engine::Camera>();
    engine::SceneObject& sparks = engine::SceneObject::Create("Sparks");
    record().renderDistance = RenderDistanceType::Near;
    record().particles = ParticlesType::Small;
    CameraRenderDistanceListener& distance = holder.AddComponent<CameraRenderDistanceListener>();
    distance.camera = camera;
    PartcileSettingListener& particles = holder.AddComponent<PartcileSettingListener>();
    // The objects are meant for the All setting while Small is stored, so they start hidden.
    particles.visibleType = ParticlesType::All;
    particles.reactObjects.emplace_back(sparks);
    holder.AddComponent<PartcileSettingListener>();  // an empty object list does nothing
    // The listeners were added to an active object before their fields were filled. Switching it
    // off and on lets them apply the stored settings with the camera and objects now known.
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_FLOAT_EQ(camera.farClipPlane(), 100.0f);
    EXPECT_FALSE(sparks.activeSelf());

    // The event says just that something changed, so the new value must be stored before it is
    // raised.
    record().particles = ParticlesType::All;
    SettingsParticlesDropdown::ParticlesSettingsChanged().Raise();
    EXPECT_TRUE(sparks.activeSelf());
    holder.SetActive(false);
    // Far is stored while the holder is off. The camera keeping its 100 from Near shows that the
    // listener dropped its subscription when it was switched off.
    record().renderDistance = RenderDistanceType::Far;
    SettingsRenderDistanceDropdown::RenderDistanceChanged().Raise();
    EXPECT_FLOAT_EQ(camera.farClipPlane(), 100.0f) << "an inactive listener does not follow";
}

}  // namespace
}  // namespace settings_test
