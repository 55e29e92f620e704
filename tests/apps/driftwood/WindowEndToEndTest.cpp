#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "ChildProcess.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/storage/Files.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/ui/CraftingWindow.hpp"
#include "game/ui/GamepadButtonUI.hpp"
#include "game/ui/info/InfoPanelController.hpp"
#include "game/ui/info/InfoWindows.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "game/ui/menu/PauseWindow.hpp"
#include "game/ui/menu/SelectSlotWindow.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using app_test::ChildProcess;
using Torvane::GameManager;
using Torvane::GameState;
using Torvane::ItemType;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The ctest entry labelled window-e2e sets it; the plain run of this executable skips the test.
constexpr const char* kEnableVariable = "DRIFTWOOD_WINDOW_E2E";

// The output of a shell command, without its trailing line break.
std::string Output(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof(buffer), pipe)) output += buffer;
        pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
    return output;
}

// Where the program lies on PATH; empty when it is not there.
std::string Which(const std::string& program) {
    return Output("command -v " + program + " 2>/dev/null");
}

// A point in window pixels (origin top left): the centre of a control as the layout places it.
struct Point {
    int x = 0;
    int y = 0;
};

Point CentreOf(const engine::Component& control) {
    const auto corners = engine::ui::RectOf(control.gameObject()).GetWorldCorners();
    const float x = (corners[0].x + corners[2].x) / 2.0f;
    const float y = (corners[0].y + corners[2].y) / 2.0f;
    return {static_cast<int>(std::lround(x)), kHeight - static_cast<int>(std::lround(y))};
}

// Where the window run will show the controls the test clicks, read from the same layout headless.
struct Targets {
    Point play;
    Point continueSlot;
    Point ropeRecipe;
    Point craft;
    Point saveGame;  // on the pause window
    Point mainMenu;  // on the pause window
};

// The real game in a window of a virtual X display, driven only by synthetic OS input (XTest through
// xdotool) and read back from screenshots and its log file. The world is prepared
// headless on the same data folder first: a new survival raft with the materials of a rope granted.
class WindowEndToEndTest : public booted_test::BootedGameTest {
protected:
    void SetUp() override {
        if (!std::getenv(kEnableVariable)) GTEST_SKIP() << "runs through ctest -L window-e2e";
        for (const char* tool : {"Xvfb", "xdotool", "import"})
            if (Which(tool).empty())
                GTEST_SKIP() << tool << " is missing: the window test needs Xvfb, xdotool and ImageMagick "
                             << "(scripts/setup installs them)";
        engine::Screen::SetResolution(kWidth, kHeight, engine::FullScreenMode::Windowed);
        BootedGameTest::SetUp();
    }
    void TearDown() override {
        game_.reset();
        display_.reset();
        if (HasFailure()) KeepEvidence();
    }
    // The screenshots, the game's log and output and its saves, kept where a failed run can be looked at.
    void KeepEvidence() const {
        const fs::path kept = fs::temp_directory_path() / "driftwood-window-e2e";
        std::error_code ignored;
        fs::remove_all(kept, ignored);
        fs::create_directories(kept, ignored);
        for (const auto& entry : fs::directory_iterator(data_.path(), ignored))
            if (entry.path().extension() == ".png" || entry.path().extension() == ".out")
                fs::copy_file(entry.path(), kept / entry.path().filename(), ignored);
        fs::copy_file(data_.path() / "Logs" / "driftwood.log", kept / "driftwood.log", ignored);
        fs::copy(data_.path() / "Saves", kept / "Saves", fs::copy_options::recursive, ignored);
        std::cerr << "The window test's screenshots and logs are in " << kept << "\n";
    }

