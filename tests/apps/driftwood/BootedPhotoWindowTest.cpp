// Photo mode and the slot preview drawn by the booted game's window on SDL's offscreen driver: the
// photo on disk is the drawn world at the window's size, and the slot list shows the raft's
// picture after a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/storage/Files.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/window/FrontEnd.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/guided/photo/PhotoModeCameraController.hpp"
#include "game/guided/photo/PlayerPhotoModeListener.hpp"
#include "game/guided/share/ShareDovoButton.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/menu/SelectSlotWindow.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"
#include "tests/apps/driftwood/BootedWindow.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;

// Renders the booted game into a small hidden window and checks what was really drawn, by decoding
// saved pictures and looking up the sprites that windows show. PhotoWindowTestBase opens the
// window and sets the remote config, and two fixtures build on it, one starting a survival raft
// and the other a creative world. The tests act through button click events or SDL events, then
// run frames until a window or file appears. The two sizes here are also the expected photo size.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// The booted game at its main menu in a small hidden window.
class PhotoWindowTestBase : public booted_window::HiddenWindowGameTest {
protected:
    PhotoWindowTestBase() : HiddenWindowGameTest(kWidth, kHeight) {}
    void SetUp() override {
        HiddenWindowGameTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so each derived SetUp
        // has to check for it before going on.
        if (HasFatalFailure()) return;
        // Set here, before the derived fixtures start a game, so that the value is in place when
        // the world is entered.
        RemoteConfig::SetVariables({{"skipCutscene", "1"}});
    }
    bool FramesUntil(const std::function<bool()>& reached, int frames) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame, and at most the given number of frames run.
        for (int i = 0; i < frames && !reached(); ++i) Frames(1);
        return reached();
    }
    // Presses the button at the path under the object (an empty path: on it) as a click does, then a
    // frame.
    void Press(engine::Component& under, const char* path) {
        // The empty path serves objects that are buttons themselves, such as the screenshot slots
        // of the share window.
        engine::Transform* found = *path ? under.transform().Find(path) : &under.transform();
        ASSERT_NE(found, nullptr) << path;
        // The click event is raised directly, with no pointer involved, so this does not show that
        // the button is visible or uncovered. The object found must carry a Button.
        found->gameObject().GetComponent<engine::ui::Button>()->onClick().Raise();
        Frames(1);
    }
};

// A new survival raft without the tutorial.
class BootedPhotoWindowTest : public PhotoWindowTestBase {
protected:
    void SetUp() override {
        PhotoWindowTestBase::SetUp();
        if (HasFatalFailure()) return;
        PlayNewGame();
        if (HasFatalFailure()) return;
        ContinueWithoutTutorial();
    }
};

// A new creative world, loaded from its slot.
class BootedShareWindowTest : public PhotoWindowTestBase {
protected:
    void SetUp() override {
        PhotoWindowTestBase::SetUp();
        if (HasFatalFailure()) return;
        // The condition passed along is the share button being active, as the share test begins by
        // pressing it.
        StartCreativeWorld([] { return engine::FindObjectOfType<ShareDovoButton>()->_active; });
    }
};

TEST_F(BootedPhotoWindowTest, APhotoFromThePauseWindowIsTheDrawnViewAtTheWindowsSize) {
    GameManager::Instance()->PauseGame();
    Frames(2);
    Press(*Ui().PauseWindow, "PhotoModeButton");
    ASSERT_EQ(State(), GameState::PhotoMode);
    Press(*Ui().PhotoModeWindow, "Tools/WeatherButton");
    EXPECT_EQ(WeatherManager::Instance()->CurrentWeatherPhotoMode(),
              WeatherManager::WeatherPhotoMode::Cloudly);
    Press(*Ui().PhotoModeWindow, "Tools/PoseButton");
    Frames(10);
    Press(*Ui().PhotoModeWindow, "TakePictureButton");
    // The picture is taken from a rendered frame, so the window cannot be expected straight after
    // the press; ten frames are allowed.
    ASSERT_TRUE(FramesUntil([] { return IsOpen(Ui().ScreenshotCapturedWindow); }, 10));

    const std::filesystem::path folder =
        std::filesystem::path(app().application().persistentDataPath) / "Screenshots";
    const std::vector<std::filesystem::path> photos = engine::files::List(folder, "*.jpg");
    // Asserted before the first entry is used, as an empty list would have no such entry.
    ASSERT_EQ(photos.size(), 1u);
    const auto bytes = engine::files::ReadAllBytes(photos[0]);
    ASSERT_TRUE(bytes);
    engine::Texture2D picture(1, 1);
    ASSERT_TRUE(engine::LoadImage(picture, *bytes));
    // The file must measure 400 by 300, so the photo comes from the window's own picture and not
    // from a fixed size.
    EXPECT_EQ(picture.width(), kWidth);
    EXPECT_EQ(picture.height(), kHeight);
    const std::vector<engine::Color32>& pixels = picture.GetPixels32();
    const engine::Color32 first = pixels.front();
    // One pixel clearly different from the first is enough. The tolerance of 8 keeps the slight
    // noise of JPEG compression in a plain picture from passing as a drawn world.
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [first](engine::Color32 p) {
        return !booted_window::Near(p, first, 8);
    })) << "the world is drawn, not a flat colour";
    Press(*Ui().ScreenshotCapturedWindow, "CloseButton");
    EXPECT_EQ(State(), GameState::PhotoMode);
}

