/*
 * Covers what the player sees while waiting: the loading screen with its bar, fades and advice
 * texts, the notifications, and the state of the cursor. The loading and notification fixtures
 * build small widget trees by hand and put them into the components' public fields, in place of a
 * scene. The tests then mix direct calls with stepped seconds, because some effects show at once
 * and others only after a timer or a fade has run. Timings are chosen so that a wrong timer would
 * give a different result at the moment of the check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/CursorManager.hpp"
#include "game/ui/LoadingAdviceChanger.hpp"
#include "game/ui/LoadingCanvas.hpp"
#include "game/ui/NotificationsManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

// The loading screen with its bar, opacity and texts.
class LoadingScreenTest : public UiTestWorld {
protected:
    LoadingScreenTest() {
        // With a speed of zero the bar moves only through SetProgress, which lets the tests
        // compare exact values after stepping time. The creeping test sets a speed of its own.
        loading.fakeProgressBarSpeedInPercents = 0.0f;
        engine::SceneObject& screen = engine::ui::CreateUiObject("Screen", &canvas());
        loading._canvas = engine::Ref<engine::SceneObject>(screen);
        loading._canvasGroup =
            engine::Ref<engine::ui::CanvasGroup>(screen.AddComponent<engine::ui::CanvasGroup>());
        loading._progressSlider =
            engine::Ref<engine::ui::Slider>(engine::ui::CreateUiObject("Bar", &engine::ui::RectOf(screen))
                                                .AddComponent<engine::ui::Slider>());
        loading._adviceText = Text(screen, "Advice");
        loading._progressText = Text(screen, "Percent");
    }
    // Makes a child with a text component and returns it as a Ref, the form in which the loading
    // screen's fields hold their widgets.
    static engine::Ref<engine::ui::Text> Text(engine::SceneObject& parent, const char* name) {
        return engine::Ref<engine::ui::Text>(
            engine::ui::CreateUiObject(name, &engine::ui::RectOf(parent)).AddComponent<engine::ui::Text>());
    }

    LoadingCanvas& loading = engine::SceneObject::Create("LoadingCanvas").AddComponent<LoadingCanvas>();
};

TEST_F(LoadingScreenTest, TheBarNeverGoesBackAndStopsShortOfFull) {
    loading.SetVisible(true);
    EXPECT_FALSE(loading._progressText->gameObject().activeSelf());
    struct Case {
        float reported;
        float shown;
    };
    // The cases share one bar, so their order matters: 0.7 is shown as it is, 0.5 then leaves the
    // bar at 0.7, and 1.0 is held at 0.99.
    for (const Case& c : {Case{0.7f, 0.7f}, Case{0.5f, 0.7f}, Case{1.0f, 0.99f}}) {
        loading.SetProgress(c.reported);
        EXPECT_FLOAT_EQ(loading.progress(), c.shown) << c.reported;
        EXPECT_FLOAT_EQ(loading._progressSlider->value(), c.shown);
    }
    loading.SetVisible(false);
    loading.SetVisible(true);
    EXPECT_FLOAT_EQ(loading.progress(), 0.0f) << "showing starts the bar again";
    // The percentage is cut, not rounded: 0.456 is 45.6 percent and shows as 45, where rounding
    // would give 46.
    loading.SetProgress(0.456f);
    loading.UpdateTextProgress();
    EXPECT_EQ(loading._progressText->text(), "45 / 100");
}

TEST_F(LoadingScreenTest, TheBarCreepsOnByItselfAtItsSpeed) {
    loading.SetVisible(true);
    loading.fakeProgressBarSpeedInPercents = 10.0f;
    // Ten percent a second for two seconds gives 0.2; the tolerance leaves room for the length of
    // a frame.
    StepSeconds(2.0f);
    EXPECT_NEAR(loading.progress(), 0.2f, 0.01f);
}

TEST_F(LoadingScreenTest, FadingInStartsTransparentWithAnEmptyBarAndFadingOutHidesTheScreen) {
    loading.SetVisible(true);
    loading.SetProgress(0.6f);
    const engine::RoutineHandle fade = loading.FadeIn();
    // No frame has been stepped since FadeIn, so the clear screen and the empty bar come from the
    // call itself and not from the first frame of the fade.
    EXPECT_FLOAT_EQ(loading._canvasGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(loading.progress(), 0.0f);
    EXPECT_TRUE(loading._canvas->activeSelf());
    // Moves the bar during the fade, so that the zero found afterwards can only come from the
    // reset at the fade's end.
    loading.SetProgress(0.3f);
    // Longer than the fade lasts, as the finished handle on the next line confirms.
    StepSeconds(0.7f);
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_FLOAT_EQ(loading._canvasGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(loading.progress(), 0.0f) << "the end of the fade resets the bar";

    // A low opacity beforehand makes the jump to opaque visible; after the finished fade-in it
    // would already be 1 and the check would prove nothing.
    loading._canvasGroup->SetAlpha(0.2f);
    loading.FadeOut();
    EXPECT_FLOAT_EQ(loading._canvasGroup->alpha(), 1.0f) << "fading out starts opaque";
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(loading._canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(loading._canvas->activeSelf());
    EXPECT_FALSE(loading.visible());
}

TEST_F(LoadingScreenTest, AdviceChangesToALocalizedKeyAtItsInterval) {
    engine::Localization::Current().AddLanguage({"en", "English"},
                                                {{"Advice/A", "Eat fish"}, {"Advice/B", "Drink"}});
    engine::Localization::Current().SetLanguage("en");
    engine::SceneObject& holder = engine::SceneObject::Create("Advice");
    // The holder stays inactive while the fields are filled, so the component does not start on an
    // empty advice list. Activating it shows a first text at once, before any frame is stepped.
    holder.SetActive(false);
    auto& advice = holder.AddComponent<LoadingAdviceChanger>();
    advice._loadingCanvas = engine::Ref<LoadingCanvas>(loading);
    advice._timerChanger = 1.0f;
    advice._localizedKeyAdivices = {"Advice/A", "Advice/B"};
    holder.SetActive(true);
    EXPECT_TRUE(loading.text() == "Eat fish" || loading.text() == "Drink") << loading.text();
    std::vector<std::string> seen;
    // Either text may come first, so the check asks only that both turn up within twenty
    // intervals, not in which order.
    for (int i = 0; i < 20; ++i) {
        StepSeconds(1.0f);
        seen.push_back(loading.text());
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Eat fish"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Drink"), seen.end());
}

// Notifications in a default and an override container, made from two test templates.
class NotificationsTest : public UiTestWorld {
protected:
    NotificationsTest() {
        // Gives each template a child text, which is where the error notification writes its
        // message.
        const auto withText = [](engine::SceneObject& root) {
            engine::ui::CreateUiObject("Text", &engine::ui::RectOf(root)).AddComponent<engine::ui::Text>();
        };
        app().templates().Register("Connecting", withText);
        app().templates().Register("NoInternet", withText);
        notifications.Container = engine::Ref<engine::Transform>(defaultContainer);
        notifications.NetworkConnectionTemplate = "Connecting";
        notifications.CheckInternetConnectionTemplate = "NoInternet";
        // Errors use the same template as the missing connection, so an error shows up in a
        // container under the name "NoInternet".
        notifications.errorTemplate = "NoInternet";
    }
    static std::vector<std::string> Names(const engine::Transform& container) {
        std::vector<std::string> names;
        // A destroyed object can still be listed among the children until the frame ends, so it is
        // left out here to count only live notifications.
        for (const engine::Transform* child : container.children())
            if (!child->gameObject().IsDestroyed()) names.push_back(child->gameObject().name());
        return names;
    }

    NotificationsManager& notifications =
        engine::SceneObject::Create("Notifications").AddComponent<NotificationsManager>();
    engine::Transform& defaultContainer = engine::ui::CreateUiObject("Default", &canvas()).transform();
};

TEST_F(NotificationsTest, TheSameNotificationAgainIsIgnoredAndKeepsItsTimerWhileAnotherReplacesIt) {
    notifications.ShowNotification("Connecting", 5.0f);
    StepSeconds(3.0f);
    notifications.ShowNotification("Connecting", 5.0f);
    EXPECT_EQ(Names(defaultContainer), std::vector<std::string>{"Connecting"});
    // This makes 5.5 seconds since the first call and 2.5 since the second. The first timer of 5
    // seconds is over, while a restarted one would have kept the notification until second 8.
    StepSeconds(2.5f);
    app().Step();
    EXPECT_TRUE(Names(defaultContainer).empty()) << "the first timer still ran out";

    notifications.ShowNotification("Connecting", 5.0f);
    // Shown with no frame in between, so the replacement has to work while the first notification
    // is still fresh.
    notifications.ShowNotification("NoInternet", 5.0f);
    app().Step();
    EXPECT_EQ(Names(defaultContainer), std::vector<std::string>{"NoInternet"});
}

TEST_F(NotificationsTest, AnOverrideContainerClearsTheDefaultOneAndTakesTheErrors) {
    notifications.ShowNotification("Connecting", 5.0f);
    engine::Transform& pvp = engine::ui::CreateUiObject("PvP", &canvas()).transform();
    // Switching the container removes what the default one shows; the notification is not moved
    // over.
    notifications.SetOverrideContainer(&pvp);
    app().Step();
    EXPECT_TRUE(Names(defaultContainer).empty());
    notifications.ShowAuthErrorNotification("Sign-in failed");
    app().Step();
    // An assertion that stops the test, since the next line indexes the first child.
    ASSERT_EQ(Names(pvp), std::vector<std::string>{"NoInternet"});
    EXPECT_EQ(pvp.children()[0]->gameObject().GetComponentInChildren<engine::ui::Text>()->text(),
              "Sign-in failed");
}

using CursorTest = UiTestWorld;

TEST_F(CursorTest, TheCursorComesBackToItsStateFromBeforeItWasFreed) {
    auto& cursor = engine::SceneObject::Create("Cursor").AddComponent<CursorManager>();
    cursor.SetCursorLock(true);
    cursor.SetCursorLock(false);
    // Freeing the cursor a second time must not overwrite the remembered state. If it did, the
    // state to restore would be unlocked and the checks below would fail.
    cursor.SetCursorLock(false);
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::None);
    cursor.RestoreCursorState();
    EXPECT_TRUE(cursor.IsCursorLock());
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::Locked);
}

}  // namespace
}  // namespace ui_test
