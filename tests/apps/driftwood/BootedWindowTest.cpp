#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include <SDL2/SDL.h>

#include "content/Content.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/window/FrontEnd.hpp"
#include "game/core/GameManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Color32;
using engine::PixelBlock;
using Torvane::GameState;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The screen rectangle of an interface object, in whole pixels from the bottom left.
struct PixelBox {
    int x0, y0, x1, y1;
    int centreX() const { return (x0 + x1) / 2; }
    int centreY() const { return (y0 + y1) / 2; }
};

PixelBox BoxOf(const engine::SceneObject& object) {
    const auto corners = engine::ui::RectOf(object.transform()).GetWorldCorners();
    PixelBox box{kWidth, kHeight, 0, 0};
    for (const auto& c : corners) {
        box.x0 = std::min(box.x0, static_cast<int>(c.x));
        box.y0 = std::min(box.y0, static_cast<int>(c.y));
        box.x1 = std::max(box.x1, static_cast<int>(c.x));
        box.y1 = std::max(box.y1, static_cast<int>(c.y));
    }
    return box;
}

// The booted game in a small hidden window on SDL's offscreen driver, used as a player would.
class BootedWindowTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::window::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.hidden = true;
        settings.vsync = false;
        std::string error;
        frontEnd_ = engine::window::FrontEnd::Open(app(), settings, error);
        ASSERT_NE(frontEnd_, nullptr) << error;
        content::RegisterAll(app());
        app().scenes().LoadScene(content::kBootScene);
        for (int i = 0; i < 120 && !MenuOpen(); ++i) Step();
        ASSERT_TRUE(MenuOpen()) << "the main menu did not open";
        Step();
    }
    // The device leaves the app before the app goes.
    void TearDown() override {
        frontEnd_.reset();
        app_.reset();
    }

    static BaseUIManager& Ui() { return *BaseUIManager::Instance(); }
    static bool MenuOpen() { return BaseUIManager::Instance() && IsOpen(Ui().MainMenuWindow); }

    // The object at the path under the window.
    engine::SceneObject& Find(const engine::Ref<WindowPopup>& window, const std::string& path) {
        if (engine::Transform* found = window->transform().Find(path)) return found->gameObject();
        ADD_FAILURE() << "no " << path << " in " << window->gameObject().name();
        return window->gameObject();
    }

    PixelBlock Step() {
        frontEnd_->PumpEvents();
        app().Step();
        return engine::RenderDevice::current()->ReadScreen();
    }

    void Push(SDL_Event& e) {
        SDL_PushEvent(&e);
        Step();
    }

    // A left click in the middle of the object, pressed and released in separate frames.
    void Click(const engine::SceneObject& object) {
        const PixelBox box = BoxOf(object);
        for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            if (type == SDL_MOUSEMOTION) {
                e.motion.windowID = frontEnd_->window().id();
                e.motion.x = box.centreX();
                e.motion.y = kHeight - box.centreY();
            } else {
                e.button.windowID = frontEnd_->window().id();
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = box.centreX();
                e.button.y = kHeight - box.centreY();
            }
            Push(e);
        }
    }

    void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = frontEnd_->window().id();
        std::snprintf(e.text.text, sizeof(e.text.text), "%s", text);
        Push(e);
    }

    std::unique_ptr<engine::window::FrontEnd> frontEnd_;
};

bool Near(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST_F(BootedWindowTest, TheMainMenuShowsItsTitleOverTheRaftScene) {
    ASSERT_NE(engine::Camera::main(), nullptr) << "the raft scene has a main camera";
    const PixelBlock screen = Step();
    ASSERT_EQ(screen.width, kWidth);
    std::set<uint32_t> colours;
    for (const Color32 p : screen.pixels)
        colours.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
    EXPECT_GT(colours.size(), 50u) << "the frame is more than a flat colour and a notice";

    // The sky above the menu and the sea below it are drawn by the camera, not the background.
    const Color32 top = screen.pixels[static_cast<size_t>(kHeight - 5) * kWidth + 5];
    const Color32 bottom = screen.pixels[static_cast<size_t>(5) * kWidth + 5];
    EXPECT_FALSE(Near(top, bottom, 20)) << "sky and sea differ";

    const engine::SceneObject& title = Find(Ui().MainMenuWindow, "Title");
    const auto* text = title.transform().children().front()->gameObject().GetComponent<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    const Color32 ink = engine::ToColor32(text->color());
    const PixelBox box = BoxOf(title);
    int inside = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            if (Near(screen.pixels[static_cast<size_t>(y) * kWidth + x], ink, 8)) ++inside;
    EXPECT_GT(inside, 100) << "the title's letters are drawn in its colour inside its rectangle";
}

TEST_F(BootedWindowTest, AMenuButtonOpensItsWindowWhoseFieldTakesTypedTextAndBackReturns) {
    Click(Find(Ui().MainMenuWindow, "Buttons/SendBugReportButton"));
    ASSERT_TRUE(IsOpen(Ui().SendBugReportWindow));
    EXPECT_FALSE(IsOpen(Ui().MainMenuWindow));
    EXPECT_EQ(Torvane::GameManager::Instance()->gameState(), GameState::SendBugReport);

    engine::SceneObject& fieldObject = Find(Ui().SendBugReportWindow, "Description");
    Click(fieldObject);
    Type("leaky raft");
    EXPECT_EQ(fieldObject.GetComponent<engine::ui::InputField>()->text(), "leaky raft");

    Click(Find(Ui().SendBugReportWindow, "BackButton"));
    EXPECT_FALSE(IsOpen(Ui().SendBugReportWindow));
    EXPECT_TRUE(IsOpen(Ui().MainMenuWindow));
    EXPECT_EQ(Torvane::GameManager::Instance()->gameState(), GameState::MainMenu);
}

}  // namespace
