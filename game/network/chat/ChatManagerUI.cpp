/*
 * Runs the chat window: makes rows for messages and log lines, keeps the typed text within its
 * limit and shows the unread count on the HUD. ChatManager pushes rows in through the Append
 * functions, whether the window is open or closed. Typed text goes out through Button_SendMessage
 * to ChatManager, whose SendMsg comes back to AppendPlayerMessage for the sender's own row. Start
 * records the input's height before any edit can change it, while OnOpen and OnClose pair the
 * submit listener and the game state. New rows and tab switches end in ScrollDown.
 */
#include "game/network/chat/ChatManagerUI.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/network/chat/ChatRows.hpp"
#include "game/network/chat/ChatText.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/hud/InGameWindow.hpp"

namespace {

// Found by actor number through the player manager, not read from the player passed in. Without a
// manager the name is empty and the row is still made.
std::string NickName(const engine::RoomPlayer& player) {
    return TorvanePlayerManager::Instance() ? TorvanePlayerManager::GetNickName(player.actorNumber)
                                            : std::string();
}

// A text the layout left unset is skipped, so a row or window that lacks one part still fills the
// others.
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(const engine::Ref<engine::ui::Text>& text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ChatManagerUI::Start() {
    // The layout's height becomes the smallest height of the field. Read after a resize by
    // OnValueChangedMessageInput, it would take a grown field as the minimum.
    if (MessageInput) inputInitialHeight_ = engine::ui::RectOf(MessageInput->gameObject()).sizeDelta().y;
    if (MessageInput)
        MessageInput->onValueChanged().Subscribe(
            [this](const std::string& text) { OnValueChangedMessageInput(text); }, this);
}

void ChatManagerUI::Init(std::function<void()> closeAction) {
    // Stored before the window opens, so a close that follows at once already finds the action.
    onCloseAction_ = std::move(closeAction);
    OpenWindow();
}

void ChatManagerUI::OnOpen() {
    WindowPopup::OnOpen();
    NewMessagesCount = 0;
    RedrawHudCounter();
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // Noted at opening, because only a window opened from the text chat state puts the game back
    // to InGame when it closes. Opened from another state, it leaves the state alone.
    changeGameStateOnClose_ = game && game->gameState() == Torvane::GameState::TextChat;
    if (SendMessageButton) SendMessageButton->SetInteractable(MessageInput && !MessageInput->text().empty());
    RefreshCharactersLeft();
    ScrollDown();
    // Subscribed anew at each opening, with the id kept for OnClose; without that removal every
    // reopening would add one more listener.
    if (MessageInput)
        submitListener_ =
            MessageInput->onSubmit().Subscribe([this](const std::string&) { Button_SendMessage(); });
}

void ChatManagerUI::OnClose() {
    WindowPopup::OnClose();
    if (MessageInput && submitListener_) MessageInput->onSubmit().Unsubscribe(submitListener_);
    submitListener_ = 0;
    StopRoutine(scrollStep_);
    if (changeGameStateOnClose_) SetGameStateBack(Torvane::GameState::InGame);
    changeGameStateOnClose_ = false;
    // The exchange empties the member before the call, so the action runs once, and an Init made
    // from inside it can store a new action that is not wiped afterwards.
    if (auto action = std::exchange(onCloseAction_, {})) action();
}

void ChatManagerUI::RedrawHudCounter() const {
    const BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->InGameWindow && ui->InGameWindow->textMessageCounter)
        ui->InGameWindow->textMessageCounter->UpdateView(NewMessagesCount);
}

// Counts code points and not bytes: with a limit of 60, "né" takes three bytes but leaves 58.
void ChatManagerUI::RefreshCharactersLeft() {
    const int32_t used = MessageInput ? chat_text::CharacterCount(MessageInput->text()) : 0;
    SetText(CharactersLeftText, std::to_string(MessageMaxLength - used));
}

// Returns null without a container; the callers treat that like a template that lacks the row
// component, log an error and add nothing.
engine::SceneObject* ChatManagerUI::MakeRow(const std::string& templateName,
                                            engine::ui::RectTransform* container) {
    if (!container) return nullptr;
    return engine::App::Current().templates().Instantiate(templateName, &container->transform());
}

void ChatManagerUI::AppendPlayerMessage(const std::string& text, const engine::RoomPlayer& sender) {
    // Counted before the row is made, so a message is unread even if its template turns out to be
    // unusable. The player's own messages do not count.
    if (!sender.isLocal && !isOpen()) {
        ++NewMessagesCount;
        RedrawHudCounter();
    }
    engine::SceneObject* object = MakeRow(playerMessageTemplate, PlayerMessagesContainer.get());
    ChatPlayerMessageUI* row = object ? object->GetComponent<ChatPlayerMessageUI>() : nullptr;
    if (!row) {
        engine::LogError("The chat's message row template " + playerMessageTemplate +
                         " holds no message row");
        return;
    }
    SetText(row->Sender, NickName(sender));
    SetText(row->Message, text);
    ScrollDown();
}

void ChatManagerUI::AppendLogWithItem(const std::string& key, Torvane::ItemType itemType, int32_t count,
                                      const engine::RoomPlayer& actor) {
    engine::SceneObject* object = MakeRow(logMessageTemplate, GameLogContainer.get());
    ChatLogMessageUI* row = object ? object->GetComponent<ChatLogMessageUI>() : nullptr;
    if (!row) {
        engine::LogError("The chat's log row template " + logMessageTemplate + " holds no log row");
        return;
    }
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    std::string item = database ? database->GetLocalizedName(itemType).value_or("") : std::string();
    // A count of 3 turns "Wood" into "Wood(3)"; 1 and 0 leave the bare name.
    if (count >= 2) item += "(" + std::to_string(count) + ")";
    SetText(row->Sender, NickName(actor));
    SetText(row->Message, chat_text::Localized(key));
    SetText(row->Item, item);
    SetShown(row->Victim, false);
    ScrollDown();
}

void ChatManagerUI::AppendLogWithPlayer(const std::string& key, const engine::RoomPlayer& actor) {
    engine::SceneObject* object = MakeRow(logMessageTemplate, GameLogContainer.get());
    ChatLogMessageUI* row = object ? object->GetComponent<ChatLogMessageUI>() : nullptr;
    if (!row) {
        engine::LogError("The chat's log row template " + logMessageTemplate + " holds no log row");
        return;
    }
    SetText(row->Sender, NickName(actor));
    SetText(row->Message, chat_text::Localized(key));
    // Log rows share one template with item and victim texts, so a line without them hides both,
    // or the template's own content would stay visible.
    SetShown(row->Item, false);
    SetShown(row->Victim, false);
    ScrollDown();
}

void ChatManagerUI::AppendLogWithVictim(const std::string& key, const engine::RoomPlayer& killer,
                                        const engine::RoomPlayer& victim) {
    engine::SceneObject* object = MakeRow(logMessageTemplate, GameLogContainer.get());
    ChatLogMessageUI* row = object ? object->GetComponent<ChatLogMessageUI>() : nullptr;
    if (!row) {
        engine::LogError("The chat's log row template " + logMessageTemplate + " holds no log row");
        return;
    }
    SetText(row->Sender, NickName(killer));
    SetText(row->Message, chat_text::Localized(key));
    SetShown(row->Item, false);
    SetText(row->Victim, NickName(victim));
    ScrollDown();
}

// Restarts the pending scroll, so several rows in one frame lead to one jump to the bottom. While
// the window is closed nothing is started, as OnOpen scrolls anyway.
void ChatManagerUI::ScrollDown() {
    if (!isOpen()) return;
    StopRoutine(scrollStep_);
    scrollStep_ = StartRoutine(ScrollDownCor());
}

engine::Routine ChatManagerUI::ScrollDownCor() {
    // The wait lets the layout take in rows added during this frame; a jump made sooner would use
    // the old content height and stop short of the newest row.
    co_await engine::WaitForEndOfFrame();
    if (ScrollRect) ScrollRect->SetVerticalNormalizedPosition(0.0f);
    // The log tab hides the input container, and a hidden field must not take the focus.
    if (MessageInputContainer && MessageInputContainer->activeInHierarchy()) FocusMessageInput();
}

void ChatManagerUI::FocusMessageInput() {
    if (!MessageInput) return;
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&MessageInput->gameObject());
    MessageInput->ActivateInputField();
}

