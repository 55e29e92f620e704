/*
 * Puts SDL events into the queue as a window would receive them and checks what a game then sees
 * through Input, Screen and the application. The fixture's helpers each fill in one event, and its
 * Step hands the queue to the engine before running a frame, so an event shows after the Step that
 * follows it. SDL counts y down from the top and the engine up from the bottom, hence the kHeight
 * - y in the expectations. The link and file tests leave the queue aside and call the window's
 * hooks directly.
 */
#include <filesystem>
#include <fstream>

#include "engine/input/Input.hpp"
#include "engine/window/FileBrowser.hpp"
#include "engine/window/WebLinks.hpp"
#include "tests/engine/window/WindowFixture.hpp"

namespace {

using namespace window_test;
using engine::Input;
using engine::KeyCode;
using engine::Vector2;

class SdlInputTest : public WindowTest {
protected:
    // SDL copies the event into its queue, so the caller's local one may go out of scope.
    // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error. A failed assertion ends only this helper, not the test that called it.
    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void Key(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = frontEnd().window().id();
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        // Only the key code is filled in and the scancode stays zero, so the engine has to
        // translate by key code for these tests to pass.
        e.key.keysym.sym = key;
        Push(e);
    }
    void MouseButton(int x, int y, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = frontEnd().window().id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // Leaves the relative motion at zero; a test that needs it builds its own event.
    void MouseMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = frontEnd().window().id();
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
    }
    // Takes x and y as fractions of the window from 0 to 1, not pixels, as SDL reports fingers.
    // The constant touch id makes all fingers belong to one device.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    // Events are pumped first so that the frame already sees them; the other way round they would
    // show one frame late.
    void Step() {
        frontEnd().PumpEvents();
        app().Step();
    }
};

TEST_F(SdlInputTest, KeysArriveWithOneFrameEdgesAndRepeatsAreIgnored) {
    const struct {
        SDL_Keycode sdl;
        KeyCode key;
    } keys[] = {{SDLK_a, KeyCode::A},
                {SDLK_z, KeyCode::Z},
                {SDLK_7, KeyCode::Alpha7},
                {SDLK_SPACE, KeyCode::Space},
                {SDLK_LEFT, KeyCode::LeftArrow},
                {SDLK_F5, KeyCode::F5},
                {SDLK_KP_4, KeyCode::Keypad4},
                {SDLK_RETURN, KeyCode::Return},
                {SDLK_LSHIFT, KeyCode::LeftShift}};
    for (const auto& k : keys) {
        Key(k.sdl, true);
        Step();
        EXPECT_TRUE(Input::GetKeyDown(k.key)) << engine::KeyCodeName(k.key);
        EXPECT_TRUE(Input::GetKey(k.key));
        // A held key makes the system send further presses marked as repeats. The key must stay
        // held without counting as pressed anew.
        Key(k.sdl, true, true);
        Step();
        EXPECT_FALSE(Input::GetKeyDown(k.key));
        EXPECT_TRUE(Input::GetKey(k.key));
        // The release also leaves the key up before the next row of the table begins.
        Key(k.sdl, false);
        Step();
        EXPECT_TRUE(Input::GetKeyUp(k.key));
        EXPECT_FALSE(Input::GetKey(k.key));
    }
}

TEST_F(SdlInputTest, ALockedCursorReportsMotionWithoutMoving) {
    MouseMotion(50, 50);
    Step();
    Input::SetCursorLockState(engine::CursorLockMode::Locked);
    // Built by hand because the event needs both an absolute position, which the locked cursor
    // must ignore, and a relative motion, which must reach the axes.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = frontEnd().window().id();
    e.motion.x = 60;
    e.motion.y = 40;
    e.motion.xrel = 10;
    e.motion.yrel = -10;
    Push(e);
    Step();
    // Still the place from before the lock, although the event named 60, 40.
    EXPECT_EQ(Input::mousePosition(), (Vector2{50.0f, kHeight - 50.0f}));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 10.0f * engine::Mouse::kAxisUnitsPerPixel);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 10.0f * engine::Mouse::kAxisUnitsPerPixel);  // moved up
    Input::SetCursorLockState(engine::CursorLockMode::None);
    // Once unlocked, the pointer follows absolute positions again.
    MouseMotion(70, 50);
    Step();
    EXPECT_EQ(Input::mousePosition(), (Vector2{70.0f, kHeight - 50.0f}));
}

