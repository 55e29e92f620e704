// The chat: its network template, the window with its two tabs and input, and the rows.
#include <string>

#include "content/network/NetworkContent.hpp"
#include "content/network/NetworkWidgets.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/network/chat/ChatManagerUI.hpp"
#include "game/network/chat/ChatRows.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/hud/InGameWindow.hpp"
#include "game/ui/notifications/NotificationBadges.hpp"

namespace content {
namespace {

using engine::ui::RectOf;
using namespace content::network;

// Builds the chat in code: three builders are registered as templates by name, and the window is
// assembled under a canvas and handed references to the parts it works with. The window receives
// only the names of its two row templates, so RegisterChatTemplates has to run before a row is
// created from them. The toggle and send handlers hold a Ref to the window and test it before
// calling in. The finished window is published through BaseUIManager, and the message badge
// through the in-game window.
constexpr const char* kMessageRow = "ChatPlayerMessageRow";
constexpr const char* kLogRow = "ChatLogMessageRow";
constexpr float kRowHeight = 40.0f;
constexpr float kTabWidth = 200.0f;
constexpr float kTabHeight = 48.0f;
constexpr float kListHeight = 200.0f;
constexpr float kInputHeight = 48.0f;
constexpr engine::Color kTabColor{0.16f, 0.42f, 0.58f, 1.0f};
constexpr engine::Color kActiveTabColor{1.0f, 0.83f, 0.35f, 1.0f};
constexpr engine::Color kFieldColor{0.92f, 0.94f, 0.96f, 1.0f};
constexpr engine::Color kFieldTextColor{0.08f, 0.1f, 0.14f, 1.0f};

void BuildChatObject(engine::SceneObject& root) {
    root.AddComponent<engine::NetworkView>();
    root.AddComponent<ChatManager>();
}

// Columns are fractions of the row's width: the sender takes 2% to 30% and the message 32% to 98%,
// leaving a 2% gap between them.
void BuildMessageRow(engine::SceneObject& root) {
    ListRow(root, kRowHeight);
    auto& row = root.AddComponent<ChatPlayerMessageUI>();
    row.Sender = PlainLabel(Band(root, "Sender", 0.02f, 0.3f), "Text");
    row.Message = PlainLabel(Band(root, "Message", 0.32f, 0.98f), "Text");
}

// Four columns with a gap of 0.02 between neighbours, such as 0.28 to 0.3. Widening one means
// moving the bounds of the next, or their texts run into each other.
void BuildLogRow(engine::SceneObject& root) {
    ListRow(root, kRowHeight);
    auto& row = root.AddComponent<ChatLogMessageUI>();
    row.Sender = PlainLabel(Band(root, "Sender", 0.02f, 0.28f), "Text");
    row.Message = PlainLabel(Band(root, "Message", 0.3f, 0.55f), "Text");
    row.Item = PlainLabel(Band(root, "Item", 0.57f, 0.78f), "Text");
    row.Victim = PlainLabel(Band(root, "Victim", 0.8f, 0.98f), "Text");
}

// A tab toggle of the group; switched on it shows its highlight and opens its tab.
void AddTab(ChatManagerUI& window, engine::SceneObject& bar, engine::ui::ToggleGroup& group, const char* name,
            const char* key, float from, float to, int32_t tab) {
    engine::SceneObject& object = Band(bar, name, from, to);
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(kTabColor);
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    toggle.SetTargetGraphic(&image);
    engine::SceneObject& active = Band(object, "Active", 0.0f, 1.0f);
    active.AddComponent<engine::ui::Image>().SetColor(kActiveTabColor);
    // Replaces the full-height anchors from Band, so the highlight covers only the lowest 8% of
    // the tab and leaves the label readable.
    RectOf(active).SetAnchors({0.0f, 0.0f}, {1.0f, 0.08f});
    LocalizedLabel(object, "Label", key, 22, kRowTextColor);
    auto& chatTab = object.AddComponent<ChatTabUI>();
    chatTab.toggle = toggle;
    chatTab.ActiveObject = active;
    // The handler keeps its own copy of tab and a Ref to the window, so a toggle that fires once
    // the window is gone does nothing.
    chatTab.OnActiveToggle.Subscribe([ref = engine::Ref<ChatManagerUI>(window), tab] {
        if (ref) ref->Button_SwitchTab(tab);
    });
    toggle.SetGroup(&group);
    // The start state is set by hand: tab 0 gets its highlight and an on toggle, tab 1 gets
    // neither. AddChatWindow hides the log list to match.
    active.SetActive(tab == 0);
    // Set without notifying, because the window has no list containers yet; AddChatWindow assigns
    // them after both tabs are made.
    toggle.SetIsOnWithoutNotify(tab == 0);
}

// The field and the counter scale with the area, but the send button is a fixed 150 wide. The
// counter ends at 72%, so the button stays clear of it only while 28% of kListWidth is at least
// 150, which means a width of about 536 or more.
void AddInputArea(ChatManagerUI& window, int row) {
    engine::SceneObject& area =
        TopArea(window, "MessageInputContainer", RowTop(row), {kListWidth, kInputHeight});
    window.MessageInputContainer = area;
    engine::SceneObject& field = Band(area, "MessageInput", 0.0f, 0.62f);
    auto& background = field.AddComponent<engine::ui::Image>();
    background.SetColor(kFieldColor);
    auto& input = field.AddComponent<engine::ui::InputField>();
    input.SetTargetGraphic(&background);
    engine::ui::Text& shown =
        Label(field, "Text", "", kRowFontSize, kFieldTextColor, engine::ui::TextAnchor::MiddleLeft);
    // With rich text off, markup typed by the player shows as plain characters instead of styling
    // the field.
    shown.SetSupportRichText(false);
    input.SetTextComponent(&shown);
    input.SetPlaceholder(&LocalizedLabel(field, "Placeholder", "Chat/Input/Hint", kRowFontSize,
                                         {0.45f, 0.5f, 0.56f, 1.0f}, engine::ui::TextAnchor::MiddleLeft));
    window.MessageInput = input;
    window.CharactersLeftText =
        Label(Band(area, "CharactersLeft", 0.63f, 0.72f), "Text", "", kRowFontSize, kRowTextColor);
    engine::SceneObject& send =
        LabelledButton(area, "SendMessageButton", {150.0f, kInputHeight}, "Chat/Button/Send",
                       [ref = engine::Ref<ChatManagerUI>(window)] {
                           if (ref) ref->Button_SendMessage();
                       });
    // Anchor and pivot both sit at the middle of the right edge, so a zero offset puts the button
    // flush right and its width extends to the left.
    RectOf(send).SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    RectOf(send).SetPivot({1.0f, 0.5f});
    RectOf(send).SetAnchoredPosition(engine::Vector2(0.0f));
    window.SendMessageButton = send.GetComponent<engine::ui::Button>();
}

}  // namespace

void RegisterChatTemplates(engine::App& app) {
    app.templates().Register(ChatManager::kTemplate, BuildChatObject);
    app.templates().Register(kMessageRow, BuildMessageRow);
    app.templates().Register(kLogRow, BuildLogRow);
}

void AddChatWindow(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    auto& window = AddWindowObject<ChatManagerUI>(canvas, "ChatManagerUI");
    Panel(window, "Chat/Title");
    window.playerMessageTemplate = kMessageRow;
    window.logMessageTemplate = kLogRow;
    // The bar is 2 * 200 + 12 = 412 wide. Each tab takes 49% of that, about 202, and the 2%
    // between them leaves a gap of about 8.
    engine::SceneObject& bar = TopArea(window, "Tabs", RowTop(0), {2.0f * kTabWidth + 12.0f, kTabHeight});
    auto& group = bar.AddComponent<engine::ui::ToggleGroup>();
    AddTab(window, bar, group, "MessagesTab", "Chat/Tab/Messages", 0.0f, 0.49f, 0);
    AddTab(window, bar, group, "LogTab", "Chat/Tab/Log", 0.51f, 1.0f, 1);
    engine::ui::RectTransform& messages = ScrollList(window, "ChatView", 1, kListHeight);
    window.PlayerMessagesContainer = messages;
    // ScrollList returns the content, not the scroll view; the ScrollRect sits on the content's
    // parent, hence the step up.
    window.ScrollRect = messages.transform().parent()->gameObject().GetComponent<engine::ui::ScrollRect>();
    // The log is built under the same parent as the messages, so both lists occupy one scroll
    // area, and only one of them should be active at a time.
    engine::ui::RectTransform& logRect =
        ListContent(RectOf(messages.transform().parent()->gameObject()), "GameLog");
    window.GameLogContainer = logRect;
    logRect.gameObject().SetActive(false);
    AddInputArea(window, 4);
    ButtonBar(window, RowTop(5),
              {HandlerBarButton(engine::Ref<ChatManagerUI>(window), "CloseButton", "Common/Close",
                                &WindowPopup::Button_Close)});
    ui.ChatManagerUI = engine::Ref<ChatManagerUI>(window);
}

// The badge hangs from the top right corner of the hud. The offset is negated, so right = 50 puts
// its right edge 50 units in from the hud's.
void AddChatMessageCounter(BaseUIManager& ui, engine::SceneObject& hud, float right) {
    // The counter is stored in the in-game window, so that window must be set first. Leaving here,
    // before anything is created, avoids a badge that nothing refers to.
    if (!ui.InGameWindow) return;
    engine::SceneObject& badge = engine::ui::CreateUiObject("TextMessageCounter", &RectOf(hud));
    engine::ui::RectTransform& rect = RectOf(badge);
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetSizeDelta({36.0f, 36.0f});
    rect.SetAnchoredPosition({-right, 0.0f});
    auto& counter = badge.AddComponent<Torvane::UI::NotificationCounterUI>();
    engine::ui::Text& count = Label(badge, "Count", "", 22, kActiveTabColor);
    // Only the text object starts hidden; the badge with the counter component stays active.
    count.gameObject().SetActive(false);
    counter.craftCounterText = count;
    ui.InGameWindow->textMessageCounter = counter;
}

}  // namespace content