    // A new raft with three seaweed granted, saved; the controls to click read on the way back to
    // the slot list. The headless app ends after.
    Targets PrepareWorld() {
        PlayNewGame();
        Player::Instance()->Inventory->AddItem(ItemType::Seaweed, 3, true);
        Targets targets;
        GameManager::Instance()->ChangeState(GameState::CraftMenu);
        app().Step(2);
        CraftingWindow& crafting = *Ui().CraftingWindow;
        for (const auto& slot : crafting.craftSlots) {
            if (!slot || slot->GetOutputItemType() != ItemType::Rope) continue;
            slot->Select();
            targets.ropeRecipe = CentreOf(*slot);
        }
        app().Step(2);
        InfoPanelController* panels = InfoPanels(&ItemInfoPanelManager::crafting);
        auto* recipe = panels ? panels->GetInfoWindow<CraftInfoWindow>(ItemType::Rope) : nullptr;
        EXPECT_TRUE(recipe && recipe->craftButton) << "the rope's recipe panel";
        if (recipe && recipe->craftButton) targets.craft = CentreOf(*recipe->craftButton);
        GameManager::Instance()->ChangeState(GameState::InGame);
        app().StepSeconds(1.0f);
        GameManager::Instance()->PauseGame();
        app().StepSeconds(1.0f);
        for (engine::ui::Button* button : Ui().PauseWindow->GetComponentsInChildren<engine::ui::Button>(true))
            if (button->gameObject().name() == "SaveGameButton")
                targets.saveGame = CentreOf(*button);
            else if (button->gameObject().name() == "MainMenuButton")
                targets.mainMenu = CentreOf(*button);
        GameManager::Instance()->DropToMainMenu();
        app().Step(5);
        targets.play = CentreOf(*Ui().MainMenuWindow->playButton);
        Ui().MainMenuWindow->Button_PlayGame();
        const bool listed = StepUntil([] { return IsOpen(Ui().SelectSlotWindow); }, 600);
        EXPECT_TRUE(listed) << "the slot list";
        app().StepSeconds(1.0f);
        targets.continueSlot = CentreOf(*Ui().SelectSlotWindow->continueButton);
        Ui().SelectSlotWindow->Button_CloseWindow();
        app().StepSeconds(1.0f);
        EXPECT_EQ(State(), GameState::MainMenu) << "the game is left at its main menu";
        // An app without a data folder, leaving the folder to the game; pictures are engine objects.
        app_ = std::make_unique<engine::App>();
        app_->log().SetStderr(false);
        return targets;
    }