// A pointer freed for a window and captured again where it was left clicks at the middle of the
// window, where the view aims, and the way there is no motion that turns the view.
TEST_F(SdlInputTest, AClickOfACapturedPointerIsAtTheMiddleAndNoMotion) {
    MouseMotion(50, 50);
    Step();
    Input::SetCursorLockState(engine::CursorLockMode::Locked);
    // The click is sent at 50, 50, where the pointer was left, yet it must be reported at the
    // centre.
    MouseButton(50, 50, true);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{kWidth / 2.0f, kHeight / 2.0f}));
    // The jump from 50, 50 to the centre must not be counted as movement.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
    Input::SetCursorLockState(engine::CursorLockMode::None);
}

TEST_F(SdlInputTest, OnlyWebLinksGoToTheBrowser) {
    // Besides other schemes, the table refuses links with no host, with a space, a line break or
    // the control character 0x7f, and with anything in front of the scheme.
    const struct {
        const char* url;
        bool web;
    } cases[] = {{"https://example.org/manual?page=2", true},
                 {"http://127.0.0.1:8080/", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"https://", false},
                 {"https:///path", false},
                 {"https://example.org/a b", false},
                 {"https://example.org/\n--x", false},
                 {"https://example.org/\x7f", false},
                 {"-https://example.org", false},
                 {"", false}};
    for (const auto& c : cases) EXPECT_EQ(engine::window::IsWebLink(c.url), c.web) << c.url;
    // The game's link hook is the window's; a refused link is only logged.
    ASSERT_TRUE(static_cast<bool>(app().application().openURL));
    // The call answers true even for a refused link, so only the warning in the log tells the
    // refusal.
    EXPECT_TRUE(app().application().OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(log().Contains("is not a web link", engine::LogLevel::Warning));
}

TEST_F(SdlInputTest, TheFileHookShowsOnlyAnExistingFilesFolder) {
    // The name holds a space and a #, which a link must carry as %20 and %23; a bare # would start
    // a fragment and cut the path short.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "driftwood logs#1";
    // Does not fail when the folder already exists.
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is on disk for the
    // checks below.
    std::ofstream(folder / "Player.log") << "x";
    const std::string temp = std::filesystem::absolute(std::filesystem::temp_directory_path()).string();
    EXPECT_EQ(engine::window::FolderLinkOf((folder / "Player.log").string()),
              "file://" + temp + "/driftwood%20logs%231");
    // An empty link stands for a refusal, given both for a missing file and, below, for a path
    // that is itself a folder.
    EXPECT_EQ(engine::window::FolderLinkOf((folder / "missing.log").string()), "");
    EXPECT_EQ(engine::window::FolderLinkOf(folder.string()), "");
    ASSERT_TRUE(static_cast<bool>(app().application().showFile));
    EXPECT_TRUE(app().application().ShowFile((folder / "missing.log").string()));
    EXPECT_TRUE(log().Contains("is not a file", engine::LogLevel::Warning));
    std::filesystem::remove_all(folder);
}

TEST_F(SdlInputTest, TypedTextReachesTheFrameAsUtf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = frontEnd().window().id();
    // The letter after h takes two bytes in UTF-8, so the comparison below shows that the bytes
    // pass through unchanged. The text goes into a fixed array inside the event, and snprintf
    // keeps it within bounds and ends it with a zero.
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", "h\xC3\xA9");
    Push(e);
    Step();
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9");
    // Typed text lasts for one frame, so a step without new events must leave it empty.
    Step();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(SdlInputTest, MousePositionButtonsAndWheelUseScreenPixelsFromTheBottomLeft) {
    MouseMotion(30, 20);
    Step();
    EXPECT_EQ(Input::mousePosition(), (Vector2{30.0f, kHeight - 20.0f}));
    // No motion event comes before this click, so the new position has to be taken from the button
    // event itself.
    MouseButton(31, 21, true);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{31.0f, kHeight - 21.0f}));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = frontEnd().window().id();
    wheel.wheel.y = 2;
    // SDL gives the wheel's turn both as a whole number and as a fraction; both are set alike, so
    // either one yields 2.
    wheel.wheel.preciseY = 2.0f;
    Push(wheel);
    // The release travels in the same step as the wheel, so one frame must report both.
    MouseButton(31, 21, false);
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0.0f, 2.0f}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);  // no touch controls asked for
}

