#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "ChildProcess.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/SaveStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/monetization/z_DailyBonusManager.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/BSIPlayerData.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/saveload/SavableHelper.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/SavingData.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/BuildingWindow.hpp"
#include "game/ui/CraftingWindow.hpp"
#include "game/ui/GamepadButtonUI.hpp"
#include "game/ui/info/InfoPanelController.hpp"
#include "game/ui/info/InfoWindows.hpp"
#include "game/ui/inventory/InventoryWindow.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "game/ui/menu/PauseWindow.hpp"
#include "game/ui/menu/SelectSlotWindow.hpp"
#include "game/ui/slots/ArtifactSlotUI.hpp"
#include "game/ui/slots/BuildSlotInfoUI.hpp"
#include "game/world/PropsController.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using app_test::ChildProcess;
using Torvane::GameManager;
using Torvane::GameState;
using Torvane::ItemType;
using Torvane::Building::Enums::BuildItemId;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kLookDown = 50.0f;  // degrees below the horizon
// A full throw of the hook at this pitch lays it about this far out on the sea.
constexpr float kHookPitch = 10.0f;
constexpr float kHookReach = 13.4f;
// Looking this far down, the player sees debris the hook brought to the raft's edge.
constexpr float kLookAtTheEdge = 55.0f;
// How long a step may take to show in the log: the software renderer of the virtual display is slow,
// most of all in the first seconds of play and while other tests load the machine.
constexpr auto kSlowFrames = std::chrono::seconds(10);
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

// A rectangle in window pixels (origin top left), as the layout places a control.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Point centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

Box BoxOf(const engine::Component& control) {
    const auto corners = engine::ui::RectOf(control.gameObject()).GetWorldCorners();
    const auto x = [](float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, kWidth); };
    const auto y = [](float v) { return std::clamp(kHeight - static_cast<int>(std::lround(v)), 0, kHeight); };
    return {x(corners[0].x), y(corners[2].y), x(corners[2].x), y(corners[0].y)};
}

Point CentreOf(const engine::Component& control) {
    return BoxOf(control).centre();
}

// Where the window run will show the controls the test clicks and the windows it looks at, read
// from the same layout headless.
struct Targets {
    Point play;
    Point continueSlot;
    Box inventoryCell;  // the inventory window's first cell
    Box craft;          // the rope recipe's craft button, on the crafting window
    Point ropeRecipe;   // the rope's cell in the crafting window's recipe list
    Point floorCell;    // the floor's cell in the building window
    Point build;        // the floor recipe's build button
    Point pauseContinue;
    Point saveGame;
    Point exitGame;
};

// How the prepared world leaves the player: what is in hand, where they look, how much debris drifts.
struct Stance {
    bool hammerInHand = true;  // else the hook a new raft starts with
    float pitch = kLookDown;
    bool alongADebrisRow = false;  // else facing away from the raft
    // None by default: a drifting barrel under the crosshair offers its loot, which takes the
    // building key and the left button.
    FloatingResources debris = FloatingResources::None;
};

// What the game wrote to slot 0: the local player's record and the world's floors.
struct SavedGame {
    engine::Vector3 at{0.0f};
    engine::Vector3 rotation{0.0f};  // pitch and yaw in degrees
    std::map<int32_t, int32_t> items;
    size_t floors = 0;

    int32_t count(ItemType type) const {
        const auto found = items.find(static_cast<int32_t>(type));
        return found == items.end() ? 0 : found->second;
    }
    int32_t total() const {
        int32_t sum = 0;
        for (const auto& [type, count] : items) sum += count;
        return sum;
    }
};

