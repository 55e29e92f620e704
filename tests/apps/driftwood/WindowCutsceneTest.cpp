/*
 * Plays the intro cutscene in an offscreen window, once through its stages to the raft's tutorial
 * and once skipped by holding Escape. Input goes in as keyboard and mouse events, and RunUntil
 * then moves the game on frame by frame until a condition holds or its frame budget runs out. The
 * played run depends on the order of the stages: each step asserts the stage it has reached before
 * the next one acts on that stage's objects.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/IntroCutsceneManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/guided/cutscene/AimQTEs.hpp"
#include "game/guided/cutscene/GaugeQTEs.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "tests/apps/driftwood/BootedWindow.hpp"

namespace {

using namespace booted_window;
using namespace Torvane::UI::Cutscene;
using Stage = IntroCutsceneManager::CutsceneStage;

// A new survival game started from the menu in the offscreen window, its intro cutscene played with
// the keyboard and the mouse.
class WindowCutsceneTest : public BootedWindowFixture {
protected:
    // A failed ASSERT in here returns from this helper only, so the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void StartNewGame() {
        Click(Ui().MainMenuWindow->playButton->gameObject());
        ASSERT_TRUE(RunUntil([] { return IntroCutsceneManager::Instance() != nullptr; }, 600))
            << "the cutscene scene did not load";
    }
    // Dereferences without a check, so it may be called only after StartNewGame has succeeded and
    // while the cutscene's manager still exists.
    static IntroCutsceneManager& Manager() { return *IntroCutsceneManager::Instance(); }
    // Accepts a missing manager as well as an ended one, so it can be polled across the change of
    // scene, where Manager() could not.
    static bool Left() {
        const IntroCutsceneManager* manager = IntroCutsceneManager::Instance();
        return !manager || manager->ended();
    }
    // Frames without reading the screen back.
    bool RunUntil(const std::function<bool()>& reached, int frames) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the loop, so the last frame's effect counts. A condition that is never
        // true makes this run exactly the given number of frames.
        for (int i = 0; i < frames; ++i) {
            if (reached()) return true;
            // Events are pumped before the step so that input pushed by the caller is there for
            // this very frame.
            frontEnd_->PumpEvents();
            app().Step();
        }
        return reached();
    }
    void Tap(SDL_Keycode key) {
        Key(key, true);
        Key(key, false);
    }
    // Jump pressed until the gauge's stage is over.
    void FillGauge(Stage stage) {
        // The stage is read before each press, so no further press is sent once it has changed.
        // The cap of 12 ends the loop if the gauge never fills, and the caller's stage assertion
        // then reports it.
        for (int press = 0; press < 12 && Manager().currentStage == stage; ++press) Tap(SDLK_SPACE);
    }
    // Mouse motion by (dx, dy) pixels, then a frame.
    void MouseMove(int dx, int dy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = frontEnd_->window().id();
        // The position stays at the window's centre; only the relative fields carry the motion.
        e.motion.x = kWidth / 2;
        e.motion.y = kHeight / 2;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        SDL_PushEvent(&e);
        RunUntil([] { return false; }, 1);
    }
    enum class Press { LeftClick, Return };
    // Turns the view to the target, shows that its button appears there and takes focus, and presses
    // it with the captured pointer's click or with Return.
    void AimAndPress(const AimQTE& qte, engine::Transform& target, engine::ui::Button& button, Press press) {
        // The camera is turned directly, so the aim is exact and does not depend on how far mouse
        // motion turns the view.
        qte.fpsCameraTransform->LookAt(target.position());
        ASSERT_TRUE(RunUntil([&button] { return button.gameObject().activeInHierarchy(); }, 10))
            << "aimed at " << target.gameObject().name() << ": its button shows";
        ASSERT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::Locked)
            << "the pointer is captured while the view can turn";
        EXPECT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(), &button.gameObject())
            << "the shown button has the focus";
        if (press == Press::Return) {
            Tap(SDLK_RETURN);
            return;
        }
        // A box two pixels wide and high around the window's centre: the click goes where the view
        // is aimed, not to the button's own rectangle.
        const PixelBox centre{kWidth / 2 - 1, kHeight / 2 - 1, kWidth / 2 + 1, kHeight / 2 + 1};
        Mouse(SDL_MOUSEBUTTONDOWN, centre);
        Mouse(SDL_MOUSEBUTTONUP, centre);
    }
};

TEST_F(WindowCutsceneTest, SpaceOpensTheEyesAimedButtonsArePressedThroughTheFaintAndTheRaftsTutorialBegins) {
    ASSERT_NO_FATAL_FAILURE(StartNewGame());
    ASSERT_TRUE(RunUntil([] { return Manager().currentStage == Stage::EyeQTE; }, 120));
    Tap(SDLK_SPACE);  // opens the eyes
    EyeQTE& eye = *engine::FindObjectOfType<EyeQTE>(true);
    EXPECT_TRUE(eye.isActiveInteractive);
    FillGauge(Stage::EyeQTE);
    ASSERT_EQ(Manager().currentStage, Stage::PreWakeSon);

    WakeSonQTE& son = *engine::FindObjectOfType<WakeSonQTE>(true);
    ASSERT_TRUE(RunUntil([] { return Manager().currentStage == Stage::AwaitWakeSon; }, 600));
    // Lets 90 frames pass without input, to show that the stage holds by itself and was not just
    // caught in passing.
    RunUntil([] { return false; }, 90);
    EXPECT_EQ(Manager().currentStage, Stage::AwaitWakeSon) << "the timeline waits for the son";
    const float yaw = son.fpsCameraTransform->localEulerAngles().y;
    MouseMove(40, 0);
    EXPECT_NE(son.fpsCameraTransform->localEulerAngles().y, yaw) << "mouse motion turns the view";
    ASSERT_NO_FATAL_FAILURE(AimAndPress(son, *son.son, *son.wakeSonButton, Press::LeftClick));
    ASSERT_EQ(Manager().currentStage, Stage::TakeBelt);

    BeltQTE& belt = *engine::FindObjectOfType<BeltQTE>(true);
    // The stage is already TakeBelt here, but the belt's object may become active later, so its
    // activation is awaited separately.
    ASSERT_TRUE(RunUntil([&belt] { return belt.gameObject().activeSelf(); }, 600));
    ASSERT_NO_FATAL_FAILURE(AimAndPress(belt, *belt.beltPoint, *belt.takeBeltButton, Press::Return));
    ASSERT_EQ(Manager().currentStage, Stage::OpenWindow);

    OpenWindowQTE& window = *engine::FindObjectOfType<OpenWindowQTE>(true);
    ASSERT_TRUE(RunUntil([&window] { return window.gameObject().activeSelf(); }, 600));
    ASSERT_NO_FATAL_FAILURE(
        AimAndPress(window, *window.windowPoint, *window.openWindowButton, Press::LeftClick));
    ASSERT_TRUE(RunUntil([] { return Manager().currentStage == Stage::Faint; }, 60)) << "after the turn";

    FaintQTE& faint = *engine::FindObjectOfType<FaintQTE>(true);
    // Reaching the Faint stage is not enough: presses sent before the gauge is active could use up
    // FillGauge's 12 tries.
    ASSERT_TRUE(RunUntil([&faint] { return faint.isActive; }, 600)) << "the eyes shut and half open";
    FillGauge(Stage::Faint);
    ASSERT_EQ(Manager().currentStage, Stage::EndIntro);

    ASSERT_TRUE(RunUntil(
        [] {
            return Torvane::GameManager::Instance() &&
                   Torvane::GameManager::Instance()->gameState() == Torvane::GameState::InGame;
        },
        2400))
        << "the cutscene's end loads the raft";
    TutorialManager* tutorial = TutorialManager::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(RunUntil(
        [tutorial] {
            // The entry is checked for null before use, and at() throws if there is no entry 0 at
            // all.
            return tutorial->tutorialWindows.at(0) && tutorial->tutorialWindows.at(0)->IsOpenWindow();
        },
        300))
        << "tutorial window 0 opens";
}

TEST_F(WindowCutsceneTest, HoldingEscapeFourSecondsSkipsTheCutscene) {
    ASSERT_NO_FATAL_FAILURE(StartNewGame());
    Key(SDLK_ESCAPE, true);
    int frames = 0;
    // Frames run one at a time so that their count gives the time held. At 1/30 s a frame, for
    // example, 120 frames make 4.0 s; the check below takes about 3.8 to 4.2 s. The cap of 150
    // ends the loop if the skip never comes.
    while (!Left() && frames < 150) {
        RunUntil([] { return false; }, 1);
        ++frames;
    }
    Key(SDLK_ESCAPE, false);
    ASSERT_TRUE(Left());
    EXPECT_NEAR(static_cast<float>(frames) * app().frameDeltaTime(), 4.0f, 0.2f) << "held about 4 s";
    ASSERT_TRUE(RunUntil(
        [] {
            return Torvane::GameManager::Instance() &&
                   Torvane::GameManager::Instance()->gameState() == Torvane::GameState::InGame;
        },
        900))
        << "the raft plays";
}

}  // namespace
