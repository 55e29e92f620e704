/*
 * Passes the chat UI's count of new messages to the badge every frame, or 0 when no chat exists.
 */
#include "game/pvp/views/PvPSocialPanelUI.hpp"

#include "engine/core/Find.hpp"
#include "game/network/chat/ChatManagerUI.hpp"

void PvPSocialPanelUI::Update() {
    if (!TextChatNotificationCounterUI) return;
    const ChatManagerUI* chat = engine::FindObjectOfType<ChatManagerUI>(true);
    TextChatNotificationCounterUI->UpdateView(chat ? chat->NewMessagesCount : 0);
}
