/*
 * Checks the popup windows on the booted main menu, both by their objects and by the pixels they
 * draw. One test compares pictures from before, during and after a popup, and clicks its button to
 * finish the task that waits on it. The other loads the boot scene again and expects the same
 * single manager, still able to show a popup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "content/Content.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/window/FrontEnd.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windowkit/ui_BlackScreenWindow.hpp"
#include "game/ui/windowkit/ui_MessageWindow.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "game/ui/windowkit/z_PopupSettings.hpp"
#include "tests/apps/driftwood/BootedWindow.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Color32;
using engine::PixelBlock;

using namespace booted_window;

// Pixels of the screen inside the object's rectangle within `tolerance` of the colour.
int CountInside(const PixelBlock& screen, const engine::SceneObject& object, Color32 colour, int tolerance) {
    // The far edges are left out, so a box from x 10 to 12 covers columns 10 and 11. As the box is
    // clipped to the screen, the index stays inside a picture of kWidth by kHeight, and an object
    // wholly off the screen counts 0.
    const PixelBox box = BoxOf(object);
    int count = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            if (Near(screen.pixels[static_cast<size_t>(y) * kWidth + x], colour, tolerance)) ++count;
    return count;
}

// Runs from 0 for black to 765 for white.
int Brightness(Color32 c) {
    return c.r + c.g + c.b;
}

Color32 InkOf(const engine::ui::Graphic& graphic) {
    return engine::ToColor32(graphic.color());
}

using BootedWindowKitTest = BootedWindowFixture;

TEST_F(BootedWindowKitTest, APopupOverTheMainMenuDrawsItsTextsOverItsBlockerAndItsButtonEndsTheWait) {
    ui_WindowManager* manager = ui_WindowManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The picture before the popup is the reference for both the darkening and the return of the
    // menu.
    const PixelBlock before = Step();

    z_PopupSettings settings;
    settings.title = "Ahoy";
    settings.message = "Driftwood ahead";
    settings.okButton = "Aye";
    // The task is kept, not awaited, so the test can go on stepping frames and click the button
    // that completes it.
    engine::Task<> popup = manager->ShowPopupMessage(settings);
    // These references are tested again after the click, where they must have turned empty because
    // the windows are gone.
    const engine::Ref<ui_MessageWindow> message = manager->GetLastOpenedWindow<ui_MessageWindow>();
    const engine::Ref<ui_BlackScreenWindow> blocker = manager->GetLastOpenedWindow<ui_BlackScreenWindow>();
    ASSERT_TRUE(message);
    ASSERT_TRUE(blocker);
    Step();
    const PixelBlock screen = Step();

    // The blocker darkens the sky around the message to a fraction of its light.
    const size_t corner = static_cast<size_t>(kHeight - 5) * kWidth + 5;
    // The corner is index 595 * 800 + 5 = 476005, near the top left, as rows count from the
    // bottom. A dark sky here would make the next comparison mean little.
    EXPECT_GT(Brightness(before.pixels[corner]), 150) << "the sky is light before the popup";
    // The popup must leave less than a quarter of the light: from a brightness of 400 it has to
    // fall below 100.
    EXPECT_LT(Brightness(screen.pixels[corner]) * 4, Brightness(before.pixels[corner]));

    // Title, message and the button's caption are drawn in their colours over the panel. Letters are
    // blended at their edges, and the interface scales down in this small window, so text ink is
    // matched loosely.
    constexpr int kLetterTolerance = 48;
    const engine::SceneObject& title = message->titleText->gameObject();
    EXPECT_GT(CountInside(screen, title, InkOf(*message->titleText), kLetterTolerance), 50)
        << "the title's letters";
    const engine::SceneObject& text = message->messageText->gameObject();
    EXPECT_GT(CountInside(screen, text, InkOf(*message->messageText), kLetterTolerance), 50)
        << "the message's letters";
    const engine::SceneObject& ok = message->closeButtons.front()->gameObject();
    // The button's face is one large area, so it is matched tightly and must fill many more pixels
    // than the letters do.
    EXPECT_GT(CountInside(screen, ok, InkOf(*ok.GetComponent<engine::ui::Image>()), 8), 1000) << "the button";
    EXPECT_GT(CountInside(screen, ok, InkOf(*message->okButtonText), kLetterTolerance), 5)
        << "the button's caption";
    EXPECT_EQ(message->okButtonText->text(), "Aye");

    Click(ok);
    Step();
    EXPECT_TRUE(popup.IsCompletedSuccessfully());
    EXPECT_FALSE(message);
    EXPECT_FALSE(blocker);
    // Besides the windows being gone, the manager must no longer report them as open.
    EXPECT_FALSE(manager->GetLastOpenedWindow<ui_MessageWindow>());
    EXPECT_FALSE(manager->GetLastOpenedWindow<ui_BlackScreenWindow>());
    const PixelBlock after = Step();
    // Each channel may differ by up to 20, so the sky needn't match the first picture exactly.
    EXPECT_TRUE(Near(after.pixels[corner], before.pixels[corner], 20)) << "the menu shows again";
}

TEST_F(BootedWindowKitTest, LoadingTheBootSceneAgainKeepsOneManagerWithItsTemplates) {
    // Held across the reload to show that this same manager lives on and isn't replaced by an
    // equal one.
    const engine::Ref<ui_WindowManager> manager(ui_WindowManager::Instance());
    app().scenes().LoadScene(content::kBootScene);
    // MenuOpen() also copes with there being no UI manager, so it can be polled while the scene
    // loads. The wait ends after 120 frames at the latest.
    for (int i = 0; i < 120 && !MenuOpen(); ++i) Step();
    ASSERT_TRUE(MenuOpen()) << "the main menu did not open again";
    Step();

    ASSERT_TRUE(manager);
    EXPECT_EQ(ui_WindowManager::Instance(), manager.get());
    EXPECT_EQ(engine::FindObjectsOfType<ui_WindowManager>(true).size(), 1u);
    int liveTemplates = 0;
    // An empty entry adds nothing, so a template lost in the reload lowers the count and a doubled
    // one raises it.
    for (const auto& windowTemplate : manager->windowTemplates) liveTemplates += windowTemplate ? 1 : 0;
    EXPECT_EQ(liveTemplates, 2) << "the message and blocker templates, once each";

    // A live manager isn't enough: a popup must still open from its templates, and its button must
    // still end the wait.
    engine::Task<> popup = manager->ShowPopupMessage("Ahoy", "Again", "Aye");
    const engine::Ref<ui_MessageWindow> message = manager->GetLastOpenedWindow<ui_MessageWindow>();
    ASSERT_TRUE(message);
    Step();
    Click(message->closeButtons.front()->gameObject());
    Step();
    EXPECT_TRUE(popup.IsCompletedSuccessfully());
}

}  // namespace