// Reads slot 0 through the game's own save store of the data folder.
std::optional<SavedGame> ReadSave(const fs::path& data, std::string& error) {
    engine::SaveStore store(Torvane::z_SaveStore::SettingsFor(data.string()));
    const std::string tag(Scripts::Utils::Sugar::SavableHelper::encryptTag);
    const auto player = store.LoadText("Saves/0/Players/player0.json" + tag, &error);
    const auto world = store.LoadText(SaveLoadManager::GetSavingWorldPath(0) + tag, &error);
    if (!player || !world) return std::nullopt;
    BSIPlayerData record;
    ::SavingData saved;
    if (!engine::DeserializeRecord(*player, record, &error) ||
        !engine::DeserializeRecord(*world, saved, &error))
        return std::nullopt;
    SavedGame game;
    game.at = record.playerStats.playerSpawnPoint.ToVector();
    game.rotation = record.playerStats.playerRotation.ToVector();
    for (const auto& cells : {record.savingPlayerSlots, record.additionPlayerSlots})
        for (const BSIPlayerSlots& cell : cells)
            if (cell.propId != 0) game.items[cell.propId] += cell.propQuant;
    game.floors = saved.floors ? saved.floors->size() : 0;
    return game;
}

// The real game in a window of a virtual X display, driven only by synthetic OS input (XTest through
// xdotool) and read back from screenshots inside the layout's own rectangles, its log file and its
// saved world. The world is prepared headless on the same data folder first: a new survival raft,
// the player at its edge looking down at the sea, with the materials of a rope and of a floor
// granted and the hammer in hand.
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

    static Player& LocalPlayer() { return *Player::Instance(); }

    // The yaw that lays a full throw of the hook upstream on the debris grid's row nearest the
    // player, as a continued world lays the grid out: the current carries debris towards -x, down
    // its row, into the hook.
    static float YawAlongADebrisRow() {
        PropsController& props = *PropsController::Instance();
        props.CalculateMatrixSpawn();
        const float at = LocalPlayer().transform().position().z;
        float row = at + kHookReach;
        for (const engine::Vector3& point : props.freeSpawnPositions)
            if (std::abs(point.z - at) < std::abs(row - at)) row = point.z;
        return 90.0f - glm::degrees(std::asin((row - at) / kHookReach));
    }

    // The player on the raft's last floor, looking down at the sea as the stance says.
    static void StandAtTheEdge(const Stance& stance) {
        const auto& floors = *SaveLoadManager::Instance()->SavingData.floors;
        engine::Vector3 edge = floors.front().position.ToVector();
        for (const SBIFloor& floor : floors)
            if (floor.position.z > edge.z) edge = floor.position.ToVector();
        LocalPlayer().fpsController->WarpToPosition(edge + engine::Vector3{0.0f, 1.2f, 0.0f});
        const float yaw = stance.alongADebrisRow ? YawAlongADebrisRow() : 0.0f;
        LocalPlayer().fpsController->SetRotation({stance.pitch, yaw, 0.0f});
    }

    // A new raft without the tutorial, with the materials of a rope and a floor granted, saved with
    // the player at its edge as the stance says; the controls to click and the windows' rectangles
    // read on the way back to the slot list. The headless app ends after.
    Targets PrepareWorld(const Stance& stance) {
        PlayNewGame();
        ContinueWithoutTutorial();
        if (HasFatalFailure()) return {};
        SaveLoadManager::Instance()->SavingData.gameConfig->FloatingResources = stance.debris;
        Targets targets;
        auto& inventory = *LocalPlayer().Inventory;
        inventory.AddItem(ItemType::Seaweed, 3, true);
        LocalPlayer().Stats->SetPlayerLevel(CharacterStats::MAX_LEVEL, false);
        LocalPlayer().Stats->currentFood = LocalPlayer().Stats->currentWater = 1.0f;
        for (const auto& input :
             Torvane::Database::DatabaseItem::Instance()->GetBuildInputs(BuildItemId::Floor))
            inventory.AddItem(input.itemType(), input.count, true);
        if (stance.hammerInHand) {
            ActiveItem& hand = *inventory.activeSlot;
            hand.slotModel->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Hammer), 100, 20, 1, "");
            hand.ApplySlot();
        }
        app().Step(2);

        GameManager::Instance()->ChangeState(GameState::InventoryMenu);
        app().Step(2);
        targets.inventoryCell = BoxOf(*Ui().InventoryWindow->inventorySlots.front());
        GameManager::Instance()->ChangeState(GameState::CraftMenu);
        app().Step(2);
        for (const auto& slot : Ui().CraftingWindow->craftSlots) {
            if (!slot || slot->GetOutputItemType() != ItemType::Rope) continue;
            targets.ropeRecipe = CentreOf(*slot);
            slot->Select();
        }
        app().Step(2);
        InfoPanelController* panels = InfoPanels(&ItemInfoPanelManager::crafting);
        auto* recipe = panels ? panels->GetInfoWindow<CraftInfoWindow>(ItemType::Rope) : nullptr;
        EXPECT_TRUE(recipe && recipe->craftButton) << "the rope's recipe panel";
        if (recipe && recipe->craftButton) targets.craft = BoxOf(*recipe->craftButton);
        GameManager::Instance()->ChangeState(GameState::BuildingMenu);
        app().Step(2);
        for (const auto& slot : Ui().BuildingWindow->buildSlots) {
            if (!slot || !slot->receipt || slot->receipt->GetOutputBuildType() != BuildItemId::Floor)
                continue;
            targets.floorCell = CentreOf(*slot);
            slot->Select();
            Ui().BuildingWindow->Remember(*slot);
        }
        app().Step(2);
        panels = InfoPanels(&ItemInfoPanelManager::building);
        const ItemType floorItem = Ui().BuildingWindow->lastSelectedSlot
                                       ? Ui().BuildingWindow->lastSelectedSlot->GetOutputItemType()
                                       : ItemType::None;
        auto* floorPanel = panels ? panels->GetInfoWindow<BuildingInfoWindow>(floorItem) : nullptr;
        auto* floorBody =
            floorPanel ? dynamic_cast<Torvane::UI::Slots::BuildSlotInfoUI*>(floorPanel->SlotInfoUi.get())
                       : nullptr;
        EXPECT_TRUE(floorBody && floorBody->buildButton) << "the floor's recipe panel";
        if (floorBody && floorBody->buildButton) targets.build = CentreOf(*floorBody->buildButton);
        if (floorBody) {
            floorBody->UpdateView();
            EXPECT_TRUE(floorBody->CanBuild()) << "the granted level and materials of a floor";
        }
        GameManager::Instance()->ChangeState(GameState::InGame);
        StandAtTheEdge(stance);
        app().StepSeconds(1.0f);
        StandAtTheEdge(stance);
        app().Step();
        GameManager::Instance()->PauseGame();
        app().StepSeconds(1.0f);
        for (engine::ui::Button* button :
             Ui().PauseWindow->GetComponentsInChildren<engine::ui::Button>(true)) {
            const std::string& name = button->gameObject().name();
            if (name == "ContinueButton") targets.pauseContinue = CentreOf(*button);
            if (name == "SaveGameButton") targets.saveGame = CentreOf(*button);
            if (name == "ExitButton") targets.exitGame = CentreOf(*button);
        }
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
        // A gift was taken just now, so the window run's daily bonus does not open over play.
        z_DailyBonusManager& bonus = *z_DailyBonusManager::Instance();
        bonus.model().lastGiftDateTime = StoredLocalDate::From(std::chrono::system_clock::now());
        bonus.Save();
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
    // A press held over a few frames, as a hand clicks: the game runs slowly on the software
    // renderer of the virtual display, and a press and release within one frame may read as neither.
    void Press() const {
        Xdo("mousedown 1");
        std::this_thread::sleep_for(250ms);
        Xdo("mouseup 1");
    }
    void Click(Point at) const {
        Xdo("mousemove --window " + window_ + " " + std::to_string(at.x) + " " + std::to_string(at.y));
        std::this_thread::sleep_for(300ms);
        Press();
    }
    // A key held over a few frames, as the mouse button is.
    void Tap(const std::string& key) const {
        Xdo("keydown " + key);
        std::this_thread::sleep_for(150ms);
        Xdo("keyup " + key);
    }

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
    // Taps the key, which opens a window: the log names its state, its rectangle shows a steady
    // picture unlike the play behind it, and the same key brings play back.
    void ExpectWindowFromKey(const std::string& key, const std::string& state, const Box& inside) {
        SCOPED_TRACE(key);
        const auto playing = Screenshot("before-" + key);
        const size_t seen = Seen("Game state: " + state);
        Tap(key);
        EXPECT_TRUE(WaitForLog("Game state: " + state, kSlowFrames, seen)) << key << " opens " << state;
        std::this_thread::sleep_for(1s);
        const auto open = Screenshot(state);
        std::this_thread::sleep_for(500ms);
        const auto stillOpen = Screenshot(state + "-later");
        EXPECT_GT(Changed(playing, open, inside), 0.3f) << state << " shows over play";
        EXPECT_LT(Changed(open, stillOpen, inside), 0.02f) << state << " stays open";
        Tap(key);
        std::this_thread::sleep_for(1s);
        EXPECT_GT(Changed(stillOpen, Screenshot("after-" + key), inside), 0.3f) << key << " closes " << state;
    }
    // The pause window's save button writes the world; its continue button goes back to play.
    SavedGame SaveNow(const std::string& step) {
        SCOPED_TRACE(step);
        const size_t paused = Seen("Game state: Pause");
        Tap("Escape");
        EXPECT_TRUE(WaitForLog("Game state: Pause", kSlowFrames, paused)) << "Escape in play pauses";
        std::this_thread::sleep_for(500ms);
        const size_t saves = Seen("Toast: TopMessages/SavedGame");
        Click(targets_.saveGame);
        EXPECT_TRUE(WaitForLog("Toast: TopMessages/SavedGame", kSlowFrames, saves)) << "the save button";
        std::this_thread::sleep_for(1s);  // the player files are written a frame after the world
        std::string error;
        const std::optional<SavedGame> saved = ReadSave(data_.path(), error);
        EXPECT_TRUE(saved) << "the saved world: " << error;
        const size_t inPlay = Seen("Game state: InGame");
        Click(targets_.pauseContinue);
        EXPECT_TRUE(WaitForLog("Game state: InGame", kSlowFrames, inPlay))
            << "the pause window's continue button";
        std::this_thread::sleep_for(500ms);
        return saved.value_or(SavedGame{});
    }
    // The game in a window on its own display: Play, then Continue on the slot list (slot 0 is
    // selected when it opens), until in play.
    void EnterPlay() {
        StartDisplay();
        if (HasFatalFailure()) return;
        StartGame();
        if (HasFatalFailure()) return;
        Screenshot("menu");
        const auto clicked = std::chrono::steady_clock::now();
        bool playing = false;
        const size_t inPlay = Seen("Game state: InGame");
        while (!playing && std::chrono::steady_clock::now() - clicked < 10s) {
            Click(targets_.play);
            std::this_thread::sleep_for(1s);
            Click(targets_.continueSlot);
            playing = WaitForLog("Game state: InGame", 2s, inPlay);
        }
        ASSERT_TRUE(playing) << "in play within 10 s of Play (Play at " << targets_.play.x << ", "
                             << targets_.play.y << ", Continue at " << targets_.continueSlot.x << ", "
                             << targets_.continueSlot.y << ")\n"
                             << GameOutput();
    }

    // Turns the view by the mouse, in moves of a few pixels a frame, which turn it evenly: down for
    // positive pixels.
    void LookDown(int pixels) const {
        const int step = pixels < 0 ? -8 : 8;
        for (int moved = 0; moved != pixels; moved += step) {
            const int move = std::abs(pixels - moved) < 8 ? pixels - moved : step;
            Xdo("mousemove_relative -- 0 " + std::to_string(move));
            std::this_thread::sleep_for(100ms);
            if (move != step) break;
        }
        std::this_thread::sleep_for(500ms);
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
    // The share of pixels inside the box that differ clearly between two pictures of the screen;
    // the pictures' rows run from the bottom up.
    static float Changed(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b,
                         const Box& box) {
        const size_t size = static_cast<size_t>(kWidth) * kHeight;
        if (a.size() != size || b.size() != size || box.x1 <= box.x0 || box.y1 <= box.y0) return 0.0f;
        size_t changed = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                const size_t i = static_cast<size_t>(kHeight - 1 - y) * kWidth + x;
                if (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 24)
                    ++changed;
            }
        return static_cast<float>(changed) / static_cast<float>((box.x1 - box.x0) * (box.y1 - box.y0));
    }

    Targets targets_;
    std::string display_name_;
    std::string window_;
    std::unique_ptr<ChildProcess> display_;
    std::unique_ptr<ChildProcess> game_;
};

