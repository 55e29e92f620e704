/*
 * Builds photo mode's two windows, its switch object and its off-screen picture camera.
 * AddPhotoWindows leaves references to the windows on the BaseUIManager, and AddPhotoMode hands
 * one of them on to the PhotoMode component, so it has to be called second. Control comes back
 * through the button callbacks, which look up PhotoMode or test a window reference at the moment
 * of the click.
 */
#include "content/scenes/PhotoWindows.hpp"

#include <functional>
#include <string>

#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/ui/Image.hpp"
#include "game/GameInfo.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/guided/photo/ScreenshotHandler.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/layout/HideInterface.hpp"
#include "game/utils/assets/z_BuiltInAssets.hpp"

namespace content {
namespace {

using engine::ui::RectOf;

constexpr float kStripHeight = 72.0f;
constexpr float kStripMargin = 16.0f;
constexpr engine::Color kStripColor{0.0f, 0.0f, 0.0f, 0.35f};
constexpr const char* kGamePageLink = "Link/GamePage";
constexpr float kLogoCharacterSize = 0.03f;
const engine::Vector3 kLogoInView{0.45f, -0.4f, 1.0f};  // bottom right, 1 unit in front
const engine::Color kLogoColor{1.0f, 1.0f, 1.0f, 0.8f};

// A button over the part of its parent's width between the fractions.
engine::SceneObject& StripButton(engine::SceneObject& parent, const std::string& name, const std::string& key,
                                 float from, float to, std::function<void()> onClick) {
    engine::SceneObject& button =
        LabelledButton(parent, name, engine::Vector2(0.0f), key, std::move(onClick));
    // The anchors alone set the size, since a zero size delta adds nothing to them. In the 72-unit
    // strip, 0.1 to 0.9 gives a button 57.6 high with 7.2 free above and below.
    RectOf(button).SetAnchors({from, 0.1f}, {to, 0.9f});
    RectOf(button).SetSizeDelta(engine::Vector2(0.0f));
    return button;
}

// Runs one of photo mode's buttons while it exists.
std::function<void()> OnPhotoMode(void (PhotoMode::*button)()) {
    // Only the member pointer is captured and the instance is looked up at each click. That lets
    // the buttons be made before the PhotoMode object exists, and a click without one does
    // nothing.
    return [button] {
        if (PhotoMode* photo = PhotoMode::Instance()) (photo->*button)();
    };
}

void AddPhotoModeButtons(PhotoModeWindow& window) {
    engine::ui::RectTransform& rect = RectOf(window.gameObject());
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    // With the anchors stretched across the parent, the width here is relative to it: -32 leaves
    // 16 units free on each side, so a parent 1920 wide gives a strip of 1888. The pivot on the
    // bottom edge makes the anchored y of 16 the gap beneath.
    rect.SetSizeDelta({-2.0f * kStripMargin, kStripHeight});
    rect.SetAnchoredPosition({0.0f, kStripMargin});
    window.gameObject().AddComponent<engine::ui::Image>().SetColor(kStripColor);
    engine::SceneObject& tools = engine::ui::CreateUiObject("Tools", &rect);
    // The tools sit on an object of their own, so they can be hidden while the picture and close
    // buttons stay. Fractions inside it count from its own width: 0.25 there is 0.25 * 0.64 = 0.16
    // of the strip.
    RectOf(tools).SetAnchors({0.0f, 0.0f}, {0.64f, 1.0f});
    RectOf(tools).SetSizeDelta(engine::Vector2(0.0f));
    window._tools = tools;
    window._changePoseButton = StripButton(tools, "PoseButton", "PhotoMode/Pose", 0.01f, 0.25f,
                                           OnPhotoMode(&PhotoMode::Button_NextPlayerPose));
    StripButton(tools, "WeatherButton", "PhotoMode/Weather", 0.26f, 0.5f,
                OnPhotoMode(&PhotoMode::Button_NextWeather));
    StripButton(tools, "DayCycleButton", "PhotoMode/DayCycle", 0.51f, 0.75f,
                OnPhotoMode(&PhotoMode::Button_NextDayCycle));
    StripButton(tools, "CameraButton", "PhotoMode/Camera", 0.76f, 0.99f,
                OnPhotoMode(&PhotoMode::Button_ChangeCamera));
    engine::SceneObject& self = window.gameObject();
    // The last two buttons are children of the window, so their fractions are of the whole strip.
    // They must start beyond 0.64, where the tools end, or they would overlap them.
    StripButton(self, "TakePictureButton", "PhotoMode/TakePicture", 0.65f, 0.83f,
                OnPhotoMode(&PhotoMode::Button_TakeScreenshot));
    StripButton(self, "CloseButton", "Common/Close", 0.84f, 0.99f,
                OnPhotoMode(&PhotoMode::Button_ClosePhotoMode));
}

engine::Ref<ScreenshotCapturedWindow> AddCapturedWindow(engine::ui::RectTransform& canvas) {
    auto& window = AddWindowObject<ScreenshotCapturedWindow>(canvas, "ScreenshotCapturedWindow");
    Panel(window, "ScreenshotCapturedWindow/Title");
    engine::ui::Image& picture = RowArea(window, "Picture", 0, 3).AddComponent<engine::ui::Image>();
    picture.SetPreserveAspect(true);
    window._screenshotImage = picture;
    // The callbacks hold this reference instead of the window's address, and test it first, so a
    // click does nothing once the reference is empty.
    const engine::Ref<ScreenshotCapturedWindow> ref(window);
    TextButton(window, "ShareButton", 3, "ScreenshotCapturedWindow/Share", [ref] {
        if (ref) ref->Button_Share();
    });
    TextButton(window, "CloseButton", 4, "Common/Close", [ref] {
        if (ref) ref->Button_Close();
    });
    // The cast gives null when the loaded asset is not a GameURL, and the window's reference is
    // then made from null.
    window._downloadGameURL =
        engine::Ref<GameURL>(dynamic_cast<GameURL*>(z_BuiltInAssets::Current().Load(kGamePageLink)));
    return ref;
}

// The off-screen camera under the handler, inactive between pictures, with the logo before it.
void AddScreenshotCamera(Torvane::Utils::ScreenshotHandler& handler) {
    engine::SceneObject& object = engine::SceneObject::Create("ScreenshotCamera", &handler.transform());
    // Switched off before the camera component is added, so that it does not start out drawing
    // beside the game's own camera.
    object.SetActive(false);
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    auto& screenshot = object.AddComponent<Scripts::Utils::ScreenshotCamera>();
    screenshot.screenshotCamera = camera;
    handler.screenshotCamera = screenshot;
    engine::SceneObject& logo = engine::SceneObject::Create("TrademarkLogo", &object.transform());
    // The position is local to the camera object, so the logo keeps its place in the frame
    // wherever the camera is moved or turned.
    logo.transform().SetLocalPosition(kLogoInView);
    auto& text = logo.AddComponent<engine::WorldText>();
    text.SetText(std::string(game::GameInfo::kProductName));
    text.SetCharacterSize(kLogoCharacterSize);
    text.SetColor(kLogoColor);
    // The logo has an active flag of its own: switching the camera object on does not show it, and
    // it has to be switched on as well for a picture that carries it.
    logo.SetActive(false);
    handler._trademarkLogo = logo;
}

}  // namespace

void AddPhotoWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    auto& photo = AddWindowObject<PhotoModeWindow>(canvas, "PhotoModeWindow");
    AddPhotoModeButtons(photo);
    ui.PhotoModeWindow = engine::Ref<PhotoModeWindow>(photo);
    ui.ScreenshotCapturedWindow = AddCapturedWindow(canvas);
}

void AddPhotoMode(BaseUIManager& ui) {
    engine::SceneObject& object = engine::SceneObject::Create("PhotoMode");
    object.AddComponent<PhotoMode>()._photoModeWindow = ui.PhotoModeWindow;
    // The HUD, the quest panel and the hotbar close while photo mode is on.
    object.AddComponent<HiderInterface>();
    auto& handler =
        engine::SceneObject::Create("ScreenshotHandler").AddComponent<Torvane::Utils::ScreenshotHandler>();
    AddScreenshotCamera(handler);
}

}  // namespace content