void ChatManagerUI::OnValueChangedMessageInput(const std::string& text) {
    if (!isOpen() || !MessageInput) return;
    // Line breaks go, then what is past the most characters; the field takes the result.
    std::string kept = text;
    // Line breaks are removed before the count, so they use up none of the limit.
    std::erase(kept, '\n');
    std::erase(kept, '\r');
    if (chat_text::CharacterCount(kept) > MessageMaxLength)
        kept = chat_text::FirstCharacters(kept, MessageMaxLength);
    // Written only when it differs. If SetText raises the change event again, the nested call
    // finds equal text and does not write, which ends the recursion.
    if (kept != MessageInput->text()) MessageInput->SetText(kept);
    if (SendMessageButton) SendMessageButton->SetInteractable(!kept.empty());
    engine::ui::RectTransform& rect = engine::ui::RectOf(MessageInput->gameObject());
    const engine::ui::Text* shown = MessageInput->textComponent();
    const float preferred = shown ? shown->preferredHeight() : 0.0f;
    // The field grows with its text but not below the starting height: with a start of 40, a
    // preferred height of 25 gives 40 and one of 65 gives 65.
    rect.SetSizeDelta({rect.sizeDelta().x, std::max(preferred, inputInitialHeight_)});
    RefreshCharactersLeft();
}

void ChatManagerUI::Button_SendMessage() {
    // The submit event calls this whatever the button's state, so the empty text has to be refused
    // here too.
    if (!MessageInput || MessageInput->text().empty()) return;
    if (ChatManager* chat = ChatManager::Instance()) chat->SendMsg(MessageInput->text());
    MessageInput->SetText("");
    if (SendMessageButton) SendMessageButton->SetInteractable(false);
    RefreshCharactersLeft();
    FocusMessageInput();
}

void ChatManagerUI::Button_SwitchTab(int32_t tab) {
    // Everything is hidden first, so a number other than 0 or 1, or a tab without its container,
    // leaves the window blank.
    SetShown(MessageInputContainer.get(), false);
    if (PlayerMessagesContainer) SetShown(&PlayerMessagesContainer->gameObject(), false);
    if (GameLogContainer) SetShown(&GameLogContainer->gameObject(), false);
    if (tab == 1 && GameLogContainer) {
        SetShown(&GameLogContainer->gameObject(), true);
        // The scroll content has to follow the visible container, or ScrollDown would move the
        // hidden one.
        if (ScrollRect) ScrollRect->SetContent(GameLogContainer.get());
    } else if (tab == 0 && PlayerMessagesContainer) {
        SetShown(&PlayerMessagesContainer->gameObject(), true);
        SetShown(MessageInputContainer.get(), true);
        if (ScrollRect) ScrollRect->SetContent(PlayerMessagesContainer.get());
    }
    ScrollDown();
}
