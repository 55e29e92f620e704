// Photo mode, its photos and the slot preview in the booted game, headless: driven by the touch
// controls' photo-mode buttons and the windows' handlers, as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/storage/Files.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/guided/photo/PlayerPhotoModeListener.hpp"
#include "game/guided/photo/ScreenshotHandler.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/weapons/Crossbow.hpp"
#include "game/weapons/melee/MeleeWeapons.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::EmotionPose;
using Torvane::GameManager;
using Torvane::GameState;
using Weather = WeatherManager::WeatherPhotoMode;
using DayCycle = WeatherManager::DayCyclePhotoMode;

// Drives photo mode by tapping named virtual buttons and calling window handlers, then reads the
// outcome from the game state, the weather manager, the player's photo listener and the
// Screenshots folder. Enter and TakePhoto build on Tap and assert the state they should reach, so
// a test normally calls Enter first and TakePhoto after it. Everything is reached through the
// singletons of the one booted game, so what a tap changes is visible to the next check without
// any handing over.
class BootedPhotoModeTest : public booted_test::BootedInGameTest {
protected:
    // A touch control's tap, seen in the frame after.
    void Tap(const char* button) {
        // Press and release both happen before a frame is stepped, so the control is tapped and
        // not held. The two steps then give the game time to react, and callers can check the
        // result straight after.
        engine::VirtualInput::Current().PressButton(button);
        engine::VirtualInput::Current().ReleaseButton(button);
        app().Step(2);
    }
    void Enter() {
        Tap("PhotoMode_OpenPhotoMode");
        // A failed ASSERT returns from this helper only; the calling test is marked failed but
        // goes on with its next line.
        ASSERT_EQ(State(), GameState::PhotoMode);
    }
    // These accessors dereference without a null check, so they are for use once the game is in
    // play and the player exists.
    static PhotoMode& Photo() { return *PhotoMode::Instance(); }
    static WeatherManager& Weathers() { return *WeatherManager::Instance(); }
    static Torvane::PlayerPhotoModeListener& Listener() {
        return *Player::Instance()->GetComponent<Torvane::PlayerPhotoModeListener>();
    }
    std::filesystem::path Persistent() { return app().application().persistentDataPath; }
    std::vector<std::filesystem::path> Photos() {
        const std::filesystem::path folder = Persistent() / "Screenshots";
        // The folder may be absent before the first photo; that counts as no photos, so tests can
        // compare the list's size without creating it.
        return engine::files::DirectoryExists(folder) ? engine::files::List(folder, "*.jpg")
                                                      : std::vector<std::filesystem::path>{};
    }
    static std::shared_ptr<engine::Texture2D> Decoded(const std::filesystem::path& file) {
        const auto bytes = engine::files::ReadAllBytes(file);
        // The 1x1 size is only a start: decoding gives the texture the picture's own size, which
        // the tests then compare.
        auto picture = std::make_shared<engine::Texture2D>(1, 1);
        // An unreadable file and undecodable bytes both give null, so callers assert on the
        // pointer before they read a size.
        if (!bytes || !engine::LoadImage(*picture, *bytes)) return nullptr;
        return picture;
    }
    // A photo taken with the picture button, its capture done.
    void TakePhoto() {
        Tap("PhotoMode_TakeScreenshot");
        // The capture finishes some frames after the tap, and the opened window is the sign that
        // it is done. Checks on the photo file belong after this wait.
        ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().ScreenshotCapturedWindow); }, 10));
    }
};

TEST_F(BootedPhotoModeTest, TheOpenActionEntersOnlyFromPlayAndThePauseButtonResumesFirst) {
    // Starts from the pause state, where the open action must be refused, before trying the pause
    // window's own button.
    GameManager::Instance()->PauseGame();
    app().Step();
    ASSERT_EQ(State(), GameState::Pause);
    Tap("PhotoMode_OpenPhotoMode");
    EXPECT_EQ(State(), GameState::Pause) << "the open action does nothing over the pause window";
    EXPECT_FALSE(Photo().IsActive());

    // The handler is called directly and no frame is stepped before the checks, so the change of
    // state and of windows must be complete when it returns.
    Ui().PauseWindow->Button_PhotoMode();
    EXPECT_EQ(State(), GameState::PhotoMode);
    EXPECT_FALSE(IsOpen(Ui().PauseWindow));
    EXPECT_TRUE(IsOpen(Ui().PhotoModeWindow));
    EXPECT_FALSE(IsOpen(Ui().InGameWindow)) << "the HUD hides";

    // Cancelling leads to play and not back to the pause window, although photo mode was entered
    // from there.
    Tap("CancelAction");
    EXPECT_EQ(State(), GameState::InGame);
    EXPECT_FALSE(Photo().IsActive());
    EXPECT_FALSE(IsOpen(Ui().PhotoModeWindow));
    // Entering once more, now from play, shows that the same open action refused above works in
    // the right state.
    Enter();
}

