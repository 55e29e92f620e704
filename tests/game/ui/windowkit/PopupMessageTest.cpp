/*
 * Shows popup messages through the window manager and follows the returned task until the message
 * closes. Pressing ok, closing the message or, where the settings allow it, clicking the blocker
 * behind it completes the task, and both windows are then destroyed. Other tests cover the default
 * settings, the blocker's colours and values outside the known range. The references returned by
 * the helpers read as empty once their window is gone, which is how the tests see that it was
 * destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "content/ui/windowkit/WindowKitContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Screen.hpp"
#include "engine/tasks/Task.hpp"
#include "game/ui/windowkit/ui_BlackScreenWindow.hpp"
#include "game/ui/windowkit/ui_MessageWindow.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "game/ui/windowkit/z_PopupSettings.hpp"
#include "tests/support/TestApp.hpp"

namespace windowkit_test {
namespace {

using Transparency = ui_BlackScreenWindow::Transparency;
using Style = ui_BlackScreenWindow::Style;

// The kit's own templates, with the manager made from its singleton template on first use.
class PopupMessageTest : public testing_support::AppTest {
protected:
    // The templates must be registered before Manager is first called, because the manager itself
    // is made from one of them.
    PopupMessageTest() {
        engine::Screen::SetResolution(1280, 720, engine::FullScreenMode::Windowed);
        content::RegisterWindowKit(app());
    }

    static ui_WindowManager& Manager() { return *ui_WindowManager::Instance(); }
    // Empty when no message window is listed, so the tests check the result before using it.
    static engine::Ref<ui_MessageWindow> Message() {
        return Manager().GetLastOpenedWindow<ui_MessageWindow>();
    }
    static engine::Ref<ui_BlackScreenWindow> Blocker() {
        return Manager().GetLastOpenedWindow<ui_BlackScreenWindow>();
    }
};

TEST_F(PopupMessageTest, TheManagerMadeOnFirstUseHasItsCanvasAndBothTemplates) {
    ui_WindowManager& manager = Manager();
    ASSERT_TRUE(manager.canvas);
    ASSERT_EQ(manager.windowTemplates.size(), 2u);
    EXPECT_NE(dynamic_cast<ui_MessageWindow*>(manager.windowTemplates[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<ui_BlackScreenWindow*>(manager.windowTemplates[1].get()), nullptr);
    // Templates wait inactive, so they are not shown themselves; the windows on screen are copies.
    for (const auto& windowTemplate : manager.windowTemplates)
        EXPECT_FALSE(windowTemplate->gameObject().activeSelf());
}

TEST_F(PopupMessageTest, TheShortFormShowsTheTextsWithoutBlockerUntilOkIsPressed) {
    engine::Task<> popup = Manager().ShowPopupMessage("Raft news", "A storm is coming", "Got it");
    const engine::Ref<ui_MessageWindow> message = Message();
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->gameObject().activeInHierarchy());
    EXPECT_EQ(message->titleText->text(), "Raft news");
    EXPECT_EQ(message->messageText->text(), "A storm is coming");
    EXPECT_EQ(message->okButtonText->text(), "Got it");
    EXPECT_FALSE(Blocker());
    // A frame passes without an answer to show that the task really waits for the button and does
    // not complete by itself.
    app().Step();
    EXPECT_FALSE(popup.IsCompleted());

    message->closeButtons.front()->onClick().Raise();
    app().Step();
    EXPECT_TRUE(popup.IsCompletedSuccessfully());
    EXPECT_FALSE(message);
}

// One combination of settings. The name becomes part of the test's name, so it must be unique
// within the suite and made of letters, digits or underscores.
struct BlockerCase {
    const char* name;
    bool showBlocker;
    bool closeOnBlockerClick;
};

// Takes the fixture with the kit's templates and adds the parameter, so the same test body runs
// for the three combinations below.
class PopupBlockerTest : public PopupMessageTest, public testing::WithParamInterface<BlockerCase> {};

TEST_P(PopupBlockerTest, TheBlockerFollowsTheSettingsAndGoesWithTheMessage) {
    const BlockerCase& c = GetParam();
    auto settings = std::make_unique<z_PopupSettings>();
    settings->showBlocker = c.showBlocker;
    settings->closeOnBlockerClick = c.closeOnBlockerClick;
    settings->blockerStyle = Style::Danger;
    settings->blockerTransparency = Transparency::Semi;
    settings->title = "Title";
    engine::Task<> popup = Manager().ShowPopupMessage(*settings);
    settings.reset();  // the settings need not outlive the start of the popup
    const engine::Ref<ui_MessageWindow> message = Message();
    const engine::Ref<ui_BlackScreenWindow> blocker = Blocker();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->titleText->text(), "Title");
    // The settings leave okButton alone, so its default text appears.
    EXPECT_EQ(message->okButtonText->text(), "Ok");
    ASSERT_EQ(static_cast<bool>(blocker), c.showBlocker);
    // Without a blocker there is nothing to click, so the message is closed directly, which
    // completes the task as a button press would.
    if (!blocker) {
        message->Close();
        app().Step();
        EXPECT_TRUE(popup.IsCompletedSuccessfully());
        return;
    }
    EXPECT_TRUE(blocker->gameObject().activeInHierarchy());
    EXPECT_EQ(blocker->transform().GetSiblingIndex(), 0) << "behind every other window";
    // Semi gives black at half opacity, and Danger gives a red vignette at 0.3.
    EXPECT_EQ(blocker->background->color(), (engine::Color{0.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(blocker->vignette->color(), (engine::Color{1.0f, 0.0f, 0.0f, 0.3f}));

    blocker->cancelButton->onClick().Raise();
    // Decides between the cases: with closeOnBlockerClick the click has completed the popup by
    // now; without it both windows are still there and the message's own button has to end it.
    app().Step(2);
    EXPECT_EQ(popup.IsCompleted(), c.closeOnBlockerClick);
    if (!c.closeOnBlockerClick) {
        EXPECT_TRUE(message);
        EXPECT_TRUE(blocker);
        message->closeButtons.front()->onClick().Raise();
        app().Step(2);
    }
    EXPECT_TRUE(popup.IsCompletedSuccessfully());
    EXPECT_FALSE(message);
    EXPECT_FALSE(blocker);
    EXPECT_FALSE(Blocker());
}

// The first case keeps closeOnBlockerClick true to show that it has no effect without a blocker.
// The lambda gives the tests readable suffixes, such as BlockerClickCloses, in place of numbers.
INSTANTIATE_TEST_SUITE_P(Settings, PopupBlockerTest,
                         testing::Values(BlockerCase{"NoBlocker", false, true},
                                         BlockerCase{"BlockerClickCloses", true, true},
                                         BlockerCase{"BlockerClickIgnored", true, false}),
                         [](const testing::TestParamInfo<BlockerCase>& info) { return info.param.name; });

TEST_F(PopupMessageTest, SettingsWithAnUnknownTransparencyFailThePopupAndLeaveNoWindow) {
    z_PopupSettings settings;
    // The value 7 has no transparency assigned. The call itself does not throw: the task comes
    // back already completed, and Result throws the stored exception. No message or blocker is
    // left listed.
    settings.blockerTransparency = static_cast<Transparency>(7);
    engine::Task<> popup = Manager().ShowPopupMessage(settings);
    ASSERT_TRUE(popup.IsCompleted());
    EXPECT_THROW(popup.Result(), std::out_of_range);
    EXPECT_FALSE(Message());
    EXPECT_FALSE(Blocker());
}

// Needs no fixture, because both colour functions are static and work without an app or a window.
TEST(BlackScreenColours, EachTransparencyAndStyleHasItsColourAndOthersAreRefused) {
    struct Row {
        Transparency transparency;
        float alpha;
    };
    for (const Row& row : {Row{Transparency::Transparent, 0.0f}, Row{Transparency::Semi, 0.5f},
                           Row{Transparency::AlmostDark, 0.85f}, Row{Transparency::Dark, 1.0f}})
        EXPECT_FLOAT_EQ(ui_BlackScreenWindow::BackgroundAlpha(row.transparency), row.alpha);
    EXPECT_EQ(ui_BlackScreenWindow::VignetteColor(Style::Default), (engine::Color{0.0f, 0.0f, 0.0f, 0.3f}));
    EXPECT_EQ(ui_BlackScreenWindow::VignetteColor(Style::Danger), (engine::Color{1.0f, 0.0f, 0.0f, 0.3f}));
    // Values just outside the tables, 4 above and -1 below, throw instead of falling back to a
    // default colour.
    EXPECT_THROW(ui_BlackScreenWindow::BackgroundAlpha(static_cast<Transparency>(4)), std::out_of_range);
    EXPECT_THROW(ui_BlackScreenWindow::VignetteColor(static_cast<Style>(-1)), std::out_of_range);
}

// A popup shown with untouched settings therefore has an almost dark blocker that closes it on a
// click, unlike the short form with three texts, which shows no blocker.
TEST_F(PopupMessageTest, TheSettingsDefaultsAreAsConstructed) {
    const z_PopupSettings settings;
    EXPECT_TRUE(settings.showBlocker);
    EXPECT_EQ(settings.blockerStyle, Style::Default);
    EXPECT_EQ(settings.blockerTransparency, Transparency::AlmostDark);
    EXPECT_TRUE(settings.closeOnBlockerClick);
    EXPECT_EQ(settings.title, "");
    EXPECT_EQ(settings.message, "");
    EXPECT_EQ(settings.okButton, "Ok");
}

}  // namespace
}  // namespace windowkit_test
