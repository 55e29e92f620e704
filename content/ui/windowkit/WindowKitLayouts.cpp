/*
 * Lays out the kit's two windows on objects that already carry their window component. Each
 * function builds the children and stores references to them in the window's fields, through which
 * the window reaches its texts, images and buttons. No click handlers are attached here. In the
 * blocker, children are made from back to front, so the order of creation matters.
 */
#include "content/ui/windowkit/WindowKitLayouts.hpp"

#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/windowkit/ui_BlackScreenWindow.hpp"
#include "game/ui/windowkit/ui_MessageWindow.hpp"

namespace content {
namespace {

using engine::Vector2;
using engine::ui::RectOf;
using engine::ui::RectTransform;

constexpr Vector2 kOkButtonSize{200.0f, 56.0f};
constexpr Vector2 kCrossSize{44.0f, 44.0f};
// The message's room between the title and the ok button.
constexpr Vector2 kMessageInset{-40.0f, -190.0f};
constexpr int kMessageFontSize = 24;
constexpr engine::Color kMessageColor{1.0f, 1.0f, 1.0f, 1.0f};

// Fills the parent, with `inset` added to its size: negative values make the rectangle smaller
// than the parent.
void Stretch(RectTransform& rect, const Vector2& inset = Vector2(0.0f)) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta(inset);
    rect.SetAnchoredPosition(Vector2(0.0f));
}

// Anchored and pivoted at the same point of its parent, `offset` away from it.
void Pin(RectTransform& rect, const Vector2& point, const Vector2& size, const Vector2& offset) {
    // Sharing one point makes `offset` the gap between matching edges or corners; negative values
    // move left or down.
    rect.SetAnchors(point, point);
    rect.SetPivot(point);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
}

// The object must carry a Button, as those from LabelledButton do; the pointer is not checked.
engine::ui::Button& ButtonOf(engine::SceneObject& object) {
    return *object.GetComponent<engine::ui::Button>();
}

engine::ui::Image& FullScreenImage(engine::SceneObject& object, const engine::Color& color) {
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    // The image is only for show, so clicks are left to the button above it.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

void LayOutMessageWindow(ui_MessageWindow& window) {
    engine::SceneObject& root = window.gameObject();
    // The empty key leaves the title free for the window to fill. Panel also sets the root's size,
    // on which the offsets below are based.
    window.titleText = engine::Ref<engine::ui::Text>(Panel(root, ""));

    engine::SceneObject& message = engine::ui::CreateUiObject("Message", &RectOf(root));
    // In the 400 by 320 panel this leaves the message 360 by 130.
    Stretch(RectOf(message), kMessageInset);
    window.messageText =
        engine::Ref<engine::ui::Text>(Label(message, "MessageText", "", kMessageFontSize, kMessageColor));

    // The caller names the button's text, so its label carries no localization key.
    engine::SceneObject& ok = LabelledButton(root, "OkButton", kOkButtonSize, "", nullptr);
    // Stands centred, 16 above the panel's bottom edge.
    Pin(RectOf(ok), {0.5f, 0.0f}, kOkButtonSize, {0.0f, kMargin});
    // "Label" is the child name that LabelledButton gives; the two must stay the same.
    window.okButtonText = engine::Ref<engine::ui::Text>(
        ok.transform().Find("Label")->gameObject().GetComponent<engine::ui::Text>());

    engine::SceneObject& cross = LabelledButton(root, "CloseButton", kCrossSize, "", nullptr);
    // Set directly, and with no key there is no LocalizedText on this label to replace it.
    cross.transform().Find("Label")->gameObject().GetComponent<engine::ui::Text>()->SetText("X");
    // Sits 8 in from the top right corner on both axes.
    Pin(RectOf(cross), {1.0f, 1.0f}, kCrossSize, {-kMargin / 2.0f, -kMargin / 2.0f});

    // Both buttons were made without a handler, so this list is how the window gets at them.
    window.closeButtons = {engine::Ref<engine::ui::Button>(ButtonOf(ok)),
                           engine::Ref<engine::ui::Button>(ButtonOf(cross))};
}

void LayOutBlackScreenWindow(ui_BlackScreenWindow& window) {
    engine::SceneObject& root = window.gameObject();
    // The root itself carries the dark background, so it has to cover its whole parent.
    Stretch(RectOf(root));
    window.background = engine::Ref<engine::ui::Image>(FullScreenImage(root, {0.0f, 0.0f, 0.0f, 0.85f}));

    engine::SceneObject& vignette = engine::ui::CreateUiObject("Vignette", &RectOf(root));
    Stretch(RectOf(vignette));
    // Starts in the colour of the default style, taken from the window class so that the two
    // agree.
    window.vignette = engine::Ref<engine::ui::Image>(
        FullScreenImage(vignette, ui_BlackScreenWindow::VignetteColor(ui_BlackScreenWindow::Style::Default)));

    // Clear, but it takes the clicks that reach the blocker.
    engine::SceneObject& cancel = engine::ui::CreateUiObject("CancelButton", &RectOf(root));
    Stretch(RectOf(cancel));
    // Not made with FullScreenImage, which turns raycasts off: this image has to be hit for the
    // button to be clicked, even at zero alpha.
    engine::ui::Image& catcher = cancel.AddComponent<engine::ui::Image>();
    catcher.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    engine::ui::Button& button = cancel.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&catcher);
    window.cancelButton = engine::Ref<engine::ui::Button>(button);
}

}  // namespace content
