/*
 * Fills two popup windows with their widgets and hands each window references to the parts it
 * works with, such as the letter's text or the gift's picture. The letter's text and the gift's
 * description start empty here. Each click handler holds a Ref to its window and tests it first,
 * so a click after the window has gone does nothing.
 */
#include "content/scenes/LetterPopups.hpp"

#include "content/ui/WindowWidgets.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/windows/GiftWindows.hpp"

namespace content {
namespace {

using engine::ui::RectOf;

constexpr engine::Vector2 kLetterSize{420.0f, 260.0f};
constexpr engine::Vector2 kPictureSize{160.0f, 160.0f};
constexpr engine::Vector2 kEditSize{160.0f, 48.0f};
constexpr int kTextFontSize = 22;
constexpr engine::Color kInk{0.15f, 0.1f, 0.05f, 1.0f};
constexpr engine::Color kPaper{0.93f, 0.87f, 0.72f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

engine::SceneObject& Centred(WindowPopup& window, const char* name, const engine::Vector2& size) {
    // Anchors that meet at one point make the size delta the object's full size, so it keeps that
    // size and stays in the middle when the window is resized.
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(window));
    engine::ui::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    return object;
}

}  // namespace

void AddLetterWindowLayout(LetterWindow& window) {
    Panel(window, "");
    engine::SceneObject& background = Centred(window, "Background", kLetterSize);
    engine::ui::Image& paper = background.AddComponent<engine::ui::Image>();
    paper.SetColor(kPaper);
    // The paper's own height, which a taller text outgrows.
    background.AddComponent<engine::ui::LayoutElement>().SetPreferredHeight(kLetterSize.y);
    window.bgLetter = engine::Ref<engine::ui::Image>(paper);
    window.type1 = "Letter1";
    window.type2 = "Letter2";
    // Letters are written by players: their text is never read as markup.
    engine::ui::Text& text = Label(background, "Text", "", kTextFontSize, kInk);
    text.SetSupportRichText(false);
    window.letterText = engine::Ref<engine::ui::Text>(text);
    // No click handler is passed here; the window gets the button itself through _editTextButton.
    engine::SceneObject& edit =
        LabelledButton(window.gameObject(), "EditButton", kEditSize, "LetterWindow/Edit", nullptr);
    window._editTextButton = engine::Ref<engine::ui::Button>(edit.GetComponent<engine::ui::Button>());
    const engine::Ref<LetterWindow> ref(window);
    // Closing runs the same handler that the gift popup ties to its yes button, Button_Yes, and
    // not a separate close method.
    TextButton(window, "CloseButton", 4, "Common/Close", [ref] {
        if (ref) ref->Button_Yes();
    });
}

void AddGiftExpBoosterLayout(GiftExpBoosterWindow& window) {
    Panel(window, "GiftExpBoosterWindow/Title");
    engine::ui::Image& picture =
        Centred(window, "Experience", kPictureSize).AddComponent<engine::ui::Image>();
    window._experienceImage = engine::Ref<engine::ui::Image>(picture);
    window._x2ExpSprite = "GiftExpX2";
    window._x5ExpSprite = "GiftExpX5";
    window._descriptionText =
        engine::Ref<engine::ui::Text>(Label(window.gameObject(), "Description", "", kTextFontSize, kWhite));
    const engine::Ref<GiftExpBoosterWindow> ref(window);
    // Each answer captures its own copy of the Ref, so neither handler depends on this function's
    // locals.
    TextButton(window, "YesButton", 0, "Popup/Yes", [ref] {
        if (ref) ref->Button_Yes();
    });
    TextButton(window, "NoButton", 1, "Popup/No", [ref] {
        if (ref) ref->Button_No();
    });
}

}  // namespace content
