/*
 * Pushes made-up SDL events through the front end and checks that they reach buttons, text fields
 * and the controller mapping. A helper queues an event for the window, then Step pumps the queue
 * and runs a frame, so the result can be read as soon as the helper returns. The controller test
 * plugs in a virtual SDL joystick instead and looks for it in the input manager's list.
 */
#include "engine/input/InputManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/window/WindowFixture.hpp"

namespace {

using namespace window_test;
using namespace engine::ui;

// A button and an input field on a canvas, used through SDL's events as a player would.
class InterfaceInputTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        AddCamera();
        canvas_ = &CreateUiObject("Canvas").AddComponent<Canvas>();
        engine::SceneObject::Create("EventSystem").AddComponent<EventSystem>();
        auto& buttonObject = Box("Button", {10, 70, 60, 30});
        buttonObject.AddComponent<Image>();
        buttonObject.AddComponent<Button>().onClick().Subscribe([this] { ++clicks_; });
        auto& fieldObject = Box("Field", {10, 10, 140, 30});
        fieldObject.AddComponent<Image>();
        field_ = &fieldObject.AddComponent<InputField>();
        field_->SetTextComponent(&CreateUiObject("Text", &RectOf(fieldObject)).AddComponent<Text>());
        // One frame before the first event, so the new canvas, button and field have been through
        // an update when a click arrives.
        Step();
    }

    engine::SceneObject& Box(const std::string& name, const engine::Rect& area) {
        auto& object = CreateUiObject(name, &canvas_->rectTransform());
        auto& rect = RectOf(object);
        rect.SetAnchors(engine::Vector2(0.0f), engine::Vector2(0.0f));
        rect.SetPivot(engine::Vector2(0.0f));
        rect.SetSizeDelta(area.size());
        rect.SetAnchoredPosition(area.position());
        return object;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Pumping comes first so that the frame right after it already sees the queued events.
            frontEnd().PumpEvents();
            app().Step();
        }
    }

    // A left click at a screen point (origin bottom left), pressed and released in two frames.
    void Click(float x, float y) {
        // SDL counts y from the top of the window: a point at height 85 is sent as kHeight - 85.
        const int windowY = kHeight - static_cast<int>(y);
        // Each event gets a frame of its own, so the pointer is in place before the press, and
        // press and release are seen apart.
        for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            if (type == SDL_MOUSEMOTION) {
                e.motion.windowID = frontEnd().window().id();
                e.motion.x = static_cast<int>(x);
                e.motion.y = windowY;
            } else {
                e.button.windowID = frontEnd().window().id();
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = static_cast<int>(x);
                e.button.y = windowY;
            }
            SDL_PushEvent(&e);
            Step();
        }
    }

    void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = frontEnd().window().id();
        // SDL holds the text in a small fixed array; a longer text is cut to fit and still ends in
        // a null character.
        std::snprintf(e.text.text, sizeof(e.text.text), "%s", text);
        SDL_PushEvent(&e);
        Step();
    }

    Canvas* canvas_ = nullptr;
    InputField* field_ = nullptr;
    int clicks_ = 0;
};

TEST_F(InterfaceInputTest, ClicksPressButtonsAndTypedTextFillTheFocusedField) {
    // Inside the button, which covers x 10 to 70 and y 70 to 100.
    Click(40, 85);
    EXPECT_EQ(clicks_, 1);
    Type("ignored");  // no field has the focus yet
    EXPECT_EQ(field_->text(), "");
    // Inside the field, which covers x 10 to 150 and y 10 to 40.
    Click(50, 25);
    EXPECT_TRUE(field_->isFocused());
    Type("raft");
    Type(" 2");
    EXPECT_EQ(field_->text(), "raft 2");
    Click(130, 110);  // nothing there
    EXPECT_EQ(clicks_, 1);
}

TEST_F(InterfaceInputTest, PluggedControllersReachTheMappingLayer) {
    engine::InputManager& mapping = engine::InputManager::Current();
    const size_t before = mapping.joysticks().size();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Mapped Pad";
    // Gives the device index, or a negative number on failure; detaching below needs the same
    // index.
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    Step();
    const auto joysticks = mapping.joysticks();
    ASSERT_EQ(joysticks.size(), before + 1);
    EXPECT_TRUE(joysticks.back().connected);
    EXPECT_EQ(joysticks.back().hardwareId.size(), 32u);  // the model's GUID as hex text
    SDL_JoystickDetachVirtual(device);
    Step();
    const auto after = mapping.FindController(engine::ControllerType::Joystick, joysticks.back().id);
    // Unplugging may either remove the record or keep it marked as not connected; both pass.
    EXPECT_TRUE(!after || !after->connected);
}

}  // namespace
