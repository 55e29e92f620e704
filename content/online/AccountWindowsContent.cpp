/*
 * Registers the account windows' templates and builds a set of them under a holder object in the
 * scene. RegisterAccountWindows ties each template name to a window type and its layout function;
 * AddAccountWindowTemplates then builds by name alone, so the registration has to come first. The
 * confirm window is laid out here, while the other layouts and the account row come from
 * AccountWindowLayouts. kAccountTemplates links the two steps and must agree with the registered
 * names.
 */
#include "content/online/AccountWindowsContent.hpp"

#include "content/online/AccountWindowLayouts.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/modules/pelorin/windows/ui_ChangePlayerAvatarWindow.hpp"
#include "game/modules/pelorin/windows/ui_ChangePlayerNameWindow.hpp"
#include "game/modules/pelorin/windows/ui_ConfirmWindow.hpp"
#include "game/modules/pelorin/windows/ui_LoginWithRecoveryCodeWindow.hpp"
#include "game/modules/pelorin/windows/ui_PlayerMenuWindow.hpp"
#include "game/modules/pelorin/windows/ui_PlayerProfileWidget.hpp"
#include "game/modules/pelorin/windows/ui_RecoveryCodeWindow.hpp"
#include "game/modules/pelorin/windows/ui_SelectLoginAccountWindow.hpp"
#include "game/ui/windowkit/ui_WindowManagerTemplateRegister.hpp"
#include "game/ui/windowkit/ui_WindowTemplates.hpp"