// The desktop player in photo mode: keys for the tools and the picture, the view turned with the
// mouse while the right button is held, the pointer free again for the window's buttons after.
TEST_F(BootedPhotoWindowTest, KeysWorkTheToolsAndTheRightButtonHeldTurnsTheFreeCamera) {
    const auto key = [this](SDL_Keycode sym) {
        // Down and up go into separate frames, so the game sees the key held for a frame before it
        // is released.
        for (const bool down : {true, false}) {
            booted_window::PushKey(*frontEnd_, sym, down);
            Frames(1);
        }
    };
    key(SDLK_w);  // the keyboard and mouse become the device in use
    key(SDLK_p);
    ASSERT_EQ(State(), GameState::PhotoMode);
    const auto* listener = engine::FindObjectOfType<Torvane::PlayerPhotoModeListener>();
    ASSERT_NE(listener, nullptr);
    // The pose is kept to compare with later, so the test depends only on Y changing it and not on
    // which pose comes first.
    const auto pose = listener->_currentPose;
    key(SDLK_y);
    EXPECT_NE(listener->_currentPose, pose) << "Y: the next pose";
    key(SDLK_u);
    EXPECT_EQ(WeatherManager::Instance()->CurrentWeatherPhotoMode(),
              WeatherManager::WeatherPhotoMode::Cloudly)
        << "U: the next weather";
    const auto* camera = engine::FindObjectOfType<PhotoModeCameraController>();
    ASSERT_NE(camera, nullptr);
    const bool wasFree = camera->_active;
    key(SDLK_l);
    ASSERT_NE(camera->_active, wasFree) << "L: the other camera";
    // The L key switches between two cameras and either may be the first. If the free one was
    // active, the first press left it and this one brings it back; otherwise the first press
    // already reached it.
    if (!camera->_active) key(SDLK_l);
    ASSERT_TRUE(camera->_active) << "the free camera";

    const auto button = [this](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        // The event must carry the window's id, since it is pushed by hand and SDL does not fill
        // it in.
        e.button.windowID = frontEnd_->window().id();
        e.button.button = SDL_BUTTON_RIGHT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = kWidth / 2;
        e.button.y = kHeight / 2;
        SDL_PushEvent(&e);
        Frames(1);
    };
    const engine::Quaternion before = camera->transform().rotation();
    button(SDL_MOUSEBUTTONDOWN);
    // The helper has already run one frame with the button down; another gives the pointer lock
    // time to follow.
    Frames(1);
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::Locked)
        << "held: the pointer is held";
    for (int i = 0; i < 10; ++i) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = frontEnd_->window().id();
        // The motion events name the right button as held, in keeping with the press sent before
        // them.
        e.motion.state = SDL_BUTTON_RMASK;
        e.motion.x = kWidth / 2;
        e.motion.y = kHeight / 2;
        // Only the relative movement changes, 12 a frame and 120 over the loop, while the position
        // stays at the centre, as with a locked pointer.
        e.motion.xrel = 12;
        SDL_PushEvent(&e);
        Frames(1);
    }
    // Ten frames without movement let the camera finish turning before its rotation is compared.
    Frames(10);
    EXPECT_NE(camera->transform().rotation(), before) << "the mouse turned the free camera";
    button(SDL_MOUSEBUTTONUP);
    Frames(1);
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::None)
        << "released: free for the buttons";

    key(SDLK_RETURN);
    EXPECT_TRUE(FramesUntil([] { return IsOpen(Ui().ScreenshotCapturedWindow); }, 10)) << "Return: a picture";
}