TEST_F(WindowEndToEndTest, APlayerContinuesLooksOpensTheWindowsWalksAndQuitsWithKeysAndMouse) {
    targets_ = PrepareWorld({});
    if (HasFatalFailure()) return;
    std::string error;
    const std::optional<SavedGame> prepared = ReadSave(data_.path(), error);
    ASSERT_TRUE(prepared) << "the prepared world: " << error;
    EnterPlay();
    if (HasFatalFailure()) return;
    std::this_thread::sleep_for(3s);
    Screenshot("play");
    const SavedGame settled = SaveNow("settled");

    // Mouse motion turns the view.
    for (int i = 0; i < 10; ++i) {
        Xdo("mousemove_relative 200 0");
        std::this_thread::sleep_for(50ms);
    }
    std::this_thread::sleep_for(500ms);
    const SavedGame turned = SaveNow("turned");
    EXPECT_GT(std::abs(turned.rotation.y - settled.rotation.y), 10.0f)
        << "the view turns with the mouse: " << settled.rotation.y << " to " << turned.rotation.y;

    ExpectWindowFromKey("Tab", "InventoryMenu", targets_.inventoryCell);
    ExpectWindowFromKey("c", "CraftMenu", targets_.craft);

    // The crafting window makes a rope of the granted seaweed: the recipe's cell, then Craft.
    const size_t crafting = Seen("Game state: CraftMenu");
    Tap("c");
    EXPECT_TRUE(WaitForLog("Game state: CraftMenu", kSlowFrames, crafting)) << "c opens CraftMenu";
    std::this_thread::sleep_for(1s);
    Click(targets_.ropeRecipe);
    std::this_thread::sleep_for(1s);
    Click(targets_.craft.centre());
    std::this_thread::sleep_for(1s);
    Tap("c");
    std::this_thread::sleep_for(1s);
    const SavedGame crafted = SaveNow("crafted");
    EXPECT_EQ(crafted.count(ItemType::Rope), turned.count(ItemType::Rope) + 1) << "Craft makes a rope";
    EXPECT_LT(crafted.count(ItemType::Seaweed), turned.count(ItemType::Seaweed)) << "of the seaweed";

    // The building window's floor, built with the hammer where the player looks: past the raft's
    // edge, in the middle of the view.
    const Box aimed{kWidth / 2 - 120, kHeight / 2 - 40, kWidth / 2 + 120, kHeight / 2 + 120};
    const auto sea = Screenshot("before-floor");
    const size_t building = Seen("Game state: BuildingMenu");
    Tap("b");
    EXPECT_TRUE(WaitForLog("Game state: BuildingMenu", kSlowFrames, building)) << "b opens BuildingMenu";
    std::this_thread::sleep_for(1s);
    Click(targets_.floorCell);
    std::this_thread::sleep_for(1s);
    Click(targets_.build);  // closes the window into build mode, which the log does not name
    // Build mode aims with the crosshair; the slow frames of the virtual display take a while to
    // show its preview.
    std::this_thread::sleep_for(kSlowFrames / 2);
    Screenshot("floor-preview");
    Press();
    std::this_thread::sleep_for(1s);
    Tap("Escape");  // leaves build mode
    std::this_thread::sleep_for(1s);
    EXPECT_GT(Changed(sea, Screenshot("floor"), aimed), 0.3f) << "the new floor shows where the player looks";
    const SavedGame built = SaveNow("built");
    EXPECT_EQ(built.floors, prepared->floors + 1) << "the floor is in the saved world";

    // W walks for two seconds, off the raft's edge.
    Xdo("keydown w");
    std::this_thread::sleep_for(2s);
    Xdo("keyup w");
    const SavedGame walked = SaveNow("walked");
    EXPECT_GT(glm::distance(glm::vec2(walked.at.x, walked.at.z), glm::vec2(built.at.x, built.at.z)), 1.0f)
        << "W walks";

    // Escape pauses and the pause window's quit button saves and ends the game; the saved world
    // keeps where the player stood and what they held.
    const size_t paused = Seen("Game state: Pause");
    Tap("Escape");
    EXPECT_TRUE(WaitForLog("Game state: Pause", kSlowFrames, paused)) << "Escape in play pauses";
    std::this_thread::sleep_for(1s);
    Click(targets_.exitGame);
    ASSERT_EQ(game_->Wait(30s), 0) << GameOutput();
    game_.reset();
    const std::optional<SavedGame> quit = ReadSave(data_.path(), error);
    ASSERT_TRUE(quit) << "the world saved on quitting: " << error;
    EXPECT_EQ(quit->floors, prepared->floors + 1) << "the built floor";
    EXPECT_EQ(quit->items, walked.items);
    EXPECT_LT(glm::distance(quit->at, walked.at), 0.5f) << "where the player stood";
    EXPECT_EQ(Count(GameOutput(), "ALSA lib"), 0u)
        << "the terminal shows the game's warnings and errors only";
}