namespace content {
namespace {

using engine::Vector2;
using engine::ui::RectOf;

constexpr Vector2 kAnswerButtonSize{200.0f, 56.0f};
constexpr int kMessageFontSize = 24;
constexpr engine::Color kMessageColor{1.0f, 1.0f, 1.0f, 1.0f};

// A button at the bottom of the panel, `side` -1 (left) or 1 (right) of the middle.
ui_ButtonRef AnswerButton(engine::SceneObject& root, const char* name, float side) {
    engine::SceneObject& object = LabelledButton(root, name, kAnswerButtonSize, "", nullptr);
    engine::ui::RectTransform& rect = RectOf(object);
    // Anchored to the panel's bottom centre, so the button keeps its place when the panel changes
    // size.
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta(kAnswerButtonSize);
    // Half a button plus half a margin from the middle, so the pair ends up one margin apart. With
    // buttons 200 wide, their centres are 100 plus half a margin to either side.
    rect.SetAnchoredPosition({side * (kAnswerButtonSize.x / 2.0f + kMargin / 2.0f), kMargin});
    // Off until the window's delay has passed.
    object.GetComponent<engine::ui::Button>()->SetInteractable(false);
    // The values follow the order of ui_ButtonRef's fields: button, label, image. The label is
    // found by the name "Label", which LabelledButton must go on giving its text child.
    return {engine::Ref<engine::ui::Button>(object.GetComponent<engine::ui::Button>()),
            engine::Ref<engine::ui::Text>(
                object.transform().Find("Label")->gameObject().GetComponent<engine::ui::Text>()),
            engine::Ref<engine::ui::Image>(object.GetComponent<engine::ui::Image>())};
}

// Title and message start empty and both buttons start disabled, so the window itself must supply
// the texts and enable the answers.
void LayOutConfirmWindow(ui_ConfirmWindow& window) {
    engine::SceneObject& root = window.gameObject();
    window.titleText = engine::Ref<engine::ui::Text>(Panel(root, ""));
    engine::SceneObject& message = engine::ui::CreateUiObject("Message", &RectOf(root));
    engine::ui::RectTransform& rect = RectOf(message);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The anchors stretch the message over the whole panel, so these are amounts taken off the
    // panel's size: 40 off the width and 190 off the height. A panel 500 high leaves the message
    // 310. The space freed at the bottom is where the answer buttons stand.
    rect.SetSizeDelta({-40.0f, -190.0f});
    window.messageText =
        engine::Ref<engine::ui::Text>(Label(message, "MessageText", "", kMessageFontSize, kMessageColor));
    window.noButton = AnswerButton(root, "NoButton", -1.0f);
    window.yesButton = AnswerButton(root, "YesButton", 1.0f);
    // The window gets both pictures as names, which RegisterAccountPictures registers. No picture
    // is put on either button here.
    window.positiveButtonSprite = kPositiveButtonSprite;
    window.negativeButtonSprite = kNegativeButtonSprite;
}

// Every account window's template name with the name of the object it is built as.
struct AccountTemplate {
    const char* templateName;
    const char* objectName;
};
// Each template name here is also registered in RegisterAccountWindows, and a new window needs an
// entry in both places. The account row is left out on purpose of the loop below: it is a row for
// the account list, not a window.
constexpr AccountTemplate kAccountTemplates[] = {
    {kConfirmWindowTemplate, "ConfirmWindow"},
    {kProfileWidgetTemplate, "PlayerProfileWidget"},
    {kPlayerMenuTemplate, "PlayerMenuWindow"},
    {kChangeNameTemplate, "ChangePlayerNameWindow"},
    {kChangeAvatarTemplate, "ChangePlayerAvatarWindow"},
    {kRecoveryCodeTemplate, "RecoveryCodeWindow"},
    {kLoginWithRecoveryCodeTemplate, "LoginWithRecoveryCodeWindow"},
    {kSelectLoginAccountTemplate, "SelectLoginAccountWindow"},
};

}  // namespace

// Stores only how to build each window; the layouts run when a window is built from its template.
void RegisterAccountWindows(engine::App& app) {
    engine::TemplateRegistry& templates = app.templates();
    ui_WindowTemplates::Register<ui_ConfirmWindow>(templates, kConfirmWindowTemplate, LayOutConfirmWindow);
    ui_WindowTemplates::Register<Pelorin::ui_PlayerProfileWidget>(templates, kProfileWidgetTemplate,
                                                                  LayOutProfileWidget);
    ui_WindowTemplates::Register<Pelorin::ui_PlayerMenuWindow>(templates, kPlayerMenuTemplate,
                                                               LayOutPlayerMenu);
    ui_WindowTemplates::Register<Pelorin::ui_ChangePlayerNameWindow>(templates, kChangeNameTemplate,
                                                                     LayOutChangeName);
    ui_WindowTemplates::Register<Pelorin::ui_ChangePlayerAvatarWindow>(templates, kChangeAvatarTemplate,
                                                                       LayOutChangeAvatar);
    ui_WindowTemplates::Register<Pelorin::ui_RecoveryCodeWindow>(templates, kRecoveryCodeTemplate,
                                                                 LayOutRecoveryCode);
    ui_WindowTemplates::Register<Pelorin::Auth::ui_LoginWithRecoveryCodeWindow>(
        templates, kLoginWithRecoveryCodeTemplate, LayOutLoginWithRecoveryCode);
    ui_WindowTemplates::Register<Pelorin::Auth::ui_SelectLoginAccountWindow>(
        templates, kSelectLoginAccountTemplate, LayOutSelectLoginAccount);
    // The row has no window type, so it goes straight to the registry with a builder that takes
    // the bare root object.
    templates.Register(kAccountRowTemplate, BuildAccountRow);
    RegisterAccountPictures();
}

void AddAccountWindowTemplates(engine::SceneObject& parent) {
    engine::SceneObject& holder = engine::ui::CreateUiObject("AccountWindowTemplates");
    // Passing false keeps the holder's local placement relative to the new parent instead of
    // preserving its place in the world.
    holder.transform().SetParent(&parent.transform(), false);
    // Built while the holder is off, so no window wakes as a template; registered once they are
    // there: the holder registers what it holds when it is enabled.
    holder.SetActive(false);
    for (const AccountTemplate& entry : kAccountTemplates)
        ui_WindowTemplates::BuildUnder(holder, entry.templateName, entry.objectName);
    holder.AddComponent<ui_WindowManagerTemplateRegister>();
    holder.SetActive(true);
}

}  // namespace content
