/*
 * Lays out the dialogue window and registers that layout as a named template. AddDialogueWindow
 * then builds one window from the template under a holder object and gives it to the presenter, so
 * RegisterDialogueWindow has to run first. The layout attaches no click handlers; it only stores
 * Refs to texts and buttons on the window component.
 */
#include "content/guided/DialogueWindowContent.hpp"

#include <string>

#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/guided/DialogueWindow.hpp"
#include "game/ui/guided/DialogueWindowPresenter.hpp"
#include "game/ui/windowkit/ui_WindowTemplates.hpp"

namespace content {
namespace {

using engine::Vector2;
using engine::ui::RectOf;

// The heights depend on each other. Four buttons with gaps take 4 * 40 + 3 * 6 = 178, and the
// spoken line ends 360 - 56 - 96 = 208 above the bottom edge, which leaves 30 for kMargin under
// the lowest button.
constexpr int kResponseButtons = 4;
constexpr Vector2 kWindowSize{720.0f, 360.0f};
constexpr float kBottomGap = 24.0f;
constexpr Vector2 kButtonSize{600.0f, 40.0f};
constexpr float kButtonGap = 6.0f;
constexpr Vector2 kCrossSize{44.0f, 44.0f};
constexpr float kLineTop = 56.0f;
constexpr float kLineHeight = 96.0f;
constexpr int kLineFontSize = 22;
constexpr engine::Color kLineColor{1.0f, 1.0f, 1.0f, 1.0f};

// A button of the column from the bottom up, `slot` places above the lowest.
engine::SceneObject& ColumnButton(engine::SceneObject& root, const std::string& name, int slot,
                                  const std::string& key) {
    engine::SceneObject& object = LabelledButton(root, name, kButtonSize, key, nullptr);
    engine::ui::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetAnchoredPosition({0.0f, kMargin + static_cast<float>(slot) * (kButtonSize.y + kButtonGap)});
    return object;
}

// The button must have a child named "Label" that carries a Text, because the result of Find is
// dereferenced directly.
engine::Ref<engine::ui::Text> LabelOf(engine::SceneObject& button) {
    return engine::Ref<engine::ui::Text>(
        button.transform().Find("Label")->gameObject().GetComponent<engine::ui::Text>());
}

void LayOutDialogueWindow(DialogueWindow& window) {
    engine::SceneObject& root = window.gameObject();
    // The panel's title text, created empty, serves as the speaker's name. Panel runs before the
    // anchors and size below, so those are the values that stand.
    window.speakerText = engine::Ref<engine::ui::Text>(Panel(root, ""));
    engine::ui::RectTransform& rect = RectOf(root);
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta(kWindowSize);
    rect.SetAnchoredPosition({0.0f, kBottomGap});

    engine::SceneObject& line = engine::ui::CreateUiObject("Line", &rect);
    engine::ui::RectTransform& lineRect = RectOf(line);
    // The anchors stretch across the full width, so the negative x size takes a margin off each
    // side, while y is a plain height.
    lineRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    lineRect.SetPivot({0.5f, 1.0f});
    lineRect.SetSizeDelta({-2.0f * kMargin, kLineHeight});
    lineRect.SetAnchoredPosition({0.0f, -kLineTop});
    window.lineText = engine::Ref<engine::ui::Text>(Label(line, "LineText", "", kLineFontSize, kLineColor));

    // The first response stands highest.
    for (int index = 0; index < kResponseButtons; ++index) {
        // Index 0 goes to slot 3, which is 3 * 46 = 138 above the lowest button; index 3 goes to
        // slot 0.
        engine::SceneObject& button =
            ColumnButton(root, "ResponseButton" + std::to_string(index), kResponseButtons - 1 - index, "");
        // Both lists grow in step, so one index finds a button and its text.
        window.responseButtons.emplace_back(*button.GetComponent<engine::ui::Button>());
        window.responseTexts.push_back(LabelOf(button));
    }
    // Slot 0 is also the last response's place, so the two overlap when shown together.
    engine::SceneObject& next = ColumnButton(root, "ContinueButton", 0, "Dialogue/Continue");
    window.continueButton = engine::Ref<engine::ui::Button>(*next.GetComponent<engine::ui::Button>());

    engine::SceneObject& cross = LabelledButton(root, "CloseButton", kCrossSize, "", nullptr);
    // Set directly, as the button was made with an empty text key.
    LabelOf(cross)->SetText("X");
    engine::ui::RectTransform& crossRect = RectOf(cross);
    crossRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    crossRect.SetPivot({1.0f, 1.0f});
    crossRect.SetAnchoredPosition({-kMargin / 2.0f, -kMargin / 2.0f});
    window.closeButtons = {engine::Ref<engine::ui::Button>(*cross.GetComponent<engine::ui::Button>())};
}

}  // namespace

void RegisterDialogueWindow(engine::App& app) {
    ui_WindowTemplates::Register<DialogueWindow>(app.templates(), kDialogueWindowTemplate,
                                                 LayOutDialogueWindow);
}

void AddDialogueWindow() {
    engine::SceneObject& holder = engine::ui::CreateUiObject("DialogueWindows");
    engine::SceneObject* windowTemplate =
        ui_WindowTemplates::BuildUnder(holder, kDialogueWindowTemplate, "DialogueWindow");
    DialogueWindowPresenter& presenter = holder.AddComponent<DialogueWindowPresenter>();
    // Without a built window the presenter is still added, but its windowTemplate stays unset.
    if (windowTemplate)
        presenter.windowTemplate =
            engine::Ref<DialogueWindow>(windowTemplate->GetComponent<DialogueWindow>());
}

}  // namespace content