TEST_F(BootedPhotoModeTest, SeatedThereIsNoPoseButWeatherHourCameraAndLookAtWork) {
    Player& player = *Player::Instance();
    // The seated state is set directly; it must come before entering, since the pose button's
    // visibility is checked for a player who is already sitting.
    player.SetCurrentState(PlayerState::Sit);
    ASSERT_TRUE(Photo().CanEnterPhotoMode());
    Photo().EnterPhotoMode();
    ASSERT_EQ(State(), GameState::PhotoMode);
    EXPECT_FALSE(Ui().PhotoModeWindow->CanChangePose());
    EXPECT_FALSE(Ui().PhotoModeWindow->_changePoseButton->activeSelf()) << "the pose button is hidden";
    // With the button hidden, the input action is tried as well: the pose must stay the same, so
    // hiding the button is not the only guard.
    Tap("PhotoMode_ChangePose");
    EXPECT_EQ(Listener()._currentPose, EmotionPose::Pose);
    Tap("PhotoMode_ChangeWeather");
    // One tap moves the weather on from Sunny to Cloudly; a second would reach Rainy.
    EXPECT_EQ(Weathers().CurrentWeatherPhotoMode(), Weather::Cloudly);
    Tap("PhotoMode_ChangeDayCycle");
    EXPECT_EQ(Weathers().CurrentDayCyclePhotoMode(), DayCycle::Afternoon)
        << "the first entry starts in the morning";
    // Asserted first because the tap only toggles: the check after it means something only if the
    // photo camera was the one in use.
    ASSERT_TRUE(player.cameraControll->IsPhotoCamera());
    Tap("PhotoMode_ChangeCamera");
    EXPECT_FALSE(player.cameraControll->IsPhotoCamera()) << "the third-person camera";
    Tap("PhotoMode_LookAtCamera");
    EXPECT_TRUE(Listener().lookAtCamera);
}

TEST_F(BootedPhotoModeTest, PosesCycleRoundAndShowTheCrossbowAndKatanaOnlyForTheirOwn) {
    Enter();
    Player& player = *Player::Instance();
    // Counting starts at 1 because entry already shows the first pose and each tap moves on by
    // one. On the last round pose equals the count, so the remainder is 0 and the cycle is back at
    // its start.
    for (int32_t pose = 1; pose <= Torvane::kEmotionPoseCount; ++pose) {
        Tap("PhotoMode_ChangePose");
        const auto expected = static_cast<EmotionPose>(pose % Torvane::kEmotionPoseCount);
        SCOPED_TRACE(engine::EnumName(expected));
        ASSERT_EQ(Listener()._currentPose, expected);
        // Poses 16 and 17 show the crossbow, 18 to 20 the katana. Going from 17 to 18 must
        // therefore hide one weapon and show the other in the same tap.
        EXPECT_EQ(player.crossbow->gameObject().activeSelf(), pose == 16 || pose == 17);
        EXPECT_EQ(player.katana->gameObject().activeSelf(), pose >= 18 && pose <= 20);
    }
}

TEST_F(BootedPhotoModeTest, ReEntryStartsAgainFromTheDefaultsAndTheRealWeatherComesBack) {
    // The live weather is noted before entry, since the taps below set photo mode's own weather to
    // Rainy.
    const bool rainyBefore = Weathers().rainy;
    Enter();
    Tap("PhotoMode_ChangePose");
    Tap("PhotoMode_ChangeWeather");
    Tap("PhotoMode_ChangeWeather");
    Tap("PhotoMode_ChangeDayCycle");
    Tap("PhotoMode_LookAtCamera");
    ASSERT_EQ(Weathers().CurrentWeatherPhotoMode(), Weather::Rainy);
    // A second activation while on changes nothing: the weather saved on entry stays the real one.
    Photo().ActivatePhotoMode();
    Tap("CancelAction");
    ASSERT_EQ(State(), GameState::InGame);
    // Compared with the noted value and not with a fixed one, so the test holds whether or not it
    // was raining when the game started.
    EXPECT_EQ(Weathers().rainy, rainyBefore) << "the live weather is restored";
    EXPECT_FALSE(Listener().lookAtCamera);
    EXPECT_EQ(Listener().lastLookAtCameraPosition, engine::Vector3(0.0f));

    Enter();
    EXPECT_EQ(Listener()._currentPose, Listener().defaultPose);
    EXPECT_EQ(Weathers().CurrentWeatherPhotoMode(), Weather::Sunny);
    // The hour differs from the other settings: it is not the morning of a first entry but
    // Afternoon, the value that the single tap above had reached.
    EXPECT_EQ(Weathers().CurrentDayCyclePhotoMode(), DayCycle::Afternoon);
    EXPECT_FALSE(Listener().lookAtCamera);
}

