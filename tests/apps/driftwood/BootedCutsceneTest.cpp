/*
 * Plays the intro cutscene of a booted game and checks its quick-time events, its skip bar and its
 * hand-over to the raft scene. A test presses the main menu's play button, waits for the
 * IntroCutsceneManager to exist, then advances the app by frames or seconds while scripted keys
 * stand in for the player. Progress is read from the manager's current stage and from the
 * timeline's time. The manager goes away with its scene, so code that may run after the end has to
 * check for null before touching it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/render/Camera.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/guided/IntroCutsceneManager.hpp"
#include "game/guided/cutscene/AimQTEs.hpp"
#include "game/guided/cutscene/CameraFreeLook.hpp"
#include "game/guided/cutscene/GaugeQTEs.hpp"
#include "game/guided/cutscene/QTEActionText.hpp"
#include "game/guided/cutscene/SkipCutscene.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/ui/LoadingCanvas.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using engine::KeyCode;
using engine::ScriptedInput;
using Stage = IntroCutsceneManager::CutsceneStage;
using namespace Torvane::UI::Cutscene;

// The booted game's new survival game at its intro cutscene, played with keys: without a screen its
// quick-time events would play themselves, so each test lets the player act where it says.
class BootedCutsceneTest : public booted_test::BootedGameTest {
protected:
    // A failed ASSERT only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well. The last step gives the scene one frame after the manager first
    // appears.
    void StartCutscene() {
        Ui().MainMenuWindow->Button_PlayGame();
        ASSERT_TRUE(StepUntil([] { return IntroCutsceneManager::Instance() != nullptr; }, 600))
            << "the cutscene scene did not load";
        app().Step();
    }
    // Dereferences without a check, so it may be used only while the cutscene is loaded; Left() is
    // the question to ask once it may be over.
    static IntroCutsceneManager& Manager() { return *IntroCutsceneManager::Instance(); }
    // The cutscene has ended or is gone already.
    static bool Left() {
        const IntroCutsceneManager* manager = IntroCutsceneManager::Instance();
        return !manager || manager->ended();
    }
    static engine::PlayableDirector& Timeline() { return *Manager().cutsceneTimeline; }
    template <class T>
    static T& Find() {
        // The true argument lets inactive objects be found too, which the tests need: the belt
        // event, for one, is looked up long before the timeline activates it.
        T* found = engine::FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Press and release each get a frame of their own, so two taps in a row count as two presses.
    // A tap therefore costs two frames, during which a gauge goes on draining.
    void Tap(KeyCode key) {
        ScriptedInput::PressKey(key);
        app().Step();
        ScriptedInput::ReleaseKey(key);
        app().Step();
    }
    // Begins the event with the player to act and the timeline held where it is.
    template <class T>
    T& BeginByHand() {
        T& qte = Find<T>();
        // The flag is cleared before Begin so that the event starts in the player's hands. Pausing
        // the timeline keeps it from running into the next event while the test takes its time.
        qte.skip = false;
        Timeline().Pause();
        qte.Begin();
        app().Step();
        return qte;
    }
};

TEST_F(BootedCutsceneTest, JumpOpensTheEyesAndFillsTheGaugeInFiveOrSixQuickPressesWhichDrainsWhenLeft) {
    ASSERT_NO_FATAL_FAILURE(StartCutscene());
    EyeQTE& eye = BeginByHand<EyeQTE>();
    EXPECT_EQ(Manager().currentStage, Stage::EyeQTE);
    EXPECT_FALSE(eye.isActiveInteractive) << "the eyes are opening";
    ASSERT_TRUE(eye.forceSlider->gameObject().activeSelf()) << "the gauge shows";
    const auto* hint = eye.forceSlider->GetComponentInChildren<QTEActionText>();
    ASSERT_TRUE(hint && hint->text);
    EXPECT_NE(hint->text->text().find("to open your eyes"), std::string::npos) << hint->text->text();
    EXPECT_EQ(hint->text->text().find("{0}"), std::string::npos) << "the control is filled in";
    // This press only opens the eyes and adds no force, so the presses that count start after it.
    Tap(KeyCode::Space);
    ASSERT_TRUE(eye.isActiveInteractive) << "the first press opens the eyes";
    EXPECT_FLOAT_EQ(eye.currentForce, 0.0f);

    Tap(KeyCode::Space);
    Tap(KeyCode::Space);
    EXPECT_NEAR(eye.currentForce, 0.4f, 0.01f) << "+0.2 a press, a little drained";
    // Two seconds at 0.05 a second take 0.1 away, from about 0.4 to about 0.3.
    app().StepSeconds(2.0f);
    EXPECT_NEAR(eye.currentForce, 0.3f, 0.02f) << "-0.05 a second";
    // Ten seconds would drain 0.5, more than the 0.3 left, so the gauge has to stop at zero.
    app().StepSeconds(10.0f);
    EXPECT_FLOAT_EQ(eye.currentForce, 0.0f) << "drained to empty, not below";

    int presses = 0;
    // Starting from empty, five presses add 5 x 0.2 = 1.0, and the draining between taps can make
    // a sixth necessary. The limit of ten ends the loop if the gauge never fills.
    while (Manager().currentStage == Stage::EyeQTE && presses < 10) {
        Tap(KeyCode::Space);
        ++presses;
    }
    EXPECT_GE(presses, 5);
    EXPECT_LE(presses, 6);
    EXPECT_EQ(Manager().currentStage, Stage::PreWakeSon);
    EXPECT_FALSE(eye.gameObject().activeSelf());
    EXPECT_FALSE(eye.forceSlider->gameObject().activeSelf());
}

TEST_F(BootedCutsceneTest, ASkippedEyeGaugeFillsByItselfInAboutOneSecond) {
    ASSERT_NO_FATAL_FAILURE(StartCutscene());
    EyeQTE& eye = BeginByHand<EyeQTE>();
    // BeginByHand has just cleared the flag, so it is set again here. The opening press is still
    // given by hand; only the filling runs by itself.
    eye.skip = true;
    Tap(KeyCode::Space);
    ASSERT_TRUE(eye.isActiveInteractive);
    // Frames times the frame time give game seconds, whatever the speed of the machine. The cap of
    // 100 ends the loop if the stage never changes.
    int frames = 0;
    while (Manager().currentStage == Stage::EyeQTE && frames < 100) {
        app().Step();
        ++frames;
    }
    EXPECT_NEAR(frames * app().frameDeltaTime(), 1.0f, 0.1f);
}

TEST_F(BootedCutsceneTest, TheTimelineWaitsForTheSonUntilTheButtonShownWhileAimedAtHimIsPressed) {
    ASSERT_NO_FATAL_FAILURE(StartCutscene());
    WakeSonQTE& qte = Find<WakeSonQTE>();
    // The eye event is left to play itself so that the stage is reached without keys, while the
    // son and the belt wait for the player.
    qte.skip = false;
    Find<EyeQTE>().skip = true;
    Find<BeltQTE>().skip = false;
    ASSERT_TRUE(StepUntil([] { return Manager().currentStage == Stage::AwaitWakeSon; }, 900));
    const double begunAt = Timeline().time();
    // A timeline running freely would be 15 seconds further on at the end; here it must stay
    // within 3.6 seconds of where the wait began.
    for (int second = 0; second < 15; ++second) {
        app().StepSeconds(1.0f);
        EXPECT_LT(Timeline().time(), begunAt + 3.6) << "second " << second;
    }
    EXPECT_EQ(Manager().currentStage, Stage::AwaitWakeSon);
    ASSERT_TRUE(qte.son->gameObject().activeSelf()) << "the son is there to aim at";
    EXPECT_FALSE(qte.wakeSonButton->gameObject().activeSelf()) << "not aimed at";

    engine::Transform& eyes = *qte.fpsCameraTransform;
    // The camera is turned through its transform, then given two frames for the button to react.
    // The button has to sit within one screen unit of the son's projected position.
    eyes.LookAt(qte.son->position());
    app().Step(2);
    ASSERT_TRUE(qte.wakeSonButton->gameObject().activeSelf()) << "aimed at: the button shows";
    const engine::Vector3 button = qte.wakeSonButton->transform().position();
    const engine::Vector3 son = qte.fpsCamera->Camera->WorldToScreenPoint(qte.son->position());
    EXPECT_NEAR(button.x, son.x, 1.0f);
    EXPECT_NEAR(button.y, son.y, 1.0f);
    eyes.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    app().Step(2);
    EXPECT_FALSE(qte.wakeSonButton->gameObject().activeSelf()) << "looked away: hidden again";

    // The handler is called directly because the button is hidden again by now.
    qte.Button_WakeSon();
    EXPECT_EQ(Manager().currentStage, Stage::TakeBelt);
    EXPECT_FALSE(qte.son->gameObject().activeSelf());
    ASSERT_TRUE(StepUntil([] { return Find<BeltQTE>().gameObject().activeSelf(); }, 600))
        << "the timeline went on to the belt";
}

TEST_F(BootedCutsceneTest, HoldingEscapeFourSecondsFillsTheSkipBarWhichDrainsAlikeAndLeavesForTheRaft) {
    ASSERT_NO_FATAL_FAILURE(StartCutscene());
    SkipCutscene& skip = Find<SkipCutscene>();
    // The bar fills in 4 seconds: 2 seconds held give 0.5, and 1 second released brings it to
    // 0.25. The missing 0.75 needs 3 more seconds, so after 2.5 it stands near 0.875 and the
    // cutscene still runs, and 0.6 later it is full.
    ScriptedInput::PressKey(KeyCode::Escape);
    app().StepSeconds(2.0f);
    ScriptedInput::ReleaseKey(KeyCode::Escape);
    EXPECT_NEAR(skip.progress, 0.5f, 0.02f);
    app().StepSeconds(1.0f);
    EXPECT_NEAR(skip.progress, 0.25f, 0.02f) << "drains at the same rate";
    ScriptedInput::PressKey(KeyCode::Escape);
    app().StepSeconds(2.5f);
    EXPECT_FALSE(Left());
    app().StepSeconds(0.6f);
    ScriptedInput::ReleaseKey(KeyCode::Escape);
    EXPECT_TRUE(Left()) << "full after 4 s of holding in all";
    // The game manager is checked first because it does not exist until the raft scene has loaded.
    ASSERT_TRUE(StepUntil(
        [] { return Torvane::GameManager::Instance() && State() == Torvane::GameState::InGame; }, 1200))
        << "the raft scene plays";
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedCutsceneTest, TheSkipBarGoesForGoodOnceTheTimelineIsPastThreeAndAHalfSecondsWithItEmpty) {
    ASSERT_NO_FATAL_FAILURE(StartCutscene());
    SkipCutscene& skip = Find<SkipCutscene>();
    // Escape stays untouched until here, so the bar is empty when the time limit passes. The extra
    // step lets the bar see the new time.
    ASSERT_TRUE(StepUntil([] { return Timeline().time() > 3.6; }, 300));
    app().Step();
    EXPECT_FALSE(skip.gameObject().activeSelf());
    ScriptedInput::PressKey(KeyCode::Escape);
    // Five seconds is longer than the four a full bar takes, so a bar still working would end the
    // cutscene here.
    app().StepSeconds(5.0f);
    ScriptedInput::ReleaseKey(KeyCode::Escape);
    EXPECT_FALSE(Left()) << "nothing left to hold";
}

TEST_F(BootedCutsceneTest, TheRemoteSkipSwitchEndsTheCutsceneTwoFramesIn) {
    // The switch is set before the game is started, and StartCutscene is not used because its
    // extra step would use up the first of the two frames counted below.
    RemoteConfig::SetVariables({{"skipCutscene", "1"}});
    Ui().MainMenuWindow->Button_PlayGame();
    ASSERT_TRUE(StepUntil([] { return IntroCutsceneManager::Instance() != nullptr; }, 600));
    EXPECT_FALSE(Left());
    app().Step();
    EXPECT_FALSE(Left()) << "the first frame";
    app().Step();
    EXPECT_TRUE(Left()) << "the second frame";
    ASSERT_NE(LoadingCanvas::Instance(), nullptr);
    EXPECT_TRUE(LoadingCanvas::Instance()->visible());
}

TEST_F(BootedCutsceneTest, WithoutAnyoneToActTheCutscenePlaysThroughToTheRaftAndTheFirstTutorialWindow) {
    ASSERT_NO_FATAL_FAILURE(StartCutscene());
    std::map<Stage, bool> reached;
    ASSERT_TRUE(StepUntil(
        [&reached] {
            // The manager may already be gone while the raft loads, so it is checked on every
            // call. Stages never seen stay out of the map, and reading them below gives false.
            if (IntroCutsceneManager* manager = IntroCutsceneManager::Instance())
                reached[manager->currentStage] = true;
            return Torvane::GameManager::Instance() && State() == Torvane::GameState::InGame;
        },
        4000));
    for (const Stage stage :
         {Stage::EyeQTE, Stage::TakeBelt, Stage::OpenWindow, Stage::Faint, Stage::EndIntro})
        EXPECT_TRUE(reached[stage]) << static_cast<int>(stage);
    EXPECT_FALSE(IntroCutsceneManager::FromCutscene()) << "the raft's game manager took it";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