    void StartDisplay() {
        display_name_ = ":" + std::to_string(90 + getpid() % 100);
        display_ = std::make_unique<ChildProcess>(ChildProcess::Setup{
            {Which("Xvfb"), display_name_, "-screen", "0",
             std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24", "-nolisten", "tcp"},
            data_.path(),
            data_.path() / "xvfb.out",
            {}});
        const fs::path socket = "/tmp/.X11-unix/X" + display_name_.substr(1);
        for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(100ms);
        ASSERT_TRUE(fs::exists(socket)) << app_test::ReadText(data_.path() / "xvfb.out");
    }

    void StartGame() {
        game_ = std::make_unique<ChildProcess>(ChildProcess::Setup{
            {DRIFTWOOD_GAME_PATH, "--data", data_.path().string()},
            data_.path(),
            data_.path() / "game.out",
            {{"DISPLAY", display_name_}, {"SDL_VIDEODRIVER", "x11"}, {"WAYLAND_DISPLAY", std::nullopt}}});
        ASSERT_TRUE(WaitForLog("Game state: MainMenu", 60s)) << GameOutput();
        window_ = Run("xdotool search --sync --onlyvisible --name Driftwood | head -n 1");
        ASSERT_FALSE(window_.empty()) << "no game window";
        Xdo("windowfocus --sync " + window_);
    }

    std::string Run(const std::string& command) const {
        return Output("DISPLAY=" + display_name_ + " " + command);
    }
    void Xdo(const std::string& arguments) const {
        EXPECT_EQ(std::system(("DISPLAY=" + display_name_ + " xdotool " + arguments).c_str()), 0)
            << arguments;
    }
    void Click(Point at) const {
        Xdo("mousemove --window " + window_ + " " + std::to_string(at.x) + " " + std::to_string(at.y));
        std::this_thread::sleep_for(200ms);
        Xdo("click 1");
    }
    void Tap(const std::string& key) const { Xdo("key " + key); }

    std::string Log() const { return app_test::ReadText(data_.path() / "Logs" / "driftwood.log"); }
    std::string GameOutput() const { return app_test::ReadText(data_.path() / "game.out"); }
    size_t Seen(const std::string& text) const { return Count(Log(), text); }
    // Waits for the log to hold the line `text` more than `seen` times.
    bool WaitForLog(const std::string& text, std::chrono::milliseconds timeout, size_t seen = 0) const {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            if (Seen(text) > seen) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }
    // Taps the key, which opens a window: the log names its state, the picture changes, and the
    // same (or the closing) key brings the picture of play back.
    void ExpectWindowFromKey(const std::string& key, const std::string& state, const std::string& closeKey) {
        SCOPED_TRACE(key);
        const auto playing = Screenshot("before-" + key);
        const size_t seen = Seen("Game state: " + state);
        Tap(key);
        EXPECT_TRUE(WaitForLog("Game state: " + state, 3s, seen)) << key << " opens " << state;
        std::this_thread::sleep_for(1s);
        const auto open = Screenshot(state);
        Tap(closeKey);
        std::this_thread::sleep_for(1s);
        const auto closed = Screenshot("after-" + key);
        EXPECT_GT(Changed(playing, open), Changed(playing, closed) + 0.1f) << closeKey << " closes " << state;
    }
    static size_t Count(const std::string& text, const std::string& part) {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    // The display's picture now.
    std::vector<engine::Color32> Screenshot(const std::string& name) {
        const fs::path file = data_.path() / (name + ".png");
        EXPECT_EQ(std::system(("DISPLAY=" + display_name_ + " import -window root " + file.string()).c_str()),
                  0);
        const auto bytes = engine::files::ReadAllBytes(file);
        engine::Texture2D picture(1, 1);
        if (!bytes || !engine::LoadImage(picture, *bytes)) return {};
        return picture.GetPixels32();
    }
    // The share of pixels that differ clearly between two pictures of the same size.
    static float Changed(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b) {
        if (a.empty() || a.size() != b.size()) return 0.0f;
        size_t changed = 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 24)
                ++changed;
        return static_cast<float>(changed) / static_cast<float>(a.size());
    }

    std::string display_name_;
    std::string window_;
    std::unique_ptr<ChildProcess> display_;
    std::unique_ptr<ChildProcess> game_;
};

TEST_F(WindowEndToEndTest,
       APlayerContinuesLooksOpensTheWindowsAndLeavesThroughThePauseWindowWithKeysAndMouse) {
    const Targets targets = PrepareWorld();
    if (HasFatalFailure()) return;
    StartDisplay();
    if (HasFatalFailure()) return;
    StartGame();
    if (HasFatalFailure()) return;

    // Play, then Continue on the slot list (slot 0 is selected when it opens), until in play.
    Screenshot("menu");
    const auto clicked = std::chrono::steady_clock::now();
    bool playing = false;
    const size_t inPlay = Seen("Game state: InGame");
    while (!playing && std::chrono::steady_clock::now() - clicked < 10s) {
        Click(targets.play);
        std::this_thread::sleep_for(1s);
        Click(targets.continueSlot);
        playing = WaitForLog("Game state: InGame", 2s, inPlay);
    }
    ASSERT_TRUE(playing) << "in play within 10 s of Play (Play at " << targets.play.x << ", "
                         << targets.play.y << ", Continue at " << targets.continueSlot.x << ", "
                         << targets.continueSlot.y << ")\n"
                         << GameOutput();
    std::this_thread::sleep_for(1s);

    // Mouse motion turns the view: the picture changes more than the waves alone change it.
    const auto still = Screenshot("still");
    std::this_thread::sleep_for(500ms);
    const auto waves = Screenshot("waves");
    Xdo("mousemove_relative --sync 0 250");
    std::this_thread::sleep_for(500ms);
    const auto turned = Screenshot("turned");
    EXPECT_GT(Changed(waves, turned), Changed(still, waves) + 0.05f) << "the view did not turn";
    Xdo("mousemove_relative --sync 0 -250");

    // Walking and crafting as a player would; what they change in the saved world is not read back
    // yet (a continued world puts the player back at the starting raft's spawn).
    Xdo("keydown w");
    std::this_thread::sleep_for(2s);
    Xdo("keyup w");

    ExpectWindowFromKey("Tab", "InventoryMenu", "Tab");
    ExpectWindowFromKey("c", "CraftMenu", "c");

    // The crafting window crafts a rope from the granted seaweed with two clicks.
    const size_t crafting = Seen("Game state: CraftMenu");
    Tap("c");
    ASSERT_TRUE(WaitForLog("Game state: CraftMenu", 3s, crafting)) << "C opens crafting";
    std::this_thread::sleep_for(1s);
    Click(targets.ropeRecipe);
    std::this_thread::sleep_for(300ms);
    Click(targets.craft);
    std::this_thread::sleep_for(500ms);
    Screenshot("crafted");
    Tap("Escape");
    std::this_thread::sleep_for(1s);

    // Escape pauses; the pause window's save button saves the world and its main menu button leaves
    // play; then the game is asked to quit.
    const size_t paused = Seen("Game state: Pause");
    Tap("Escape");
    EXPECT_TRUE(WaitForLog("Game state: Pause", 3s, paused)) << "Escape in play pauses";
    std::this_thread::sleep_for(1s);
    Click(targets.saveGame);
    std::this_thread::sleep_for(2s);
    const size_t menu = Seen("Game state: MainMenu");
    Click(targets.mainMenu);
    EXPECT_TRUE(WaitForLog("Game state: MainMenu", 5s, menu))
        << "Main menu at " << targets.mainMenu.x << ", " << targets.mainMenu.y;
    std::this_thread::sleep_for(1s);
    game_->Signal(SIGTERM);
    ASSERT_EQ(game_->Wait(30s), 0) << GameOutput();
    game_.reset();
}

}  // namespace