TEST_F(SdlInputTest, FingersBecomeTouchesAndAMouseDragActsAsFingerZeroWhenAskedFor) {
    Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // SDL's id of 77 is turned into a small number of the engine's own, starting at 0.
    EXPECT_EQ(Input::touches()[0].fingerId, 0);
    EXPECT_EQ(Input::touches()[0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(Input::touches()[0].position, (Vector2{kWidth * 0.25f, kHeight * 0.5f}));
    Finger(SDL_FINGERUP, 77, 0.25f, 0.5f);
    Step();
    // A lifted finger is still listed for one frame, as ended, and is gone after the next step.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, engine::TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);

    // Mouse input makes touches only once this is set.
    engine::InputDevices::Current().mouseActsAsTouch = true;
    MouseButton(10, 10, true);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, 0);
    EXPECT_EQ(Input::touches()[0].position, (Vector2{10.0f, kHeight - 10.0f}));
    Finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f);  // a real finger meanwhile takes the next number
    MouseMotion(20, 10);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touches()[0].phase, engine::TouchPhase::Moved);
    EXPECT_EQ(Input::touches()[1].fingerId, 1);
    // The finger with id 78 is still down, so only the touch made by the mouse ends.
    MouseButton(20, 10, false);
    Step();
    EXPECT_EQ(Input::touches()[0].phase, engine::TouchPhase::Ended);
}

TEST_F(SdlInputTest, PluggedControllersFeedTheGamepadsAndLeaveWhenUnplugged) {
    // A virtual device lets SDL announce a controller without hardware. No added event is pushed
    // by hand: attaching it makes SDL queue one, which the next Step picks up.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    Step();
    auto& pads = engine::InputDevices::Current().gamepads;
    ASSERT_EQ(pads.Connected().size(), 1u);
    // The id is kept so that the pad can be looked up again after the next step.
    const int32_t id = pads.Connected()[0]->id;
    // SDL's button and axis events name a controller by its instance id, whereas attaching
    // returned a device index, which can shift as devices come and go.
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(device);

    SDL_Event press{};
    press.type = SDL_CONTROLLERBUTTONDOWN;
    press.cbutton.which = instance;
    press.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    press.cbutton.state = SDL_PRESSED;
    Push(press);
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.which = instance;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick axis is negative upwards and the engine's positive, so -32767 becomes -(-32767)
    // / 32767 = 1.
    stick.caxis.value = -32767;
    Push(stick);
    Step();
    const engine::Gamepad* pad = pads.Find(id);
    ASSERT_NE(pad, nullptr);
    // Button edges and axis values are asked for by frame number, so the current one is needed
    // here.
    const int32_t frame = Input::frame();
    EXPECT_TRUE(pad->button(engine::GamepadButton::South).Down(frame));
    EXPECT_FLOAT_EQ(pad->axis(engine::GamepadAxis::LeftStickY).At(frame), 1.0f);  // pushed up

    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    Step();
    EXPECT_TRUE(pads.Connected().empty());
}

TEST_F(SdlInputTest, WindowEventsFeedFocusPauseAndClose) {
    const auto windowEvent = [this](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = frontEnd().window().id();
        // The event stores the id in a single byte, so the enum value is narrowed by an explicit
        // cast.
        e.window.event = static_cast<Uint8>(id);
        Push(e);
        Step();
    };
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(app().application().isFocused);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(app().application().isFocused);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(app().application().isPaused);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(app().application().isPaused);
    // Checked just before the close event, so losing focus or being minimised is shown not to ask
    // for closing.
    EXPECT_FALSE(frontEnd().closeRequested());
    windowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(frontEnd().closeRequested());
}

TEST_F(SdlInputTest, TheScreenTakesTheWindowsSize) {
    EXPECT_EQ(engine::Screen::width(), kWidth);
    EXPECT_EQ(engine::Screen::height(), kHeight);
    EXPECT_EQ(engine::Screen::safeArea(), (engine::Rect{0, 0, kWidth, kHeight}));
    // Resizes the window through SDL, behind the engine's back; the new size reaches Screen with
    // the events of the next Step.
    SDL_SetWindowSize(frontEnd().window().handle(), 200, 100);
    Step();
    EXPECT_EQ(engine::Screen::width(), 200);
    EXPECT_EQ(engine::Screen::height(), 100);
    // A resolution the game asks for sizes the window, and the screen reports what the window took.
    engine::Screen::SetResolution(180, 90, engine::FullScreenMode::Windowed);
    // No Step comes after the request, so both the window and the reported size must already have
    // changed when it returns.
    int width = 0, height = 0;
    SDL_GetWindowSize(frontEnd().window().handle(), &width, &height);
    EXPECT_EQ(width, 180);
    EXPECT_EQ(height, 90);
    EXPECT_EQ(engine::Screen::width(), 180);
    EXPECT_EQ(engine::Screen::height(), 90);
    EXPECT_FALSE(engine::Screen::fullScreen());
}

}  // namespace