TEST_F(BootedPhotoModeTest, InThePictureOnlyViewTheToolKeysDoNothingButThePictureAndCloseWork) {
    // Starts as true, so finding false later proves that the handler ran and was given false.
    bool withPlayer = true;
    int pictures = 0;
    // The handler refers to this test's local variables and is registered under the test as its
    // owner; UnsubscribeOwner below uses that owner to remove it before the locals go out of
    // scope.
    PhotoMode::ButtonScreenshotPressed().Subscribe(
        [&](bool include) {
            withPlayer = include;
            ++pictures;
        },
        this);
    // The picture-only view is chosen before activation, so that photo mode already comes up with
    // its tools hidden.
    Photo().OnlyPhotoView();
    Photo().ActivatePhotoMode();
    ASSERT_EQ(State(), GameState::PhotoMode);
    EXPECT_FALSE(Ui().PhotoModeWindow->_tools->activeSelf());
    for (const char* tool : {"PhotoMode_ChangePose", "PhotoMode_ChangeWeather", "PhotoMode_ChangeDayCycle",
                             "PhotoMode_LookAtCamera"})
        Tap(tool);
    EXPECT_EQ(Listener()._currentPose, EmotionPose::Pose);
    EXPECT_EQ(Weathers().CurrentWeatherPhotoMode(), Weather::Sunny);
    EXPECT_FALSE(Listener().lookAtCamera);
    Tap("PhotoMode_TakeScreenshot");
    // Exactly one picture: the four tool taps before it must not have raised the event.
    EXPECT_EQ(pictures, 1);
    EXPECT_FALSE(withPlayer) << "no player body and no logo in the picture";
    EXPECT_EQ(State(), GameState::InGame) << "the framing ends with its picture";
    // Two more frames give a capture window time to appear if one were wrongly on its way.
    app().Step(2);
    EXPECT_FALSE(IsOpen(Ui().ScreenshotCapturedWindow)) << "a framed picture is not a photo of the device";
    EXPECT_TRUE(Photos().empty());
    PhotoMode::ButtonScreenshotPressed().UnsubscribeOwner(this);

    // The second round leaves by cancelling, with no picture taken, and must end in play as well.
    Photo().OnlyPhotoView();
    Photo().ActivatePhotoMode();
    Tap("CancelAction");
    EXPECT_EQ(State(), GameState::InGame);
}

TEST_F(BootedPhotoModeTest, APhotoIsWrittenAtScreenSizeAndEveryWayOutReturnsToPhotoMode) {
    Enter();
    TakePhoto();
    // The window with the finished photo puts the game into the dialog state, and that is what
    // holds back the weather tap below.
    EXPECT_EQ(State(), GameState::DialogWindow);
    const std::vector<std::filesystem::path> photos = Photos();
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_TRUE(photos[0].filename().string().starts_with("screenshot"));
    const auto picture = Decoded(photos[0]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->height(), engine::Screen::height());
    // Both sides are compared with the screen, so a cropped or scaled capture would fail here.
    EXPECT_EQ(picture->width(), engine::Screen::width());
    Tap("PhotoMode_ChangeWeather");
    EXPECT_EQ(Weathers().CurrentWeatherPhotoMode(), Weather::Sunny)
        << "photo input waits while the window shows";

    // Sharing completes at once here: the text with the game's link and the picture as a PNG.
    Ui().ScreenshotCapturedWindow->Button_Share();
    // Checked without stepping a frame: sharing must close the window and restore photo mode
    // within the call.
    EXPECT_EQ(State(), GameState::PhotoMode);
    EXPECT_FALSE(Ui().ScreenshotCapturedWindow->isOpen());
    EXPECT_NE(app().application().lastSharedText.find("https://driftwood.example/android"),
              std::string::npos);
    auto shared = std::make_shared<engine::Texture2D>(1, 1);
    EXPECT_TRUE(engine::LoadImage(*shared, app().application().lastSharedImage));

    // A second photo is needed because sharing closed the first window; this one leaves through
    // Close.
    TakePhoto();
    Ui().ScreenshotCapturedWindow->Button_Close();
    EXPECT_EQ(State(), GameState::PhotoMode);
    Tap("PhotoMode_ChangeWeather");
    // Cloudly is one step from Sunny, so this tap worked and the one made behind the window was
    // dropped, not kept for later.
    EXPECT_EQ(Weathers().CurrentWeatherPhotoMode(), Weather::Cloudly) << "photo mode goes on";
}