TEST_F(BootedPhotoWindowTest, AfterASaveTheSlotListShowsTheRaftsPictureInItsRow) {
    const std::string preview =
        SaveLoadManager::GetPreviewSlotPath(SaveLoadManager::CurrentSaveSlot(), "jpg");
    // A preview left from before would make the wait below succeed at once, so it is removed
    // first.
    engine::files::DeleteFile(preview);
    Frames(30);  // some time played, so the save writes the world
    GameManager::Instance()->PauseGame();
    Frames(2);
    Press(*Ui().PauseWindow, "SaveGameButton");
    ASSERT_TRUE(FramesUntil([&] { return engine::files::FileExists(preview); }, 30));
    Press(*Ui().PauseWindow, "MainMenuButton");
    // Going back to the menu leaves the world and loads the menu, so this wait allows far more
    // frames than those for a single window.
    ASSERT_TRUE(FramesUntil([] { return IsOpen(Ui().MainMenuWindow); }, 600));
    Ui().MainMenuWindow->Button_PlayGame();
    ASSERT_TRUE(FramesUntil([] { return IsOpen(Ui().SelectSlotWindow); }, 60));
    // Read again in the menu, where the current slot must still be the one just saved.
    const int32_t slot = SaveLoadManager::CurrentSaveSlot();
    ASSERT_TRUE(FramesUntil(
        [slot] {
            const auto& rows = Ui().SelectSlotWindow->allSaveList;
            // The list may still be short or hold an empty row while the window fills, so both are
            // checked before the row is used; until then the condition is simply not met.
            return static_cast<size_t>(slot) < rows.size() && rows[static_cast<size_t>(slot)] &&
                   rows[static_cast<size_t>(slot)]->preview->gameObject().activeInHierarchy();
        },
        60))
        << "the row shows its picture";
    const engine::ui::Image& image = *Ui().SelectSlotWindow->allSaveList[static_cast<size_t>(slot)]->preview;
    // The image holds only the name of its sprite. Looking that name up shows that a picture is
    // really registered under it.
    const std::shared_ptr<engine::Sprite> sprite = engine::NamedImages::FindSprite(image.spriteName());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->width(), 256) << "the saved picture";
}

TEST_F(BootedShareWindowTest, ARaftSharedWithOnePhotoIsAmongTheBrowsersNewRafts) {
    Press(*Ui().InGameWindow, "Hud/ShareDovoButton");
    ASSERT_TRUE(IsOpen(Ui().ShareDovoWindow));
    // The title is what identifies this raft in the browser at the end of the test.
    Ui().ShareDovoWindow->_titleDovoText->SetText("Window raft");
    Frames(2);
    // The slot is itself the button, hence the empty path; pressing it leads into photo mode to
    // fill that slot.
    Press(*Ui().ShareDovoWindow->_screenshotUis[0], "");
    ASSERT_EQ(State(), GameState::PhotoMode);
    Frames(5);
    Press(*Ui().PhotoModeWindow, "TakePictureButton");
    // A picture framed for sharing returns to the share window and not to the window of an
    // ordinary photo.
    ASSERT_TRUE(FramesUntil([] { return IsOpen(Ui().ShareDovoWindow); }, 10));
    ASSERT_TRUE(Ui().ShareDovoWindow->_screenshotUis[0]->HasScreenshot());
    Press(*Ui().ShareDovoWindow, "ShareButton");
    ASSERT_TRUE(Ui().ShareDovoSuccess->isOpen());
    Press(*Ui().ShareDovoSuccess, "OkButton");
    // The raft must be back in play here, because the way to the menu below goes through the pause
    // window.
    EXPECT_EQ(State(), GameState::InGame);

    GameManager::Instance()->PauseGame();
    Frames(2);
    Press(*Ui().PauseWindow, "MainMenuButton");
    ASSERT_TRUE(FramesUntil([] { return IsOpen(Ui().MainMenuWindow); }, 600));
    Press(*Ui().MainMenuWindow, "Buttons/ShareRaftsButton");
    ShareDovoBrowserWindow& browser = *Ui().ShareDovoBrowserWindow;
    ASSERT_TRUE(browser.isOpen());
    // The tab is a toggle and not a button, so Press cannot be used and its state is set directly.
    browser.transform()
        .Find("Tabs/NewDovoTab")
        ->gameObject()
        .GetComponent<engine::ui::Toggle>()
        ->SetIsOn(true);
    Frames(2);
    // The cast gives null if the third page is of another type, so the assertion after it also
    // guards the order of the tabs.
    auto* page = dynamic_cast<NewRaftsPage*>(browser._pages[2].page.get());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject().activeInHierarchy()) << "the tab shows its page";
    // Just the one raft shared above is expected, which makes the first model and the last row
    // below the same raft.
    ASSERT_EQ(page->models.size(), 1u);
    EXPECT_EQ(page->models[0]->title, "Window raft");
    const engine::Transform& list = *page->container;
    const ShortDovoInfoUI* entry =
        list.GetChild(list.childCount() - 1).gameObject().GetComponent<ShortDovoInfoUI>();
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(engine::NamedImages::FindSprite(entry->_image->spriteName()), nullptr) << "its photo shows";
}

}  // namespace