// The debris of a new raft lies on a grid of rows along the current and drifts down them; the hook
// thrown upstream onto a row waits for the next piece, catches it and reels it in by itself, and the
// player looking down at the raft's edge takes it with the left mouse button.
TEST_F(WindowEndToEndTest, AHookThrownOntoADebrisRowCatchesDebrisThatThePlayerTakes) {
    targets_ = PrepareWorld({.hammerInHand = false,
                             .pitch = kHookPitch,
                             .alongADebrisRow = true,
                             .debris = FloatingResources::Much});
    if (HasFatalFailure()) return;
    EnterPlay();
    if (HasFatalFailure()) return;
    std::this_thread::sleep_for(2s);
    const SavedGame before = SaveNow("before-hook");
    EXPECT_NEAR(before.rotation.x, kHookPitch, 2.0f) << "the prepared view";

    // How far the mouse moves for the view to turn from the throw down to the raft's edge, from a
    // move down and back up.
    constexpr int kProbe = 150;
    LookDown(kProbe);
    const float degreesPerPixel = (SaveNow("probed").rotation.x - before.rotation.x) / kProbe;
    LookDown(-kProbe);
    EXPECT_NEAR(SaveNow("probed-back").rotation.x, kHookPitch, 1.0f) << "the view turns back up";
    ASSERT_GT(degreesPerPixel, 0.005f) << "moving the mouse down looks down";

    // A held swing throws the hook its full length, then the player looks down at the raft's edge
    // while it lies out there. Debris drifting down the row runs into it and is reeled in to the
    // edge, where the player takes it before the current carries it on under the raft.
    Xdo("mousedown 1");
    std::this_thread::sleep_for(1200ms);
    Xdo("mouseup 1");
    std::this_thread::sleep_for(1s);
    LookDown(static_cast<int>(std::lround((kLookAtTheEdge - kHookPitch) / degreesPerPixel)));
    // Straight ahead above the raft's edge, where the catch comes in along the row; the rope runs
    // from the hand on the left.
    const Box edge{570, 0, 760, 330};
    auto waiting = Screenshot("hook-out");
    bool taken = false;
    int tries = 0;
    const auto thrown = std::chrono::steady_clock::now();
    while (!taken && std::chrono::steady_clock::now() - thrown < 90s) {
        std::this_thread::sleep_for(500ms);
        if (Changed(waiting, Screenshot("hook-waiting"), edge) < 0.05f) continue;
        Screenshot("something-at-the-edge-" + std::to_string(++tries));
        for (int press = 0; press < 3; ++press) {
            Press();
            std::this_thread::sleep_for(300ms);
        }
        const SavedGame after = SaveNow("taking");
        taken = after.total() > before.total();
        EXPECT_NEAR(after.rotation.x, kLookAtTheEdge, 5.0f) << "looking down at the edge";
        std::this_thread::sleep_for(1s);  // the pause window fades out
        waiting = Screenshot("hook-out");
    }
    EXPECT_TRUE(taken) << "debris the hook caught is in the inventory within 90 s";
}

}  // namespace
