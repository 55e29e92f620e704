/*
 * Uses the booted game through its window: reads the drawn main menu, opens a menu window and
 * types into it, and starts a new game as far as its tutorial windows. Input goes in as SDL
 * events, and each step pumps them before running a frame. The tests then look at pixels, open
 * windows, the game state or the pointer lock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <SDL2/SDL.h>

#include "content/Content.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/window/FrontEnd.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/apps/driftwood/BootedWindow.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Color32;
using engine::PixelBlock;
using Torvane::GameState;

using namespace booted_window;

// The booted game in its window, with the steps its tests use besides clicks.
class BootedWindowTest : public BootedWindowFixture {
protected:
    // The object at the path under the window.
    engine::SceneObject& Find(const engine::Ref<WindowPopup>& window, const std::string& path) {
        // A wrong path records a failure without stopping the test. The window's own object is
        // returned so that the caller still has a valid reference.
        if (engine::Transform* found = window->transform().Find(path)) return found->gameObject();
        ADD_FAILURE() << "no " << path << " in " << window->gameObject().name();
        return window->gameObject();
    }

    // Sends the text as one input event with no key presses. The event's buffer has a fixed size,
    // so snprintf cuts longer text short; "leaky raft" fits.
    void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = frontEnd_->window().id();
        std::snprintf(e.text.text, sizeof(e.text.text), "%s", text);
        Push(e);
    }

    // The condition is asked before each frame and once more at the end, so one that comes true on
    // the last frame still counts. If it already holds, no frame is run.
    bool StepUntil(const std::function<bool()>& reached, int frames) {
        for (int i = 0; i < frames && !reached(); ++i) Step();
        return reached();
    }
};

TEST_F(BootedWindowTest, TheMainMenuShowsItsTitleOverTheRaftScene) {
    ASSERT_NE(engine::Camera::main(), nullptr) << "the raft scene has a main camera";
    const PixelBlock screen = Step();
    ASSERT_EQ(screen.width, kWidth);
    // Each colour is packed into one number so that the set can count distinct ones: r 1, g 2, b 3
    // becomes 65536 + 512 + 3 = 66051.
    std::set<uint32_t> colours;
    for (const Color32 p : screen.pixels)
        colours.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
    EXPECT_GT(colours.size(), 50u) << "the frame is more than a flat colour and a notice";

    // The sky above the menu and the sea below it are drawn by the camera, not the background.
    const Color32 top = screen.pixels[static_cast<size_t>(kHeight - 5) * kWidth + 5];
    // Rows count from the bottom, so index 5 * 800 + 5 = 4005 lies near the bottom left, while the
    // sample above comes from row 595.
    const Color32 bottom = screen.pixels[static_cast<size_t>(5) * kWidth + 5];
    EXPECT_FALSE(Near(top, bottom, 20)) << "sky and sea differ";

    const engine::SceneObject& title = Find(Ui().MainMenuWindow, "Title");
    // The letters belong to the title's first child, so the title must have at least one child.
    const auto* text = title.transform().children().front()->gameObject().GetComponent<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    const Color32 ink = engine::ToColor32(text->color());
    const PixelBox box = BoxOf(title);
    int inside = 0;
    // Only pixels within 8 of the ink in every channel count, so blended letter edges are mostly
    // left out.
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            if (Near(screen.pixels[static_cast<size_t>(y) * kWidth + x], ink, 8)) ++inside;
    EXPECT_GT(inside, 100) << "the title's letters are drawn in its colour inside its rectangle";
}

TEST_F(BootedWindowTest, AMenuButtonOpensItsWindowWhoseFieldTakesTypedTextAndBackReturns) {
    Click(Find(Ui().MainMenuWindow, "Buttons/SendBugReportButton"));
    ASSERT_TRUE(IsOpen(Ui().SendBugReportWindow));
    EXPECT_FALSE(IsOpen(Ui().MainMenuWindow));
    // The window and the game state are checked together here and after going back, since both
    // must follow the click.
    EXPECT_EQ(Torvane::GameManager::Instance()->gameState(), GameState::SendBugReport);

    engine::SceneObject& fieldObject = Find(Ui().SendBugReportWindow, "Description");
    // The click gives the field the focus, and the text event must come after it to land there.
    Click(fieldObject);
    Type("leaky raft");
    EXPECT_EQ(fieldObject.GetComponent<engine::ui::InputField>()->text(), "leaky raft");

    Click(Find(Ui().SendBugReportWindow, "BackButton"));
    EXPECT_FALSE(IsOpen(Ui().SendBugReportWindow));
    EXPECT_TRUE(IsOpen(Ui().MainMenuWindow));
    EXPECT_EQ(Torvane::GameManager::Instance()->gameState(), GameState::MainMenu);
}

// A tutorial step window opens in play, where the keyboard and mouse capture the pointer: the
// window frees it, so the click lands on its button, and play captures it again after.
TEST_F(BootedWindowTest, ANewGamesFirstTutorialWindowTakesAMouseClickAfterTheKeyboardWasUsed) {
    // Set before the click on Play, so that it is in place when the new game starts.
    RemoteConfig::SetVariables({{"skipCutscene", "1"}});  // the cutscene's events wait for the player
    Click(Find(Ui().MainMenuWindow, "Buttons/PlayButton"));
    // Polled while the new game is still loading, so the manager, the list and its first entry are
    // each checked before use.
    const auto firstWindowOpen = [] {
        const TutorialManager* tutorial = TutorialManager::Instance();
        return tutorial && !tutorial->tutorialWindows.empty() && tutorial->tutorialWindows[0] &&
               tutorial->tutorialWindows[0]->IsOpenWindow();
    };
    ASSERT_TRUE(StepUntil(firstWindowOpen, 4000)) << "no tutorial window in a new game";
    // Press and release fall in separate frames, so the game sees the key held for one frame with
    // the tutorial window open.
    Key(SDLK_w, true);
    Key(SDLK_w, false);
    Step();
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::None);

    // A reference to the manager's own list, so the wait for the second window below sees entries
    // as they change.
    const auto& windows = TutorialManager::Instance()->tutorialWindows;
    engine::Transform* ok = windows[0]->transform().Find("OkButton");
    ASSERT_NE(ok, nullptr);
    Click(ok->gameObject());
    // Click() has already run the frame of the release, so the window must be closed by now.
    EXPECT_FALSE(windows[0]->IsOpenWindow());
    // The second step's window follows at once; its OK leaves play with no window open.
    ASSERT_TRUE(
        StepUntil([&] { return windows.size() > 1 && windows[1] && windows[1]->IsOpenWindow(); }, 600));
    // The pointer must be free for the second window too, or the next click couldn't land on its
    // button.
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::None);
    Click(windows[1]->transform().Find("OkButton")->gameObject());
    const auto captured = [] { return engine::Input::cursorLockState() == engine::CursorLockMode::Locked; };
    // The lock may take a few frames to return, so it is polled for up to 10 and not expected at
    // once.
    EXPECT_TRUE(StepUntil(captured, 10)) << "play captures the pointer again";
}

}  // namespace
