/*
 * Defines how toasts look, how they are pooled and where they appear. RegisterToastTemplates ties
 * each template name to a builder, ToastPoolItems lists the same names for the object pool, and
 * AddToastContainers creates the columns and gives the controller the names to request. The three
 * must use the same set of names. Every builder goes through BuildToast, which differs only in the
 * view component it adds.
 */
#include "content/ui/ToastContent.hpp"

#include <string>

#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/messages/MessageInfoKinds.hpp"

namespace content {
namespace {

using engine::Vector2;

constexpr Vector2 kToastSize{420.0f, 48.0f};
constexpr float kIconSide = 40.0f;
constexpr float kColumnSpacing = 6.0f;
constexpr int32_t kInitialCopies = 5;
constexpr int kFontSize = 22;
constexpr engine::Color kToastColor{0.05f, 0.12f, 0.2f, 0.85f};

// Uses one point as both anchors, so the size is absolute and does not follow the parent's.
engine::ui::RectTransform& Sized(engine::SceneObject& object, Vector2 anchor, Vector2 pivot, Vector2 size,
                                 Vector2 position) {
    engine::ui::RectTransform& rect = engine::ui::RectOf(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// A toast: a bar with an icon on its left and its text beside it.
template <class View>
View& BuildToast(engine::SceneObject& root) {
    // Leaves the toast transparent until its animator enters a show state. The toast animator's
    // hide clip also carries the event that ends the message.
    AddWindowLook(root, kToastAnimator);
    engine::ui::RectTransform& rect = Sized(root, {0.5f, 1.0f}, {0.5f, 1.0f}, kToastSize, Vector2(0.0f));
    root.AddComponent<engine::ui::Image>().SetColor(kToastColor);
    View& view = root.AddComponent<View>();
    engine::SceneObject& icon = engine::ui::CreateUiObject("Icon", &rect);
    // An icon of 40 in a bar of 48 leaves 4 units above and below, matching the 4 on its left.
    Sized(icon, {0.0f, 0.5f}, {0.0f, 0.5f}, {kIconSide, kIconSide}, {4.0f, 0.0f});
    view.iconMessage = engine::Ref<engine::ui::Image>(icon.AddComponent<engine::ui::Image>());
    // With raycasts off here and on the label, taps are left to the bar itself, which holds the
    // button in clickable toasts.
    view.iconMessage->SetRaycastTarget(false);
    engine::SceneObject& text = engine::ui::CreateUiObject("Text", &rect);
    // The text box is 420 - 2 * 40 = 340 wide and centred, so it spans 40 to 380 and its text
    // stays in the middle of the bar.
    Sized(text, {0.5f, 0.5f}, {0.5f, 0.5f}, {kToastSize.x - 2.0f * kIconSide, kToastSize.y}, Vector2(0.0f));
    engine::ui::Text& label = text.AddComponent<engine::ui::Text>();
    label.SetFontSize(kFontSize);
    label.SetColor(kInk);
    label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    view.messageText = engine::Ref<engine::ui::Text>(label);
    return view;
}

void BuildClickableToast(engine::SceneObject& root) {
    ClickableMessageInfoUI& view = BuildToast<ClickableMessageInfoUI>(root);
    view.button = engine::Ref<engine::ui::Button>(root.AddComponent<engine::ui::Button>());
}

// A column hanging from the top centre, newest toast first.
engine::ui::RectTransform& Column(engine::ui::RectTransform& canvas, const std::string& name, float top) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &canvas);
    // The column has no height of its own; toasts hang down from its top edge.
    engine::ui::RectTransform& rect =
        Sized(object, {0.5f, 1.0f}, {0.5f, 1.0f}, {kToastSize.x, 0.0f}, {0.0f, -top});
    auto& layout = object.AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetSpacing(kColumnSpacing);
    layout.SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    // With control and expansion off, the layout only positions the toasts and they keep their 420
    // by 48 size. Each starts 48 + 6 = 54 below the one before.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return rect;
}

}  // namespace

const std::vector<engine::PoolItem>& ToastPoolItems() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Plain messages start with five copies, the other kinds with one.
    static const std::vector<engine::PoolItem> items{
        {kMessageTemplate, kMessageTemplate, kInitialCopies},
        {kMessageWithoutIconTemplate, kMessageWithoutIconTemplate, kInitialCopies},
        {kUnlockedReceiptMessageTemplate, kUnlockedReceiptMessageTemplate, 1},
        {kUnlockedCustomizationMessageTemplate, kUnlockedCustomizationMessageTemplate, 1},
        {kMainMenuMessageTemplate, kMainMenuMessageTemplate, 1},
    };
    return items;
}

void RegisterToastTemplates(engine::App& app) {
    engine::TemplateRegistry& templates = app.templates();
    // The first two templates share a builder, so a toast without an icon still has its icon
    // object and a valid iconMessage.
    templates.Register(kMessageTemplate,
                       [](engine::SceneObject& root) { BuildToast<BaseMessageInfoUI>(root); });
    templates.Register(kMessageWithoutIconTemplate,
                       [](engine::SceneObject& root) { BuildToast<BaseMessageInfoUI>(root); });
    templates.Register(kUnlockedReceiptMessageTemplate, BuildClickableToast);
    templates.Register(kUnlockedCustomizationMessageTemplate, BuildClickableToast);
    templates.Register(kMainMenuMessageTemplate,
                       [](engine::SceneObject& root) { BuildToast<MainMenuMessageInfoUI>(root); });
}

void AddToastContainers(TopMessagingInfoController& toasts, engine::ui::RectTransform& canvas) {
    toasts.container = engine::Ref<engine::ui::RectTransform>(Column(canvas, "Messages", 16.0f));
    // Starts 80 below the general column, whose first toast spans 16 to 64.
    toasts.shopContainer = engine::Ref<engine::ui::RectTransform>(Column(canvas, "ShopMessages", 96.0f));
    engine::ui::RectTransform& mainMenu = Column(canvas, "MainMenuMessages", 16.0f);
    MessageUIContainer& containers = mainMenu.gameObject().AddComponent<MessageUIContainer>();
    containers.defaultContainer = engine::Ref<engine::ui::RectTransform>(mainMenu);
    // The same column serves as the default container and as the one for centred messages.
    containers.MessageUiAligns.push_back({MessageAlignType::Center, containers.defaultContainer});
    toasts.mainMenuContainer = engine::Ref<MessageUIContainer>(containers);
    toasts.messageTemplate = kMessageTemplate;
    toasts.messageTemplate_WO_Icon = kMessageWithoutIconTemplate;
    toasts.messageTemplate_UnlockedReceipt = kUnlockedReceiptMessageTemplate;
    toasts.messageTemplate_UnlockedCustomization = kUnlockedCustomizationMessageTemplate;
    toasts.messageMainMenuMessageInfoUi = kMainMenuMessageTemplate;
}

}  // namespace content