TEST_F(BootedPhotoModeTest, PhotosOfOneMillisecondShareAFileAndAnUnwritablePhotoStillShowsItsWindow) {
    Enter();
    int64_t now = 1000;
    // The window's clock is replaced by one that reads the local variable by reference, so
    // assigning to it moves the time for the next photo.
    Ui().ScreenshotCapturedWindow->unixMilliseconds = [&now] { return now; };
    TakePhoto();
    Ui().ScreenshotCapturedWindow->Button_Close();
    TakePhoto();
    Ui().ScreenshotCapturedWindow->Button_Close();
    // Both photos were taken at 1000, so they share one file name and the folder holds one file.
    // Moving the clock to 2000 below gives a new name and a second file.
    EXPECT_EQ(Photos().size(), 1u) << "same millisecond, same file";
    now = 2000;
    TakePhoto();
    Ui().ScreenshotCapturedWindow->Button_Close();
    EXPECT_EQ(Photos().size(), 2u);

    // A file where the folder should be: the photo cannot be written.
    engine::files::DeleteDirectoryRecursive(Persistent() / "Screenshots");
    // The folder has to be deleted first, as its name is now needed for a plain file. The write is
    // asserted because without that obstacle the photo would simply succeed.
    ASSERT_TRUE(engine::files::WriteAllText(Persistent() / "Screenshots", "in the way"));
    // TakePhoto itself asserts that the window opens, so this line already covers the failed write
    // not stopping the player.
    TakePhoto();
    EXPECT_NE(Errors().find("The photo could not be written"), std::string::npos);
    Ui().ScreenshotCapturedWindow->Button_Close();
    EXPECT_EQ(State(), GameState::PhotoMode);
}

TEST_F(BootedPhotoModeTest, APictureRaisedOutsidePhotoModeOpensNothingAndWritesNothing) {
    // Raises the picture event by hand while the game is in play, with a small blank texture in
    // place of a capture, to show that the event alone is not enough.
    Torvane::Utils::ScreenshotHandler::ScreenshotManuallyTake().Raise(
        std::make_shared<engine::Texture2D>(8, 8));
    app().Step();
    EXPECT_FALSE(IsOpen(Ui().ScreenshotCapturedWindow));
    EXPECT_TRUE(Photos().empty());
    EXPECT_EQ(State(), GameState::InGame);
}

TEST_F(BootedPhotoModeTest, EverySaveWritesTheSlotPreviewAndAPendingPhotoIsTakenFirst) {
    const std::filesystem::path preview =
        SaveLoadManager::GetPreviewSlotPath(SaveLoadManager::CurrentSaveSlot(), "jpg");
    // Any earlier preview is removed, so the file found later must come from the save made in this
    // test.
    engine::files::DeleteFile(preview);
    Enter();
    // An auto-save in the frame the photo waits for its render.
    Photo().Button_TakeScreenshot();
    // No frame is stepped between the button and the save, so both requests are pending together
    // when the next frame runs.
    SaveLoadManager::Instance()->SaveAll(false, false);
    // Waits for the window and the file together, since the two may be finished in different
    // frames.
    ASSERT_TRUE(StepUntil(
        [&] { return IsOpen(Ui().ScreenshotCapturedWindow) && engine::files::FileExists(preview); }, 200));
    EXPECT_EQ(Photos().size(), 1u) << "the save did not eat the photo";
    const auto picture = Decoded(preview);
    ASSERT_NE(picture, nullptr);
    // The preview is a 256 by 256 square whatever the screen size, which tells it apart from the
    // photo.
    EXPECT_EQ(picture->width(), 256);
    EXPECT_EQ(picture->height(), 256);
}

}  // namespace
